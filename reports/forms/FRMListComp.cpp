/*
 * Gathers the options of the comparative budget listings, which run by accounts, cost centres or
 * business areas. The fields set the currency, dates, code ranges, account group and type, level
 * and number format. CambiaTipo fits the level range and the account selection to the chosen kind.
 * Aceptar checks the dates and options, asks for the output, then runs ListadoComparativo under
 * proceso_ through CorreListado and tells the user how it ended.
 */
#include "reports/forms/FRMListComp.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "reports/LecturaMovimientos.h"
#include "reports/ListadoComparativo.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QGroupBox* Marco(QWidget* padre, const QString& titulo, QWidget* desde, QWidget* hasta) {
    // Named after its fields: FRACtaD holds TXTCtaD and TXTCtaH.
    auto* marco = Nombrado(new QGroupBox(titulo, padre), QStringLiteral("FRA") + desde->objectName().mid(3));
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("&Desde"), desde);
    f->addRow(QStringLiteral("&Hasta"), hasta);
    return marco;
}
} // namespace

FRMListComp::FRMListComp(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMListComp"));
    setWindowTitle(QStringLiteral("Listados Comparativos de Presupuesto"));
    const ParametrosGenerales& p = Sesion().Parametros;
    OPTListado = new GrupoOpciones(QStringLiteral("OPTListado"),
                                   {QStringLiteral("Listado por C&uentas"),
                                    QStringLiteral("Listado por Centros de C&osto"),
                                    QStringLiteral("Listado por Areas de &Negocio")},
                                   this);
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"),
                                  {QStringLiteral("&Local"), QStringLiteral("Extranjera")}, this);
    OPTMoneda->FijaValor(0);
    TXTFechaD = Nombrado(new CampoFecha(this), "TXTFechaD");
    TXTFechaH = Nombrado(new CampoFecha(this), "TXTFechaH");
    TXTFecEjercicio = Nombrado(new CampoFecha(this), "TXTFecEjercicio");
    TXTCtaD = Texto(this, QStringLiteral("TXTCtaD"), 12);
    TXTCtaH = Texto(this, QStringLiteral("TXTCtaH"), 12);
    TXTCCD = Texto(this, QStringLiteral("TXTCCD"), 12);
    TXTCCH = Texto(this, QStringLiteral("TXTCCH"), 12);
    COMTabla = Nombrado(new QComboBox(this), "COMTabla");
    // Each account group shows its code and trimmed text and keeps the code as item data. "Todas"
    // carries "00" and comes last, so index 0 selects the first group when there is one.
    for (const auto& [codigo, texto] : GruposDeCuentas(false, Sesion().ConexionPrincipal()))
        COMTabla->addItem(codigo + u' ' + texto.trimmed(), codigo);
    COMTabla->addItem(QStringLiteral("Todas"), QStringLiteral("00"));
    COMTabla->setCurrentIndex(0);
    TXTTipo = Linea(this, QStringLiteral("TXTTipo"), 1);
    SPNNivel = Nombrado(new QSpinBox(this), "SPNNivel");
    CHKDetalle = Casilla(this, QStringLiteral("CHKDetalle"), QStringLiteral("D&etalle"));
    CHKMiles = Casilla(this, QStringLiteral("CHKMiles"), QStringLiteral("Importes en &Miles"));
    CHKSepMiles = Casilla(this, QStringLiteral("CHKSepMiles"), QStringLiteral("&Separadores de Miles"));
    CHKSepMiles->setChecked(true);
    TXTDecimales = Nombrado(new QSpinBox(this), "TXTDecimales");
    // Decimals range from 0 to 4 and start at the session's amount decimals.
    TXTDecimales->setRange(0, 4);
    TXTDecimales->setValue(p.DecimalesImporte);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* fechas = new QFormLayout;
    fechas->addRow(QStringLiteral("&Desde"), TXTFechaD);
    fechas->addRow(QStringLiteral("&Hasta"), TXTFechaH);
    fechas->addRow(QStringLiteral("&Fin Ejercicio"), TXTFecEjercicio);
    FRASeleccion = new QGroupBox(this);
    auto* seleccion = new QFormLayout(FRASeleccion);
    seleccion->addRow(
        Etiqueta(this, QStringLiteral("LBLTabla"), QStringLiteral("&Seleccion de Cuentas"), COMTabla),
        COMTabla);
    seleccion->addRow(Etiqueta(this, QStringLiteral("LBLTipo"), QStringLiteral("&Tipo Cuenta"), TXTTipo),
                      TXTTipo);
    auto* formato = new QFormLayout;
    formato->addRow(Etiqueta(this, QStringLiteral("LBLNivel"), QStringLiteral("Ni&vel"), SPNNivel), SPNNivel);
    formato->addRow(
        Etiqueta(this, QStringLiteral("LBLDecimales"), QStringLiteral("Cant. D&ecimales"), TXTDecimales),
        TXTDecimales);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTListado);
    izquierda->addWidget(OPTMoneda);
    izquierda->addLayout(fechas);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Marco(this, QStringLiteral("Número de Cuenta"), TXTCtaD, TXTCtaH));
    derecha->addWidget(Marco(this, QStringLiteral("C.Costos/A.Negocio"), TXTCCD, TXTCCH));
    derecha->addWidget(FRASeleccion);
    derecha->addLayout(formato);
    derecha->addWidget(CHKDetalle);
    derecha->addWidget(CHKMiles);
    derecha->addWidget(CHKSepMiles);
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(botones.fila);

    for (CampoTexto* campo : {TXTCtaD, TXTCtaH})
        ConectaPicker(campo, [](QWidget* c) { return ElegirCuenta(c, false); });
    for (CampoTexto* campo : {TXTCCD, TXTCCH})
        ConectaPicker(campo, [this](QWidget* c) {
            return ElegirCCosto(c, OPTListado->Valor() == 2 ? QStringLiteral("AN") : QStringLiteral("CC"));
        });
    for (const auto& [desde, hasta] : {std::pair{TXTCtaD, TXTCtaH}, std::pair{TXTCCD, TXTCCH}})
        connect(hasta, &CampoLinea::DobleClic, this, [desde, hasta] { hasta->setText(desde->text()); });
    connect(OPTListado, &GrupoOpciones::Cambio, this, [this] { CambiaTipo(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMListComp::Aceptar);
    // Cancelar goes to the run guard, which uses the window title.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { proceso_.Cancela(windowTitle()); });
    OPTListado->FijaValor(0);
    // CambiaTipo is called directly, so the level range and the selection frame fit the first
    // option whether or not setting the value emitted Cambio.
    CambiaTipo();
}

void FRMListComp::CambiaTipo() {
    const ParametrosGenerales& p = Sesion().Parametros;
    const int tipo = OPTListado->Valor();
    const QString& estructura = tipo == 0   ? p.EstructuraCuentasP
                                : tipo == 1 ? p.EstructuraCCostos
                                            : p.EstructuraANegocio;
    // The chosen kind's structure gives the level count: a structure with four level lengths
    // allows levels 1 to 4 and selects 4, and an empty one still allows level 1.
    const int niveles = qMax(1, static_cast<int>(LargosNivel(estructura).size()));
    SPNNivel->setRange(1, niveles);
    SPNNivel->setValue(niveles);
    // The account group and type apply only to account listings.
    FRASeleccion->setEnabled(tipo == 0);
}

void FRMListComp::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    // Only Desde and Hasta get defaults, taken from the session's budget entry range; Fin
    // Ejercicio is left as it is.
    if (&campo == TXTFechaD) campo.FijaFecha(FechaADate(p.IngresoDesdeP));
    if (&campo == TXTFechaH) campo.FijaFecha(FechaADate(p.IngresoHastaP));
}

