#include "entries/forms/FRMAsientos.h"
#include "accounts/Comprobantes.h"
#include "accounts/Cotizaciones.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/DetalleImpuestos.h"
#include "entries/FechasAsiento.h"
#include "entries/GeneraAsientos.h"
#include "entries/ListadoAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/forms/ColumnaImporte.h"
#include "entries/forms/ElegirCodigos.h"
#include "entries/forms/FRMComprobantes.h"
#include "entries/forms/FRMImportes.h"
#include "reports/RutinasImpresion.h"
#include "reports/forms/AnfitrionGui.h"
#include "reports/forms/FRMSalida.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoLinea.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using C = GrillaModelo::Columna;

struct Variante {
    const char* caption;
    const char* layout;
    const char* layoutRenglon;
};

const Variante& VarianteDe(const QString& tipo) {
    static const Variante libros{"Asientos", "Asientos", "Asientos Renglon"};
    static const Variante presupuesto{"Asientos de Presupuesto", "Asientos Presup",
                                      "Asientos Presup Renglon"};
    static const Variante pendientes{"Asientos Pendientes", "Asientos Pendtes", "Asientos Pendtes Renglon"};
    return tipo == u"AP" ? presupuesto : tipo == u"AT" ? pendientes : libros;
}

// Stamp columns are shown to users of level 8 and above only.
bool VeSellos() {
    return Sesion().UsuarioActual.mid(8, 1) >= u"8";
}

std::vector<C> ColumnasCabecera() {
    std::vector<C> c;
    for (const auto& [titulo, campo] : {std::pair{"Fecha", "FECHA"},
                                        {"Asiento", "ASIENTO"},
                                        {"Texto", "TEXTO"},
                                        {"Rev.", "REVERSION"},
                                        {"Repet.", "REPETICION"},
                                        {"Cód.", "CODIGO"},
                                        {"Casa", "CASA"},
                                        {"Número", "NUMERO"},
                                        {"Letra", "LETRA"},
                                        {"Clte/Prov.", "CLTEPROV"},
                                        {"Fecha Mov.", "FECHAMOV"},
                                        {"Cód.Texto", "CODTEXT"},
                                        {"Origen", "ORIGEN"}})
        c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    if (VeSellos())
        for (const auto& [titulo, campo] : {std::pair{"Usuario", "USUARIO"},
                                            {"Fecha Alta", "FECALTA"},
                                            {"Usr.Modif.", "USRMODI"},
                                            {"Fecha Modif.", "FECMODI"}})
            c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    return c;
}

std::vector<C> ColumnasRenglon(bool libros) {
    std::vector<C> c;
    for (const auto& [titulo, campo] : {std::pair{"Rng.", "RNG"},
                                        {"Cuenta", "CUENTA"},
                                        {"Nombre de la Cuenta", "NOMCUENTA"},
                                        {"C.Costo", "CCOSTO"},
                                        {"A.Negocio", "ANEGOC"},
                                        {"DH", "DH"}})
        c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    c.push_back(ColumnaImporte(QStringLiteral("Importe M. Local"), QStringLiteral("IMPLOCAL")));
    c.push_back(ColumnaImporte(QStringLiteral("Importe M. Extr."), QStringLiteral("IMPEXTR")));
    for (const auto& [titulo, campo] : {std::pair{"Concepto", "CONCEPTO"},
                                        {"Cód.", "CODIGO"},
                                        {"Casa", "CASA"},
                                        {"Número", "NUMERO"},
                                        {"Cotización", "COTIZACION"}})
        c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    if (libros) {
        for (const auto& [titulo, campo] : {std::pair{"Letra", "LETRA"},
                                            {"Fecha Mov.", "FECHAMOV"},
                                            {"Subdiario", "SUBDIARIO"},
                                            {"Fecha Emisión", "FECEMISION"}})
            c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
        for (const auto& [titulo, campo] : {std::pair{"Neto Gravado", "NETOGRAVADO"},
                                            {"No Gravado", "NOGRAVADO"},
                                            {"Imp. Internos", "IMPINTERNO"},
                                            {"I.V.A.", "IVA"},
                                            {"I.V.A. No Insc.", "IVANOINS"},
                                            {"Percep. I.V.A.", "PRECIVA"},
                                            {"Percep. Ib.", "PERCIBTOS"},
                                            {"Ret. I.V.A.", "RETIVA"},
                                            {"IMPORTE", "IMPORTE"}})
            c.push_back(ColumnaImporte(QString::fromUtf8(titulo), QString::fromLatin1(campo)));
    }
    if (VeSellos())
        for (const auto& [titulo, campo] : {std::pair{"Usuario", "USUARIO"},
                                            {"Fecha Alta", "FECALTA"},
                                            {"Usr.Modif.", "USRMODI"},
                                            {"Fecha Modif.", "FECMODI"}})
            c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
    return c;
}

QDate DateDe(Fecha f) {
    return f > 0 ? FechaADate(f) : QDate();
}

// Typed amounts are read as exact amounts, never through a double.
CampoImporte* CampoDeImporte(QWidget* padre, const QString& nombre, int decimales) {
    auto* c = Nombrado(new CampoImporte(padre), nombre);
    c->FijaDecimales(decimales);
    return c;
}

QString Firmado(const Importe& i) {
    return i.Texto(2);
}

} // namespace

FRMAsientos::FRMAsientos(QWidget* parent) : Formulario(parent) {
    ContextoSesion& s = Sesion();
    const QString tipo =
        s.ModoFormulario.trimmed().isEmpty() ? QStringLiteral("AS") : s.ModoFormulario.trimmed();
    s.ModoFormulario.clear();
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    familia_ = f ? *f : FamiliaLibros();
    setObjectName(QStringLiteral("FRMAsientos"));
    setWindowTitle(QString::fromUtf8(VarianteDe(familia_.tipo).caption));
    CargaBloqueos(familia_.tipo);

    TABAsientos = Nombrado(new QTabWidget(this), QStringLiteral("TABAsientos"));
    ConstruyeLista();
    ConstruyeAsiento();
    ConstruyeRenglon();
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(TABAsientos);
    resize(900, 620);
    ConectaPickers();
    HabilitaPaneles();
}

FRMAsientos::~FRMAsientos() {
    // The fields die with the base: their focus changes must not reach this form any more.
    disconnect(qApp, nullptr, this, nullptr);
}

void FRMAsientos::ConstruyeLista() {
    auto* p = new QWidget;
    TXTFechaDesde = Nombrado(new CampoFecha(p), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(p), QStringLiteral("TXTFechaHasta"));
    const PeriodoAsientos periodo = Periodo();
    TXTFechaDesde->FijaFecha(DateDe(periodo.desde));
    TXTFechaHasta->FijaFecha(DateDe(periodo.hasta));
    Tabla = Nombrado(new Grilla(p), QStringLiteral("Tabla"));
    Tabla->DefineColumnas(ColumnasCabecera());
    Tabla->layout = QString::fromLatin1(VarianteDe(familia_.tipo).layout);
    Tabla->Vista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CMDCerrar = Boton(p, QStringLiteral("CMDCerrar"), QStringLiteral("&Cerrar"));
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(Etiqueta(p, QStringLiteral("LBLFechaDesde"), QStringLiteral("&Desde"), TXTFechaDesde));
    fechas->addWidget(TXTFechaDesde);
    fechas->addWidget(Etiqueta(p, QStringLiteral("LBLFechaHasta"), QStringLiteral("&Hasta"), TXTFechaHasta));
    fechas->addWidget(TXTFechaHasta);
    fechas->addStretch();
    fechas->addWidget(CMDCerrar);
    auto* v = new QVBoxLayout(p);
    v->addLayout(fechas);
    v->addWidget(Tabla, 1);
    TABAsientos->addTab(p, QStringLiteral("Lista"));

    PopUpAsientos = Nombrado(new QMenu(this), QStringLiteral("PopUpAsientos"));
    for (const auto& [texto, comando] : {std::pair{"Nuevo", "N"},
                                         {"Eliminar", "E"},
                                         {"Modificar", "M"},
                                         {"Renumerar", "5"},
                                         {"Copiar", "6"},
                                         {"Eliminación Múltiple", "7"},
                                         {"Listar (Múltiple)", "8"},
                                         {"Renumerar Período", "10"},
                                         {"Revertir", "11"},
                                         {"Autorizar", "12"}}) {
        if (QLatin1String(comando) == u"12" && familia_.tipo != u"AT") continue;
        QAction* a = PopUpAsientos->addAction(QString::fromUtf8(texto));
        a->setData(QString::fromLatin1(comando));
    }
    connect(PopUpAsientos, &QMenu::triggered, this, [this](QAction* a) { Procesar(a->data().toString()); });
    connect(Tabla, &Grilla::menuRegistro, this, &FRMAsientos::MenuAsientos);
    connect(Tabla, &Grilla::teclaEnter, this, [this] {
        Procesar(Tabla->Modelo()->rowCount() > 0 ? QStringLiteral("M") : QStringLiteral("N"));
    });
    connect(Tabla, &Grilla::dobleClic, this, [this] { Procesar(QStringLiteral("M")); });
    connect(CMDCerrar, &QPushButton::clicked, this, &QDialog::reject);
    Tabla->Vista()->installEventFilter(this);
    for (CampoFecha* c : {TXTFechaDesde, TXTFechaHasta})
        connect(c, &QLineEdit::editingFinished, this, &FRMAsientos::HabilitaGrilla);
}

