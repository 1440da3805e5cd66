/*
 * Dialog that collects the parameters of an asset-register accounting entry: kind, book, asset
 * range, period, entry date and number, file format, text, file name and line numbering. Acepta
 * validates the dates and required fields and optionally asks for the listing output first. It
 * then builds a PedidoAsientoAF, lets CompletaPedidoAsientoAF complete it, writes the completed
 * numbers back to the fields, and runs Genera through proceso_. Genera generates the entry, lists
 * it when asked and concludes it. While a run is going on, Cancela only sets interrumpir_, which
 * both proceso_ and the request point at.
 */
#include "assets/forms/FRMAsientoAF.h"
#include "assets/AsientosAF.h"
#include "assets/ConclusionAsientoAF.h"
#include "assets/ListadoAsientoAF.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "entries/Numeracion.h"
#include "entries/forms/ConsultasCodigos.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Two fields side by side under their captions.
QHBoxLayout* Par(QWidget* padre, const QString& nombre1, const QString& texto1, QWidget* campo1,
                 const QString& nombre2, const QString& texto2, QWidget* campo2) {
    auto* h = new QHBoxLayout;
    h->addWidget(Etiqueta(padre, nombre1, texto1, campo1));
    h->addWidget(campo1);
    h->addWidget(Etiqueta(padre, nombre2, texto2, campo2));
    h->addWidget(campo2);
    return h;
}

} // namespace

