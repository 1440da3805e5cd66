/*
 * Builds the subledger listing form, or the cost-centre or business-area variant, chosen by the
 * mode's `DimensionListado`. The same form serves both kinds: the subledger one adds two VAT kinds
 * and hides the multiple-code picker and the rate. Kind or currency changes go through
 * `CamposHabilita`, which enables controls according to `HabilitaSubdiario` and drops picked codes
 * when they no longer apply. `Aceptar` checks the block, the dates and
 * `ControlaOpcionesSubdiario`, then asks for output and runs `ListadoSubdiarios`. The picked codes
 * are cleared after each run.
 */
#include "reports/forms/FRMListSubd.h"
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/RegistrosCodigos.h"
#include "reports/ListadoSubdiarios.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Row text callback for `LeeFilasTabla` that yields an empty string for every row.
QString SinTexto(const FilaTabla&) {
    return {};
}

// Puts the From and To fields in a titled group with a form layout; `extra`, when given, goes on
// its own full-width row below them.
QGroupBox* Marco(QWidget* padre, const char* nombre, const QString& titulo, QWidget* desde, QWidget* hasta,
                 QWidget* extra = nullptr) {
    auto* marco = Nombrado(new QGroupBox(titulo, padre), nombre);
    auto* f = new QFormLayout(marco);
    f->addRow(QStringLiteral("&Desde"), desde);
    f->addRow(QStringLiteral("&Hasta"), hasta);
    if (extra) f->addRow(extra);
    return marco;
}
} // namespace