void FRMAsientos::ConstruyeAsiento() {
    auto* p = new QWidget;
    TXTFecha = Nombrado(new CampoFecha(p), QStringLiteral("TXTFecha"));
    CMDLupa = Boton(p, QStringLiteral("CMDLupa"), QStringLiteral("..."));
    CMDLupa->setToolTip(QStringLiteral("Buscar Asiento (F6)"));
    CMDLupa->setFocusPolicy(Qt::NoFocus);
    TXTAsiento = Texto(p, QStringLiteral("TXTAsiento"), 6);
    CMBCodigo = Nombrado(new QComboBox(p), QStringLiteral("CMBCodigo"));
    TXTCasa = Texto(p, QStringLiteral("TXTCasa"), 4);
    TXTNumero = Texto(p, QStringLiteral("TXTNumero"), 8);
    CMDContinuar = Boton(p, QStringLiteral("CMDContinuar"), QStringLiteral("&Continuar"));
    TablaRenglones = Nombrado(new Grilla(p), QStringLiteral("TablaRenglones"));
    TablaRenglones->DefineColumnas(ColumnasRenglon(familia_.libros));
    TablaRenglones->layout = QString::fromLatin1(VarianteDe(familia_.tipo).layoutRenglon);
    TXTTexto = Texto(p, QStringLiteral("TXTTexto"), 50);
    CMBTexto = Nombrado(new QComboBox(p), QStringLiteral("CMBTexto"));
    TXTReversion = Texto(p, QStringLiteral("TXTReversion"), 1);
    TXTRepeticion = Texto(p, QStringLiteral("TXTRepeticion"), 2);
    TXTFAjusteGral = Nombrado(new CampoFecha(p), QStringLiteral("TXTFAjusteGral"));
    LBLDiferencia = Nombrado(new QLabel(QStringLiteral("0.00"), p), QStringLiteral("LBLDiferencia"));
    LBLDiferenciaExtr = Nombrado(new QLabel(QStringLiteral("0.00"), p), QStringLiteral("LBLDiferenciaExtr"));
    LBLEstado = Nombrado(new QLabel(p), QStringLiteral("LBLEstado"));
    const FilaBotones botones = BotonesAceptarCancelar(p);
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    const bool ong = Sesion().Parametros.CodigoVariante.trimmed() == u"ONG";

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Etiqueta(p, QStringLiteral("LBLFecha"), QStringLiteral("&Fecha"), TXTFecha));
    cabecera->addWidget(TXTFecha);
    cabecera->addWidget(CMDLupa);
    cabecera->addWidget(Etiqueta(p, QStringLiteral("LBLAsiento"), QStringLiteral("Asi&ento"), TXTAsiento));
    cabecera->addWidget(TXTAsiento);
    cabecera->addWidget(Etiqueta(p, QStringLiteral("LBLCodigo"),
                                 ong ? QStringLiteral("Do&nante") : QStringLiteral("C&ódigo"), CMBCodigo));
    cabecera->addWidget(CMBCodigo, 1);
    cabecera->addWidget(Etiqueta(p, QStringLiteral("LBLCasa"), QStringLiteral("Cas&a"), TXTCasa));
    cabecera->addWidget(TXTCasa);
    cabecera->addWidget(Etiqueta(p, QStringLiteral("LBLNumero"), QStringLiteral("&Número"), TXTNumero));
    cabecera->addWidget(TXTNumero);
    cabecera->addWidget(CMDContinuar);
    auto* cierre = new QGridLayout;
    cierre->addWidget(Etiqueta(p, QStringLiteral("LBLTexto"), QStringLiteral("&Texto"), TXTTexto), 0, 0);
    cierre->addWidget(TXTTexto, 0, 1, 1, 3);
    cierre->addWidget(CMBTexto, 0, 4);
    cierre->addWidget(Etiqueta(p, QStringLiteral("LBLReversion"), QStringLiteral("Re&v/Rep."), TXTReversion),
                      1, 0);
    auto* rev = new QHBoxLayout;
    rev->addWidget(TXTReversion);
    rev->addWidget(TXTRepeticion);
    cierre->addLayout(rev, 1, 1);
    auto* lblAjuste =
        Etiqueta(p, QStringLiteral("LBLFAjusteGral"), QStringLiteral("F.Ajuste &Gral."), TXTFAjusteGral);
    cierre->addWidget(lblAjuste, 1, 2);
    cierre->addWidget(TXTFAjusteGral, 1, 3);
    cierre->addWidget(new QLabel(QStringLiteral("Diferencia"), p), 2, 0);
    cierre->addWidget(LBLDiferencia, 2, 1);
    cierre->addWidget(LBLDiferenciaExtr, 2, 2);
    cierre->addWidget(LBLEstado, 2, 3);
    cierre->addLayout(botones.fila, 2, 4);
    auto* v = new QVBoxLayout(p);
    v->addLayout(cabecera);
    v->addWidget(TablaRenglones, 1);
    v->addLayout(cierre);
    TABAsientos->addTab(p, QStringLiteral("Asiento"));
    if (!familia_.libros) lblAjuste->hide(), TXTFAjusteGral->hide();
    FijaBotonCancelar(CMDCancelar);

    PopUpRenglones = Nombrado(new QMenu(this), QStringLiteral("PopUpRenglones"));
    for (const auto& [texto, comando] : {std::pair{"Nuevo", "N"},
                                         {"Eliminar Renglón", "E"},
                                         {"Modificar", "M"},
                                         {"Eliminar Todo", "5"},
                                         {"Eliminar Renglones en 0", "6"},
                                         {"Ordenar Débitos-Créditos", "7"},
                                         {"Cambiar Fechas de Ajuste", "8"},
                                         {"Anular Renglones", "9"}}) {
        if (QLatin1String(comando) == u"8" && !familia_.libros) continue;
        QAction* a = PopUpRenglones->addAction(QString::fromUtf8(texto));
        a->setData(QString::fromLatin1(comando));
    }
    connect(PopUpRenglones, &QMenu::triggered, this,
            [this](QAction* a) { ProcesarRenglon(a->data().toString()); });
    connect(TablaRenglones, &Grilla::menuRegistro, this, &FRMAsientos::MenuRenglones);
    connect(TablaRenglones, &Grilla::teclaEnter, this, [this] {
        ProcesarRenglon(TablaRenglones->Modelo()->rowCount() > 0 ? QStringLiteral("M") : QStringLiteral("N"));
    });
    connect(TablaRenglones, &Grilla::dobleClic, this, [this] { ProcesarRenglon(QStringLiteral("M")); });
    TablaRenglones->Vista()->installEventFilter(this);
    // Tab leaves the lines for the closing fields.
    TablaRenglones->Vista()->setTabKeyNavigation(false);
    connect(CMDContinuar, &QPushButton::clicked, this, &FRMAsientos::Continuar);
    connect(CMDLupa, &QPushButton::clicked, this, &FRMAsientos::BuscaAsiento);
    // F6 on the date opens the browser as the button beside it does.
    TXTFecha->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TXTFecha, &QWidget::customContextMenuRequested, this, &FRMAsientos::BuscaAsiento);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAsientos::AceptaAsiento);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMAsientos::CancelaAsiento);
    connect(CMBTexto, &QComboBox::activated, this, [this] {
        const QString codigo = CodigoCombo(*CMBTexto);
        if (!codigo.isEmpty()) TXTTexto->setText(CMBTexto->currentText().left(50));
    });
}

