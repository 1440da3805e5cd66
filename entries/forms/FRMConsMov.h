#pragma once
#include "entries/ConsultaAsientos.h"
#include "ui/forms/Formulario.h"

class CampoFecha;
class Grilla;
class QPushButton;

// The entry browser of one kind (ModoConsulta "AS", "AT" or budget): the headers between two
// dates and the lines of the current one. Opened on a single day with a whole entry number it
// shows that entry only. A chosen entry leaves Aceptado true, its date in FechaParametroDesde
// and its number in TextoParametro; "&Cancelar" leaves Aceptado false.
class FRMConsMov : public Formulario {
    Q_OBJECT
public:
    explicit FRMConsMov(QWidget* parent = nullptr);
    ~FRMConsMov() override;

    CampoFecha* TXTFechaDesde;
    CampoFecha* TXTFechaHasta;
    Grilla* TablaCabezas;
    Grilla* TablaItems;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    const FamiliaConsulta& Familia() const { return familia_; }
    // The entry number the browser is restricted to; empty when it is not.
    const QString& AsientoRestringido() const { return asiento_; }
    void CargaCabezas();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CargaItems();
    void Elige();
    bool FechaValida(CampoFecha* campo);

    FamiliaConsulta familia_;
    QString asiento_;
    bool cargado_ = false;
};