FRMAsientoAF::FRMAsientoAF(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMAsientoAF"));
    setWindowTitle(TituloAsientoAF());
    const ParametrosGenerales& par = Sesion().Parametros;

    auto* tipo = Nombrado(new QGroupBox(QStringLiteral("Tipo de Asiento"), this), QStringLiteral("FRATipo"));
    auto* ft = new QHBoxLayout(tipo);
    COMTipo = Nombrado(new QComboBox(tipo), QStringLiteral("COMTipo"));
    // The kind's code is kept as item data, so CodigoCombo reads "A", "B", "J", "M" or "U" while
    // the user sees the description.
    for (const char* codigo : {"A", "B", "J", "M", "U"})
        COMTipo->addItem(DescripcionTipoAsientoAF(QLatin1String(codigo)), QLatin1String(codigo));
    COMLibro = ComboLibro(tipo, QStringLiteral("COMLibro"));
    ft->addWidget(COMTipo, 1);
    ft->addWidget(COMLibro);

    auto* bienes = Nombrado(new QGroupBox(QStringLiteral("Número de Bien"), this), QStringLiteral("FRABien"));
    TXTDesde = Texto(bienes, QStringLiteral("TXTDesde"), kLargoNumeroBien);
    TXTHasta = Texto(bienes, QStringLiteral("TXTHasta"), kLargoNumeroBien);
    bienes->setLayout(Par(bienes, QStringLiteral("LBLDesde"), QStringLiteral("Desde"), TXTDesde,
                          QStringLiteral("LBLHasta"), QStringLiteral("Hasta"), TXTHasta));

    auto* fechas = new QGroupBox(QStringLiteral("Fecha"), this);
    fechas->setObjectName(QStringLiteral("FRAFecha"));
    TXTFechaDesde = Nombrado(new CampoFecha(fechas), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(fechas), QStringLiteral("TXTFechaHasta"));
    fechas->setLayout(Par(fechas, QStringLiteral("LBLFechaDesde"), QStringLiteral("Desde"), TXTFechaDesde,
                          QStringLiteral("LBLFechaHasta"), QStringLiteral("Hasta"), TXTFechaHasta));

    auto* asiento = Nombrado(new QGroupBox(QStringLiteral("Asiento"), this), QStringLiteral("FRAAsiento"));
    auto* fa = new QFormLayout(asiento);
    TXTFecha = Nombrado(new CampoFecha(asiento), QStringLiteral("TXTFecha"));
    TXTAsiento = Texto(asiento, QStringLiteral("TXTAsiento"), 6);
    COMFormato = Nombrado(new QComboBox(asiento), QStringLiteral("COMFormato"));
    // The item data is the one-character version code that Acepta puts in the request.
    COMFormato->addItem(QStringLiteral("Versión 6.0 Windows"), QStringLiteral("6"));
    COMFormato->addItem(QStringLiteral("Versión 5.0 Windows"), QStringLiteral("5"));
    TXTTexto = Texto(asiento, QStringLiteral("TXTTexto"), 50);
    TXTArchivo = Texto(asiento, QStringLiteral("TXTArchivo"), 0);
    CHKListar = Casilla(asiento, QStringLiteral("CHKListar"), QStringLiteral("Listar Asiento"));
    CHKRevertido = Casilla(asiento, QStringLiteral("CHKRevertido"), QStringLiteral("Asiento Revertido"));
    CHKRenumera = Casilla(asiento, QStringLiteral("CHKRenumera"), QStringLiteral("&Renumera"));
    fa->addRow(Par(asiento, QStringLiteral("LBLFecha"), QStringLiteral("Fecha"), TXTFecha,
                   QStringLiteral("LBLAsiento"), QStringLiteral("Número"), TXTAsiento));
    fa->addRow(Etiqueta(asiento, QStringLiteral("LBLFormato"), QStringLiteral("Formato"), COMFormato),
               COMFormato);
    fa->addRow(Etiqueta(asiento, QStringLiteral("LBLTexto"), QStringLiteral("Texto"), TXTTexto), TXTTexto);
    fa->addRow(Etiqueta(asiento, QStringLiteral("LBLArchivo"), QStringLiteral("Archivo"), TXTArchivo),
               TXTArchivo);
    auto* casillas = new QHBoxLayout;
    for (QCheckBox* c : {CHKListar, CHKRevertido, CHKRenumera})
        casillas->addWidget(c);
    fa->addRow(casillas);

    auto* renglones =
        Nombrado(new QGroupBox(QStringLiteral("Renglones"), this), QStringLiteral("FRARenglones"));
    auto* fr = new QHBoxLayout(renglones);
    TXTCodigo = Texto(renglones, QStringLiteral("TXTCodigo"), 2);
    TXTCasa = Texto(renglones, QStringLiteral("TXTCasa"), 4);
    TXTNumero = Texto(renglones, QStringLiteral("TXTNumero"), 8);
    fr->addWidget(Etiqueta(renglones, QStringLiteral("LBLCodigo"), QStringLiteral("Código"), TXTCodigo));
    fr->addWidget(TXTCodigo);
    fr->addWidget(TXTCasa);
    fr->addWidget(Etiqueta(renglones, QStringLiteral("LBLNumero"), QStringLiteral("Número"), TXTNumero));
    fr->addWidget(TXTNumero);

    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    auto* caja = new QVBoxLayout(this);
    for (QGroupBox* g : {tipo, bienes, fechas, asiento, renglones})
        caja->addWidget(g);
    caja->addLayout(b.fila);

    // Asset numbers are normalised with FormateaNumeroBien when editing ends, and the right button
    // opens the asset query.
    for (CampoTexto* numero : {TXTDesde, TXTHasta}) {
        connect(numero, &QLineEdit::editingFinished, this,
                [numero] { numero->setText(FormateaNumeroBien(numero->text())); });
        ConectaElegirBien(numero);
    }
    // A double click on "Hasta" copies "Desde", which makes a single-asset range.
    connect(TXTHasta, &CampoLinea::DobleClic, this, [this] { TXTHasta->setText(TXTDesde->text()); });
    for (CampoFecha* campo : {TXTFechaDesde, TXTFechaHasta, TXTFecha})
        ConectaCalendario(*this, *campo);
    // A double click proposes the next entry number for the entry date; the context menu lets the
    // user pick an existing entry instead.
    connect(TXTAsiento, &CampoLinea::DobleClic, this, &FRMAsientoAF::ProponeAsiento);
    TXTAsiento->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TXTAsiento, &QWidget::customContextMenuRequested, this, &FRMAsientoAF::EligeAsiento);
    // Changing the kind re-evaluates whether the period group is enabled.
    connect(COMTipo, &QComboBox::currentIndexChanged, this, &FRMAsientoAF::CamposHabilita);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAsientoAF::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMAsientoAF::Cancela);

    // Defaults: the book from the general parameters, the period from PeriodoAnteriorAF to
    // PeriodoActualAF, today as the entry date, zeroed line numbering, and reverted entry checked.
    SeleccionaCodigo(*COMLibro, LibroPorDefecto(par));
    TXTFechaDesde->FijaFecha(par.PeriodoAnteriorAF);
    TXTFechaHasta->FijaFecha(par.PeriodoActualAF);
    TXTFecha->FijaFecha(QDate::currentDate());
    TXTArchivo->setText(ArchivoAsientoAFPorDefecto());
    TXTCodigo->setText(QStringLiteral("00"));
    TXTCasa->setText(QStringLiteral("0000"));
    TXTNumero->setText(QStringLiteral("00000000"));
    CHKRevertido->setChecked(true);
    // Called last so the period group matches the kind selected initially.
    CamposHabilita();
}

void FRMAsientoAF::CamposHabilita() {
    const QString tipo = CodigoCombo(*COMTipo);
    // Only kinds A and B use the period. For the other kinds the whole date group is disabled, so
    // isEnabled() is false for both period fields and Acepta skips checking them.
    const bool conFechas = tipo == u"A" || tipo == u"B";
    TXTFechaDesde->parentWidget()->setEnabled(conFechas);
}

void FRMAsientoAF::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    // Gives back the constructor's defaults: today for the entry date, the previous or current
    // asset period for "Desde" or "Hasta".
    if (&campo == TXTFecha)
        campo.FijaFecha(QDate::currentDate());
    else
        campo.FijaFecha(&campo == TXTFechaDesde ? p.PeriodoAnteriorAF : p.PeriodoActualAF);
}

