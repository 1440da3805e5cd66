/*
 * A read-only browser of entry headers between two dates, optionally narrowed to one entry number,
 * with the selected header's lines shown in a second grid. The query family comes from the
 * session's ModoConsulta and sets the caption, the layouts, whether voucher columns appear, and
 * the SQL. Choosing a header writes its date and entry number into the session and sets Aceptado;
 * cancelling clears it.
 */
#include "entries/forms/FRMConsMov.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"
#include "entries/FechasAsiento.h"
#include "entries/forms/ColumnaImporte.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using C = GrillaModelo::Columna;

// The column order matters: CargaItems and Elige read column 0 as the date and column 1 as the
// entry number.
std::vector<C> ColumnasCabezas() {
    std::vector<C> c;
    for (const auto& [titulo, campo] : {std::pair{"Fecha", "FECHA"},
                                        {"Asiento", "ASIENTO"},
                                        {"Texto", "TEXTO"},
                                        {"Rev.", "REVERSION"},
                                        {"Rep.", "REPETICION"},
                                        {"Cód.", "CODIGO"},
                                        {"Casa", "CASA"},
                                        {"Número", "NUMERO"},
                                        {"Cód.Texto", "CODTEXT"},
                                        {"Fecha Alta", "FECALTA"},
                                        {"Usuario", "USUARIO"}})
        c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    return c;
}

// The budget lines carry no voucher detail: the columns from "Letra" on are left out.
std::vector<C> ColumnasItems(bool conComprobantes) {
    struct Item {
        const char* titulo;
        const char* campo;
        bool importe;
    };
    // Columns marked as amounts are built with ColumnaImporte, and the rest as plain columns.
    static const Item renglon[] = {
        {"Rng.", "RNG", false},
        {"Cuenta", "CUENTA", false},
        {"C.Costo", "CCOSTO", false},
        {"A.Negocio", "ANEGOC", false},
        {"DH", "DH", false},
        {"Importe M. Local", "IMPLOCAL", true},
        {"Importe M. Extr.", "IMPEXTR", true},
        {"Concepto", "CONCEPTO", false},
        {"Cód.", "CODIGO", false},
        {"Casa", "CASA", false},
        {"Número", "NUMERO", false},
    };
    static const Item comprobante[] = {
        {"Letra", "LETRA", false},
        {"Subdiario", "SUBDIARIO", false},
        {"Fecha Emisión", "FECEMISION", false},
        {"Neto Gravado", "NETOGRAVADO", true},
        {"No Grav./Exento", "NOGRAVADO", true},
        {"Imp. Internos", "IMPINTERNO", true},
        {"I.V.A.", "IVA", true},
        {"I.V.A. No Insc.", "IVANOINS", true},
        {"Percep. I.V.A.", "PRECIVA", true},
        {"Percep. Ib.", "PERCIBTOS", true},
        {"Ret. I.V.A.", "RETIVA", true},
        {"Importe", "IMPORTE", true},
    };
    std::vector<C> c;
    auto agrega = [&c](const Item& i) {
        const QString titulo = QString::fromUtf8(i.titulo), campo = QString::fromLatin1(i.campo);
        c.push_back(i.importe ? ColumnaImporte(titulo, campo) : C(titulo, campo));
    };
    for (const Item& i : renglon)
        agrega(i);
    // This gives 11 columns without vouchers, or 23 with the voucher detail.
    if (conComprobantes)
        for (const Item& i : comprobante)
            agrega(i);
    return c;
}

} // namespace

