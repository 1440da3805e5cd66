/*
 * Runs the closing-related options of either the general ledger or the budget, chosen once from
 * the session mode into lado_. There are seven options: purging, generation, import, export,
 * reversal and repetition of entries, and the translation. CamposHabilita enables the fields that
 * suit the selected option. eventFilter and DobleClicFecha fill in entry numbers, rates and dates
 * on focus or double click. Aceptar checks permission and dates, collects the widgets into a
 * DatosCierres and lets PreparaCierres validate it, then writes the prepared values back. After
 * confirmation, plus an output dialog for the translation, it runs Traslada or EjecutaCierres
 * inside proceso_, whose control_ callbacks feed the progress labels.
 */
#include "processes/forms/FRMCierres.h"
#include "accounts/Cotizaciones.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/forms/ConsultasCodigos.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include "processes/forms/FRMCtasTras.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A rate as typed, with "." or "," before the decimals; 0 when it is not a number.
double Tasa(const QLineEdit& campo) {
    return campo.text().trimmed().replace(u',', u'.').toDouble();
}
} // namespace

FRMCierres::FRMCierres(QWidget* parent)
    : Formulario(parent), lado_(LadoDeCierres(Sesion().ModoFormulario.trimmed())) {
    setObjectName(QStringLiteral("FRMCierres"));
    setWindowTitle(lado_.presupuesto ? QStringLiteral("Cierres de Presupuesto") : QStringLiteral("Cierres"));

    OPTListado = new GrupoOpciones(
        QStringLiteral("OPTListado"),
        {QStringLiteral("&Depuración de Asientos"), QStringLiteral("Generación de Asientos"),
         QStringLiteral("Importación de Asientos"), QStringLiteral("Exportación de Asientos"),
         QStringLiteral("Reversión de Asientos"), QStringLiteral("Repetición de Asientos"),
         QStringLiteral("Generación de Traslación ")},
        this);
    TXTFechaD = Nombrado(new CampoFecha(this), "TXTFechaD");
    TXTFechaH = Nombrado(new CampoFecha(this), "TXTFechaH");
    TXTArchivo = Linea(this, "TXTArchivo", 255);
    CMDExaminar = Boton(this, QStringLiteral("CMDExaminar"), QStringLiteral("...."));
    COMFormato = Nombrado(new QComboBox(this), "COMFormato");
    // Each format carries a one-character code as its data, and Aceptar takes that first
    // character.
    COMFormato->addItem(QStringLiteral("Versión 6.0 Windows"), QStringLiteral("6"));
    COMFormato->addItem(QStringLiteral("Versión 5.0 Windows"), QStringLiteral("5"));
    COMFormato->addItem(QStringLiteral("Versión 3.0 Windows"), QStringLiteral("3"));
    COMFormato->addItem(QStringLiteral("Versión 2.0 D.O.S."), QStringLiteral("2"));
    // The extra format is offered only when the trimmed variant code matches.
    if (Sesion().Parametros.CodigoVariante.trimmed() == u"VELK")
        COMFormato->addItem(QStringLiteral("Versión 5.0 Velkamp"), QStringLiteral("H"));
    CHKRenumera = Nombrado(new QCheckBox(QStringLiteral("&Renumera"), this), "CHKRenumera");
    TXTNroD = Linea(this, "TXTNroD", 6);
    TXTNroH = Linea(this, "TXTNroH", 6);
    TXTFecGen = Nombrado(new CampoFecha(this), "TXTFecGen");
    TXTAstoI = Linea(this, "TXTAstoI", 6);
    // The entry-number and opening-date fields are filtered for the fill-ins in eventFilter.
    TXTAstoI->installEventFilter(this);
    TXTCtaD = Linea(this, "TXTCtaD", 6);
    TXTCtaD->installEventFilter(this);
    TXTCCCont = Linea(this, "TXTCCCont", 2);
    TXTFechaAp = Nombrado(new CampoFecha(this), "TXTFechaAp");
    TXTFechaAp->installEventFilter(this);
    TXTNCCont = Linea(this, "TXTNCCont", 2);
    COMAjInf = Nombrado(new QComboBox(this), "COMAjInf");
    COMAjInf->addItem(QStringLiteral("Genera Asiento Ajuste por Inflación"), QStringLiteral("S"));
    COMAjInf->addItem(QStringLiteral("No Genera Asiento Aj. por Inflación"), QStringLiteral("N"));
    COMAjInf->addItem(QStringLiteral("Genera Sólo Asiento Aj. por Inflación"), QStringLiteral("I"));
    // "No Genera" is the default, and the budget side always forces it.
    COMAjInf->setCurrentIndex(1);
    OPTSalida =
        new GrupoOpciones(QStringLiteral("OPTSalida"),
                          {QStringLiteral("Genera Asiento"), QStringLiteral("No Genera Asiento")}, this);
    OPTNivel = new GrupoOpciones(
        QStringLiteral("OPTNivel"),
        {QStringLiteral("Local"), QStringLiteral("Extranjera"), QStringLiteral("Ambas")}, this);
    OPTNivel->setTitle(QStringLiteral("&Traslación"));
    // The translation defaults to booking the entries for the local level.
    OPTSalida->FijaValor(0);
    OPTNivel->FijaValor(0);
    TXTCotiz1 = Linea(this, "TXTCotiz1", 16);
    TXTCotiz2 = Linea(this, "TXTCotiz2", 16);
    for (QLineEdit* campo : {TXTCotiz1, TXTCotiz2}) {
        // A double click on either rate loads both rates of the Hasta date.
        campo->installEventFilter(this);
        campo->setMinimumWidth(90);
    }
    CMDCuentas = Boton(this, QStringLiteral("CMDCuentas"), QStringLiteral("&Ingresar"));
    LBLProceso = Nombrado(new QLabel(this), "LBLProceso");
    LBLFecha = Nombrado(new QLabel(this), "LBLFecha");
    LBLAsiento = Nombrado(new QLabel(this), "LBLAsiento");
    LBLRegistros = Nombrado(new QLabel(this), "LBLRegistros");
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* datos = new QFormLayout;
    datos->addRow(Etiqueta(this, QStringLiteral("LBLFechaD"), QStringLiteral("&Desde"), TXTFechaD),
                  TXTFechaD);
    datos->addRow(Etiqueta(this, QStringLiteral("LBLFechaH"), QStringLiteral("&Hasta"), TXTFechaH),
                  TXTFechaH);
    auto* archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo);
    archivo->addWidget(CMDExaminar);
    datos->addRow(Etiqueta(this, QStringLiteral("LBLArchivo"), QStringLiteral("No&mbre Archivo"), TXTArchivo),
                  archivo);
    datos->addRow(
        Etiqueta(this, QStringLiteral("LBLFormato"), QStringLiteral("F&ormato Asto.Cont."), COMFormato),
        COMFormato);
    datos->addRow(CHKRenumera);
    auto* asientos = Nombrado(new QGroupBox(QStringLiteral("Asiento"), this), "FRAAsiento");
    auto* a = new QFormLayout(asientos);
    a->addRow(Etiqueta(this, QStringLiteral("LBLNroD"), QStringLiteral("&Desde"), TXTNroD), TXTNroD);
    a->addRow(Etiqueta(this, QStringLiteral("LBLNroH"), QStringLiteral("&Hasta"), TXTNroH), TXTNroH);
    auto* generados = Nombrado(new QGroupBox(QStringLiteral("Generación"), this), "FRAGeneracion");
    auto* g = new QFormLayout(generados);
    g->addRow(Etiqueta(this, QStringLiteral("LBLFecGen"), QStringLiteral("F&echa"), TXTFecGen), TXTFecGen);
    g->addRow(Etiqueta(this, QStringLiteral("LBLAstoI"), QStringLiteral("A&siento"), TXTAstoI), TXTAstoI);
    auto* cierre = Nombrado(new QGroupBox(QStringLiteral("Cierre"), this), "FRACierre");
    auto* c = new QGridLayout(cierre);
    c->addWidget(Etiqueta(this, QStringLiteral("LBLCtaD"), QStringLiteral("&Nro.Asto Cierre"), TXTCtaD), 0,
                 0);
    c->addWidget(TXTCtaD, 0, 1);
    c->addWidget(Etiqueta(this, QStringLiteral("LBLCCCont"), QStringLiteral("Cód."), TXTCCCont), 0, 2);
    c->addWidget(TXTCCCont, 0, 3);
    c->addWidget(Etiqueta(this, QStringLiteral("LBLFechaAp"), QStringLiteral("&Fecha Asto. Ap."), TXTFechaAp),
                 1, 0);
    c->addWidget(TXTFechaAp, 1, 1);
    c->addWidget(Etiqueta(this, QStringLiteral("LBLNCCont"), QStringLiteral("Cód."), TXTNCCont), 1, 2);
    c->addWidget(TXTNCCont, 1, 3);
    c->addWidget(COMAjInf, 2, 0, 1, 4);
    auto* traslacion = Nombrado(new QGroupBox(QStringLiteral("Traslación"), this), "FRATraslacion");
    auto* tr = new QGridLayout(traslacion);
    tr->addWidget(OPTSalida, 0, 0, 2, 1);
    tr->addWidget(OPTNivel, 0, 1, 2, 1);
    tr->addWidget(Etiqueta(this, QStringLiteral("LBLCotiz"), QStringLiteral("Coti&zación"), TXTCotiz1), 0, 2);
    tr->addWidget(TXTCotiz1, 0, 3);
    tr->addWidget(TXTCotiz2, 0, 4);
    tr->addWidget(
        Etiqueta(this, QStringLiteral("LBLCuentas"), QStringLiteral("Cuentas de Balanceo"), CMDCuentas), 1,
        2);
    tr->addWidget(CMDCuentas, 1, 3);
    auto* avance = Nombrado(new QGroupBox(QStringLiteral("Proceso"), this), "FRAProceso");
    auto* p = new QFormLayout(avance);
    p->addRow(QStringLiteral("Proceso"), LBLProceso);
    p->addRow(QStringLiteral("Fecha"), LBLFecha);
    p->addRow(QStringLiteral("Asiento"), LBLAsiento);
    p->addRow(QStringLiteral("Cant.Registros"), LBLRegistros);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(datos);
    derecha->addWidget(asientos);
    derecha->addWidget(generados);
    derecha->addWidget(cierre);
    derecha->addWidget(traslacion);
    derecha->addWidget(avance);
    auto* columnas = new QHBoxLayout;
    columnas->addWidget(OPTListado);
    columnas->addLayout(derecha);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(columnas);
    todo->addLayout(botones.fila);

    OPTListado->FijaValor(0);
    connect(OPTListado, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    for (QLineEdit* campo : {TXTNroD, TXTNroH}) {
        campo->setContextMenuPolicy(Qt::CustomContextMenu);
        // A right click offers entries between the Desde and Hasta dates, of type "AP" on the
        // budget side and "AS" otherwise. The choice is written only if something was picked and
        // the field is still enabled.
        connect(campo, &QWidget::customContextMenuRequested, this, [this, campo] {
            const auto elegido = ElegirAsiento(
                campo, TXTFechaD, TXTFechaH, lado_.presupuesto ? QStringLiteral("AP") : QStringLiteral("AS"));
            if (elegido && campo->isEnabled()) campo->setText(elegido->asiento);
        });
    }
    for (QLineEdit* campo : {TXTCCCont, TXTNCCont})
        ConectaPicker(campo, ElegirComprobante);
    connect(CMDExaminar, &QPushButton::clicked, this, [this] {
        // The file dialog starts in the company directory. Cancelling returns an empty name, which
        // leaves the field as it was.
        const QString elegido = QFileDialog::getOpenFileName(this, QStringLiteral("Importación de Asientos"),
                                                             Sesion().DirectorioEmpresa);
        if (!elegido.isEmpty()) TXTArchivo->setText(elegido);
    });
    connect(CMDCuentas, &QPushButton::clicked, this, [this] {
        // The balancing accounts are edited for this side only.
        FRMCtasTras cuentas(lado_.presupuesto, this);
        cuentas.exec();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCierres::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] { proceso_.Cancela(windowTitle()); });
    control_.leyenda = [this](const QString& texto) { LBLProceso->setText(texto); };
    // The date is shown as day/month/year together with the entry number. The two int arguments
    // are not shown.
    control_.avance = [this](Fecha fecha, const QString& asiento, int, int) {
        LBLFecha->setText(FechaDiaMesAnio(fecha));
        LBLAsiento->setText(asiento);
    };
    control_.registros = [this](qint64 n) { LBLRegistros->setText(QString::number(n)); };
    CamposHabilita();
}