void FRMAsientoAF::ProponeAsiento() {
    // Without a valid entry date nothing is proposed, because ProximoAsiento numbers by that date.
    if (!TXTFecha->ValorFecha().isValid()) return;
    TXTAsiento->setText(
        ProximoAsiento(Sesion().ConexionPrincipal(), TXTFecha->Fecha(), TablaCabeceraAsientoAF()));
}

void FRMAsientoAF::EligeAsiento() {
    // The entry date is passed for both date arguments. A cancelled choice (empty optional) leaves
    // the number unchanged.
    if (const std::optional<AsientoElegido> a =
            ElegirAsiento(TXTAsiento, TXTFecha, TXTFecha, TipoAsientoAF()))
        TXTAsiento->setText(a->asiento);
}

void FRMAsientoAF::Cancela() {
    // While running, the generation itself asks before the next asset.
    if (proceso_.Procesando())
        interrumpir_ = true;
    else
        reject();
}

void FRMAsientoAF::Acepta() {
    // A click while a run is in progress is ignored.
    if (proceso_.Procesando()) return;
    Interaccion& port = Sesion().Port();
    // Only enabled date fields are checked. An incomplete date fails any of them, and the entry
    // date must also be a valid date. The first bad field gets the message and the focus.
    for (CampoFecha* campo : {TXTFechaDesde, TXTFechaHasta, TXTFecha})
        if (campo->isEnabled() &&
            (campo->Incompleta() || (campo == TXTFecha && !campo->ValorFecha().isValid()))) {
            port.Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
            campo->setFocus();
            return;
        }
    // A blank entry number or file name only moves the focus there, with no message.
    if (TXTAsiento->text().trimmed().isEmpty()) {
        TXTAsiento->setFocus();
        return;
    }
    if (TXTArchivo->text().trimmed().isEmpty()) {
        TXTArchivo->setFocus();
        return;
    }
    const bool listar = CHKListar->isChecked();
    // The output dialog comes before anything is generated, so declining it ends Acepta with
    // nothing written.
    if (listar) {
        FRMSalida salida(plantilla_, {}, Sesion().ConexionPrincipal(), QPrinterInfo::availablePrinterNames(),
                         true, this);
        salida.exec();
        if (!salida.Aceptado()) return;
    }
    PedidoAsientoAF p;
    p.tipo = CodigoCombo(*COMTipo);
    p.libro = CodigoCombo(*COMLibro);
    p.bienDesde = FormateaNumeroBien(TXTDesde->text());
    p.bienHasta = FormateaNumeroBien(TXTHasta->text());
    p.fechaDesde = TXTFechaDesde->Fecha();
    p.fechaHasta = TXTFechaHasta->Fecha();
    p.fecha = TXTFecha->Fecha();
    p.asiento = TXTAsiento->text();
    // Takes the first character of the format's item data, "6" or "5".
    p.version = CodigoCombo(*COMFormato).at(0).toLatin1();
    p.texto = TXTTexto->text();
    p.archivo = TXTArchivo->text().trimmed();
    p.codigo = TXTCodigo->text();
    p.casa = TXTCasa->text();
    p.numero = TXTNumero->text();
    p.revertido = CHKRevertido->isChecked();
    // Cancela sets this flag during a run, so the generation can see the request to stop.
    p.cancelar = &interrumpir_;
    // The completion may change the entry number and line numbering. Writing them back makes the
    // fields show the values that will be used.
    CompletaPedidoAsientoAF(p);
    TXTAsiento->setText(p.asiento);
    TXTCodigo->setText(p.codigo);
    TXTCasa->setText(p.casa);
    TXTNumero->setText(p.numero);
    // The lambda captures `p` and `listar` by reference, so it must run while Acepta is still on
    // the stack.
    proceso_.Ejecuta([&] {
        // The focus goes to Cancelar, which now interrupts the run instead of closing the dialog.
        CMDCancelar->setFocus();
        Genera(p, listar);
    });
}

void FRMAsientoAF::Genera(PedidoAsientoAF& p, bool listar) {
    Conexion& cn = Sesion().ConexionPrincipal();
    ResultadoAsientoAF r;
    // A failed generation ends the run with no listing and no conclusion.
    if (!GeneraAsientoAF(cn, p, r)) return;
    if (listar) {
        // The listing works on a copy, so plantilla_ stays unchanged for the next run.
        TrabajoImpresion t = plantilla_;
        AnfitrionGui anfitrion(this);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        // If the listing cannot be opened, the conclusion is skipped as well.
        if (!motor.AbreListado(t)) return;
        const bool listado = ListaAsientoAF(motor, t, p, r.asiento, plantilla_.FechaListado, cn);
        motor.CierraListado(t);
        // A listing cancelled in its preview ends the run before the import.
        if (!listado) return;
    }
    // Runs last, after any listing; CHKRenumera is passed as the renumbering choice.
    ConcluyeAsientoAF(cn, p, r, CHKRenumera->isChecked());
}
