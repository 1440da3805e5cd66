/*
 * Provides the shared behaviour of a master-data dialog: a list tab (the grid) and a detail tab,
 * with "&Aceptar", "&Cancelar" and a right-click menu. The grid is filled on the first show.
 * Enter, double click, Insert, Delete and the menu items all go through Procesar, which checks the
 * locks, rereads the current row, and then either deletes it or opens the detail tab with the
 * fields that command allows. While comando_ is non-empty, moving between rows does not reread the
 * fields, and leaving a detail field calls SaleDeCampo. Accepting or cancelling returns through
 * VuelveALaGrilla, which clears comando_ and rereads the current row into the fields.
 */
#include "accounts/forms/FormularioMaestro.h"
#include "accounts/ReglasMaestro.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

FormularioMaestro::FormularioMaestro(DefinicionMaestro definicion, QWidget* parent)
    : Formulario(parent), definicion_(std::move(definicion)) {
    setWindowTitle(definicion_.caption);
    TABFicha = new QTabWidget(this);
    TABFicha->setObjectName(QStringLiteral("TABFicha"));
    // Tabla and PNLDetalle start without a parent; addTab reparents them to TABFicha, which then
    // owns them.
    Tabla = new Grilla;
    Tabla->setObjectName(QStringLiteral("Tabla"));
    PNLDetalle = new QWidget;
    PNLDetalle->setObjectName(QStringLiteral("PNLDetalle"));
    TABFicha->addTab(Tabla, QStringLiteral("&Lista"));
    TABFicha->addTab(PNLDetalle, definicion_.captionDetalle);
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(TABFicha);
    caja->addLayout(botones);

    PopUpABM = new QMenu(this);
    PopUpABM->setObjectName(QStringLiteral("PopUpABM"));
    // Each item's object name is "MNU" plus its text, e.g. "MNUNuevo". The lambda captures the
    // command by value, so each action fires its own command.
    const std::pair<const char*, QString> items[] = {
        {"Nuevo", kNuevo}, {"Eliminar", kElimina}, {"Modificar", kModifica}, {"Renumerar", kRenumera}};
    for (const auto& [texto, comando] : items) {
        QAction* a = PopUpABM->addAction(QLatin1String(texto));
        a->setObjectName(QStringLiteral("MNU") + QLatin1String(texto));
        connect(a, &QAction::triggered, this, [this, c = comando] { Procesar(c); });
    }

    // Enter and double click pick their command the same way, from whether the grid has rows.
    connect(Tabla, &Grilla::teclaEnter, this,
            [this] { Procesar(ComandoEnter(Tabla->Modelo()->HayFilas())); });
    connect(Tabla, &Grilla::dobleClic, this, [this] { Procesar(ComandoEnter(Tabla->Modelo()->HayFilas())); });
    connect(Tabla, &Grilla::menuRegistro, this, &FormularioMaestro::MuestraPopUp);
    // The selection model's signal fires on keyboard moves as well as clicks, so every change of
    // current row reaches CambioDeFila.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormularioMaestro::CambioDeFila);
    connect(TABFicha, &QTabWidget::tabBarClicked, this, [this](int tab) {
        // A tab the form disabled is clicked too, but must do nothing.
        if (tab < 0 || !TABFicha->isTabEnabled(tab)) return;
        // Going to the list disables the fields but keeps comando_. Going to the detail tab
        // focuses the code field, or the name field when the code field does not take the focus.
        if (tab == 0) {
            CamposHabilita(false);
        } else if (!PonerFoco(CampoCodigo())) {
            PonerFoco(CampoNombre());
        }
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FormularioMaestro::AceptaClic);
    connect(CMDCancelar, &QPushButton::clicked, this, &FormularioMaestro::CancelaClic);
    // Filtering the grid's view lets Insert, Delete and the Menu key be caught before the view
    // handles them.
    Tabla->Vista()->installEventFilter(this);
}

void FormularioMaestro::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // Carga reaches the pure virtual field accessors through CamposHabilita, so it cannot run from
    // the base constructor. Deferring it to the first show lets the subclass finish building its
    // widgets; cargado_ keeps later shows from reloading.
    if (!cargado_) Carga();
}

void FormularioMaestro::Carga() {
    // cargado_ is set before loading, so a show event during the load does not start a second one.
    cargado_ = true;
    // Enter walks the detail fields, then "&Aceptar" and "&Cancelar".
    QWidget* ultimo = nullptr;
    // findChildren is recursive, so nested detail widgets also get the focus-out filter. ultimo
    // ends as the last focusable widget in that order.
    for (QWidget* w : PNLDetalle->findChildren<QWidget*>()) {
        w->installEventFilter(this);
        if (w->focusPolicy() & Qt::TabFocus) ultimo = w;
    }
    if (ultimo) setTabOrder(ultimo, CMDAceptar);
    setTabOrder(CMDAceptar, CMDCancelar);
    CargaBloqueos(definicion_.menu);
    // Another workstation may have changed the structures or the decimals meanwhile.
    CargaDatosGenerales();
    Tabla->DefineColumnas(definicion_.columnas);
    Tabla->layout = definicion_.layout;
    // With table T and code column C this gives "SELECT * FROM T " and "ORDER BY C". The trailing
    // space keeps the table name apart from the next part.
    Tabla->partes.base = QStringLiteral("SELECT * FROM ") + definicion_.tabla + u' ';
    Tabla->partes.orden = QStringLiteral("ORDER BY ") + definicion_.columnaCodigo;
    Tabla->LeeConfiguracionGrilla();
    Tabla->CargaGrilla();
    CamposHabilita(false);
    TABFicha->setCurrentIndex(0);
    Tabla->Vista()->setFocus();
    if (Tabla->Modelo()->rowCount() > 0) Tabla->FijaFilaActual(0);
}

