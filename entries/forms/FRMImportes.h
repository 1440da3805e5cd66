#pragma once
#include "entries/DetalleImpuestos.h"
#include "ui/forms/Formulario.h"
#include <array>
#include <optional>

class CampoImporte;
class CampoNumero;
class QLabel;
class QPushButton;

// "Importes": the tax detail of an entry line. Use:
//   if (auto d = FRMImportes::Edita(DetalleDeRenglon(renglon, clase), this)) AplicaDetalle(*d, renglon);
// An empty result means "&Cancelar" (or a refused withholding): the line keeps its values.
class FRMImportes : public Formulario {
    Q_OBJECT
public:
    explicit FRMImportes(const DetalleImpuestos& entrada, QWidget* parent = nullptr);
    static std::optional<DetalleImpuestos> Edita(const DetalleImpuestos& entrada, QWidget* parent = nullptr);

    // The values once accepted.
    const std::optional<DetalleImpuestos>& Resultado() const { return resultado_; }

    CampoImporte* TXTTotal;
    std::array<CampoImporte*, kCamposImpuesto> TXTImporte{}; // in CampoImpuesto order
    CampoNumero* TXTTasaIva;
    QLabel* LBLIva;
    QLabel* LBLTasaIva;
    QPushButton* CMDSugerir;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    DetalleImpuestos Leidos() const;
    void Muestra(const DetalleImpuestos& d);
    void Sugerir();
    void Aceptar();

    ReglasImpuestos reglas_;
    DetalleImpuestos entrada_;
    std::optional<DetalleImpuestos> resultado_;
};