void FRMAsientos::ConstruyeRenglon() {
    auto* p = new QWidget;
    const int decimales = Sesion().Parametros.DecimalesImporte;
    TXTRng = Texto(p, QStringLiteral("TXTRng"), 4);
    CMDContinuarRng = Boton(p, QStringLiteral("CMDContinuarRng"), QStringLiteral("&Continuar"));
    TXTCuenta = Texto(p, QStringLiteral("TXTCuenta"), 13);
    LBLCuenta = Nombrado(new QLabel(p), QStringLiteral("LBLCuenta"));
    TXTCCosto = Texto(p, QStringLiteral("TXTCCosto"), 12);
    LBLCCosto = Nombrado(new QLabel(p), QStringLiteral("LBLCCosto"));
    TXTANegocio = Texto(p, QStringLiteral("TXTANegocio"), 12);
    LBLANegocio = Nombrado(new QLabel(p), QStringLiteral("LBLANegocio"));
    OPTDebe = Nombrado(new QRadioButton(QStringLiteral("&Debe"), p), QStringLiteral("OPTDebe"));
    OPTHaber = Nombrado(new QRadioButton(QStringLiteral("&Haber"), p), QStringLiteral("OPTHaber"));
    OPTDebe->setChecked(true);
    TXTImporte = CampoDeImporte(p, QStringLiteral("TXTImporte"), decimales);
    TXTCotizacion = Nombrado(new CampoNumero(6, p), QStringLiteral("TXTCotizacion"));
    TXTImporteExtr = CampoDeImporte(p, QStringLiteral("TXTImporteExtr"), 2);
    TXTConcepto = Texto(p, QStringLiteral("TXTConcepto"), 30);
    CMBCodigoRng = Nombrado(new QComboBox(p), QStringLiteral("CMBCodigoRng"));
    TXTNumeroRng = Texto(p, QStringLiteral("TXTNumeroRng"), 8);
    TXTLetra = Texto(p, QStringLiteral("TXTLetra"), 1);
    TXTCasaRng = Texto(p, QStringLiteral("TXTCasaRng"), 4);
    TXTFechaMov = Nombrado(new CampoFecha(p), QStringLiteral("TXTFechaMov"));
    TXTFAjuste = Nombrado(new CampoFecha(p), QStringLiteral("TXTFAjuste"));
    TXTImporteAdicional = CampoDeImporte(p, QStringLiteral("TXTImporteAdicional"), decimales);
    TXTSubdiario = Texto(p, QStringLiteral("TXTSubdiario"), 12);
    LBLSubdiario = Nombrado(new QLabel(p), QStringLiteral("LBLSubdiario"));
    TXTFecEmision = Nombrado(new CampoFecha(p), QStringLiteral("TXTFecEmision"));
    CMDImportes = Boton(p, QStringLiteral("CMDImportes"), QStringLiteral("&Importes"));
    CMDAceptarRng = Boton(p, QStringLiteral("CMDAceptarRng"), QStringLiteral("&Aceptar"));
    CMDCancelarRng = Boton(p, QStringLiteral("CMDCancelarRng"), QStringLiteral("&Cancelar"));
    CMDAsientosTipo = Boton(p, QStringLiteral("CMDAsientosTipo"), QStringLiteral("A&sientos Tipo"));
    CMDAsientosInst = Boton(p, QStringLiteral("CMDAsientosInst"), QStringLiteral("A&sientos Inst."));
    CMDComprobantes = Boton(p, QStringLiteral("CMDComprobantes"), QStringLiteral("Co&mprobantes"));
    const bool ong = Sesion().Parametros.CodigoVariante.trimmed() == u"ONG";

    auto* g = new QGridLayout(p);
    int fila = 0;
    auto par = [&](const char* nombre, const QString& texto, QWidget* campo, QWidget* extra = nullptr) {
        auto* e = Etiqueta(p, QString::fromLatin1(nombre), texto, campo);
        g->addWidget(e, fila, 0);
        g->addWidget(campo, fila, 1);
        if (extra) g->addWidget(extra, fila, 2, 1, 2);
        ++fila;
        return e;
    };
    par("LBLRng", QStringLiteral("Rng."), TXTRng, CMDContinuarRng);
    par("LBLTitCuenta", QStringLiteral("C&uenta"), TXTCuenta, LBLCuenta);
    par("LBLTitCCosto", QStringLiteral("C.C&osto"), TXTCCosto, LBLCCosto);
    par("LBLTitANegocio", QStringLiteral("A.N&egocio"), TXTANegocio, LBLANegocio);
    auto* dh = new QHBoxLayout;
    dh->addWidget(OPTDebe);
    dh->addWidget(OPTHaber);
    g->addLayout(dh, fila++, 1);
    par("LBLImporte", QStringLiteral("&Importe"), TXTImporte);
    par("LBLCotizacion", QStringLiteral("Co&tización"), TXTCotizacion);
    par("LBLImporteExtr", QStringLiteral("Importe E&xtr."), TXTImporteExtr);
    par("LBLConcepto", QStringLiteral("Co&ncepto"), TXTConcepto);
    par("LBLCodigoRng", ong ? QStringLiteral("Do&nante") : QStringLiteral("Cód&igo"), CMBCodigoRng);
    par("LBLNumeroRng", ong ? QStringLiteral("Pr&oyecto") : QStringLiteral("Nú&mero"), TXTNumeroRng);
    QList<QWidget*> soloLibros{par("LBLLetra", QStringLiteral("&Letra"), TXTLetra), TXTLetra};
    par("LBLCasaRng", ong ? QStringLiteral("Pr&og.") : QStringLiteral("Ca&sa"), TXTCasaRng);
    soloLibros << par("LBLFechaMov", QStringLiteral("Fecha Mo&v."), TXTFechaMov) << TXTFechaMov;
    soloLibros << par("LBLFAjuste", QStringLiteral("F.Aj&uste"), TXTFAjuste) << TXTFAjuste;
    soloLibros << par("LBLImporteAdicional", QStringLiteral("I&mporte Adicional"), TXTImporteAdicional)
               << TXTImporteAdicional;
    soloLibros << par("LBLTitSubdiario", QStringLiteral("Su&bdiario"), TXTSubdiario, LBLSubdiario)
               << TXTSubdiario << LBLSubdiario;
    soloLibros << par("LBLFecEmision", QStringLiteral("Fec&ha Emisión"), TXTFecEmision, CMDImportes)
               << TXTFecEmision << CMDImportes;
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDAceptarRng, CMDCancelarRng, CMDAsientosTipo, CMDAsientosInst, CMDComprobantes})
        botones->addWidget(b);
    g->addLayout(botones, fila, 0, 1, 4);
    TABAsientos->addTab(p, QStringLiteral("Renglón"));
    if (!familia_.libros)
        for (QWidget* w : soloLibros)
            w->hide();
    CMDComprobantes->setVisible(familia_.libros && Sesion().Parametros.CodigoVariante.trimmed() == u"VELK");

    connect(CMDContinuarRng, &QPushButton::clicked, this, &FRMAsientos::ContinuarRng);
    connect(CMDAceptarRng, &QPushButton::clicked, this, &FRMAsientos::AceptaRenglon);
    connect(CMDCancelarRng, &QPushButton::clicked, this, &FRMAsientos::CancelaRenglon);
    connect(CMDAsientosTipo, &QPushButton::clicked, this, &FRMAsientos::AsientosTipo);
    connect(CMDAsientosInst, &QPushButton::clicked, this, &FRMAsientos::AsientosInst);
    connect(CMDImportes, &QPushButton::clicked, this, &FRMAsientos::Importes);
    connect(CMDComprobantes, &QPushButton::clicked, this, &FRMAsientos::Comprobantes);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (antes == TXTCotizacion && ahora != CMDCancelarRng) SaleCotizacion();
    });
    for (QWidget* w : {static_cast<QWidget*>(TXTImporte), static_cast<QWidget*>(TXTImporteExtr),
                       static_cast<QWidget*>(TXTCotizacion), static_cast<QWidget*>(TXTCuenta),
                       static_cast<QWidget*>(TXTCCosto), static_cast<QWidget*>(TXTANegocio),
                       static_cast<QWidget*>(TXTConcepto), static_cast<QWidget*>(TXTLetra),
                       static_cast<QWidget*>(TXTReversion), static_cast<QWidget*>(TXTCasa),
                       static_cast<QWidget*>(TXTAsiento), static_cast<QWidget*>(TXTTexto),
                       static_cast<QWidget*>(TXTNumero), static_cast<QWidget*>(TXTNumeroRng),
                       static_cast<QWidget*>(TXTImporteAdicional), static_cast<QWidget*>(TXTSubdiario)}) {
        w->installEventFilter(this);
        // A double click, or F5, gives the field's shortcut.
        if (auto* campo = qobject_cast<CampoLinea*>(w))
            connect(campo, &CampoLinea::DobleClic, this, [this, w] { DobleClic(w); });
    }
}

void FRMAsientos::ConectaPickers() {
    const bool libros = familia_.cuentas == u"CUENTAS";
    ConectaPicker(TXTCuenta, [libros](QWidget* c) { return ElegirCuenta(c, libros); });
    ConectaPicker(TXTCCosto, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("CC")); });
    ConectaPicker(TXTANegocio, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("AN")); });
    ConectaPicker(TXTSubdiario, [this](QWidget* c) { return ElegirSubdiario(c, cuenta_.subdiario.left(1)); });
}

void FRMAsientos::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    if (cargado_) return;
    cargado_ = true;
    // The window's own close box leaves the form open: it closes through "&Cerrar" or Escape.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->installEventFilter(this);
    CargaCombo(*CMBCodigo, QStringLiteral("01"), 2, 25);
    CargaCombo(*CMBCodigoRng, QStringLiteral("01"), 2, 25);
    CargaCombo(*CMBTexto, QStringLiteral("73"), 3, 50);
    CMBTexto->insertItem(0, QString(), QString());
    CMBTexto->setCurrentIndex(0);
    Tabla->LeeConfiguracionGrilla();
    TablaRenglones->LeeConfiguracionGrilla();
    HabilitaGrilla();
    TABAsientos->setCurrentIndex(0);
    Tabla->Vista()->setFocus();
}

PeriodoAsientos FRMAsientos::Periodo() const {
    const ParametrosGenerales& p = Sesion().Parametros;
    return familia_.tipo == u"AP" ? PeriodoAsientos{p.IngresoDesdeP, p.IngresoHastaP}
                                  : PeriodoAsientos{p.IngresoDesde, p.IngresoHasta};
}

Fecha FRMAsientos::FechaDe(const CampoFecha* c) const {
    const QDate d = c->ValorFecha();
    return d.isValid() ? DateAFecha(d) : 0;
}

void FRMAsientos::Avisa(const QString& texto, const QString& titulo) {
    Sesion().Port().Mensaje(texto, Icono::Informacion, titulo.isEmpty() ? windowTitle() : titulo);
}

bool FRMAsientos::Pregunta(const QString& texto, const QString& titulo) {
    return Sesion().Port().Pregunta(texto, titulo.isEmpty() ? windowTitle() : titulo, false);
}