QString FormularioMaestro::CodigoActual() const {
    const int fila = Tabla->FilaActual();
    if (fila < 0) return {};
    // The code column is found by name, and the value is trimmed, so a padded "0101  " comes back
    // as "0101".
    return Tabla->Modelo()
        ->Valor(fila, Tabla->Modelo()->ColumnaDeCampo(definicion_.columnaCodigo))
        .toString()
        .trimmed();
}

void FormularioMaestro::CambioDeFila() {
    // While a record is being edited its fields stay as typed.
    if (comando_.isEmpty() || TABFicha->currentIndex() == 0) {
        const QString codigo = CodigoActual();
        // A row with a blank code is not read.
        if (!codigo.isEmpty()) LeeRegistro(codigo);
    }
}

void FormularioMaestro::Procesar(const QString& comando) {
    // Steps run in this order: silent refusal, then the delete lock, then rereading the row. Every
    // command except new needs a current row that still exists; if LeeRegistro fails, nothing
    // changes.
    if (RechazoSilencioso(comando, Bloqueos())) return;
    if (comando == kElimina && VerificaBloqueo(PosicionBloqueo(kElimina))) return;
    if (comando != kNuevo) {
        const QString codigo = CodigoActual();
        if (codigo.isEmpty() || !LeeRegistro(codigo)) return;
    }
    // Delete never sets comando_ and stays on the grid, which is refreshed afterwards.
    if (comando == kElimina) {
        comando_.clear();
        Elimina();
        Tabla->RefrescaGrilla();
        Tabla->Vista()->setFocus();
        return;
    }
    comando_ = comando;
    if (comando == kNuevo) {
        // Both records are emptied so the new record carries nothing from the row read before.
        antes_ = fila_ = QSqlRecord();
        CamposNuevos();
    }
    TABFicha->setCurrentIndex(1);
    CamposHabilita(true);
    PonerFoco(CampoConFoco(comando) == CampoMaestro::Nombre ? CampoNombre() : CampoCodigo());
}

void FormularioMaestro::CamposHabilita(bool habilitar) {
    for (QWidget* w : PNLDetalle->findChildren<QWidget*>()) {
        // Only direct children of the panel are toggled; widgets nested inside them follow their
        // parent's enabled state.
        if (w->parentWidget() != PNLDetalle) continue;
        const CampoMaestro campo = w == CampoCodigo()   ? CampoMaestro::Codigo
                                   : w == CampoNombre() ? CampoMaestro::Nombre
                                                        : CampoMaestro::Otro;
        w->setEnabled(habilitar && CampoHabilitado(comando_, campo));
    }
    // Only "&Aceptar" follows editing; "&Cancelar" stays enabled so it can close the form from the
    // list.
    CMDAceptar->setEnabled(habilitar);
    // AjustaHabilitacion runs last, so a subclass can override the per-command rules.
    if (habilitar) AjustaHabilitacion();
}

void FormularioMaestro::AceptaClic() {
    // The code is checked before the name, and the focus goes to the first blank one.
    if (TextoCodigo().trimmed().isEmpty()) {
        PonerFoco(CampoCodigo());
        return;
    }
    if (TextoNombre().trimmed().isEmpty()) {
        PonerFoco(CampoNombre());
        return;
    }
    // When Acepta returns false, the form stays on the detail tab with comando_ unchanged.
    if (Acepta()) VuelveALaGrilla();
}

void FormularioMaestro::CancelaClic() {
    if (TABFicha->currentIndex() == 0) {
        // On the list tab, Cancel closes the dialog as rejected.
        reject();
        return;
    }
    VuelveALaGrilla();
}

void FormularioMaestro::VuelveALaGrilla() {
    // comando_ is cleared first so CamposHabilita disables everything and CambioDeFila rereads.
    // That reread replaces whatever was typed with the row from the refreshed grid.
    comando_.clear();
    CamposHabilita(false);
    TABFicha->setCurrentIndex(0);
    Tabla->RefrescaGrilla();
    Tabla->Vista()->setFocus();
    CambioDeFila();
}

void FormularioMaestro::MuestraPopUp() {
    PopUpABM->popup(QCursor::pos());
}

bool FormularioMaestro::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        // These keys are consumed, so the view never handles Insert, Delete or Menu itself.
        if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete) {
            Procesar(k->key() == Qt::Key_Insert ? kNuevo : kElimina);
            return true;
        }
        if (k->key() == Qt::Key_Menu) {
            MuestraPopUp();
            return true;
        }
    }
    // validando_ blocks re-entry: focus changes caused inside SaleDeCampo raise more FocusOut
    // events, and those must not validate again. Validation runs only while a command is in
    // progress.
    if (evento->type() == QEvent::FocusOut && !validando_ && !comando_.isEmpty() && objeto->isWidgetType()) {
        auto* campo = static_cast<QWidget*>(objeto);
        QWidget* destino = QApplication::focusWidget();
        // Leaving towards "&Cancelar" or out of the form checks nothing.
        if (destino != CMDCancelar && campo->isEnabled() && (!destino || isAncestorOf(destino))) {
            validando_ = true;
            const bool sigue = SaleDeCampo(campo, destino);
            validando_ = false;
            if (!sigue)
                QMetaObject::invokeMethod(campo, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        }
    }
    return Formulario::eventFilter(objeto, evento);
}
