#pragma once
#include "entries/ConsultaMovimientos.h"
#include "ui/forms/Formulario.h"
#include <QItemSelection>
#include <vector>

class Grilla;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The base of the four code queries (accounts, budget accounts, cost centres or business areas,
// subledgers): the list of codes on the first tab, the lines posted to the current code on the
// others, reloaded each time their tab is clicked. A double click or Enter picks the list's
// current code; in multiple selection ("SV") "&Aceptar" hands over the selected codes in the
// order they were selected. The result is left in ModoFormulario, one 12-character slot per
// code, and in Elegidos().
class FRMConsultaCodigos : public Formulario {
    Q_OBJECT
public:
    struct Apertura {
        TipoConsulta tipo;
        bool multiple = false;
        QString prefijo; // subledger numbers
    };
    // What the caller handed over for a query of `tipo`: "SV" in ModoFormulario (in ModoConsulta
    // for the cost-centre query, whose ModoFormulario says "CC" or "AN"), the subledger prefix
    // in TextoParametro. The mode values are cleared.
    static Apertura TomaTraspaso(TipoConsulta tipo);

    FRMConsultaCodigos(const Apertura& a, QWidget* parent);
    ~FRMConsultaCodigos() override;

    QTabWidget* TABConsulta;
    Grilla* Tabla;                          // the list
    std::vector<Grilla*> TablasMovimientos; // the second tab's and the third's
    QCheckBox* CHKImputable = nullptr;      // absent from the subledger query
    QLabel* LBLInstrucciones;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    void ArmaSQL1();
    void Mayor();
    void MayorP();
    // The list's current code, trimmed; empty without one.
    QString Codigo() const;
    bool Multiple() const { return multiple_; }
    QStringList Elegidos() const { return elegidos_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CargaMovimientos(size_t i);
    void Elige();
    void Cancela();
    void Acepta();
    void AbreAsiento(size_t i);
    void ComandoTeclaPendiente();
    void SiguenSeleccion(const QItemSelection& nuevas, const QItemSelection& quitadas);

    TipoConsulta tipo_;
    bool multiple_;
    QString prefijo_;
    bool eligio_ = false;
    bool cargado_ = false;
    std::vector<int> ordenSeleccion_; // list rows in the order they were selected
    QStringList elegidos_;
};