void FRMCierres::CamposHabilita() {
    // Options count from 1: 2 closes, 5 and 6 generate, and 7 translates. For example, export (4)
    // enables Desde, the file name and the number range, but not the browse button, the format or
    // renumbering.
    const int opcion = OPTListado->Valor() + 1;
    const bool genera = opcion == 5 || opcion == 6;
    const bool cierra = opcion == 2, traslada = opcion == 7;
    TXTFechaD->setEnabled(opcion >= 3 && opcion <= 6);
    // Hasta serves every option, so it is never disabled.
    TXTFechaH->setEnabled(true);
    TXTArchivo->setEnabled(opcion == 3 || opcion == 4);
    CMDExaminar->setEnabled(opcion == 3);
    COMFormato->setEnabled(opcion == 3);
    // Renumbering is hidden, not just disabled, outside import.
    CHKRenumera->setVisible(opcion == 3);
    TXTNroD->setEnabled(opcion == 4 || genera);
    TXTNroH->setEnabled(opcion == 4 || genera);
    TXTFecGen->setEnabled(genera);
    TXTAstoI->setEnabled(genera);
    // The closing entry number and its code serve both the closing and the translation. The
    // opening date and code serve only the closing.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTCtaD, TXTCCCont})
        w->setEnabled(cierra || traslada);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTFechaAp, TXTNCCont})
        w->setEnabled(cierra);
    for (QWidget* w : std::initializer_list<QWidget*>{OPTSalida, OPTNivel, TXTCotiz1, TXTCotiz2, CMDCuentas})
        w->setEnabled(traslada);
    // The budget has no inflation adjustment.
    if (lado_.presupuesto) COMAjInf->setCurrentIndex(1);
    COMAjInf->setEnabled(cierra && !lado_.presupuesto);
}

