/*
 * Shows a two-column code and description grid as a modal look-up and hands the chosen row back
 * through the session. The grid is built and loaded only on the first show, from query parts that
 * ::ProcesaSQL derives from the prefix in TextoParametro. A double click or Enter on a row that
 * has a code writes the code to ModoFormulario and the description to TextoParametro, then
 * accepts. ElegirCodigo is the entry point: it primes the session, disables the calling control
 * and runs the dialog.
 */
#include "ui/forms/FRMConsulta.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "ui/ConsultaTablas.h"
#include "ui/forms/Grilla.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Key for the per-user saved position: at most the first 8 characters of the current user name,
// trimmed.
QString Usuario() {
    return Sesion().UsuarioActual.left(8).trimmed();
}
} // namespace

FRMConsulta::FRMConsulta(int largoCodigo, int largoDescripcion, QWidget* parent)
    : Formulario(parent), largoCodigo_(largoCodigo), largoDescripcion_(largoDescripcion) {
    setObjectName(QStringLiteral("FRMConsulta"));
    setWindowTitle(QStringLiteral("Consulta General de Tablas"));
    Tabla = new Grilla(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    // With autoDefault off, Enter inside the dialog is not taken as a click on Cancel, so the
    // grid's teclaEnter can pick the row.
    CMDCancelar->setAutoDefault(false);
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(Tabla);
    caja->addLayout(botones);
    resize(480, 360);

    connect(Tabla, &Grilla::dobleClic, this, &FRMConsulta::Elige);
    connect(Tabla, &Grilla::teclaEnter, this, &FRMConsulta::Elige);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Sesion().ModoConsulta.clear();
        reject();
    });
}

FRMConsulta::~FRMConsulta() = default;

void FRMConsulta::showEvent(QShowEvent* e) {
    Formulario::showEvent(e);
    // showEvent runs on every show, and this flag limits the set-up to the first one.
    // ModoFormulario is emptied here so it holds a code only when a row is chosen. The columns are
    // defined first, then the saved grid configuration is read, then the query parts are built,
    // and only then is the grid loaded. A negative saved left or top keeps the default placement.
    if (abierto_) return;
    abierto_ = true;
    Sesion().Port().RelojArena(true);
    Sesion().ModoFormulario.clear();
    ArmaGrilla();
    Tabla->LeeConfiguracionGrilla();
    const PosicionForm p = LeePosicion(kFormularioConsultaTablas, Usuario());
    if (p.left >= 0 && p.top >= 0) move(p.left, p.top);
    ProcesaSQL();
    Tabla->CargaGrilla();
    Tabla->setFocus();
    Sesion().Port().RelojArena(false);
}

void FRMConsulta::ArmaGrilla() {
    Tabla->DefineColumnas({{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                           {QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")}});
    Tabla->layout = kLayoutConsultaTablas;
}

// Keeps the current columns and pads with empty ones up to n. With 2 columns and n = 4, two blank
// columns are added; with n at or below the count, the same columns are defined again.
void FRMConsulta::CantidadColumnas(int n) {
    std::vector<GrillaModelo::Columna> columnas;
    for (int i = 0; i < Tabla->Modelo()->columnCount(); ++i)
        columnas.push_back(Tabla->Modelo()->ColumnaN(i));
    for (int i = Tabla->Modelo()->columnCount(); i < n; ++i)
        columnas.push_back({});
    Tabla->DefineColumnas(columnas);
}

QString FRMConsulta::Campos() const {
    return Tabla->CamposDeColumnas();
}

void FRMConsulta::ProcesaSQL() {
    // Uses the configuration of the grid's own connection when it has one, otherwise the session
    // database.
    const Conexion* cn = Tabla->ConexionActual();
    Tabla->partes = ::ProcesaSQL(Sesion().TextoParametro, largoCodigo_, largoDescripcion_,
                                 cn ? cn->Config() : Sesion().BD);
}

void FRMConsulta::Elige() {
    const int fila = Tabla->FilaActual();
    const QString codigo = Tabla->Modelo()->Valor(fila, 0).toString().trimmed();
    // A row with a blank code, or no current row, is ignored and the dialog stays open.
    if (fila < 0 || codigo.isEmpty()) return;
    Sesion().ModoFormulario = codigo;
    Sesion().TextoParametro = Tabla->Modelo()->Valor(fila, 1).toString();
    accept();
}

void FRMConsulta::done(int resultado) {
    // The position is written on every close, whether the dialog was accepted or rejected, before
    // the base class ends the dialog.
    GrabaPosicion(kFormularioConsultaTablas, Usuario(), {x(), y(), width(), height()});
    Formulario::done(resultado);
}

void ElegirCodigo(QWidget* control, const QString& prefijo, int largoCodigo, int largoDescripcion) {
    ContextoSesion& s = Sesion();
    s.ModoConsulta.clear();
    // ModoFormulario is set to "G" here and emptied again when the dialog is first shown. After
    // exec returns it is therefore empty unless a row was chosen. The control is disabled while
    // the modal dialog runs and gets the focus back afterwards.
    s.ModoFormulario = QStringLiteral("G");
    s.TextoParametro = prefijo;
    control->setFocus();
    control->setEnabled(false);
    FRMConsulta picker(largoCodigo, largoDescripcion, control->window());
    picker.exec();
    control->setEnabled(true);
    control->setFocus();
}