// The dimension is derived once from the trimmed mode and fixes the title, the permission, the
// entry period and which pickers are used.
FRMListSubd::FRMListSubd(QWidget* parent, const QString& modo)
    : Formulario(parent), d_(DimensionDeModo(modo.trimmed())) {
    const ParametrosGenerales& p = Sesion().Parametros;
    Conexion& cn = Sesion().ConexionPrincipal();
    const bool subd = d_.Subdiarios();
    // The object name distinguishes the subledger form from the cost form, which share this class.
    setObjectName(subd ? QStringLiteral("FRMListSubd") : QStringLiteral("FRMListCostos"));
    setWindowTitle(d_.caption);
    CargaBloqueos(d_.permiso);

    // The five common kinds come first, so their `TipoSubdiario` values are the same for both
    // variants; the subledger adds kinds 6 and 7.
    QStringList tipos{
        QStringLiteral("Listado por &Fecha"),
        subd ? QStringLiteral("Mayor de &Subdiarios")
             : (d_.clase == DimensionListado::Clase::ANegocio ? QStringLiteral("May&or de Areas de Negocios")
                                                              : QStringLiteral("May&or de Centros de Costo")),
        QStringLiteral("&Balance de Sumas y Saldos"), QStringLiteral("&Resumen por Cód.Comprobante"),
        subd ? QStringLiteral("L&istado por Cuenta") : QStringLiteral("Li&stado por Cuenta")};
    if (subd)
        tipos << QStringLiteral("Subdiario de &Ventas-I.V.A.")
              << QStringLiteral("Subdiario de C&ompras-I.V.A.");
    OPTListado = new GrupoOpciones(QStringLiteral("OPTListado"), tipos, this);
    // Index 6 is the seventh option, the purchases VAT book, which exists only for subledgers.
    if (subd)
        OPTListado->Opcion(6)->setToolTip(QStringLiteral(
            "Sólo los subdiarios que empiezan con \"C\". Los proveedores con otra letra figuran en "
            "compras en los listados 1 a 5, pero no en este libro."));
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"),
                                  {QStringLiteral("&Local"), QStringLiteral("Extranjera")}, this);
    OPTMoneda->FijaValor(0);
    TXTFechaD = Nombrado(new CampoFecha(this), "TXTFechaD");
    TXTFechaH = Nombrado(new CampoFecha(this), "TXTFechaH");
    TXTFechaD->FijaFecha(FechaADate(d_.IngresoDesde(p)));
    TXTFechaH->FijaFecha(FechaADate(d_.IngresoHasta(p)));
    TXTOPD = Linea(this, "TXTOPD", 12);
    TXTOPH = Linea(this, "TXTOPH", 12);
    CMDSelMul = Boton(this, QStringLiteral("CMDSelMul"), QStringLiteral("...."));
    CMDSelMul->setVisible(!subd);
    TXTCtaD = Linea(this, "TXTCtaD", 12);
    TXTCtaH = Linea(this, "TXTCtaH", 12);
    COMCodD = Nombrado(new QComboBox(this), "COMCodD");
    COMCodH = Nombrado(new QComboBox(this), "COMCodH");
    // Both combos get the same entries. Each carries the two characters at offset 5 of the row key
    // as data, shown before the name cut to 17 characters.
    for (const FilaTabla& f : LeeFilasTabla(QString::fromLatin1(kFormatoComprobante.clave), SinTexto, cn)) {
        const QString nombre = LeeCampoFijo(kVistaComprobante, &VistaComprobante::nombre, f.funcion);
        for (QComboBox* c : {COMCodD, COMCodH})
            c->addItem(f.clave.mid(5, 2) + u' ' + nombre.left(17).trimmed(), f.clave.mid(5, 2));
    }
    // From starts at the first code and To at the last, so the default range covers every voucher
    // code.
    COMCodH->setCurrentIndex(COMCodH->count() - 1);
    CHKDetalle = Casilla(this, "CHKDetalle", QStringLiteral("D&etalle"));
    CHKDetalle->setToolTip(QStringLiteral("Agrega al resumen un detalle de movimientos"));
    TXTCotiz = Nombrado(new CampoNumero(4, this), "TXTCotiz");
    TXTCotiz->setVisible(!subd);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    const QString marcoCodigos =
        subd ? QStringLiteral("Subdiario")
             : (d_.clase == DimensionListado::Clase::ANegocio ? QStringLiteral("Area de Negocio")
                                                              : QStringLiteral("Centro de Costo"));
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Marco(this, "FRAFecha", QStringLiteral("Fecha"), TXTFechaD, TXTFechaH));
    derecha->addWidget(Marco(this, "FRACodigo", marcoCodigos, TXTOPD, TXTOPH, subd ? nullptr : CMDSelMul));
    derecha->addWidget(Marco(this, "FRACuenta", QStringLiteral("Número de Cuenta"), TXTCtaD, TXTCtaH));
    derecha->addWidget(Marco(this, "FRACodComp", QStringLiteral("Cód.Comprobante"), COMCodD, COMCodH));
    if (!subd) {
        auto* cotizacion = new QFormLayout;
        cotizacion->addRow(
            Etiqueta(this, QStringLiteral("LBLCotiz"), QStringLiteral("Coti&zación"), TXTCotiz), TXTCotiz);
        derecha->addLayout(cotizacion);
    }
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTListado);
    izquierda->addWidget(OPTMoneda);
    izquierda->addWidget(CHKDetalle);
    izquierda->addStretch();
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(botones.fila);

    OPTListado->FijaValor(0);
    connect(OPTListado, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    connect(OPTMoneda, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMListSubd::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { proceso_.Cancela(windowTitle()); });
    connect(CMDSelMul, &QPushButton::clicked, this, &FRMListSubd::EligeCodigos);
    // The dimension's value is captured by copy, so the picker lambdas need no access to `d_`.
    const QString clase = d_.Saldos();
    for (QLineEdit* campo : {TXTOPD, TXTOPH})
        ConectaPicker(campo, [subd, clase](QWidget* c) {
            return subd ? ElegirSubdiario(c, QString()) : ElegirCCosto(c, clase);
        });
    const bool libros = d_.libros;
    for (QLineEdit* campo : {TXTCtaD, TXTCtaH})
        ConectaPicker(campo, [libros](QWidget* c) { return ElegirCuenta(c, libros); });
    CamposHabilita();
}

// The cost variant takes its mode from the session, trimmed again by the base constructor.
FRMListCostos::FRMListCostos(QWidget* parent) : FRMListSubd(parent, Sesion().ModoFormulario.trimmed()) {}

