/*
 * Drives a two-tab maintenance dialog shared by several tables: a grid of records and a Properties
 * tab with a key panel and a data panel. Columns, layout, key fields and caption come from the
 * definition, and LeeRegistro, Graba, Elimina, ClaveLibre and the rest fill or store the panels.
 * Every command, whether from the popup, Enter, double click, Insert, Delete or a row change, goes
 * through Procesar. Procesar reads the current row's key, checks the command's lock, then switches
 * between viewing, key entry and data entry. comando_ holds the pending command and is empty while
 * browsing. A new record passes Continuar, where its key is checked, before Aceptar.
 */
#include "assets/forms/EditorDependiente.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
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

namespace {
enum Tab { TabGrilla = 0, TabPropiedades = 1 };

// Lock positions of the commands; "V" has none.
int Bloqueo(const QString& comando) {
    static const QStringList orden{QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("M"),
                                   QStringLiteral("4"), QStringLiteral("5")};
    // "N" gives 1 through "5" gives 5. Any other command, "V" included, gets indexOf -1 and so
    // position 0, which skips the lock check.
    return static_cast<int>(orden.indexOf(comando)) + 1;
}
} // namespace

EditorDependiente::EditorDependiente(DefinicionEditor definicion, QWidget* parent)
    : Formulario(parent), definicion_(std::move(definicion)) {
    setWindowTitle(definicion_.caption);
    TABFicha = Nombrado(new QTabWidget(this), QStringLiteral("TABFicha"));
    Tabla = Nombrado(new Grilla, QStringLiteral("Tabla"));
    auto* propiedades = new QWidget;
    PNLClave = Nombrado(new QWidget(propiedades), QStringLiteral("PNLClave"));
    PNLDatos = Nombrado(new QWidget(propiedades), QStringLiteral("PNLDatos"));
    auto* caja = new QVBoxLayout(propiedades);
    caja->addWidget(PNLClave);
    caja->addWidget(PNLDatos);
    caja->addStretch();
    TABFicha->addTab(Tabla, definicion_.captionGrilla);
    TABFicha->addTab(propiedades, QStringLiteral("&Propiedades"));
    CMDContinuar = Boton(PNLClave, QStringLiteral("CMDContinuar"), QStringLiteral("Continuar"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(TABFicha);
    v->addLayout(botones);

    PopUpABM = Nombrado(new QMenu(this), QStringLiteral("PopUpABM"));
    std::vector<std::pair<const char*, QString>> items{{"Nuevo", QStringLiteral("N")},
                                                       {"Eliminar", QStringLiteral("E")},
                                                       {"Modificar", QStringLiteral("M")},
                                                       {"Copiar", QStringLiteral("4")}};
    // Renumerar appears only when the definition allows renumbering.
    if (definicion_.renumera) items.push_back({"Renumerar", QStringLiteral("5")});
    for (const auto& [texto, comando] : items) {
        QAction* a = PopUpABM->addAction(QLatin1String(texto));
        a->setObjectName(QStringLiteral("MNU") + QLatin1String(texto));
        a->setData(comando);
        // Each action also carries its command as data, which MuestraPopUp reads to enable it.
        connect(a, &QAction::triggered, this, [this, c = comando] { Procesar(c); });
    }

    connect(Tabla, &Grilla::teclaEnter, this, [this] { Procesar(QStringLiteral("M")); });
    connect(Tabla, &Grilla::dobleClic, this, [this] { Procesar(QStringLiteral("M")); });
    connect(Tabla, &Grilla::menuRegistro, this, &EditorDependiente::MuestraPopUp);
    // Moving to another row shows that record through CambioDeFila.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &EditorDependiente::CambioDeFila);
    connect(CMDContinuar, &QPushButton::clicked, this, &EditorDependiente::Continuar);
    connect(CMDAceptar, &QPushButton::clicked, this, &EditorDependiente::AceptaClic);
    connect(CMDCancelar, &QPushButton::clicked, this, &EditorDependiente::CancelaClic);
    // Lets eventFilter turn Insert, Delete and the menu key on the grid into commands.
    Tabla->Vista()->installEventFilter(this);
}

void EditorDependiente::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // Loading waits for the first show, and cargado_ keeps a later show from reloading.
    if (!cargado_) Carga();
}

void EditorDependiente::Carga() {
    cargado_ = true;
    // Every child of both panels is filtered, so focus changes reach Sugiere and the date check.
    // Only widgets present at the first show are covered.
    for (QWidget* panel : {PNLClave, PNLDatos})
        for (QWidget* w : panel->findChildren<QWidget*>())
            w->installEventFilter(this);
    CargaBloqueos(definicion_.menu);
    CargaListas();
    Tabla->DefineColumnas(definicion_.columnas);
    Tabla->layout = definicion_.layout;
    Tabla->partes = definicion_.partes;
    // The saved grid configuration is read after columns, layout and parts are set, and before the
    // grid is filled.
    Tabla->LeeConfiguracionGrilla();
    Tabla->CargaGrilla();
    Panel(false, false, false);
    TABFicha->setCurrentIndex(TabGrilla);
    Tabla->Vista()->setFocus();
    // Selecting the first row fires the row change, which shows that record.
    if (Tabla->Modelo()->rowCount() > 0) Tabla->FijaFilaActual(0);
}

QVariantList EditorDependiente::ClaveActual() const {
    const int fila = Tabla->FilaActual();
    if (fila < 0) return {};
    QVariantList clave;
    for (const QString& campo : definicion_.camposClave) {
        const QVariant valor = Tabla->Modelo()->Valor(fila, Tabla->Modelo()->ColumnaDeCampo(campo));
        // A null or blank key field yields an empty key; every command except "N" then does
        // nothing.
        if (valor.isNull() || valor.toString().trimmed().isEmpty()) return {};
        clave << valor;
    }
    return clave;
}

void EditorDependiente::Panel(bool clave, bool datos, bool aceptar) {
    PNLClave->setEnabled(clave);
    PNLDatos->setEnabled(datos);
    CMDAceptar->setEnabled(aceptar);
}

void EditorDependiente::EnEdicion(bool edicion) {
    TABFicha->setTabEnabled(TabGrilla, !edicion);
    TABFicha->setCurrentIndex(edicion ? TabPropiedades : TabGrilla);
}

void EditorDependiente::Procesar(const QString& comando) {
    const QVariantList clave = ClaveActual();
    if (comando != u"N" && clave.isEmpty()) return;
    // A locked command stops here before any panel changes.
    if (const int posicion = Bloqueo(comando); posicion > 0 && VerificaBloqueo(posicion)) return;
    if (comando == u"5") {
        Renumera();
        return;
    }
    if (comando == u"N" || comando == u"4") {
        // A copy keeps what the row shows and asks only for a new key.
        if (comando == u"4" && !LeeRegistro(clave)) return;
        if (comando == u"N") LimpiaDatos();
        LimpiaClave(comando == u"4");
        // A copy is stored as a new record, so Aceptar passes true to Graba for it too.
        comando_ = QStringLiteral("N");
        EnEdicion(true);
        Panel(true, false, false);
        PonerFoco(PrimerCampoClave());
        return;
    }
    if (!LeeRegistro(clave)) return;
    if (comando == u"V") {
        // Viewing reads the record but keeps both panels and Aceptar disabled.
        Panel(false, false, false);
    } else if (comando == u"M") {
        comando_ = comando;
        EnEdicion(true);
        Panel(false, true, true);
        PonerFoco(PrimerCampoDatos());
    } else if (comando == u"E") {
        Elimina();
        // The grid is refreshed after Elimina whatever it did.
        Tabla->RefrescaGrilla();
        Tabla->Vista()->setFocus();
    }
}

void EditorDependiente::Continuar() {
    // Both the dates and the free key must pass before the data panel opens.
    if (!FechasValidas() || !ClaveLibre()) return;
    Panel(false, true, true);
    PonerFoco(PrimerCampoDatos());
}

void EditorDependiente::AceptaClic() {
    if (!FechasValidas() || !Graba(comando_ == u"N")) return;
    if (comando_ == u"N") {
        // Ready for the next record of the same kind; the grid is reloaded on the way back.
        LimpiaDatos();
        Panel(true, false, false);
        PonerFoco(PrimerCampoClave());
        return;
    }
    VuelveALaGrilla();
}

void EditorDependiente::CancelaClic() {
    // Cancel closes the dialog only while browsing; during an edit it returns to the grid instead.
    if (TABFicha->isTabEnabled(TabGrilla) && comando_.isEmpty()) {
        reject();
        return;
    }
    VuelveALaGrilla();
}

void EditorDependiente::VuelveALaGrilla() {
    comando_.clear();
    Panel(false, false, false);
    EnEdicion(false);
    Tabla->RefrescaGrilla();
    Tabla->Vista()->setFocus();
    // Shows the record now current after the refresh, since the row change may not fire.
    CambioDeFila();
}

void EditorDependiente::MuestraPopUp() {
    const bool fila = !ClaveActual().isEmpty();
    for (QAction* a : PopUpABM->actions()) {
        const QString c = a->data().toString();
        // Only Copy and Renumber are greyed when locked; the other commands are checked when run
        // in Procesar. New stays enabled even without a row.
        const bool libre = c != u"4" && c != u"5" ? true : !Bloqueado(Bloqueo(c));
        a->setEnabled(c == u"N" || (fila && libre));
    }
    PopUpABM->popup(QCursor::pos());
}

void EditorDependiente::CambioDeFila() {
    // Only while browsing, so a row change never overwrites a record being edited.
    if (comando_.isEmpty() && !ClaveActual().isEmpty()) Procesar(QStringLiteral("V"));
}

bool EditorDependiente::FechasValidas() {
    for (QWidget* panel : {PNLClave, PNLDatos})
        for (CampoFecha* f : panel->findChildren<CampoFecha*>())
            if (f->isEnabled() && f->Incompleta()) {
                Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
                PonerFoco(f);
                return false;
            }
    return true;
}

void EditorDependiente::DobleClicFecha(CampoFecha& campo) {
    campo.FijaFecha(QDate::currentDate());
}

void EditorDependiente::ConectaCalculadora(QWidget* campo) {
    campo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(campo, &QWidget::customContextMenuRequested, this, [] { AbreCalculadora(); });
}

bool EditorDependiente::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Tabla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete) {
            Procesar(k->key() == Qt::Key_Insert ? QStringLiteral("N") : QStringLiteral("E"));
            return true;
        }
        if (k->key() == Qt::Key_Menu) {
            MuestraPopUp();
            return true;
        }
    }
    // Proposals run only when focus enters a data field during a new record, never during a
    // change.
    if (evento->type() == QEvent::FocusIn && comando_ == u"N" && objeto->isWidgetType() &&
        PNLDatos->isAncestorOf(static_cast<QWidget*>(objeto)))
        Sugiere(static_cast<QWidget*>(objeto));
    if (evento->type() == QEvent::FocusOut && !comando_.isEmpty()) {
        // A date that is not one keeps the focus unless the person is cancelling.
        auto* fecha = qobject_cast<CampoFecha*>(objeto);
        QWidget* destino = QApplication::focusWidget();
        // The buttons that go on check the dates themselves.
        const bool boton = destino == CMDCancelar || destino == CMDAceptar || destino == CMDContinuar;
        if (fecha && fecha->isEnabled() && fecha->Incompleta() && !boton &&
            (!destino || isAncestorOf(destino))) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
            QMetaObject::invokeMethod(fecha, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        }
    }
    // Events are always passed on, so only the handled keys above are consumed.
    return Formulario::eventFilter(objeto, evento);
}