void FRMAsientos::HabilitaGrilla() {
    const Fecha desde = FechaDe(TXTFechaDesde), hasta = FechaDe(TXTFechaHasta);
    if (hasta < desde) return;
    const Conexion* cn = Tabla->ConexionActual();
    const ConfiguracionBD& c = cn ? cn->Config() : Sesion().BD;
    Tabla->partes = {};
    Tabla->partes.base = QStringLiteral("SELECT * FROM ") + familia_.cabecera;
    Tabla->partes.condicion = QStringLiteral(" WHERE FECHA >= ") + FechaSQLDesde(desde, c) +
                              QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(hasta, c);
    Tabla->partes.orden = QStringLiteral(" ORDER BY FECHA,ASIENTO");
    Tabla->CargaGrilla();
    if (Tabla->Modelo()->rowCount() > 0 && Tabla->FilaActual() < 0) Tabla->FijaFilaActual(0);
}

void FRMAsientos::HabilitaGrillaIN() {
    const Conexion* cn = TablaRenglones->ConexionActual();
    const ConfiguracionBD& c = cn ? cn->Config() : Sesion().BD;
    TablaRenglones->partes = {};
    TablaRenglones->partes.base = QStringLiteral("SELECT I.*, C.NOMCUENTA FROM ") + familia_.renglones +
                                  QStringLiteral(" I LEFT JOIN ") + familia_.cuentas +
                                  QStringLiteral(" C ON I.CUENTA = C.NROCUENTA");
    TablaRenglones->partes.condicion = QStringLiteral(" WHERE I.FECHA = ") +
                                       FechaSQLDesde(abierto_.FECHA, c) +
                                       QStringLiteral(" AND I.ASIENTO = ") + CadenaSQL(abierto_.ASIENTO, c);
    TablaRenglones->partes.orden = QStringLiteral(" ORDER BY I.FECHA, I.ASIENTO, I.RNG");
    TablaRenglones->CargaGrilla();
    if (TablaRenglones->Modelo()->rowCount() > 0) TablaRenglones->FijaFilaActual(0);
}

void FRMAsientos::ActualizaDiferencias() {
    diferencias_ =
        DiferenciasAsiento(Sesion().ConexionPrincipal(), familia_, abierto_.FECHA, abierto_.ASIENTO);
    // A line open for change leaves the differences until it is saved or cancelled.
    if (comandoRenglon_ == u"M") {
        diferencias_.local -= antes_.IMPSLOCAL;
        diferencias_.extranjero -= antes_.IMPSEXTR;
    }
    LBLDiferencia->setText(Firmado(diferencias_.local));
    LBLDiferenciaExtr->setText(Firmado(diferencias_.extranjero));
}

void FRMAsientos::HabilitaPaneles() {
    const bool hayAsiento = !comando_.isEmpty();
    const bool cabecera = comando_ == u"N" || comando_ == u"5" || comando_ == u"6" || comando_ == u"11";
    const bool abierto = hayAsiento && !cabecera;
    const bool renglon = !comandoRenglon_.isEmpty();
    TABAsientos->setTabEnabled(0, !hayAsiento);
    TABAsientos->setTabEnabled(1, hayAsiento && !renglon);
    TABAsientos->setTabEnabled(2, renglon);
    for (QWidget* w :
         {static_cast<QWidget*>(TXTFecha), static_cast<QWidget*>(CMDLupa), static_cast<QWidget*>(TXTAsiento),
          static_cast<QWidget*>(CMBCodigo), static_cast<QWidget*>(TXTCasa), static_cast<QWidget*>(TXTNumero),
          static_cast<QWidget*>(CMDContinuar)})
        w->setEnabled(cabecera);
    for (QWidget* w : {static_cast<QWidget*>(TablaRenglones), static_cast<QWidget*>(TXTTexto),
                       static_cast<QWidget*>(CMBTexto), static_cast<QWidget*>(TXTReversion),
                       static_cast<QWidget*>(TXTRepeticion), static_cast<QWidget*>(TXTFAjusteGral),
                       static_cast<QWidget*>(CMDAceptar)})
        w->setEnabled(abierto);
    TXTRepeticion->setEnabled(abierto && TXTReversion->text() == u"R");
    FijaBotonCancelar(renglon ? CMDCancelarRng : CMDCancelar);
    static const QHash<QString, QString> estados{{"N", "NUEVO"},     {"M", "MODIFICAR"}, {"6", "COPIAR"},
                                                 {"11", "REVERTIR"}, {"5", "RENUMERAR"}, {"NL", "NUEVO"}};
    LBLEstado->setText(estados.value(comando_));
}

bool FRMAsientos::AsientoActual(AsientoGrilla& a) const {
    const int fila = Tabla->FilaActual();
    if (fila < 0) return false;
    const GrillaModelo& m = *Tabla->Modelo();
    a.fecha = FechaDeValor(m.Valor(fila, m.ColumnaDeCampo(QStringLiteral("FECHA"))));
    a.asiento = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ASIENTO"))).trimmed();
    a.origen = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ORIGEN"))).trimmed();
    return a.fecha > 0;
}

std::vector<AsientoGrilla> FRMAsientos::Seleccionados() const {
    std::vector<AsientoGrilla> r;
    const GrillaModelo& m = *Tabla->Modelo();
    for (int fila : Tabla->FilasSeleccionadas())
        r.push_back({FechaDeValor(m.Valor(fila, m.ColumnaDeCampo(QStringLiteral("FECHA")))),
                     m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ASIENTO"))).trimmed(),
                     m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ORIGEN"))).trimmed()});
    return r;
}

void FRMAsientos::MenuAsientos() {
    for (QAction* a : PopUpAsientos->actions())
        a->setEnabled(!BloqueoQueImpide(BloqueosComando(a->data().toString()), Bloqueos()));
    PopUpAsientos->popup(QCursor::pos());
}

void FRMAsientos::MenuRenglones() {
    for (QAction* a : PopUpRenglones->actions())
        a->setEnabled(!BloqueoQueImpide(BloqueosComandoRenglon(a->data().toString()), Bloqueos()));
    PopUpRenglones->popup(QCursor::pos());
}

void FRMAsientos::Procesar(const QString& comando) {
    // The locks hold whatever started the command: a key cannot do what the menu forbids.
    if (const int bloqueo = BloqueoQueImpide(BloqueosComando(comando), Bloqueos())) {
        VerificaBloqueo(bloqueo);
        return;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    const PeriodoAsientos periodo = Periodo();
    static const QStringList sinFila{"N", "7", "8", "10", "12"};
    AsientoGrilla a;
    if (!sinFila.contains(comando)) {
        if (!AsientoActual(a)) return;
        const QString refusal = ControlPrevio(comando, a, Bloqueos(), periodo);
        if (!refusal.isEmpty()) {
            Avisa(refusal);
            return;
        }
    }
    if (comando == u"E") {
        if (Pregunta(QStringLiteral("Está seguro que desea eliminar todo el Asiento?")))
            BorraAsiento(cn, familia_.tipo, a.fecha, a.asiento);
        HabilitaGrilla();
        return;
    }
    if (comando == u"7" || comando == u"12") {
        const std::vector<AsientoGrilla> sel = Seleccionados();
        if (sel.empty()) {
            Avisa(QStringLiteral("No Hay Asientos Seleccionados.\nSeleccione uno o mas asientos y vuelva a "
                                 "ejecutar la opción."));
            return;
        }
        if (comando == u"7" &&
            Pregunta(QStringLiteral("ADVERTENCIA: Esta opción ELIMINA todos los Asientos seleccionados de la "
                                    "grilla.\nEstá Seguro que desea Continuar?")))
            EliminaAsientos(cn, familia_, sel, Bloqueos(), periodo);
        if (comando == u"12") AutorizaSeleccion(cn, sel, Bloqueos(), periodo);
        HabilitaGrilla();
        return;
    }
    if (comando == u"8") {
        ListaAsiento(QStringLiteral("M"));
        return;
    }
    if (comando == u"10") {
        const QString desde = TXTFechaDesde->text(), hasta = TXTFechaHasta->text();
        if (Pregunta(QStringLiteral("NO ES CONVENIENTE EJECUTAR ESTA OPCION SI HAY USUARIOS OPERANDO EL "
                                    "SISTEMA.\n\nADVERTENCIA: Esta opción RENUMERA todos los Asientos de la "
                                    "grilla.\nDesde el ") +
                         desde + QStringLiteral(" hasta el ") + hasta +
                         QStringLiteral(".\nEstá Seguro que desea Continuar?"),
                     QStringLiteral("Renumerar Período")) &&
            !RenumeraAsientos(cn, familia_.cabecera, FechaDe(TXTFechaDesde), FechaDe(TXTFechaHasta)))
            Sesion().Port().Mensaje(
                QStringLiteral("La Renumeración NO pudo ser efectuada por errores en el Proceso."),
                Icono::Error, windowTitle());
        HabilitaGrilla();
        return;
    }
    if (comando == u"N") {
        const QString refusal = ControlNuevo(Hoy(), Bloqueos(), periodo);
        if (!refusal.isEmpty()) {
            Avisa(refusal);
            return;
        }
    }
    comando_ = comando;
    origen_ = a;
    comandoRenglon_.clear();
    abierto_ = {};
    diferencias_ = {};
    if (comando == u"N") {
        TXTFecha->FijaFecha(DateDe(FechaPropuesta(Hoy(), Bloqueos(), periodo)));
        TXTAsiento->clear();
        TXTCasa->clear();
        TXTNumero->clear();
        OPTDebe->setChecked(true);
        TablaRenglones->CargaArreglo({});
    } else {
        abierto_.FECHA = a.fecha;
        abierto_.ASIENTO = a.asiento;
        Recordset rs;
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), abierto_, familia_.cabecera)) {
            comando_.clear();
            HabilitaGrilla();
            return;
        }
        LeeCabeceraAsiento(rs, abierto_);
        TXTFecha->FijaFecha(DateDe(abierto_.FECHA));
        TXTAsiento->setText(abierto_.ASIENTO.trimmed());
        SeleccionaCodigo(*CMBCodigo, abierto_.CODIGOC);
        TXTCasa->setText(abierto_.CASAC.trimmed());
        TXTNumero->setText(abierto_.NUMEROC.trimmed());
        TXTTexto->setText(abierto_.TEXTO.trimmed());
        TXTReversion->setText(abierto_.REVERSION.trimmed());
        TXTRepeticion->setText(abierto_.REPETICION.trimmed());
        LeeComprobante(abierto_.CODIGOC, cn);
        claseComprobante_ = Sesion().ComprobanteClase;
        copias_ = Sesion().ComprobanteCopias;
        HabilitaGrillaIN();
        ActualizaDiferencias();
    }
    TABAsientos->setCurrentIndex(1);
    HabilitaPaneles();
    if (comando == u"M")
        TablaRenglones->Vista()->setFocus();
    else
        TXTFecha->setFocus();
}