// The code range and the currency are always taken, whatever the enabled state; the other values
// only while their controls are enabled.
OpcionesSubdiarios FRMListSubd::Opciones() const {
    OpcionesSubdiarios o;
    // Option values are 0-based and `TipoSubdiario` is 1-based: value 0 becomes kind 1.
    o.tipo = static_cast<TipoSubdiario>(OPTListado->Valor() + 1);
    o.modo = d_.modo;
    o.extranjera = OPTMoneda->Valor() == 1;
    o.desde = TXTFechaD->Fecha();
    o.hasta = TXTFechaH->Fecha();
    o.codigoDesde = TXTOPD->text();
    o.codigoHasta = TXTOPH->text();
    if (CMDSelMul->isEnabled()) o.codigosElegidos = codigosElegidos_;
    if (TXTCtaD->isEnabled()) {
        o.cuentaDesde = TXTCtaD->text();
        o.cuentaHasta = TXTCtaH->text();
    }
    if (COMCodD->isEnabled()) {
        o.comprobanteDesde = COMCodD->currentData().toString();
        o.comprobanteHasta = COMCodH->currentData().toString();
    }
    o.detalle = CHKDetalle->isEnabled() && CHKDetalle->isChecked();
    o.cotizacion = TXTCotiz->isEnabled() ? TXTCotiz->Valor() : 0;
    return o;
}

void FRMListSubd::CamposHabilita() {
    const OpcionesSubdiarios o = Opciones();
    // Only the kind, the dimension and the currency decide which controls apply.
    const HabilitacionSubdiario h = HabilitaSubdiario(o.tipo, d_, o.extranjera);
    TXTCtaD->setEnabled(h.cuentas);
    TXTCtaH->setEnabled(h.cuentas);
    COMCodD->setEnabled(h.comprobantes);
    COMCodH->setEnabled(h.comprobantes);
    CHKDetalle->setEnabled(h.detalle);
    // Another kind forgets the picked codes.
    if (!h.seleccion) {
        codigosElegidos_.clear();
        // The button's "C" mark is removed together with the codes it stood for.
        CMDSelMul->setText(QStringLiteral("...."));
    }
    CMDSelMul->setEnabled(h.seleccion);
    TXTCotiz->setEnabled(h.cotizacion);
}

// Sets the session's consultation mode to "SV" before opening the cost-centre picker for the
// dimension's class.
void FRMListSubd::EligeCodigos() {
    Sesion().ModoConsulta = QStringLiteral("SV");
    codigosElegidos_ = ElegirCCosto(CMDSelMul, d_.Saldos());
    if (codigosElegidos_.isEmpty()) {
        CMDSelMul->setText(QStringLiteral("...."));
        return;
    }
    // After sorting, the first and last codes (trimmed) become the range, and the button shows "C"
    // to mark an active pick. An empty pick resets the mark and leaves the range fields unchanged.
    std::sort(codigosElegidos_.begin(), codigosElegidos_.end());
    TXTOPD->setText(codigosElegidos_.first().trimmed());
    TXTOPH->setText(codigosElegidos_.last().trimmed());
    CMDSelMul->setText(QStringLiteral("C"));
}

void FRMListSubd::Aceptar() {
    if (proceso_.Procesando()) return;
    OpcionesSubdiarios o = Opciones();
    const QString titulo = QuitaAmpersand(OPTListado->Opcion(OPTListado->Valor())->text());
    // The checks run in order and each returns early: block, complete dates, then the option
    // rules.
    if (VerificaBloqueo(static_cast<int>(o.tipo))) return;
    if (!FechasCompletas({TXTFechaD, TXTFechaH}, titulo)) return;
    const QString rechazo = ControlaOpcionesSubdiario(o);
    if (!rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, titulo);
        // Every rejection focuses From.
        TXTFechaD->setFocus();
        return;
    }
    if (!EligeSalida(plantilla_, this)) return;
    // The listing date comes from the output settings just chosen.
    o.fechaListado = plantilla_.FechaListado;
    Procesar(o);
}

// Runs the subledger listing with the shared process state and output template; the callback runs
// when the listing ends.
void FRMListSubd::Procesar(const OpcionesSubdiarios& o) {
    CorreListado<ListadoSubdiarios>(
        proceso_, o, plantilla_, this, interrumpir_, [this](const FinListado& fin) {
            // Nothing printed or interrupted: the caller is told the listing ended without output.
            AvisaFinListado(fin.terminado && fin.huboHoja, fin.terminado,
                            QuitaAmpersand(OPTListado->Opcion(OPTListado->Valor())->text()));
            // The picked codes serve one run.
            codigosElegidos_.clear();
            // Restoring the label keeps the button consistent with the now empty pick.
            CMDSelMul->setText(QStringLiteral("...."));
        });
}
