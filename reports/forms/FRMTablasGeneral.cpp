/*
 * Maintains the general parameter tables on three tabs. CargaTablas reads the headers into tablas_
 * and fills LSTTablas and LSTListado from it line for line, so index i in either list is
 * tablas_[i]. argumentos_ holds the arguments of the code currently typed in TXTTabla and is
 * reloaded each time the arguments tab is entered. Aceptar and Eliminar act on the current tab,
 * and both return at once while proceso_ reports a listing in progress. The listing's callback
 * reads and resets interrumpir_, which proceso_ also holds.
 */
#include "reports/forms/FRMTablasGeneral.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recorte.h"
#include "printing/CeldasListado.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "reports/ListadoTablas.h"
#include "reports/forms/CorridaListado.h"
#include "security/Usuarios.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {
const QString kTitulo = QStringLiteral("Tablas Generales");
// The function text is edited as two 50-character halves, matching the label's positions 1 to 50
// and 51 to 100.
constexpr int kMitad = 50;

// The lists use the system fixed-width font so that their padded columns line up.
QListWidget* Lista(QWidget* padre, const QString& nombre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(nombre);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return l;
}
} // namespace

FRMTablasGeneral::FRMTablasGeneral(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMTablasGeneral"));
    setWindowTitle(kTitulo);
    TABTablas = new QTabWidget(this);
    TABTablas->setObjectName(QStringLiteral("TABTablas"));
    TABTablas->addTab(PanelTablas(), QStringLiteral("&Tablas"));
    TABTablas->addTab(PanelArgumentos(), QStringLiteral("A&rgumentos"));
    TABTablas->addTab(PanelListado(), QStringLiteral("&Listado"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {CMDAceptar, CMDEliminar, CMDCancelar})
        botones->addWidget(b);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(TABTablas, 1);
    principal->addLayout(botones);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMTablasGeneral::Aceptar);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMTablasGeneral::Eliminar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMTablasGeneral::Cancelar);
    connect(TABTablas, &QTabWidget::currentChanged, this, &FRMTablasGeneral::CambiaPestania);
    // Connecting itemClicked as well as row changes matters because clicking the item already
    // current emits no row change. The click still reloads the fields after the user has typed
    // over them.
    connect(LSTTablas, &QListWidget::currentRowChanged, this, &FRMTablasGeneral::EligeTabla);
    connect(LSTTablas, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { EligeTabla(LSTTablas->row(i)); });
    connect(LSTArgumentos, &QListWidget::currentRowChanged, this, &FRMTablasGeneral::EligeArgumento);
    connect(LSTArgumentos, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { EligeArgumento(LSTArgumentos->row(i)); });
    resize(760, 520);
    CargaTablas();
}

QWidget* FRMTablasGeneral::PanelTablas() {
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    LSTTablas = Lista(panel, QStringLiteral("LSTTablas"));
    v->addWidget(LSTTablas, 1);
    auto* f = new QFormLayout;
    TXTTabla = Texto(panel, QStringLiteral("TXTTabla"), 4);
    TXTDescripcion = Texto(panel, QStringLiteral("TXTDescripcion"), 20);
    TXTLongitud = Texto(panel, QStringLiteral("TXTLongitud"), 2);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLTabla"), QStringLiteral("Ta&bla"), TXTTabla), TXTTabla);
    f->addRow(
        Etiqueta(panel, QStringLiteral("LBLDescripcion"), QStringLiteral("&Descripción"), TXTDescripcion),
        TXTDescripcion);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLLongitud"), QStringLiteral("Long. Ar&gumento"), TXTLongitud),
              TXTLongitud);
    v->addLayout(f);
    return panel;
}

QWidget* FRMTablasGeneral::PanelArgumentos() {
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    LBLTablaElegida = Nombrado(new QLabel(panel), QStringLiteral("LBLTablaElegida"));
    v->addWidget(LBLTablaElegida);
    LSTArgumentos = Lista(panel, QStringLiteral("LSTArgumentos"));
    v->addWidget(LSTArgumentos, 1);
    auto* f = new QFormLayout;
    TXTArgumento = Texto(panel, QStringLiteral("TXTArgumento"), 18);
    TXTFuncion1 = Texto(panel, QStringLiteral("TXTFuncion1"), kMitad);
    TXTFuncion2 = Texto(panel, QStringLiteral("TXTFuncion2"), kMitad);
    for (CampoTexto* c : {TXTFuncion1, TXTFuncion2})
        c->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    f->addRow(Etiqueta(panel, QStringLiteral("LBLArgumento"), QStringLiteral("Ar&gumento"), TXTArgumento),
              TXTArgumento);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLFuncion"),
                       QStringLiteral("&Función (posiciones 1 a 50 y 51 a 100)"), TXTFuncion1),
              TXTFuncion1);
    f->addRow(QString(), TXTFuncion2);
    v->addLayout(f);
    return panel;
}