void FRMCierres::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    // Desde and Hasta get the input period of this side. The other date fields, generation and
    // opening, get the day after Hasta when it is valid, so Hasta 31/12 gives 1/1.
    if (&campo == TXTFechaD)
        campo.FijaFecha(FechaADate(lado_.presupuesto ? p.IngresoDesdeP : p.IngresoDesde));
    else if (&campo == TXTFechaH)
        campo.FijaFecha(FechaADate(lado_.presupuesto ? p.IngresoHastaP : p.IngresoHasta));
    else if (TXTFechaH->ValorFecha().isValid())
        campo.FijaFecha(TXTFechaH->ValorFecha().addDays(1));
}

bool FRMCierres::eventFilter(QObject* objeto, QEvent* evento) {
    // A first entry number: entering it empty gives the company's prefix followed by zeros; a
    // double click the next free number at its date.
    for (auto [campo, fecha] : {std::pair{TXTAstoI, TXTFecGen}, std::pair{TXTCtaD, TXTFechaH}}) {
        if (objeto != campo || !campo->isEnabled()) continue;
        const QString prefijo = Sesion().Parametros.PrefijoAsiento.trimmed();
        if (evento->type() == QEvent::FocusIn && campo->text().trimmed().isEmpty() && !prefijo.isEmpty())
            campo->setText(prefijo.leftJustified(6, u'0', true));
        if (evento->type() == QEvent::MouseButtonDblClick && fecha->ValorFecha().isValid())
            campo->setText(ProximoAsiento(Sesion().ConexionPrincipal(), DateAFecha(fecha->ValorFecha()),
                                          lado_.familia->cabecera));
    }
    // The rates of the "Hasta" date.
    if ((objeto == TXTCotiz1 || objeto == TXTCotiz2) && evento->type() == QEvent::MouseButtonDblClick &&
        TXTCotiz1->isEnabled() && TXTFechaH->ValorFecha().isValid()) {
        // The rate is read by the Hasta date as yyyyMMdd and shown with four decimals. Both rate
        // fields share one enabled state, so checking TXTCotiz1 covers both.
        const Cotizacion c = LeeCotizacion(TXTFechaH->ValorFecha().toString(QStringLiteral("yyyyMMdd")),
                                           Sesion().ConexionPrincipal());
        TXTCotiz1->setText(QString::number(c.tasa1, 'f', 4));
        TXTCotiz2->setText(QString::number(c.tasa2, 'f', 4));
    }
    // The opening date entered empty: the day after Hasta.
    if (objeto == TXTFechaAp && evento->type() == QEvent::FocusIn && TXTFechaAp->isEnabled() &&
        !TXTFechaAp->ValorFecha().isValid() && TXTFechaH->ValorFecha().isValid())
        TXTFechaAp->FijaFecha(TXTFechaH->ValorFecha().addDays(1));
    // The event always reaches the base filter as well, so these fill-ins never swallow it.
    return Formulario::eventFilter(objeto, evento);
}

