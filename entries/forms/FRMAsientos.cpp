/*
 * Builds the entry editor as three tabs (entry list, open entry, open line) and routes the form's
 * shared behaviour between them. The constructor reads the family kind from ModoFormulario and
 * clears it. It then copies each panel's control pointers into the form's own bases, so form and
 * panels refer to the same widgets. HabilitaPaneles enables only the tab that matches whether an
 * entry or a line is being edited. Combos and grid layouts load on the first show, and the MDI
 * close box is filtered so the form closes only through done.
 */
#include "entries/forms/FRMAsientos.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "entries/forms/ColumnasAsientos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Grilla.h"
#include <QComboBox>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FRMAsientos::FRMAsientos(QWidget* parent) : Formulario(parent) {
    ContextoSesion& s = Sesion();
    // A blank ModoFormulario means books ("AS"), and a kind that FamiliaDeTipo does not know falls
    // back to the books family.
    const QString tipo =
        s.ModoFormulario.trimmed().isEmpty() ? QStringLiteral("AS") : s.ModoFormulario.trimmed();
    // Cleared after reading, so a later reader of ModoFormulario does not see this kind.
    s.ModoFormulario.clear();
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    familia_ = f ? *f : FamiliaLibros();
    setObjectName(QStringLiteral("FRMAsientos"));
    setWindowTitle(QString::fromUtf8(VarianteDe(familia_.tipo).caption));
    CargaBloqueos(familia_.tipo);

    TABAsientos = Nombrado(new QTabWidget(this), QStringLiteral("TABAsientos"));
    lista_ = new PanelListaAsientos(*this);
    // The list panel's control pointers are copied into the form's ControlesLista base, so form
    // code reaches the list's widgets directly. The entry and line panels are copied the same way
    // below.
    static_cast<ControlesLista&>(*this) = *lista_;
    TABAsientos->addTab(lista_, QStringLiteral("Lista"));
    asiento_ = new PanelAsiento(*this);
    static_cast<ControlesAsiento&>(*this) = *asiento_;
    TABAsientos->addTab(asiento_, QStringLiteral("Asiento"));
    FijaBotonCancelar(CMDCancelar);
    renglon_ = new PanelRenglonAsiento(*this);
    static_cast<ControlesRenglon&>(*this) = *renglon_;
    TABAsientos->addTab(renglon_, QStringLiteral("Renglón"));
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(TABAsientos);
    resize(900, 620);
    // Called only after all three panels exist, since it asks the entry and line panels for their
    // commands.
    HabilitaPaneles();
}

FRMAsientos::~FRMAsientos() {
    // The panels go while the form they ask is still whole.
    delete TABAsientos;
}

void FRMAsientos::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // cargado_ limits the loading to the first show; later shows only run the base handler.
    if (cargado_) return;
    cargado_ = true;
    // The window's own close box leaves the form open: it closes through "&Cerrar" or Escape.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->installEventFilter(this);
    CargaCombo(*CMBCodigo, QStringLiteral("01"), 2, 25);
    CargaCombo(*CMBCodigoRng, QStringLiteral("01"), 2, 25);
    CargaCombo(*CMBTexto, QStringLiteral("73"), 3, 50);
    // An empty first item with an empty value lets CMBTexto start with no text chosen.
    CMBTexto->insertItem(0, QString(), QString());
    CMBTexto->setCurrentIndex(0);
    Tabla->LeeConfiguracionGrilla();
    TablaRenglones->LeeConfiguracionGrilla();
    lista_->HabilitaGrilla();
    TABAsientos->setCurrentIndex(0);
    Tabla->Vista()->setFocus();
}

PeriodoAsientos FRMAsientos::Periodo() const {
    const ParametrosGenerales& p = Sesion().Parametros;
    // "AP" uses the budget entry period, and every other kind the books one.
    return familia_.tipo == u"AP" ? PeriodoAsientos{p.IngresoDesdeP, p.IngresoHastaP}
                                  : PeriodoAsientos{p.IngresoDesde, p.IngresoHasta};
}

void FRMAsientos::Avisa(const QString& texto, const QString& titulo) {
    Sesion().Port().Mensaje(texto, Icono::Informacion, titulo.isEmpty() ? windowTitle() : titulo);
}

bool FRMAsientos::Pregunta(const QString& texto, const QString& titulo) {
    return Sesion().Port().Pregunta(texto, titulo.isEmpty() ? windowTitle() : titulo, false);
}

void FRMAsientos::HabilitaPaneles() {
    // With no entry command, only the list tab is enabled. With an entry but no line command, only
    // the entry tab. With a line command, only the line tab, and Cancel moves to CMDCancelarRng.
    const bool hayAsiento = asiento_->Comando().has_value();
    const bool renglon = renglon_->Comando().has_value();
    TABAsientos->setTabEnabled(0, !hayAsiento);
    TABAsientos->setTabEnabled(1, hayAsiento && !renglon);
    TABAsientos->setTabEnabled(2, renglon);
    asiento_->HabilitaCampos();
    FijaBotonCancelar(renglon ? CMDCancelarRng : CMDCancelar);
}

void FRMAsientos::DobleClicFecha(CampoFecha& campo) {
    Fecha f = 0;
    // The entry date and the from date take the period start, the to date takes the period end,
    // and the general adjustment date takes today. Any other field takes what the line panel
    // remembers, and a result of 0 clears the field.
    if (&campo == TXTFecha || &campo == TXTFechaDesde)
        f = Periodo().desde;
    else if (&campo == TXTFechaHasta)
        f = Periodo().hasta;
    else if (&campo == TXTFAjusteGral)
        f = Hoy();
    else
        f = renglon_->FechaRecordada(campo);
    f > 0 ? campo.FijaFecha(f) : campo.Limpia();
}

void FRMAsientos::Enter(QWidget* control) {
    // Enter leaves a field through its panel's check; a refused value keeps the focus.
    if (asiento_->Enter(control) && renglon_->Enter(control)) Formulario::Enter(control);
}

void FRMAsientos::done(int resultado) {
    // Set before the base done, so the event filter lets the subwindow's close through.
    cerrando_ = true;
    Formulario::done(resultado);
}

bool FRMAsientos::eventFilter(QObject* objeto, QEvent* evento) {
    // A close of the MDI subwindow that does not come through done is ignored and consumed.
    if (evento->type() == QEvent::Close && objeto == parentWidget() && !cerrando_) {
        evento->ignore();
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}
