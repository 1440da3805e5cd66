#pragma once
#include "accounts/forms/EditorListaTabla.h"

class CampoTexto;
class QPushButton;

// The outside programs of the Complementos menu ("CG461"). Whoever closes it after a save or a
// deletion (Modificado) rebuilds the menu.
class FRMOtros : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMOtros(QWidget* parent = nullptr);

    CampoTexto* TXTSecuencia;
    CampoTexto* TXTDescripcion;
    CampoTexto* TXTPrograma;
    QPushButton* CMDExaminar;

    bool Modificado() const { return modificado_; }
    // What "E&xaminar..." does with the file chosen (none when the dialog was cancelled).
    void UsaPrograma(const QString& archivo);

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;

private:
    void Examinar();
    bool modificado_ = false;
};
