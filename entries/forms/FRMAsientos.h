#pragma once
#include "entries/FamiliaAsiento.h"
#include "entries/ReglasAsiento.h"
#include "entries/forms/PanelAsiento.h"
#include "entries/forms/PanelListaAsientos.h"
#include "entries/forms/PanelRenglonAsiento.h"
#include "ui/forms/Formulario.h"
#include <QDate>
#include <QString>

class QTabWidget;

// The entry editor of one kind, handed over in ModoFormulario: "AS" books, "AP" budget, "AT"
// pending. Tab 0 lists the entries of the date boxes, tab 1 is the open entry (header, lines,
// closing fields), tab 2 the line being written; each tab is a panel of its own and the form
// holds them together. Keyboard first: Enter walks the fields and presses a focused button; on
// the grids Enter changes, Insert adds, Delete deletes; F6 opens a code field's picker, F5 (or a
// double click) its shortcut, F8 recomputes an amount. The controls keep the system's names
// here too, for tests and translation.
class FRMAsientos : public Formulario,
                    public ControlesLista,
                    public ControlesAsiento,
                    public ControlesRenglon {
    Q_OBJECT
public:
    explicit FRMAsientos(QWidget* parent = nullptr);
    ~FRMAsientos() override;

    QTabWidget* TABAsientos;

    // What the panels share.
    PanelListaAsientos& Lista() { return *lista_; }
    PanelAsiento& Asiento() { return *asiento_; }
    PanelRenglonAsiento& Renglon() { return *renglon_; }
    const FamiliaAsiento& Familia() const { return familia_; }
    PeriodoAsientos Periodo() const;
    // The tabs, the header's fields and the key Escape presses, as the open entry and line allow.
    void HabilitaPaneles();
    void Avisa(const QString& texto, const QString& titulo = {});
    bool Pregunta(const QString& texto, const QString& titulo = {});

protected:
    void showEvent(QShowEvent* evento) override;
    void Enter(QWidget* control) override;
    void DobleClicFecha(CampoFecha& campo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void done(int resultado) override;

private:
    FamiliaAsiento familia_;
    PanelListaAsientos* lista_;
    PanelAsiento* asiento_;
    PanelRenglonAsiento* renglon_;
    bool cargado_ = false;
    bool cerrando_ = false;
};
