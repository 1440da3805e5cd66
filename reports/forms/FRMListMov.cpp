/*
 * Builds the movements-listing form, either for the books (mode "CU") or for the budget side, and
 * runs the chosen listing. Every change to the kind, valuation or two check boxes goes through
 * `CamposHabilita`. `CamposHabilita` reads the current choices with `Opciones()`, asks
 * `HabilitaListado` which controls apply, and enables or disables them. `Opciones()` in turn takes
 * a control's value only while it is enabled, so the two stay consistent with each other.
 * `Aceptar` validates in a fixed order: blocked kind, then complete dates, then
 * `ControlaOpciones`. It then routes kind 7 to `Reporte` and every other kind through the output
 * dialog to `Procesar`. Both paths run through `CorreListado` with the shared `proceso_`,
 * `plantilla_` and `interrumpir_`.
 */
#include "reports/forms/FRMListMov.h"
#include "accounts/Cotizaciones.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "entries/forms/ConsultasCodigos.h"
#include "reports/LecturaMovimientos.h"
#include "reports/ListadoMovimientos.h"
#include "reports/ListadoReporte.h"
#include "reports/ReglasListado.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {} // namespace

// The mode is read once from the session and trimmed, so the later comparisons against "CU" and
// the choice of side are fixed for the life of the form.
FRMListMov::FRMListMov(QWidget* parent) : Formulario(parent), modo_(Sesion().ModoFormulario.trimmed()) {
    const bool libros = modo_ == u"CU";
    const LadoListado& lado = LadoDeModo(modo_);
    const ParametrosGenerales& p = Sesion().Parametros;
    setObjectName(QStringLiteral("FRMListMov"));
    setWindowTitle(libros ? QStringLiteral("Listados de Movimientos")
                          : QStringLiteral("Listados de Movimientos de Presupuesto"));
    CargaBloqueos(lado.permiso);

    // The first option's label depends only on the country parameter being "Z"; the other six
    // labels are fixed. Their order defines the `TipoListado` values (position + 1).
    OPTListado = new GrupoOpciones(
        QStringLiteral("OPTListado"),
        {p.Pais == u"Z" ? QStringLiteral("Livr&o Diario") : QStringLiteral("Libr&o Diario"),
         QStringLiteral("Mayor de Cuentas"), QStringLiteral("Balance General"),
         QStringLiteral("Balance de Sumas y Saldos"), QStringLiteral("Listado de Ajuste por Inflación"),
         QStringLiteral("Listado de Gestión"), QStringLiteral("Reportes")},
        this);
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"),
                                  {QStringLiteral("&Local"), QStringLiteral("Extranjera")}, this);
    OPTMoneda->FijaValor(0);
    COMValuacion = Nombrado(new QComboBox(this), "COMValuacion");
    const char* const valuaciones[] = {"Histórico", "Ajustado al Inicio", "Ajustado al Cierre",
                                       "En Moneda Extranjera", "Ajustado en Mon.Extr."};
    // Each item stores its 1-based number as data, so the valuation passed on is the number rather
    // than the combo index. In budget mode only items 1 and 4 are added: "En Moneda Extranjera"
    // then sits at index 1 but still carries 4.
    for (int v = 1; v <= 5; ++v)
        if (libros || v == 1 || v == 4) COMValuacion->addItem(QString::fromUtf8(valuaciones[v - 1]), v);
    TXTFechaD = Nombrado(new CampoFecha(this), "TXTFechaD");
    TXTFechaH = Nombrado(new CampoFecha(this), "TXTFechaH");
    // Both dates start at the side's entry period; a double click restores them through
    // `DobleClicFecha`.
    TXTFechaD->FijaFecha(FechaADate(lado.IngresoDesde(p)));
    TXTFechaH->FijaFecha(FechaADate(lado.IngresoHasta(p)));
    TXTCtaD = Texto(this, QStringLiteral("TXTCtaD"), 12);
    TXTCtaH = Texto(this, QStringLiteral("TXTCtaH"), 12);
    CMDSelMul = Boton(this, QStringLiteral("CMDSelMul"), QStringLiteral("...."));
    TXTOPD = Texto(this, QStringLiteral("TXTOPD"), 6);
    TXTOPH = Texto(this, QStringLiteral("TXTOPH"), 6);
    COMTabla = Nombrado(new QComboBox(this), "COMTabla");
    // "00" is the data of the "Todas" entry; each group added below carries its own code as data.
    COMTabla->addItem(QStringLiteral("Todas"), QStringLiteral("00"));
    for (const auto& [codigo, texto] : GruposDeCuentas(libros, Sesion().ConexionPrincipal()))
        COMTabla->addItem(codigo + u' ' + texto.trimmed(), codigo);
    TXTTipo = Linea(this, "TXTTipo", 1);
    SPNSet = Nombrado(new QSpinBox(this), "SPNSet");
    SPNSet->setRange(0, 9);
    SPNNivel = Nombrado(new QSpinBox(this), "SPNNivel");
    // The upper bound is only a start; `CamposHabilita` resets the maximum from the number of
    // account levels.
    SPNNivel->setRange(1, 2);
    CHKBalanceo = Casilla(this, "CHKBalanceo", QStringLiteral("Sin &Balanceo"));
    CHKRenum = Casilla(this, "CHKRenum", QStringLiteral("&Renum.Astos"));
    TXTAsiento = Nombrado(new CampoNumero(0, this), "TXTAsiento");
    // The starting entry number defaults to 1 and is read by `Opciones()` even while the field is
    // disabled.
    TXTAsiento->FijaValor(1);
    CHKCbioH = Casilla(this, "CHKCbioH", QStringLiteral("Cambio de &Hoja"));
    CHKTotMes = Casilla(this, "CHKTotMes", QStringLiteral("&Total por Cbio.Mes"));
    CHKConSal = Casilla(this, "CHKConSal", QStringLiteral("&Imprimir Saldo"));
    CHKDetalle = Casilla(this, "CHKDetalle", QStringLiteral("&Formato Presentación"));
    CHKConvert = Casilla(this, "CHKConvert", QStringLiteral("Convierte C&uentas"));
    TXTCotiz = Nombrado(new CampoNumero(4, this), "TXTCotiz");
    FRAReporte = Nombrado(new QGroupBox(QStringLiteral("R&eporte"), this), "FRAReporte");
    COMReporte = Nombrado(new QComboBox(FRAReporte), "COMReporte");
    OPTValPor = new GrupoOpciones(
        QStringLiteral("OPTValPor"),
        {QStringLiteral("Valores"), QStringLiteral("Porcent."), QStringLiteral("Ambos")}, FRAReporte);
    OPTImpGra = new GrupoOpciones(
        QStringLiteral("OPTImpGra"),
        {QStringLiteral("Imprime"), QStringLiteral("Graba"), QStringLiteral("Ambos")}, FRAReporte);
    OPTValPor->FijaValor(0);
    OPTImpGra->FijaValor(0);
    auto* reporte = new QVBoxLayout(FRAReporte);
    reporte->addWidget(COMReporte);
    auto* reporteOpciones = new QHBoxLayout;
    reporteOpciones->addWidget(OPTValPor);
    reporteOpciones->addWidget(OPTImpGra);
    reporte->addLayout(reporteOpciones);
    PRGAvance = Nombrado(new QProgressBar(FRAReporte), "PRGAvance");
    PRGAvance->setTextVisible(false);
    reporte->addWidget(PRGAvance);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* fechas = Nombrado(new QGroupBox(QStringLiteral("Fecha"), this), "FRAFecha");
    auto* f = new QFormLayout(fechas);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaD"), QStringLiteral("&Desde"), TXTFechaD), TXTFechaD);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaH"), QStringLiteral("&Hasta"), TXTFechaH), TXTFechaH);
    auto* cuentas = Nombrado(new QGroupBox(QStringLiteral("Número de Cuenta"), this), "FRACuenta");
    auto* c = new QHBoxLayout(cuentas);
    c->addWidget(TXTCtaD);
    c->addWidget(TXTCtaH);
    c->addWidget(CMDSelMul);
    auto* asientos = Nombrado(new QGroupBox(QStringLiteral("Asiento"), this), "FRAAsiento");
    auto* a = new QHBoxLayout(asientos);
    a->addWidget(TXTOPD);
    a->addWidget(TXTOPH);
    auto* opciones = new QFormLayout;
    opciones->addRow(
        Etiqueta(this, QStringLiteral("LBLValuacion"), QStringLiteral("&Valuación"), COMValuacion),
        COMValuacion);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLTabla"), QStringLiteral("&Sel.Ctas"), COMTabla),
                     COMTabla);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLTipo"), QStringLiteral("&Tipo Cta"), TXTTipo),
                     TXTTipo);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLSet"), QStringLiteral("&Set Cód.Comp."), SPNSet),
                     SPNSet);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLNivel"), QStringLiteral("&Nivel"), SPNNivel),
                     SPNNivel);
    opciones->addRow(
        Etiqueta(this, QStringLiteral("LBLAsiento"), QStringLiteral("Nro. de Asiento Inicial"), TXTAsiento),
        TXTAsiento);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLCotiz"), QStringLiteral("Coti&zación"), TXTCotiz),
                     TXTCotiz);
    auto* casillas = new QVBoxLayout;
    for (QCheckBox* k : {CHKBalanceo, CHKRenum, CHKCbioH, CHKTotMes, CHKConSal, CHKDetalle, CHKConvert})
        casillas->addWidget(k);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTListado);
    izquierda->addWidget(OPTMoneda);
    izquierda->addLayout(casillas);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(fechas);
    derecha->addWidget(cuentas);
    derecha->addWidget(asientos);
    derecha->addLayout(opciones);
    derecha->addWidget(FRAReporte);
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(botones.fila);

    // The value is set before the `Cambio` connection exists, so no handler runs here; the
    // explicit `CamposHabilita()` at the end of the constructor does the first enabling.
    OPTListado->FijaValor(0);
    connect(OPTListado, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    connect(COMValuacion, &QComboBox::currentIndexChanged, this, [this] { CamposHabilita(); });
    for (QCheckBox* k : {CHKTotMes, CHKConvert})
        connect(k, &QCheckBox::toggled, this, [this] { CamposHabilita(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMListMov::Aceptar);
    // Cancel stops a running listing through `proceso_`, using the window title.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { proceso_.Cancela(windowTitle()); });
    for (QLineEdit* campo : {TXTCtaD, TXTCtaH})
        ConectaPicker(campo, [libros](QWidget* c) { return ElegirCuenta(c, libros); });
    for (QLineEdit* campo : {TXTOPD, TXTOPH}) {
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        // The entry picker is limited to the current date range and uses "AS" for the books and
        // "AP" for the budget. The result is written only if the field is still enabled when the
        // picker returns.
        connect(campo, &QWidget::customContextMenuRequested, this, [this, campo, libros] {
            const auto elegido = ElegirAsiento(campo, TXTFechaD, TXTFechaH,
                                               libros ? QStringLiteral("AS") : QStringLiteral("AP"));
            if (elegido && campo->isEnabled()) campo->setText(elegido->asiento);
        });
    }
    for (CampoFecha* campo : {TXTFechaD, TXTFechaH})
        ConectaCalendario(*this, *campo);
    // A double click on a "Hasta" field copies its "Desde" value, so a single account or entry
    // range is filled in one step.
    for (auto [desde, hasta] : {std::pair{TXTCtaD, TXTCtaH}, std::pair{TXTOPD, TXTOPH}})
        connect(hasta, &CampoLinea::DobleClic, this, [desde, hasta] {
            if (hasta->isEnabled()) hasta->setText(desde->text());
        });
    // Rate 1 of the "Hasta" date; a blank "Hasta" lists to the end of time.
    connect(TXTCotiz, &CampoLinea::DobleClic, this, [this] {
        if (!TXTCotiz->isEnabled()) return;
        // An invalid "Hasta" date is replaced by 2099-12-31, which is passed as "20991231" to
        // `LeeCotizacion`.
        const QDate hasta = TXTFechaH->ValorFecha().isValid() ? TXTFechaH->ValorFecha() : QDate(2099, 12, 31);
        TXTCotiz->FijaValor(
            LeeCotizacion(hasta.toString(QStringLiteral("yyyyMMdd")), Sesion().ConexionPrincipal()).tasa1);
    });
    connect(CMDSelMul, &QPushButton::clicked, this, [this, libros] {
        // The session mode is set to "SV" before the picker opens; it is not restored afterwards.
        Sesion().ModoFormulario = QStringLiteral("SV");
        cuentasElegidas_ = ElegirCuenta(CMDSelMul, libros);
        if (cuentasElegidas_.isEmpty()) return;
        // The range spans the smallest and largest picked codes by string comparison. For example,
        // {"300", "100", "205"} fills From with "100" and To with "300". An empty pick leaves both
        // fields and the previous range untouched.
        const auto [menor, mayor] = std::minmax_element(cuentasElegidas_.begin(), cuentasElegidas_.end());
        TXTCtaD->setText(*menor);
        TXTCtaH->setText(*mayor);
    });
    CamposHabilita();
}

// Disabled controls contribute defaults (empty text, false, 1 or 0), so `CamposHabilita` and the
// listing see only the choices that apply to the current kind.
OpcionesListado FRMListMov::Opciones() const {
    OpcionesListado o;
    // Option values are 0-based and `TipoListado` is 1-based: value 6 ("Reportes") becomes kind 7.
    o.tipo = static_cast<TipoListado>(OPTListado->Valor() + 1);
    // Any mode other than "CU" is passed on as "CP".
    o.modo = modo_ == u"CU" ? modo_ : QStringLiteral("CP");
    o.extranjera = OPTMoneda->isEnabled() && OPTMoneda->Valor() == 1;
    o.valuacion = COMValuacion->currentData().toInt();
    o.desde = TXTFechaD->Fecha();
    o.hasta = TXTFechaH->Fecha();
    if (TXTCtaD->isEnabled()) {
        o.cuentaDesde = TXTCtaD->text();
        o.cuentaHasta = TXTCtaH->text();
    }
    if (CMDSelMul->isEnabled()) o.cuentasElegidas = cuentasElegidas_;
    if (TXTOPD->isEnabled()) {
        o.asientoDesde = TXTOPD->text();
        o.asientoHasta = TXTOPH->text();
    }
    if (COMTabla->isEnabled()) o.grupo = COMTabla->currentData().toString();
    if (TXTTipo->isEnabled()) o.tipoCuenta = TXTTipo->text().trimmed().toUpper();
    if (SPNSet->isEnabled()) o.set = SPNSet->value();
    // Level falls back to 1 when disabled, matching the spin box's minimum.
    o.nivel = SPNNivel->isEnabled() ? SPNNivel->value() : 1;
    o.sinBalanceo = CHKBalanceo->isEnabled() && CHKBalanceo->isChecked();
    o.renumera = CHKRenum->isEnabled() && CHKRenum->isChecked();
    o.asientoInicial = static_cast<int>(TXTAsiento->Valor());
    o.cambioHoja = CHKCbioH->isEnabled() && CHKCbioH->isChecked();
    o.totalMes = CHKTotMes->isEnabled() && CHKTotMes->isChecked();
    o.imprimeSaldo = CHKConSal->isEnabled() && CHKConSal->isChecked();
    o.formatoPresentacion = CHKDetalle->isEnabled() && CHKDetalle->isChecked();
    o.convierte = CHKConvert->isEnabled() && CHKConvert->isChecked();
    // A rate of 0 means no rate was given, because the field is disabled for this kind.
    o.cotizacion = TXTCotiz->isEnabled() ? TXTCotiz->Valor() : 0;
    return o;
}

// Runs on every relevant change and once at construction. Because it first calls `Opciones()`, its
// input reflects the enabled state left by the previous pass, and `HabilitaListado` decides from
// that.
void FRMListMov::CamposHabilita() {
    const OpcionesListado o = Opciones();
    // The third argument is the number of levels in the side's account structure; it bounds
    // `nivelMaximo`.
    const HabilitacionListado h = HabilitaListado(
        o.tipo, o, static_cast<int>(LargosNivel(LadoDeModo(o.modo).Estructura(Sesion().Parametros)).size()));
    for (QWidget* w : std::initializer_list<QWidget*>{CHKBalanceo, CHKRenum, TXTAsiento, TXTOPD, TXTOPH})
        w->setEnabled(h.asientos);
    TXTCtaD->setEnabled(h.cuentas);
    TXTCtaH->setEnabled(h.cuentas);
    CHKCbioH->setEnabled(h.mayor);
    CHKTotMes->setEnabled(h.mayor);
    // The box is cleared before being disabled, so it comes back unchecked when a kind that allows
    // it is chosen again.
    if (!h.conSaldo) CHKConSal->setChecked(false);
    CHKConSal->setEnabled(h.conSaldo);
    // Leaving the ledger forgets the picked accounts.
    if (!h.mayor) cuentasElegidas_.clear();
    CMDSelMul->setEnabled(h.mayor);
    for (QWidget* w : std::initializer_list<QWidget*>{COMTabla, TXTTipo, SPNSet})
        w->setEnabled(h.seleccion);
    CHKDetalle->setEnabled(h.balance);
    COMValuacion->setEnabled(h.balance);
    if (!h.convierte) CHKConvert->setChecked(false);
    CHKConvert->setEnabled(h.convierte);
    TXTCotiz->setEnabled(h.cotizacion);
    SPNNivel->setEnabled(h.nivel);
    // `QSpinBox` clamps the current value when the maximum drops below it.
    SPNNivel->setMaximum(h.nivelMaximo);
    OPTMoneda->setEnabled(h.moneda);
    FRAReporte->setEnabled(h.reporte);
    // Reports are loaded lazily, the first time a kind that shows the report frame is chosen.
    if (h.reporte) CargaReportes();
}

// The From field gets the start of the entry period and any other date field gets its end.
void FRMListMov::DobleClicFecha(CampoFecha& campo) {
    const LadoListado& lado = LadoDeModo(modo_);
    const ParametrosGenerales& p = Sesion().Parametros;
    campo.FijaFecha(FechaADate(&campo == TXTFechaD ? lado.IngresoDesde(p) : lado.IngresoHasta(p)));
}

// A second click while a listing runs is ignored. The checks run in order, each returning early,
// so an invalid date is reported before any option rule.
void FRMListMov::Aceptar() {
    if (proceso_.Procesando()) return;
    OpcionesListado o = Opciones();
    // The title is the label of the chosen kind without its accelerator ampersand; it titles the
    // messages and the end notice.
    const QString titulo = QuitaAmpersand(OPTListado->Opcion(OPTListado->Valor())->text());
    if (VerificaBloqueo(static_cast<int>(o.tipo))) return;
    if (!FechasCompletas({TXTFechaD, TXTFechaH}, titulo)) return;
    const QString rechazo = ControlaOpciones(o);
    if (!rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, titulo);
        // Focus goes to From only when both dates are set and From is after To; any other
        // rejection focuses the group selector.
        const bool fechas = o.desde > 0 && o.hasta > 0 && o.desde > o.hasta;
        (fechas ? static_cast<QWidget*>(TXTFechaD) : COMTabla)->setFocus();
        return;
    }
    // Kind 7 skips the output dialog here, because `Reporte` decides on its own whether it needs
    // one.
    if (o.tipo == TipoListado::Reportes) {
        Reporte(o);
        return;
    }
    if (!EligeSalida(plantilla_, this)) return;
    // The listing date is taken from the output settings just chosen.
    o.fechaListado = plantilla_.FechaListado;
    Procesar(o);
}

void FRMListMov::CargaReportes() {
    // Read when the kind is first chosen: a company without reports is told so only then.
    if (reportesCargados_) return;
    reportesCargados_ = true;
    // The combo gets one entry per item, showing code and description and carrying the code as
    // data; the table key is "REP" for the books and "REPP" for the budget.
    for (const ItemCombo& i : ItemsCombo(QStringLiteral("RE"), 2, 20,
                                         modo_ == u"CU" ? QStringLiteral("REP") : QStringLiteral("REPP"),
                                         Sesion().ConexionPrincipal()))
        COMReporte->addItem(i.codigo + u' ' + i.descripcion, i.codigo);
}

void FRMListMov::Reporte(const OpcionesListado& o) {
    const QString titulo = QStringLiteral("Reportes");
    // An empty optional means no valid report is chosen, so the user is asked to pick one and
    // focus returns to the combo.
    const std::optional<QString> codigo = CodigoReporte(COMReporte->currentData().toString());
    if (!codigo) {
        Sesion().Port().Mensaje(QStringLiteral("Falta elegir el Reporte"), Icono::Exclamacion, titulo);
        COMReporte->setFocus();
        return;
    }
    OpcionesReporte r;
    r.codigo = *codigo;
    r.desde = o.desde;
    r.hasta = o.hasta;
    r.extranjera = o.extranjera;
    // The option value indexes "VPA"; `qMax` turns a negative value into index 0. For example, 1
    // gives 'P' and -1 gives 'V'.
    r.valoresPorcentajes = QStringLiteral("VPA").at(qMax(0, OPTValPor->Valor()));
    r.imprimeGraba = QStringLiteral("IGA").at(qMax(0, OPTImpGra->Valor()));
    // The report file is always QMTREP.TXT in the company directory.
    r.archivo = QDir(Sesion().DirectorioEmpresa).filePath(QStringLiteral("QMTREP.TXT"));
    // Only the file: no output dialog, and no print job is ever opened.
    if (r.imprimeGraba != u'G' && !EligeSalida(plantilla_, this)) return;
    // When only the file is produced, `plantilla_` keeps the listing date from its last output
    // choice.
    r.fechaListado = plantilla_.FechaListado;
    // The bar is cleared so a previous run's progress is not shown.
    PRGAvance->reset();
    CorreListado<ListadoReporte>(
        proceso_, r, plantilla_, this, interrumpir_,
        [](const FinListado& fin) { AvisaFinListado(fin.terminado, fin.terminado, fin.titulo); },
        [this](ListadoReporte& listado) {
            // The maximum is set on each call before the value, so the bar follows a row count
            // that is known only while the report runs.
            listado.avance = [this](int renglon, int ultimo) {
                PRGAvance->setMaximum(ultimo);
                PRGAvance->setValue(renglon);
            };
        });
}

// Runs the movements listing with the shared process state; the end notice receives `terminado`
// for both of its flags.
void FRMListMov::Procesar(const OpcionesListado& o) {
    CorreListado<ListadoMovimientos>(proceso_, o, plantilla_, this, interrumpir_, [](const FinListado& fin) {
        AvisaFinListado(fin.terminado, fin.terminado, fin.titulo);
    });
}
