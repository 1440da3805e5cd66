#pragma once
#include "accounts/forms/EditorListaTabla.h"

class CampoTexto;

// "Estructuras de Cuentas": the distribution structures the asset entry formats may refer to
// ("&Estructuras": code and name; "&Renglones": the lines of the structure in "E&structura").
class FRMEstrCtas : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMEstrCtas(QWidget* parent = nullptr);

    enum { Estructuras, Renglones };
    CampoTexto* TXTEstructura;
    CampoTexto* TXTTexto;
    QPushButton* CMDCopiar;
    CampoTexto* TXTRenglon;
    CampoTexto* TXTCuenta;
    CampoTexto* TXTCCosto;
    CampoTexto* TXTPorcentaje;

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    bool EnLista(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;
    void CambiaPestania(int pestania) override;

private:
    void Copia();
    // After the list of the new tab is loaded: the first line of "&Renglones", or back on
    // "&Estructuras" the structure chosen before.
    void SeleccionaTrasCambio(int pestania);
    QString Codigo() const;
    QString elegida_; // the structure code when "&Renglones" was entered
};