QWidget* FRMTablasGeneral::PanelListado() {
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    LSTListado = Lista(panel, QStringLiteral("LSTListado"));
    LSTListado->setSelectionMode(QAbstractItemView::MultiSelection);
    v->addWidget(LSTListado, 1);
    return panel;
}

// The uppercased short user name is compared with UsuarioSuper, and the result is passed to the
// argument save and to the deletions.
bool FRMTablasGeneral::EsSuper() const {
    return Sesion().UsuarioCorto().toUpper() == UsuarioSuper;
}

// Searches by the trimmed, uppercased typed code, not by the list selection. The pointer aims into
// tablas_, so the next CargaTablas makes it stale.
const TablaGeneral* FRMTablasGeneral::TablaActual() const {
    const QString codigo = TXTTabla->text().trimmed().toUpper();
    for (const TablaGeneral& t : tablas_)
        if (t.codigo == codigo) return &t;
    return nullptr;
}

void FRMTablasGeneral::CargaTablas() {
    // The previous row index is restored after the reload, clamped into the new range. Row 7 with
    // 5 tables becomes row 4, and no previous row (-1) becomes row 0.
    const int anterior = LSTTablas->currentRow();
    tablas_ = LeeTablasGenerales(Sesion().ConexionPrincipal());
    const QSignalBlocker bloqueo(LSTTablas);
    LSTTablas->clear();
    // LSTListado is rebuilt in step with LSTTablas, which keeps the index match that Listar
    // depends on. Any picks made in it are lost.
    LSTListado->clear();
    for (const TablaGeneral& t : tablas_) {
        const QString linea = t.codigo + QStringLiteral("  ") + Columna(t.nombre, 20) + QStringLiteral("  ") +
                              QString::number(t.largoArgumento);
        LSTTablas->addItem(linea);
        LSTListado->addItem(linea);
    }
    // The blocker is still in scope here, so this selection does not call EligeTabla, and the text
    // fields keep what they held.
    if (!tablas_.empty()) LSTTablas->setCurrentRow(std::clamp(anterior, 0, int(tablas_.size()) - 1));
}

void FRMTablasGeneral::EligeTabla(int fila) {
    if (fila < 0 || fila >= int(tablas_.size())) return;
    const TablaGeneral& t = tablas_[size_t(fila)];
    TXTTabla->setText(t.codigo);
    TXTDescripcion->setText(t.nombre);
    TXTLongitud->setText(QString::number(t.largoArgumento));
}

// The label shows the typed code, plus its name when a header exists. Arguments are read for that
// code even when no header matches it.
void FRMTablasGeneral::CargaArgumentos() {
    const QString codigo = TXTTabla->text().trimmed().toUpper();
    const TablaGeneral* t = TablaActual();
    LBLTablaElegida->setText(QStringLiteral("Tabla: ") + codigo +
                             (t ? QStringLiteral("   ") + t->nombre : QString()));
    // The argument length comes from the header. With no header, or a length of 0 or less, 18 is
    // used, and the same width also sets the argument column of the list.
    const int largo = t && t->largoArgumento > 0 ? t->largoArgumento : 18;
    TXTArgumento->setMaxLength(largo);
    const int anterior = LSTArgumentos->currentRow();
    argumentos_ = LeeArgumentosTabla(codigo, Sesion().ConexionPrincipal());
    const QSignalBlocker bloqueo(LSTArgumentos);
    LSTArgumentos->clear();
    for (const ArgumentoTabla& a : argumentos_)
        LSTArgumentos->addItem(Columna(a.argumento, largo) + u' ' + RecortaDerecha(a.funcion));
    if (!argumentos_.empty())
        LSTArgumentos->setCurrentRow(std::clamp(anterior, 0, int(argumentos_.size()) - 1));
}

// LeeRegistroFijo splits the stored function into its two halves using the kMitadesFuncion layout.
// Trailing spaces are cut from each half before it is shown.
void FRMTablasGeneral::EligeArgumento(int fila) {
    if (fila < 0 || fila >= int(argumentos_.size())) return;
    const ArgumentoTabla& a = argumentos_[size_t(fila)];
    MitadesFuncion m;
    LeeRegistroFijo(kMitadesFuncion, a.funcion, m);
    TXTArgumento->setText(a.argumento);
    TXTFuncion1->setText(RecortaDerecha(m.primera));
    TXTFuncion2->setText(RecortaDerecha(m.segunda));
}