bool FRMAsientos::SaleFecha() {
    const Fecha f = FechaDe(TXTFecha);
    if (comando_ == u"6" && VerificaBloqueo(5)) return false;
    if (f <= 0 || !FechaAdmitida(f, Hoy(), Bloqueos(), Periodo())) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Fuera de Rango"), Icono::Exclamacion,
                                QStringLiteral("Fecha del Asiento"));
        CMDContinuar->setEnabled(false);
        return false;
    }
    CMDContinuar->setEnabled(true);
    return true;
}

void FRMAsientos::SaleAsiento() {
    TXTAsiento->setText(NumeroAsiento(TXTAsiento->text(), Sesion().Parametros.PrefijoAsiento));
}

bool FRMAsientos::SaleCodigo(QComboBox* combo) {
    if (!LeeComprobante(CodigoCombo(*combo), Sesion().ConexionPrincipal()).isEmpty()) return true;
    Sesion().Port().Mensaje(QStringLiteral("Código No Existe"), Icono::Exclamacion,
                            QStringLiteral("Código de Comprobante"));
    return false;
}

void FRMAsientos::Continuar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    if (!SaleFecha()) {
        TXTFecha->setFocus();
        return;
    }
    SaleAsiento();
    TXTCasa->setText(CeroIzquierda(TXTCasa->text(), 4));
    TXTNumero->setText(CeroIzquierda(TXTNumero->text(), 8));
    LeeComprobante(CodigoCombo(*CMBCodigo), cn);
    claseComprobante_ = Sesion().ComprobanteClase;
    ajusteComprobante_ = Sesion().ComprobanteAjuste;
    copias_ = Sesion().ComprobanteCopias;
    for (const auto& [campo, texto] : {std::pair{TXTAsiento, "Falta Número de Asiento"},
                                       {TXTCasa, "Falta Número de Casa"},
                                       {TXTNumero, "Falta Número de Comprobante"}})
        if (campo->text().trimmed().isEmpty()) {
            Avisa(QString::fromUtf8(texto));
            campo->setFocus();
            return;
        }
    const ClaveAsiento nueva{FechaDe(TXTFecha), TXTAsiento->text()};
    const QString refusal =
        ControlNumeracion(cn, familia_, comando_, {origen_.fecha, origen_.asiento}, nueva);
    if (!refusal.isEmpty()) {
        Avisa(refusal);
        return;
    }
    RegistroAsiento r;
    r.FECHA = nueva.fecha;
    r.ASIENTO = nueva.asiento;
    r.CODIGOC = CodigoCombo(*CMBCodigo);
    r.CASAC = TXTCasa->text();
    r.NUMEROC = TXTNumero->text();
    if (comando_ == u"N") {
        if (!CreaCabecera(cn, familia_, r)) return;
        abierto_ = r;
        TXTTexto->setText(abierto_.TEXTO);
        comando_ = QStringLiteral("N");
        HabilitaGrillaIN();
        ActualizaDiferencias();
        // From here on the entry exists: the header is done, the lines begin.
        comando_ = QStringLiteral("NL");
        HabilitaPaneles();
        TablaRenglones->Vista()->setFocus();
        return;
    }
    bool ok = false;
    if (comando_ == u"5")
        ok = MueveAsiento(cn, familia_.tipo, {origen_.fecha, origen_.asiento}, nueva);
    else {
        r.TEXTO = abierto_.TEXTO;
        r.CODTEXT = abierto_.CODTEXT;
        r.REVERSION = abierto_.REVERSION;
        ok = CopiaAsiento(cn, familia_.tipo, {origen_.fecha, origen_.asiento}, r, comando_ == u"11");
    }
    if (ok) VuelveALista();
}

void FRMAsientos::AceptaAsiento() {
    Conexion& cn = Sesion().ConexionPrincipal();
    abierto_.TEXTO = TXTTexto->text();
    abierto_.CODTEXT = CodigoCombo(*CMBTexto);
    abierto_.REVERSION =
        TXTReversion->text().trimmed().isEmpty() ? QStringLiteral("N") : TXTReversion->text();
    abierto_.REPETICION = abierto_.REVERSION == u"R" ? CeroIzquierda(TXTRepeticion->text(), 2) : QString();
    const QString comando = comando_ == u"NL" ? QStringLiteral("N") : comando_;
    if (!::AceptaAsiento(cn, familia_, abierto_, comando)) {
        HabilitaGrillaIN();
        ActualizaDiferencias();
        return;
    }
    textoAnterior_ = abierto_.TEXTO;
    numeroAnterior_ = abierto_.NUMEROC;
    if (copias_ > 0 && (comando != u"M" || Pregunta(QStringLiteral("Desea Imprimir el Cambio?"))))
        ListaAsiento(QStringLiteral("S"));
    VuelveALista();
}

void FRMAsientos::CancelaAsiento() {
    if (!comandoRenglon_.isEmpty()) {
        CancelaRenglon();
        return;
    }
    if (comando_.isEmpty()) {
        reject();
        return;
    }
    if (!abierto_.ASIENTO.isEmpty() && comando_ != u"5" && comando_ != u"6" && comando_ != u"11") {
        ActualizaDiferencias();
        if (!diferencias_.Balancea()) {
            Avisa(QStringLiteral("El Asiento No Balancea"));
            return;
        }
    }
    VuelveALista();
}

void FRMAsientos::VuelveALista() {
    comando_.clear();
    comandoRenglon_.clear();
    HabilitaPaneles();
    TABAsientos->setCurrentIndex(0);
    HabilitaGrilla();
    Tabla->Vista()->setFocus();
}

