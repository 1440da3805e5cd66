/*
 * Builds and drives the code query dialog: a list of codes on the first tab, whose columns and SQL
 * depend on the TipoConsulta, and then one movements grid per TabMovimientos in the query's
 * definition. The constructor only creates and wires the widgets. The first showEvent reads the
 * saved grid layouts, builds the list SQL, loads it, and queues any pending key command. Choosing
 * a tab after the first reloads that tab's grid for the list's current code, starting from an
 * opening balance. Results go back through session fields: Cancela leaves at most one code, and
 * Acepta leaves every selected code in the order it was picked. AbreAsiento opens FRMConsMov on
 * the entry of a movements row.
 */
#include "entries/forms/FRMConsultaCodigos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"
#include "entries/TraspasoConsulta.h"
#include "entries/forms/ColumnaImporte.h"
#include "entries/forms/FRMConsMov.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Accounts and budget accounts share one column set. Cost centres and business areas share another
// that differs only in its first caption. Subdiarios breaks out of the switch and takes the
// number/name/CUIT set after it.
std::vector<GrillaModelo::Columna> ColumnasLista(TipoConsulta tipo) {
    using C = GrillaModelo::Columna;
    switch (tipo) {
    case TipoConsulta::Cuentas:
    case TipoConsulta::CuentasP:
        return {C(QStringLiteral("Cuenta"), QStringLiteral("NROCUENTA")),
                C(QStringLiteral("Nombre"), QStringLiteral("NOMCUENTA")),
                C(QStringLiteral("Equivalencia"), QStringLiteral("EQUIVALEN")),
                C(QStringLiteral("Imp."), QStringLiteral("IMPUTABLE"))};
    case TipoConsulta::CCostos:
    case TipoConsulta::ANegocios:
        return {C(tipo == TipoConsulta::CCostos ? QStringLiteral("C.Costo") : QStringLiteral("A.Negocio"),
                  QStringLiteral("CCOSTO")),
                C(QStringLiteral("Nombre"), QStringLiteral("NOMBRE")),
                C(QStringLiteral("Imp."), QStringLiteral("IMPUTABLE"))};
    case TipoConsulta::Subdiarios:
        break;
    }
    // Reached by Subdiarios, and by any value that none of the cases above returns for.
    return {C(QStringLiteral("Número"), QStringLiteral("NUMERO")),
            C(QStringLiteral("Nombre"), QStringLiteral("NOMBRE")),
            C(QStringLiteral("C.U.I.T."), QStringLiteral("CUIT"))};
}

// There are fourteen fixed columns, so a books tab (tab.libros) has fifteen and a budget tab has
// fourteen. Columns are bound by field name, so the SQL from SQLMovimientos must yield these
// names.
std::vector<GrillaModelo::Columna> ColumnasMovimientos(const TabMovimientos& tab) {
    using C = GrillaModelo::Columna;
    std::vector<C> c{C(QStringLiteral("Fecha"), QStringLiteral("FECHA")),
                     C(QStringLiteral("Asiento"), QStringLiteral("ASIENTO")),
                     C(QStringLiteral("Rng."), QStringLiteral("RNG")),
                     C(QStringLiteral("Cuenta"), QStringLiteral("CUENTA")),
                     C(QStringLiteral("DH"), QStringLiteral("DH")),
                     ColumnaImporte(QStringLiteral("Importe M. Local"), QStringLiteral("IMPLOCAL")),
                     ColumnaImporte(QStringLiteral("Saldo M. Local"), QStringLiteral("SALDO")),
                     C(QStringLiteral("Concepto"), QStringLiteral("CONCEPTO")),
                     C(QStringLiteral("C.Costo"), QStringLiteral("CCOSTO")),
                     C(QStringLiteral("A.Negocio"), QStringLiteral("ANEGOC")),
                     ColumnaImporte(QStringLiteral("Importe M. Extr."), QStringLiteral("IMPEXTR")),
                     C(QStringLiteral("Cód."), QStringLiteral("CODIGO")),
                     C(QStringLiteral("Casa"), QStringLiteral("CASA")),
                     C(QStringLiteral("Número"), QStringLiteral("NUMERO"))};
    if (tab.libros) c.push_back(C(QStringLiteral("Subdiario"), QStringLiteral("SUBDIARIO")));
    return c;
}

} // namespace