// Eliminar is disabled only on the listing tab. Entering the arguments tab clears its fields and
// reloads the arguments of whatever code is in TXTTabla at that moment.
void FRMTablasGeneral::CambiaPestania(int pestania) {
    CMDEliminar->setEnabled(pestania != kListado);
    if (pestania == kArgumentos) {
        LimpiaArgumento();
        CargaArgumentos();
        PonerFoco(TXTArgumento);
    } else if (pestania == kTablas) {
        PonerFoco(TXTTabla);
    } else {
        PonerFoco(LSTListado);
    }
}

void FRMTablasGeneral::LimpiaTabla() {
    TXTTabla->clear();
    TXTDescripcion->clear();
    TXTLongitud->clear();
}

void FRMTablasGeneral::LimpiaArgumento() {
    TXTArgumento->clear();
    TXTFuncion1->clear();
    TXTFuncion2->clear();
}

void FRMTablasGeneral::Aceptar() {
    if (proceso_.Procesando()) return;
    Conexion& cn = Sesion().ConexionPrincipal();
    switch (TABTablas->currentIndex()) {
    case kTablas: {
        const QString codigo = TXTTabla->text().trimmed().toUpper();
        const int largo = TXTLongitud->text().trimmed().toInt();
        // A result with a field other than CampoCabecera::Ninguno means the header was rejected,
        // and focus moves to the field it names.
        const ErrorCabecera e = VerificaCabeceraTabla(codigo, largo, TXTDescripcion->text());
        if (e.campo != CampoCabecera::Ninguno) {
            Sesion().Port().Mensaje(e.mensaje, Icono::Exclamacion, kTitulo);
            PonerFoco(e.campo == CampoCabecera::Codigo  ? TXTTabla
                      : e.campo == CampoCabecera::Largo ? TXTLongitud
                                                        : TXTDescripcion);
            return;
        }
        if (!GrabaCabeceraTabla(codigo, TXTDescripcion->text().trimmed(), largo, cn)) return;
        CargaTablas();
        LimpiaTabla();
        PonerFoco(TXTTabla);
        return;
    }
    case kArgumentos:
        // The first half is padded to 50 but not cut, so "ABC" and "XYZ" are stored as "ABC", 47
        // spaces, then "XYZ".
        if (!GrabaArgumentoTabla(TXTTabla->text().trimmed().toUpper(), TXTArgumento->text(),
                                 TXTFuncion1->text().leftJustified(kMitad) + TXTFuncion2->text(), EsSuper(),
                                 cn))
            return;
        LimpiaArgumento();
        CargaArgumentos();
        PonerFoco(TXTArgumento);
        return;
    // On the listing tab, Aceptar prints.
    default:
        Listar();
    }
}

void FRMTablasGeneral::Eliminar() {
    if (proceso_.Procesando()) return;
    Conexion& cn = Sesion().ConexionPrincipal();
    if (TABTablas->currentIndex() == kTablas) {
        const TablaGeneral* t = TablaActual();
        // Deletion on the tables tab needs the typed code to match a loaded header. The header's
        // stored code and name are passed on.
        if (!t || !EliminaTablaGeneral(t->codigo, t->nombre, EsSuper(), cn)) return;
        LimpiaTabla();
        CargaTablas();
    } else if (TABTablas->currentIndex() == kArgumentos) {
        if (!EliminaArgumentoTabla(TXTTabla->text().trimmed().toUpper(), TXTArgumento->text(), EsSuper(), cn))
            return;
        LimpiaArgumento();
        CargaArgumentos();
    }
}

// Collects the selected lines of LSTListado by index into tablas_. It returns when nothing is
// selected, or when the output choice from EligeSalida is cancelled.
void FRMTablasGeneral::Listar() {
    std::vector<TablaGeneral> elegidas;
    for (int i = 0; i < LSTListado->count(); ++i)
        if (LSTListado->item(i)->isSelected()) elegidas.push_back(tablas_[size_t(i)]);
    if (elegidas.empty()) return;
    Sesion().ModoFormulario.clear();
    if (!EligeSalida(plantilla_, this)) return;
    proceso_.Ejecuta([&] {
        CMDCancelar->setFocus();
        // Each run prints from a copy of plantilla_, so the sheet flags set during the run stay
        // out of the template.
        TrabajoImpresion t = plantilla_;
        AnfitrionGui anfitrion(this);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        // The progress callback processes pending events so that Cancelar's clicks get handled
        // mid-listing. It then returns interrumpir_ and resets it to false in one step.
        const bool terminado = ListadoTablas(motor, t, elegidas, Sesion().ConexionPrincipal(), [this] {
            QCoreApplication::processEvents();
            return std::exchange(interrumpir_, false);
        });
        // The end notice receives whether the run finished, and whether it finished having
        // produced a sheet.
        AvisaFinListado(terminado && t.HuboHoja, terminado, kTitulo);
    });
}

void FRMTablasGeneral::Cancelar() {
    // Closes the idle form; during a listing asks whether to stop it.
    proceso_.Cancela(kTitulo);
}