void FRMAsientos::ProcesarRenglon(const QString& comando) {
    if (const int bloqueo = BloqueoQueImpide(BloqueosComandoRenglon(comando), Bloqueos())) {
        VerificaBloqueo(bloqueo);
        return;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    const int fila = TablaRenglones->FilaActual();
    const GrillaModelo& m = *TablaRenglones->Modelo();
    RegistroAsiento r = abierto_;
    if (fila >= 0) r.RNG = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("RNG"))).trimmed();
    const bool conFila = fila >= 0 && !r.RNG.isEmpty();
    const QString fallo = QStringLiteral("La Opción NO pudo ser efectuada por errores en el Proceso.");
    if (comando == u"N") {
        comandoRenglon_ = comando;
        antes_ = {};
        LimpiaCampos();
        TXTRng->setText(ProximoRenglon(cn, familia_, abierto_.FECHA, abierto_.ASIENTO));
        SeleccionaCodigo(*CMBCodigoRng, abierto_.CODIGOC);
        TXTCasaRng->setText(abierto_.CASAC.trimmed());
        TXTNumeroRng->setText(abierto_.NUMEROC.trimmed());
        if (TXTCotizacion->Valor() == 0)
            TXTCotizacion->FijaValor(
                LeeCotizacion(FechaADate(abierto_.FECHA).toString(QStringLiteral("yyyyMMdd")), cn).tasa1);
        CMDAsientosTipo->setEnabled(comando_ == u"NL");
        CMDAsientosInst->setEnabled(true);
        for (QWidget* w : TABAsientos->widget(2)->findChildren<QWidget*>())
            if (w != TXTRng && w != CMDContinuarRng && w != CMDCancelarRng) w->setEnabled(false);
        TXTRng->setEnabled(true);
        CMDContinuarRng->setEnabled(true);
        HabilitaPaneles();
        TABAsientos->setCurrentIndex(2);
        TXTRng->setFocus();
        TXTRng->selectAll();
        return;
    }
    if (comando == u"M") {
        if (!conFila) return;
        Recordset rs;
        antes_ = r;
        if (!ABMRenglonAsiento(cn, rs, QStringLiteral("R"), antes_, familia_.renglones)) {
            Avisa(QStringLiteral("No se pudo leer el renglón"));
            return;
        }
        LeeRenglonAsiento(rs, antes_);
        comandoRenglon_ = comando;
        MostrarRng();
        for (QWidget* w : TABAsientos->widget(2)->findChildren<QWidget*>())
            w->setEnabled(true);
        TXTRng->setEnabled(false);
        CMDContinuarRng->setEnabled(false);
        CMDAsientosTipo->setEnabled(false);
        CMDAsientosInst->setEnabled(false);
        SaleCuenta();
        ActualizaDiferencias();
        HabilitaPaneles();
        HabilitaSubdiario();
        TABAsientos->setCurrentIndex(2);
        TXTCuenta->setFocus();
        return;
    }
    bool hecho = false;
    if (comando == u"E") {
        if (!conFila) return;
        if (Pregunta(QStringLiteral("Confirma la eliminación del renglón ") + r.RNG))
            hecho = EliminaRenglon(cn, familia_, r);
    } else if (comando == u"5" || comando == u"9") {
        const bool todo = comando == u"5";
        if (!Pregunta(QStringLiteral("Está seguro que desea ") +
                      (todo ? QStringLiteral("eliminar") : QStringLiteral("anular")) +
                      QStringLiteral(" todo el Asiento?")))
            return;
        if (EliminaTodo(cn, familia_, abierto_.FECHA, abierto_.ASIENTO, todo)) VuelveALista();
        return;
    } else if (comando == u"6") {
        if (Pregunta(QStringLiteral("Está seguro que desea eliminar los Renglones en 0?")))
            hecho = EliminaRenglonesEnCero(cn, familia_, abierto_.FECHA, abierto_.ASIENTO);
    } else if (comando == u"7") {
        const QString titulo = QStringLiteral("Ordenar Débitos-Créditos");
        if (Pregunta(QStringLiteral(
                         "ADVERTENCIA: Esta opción ORDENA todos los Renglones de la grilla.\nEstá Seguro "
                         "que desea Continuar?"),
                     titulo)) {
            hecho = RenumeraRenglones(cn, familia_.renglones, abierto_.FECHA, abierto_.ASIENTO);
            if (!hecho) Sesion().Port().Mensaje(fallo, Icono::Error, titulo);
        }
    } else if (comando == u"8") {
        const QString titulo = QStringLiteral("Cambiar Fechas de Ajuste");
        const Fecha ajuste = FechaDe(TXTFAjusteGral);
        if (ajuste <= 0) {
            Sesion().Port().Mensaje(QStringLiteral("Falta Ingresar la Fecha de Ajuste General."),
                                    Icono::Error, titulo);
            return;
        }
        if (Pregunta(
                QStringLiteral("ADVERTENCIA: Esta opción MODIFICA todas las Fechas de Ajuste del Asiento por "
                               "la indicada en la parte inferior del formulario.\nEstá Seguro que desea "
                               "Continuar?"),
                titulo)) {
            hecho = CambiaFechasAjuste(cn, familia_, abierto_.FECHA, abierto_.ASIENTO, ajuste);
            if (!hecho) Sesion().Port().Mensaje(fallo, Icono::Error, titulo);
        }
    }
    if (hecho) {
        HabilitaGrillaIN();
        ActualizaDiferencias();
    }
    TablaRenglones->Vista()->setFocus();
}

void FRMAsientos::LimpiaCampos() {
    for (QLineEdit* l :
         {TXTCuenta, TXTCCosto, TXTANegocio, TXTConcepto, TXTNumeroRng, TXTCasaRng, TXTLetra, TXTSubdiario})
        l->clear();
    for (CampoImporte* n : {TXTImporte, TXTImporteExtr, TXTImporteAdicional})
        n->FijaImporte({});
    for (CampoFecha* f : {TXTFechaMov, TXTFAjuste, TXTFecEmision})
        f->Limpia();
    for (QLabel* l : {LBLCuenta, LBLCCosto, LBLANegocio, LBLSubdiario})
        l->clear();
    impuestos_ = {};
    cuenta_ = {};
}

void FRMAsientos::MostrarRng() {
    const RegistroAsiento& r = antes_;
    TXTRng->setText(r.RNG.trimmed());
    TXTCuenta->setText(r.CUENTA.trimmed());
    TXTCCosto->setText(r.CCOSTO.trimmed());
    TXTANegocio->setText(r.ANEGOC.trimmed());
    (r.DH == u"H" ? OPTHaber : OPTDebe)->setChecked(true);
    TXTImporte->FijaImporte(r.IMPLOCAL);
    TXTCotizacion->FijaValor(r.COTIZACION);
    TXTImporteExtr->FijaImporte(r.IMPEXTR);
    TXTConcepto->setText(r.CONCEPTO.trimmed());
    SeleccionaCodigo(*CMBCodigoRng, r.CODIGO);
    TXTNumeroRng->setText(r.NUMERO.trimmed());
    TXTLetra->setText(r.LETRA.trimmed());
    TXTCasaRng->setText(r.CASA.trimmed());
    TXTFechaMov->FijaFecha(DateDe(r.FECHAMOV));
    TXTFAjuste->FijaFecha(DateDe(r.FAJUSTE));
    TXTImporteAdicional->FijaImporte(r.IMPORTE);
    TXTSubdiario->setText(r.SUBDIARIO.trimmed());
    TXTFecEmision->FijaFecha(DateDe(r.FECEMISION));
    impuestos_ = r;
}

void FRMAsientos::ContinuarRng() {
    const QString rng = CeroIzquierda(TXTRng->text(), 4);
    TXTRng->setText(rng);
    if (rng.isEmpty()) return;
    Recordset rs;
    RegistroAsiento r = abierto_;
    r.RNG = rng;
    if (ABMRenglonAsiento(Sesion().ConexionPrincipal(), rs, QStringLiteral("R"), r, familia_.renglones)) {
        Avisa(QStringLiteral("El renglón ya existe"));
        TXTRng->setFocus();
        return;
    }
    for (QWidget* w : TABAsientos->widget(2)->findChildren<QWidget*>())
        w->setEnabled(true);
    TXTRng->setEnabled(false);
    CMDContinuarRng->setEnabled(false);
    CMDAsientosTipo->setEnabled(comando_ == u"NL");
    TXTCCosto->setEnabled(false);
    TXTANegocio->setEnabled(false);
    HabilitaSubdiario();
    TXTCuenta->setFocus();
}

bool FRMAsientos::SaleCuenta() {
    Conexion& cn = Sesion().ConexionPrincipal();
    const QString refusal = ValidaCuenta(cn, familia_, TXTCuenta->text(), cuenta_);
    LBLCuenta->setText(cuenta_.nombre);
    if (!refusal.isEmpty()) {
        Avisa(refusal);
        return false;
    }
    TXTCuenta->setText(cuenta_.numero);
    TXTCCosto->setEnabled(cuenta_.NecesitaCCosto());
    if (!cuenta_.NecesitaCCosto())
        TXTCCosto->clear();
    else if (TXTCCosto->text().trimmed().isEmpty())
        TXTCCosto->setText(cuenta_.ccosto);
    TXTANegocio->setEnabled(cuenta_.NecesitaANegocio());
    if (!cuenta_.NecesitaANegocio())
        TXTANegocio->clear();
    else if (TXTANegocio->text().trimmed().isEmpty())
        TXTANegocio->setText(cuenta_.anegoc);
    HabilitaSubdiario();
    return true;
}

bool FRMAsientos::SaleCentro(bool area) {
    QLineEdit* campo = area ? TXTANegocio : TXTCCosto;
    if (campo->text().trimmed().isEmpty()) return true;
    QString nombre;
    const QString refusal =
        ValidaCentro(Sesion().ConexionPrincipal(), familia_, cuenta_, campo->text(), area, nombre);
    (area ? LBLANegocio : LBLCCosto)->setText(nombre);
    if (refusal.isEmpty()) return true;
    Sesion().Port().Mensaje(refusal, Icono::Exclamacion, windowTitle());
    return false;
}

bool FRMAsientos::SaleSubdiario() {
    if (TXTSubdiario->text().trimmed().isEmpty()) return true;
    QString nombre;
    const QString refusal =
        ValidaSubdiario(Sesion().ConexionPrincipal(), cuenta_, TXTSubdiario->text(), nombre);
    LBLSubdiario->setText(nombre);
    if (refusal.isEmpty()) return true;
    Avisa(refusal);
    return false;
}

bool FRMAsientos::SaleNumeroRng() {
    TXTNumeroRng->setText(CeroIzquierda(TXTNumeroRng->text(), 8));
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    if (Sesion().ComprobanteAjuste == u"F" && FechaInvalida(TXTNumeroRng->text())) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Inválida"), Icono::Informacion,
                                QStringLiteral("Control de Fecha"));
        return false;
    }
    return true;
}

void FRMAsientos::HabilitaSubdiario() {
    if (!familia_.libros) {
        CMDImportes->setEnabled(false);
        return;
    }
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    const QString clase = Sesion().ComprobanteClase;
    const bool habilita =
        !comandoRenglon_.isEmpty() && !cuenta_.subdiario.isEmpty() && (clase == u"F" || clase == u"P");
    for (QWidget* w : {static_cast<QWidget*>(TXTSubdiario), static_cast<QWidget*>(TXTFecEmision)})
        w->setEnabled(habilita);
    CMDImportes->setEnabled(habilita);
}