// Reads the session's hand-over and consumes it. ModoFormulario is cleared on every path, and
// ModoConsulta is cleared only for cost centres and business areas. Example: called with CCostos
// while ModoFormulario is "AN" and ModoConsulta is "SV", it returns ANegocios with multiple set.
// With ModoFormulario "CC" or empty, the type stays CCostos.
FRMConsultaCodigos::Apertura FRMConsultaCodigos::TomaTraspaso(TipoConsulta tipo) {
    ContextoSesion& s = Sesion();
    const QString sv = QStringLiteral("SV");
    Apertura a{tipo, false, {}};
    if (tipo == TipoConsulta::CCostos || tipo == TipoConsulta::ANegocios) {
        a.tipo = s.ModoFormulario == u"AN" ? TipoConsulta::ANegocios : TipoConsulta::CCostos;
        a.multiple = s.ModoConsulta == sv;
        s.ModoConsulta.clear();
    } else {
        a.multiple = s.ModoFormulario == sv;
    }
    // Only the subledger query keeps a prefix; every other type keeps an empty one.
    if (tipo == TipoConsulta::Subdiarios) a.prefijo = s.TextoParametro.trimmed();
    s.ModoFormulario.clear();
    return a;
}

// a.tipo can differ from the type the subclass passed, because TomaTraspaso may turn CCostos into
// ANegocios. Everything here is keyed on a.tipo.
FRMConsultaCodigos::FRMConsultaCodigos(const Apertura& a, QWidget* parent)
    : Formulario(parent), tipo_(a.tipo), multiple_(a.multiple), prefijo_(a.prefijo) {
    const TipoConsulta tipo = a.tipo;
    const DefinicionConsulta& d = Definicion(tipo);
    setWindowTitle(d.caption);
    TABConsulta = new QTabWidget(this);
    TABConsulta->setObjectName(QStringLiteral("TABConsulta"));
    auto* lista = new QWidget;
    auto* cajaLista = new QVBoxLayout(lista);
    Tabla = new Grilla(lista);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->DefineColumnas(ColumnasLista(tipo));
    Tabla->layout = d.layoutLista;
    cajaLista->addWidget(Tabla);
    if (d.filtraImputables) {
        CHKImputable = new QCheckBox(QStringLiteral("&Imputable "), lista);
        CHKImputable->setObjectName(QStringLiteral("CHKImputable"));
        cajaLista->addWidget(CHKImputable);
        // Toggling the filter rebuilds the list SQL before reloading, because the checkbox state
        // is read inside ArmaSQL1.
        connect(CHKImputable, &QCheckBox::toggled, this, [this] {
            ArmaSQL1();
            Tabla->CargaGrilla();
        });
    }
    TABConsulta->addTab(lista, d.captionLista);
    // Movements definition i becomes tab i + 1 and TablasMovimientos[i]. That offset is what the
    // pestania lambda below undoes.
    for (size_t i = 0; i < d.movimientos.size(); ++i) {
        const TabMovimientos& t = d.movimientos[i];
        auto* g = new Grilla;
        g->setObjectName(i == 0 ? QStringLiteral("TablaMayor") : QStringLiteral("TablaMayorP"));
        g->DefineColumnas(ColumnasMovimientos(t));
        // Until the user saves a layout of his own.
        const int anchos[] = {80, 60, 40, 90, 30, 110, 110, 200};
        // Only the first eight sections get a width; any later columns keep the grid's default.
        for (int c = 0; c < int(std::size(anchos)); ++c)
            g->Encabezado()->resizeSection(c, anchos[c]);
        g->layout = t.layout;
        TABConsulta->addTab(g, t.caption);
        TablasMovimientos.push_back(g);
        connect(g, &Grilla::dobleClic, this, &FRMConsultaCodigos::Elige);
        connect(g, &Grilla::teclaEnter, this, &FRMConsultaCodigos::Elige);
        // Captures the grid's index, so a right press on a movements row opens the entry of that
        // tab's grid.
        connect(g, &Grilla::menuRegistro, this, [this, i] { AbreAsiento(i); });
    }
    LBLInstrucciones = new QLabel(
        QStringLiteral("Seleccione los códigos con Ctrl o Mayúsculas y el mouse, y presione Aceptar"), this);
    LBLInstrucciones->setObjectName(QStringLiteral("LBLInstrucciones"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(TABConsulta);
    caja->addWidget(LBLInstrucciones);
    caja->addLayout(botones.fila);
    resize(800, 440);

    // Without multiple selection there is no Aceptar. A pick made by double click or Enter leaves
    // through the Cancel button (see Elige).
    LBLInstrucciones->setVisible(multiple_);
    CMDAceptar->setVisible(multiple_);
    if (multiple_) {
        // Whole rows are selected so that each selected row corresponds to one code.
        // SiguenSeleccion then records the order in which rows were picked.
        Tabla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
        connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FRMConsultaCodigos::SiguenSeleccion);
        // A load selects its first row; what is highlighted is what "&Aceptar" hands over.
        connect(Tabla->Modelo(), &QAbstractItemModel::modelReset, this, [this] {
            // After a reload no pick order exists yet, so the order is rebuilt from whatever the
            // load left selected, in selectedRows order.
            ordenSeleccion_.clear();
            for (const QModelIndex& i : Tabla->Vista()->selectionModel()->selectedRows())
                ordenSeleccion_.push_back(i.row());
        });
    }
    connect(Tabla, &Grilla::dobleClic, this, &FRMConsultaCodigos::Elige);
    connect(Tabla, &Grilla::teclaEnter, this, &FRMConsultaCodigos::Elige);
    // A right press without Shift on the list opens nothing; it only drops the pending sort.
    connect(Tabla, &Grilla::menuRegistro, this, [] { Sesion().ComandoMenu.clear(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaCodigos::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMConsultaCodigos::Cancela);
    // Tab 0 only takes focus. Tab i ≥ 1 reloads TablasMovimientos[i - 1] for the current code, so
    // each visit shows fresh lines.
    auto pestania = [this](int i) {
        if (i == 0)
            PonerFoco(Tabla);
        else
            CargaMovimientos(size_t(i - 1));
    };
    connect(TABConsulta, &QTabWidget::currentChanged, this, pestania);
    // A click on the tab already shown counts too.
    connect(TABConsulta, &QTabWidget::tabBarClicked, this, [this, pestania](int i) {
        if (i == TABConsulta->currentIndex()) pestania(i);
    });
}

FRMConsultaCodigos::~FRMConsultaCodigos() = default;

// Work is done on the first show only; cargado_ stops a later show from reloading and losing the
// user's position.
void FRMConsultaCodigos::showEvent(QShowEvent* e) {
    Formulario::showEvent(e);
    if (cargado_) return;
    cargado_ = true;
    // After the load preparation, which takes bold away.
    QFont letra = LBLInstrucciones->font();
    letra.setBold(true);
    letra.setItalic(true);
    LBLInstrucciones->setFont(letra);
    Tabla->LeeConfiguracionGrilla();
    for (Grilla* g : TablasMovimientos)
        g->LeeConfiguracionGrilla();
    TABConsulta->setCurrentIndex(0);
    ArmaSQL1();
    Tabla->CargaGrilla();
    Tabla->setFocus();
    // The command is queued with a zero timer so it runs from the event loop after this show event
    // has returned.
    if (Definicion(tipo_).comandosTecla.contains(Sesion().ComandoTecla))
        QTimer::singleShot(0, this, &FRMConsultaCodigos::ComandoTeclaPendiente);
}

// The command is cleared before it is used, so it runs once at most. It must be exactly two
// characters. Example: "FD" gives column 1 ('D' is at index 1 of "NDE") and a filter. "BN" gives
// column 0 and a search. A second character outside "NDE" gives column -1.
void FRMConsultaCodigos::ComandoTeclaPendiente() {
    const QString comando = Sesion().ComandoTecla;
    Sesion().ComandoTecla.clear();
    if (comando.size() != 2) return;
    const int columna = QStringLiteral("NDE").indexOf(comando[1]);
    // With no current row, row 0 is used.
    Tabla->Vista()->setCurrentIndex(Tabla->Modelo()->index(std::max(Tabla->FilaActual(), 0), columna));
    if (comando[0] == u'F')
        Tabla->FiltroColumna(columna);
    else
        Tabla->Buscar(columna);
}

// The imputable filter counts as off when there is no checkbox. The grid's own connection settings
// are preferred, and the session database is used when the grid has none.
void FRMConsultaCodigos::ArmaSQL1() {
    const Conexion* cn = Tabla->ConexionActual();
    Tabla->partes = ::ArmaSQL1(tipo_, CHKImputable && CHKImputable->isChecked(), prefijo_,
                               cn ? cn->Config() : Sesion().BD);
}

// The code is always column 0 of the list, whatever the query type.
QString FRMConsultaCodigos::Codigo() const {
    const int fila = Tabla->FilaActual();
    return fila < 0 ? QString() : Tabla->Modelo()->Texto(fila, 0).trimmed();
}

void FRMConsultaCodigos::Mayor() {
    CargaMovimientos(0);
}

void FRMConsultaCodigos::MayorP() {
    CargaMovimientos(1);
}

// An index past the last movements grid, an empty code or a missing connection returns early. In
// those cases the grid keeps what it showed before.
void FRMConsultaCodigos::CargaMovimientos(size_t i) {
    if (i >= TablasMovimientos.size()) return;
    Grilla* g = TablasMovimientos[i];
    const QString codigo = Codigo();
    Conexion* cn = g->ConexionActual();
    if (codigo.isEmpty() || !cn) return;
    const TabMovimientos& tab = Definicion(tipo_).movimientos[i];
    const ParametrosGenerales& p = Sesion().Parametros;
    // Books tabs use the IngresoDesde/IngresoHasta range, and budget tabs use the ...P range.
    const Fecha desde = tab.libros ? p.IngresoDesde : p.IngresoDesdeP;
    const Fecha hasta = tab.libros ? p.IngresoHasta : p.IngresoHastaP;
    const std::optional<Importe> saldo = SaldoInicial(*cn, tab, codigo, desde);
    // If SaldoInicial yields no balance, the grid is not reloaded at all.
    if (!saldo) return;
    g->partes = SQLMovimientos(tab, codigo, desde, hasta, *saldo, cn->Config());
    g->CargaGrilla();
}

// Selection is tracked per cell and each row has several columns. A removed row is dropped only
// when none of its cells is still selected, and an added row is appended only once. Example:
// picking row 5 then row 2 gives [5, 2]; deselecting 5 then leaves [2].
void FRMConsultaCodigos::SiguenSeleccion(const QItemSelection& nuevas, const QItemSelection& quitadas) {
    const QItemSelectionModel* s = Tabla->Vista()->selectionModel();
    for (const QModelIndex& i : quitadas.indexes())
        if (!s->isRowSelected(i.row()))
            ordenSeleccion_.erase(std::remove(ordenSeleccion_.begin(), ordenSeleccion_.end(), i.row()),
                                  ordenSeleccion_.end());
    for (const QModelIndex& i : nuevas.indexes())
        if (std::find(ordenSeleccion_.begin(), ordenSeleccion_.end(), i.row()) == ordenSeleccion_.end())
            ordenSeleccion_.push_back(i.row());
}

// An empty current row is ignored. Otherwise eligio_ makes Cancela hand over the code, so a single
// pick ends the dialog rejected with its result still filled in.
void FRMConsultaCodigos::Elige() {
    if (Codigo().isEmpty()) return;
    eligio_ = true;
    CMDCancelar->click();
}

// Both outputs are cleared first, so a plain cancel leaves ModoFormulario empty and Elegidos()
// empty.
void FRMConsultaCodigos::Cancela() {
    ContextoSesion& s = Sesion();
    s.ModoFormulario.clear();
    elegidos_.clear();
    if (eligio_) {
        elegidos_ << Codigo();
        s.ModoFormulario = SlotCodigo(Codigo());
    }
    reject();
}

// Rows are read in pick order and empty codes are skipped. With nothing selected, ModoFormulario
// ends empty and the dialog is still accepted.
void FRMConsultaCodigos::Acepta() {
    QString slots;
    elegidos_.clear();
    for (int fila : ordenSeleccion_)
        if (const QString c = Tabla->Modelo()->Texto(fila, 0).trimmed(); !c.isEmpty()) {
            elegidos_ << c;
            slots += SlotCodigo(c);
        }
    Sesion().ModoFormulario = slots;
    accept();
}

// Only a row whose first column is not blank opens anything. ComandoMenu is cleared before that
// check, so even a press that opens nothing consumes it.
void FRMConsultaCodigos::AbreAsiento(size_t i) {
    Grilla* g = TablasMovimientos[i];
    ContextoSesion& s = Sesion();
    s.ComandoMenu.clear();
    const int fila = g->FilaActual();
    if (fila < 0 || g->Modelo()->Texto(fila, 0).trimmed().isEmpty()) return;
    const TabMovimientos& tab = Definicion(tipo_).movimientos[i];
    const GrillaModelo& m = *g->Modelo();
    // The entry browser uses the shared values; the query's own stay as they were.
    GuardaTraspaso guarda;
    // "AS" is used for books lines (ASIENTOI) and "AP" otherwise. Desde and hasta get the same
    // date and TextoParametro gets the entry number, which makes FRMConsMov show that entry alone.
    s.ModoConsulta = tab.tablaRenglones == u"ASIENTOI" ? QStringLiteral("AS") : QStringLiteral("AP");
    s.FechaParametroDesde = FechaDeValor(m.Valor(fila, m.ColumnaDeCampo(QStringLiteral("FECHA"))));
    s.FechaParametroHasta = s.FechaParametroDesde;
    s.TextoParametro = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ASIENTO")));
    // The grid stays disabled while the modal browser runs. The inner block destroys the browser
    // before the grid is re-enabled and focused.
    g->setEnabled(false);
    {
        FRMConsMov asientos(this);
        asientos.exec();
    }
    g->setEnabled(true);
    g->setFocus();
}
