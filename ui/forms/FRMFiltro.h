#pragma once
#include "ui/GrillaCampo.h"
#include "ui/forms/Formulario.h"

class CampoLinea;
class Grilla;
class QPushButton;

// "Filtrado por " + the column's caption: the filter of one column as a value or a range, in
// number, date or text fields by the type of the column's field. Both start with the current
// row's value.
class FRMFiltro : public Formulario {
    Q_OBJECT
public:
    enum class Accion { Cancelar, Aceptar, FiltrarAhora, Anular };

    FRMFiltro(Grilla& grilla, int columna, QWidget* parent = nullptr);

    Accion Resultado() const { return resultado_; }
    // "from", or "from | to" when they differ.
    QString TextoFiltro() const;

    CampoLinea* TXTDesde;
    CampoLinea* TXTHasta;
    QPushButton* CMDAceptar;
    QPushButton* CMDFiltrar;
    QPushButton* CMDAnular;
    QPushButton* CMDCancelar;

protected:
    void DobleClicFecha(CampoFecha& campo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Termina(Accion accion);
    // Fills `campo` with "from" followed by "z" up to the field's size.
    void CompletaConZetas(CampoLinea* campo);
    TipoCampo tipo_ = TipoCampo::Texto;
    int largo_ = 0;
    Accion resultado_ = Accion::Cancelar;
};
