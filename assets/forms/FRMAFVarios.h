#pragma once
#include "accounts/forms/EditorListaTabla.h"
#include <array>

class CampoTexto;

// The code tables of the fixed-asset module ("Varios"): one tab each for responsibles (AF01),
// cost centres (AF02), asset accounts (AF04), locations (AF05), suppliers (AF07) and insurers
// (AF08). Each row keeps its description in FUNCION 1-30, the rest of the record as it was.
class FRMAFVarios : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMAFVarios(QWidget* parent = nullptr);

    static constexpr int kTablas = 6;
    std::array<CampoTexto*, kTablas> TXTCodigo{};
    std::array<CampoTexto*, kTablas> TXTDescripcion{};

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;
    QWidget* FocoTrasGrabar() const override;
};
