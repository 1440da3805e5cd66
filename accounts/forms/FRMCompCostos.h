#pragma once
#include "accounts/Comprobantes.h"
#include "accounts/forms/EditorListaTabla.h"
#include <array>

class CampoTexto;
class GrupoOpciones;
class QCheckBox;

// Voucher codes, cost-centre and business-area groupings and their level titles: one tab per
// table (TablasCodigos), the list of the tab's rows above them. Controls of tab i carry "(i)".
class FRMCompCostos : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMCompCostos(QWidget* parent = nullptr);

    std::array<CampoTexto*, 5> TXTCodigo{};
    std::array<CampoTexto*, 5> TXTNombre{};
    // Voucher codes.
    CampoTexto* TXTAjuste;
    GrupoOpciones* OPTClase; // "N", "F", "P"
    CampoTexto* TXTCopias;
    std::array<QCheckBox*, 9> CHKSet{};
    // Groupings (tabs 1 and 3; null elsewhere).
    std::array<QCheckBox*, 5> CHKCierra{};
    std::array<CampoTexto*, 5> TXTCuenta{};
    std::array<CampoTexto*, 5> TXTCuentaP{};

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;

private:
    QWidget* PanelComprobantes();
    QWidget* PanelAgrupamiento(int i);
    QWidget* PanelTitulo(int i);
    void HabilitaCuentas(int i);
    const TablaCodigos& Tabla(int i) const { return TablasCodigos()[size_t(i)]; }
};