RegistroAsiento FRMAsientos::RenglonDelPanel() const {
    RegistroAsiento r = impuestos_;
    r.FECHA = abierto_.FECHA;
    r.ASIENTO = abierto_.ASIENTO;
    r.RNG = TXTRng->text();
    r.CUENTA = TXTCuenta->text().trimmed();
    r.CCOSTO = TXTCCosto->text().trimmed();
    r.ANEGOC = TXTANegocio->text().trimmed();
    r.DH = OPTHaber->isChecked() ? QStringLiteral("H") : QStringLiteral("D");
    r.IMPLOCAL = TXTImporte->ValorImporte();
    r.IMPEXTR = TXTImporteExtr->ValorImporte();
    r.COTIZACION = TXTCotizacion->Valor();
    r.CONCEPTO = TXTConcepto->text();
    r.CODIGO = CodigoCombo(*CMBCodigoRng);
    r.CASA = TXTCasaRng->text().trimmed().isEmpty() ? abierto_.CASAC : CeroIzquierda(TXTCasaRng->text(), 4);
    r.NUMERO = TXTNumeroRng->text().trimmed().isEmpty() ? abierto_.NUMEROC : TXTNumeroRng->text();
    if (familia_.libros) {
        r.LETRA = TXTLetra->text().toUpper();
        r.FECHAMOV = FechaDe(TXTFechaMov) > 0 ? FechaDe(TXTFechaMov) : abierto_.FECHA;
        r.FAJUSTE = FechaDe(TXTFAjuste) > 0 ? FechaDe(TXTFAjuste) : abierto_.FECHA;
        r.IMPORTE = TXTImporteAdicional->ValorImporte();
        r.SUBDIARIO = TXTSubdiario->isEnabled() ? TXTSubdiario->text().trimmed() : QString();
        r.FECEMISION = r.SUBDIARIO.isEmpty() ? 0 : FechaDe(TXTFecEmision);
    }
    // Tax amounts belong only to a line with a subledger account of an account that keeps one.
    if (r.SUBDIARIO.isEmpty() || cuenta_.subdiario.isEmpty()) {
        for (auto campo : {&RegistroAsiento::NETOGRAVADO, &RegistroAsiento::NOGRAVADO,
                           &RegistroAsiento::IMPINTERNO, &RegistroAsiento::IVA, &RegistroAsiento::IVANOINS,
                           &RegistroAsiento::PRECIVA, &RegistroAsiento::PERCIBTOS, &RegistroAsiento::RETIVA})
            r.*campo = Importe();
        r.TASAIVA = 0;
    }
    return r;
}

void FRMAsientos::AceptaRenglon() {
    if (!SaleCuenta()) {
        TXTCuenta->setFocus();
        return;
    }
    for (bool area : {false, true}) {
        QLineEdit* campo = area ? TXTANegocio : TXTCCosto;
        if (campo->isEnabled() && !SaleCentro(area)) {
            campo->setFocus();
            return;
        }
    }
    if (!SaleNumeroRng()) {
        TXTNumeroRng->setFocus();
        return;
    }
    if (familia_.libros && TXTSubdiario->isEnabled() && !cuenta_.subdiario.isEmpty()) {
        if (!SaleSubdiario()) {
            TXTSubdiario->setFocus();
            return;
        }
        if (!TXTSubdiario->text().trimmed().isEmpty() && FechaDe(TXTFecEmision) <= 0) {
            Avisa(QStringLiteral("Falta la Fecha de Emisión"));
            TXTFecEmision->setFocus();
            return;
        }
    }
    RegistroAsiento r = RenglonDelPanel();
    // The VAT books must agree with the line: a split made for another amount is done again.
    if (!r.SUBDIARIO.isEmpty() && !cuenta_.subdiario.isEmpty()) {
        LeeComprobante(r.CODIGO, Sesion().ConexionPrincipal());
        const ReglasImpuestos reglas(Sesion().Parametros.DecimalesImporte,
                                     Sesion().Parametros.CodigoVariante);
        if (reglas.Desajustado(DetalleDeRenglon(r, Sesion().ComprobanteClase))) {
            Avisa(QStringLiteral("El Importe del Renglón cambió: revise el detalle de Importes."));
            Importes();
            return;
        }
    }
    const bool modifica = comandoRenglon_ == u"M";
    if (!GrabaRenglonAsiento(Sesion().ConexionPrincipal(), r, familia_.tipo, modifica)) return;
    recuerdo_ = r;
    comandoRenglon_.clear();
    HabilitaGrillaIN();
    ActualizaDiferencias();
    LimpiaCampos();
    if (modifica) {
        HabilitaPaneles();
        TABAsientos->setCurrentIndex(1);
        TablaRenglones->Vista()->setFocus();
        return;
    }
    ProcesarRenglon(QStringLiteral("N"));
}

void FRMAsientos::CancelaRenglon() {
    comandoRenglon_.clear();
    LimpiaCampos();
    ActualizaDiferencias();
    HabilitaPaneles();
    TABAsientos->setCurrentIndex(1);
    TablaRenglones->Vista()->setFocus();
}

void FRMAsientos::AsientosTipo() {
    if (comando_ != u"NL") return;
    Conexion& cn = Sesion().ConexionPrincipal();
    ElegirCodigo(CMDAsientosTipo, QStringLiteral("CG061"), 2, familia_.libros ? 30 : 60);
    const QString codigo = Sesion().ModoFormulario.trimmed().left(2);
    Sesion().ModoFormulario.clear();
    if (codigo.isEmpty()) return;
    const std::optional<ModeloAsiento> tipo = LeeModeloAsiento(cn, codigo);
    if (!tipo || !Pregunta(QStringLiteral("Está Seguro?"), QStringLiteral("Genera Asiento Tipo"))) return;
    TXTTexto->setText(tipo->cabecera.Texto.trimmed().left(50));
    RegistroAsiento base = RenglonDelPanel();
    if (AplicaAsientoTipo(cn, familia_, *tipo, base)) CancelaRenglon();
}

void FRMAsientos::AsientosInst() {
    if (comandoRenglon_ != u"N") return;
    if (!Pregunta(
            QStringLiteral("Luego de ingresar los datos del renglón, debe seleccionar varias Cuentas.\nDesea "
                           "Continuar?"),
            QStringLiteral("Genera Asiento Instantáneo")))
        return;
    Sesion().ModoFormulario = QStringLiteral("SV");
    const QStringList cuentas = ElegirCuenta(CMDAsientosInst, familia_.cuentas == u"CUENTAS");
    if (cuentas.isEmpty()) return;
    RegistroAsiento base = RenglonDelPanel();
    if (GeneraAsientoInstantaneo(Sesion().ConexionPrincipal(), familia_, cuentas, base)) CancelaRenglon();
}

void FRMAsientos::Importes() {
    // The dialog splits the line's local amount as typed now; the split goes in with the line.
    RegistroAsiento r = impuestos_;
    r.IMPLOCAL = TXTImporte->ValorImporte();
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    if (const std::optional<DetalleImpuestos> d =
            FRMImportes::Edita(DetalleDeRenglon(r, Sesion().ComprobanteClase), this))
        AplicaDetalle(*d, impuestos_);
}

void FRMAsientos::RecalculaImporte(QWidget* control) {
    const double tasa = TXTCotizacion->Valor();
    if (tasa == 0) return;
    const int decimales = Sesion().Parametros.DecimalesImporte;
    if (control == TXTImporteExtr)
        TXTImporteExtr->FijaImporte(ExtranjeroDeLocal(TXTImporte->ValorImporte(), tasa));
    else if (control == TXTImporte)
        TXTImporte->FijaImporte(LocalDeExtranjero(TXTImporteExtr->ValorImporte(), tasa, decimales));
}

void FRMAsientos::DobleClic(QWidget* control) {
    auto absoluto = [](const Importe& i) { return i < Importe() ? -i : i; };
    if (control == TXTImporte)
        TXTImporte->FijaImporte(absoluto(diferencias_.local));
    else if (control == TXTImporteExtr)
        TXTImporteExtr->FijaImporte(absoluto(diferencias_.extranjero));
    else if (control == TXTCotizacion)
        TXTCotizacion->FijaValor(
            LeeCotizacion(FechaADate(abierto_.FECHA).toString(QStringLiteral("yyyyMMdd")),
                          Sesion().ConexionPrincipal())
                .tasa1);
    else if (control == TXTCuenta)
        TXTCuenta->setText(recuerdo_.CUENTA.trimmed());
    else if (control == TXTCCosto)
        TXTCCosto->setText(recuerdo_.CCOSTO.trimmed());
    else if (control == TXTANegocio)
        TXTANegocio->setText(recuerdo_.ANEGOC.trimmed());
    else if (control == TXTConcepto)
        TXTConcepto->setText(recuerdo_.CONCEPTO.trimmed());
    else if (control == TXTLetra)
        TXTLetra->setText(CicloLetra(TXTLetra->text()));
    else if (control == TXTReversion) {
        TXTReversion->setText(CicloReversion(TXTReversion->text()));
        HabilitaPaneles();
    } else if (control == TXTCasa)
        TXTCasa->setText(QStringLiteral("0000"));
    else if (control == TXTAsiento)
        TXTAsiento->setText(
            ProximoAsiento(Sesion().ConexionPrincipal(), FechaDe(TXTFecha), familia_.cabecera));
    else if (control == TXTTexto)
        TXTTexto->setText(textoAnterior_);
    else if (control == TXTNumero)
        TXTNumero->setText(numeroAnterior_);
    else if (control == TXTNumeroRng)
        TXTNumeroRng->setText(recuerdo_.NUMERO.trimmed());
    else if (control == TXTImporteAdicional)
        TXTImporteAdicional->FijaImporte(recuerdo_.IMPORTE);
    else if (control == TXTSubdiario)
        TXTSubdiario->setText(recuerdo_.SUBDIARIO.trimmed());
}