void FRMCierres::LimpiaAvance() {
    // LBLProceso is left alone because the caller sets it next.
    for (QLabel* l : {LBLFecha, LBLAsiento, LBLRegistros})
        l->clear();
}

void FRMCierres::Enfoca(int campo) {
    // The index comes from PreparaCierres's focus value. Slot 0 is empty, so that value leaves
    // focus where it is.
    QWidget* const controles[] = {nullptr,  TXTFechaD,   TXTFechaH,  TXTFecGen,
                                  TXTAstoI, CMDCancelar, TXTArchivo, TXTCtaD};
    if (controles[campo]) controles[campo]->setFocus();
}

void FRMCierres::Aceptar() {
    if (proceso_.Procesando()) return;
    Interaccion& port = Sesion().Port();
    Conexion& cn = Sesion().ConexionPrincipal();
    const int opcion = OPTListado->Valor() + 1;
    const QString titulo = TituloOpcion(opcion);
    LimpiaAvance();
    // Permission is checked per option before any field is read.
    if (!OpcionHabilitada(cn, lado_, opcion)) {
        port.Mensaje(QStringLiteral("Opción No habilitada para el usuario."), Icono::Exclamacion, titulo);
        return;
    }
    if (!FechasCompletas({TXTFechaD, TXTFechaH, TXTFecGen, TXTFechaAp}, titulo)) return;
    DatosCierres d;
    d.opcion = opcion;
    // Desde counts only for options 3 to 6; when it is disabled the request carries date 0.
    d.desde = TXTFechaD->isEnabled() ? TXTFechaD->Fecha() : 0;
    d.hasta = TXTFechaH->Fecha();
    d.fechaGen = TXTFecGen->Fecha();
    d.nroDesde = TXTNroD->text();
    d.nroHasta = TXTNroH->text();
    d.asientoInicial = TXTAstoI->text();
    d.archivo = TXTArchivo->text();
    d.formato = COMFormato->currentData().toString().at(0).toLatin1();
    d.renumera = CHKRenumera->isChecked();
    d.nroCierre = TXTCtaD->text();
    d.codigoCierre = TXTCCCont->text();
    d.codigoApertura = TXTNCCont->text();
    d.fechaApertura = TXTFechaAp->Fecha();
    // 'S' books adjustment entries, 'N' does not, and 'I' books only them.
    d.modoAjuste = COMAjInf->currentData().toString().at(0);
    d.cotizacion1 = Tasa(*TXTCotiz1);
    d.cotizacion2 = Tasa(*TXTCotiz2);
    // The level index maps 0 to 'L', 1 to 'E' and 2 to 'A', the letters PedidoTraslacion::nivel
    // uses.
    d.nivel = QStringLiteral("LEA").at(OPTNivel->Valor());
    d.generaTraslacion = OPTSalida->Valor() == 0;
    // On refusal the message uses PreparaCierres's own icon and title, falling back to the
    // option's title. Focus goes to the field it names.
    if (const RespuestaCierres r = PreparaCierres(cn, lado_, d); !r.Valida()) {
        port.Mensaje(r.mensaje, r.icono, r.titulo.isEmpty() ? titulo : r.titulo);
        Enfoca(static_cast<int>(r.foco));
        return;
    }
    // Only enabled fields are refreshed from d, so they show the values the run will use.
    if (TXTArchivo->isEnabled()) TXTArchivo->setText(d.archivo);
    if (TXTCtaD->isEnabled()) TXTCtaD->setText(d.nroCierre);
    // The number range is refreshed together with the first number, that is, only for options 5
    // and 6.
    if (TXTAstoI->isEnabled()) {
        TXTAstoI->setText(d.asientoInicial);
        TXTNroD->setText(d.nroDesde);
        TXTNroH->setText(d.nroHasta);
    }
    if (!port.Pregunta(QStringLiteral("Está Seguro?"), titulo, false)) {
        CMDCancelar->setFocus();
        return;
    }
    // Only the translation asks for an output, and only after confirmation. A cancelled dialog
    // runs nothing.
    if (opcion == 7) {
        FRMSalida salida(plantilla_, QStringLiteral("PIW"), cn, QPrinterInfo::availablePrinterNames(), true,
                         this);
        salida.exec();
        if (!salida.Aceptado()) return;
    }
    proceso_.Ejecuta([&] {
        LBLProceso->setText(QStringLiteral("En Ejecución"));
        const bool terminado =
            (opcion == 7 ? Traslada(d) : EjecutaCierres(cn, lado_, d, control_)) == FinProceso::Terminado;
        LBLProceso->setText(terminado ? QStringLiteral("Terminado") : QStringLiteral("Interrumpido"));
        port.Mensaje(terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"),
                     Icono::Exclamacion, titulo);
    });
}

FinProceso FRMCierres::Traslada(const DatosCierres& d) {
    PedidoTraslacion p = PedidoDeTraslacion(d);
    // The listing date comes from the output template chosen in Aceptar.
    p.fechaListado = plantilla_.FechaListado;
    // The job prints on a copy, so plantilla_ keeps the output settings for the next run.
    TrabajoImpresion t = plantilla_;
    AnfitrionGui anfitrion(this);
    RutinasImpresion motor(EntornoDeSesion(&anfitrion));
    return Traslacion(Sesion().ConexionPrincipal(), lado_, p, motor, t, control_);
}