OpcionesComparativo FRMListComp::Opciones() const {
    OpcionesComparativo o;
    // The enum value is the option index plus one.
    o.tipo = static_cast<TipoComparativo>(OPTListado->Valor() + 1);
    o.extranjera = OPTMoneda->Valor() == 1;
    o.desde = TXTFechaD->Fecha();
    o.hasta = TXTFechaH->Fecha();
    o.finEjercicio = TXTFecEjercicio->Fecha();
    o.cuentaDesde = TXTCtaD->text();
    o.cuentaHasta = TXTCtaH->text();
    o.ccostoDesde = TXTCCD->text();
    o.ccostoHasta = TXTCCH->text();
    // For the other kinds, the group and account type keep the defaults of OpcionesComparativo, so
    // a selection left on screen is not sent.
    if (o.tipo == TipoComparativo::Cuentas) {
        o.grupo = COMTabla->currentData().toString();
        o.tipoCuenta = TXTTipo->text();
    }
    o.nivel = SPNNivel->value();
    o.detalle = CHKDetalle->isChecked();
    o.miles = CHKMiles->isChecked();
    o.separadores = CHKSepMiles->isChecked();
    o.decimales = TXTDecimales->value();
    return o;
}

void FRMListComp::Aceptar() {
    // A second Aceptar while a listing runs is ignored.
    if (proceso_.Procesando()) return;
    OpcionesComparativo o = Opciones();
    const QString titulo = NombreComparativo(o.tipo);
    if (!FechasCompletas({TXTFechaD, TXTFechaH, TXTFecEjercicio}, titulo)) return;
    bool finEjercicio = false;
    // ControlaComparativo returns the reason for refusing the options, or an empty text. It also
    // flags whether Fin Ejercicio caused the refusal, so focus goes to that field instead of
    // Desde.
    if (const QString rechazo = ControlaComparativo(o, &finEjercicio); !rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, titulo);
        (finEjercicio ? TXTFecEjercicio : TXTFechaD)->setFocus();
        return;
    }
    // ModoFormulario is cleared before the output dialog, so backing out leaves no end mode from
    // an earlier run.
    Sesion().ModoFormulario.clear();
    if (!EligeSalida(plantilla_, this)) return;
    // The listing date is copied into the options after the output dialog has set it in the job.
    o.fechaListado = plantilla_.FechaListado;
    CorreListado<ListadoComparativo>(
        proceso_, o, plantilla_, this, interrumpir_, [titulo](const FinListado& fin) {
            // Output counts only when the listing ran to its end and the job's HuboHoja is set;
            // the message still says whether the run was interrupted.
            AvisaFinListado(fin.terminado && fin.huboHoja, fin.terminado, titulo);
        });
}