// familia_ is set in the initializer list, before the body uses its caption, layouts and voucher
// flag.
FRMConsMov::FRMConsMov(QWidget* parent)
    : Formulario(parent), familia_(FamiliaDeConsulta(Sesion().ModoConsulta)) {
    const ContextoSesion& s = Sesion();
    setWindowTitle(familia_.caption);
    TXTFechaDesde = new CampoFecha(this);
    TXTFechaDesde->setObjectName(QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = new CampoFecha(this);
    TXTFechaHasta->setObjectName(QStringLiteral("TXTFechaHasta"));
    TXTFechaDesde->FijaFecha(FechaADate(s.FechaParametroDesde));
    TXTFechaHasta->FijaFecha(FechaADate(s.FechaParametroHasta));
    // When the parameters single out one entry, its trimmed number narrows every header query.
    if (RestringidoAUnAsiento(s.FechaParametroDesde, s.FechaParametroHasta, s.TextoParametro))
        asiento_ = s.TextoParametro.trimmed();
    TablaCabezas = new Grilla(this);
    TablaCabezas->setObjectName(QStringLiteral("TablaCabezas"));
    TablaCabezas->DefineColumnas(ColumnasCabezas());
    TablaCabezas->layout = familia_.layoutCabezas;
    TablaItems = new Grilla(this);
    TablaItems->setObjectName(QStringLiteral("TablaItems"));
    TablaItems->DefineColumnas(ColumnasItems(familia_.conComprobantes));
    TablaItems->layout = familia_.layoutItems;
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* fechas = FilaPeriodo(this, TXTFechaDesde, TXTFechaHasta);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(fechas);
    caja->addWidget(TablaCabezas, 1);
    caja->addWidget(TablaItems, 1);
    caja->addLayout(botones.fila);
    resize(760, 520);

    // Leaving a date field with a valid date reloads the headers.
    for (CampoFecha* campo : {TXTFechaDesde, TXTFechaHasta}) {
        ConectaCalendario(*this, *campo);
        connect(campo, &QLineEdit::editingFinished, this, [this, campo] {
            if (FechaValida(campo)) CargaCabezas();
        });
    }
    connect(TablaCabezas, &Grilla::dobleClic, this, &FRMConsMov::Elige);
    connect(TablaCabezas, &Grilla::teclaEnter, this, &FRMConsMov::Elige);
    // Both a model reset and a change of current row reload the lines, so the lower grid follows
    // the header grid after a reload too.
    connect(TablaCabezas->Modelo(), &QAbstractItemModel::modelReset, this, &FRMConsMov::CargaItems);
    connect(TablaCabezas->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FRMConsMov::CargaItems);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsMov::Elige);
    // Cancel clears Aceptado so the caller sees nothing chosen.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Sesion().Aceptado = false;
        reject();
    });
}

FRMConsMov::~FRMConsMov() = default;

// Loads only on the first show. Each grid's saved configuration is read before its first load.
void FRMConsMov::showEvent(QShowEvent* e) {
    Formulario::showEvent(e);
    if (cargado_) return;
    cargado_ = true;
    Sesion().Aceptado = false;
    TablaCabezas->LeeConfiguracionGrilla();
    TablaItems->LeeConfiguracionGrilla();
    CargaCabezas();
    TablaCabezas->setFocus();
}

// Returns true only when ControlFecha reports no problem. Otherwise focus goes back to the field
// and no reload happens.
bool FRMConsMov::FechaValida(CampoFecha* campo) {
    // Leaving for "&Cancelar" needs no valid date.
    if (QApplication::focusWidget() == CMDCancelar) return false;
    if (!ControlFecha(campo->Contenido(), campo->text())) return true;
    campo->setFocus();
    return false;
}

// Uses the header grid's own connection settings if it has a connection, and the session's
// database settings if not.
void FRMConsMov::CargaCabezas() {
    const Conexion* cn = TablaCabezas->ConexionActual();
    const ConfiguracionBD& c = cn ? cn->Config() : Sesion().BD;
    TablaCabezas->partes = SQLCabeceras(familia_, DateAFecha(TXTFechaDesde->ValorFecha()),
                                        DateAFecha(TXTFechaHasta->ValorFecha()), asiento_, c);
    TablaCabezas->CargaGrilla();
}

// With no current row, or a date that is not positive, the lines grid is emptied. For example, a
// reload that finds no headers leaves row -1, so the date is 0 and the grid is cleared.
void FRMConsMov::CargaItems() {
    const int fila = TablaCabezas->FilaActual();
    const GrillaModelo& m = *TablaCabezas->Modelo();
    const Fecha fecha = fila < 0 ? 0 : FechaDeValor(m.Valor(fila, 0));
    if (fecha <= 0) {
        TablaItems->CargaArreglo({});
        return;
    }
    const Conexion* cn = TablaItems->ConexionActual();
    TablaItems->partes = SQLRenglones(familia_, fecha, m.Texto(fila, 1), cn ? cn->Config() : Sesion().BD);
    TablaItems->CargaGrilla();
}

// Uses the same guard as CargaItems, so with no valid row Enter, a double click and Aceptar do
// nothing.
void FRMConsMov::Elige() {
    const int fila = TablaCabezas->FilaActual();
    const GrillaModelo& m = *TablaCabezas->Modelo();
    const Fecha fecha = fila < 0 ? 0 : FechaDeValor(m.Valor(fila, 0));
    if (fecha <= 0) return;
    ContextoSesion& s = Sesion();
    s.FechaParametroDesde = fecha;
    // The entry number is trimmed, the same way the constructor trims TextoParametro before using
    // it to narrow the query.
    s.TextoParametro = m.Texto(fila, 1).trimmed();
    s.Aceptado = true;
    accept();
}