void FRMAsientos::DobleClicFecha(CampoFecha& campo) {
    Fecha f = 0;
    if (&campo == TXTFecha || &campo == TXTFechaDesde)
        f = Periodo().desde;
    else if (&campo == TXTFechaHasta)
        f = Periodo().hasta;
    else if (&campo == TXTFAjusteGral)
        f = Hoy();
    else if (&campo == TXTFechaMov)
        f = recuerdo_.FECHAMOV;
    else if (&campo == TXTFAjuste)
        f = recuerdo_.FAJUSTE;
    else if (&campo == TXTFecEmision)
        f = recuerdo_.FECEMISION;
    f > 0 ? campo.FijaFecha(DateDe(f)) : campo.Limpia();
}

void FRMAsientos::BuscaAsiento() {
    if (!TXTFecha->isEnabled()) return;
    // From the typed date (the period's start when empty) to the period's end.
    if (const std::optional<AsientoElegido> e = ElegirAsiento(TXTFecha, TXTFecha, nullptr, familia_.tipo)) {
        TXTFecha->FijaFecha(DateDe(e->fecha));
        TXTAsiento->setText(e->asiento);
    }
    TXTFecha->setFocus();
}

void FRMAsientos::Comprobantes() {
    if (const auto v = FRMComprobantes::Edita({impuestos_.CODIGOS, impuestos_.NUMEROS}, this)) {
        impuestos_.CODIGOS = v->codigos;
        impuestos_.NUMEROS = v->numeros;
    }
}

void FRMAsientos::SaleCotizacion() {
    if (comandoRenglon_.isEmpty() || cuenta_.numero.isEmpty()) return;
    const int decimales = Sesion().Parametros.DecimalesImporte;
    const std::optional<PropuestaImporte> p =
        PropuestaCotizacion(cuenta_.moneda, TXTImporte->ValorImporte(), TXTImporteExtr->ValorImporte(),
                            TXTCotizacion->Valor(), decimales);
    if (p) (p->extranjero ? TXTImporteExtr : TXTImporte)->FijaImporte(p->importe);
}

void FRMAsientos::done(int resultado) {
    cerrando_ = true;
    Formulario::done(resultado);
}

bool FRMAsientos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Close && objeto == parentWidget() && !cerrando_) {
        evento->ignore();
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_F8 && (objeto == TXTImporte || objeto == TXTImporteExtr)) {
            RecalculaImporte(static_cast<QWidget*>(objeto));
            return true;
        }
        const bool lista = objeto == Tabla->Vista(), renglones = objeto == TablaRenglones->Vista();
        if ((lista || renglones) && (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Delete)) {
            const QString comando = k->key() == Qt::Key_Insert ? QStringLiteral("N") : QStringLiteral("E");
            lista ? Procesar(comando) : ProcesarRenglon(comando);
            return true;
        }
        if ((lista || renglones) && k->key() == Qt::Key_Escape) {
            lista ? reject() : CancelaAsiento();
            return true;
        }
    }
    if (evento->type() == QEvent::FocusIn && objeto == TXTAsiento && comando_ == u"N") {
        const bool fijo = Bloqueos().size() >= 11 && Bloqueos()[10] != u'N';
        if (fijo || TXTAsiento->text().trimmed().isEmpty())
            TXTAsiento->setText(
                ProximoAsiento(Sesion().ConexionPrincipal(), FechaDe(TXTFecha), familia_.cabecera));
        TXTAsiento->setReadOnly(fijo);
    }
    if (evento->type() == QEvent::FocusIn && comandoRenglon_ == u"N" &&
        TXTImporteExtr->ValorImporte().EsCero() && objeto == TXTImporteExtr)
        RecalculaImporte(TXTImporteExtr);
    if (evento->type() == QEvent::FocusIn && comandoRenglon_ == u"N" && TXTImporte->ValorImporte().EsCero() &&
        objeto == TXTImporte && !TXTImporteExtr->ValorImporte().EsCero())
        RecalculaImporte(TXTImporte);
    return Formulario::eventFilter(objeto, evento);
}

void FRMAsientos::Enter(QWidget* control) {
    // Enter leaves a field through its check; a refused value keeps the focus.
    bool sigue = true;
    if (control == TXTFecha)
        sigue = SaleFecha();
    else if (control == TXTAsiento)
        SaleAsiento();
    else if (control == CMBCodigo || control == CMBCodigoRng) {
        sigue = SaleCodigo(static_cast<QComboBox*>(control));
        if (sigue && control == CMBCodigoRng) HabilitaSubdiario();
    } else if (control == TXTCasa)
        TXTCasa->setText(CeroIzquierda(TXTCasa->text(), 4));
    else if (control == TXTNumero)
        TXTNumero->setText(CeroIzquierda(TXTNumero->text(), 8));
    else if (control == TXTCasaRng)
        TXTCasaRng->setText(CeroIzquierda(TXTCasaRng->text(), 4));
    else if (control == TXTRng) {
        ContinuarRng();
        return;
    } else if (control == TXTCuenta) {
        sigue = SaleCuenta();
        if (sigue && (TXTCCosto->isEnabled() || TXTANegocio->isEnabled())) {
            (TXTCCosto->isEnabled() ? TXTCCosto : TXTANegocio)->setFocus();
            return;
        }
        if (sigue) {
            OPTHaber->isChecked() ? OPTHaber->setFocus() : OPTDebe->setFocus();
            return;
        }
    } else if (control == TXTCCosto)
        sigue = SaleCentro(false);
    else if (control == TXTANegocio)
        sigue = SaleCentro(true);
    else if (control == TXTNumeroRng)
        sigue = SaleNumeroRng();
    else if (control == TXTLetra)
        TXTLetra->setText(TXTLetra->text().toUpper());
    else if (control == TXTSubdiario)
        sigue = SaleSubdiario();
    else if (control == TXTReversion) {
        if (TXTReversion->text().trimmed().isEmpty()) TXTReversion->setText(QStringLiteral("N"));
        HabilitaPaneles();
    } else if (control == TXTRepeticion)
        TXTRepeticion->setText(CeroIzquierda(TXTRepeticion->text(), 2));
    else if (control == OPTDebe || control == OPTHaber) {
        if (cuenta_.moneda == u"E") {
            TXTImporteExtr->setFocus();
            return;
        }
    } else if (cuenta_.moneda == u"E" && control == TXTImporteExtr) {
        TXTImporte->setFocus();
        return;
    } else if (cuenta_.moneda == u"E" && control == TXTImporte) {
        TXTImporteAdicional->setFocus();
        return;
    }
    if (!sigue) return;
    if (control == TXTNumero) {
        CMDContinuar->setFocus();
        return;
    }
    Formulario::Enter(control);
}

void FRMAsientos::ListaAsiento(const QString& tipo) {
    Conexion& cn = Sesion().ConexionPrincipal();
    std::vector<ClaveAsiento> claves;
    int copias = 1;
    if (tipo == u"S") {
        claves.push_back({abierto_.FECHA, abierto_.ASIENTO});
        copias = std::max(1, copias_);
    } else {
        for (const AsientoGrilla& a : Seleccionados())
            claves.push_back({a.fecha, a.asiento});
        if (claves.empty()) {
            Avisa(QStringLiteral("No Hay Asientos Seleccionados.\nSeleccione uno o mas asientos y vuelva a "
                                 "ejecutar la opción."));
            return;
        }
    }
    TrabajoImpresion plantilla;
    FRMSalida salida(plantilla, {}, cn, QPrinterInfo::availablePrinterNames(), true, this);
    salida.exec();
    if (!salida.Aceptado()) return;
    // One query per entry: the listing never holds more than the entry it prints.
    std::vector<AsientoListado> asientos;
    for (const ClaveAsiento& c : claves)
        if (auto a = LeeAsientoListado(cn, familia_, c.fecha, c.asiento)) asientos.push_back(std::move(*a));
    const QDate fecha = plantilla.FechaListado.isEmpty()
                            ? QDate::currentDate()
                            : QDate::fromString(plantilla.FechaListado, QStringLiteral("dd/MM/yyyy"));
    for (int copia = 0; copia < copias; ++copia) {
        do {
            TrabajoImpresion t = plantilla;
            AnfitrionGui anfitrion(this);
            RutinasImpresion motor(EntornoDeSesion(&anfitrion));
            if (!ImprimeAsientos(motor, t, asientos, Sesion().Parametros.NombreEmpresa.trimmed(),
                                 fecha.isValid() ? fecha : QDate::currentDate(),
                                 Sesion().Parametros.DecimalesImporte))
                return;
        } while (!Sesion().Port().Pregunta(QStringLiteral("Impresión correcta ?"), windowTitle(), true));
    }
}
