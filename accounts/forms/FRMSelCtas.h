#pragma once
#include "accounts/forms/EditorListaTabla.h"

class CampoTexto;
class GrupoOpciones;
class QCheckBox;
class QPushButton;

// Account groups (tab 0, "CG721") and standard entry texts (tab 1, "CG731"): the list of the
// tab's rows above its fields. "...." writes several sequences of a group from the accounts
// picked in one multiple selection.
class FRMSelCtas : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMSelCtas(QWidget* parent = nullptr);

    // Account groups.
    CampoTexto* TXTGrupo;
    CampoTexto* TXTSecuencia;
    CampoTexto* TXTCuenta;
    QPushButton* CMDGenera;
    GrupoOpciones* OPTMoneda; // "L", "E"
    QCheckBox* CHKPresupuesto;
    // Standard texts.
    CampoTexto* TXTCodigo;
    CampoTexto* TXTTexto;

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;

private:
    QWidget* PanelGrupos();
    QWidget* PanelTextos();
    QString Clave(int pestania) const;
    void Genera();
};
