#pragma once
#include "ui/forms/Formulario.h"
#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

// The four related vouchers of a line (code and number), "VELK" variant. Use:
//   if (auto v = FRMComprobantes::Edita(codigos, numeros, this)) { codigos = v->codigos; ... }
// An empty result means "&Cancelar": the line keeps its vouchers.
class FRMComprobantes : public Formulario {
    Q_OBJECT
public:
    struct Comprobantes {
        std::array<QString, 4> codigos;
        std::array<QString, 4> numeros;
    };
    explicit FRMComprobantes(const Comprobantes& entrada, QWidget* parent = nullptr);
    static std::optional<Comprobantes> Edita(const Comprobantes& entrada, QWidget* parent = nullptr);

    const std::optional<Comprobantes>& Resultado() const { return resultado_; }

    std::array<QLineEdit*, 4> TXTCodigo{};
    std::array<QLineEdit*, 4> TXTNumero{};
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Aceptar();

    std::optional<Comprobantes> resultado_;
};
