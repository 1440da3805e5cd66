/*
 * Edits one line of the open entry in the entry editor's line tab. Nuevo or Modifica opens the
 * line, the Sale* checks validate account, cost centre, business area, voucher number and
 * subledger as Enter leaves each field, and AceptaRenglon reruns those checks, builds the record
 * with RenglonDelPanel and writes it. The optional comando_ tells whether a line is open and
 * whether it is new or a change. antes_ holds the line being changed, impuestos_ the tax split and
 * related vouchers carried beside the fields, cuenta_ the validated account and recuerdo_ the last
 * accepted line. A new line must pass ContinuarRng, which refuses a taken number, before the rest
 * of the tab unlocks.
 */
#include "entries/forms/PanelRenglonAsiento.h"
#include "accounts/Comprobantes.h"
#include "accounts/Cotizaciones.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/DetalleImpuestos.h"
#include "entries/FechasAsiento.h"
#include "entries/GeneraAsientos.h"
#include "entries/forms/FRMAsientos.h"
#include "entries/forms/FRMComprobantes.h"
#include "entries/forms/FRMImportes.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Typed amounts are read as exact amounts, never through a double.
CampoImporte* CampoDeImporte(QWidget* padre, const QString& nombre, int decimales) {
    // The field is told how many decimals it takes: the panel passes the session's amount decimals
    // for the local and additional amounts and a fixed 2 for the foreign amount.
    auto* c = Nombrado(new CampoImporte(padre), nombre);
    c->FijaDecimales(decimales);
    return c;
}

// Rate 1 of the day of the open entry.
double CotizacionDelDia(Fecha fecha) {
    // The date goes to LeeCotizacion as an eight-digit yyyyMMdd text, so 30 August 2024 becomes
    // 20240830, and only tasa1 of the result is kept.
    return LeeCotizacion(FechaADate(fecha).toString(QStringLiteral("yyyyMMdd")), Sesion().ConexionPrincipal())
        .tasa1;
}

} // namespace

// Builds the tab's controls and lays them out one row each on a four-column grid. It hides the
// book-only rows when the family keeps no books, then wires the buttons, the focus watcher on the
// rate, the event filter, the double-click shortcuts and the code pickers.
PanelRenglonAsiento::PanelRenglonAsiento(FRMAsientos& formulario) : f_(formulario) {
    const FamiliaAsiento& familia = f_.Familia();
    // Local amounts use the session's amount decimals; the foreign amount field below is fixed at
    // 2 whatever this value is.
    const int decimales = Sesion().Parametros.DecimalesImporte;
    TXTRng = Texto(this, QStringLiteral("TXTRng"), 4);
    CMDContinuarRng = Boton(this, QStringLiteral("CMDContinuarRng"), QStringLiteral("&Continuar"));
    TXTCuenta = Texto(this, QStringLiteral("TXTCuenta"), 13);
    LBLCuenta = Nombrado(new QLabel(this), QStringLiteral("LBLCuenta"));
    TXTCCosto = Texto(this, QStringLiteral("TXTCCosto"), 12);
    LBLCCosto = Nombrado(new QLabel(this), QStringLiteral("LBLCCosto"));
    TXTANegocio = Texto(this, QStringLiteral("TXTANegocio"), 12);
    LBLANegocio = Nombrado(new QLabel(this), QStringLiteral("LBLANegocio"));
    OPTDebe = Nombrado(new QRadioButton(QStringLiteral("&Debe"), this), QStringLiteral("OPTDebe"));
    OPTHaber = Nombrado(new QRadioButton(QStringLiteral("&Haber"), this), QStringLiteral("OPTHaber"));
    // Debit is the starting side; MostrarRng switches to credit only when the stored side is H.
    OPTDebe->setChecked(true);
    TXTImporte = CampoDeImporte(this, QStringLiteral("TXTImporte"), decimales);
    TXTCotizacion = Nombrado(new CampoNumero(6, this), QStringLiteral("TXTCotizacion"));
    TXTImporteExtr = CampoDeImporte(this, QStringLiteral("TXTImporteExtr"), 2);
    TXTConcepto = Texto(this, QStringLiteral("TXTConcepto"), 30);
    CMBCodigoRng = Nombrado(new QComboBox(this), QStringLiteral("CMBCodigoRng"));
    TXTNumeroRng = Texto(this, QStringLiteral("TXTNumeroRng"), 8);
    TXTLetra = Texto(this, QStringLiteral("TXTLetra"), 1);
    TXTCasaRng = Texto(this, QStringLiteral("TXTCasaRng"), 4);
    TXTFechaMov = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaMov"));
    TXTFAjuste = Nombrado(new CampoFecha(this), QStringLiteral("TXTFAjuste"));
    TXTImporteAdicional = CampoDeImporte(this, QStringLiteral("TXTImporteAdicional"), decimales);
    TXTSubdiario = Texto(this, QStringLiteral("TXTSubdiario"), 12);
    LBLSubdiario = Nombrado(new QLabel(this), QStringLiteral("LBLSubdiario"));
    TXTFecEmision = Nombrado(new CampoFecha(this), QStringLiteral("TXTFecEmision"));
    CMDImportes = Boton(this, QStringLiteral("CMDImportes"), QStringLiteral("&Importes"));
    CMDAceptarRng = Boton(this, QStringLiteral("CMDAceptarRng"), QStringLiteral("&Aceptar"));
    CMDCancelarRng = Boton(this, QStringLiteral("CMDCancelarRng"), QStringLiteral("&Cancelar"));
    CMDAsientosTipo = Boton(this, QStringLiteral("CMDAsientosTipo"), QStringLiteral("A&sientos Tipo"));
    CMDAsientosInst = Boton(this, QStringLiteral("CMDAsientosInst"), QStringLiteral("A&sientos Inst."));
    CMDComprobantes = Boton(this, QStringLiteral("CMDComprobantes"), QStringLiteral("Co&mprobantes"));
    // Under the ONG variant code only the captions of the code, number and house rows change; the
    // fields and what they store stay the same.
    const bool ong = Sesion().Parametros.CodigoVariante.trimmed() == u"ONG";

    auto* g = new QGridLayout(this);
    int fila = 0;
    // Each call adds one grid row: the caption in column 0, the field in column 1 and an optional
    // extra widget spanning columns 2 and 3. It returns the caption so the caller can collect it
    // with the field for hiding.
    auto par = [&](const char* nombre, const QString& texto, QWidget* campo, QWidget* extra = nullptr) {
        auto* e = Etiqueta(this, QString::fromLatin1(nombre), texto, campo);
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
    // The Debe/Haber pair takes column 1 of a row of its own, with no caption.
    g->addLayout(dh, fila++, 1);
    par("LBLImporte", QStringLiteral("&Importe"), TXTImporte);
    par("LBLCotizacion", QStringLiteral("Co&tización"), TXTCotizacion);
    par("LBLImporteExtr", QStringLiteral("Importe E&xtr."), TXTImporteExtr);
    par("LBLConcepto", QStringLiteral("Co&ncepto"), TXTConcepto);
    par("LBLCodigoRng", ong ? QStringLiteral("Do&nante") : QStringLiteral("Cód&igo"), CMBCodigoRng);
    par("LBLNumeroRng", ong ? QStringLiteral("Pr&oyecto") : QStringLiteral("Nú&mero"), TXTNumeroRng);
    // soloLibros collects the captions and widgets that exist only for a books family: letter,
    // movement date, adjustment date, additional amount, subledger with its name label, and
    // emission date with the Importes button.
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
    // The action buttons take the last row across all four columns.
    g->addLayout(botones, fila, 0, 1, 4);
    if (!familia.libros)
        for (QWidget* w : soloLibros)
            w->hide();
    // Comprobantes is visible only for a books family whose variant code is VELK.
    CMDComprobantes->setVisible(familia.libros && Sesion().Parametros.CodigoVariante.trimmed() == u"VELK");

    connect(CMDContinuarRng, &QPushButton::clicked, this, &PanelRenglonAsiento::ContinuarRng);
    connect(CMDAceptarRng, &QPushButton::clicked, this, &PanelRenglonAsiento::AceptaRenglon);
    connect(CMDCancelarRng, &QPushButton::clicked, this, &PanelRenglonAsiento::CancelaRenglon);
    connect(CMDAsientosTipo, &QPushButton::clicked, this, &PanelRenglonAsiento::AsientosTipo);
    connect(CMDAsientosInst, &QPushButton::clicked, this, &PanelRenglonAsiento::AsientosInst);
    connect(CMDImportes, &QPushButton::clicked, this, &PanelRenglonAsiento::Importes);
    connect(CMDComprobantes, &QPushButton::clicked, this, &PanelRenglonAsiento::Comprobantes);
    // Leaving the rate field runs SaleCotizacion, except when the focus goes to Cancel, so a
    // cancel does not first rewrite an amount from the rate.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        if (antes == TXTCotizacion && ahora != CMDCancelarRng) SaleCotizacion();
    });
    // These fields send their key and focus events through eventFilter, which handles F8 and the
    // amount proposals on entering an amount field.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTImporte, TXTImporteExtr, TXTCotizacion, TXTCuenta,
                                                      TXTCCosto, TXTANegocio, TXTConcepto, TXTLetra,
                                                      TXTNumeroRng, TXTImporteAdicional, TXTSubdiario}) {
        w->installEventFilter(this);
        // A double click, or F5, gives the field's shortcut.
        if (auto* campo = qobject_cast<CampoLinea*>(w))
            connect(campo, &CampoLinea::DobleClic, this, [this, w] { DobleClic(w); });
    }
    // The account picker gets the books flag only when the family's accounts table is CUENTAS.
    const bool libros = familia.cuentas == u"CUENTAS";
    ConectaPicker(TXTCuenta, [libros](QWidget* c) { return ElegirCuenta(c, libros); });
    ConectaPicker(TXTCCosto, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("CC")); });
    ConectaPicker(TXTANegocio, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("AN")); });
    // The subledger picker is filtered by the first character of the validated account's
    // subledger, so it depends on cuenta_ being loaded by SaleCuenta.
    ConectaPicker(TXTSubdiario, [this](QWidget* c) { return ElegirSubdiario(c, cuenta_.subdiario.left(1)); });
}

// Dropping every connection from the application object to this panel also drops the focusChanged
// lambda, which reads panel members.
PanelRenglonAsiento::~PanelRenglonAsiento() {
    // The fields die after this part of the panel: their focus changes must not reach it any more.
    disconnect(qApp, nullptr, this, nullptr);
}

// Callers that use this re-disable the line number and Continue right after, since those must stay
// locked once a line is open.
void PanelRenglonAsiento::HabilitaTodo() {
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(true);
}

// Clears the fields and proposes the next line number for the open entry's date and number. It
// fills code, house and number from the entry header, then locks everything but the number,
// Continue and Cancel until ContinuarRng accepts the number.
void PanelRenglonAsiento::Nuevo() {
    const RegistroAsiento& abierto = f_.Asiento().Abierto();
    comando_ = ComandoRenglon::Nuevo;
    // Emptied so no earlier changed line lingers in antes_.
    antes_ = {};
    LimpiaCampos();
    TXTRng->setText(
        ProximoRenglon(Sesion().ConexionPrincipal(), f_.Familia(), abierto.FECHA, abierto.ASIENTO));
    SeleccionaCodigo(*CMBCodigoRng, abierto.CODIGOC);
    TXTCasaRng->setText(abierto.CASAC.trimmed());
    TXTNumeroRng->setText(abierto.NUMEROC.trimmed());
    // LimpiaCampos leaves the rate alone, so a rate already typed carries from line to line; only
    // a zero rate is replaced by the day's rate for the entry date.
    if (TXTCotizacion->Valor() == 0) TXTCotizacion->FijaValor(CotizacionDelDia(abierto.FECHA));
    CMDAsientosTipo->setEnabled(f_.Asiento().NuevoConLineas());
    CMDAsientosInst->setEnabled(true);
    // From here until the number is accepted, only the line number, Continue and Cancel can be
    // used.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != TXTRng && w != CMDContinuarRng && w != CMDCancelarRng) w->setEnabled(false);
    TXTRng->setEnabled(true);
    CMDContinuarRng->setEnabled(true);
    f_.HabilitaPaneles();
    f_.TABAsientos->setCurrentIndex(2);
    TXTRng->setFocus();
    TXTRng->selectAll();
}

// Reads the stored line whose key is in r with an R command, shows it and opens every field except
// the line number, Continue and the template buttons. On a failed read it warns and returns with
// comando_ and the fields untouched.
void PanelRenglonAsiento::Modifica(const RegistroAsiento& r) {
    Recordset rs;
    antes_ = r;
    if (!ABMRenglonAsiento(Sesion().ConexionPrincipal(), rs, QStringLiteral("R"), antes_,
                           f_.Familia().renglones)) {
        f_.Avisa(QStringLiteral("No se pudo leer el renglón"));
        return;
    }
    // The read fills antes_ with the whole stored line, which MostrarRng shows and EnCambio
    // exposes.
    LeeRenglonAsiento(rs, antes_);
    comando_ = ComandoRenglon::Modificar;
    MostrarRng();
    HabilitaTodo();
    TXTRng->setEnabled(false);
    CMDContinuarRng->setEnabled(false);
    CMDAsientosTipo->setEnabled(false);
    CMDAsientosInst->setEnabled(false);
    // SaleCuenta loads cuenta_ from the shown account, which decides whether cost centre and
    // business area stay enabled and whether the subledger can be used; a refusal here is only
    // warned about.
    SaleCuenta();
    f_.Asiento().ActualizaDiferencias();
    f_.HabilitaPaneles();
    // Runs after comando_ is set, because HabilitaSubdiario enables the subledger only while a
    // line command is open.
    HabilitaSubdiario();
    f_.TABAsientos->setCurrentIndex(2);
    TXTCuenta->setFocus();
}

// Clears texts, amounts, dates, name labels, the tax split and the validated account. The rate,
// the Debe/Haber choice, the code combo and recuerdo_ keep their values.
void PanelRenglonAsiento::LimpiaCampos() {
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

// Copies antes_ into the fields, trimming stored text. It seeds impuestos_ with the whole line so
// its tax split and related vouchers survive into RenglonDelPanel.
void PanelRenglonAsiento::MostrarRng() {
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
    TXTFechaMov->FijaFecha(r.FECHAMOV);
    TXTFAjuste->FijaFecha(r.FAJUSTE);
    TXTImporteAdicional->FijaImporte(r.IMPORTE);
    TXTSubdiario->setText(r.SUBDIARIO.trimmed());
    TXTFecEmision->FijaFecha(r.FECEMISION);
    impuestos_ = r;
}

void PanelRenglonAsiento::ContinuarRng() {
    // The typed number goes through CeroIzquierda with width 4 and is written back, so the
    // existence check and the later write use the same form. An empty result stops here with
    // nothing enabled.
    const QString rng = CeroIzquierda(TXTRng->text(), 4);
    TXTRng->setText(rng);
    if (rng.isEmpty()) return;
    Recordset rs;
    RegistroAsiento r = f_.Asiento().Abierto();
    r.RNG = rng;
    // A successful read means the number is already taken in this entry, so it is refused and the
    // focus stays on the number.
    if (ABMRenglonAsiento(Sesion().ConexionPrincipal(), rs, QStringLiteral("R"), r, f_.Familia().renglones)) {
        f_.Avisa(QStringLiteral("El renglón ya existe"));
        TXTRng->setFocus();
        return;
    }
    // Accepting the number unlocks the tab. Cost centre and business area stay off until
    // SaleCuenta knows whether the account asks for them.
    HabilitaTodo();
    TXTRng->setEnabled(false);
    CMDContinuarRng->setEnabled(false);
    CMDAsientosTipo->setEnabled(f_.Asiento().NuevoConLineas());
    TXTCCosto->setEnabled(false);
    TXTANegocio->setEnabled(false);
    HabilitaSubdiario();
    TXTCuenta->setFocus();
}

// Validates the typed account into cuenta_ and shows its name even on refusal. On success it
// rewrites the field with the account's number. Cost centre and business area are enabled only
// when the account needs them, cleared when it does not, and an empty one takes the account's
// default.
bool PanelRenglonAsiento::SaleCuenta() {
    const QString refusal =
        ValidaCuenta(Sesion().ConexionPrincipal(), f_.Familia(), TXTCuenta->text(), cuenta_);
    LBLCuenta->setText(cuenta_.nombre);
    if (!refusal.isEmpty()) {
        f_.Avisa(refusal);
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

// area picks the business-area field instead of the cost centre. An empty field passes. Otherwise
// the code is checked against cuenta_ and its name shown, and a refusal goes out as an exclamation
// message under the form's title rather than through f_.Avisa.
bool PanelRenglonAsiento::SaleCentro(bool area) {
    QLineEdit* campo = area ? TXTANegocio : TXTCCosto;
    if (campo->text().trimmed().isEmpty()) return true;
    QString nombre;
    const QString refusal =
        ValidaCentro(Sesion().ConexionPrincipal(), f_.Familia(), cuenta_, campo->text(), area, nombre);
    (area ? LBLANegocio : LBLCCosto)->setText(nombre);
    if (refusal.isEmpty()) return true;
    Sesion().Port().Mensaje(refusal, Icono::Exclamacion, f_.windowTitle());
    return false;
}

// An empty subledger passes; a typed one is checked against the validated account and its name is
// shown whether or not it is refused.
bool PanelRenglonAsiento::SaleSubdiario() {
    if (TXTSubdiario->text().trimmed().isEmpty()) return true;
    QString nombre;
    const QString refusal =
        ValidaSubdiario(Sesion().ConexionPrincipal(), cuenta_, TXTSubdiario->text(), nombre);
    LBLSubdiario->setText(nombre);
    if (refusal.isEmpty()) return true;
    f_.Avisa(refusal);
    return false;
}

// Writes the number back through CeroIzquierda with width 8 and loads the combo's voucher type
// into the session. When the session's ComprobanteAjuste is F, the number itself must pass
// FechaInvalida.
bool PanelRenglonAsiento::SaleNumeroRng() {
    TXTNumeroRng->setText(CeroIzquierda(TXTNumeroRng->text(), 8));
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    if (Sesion().ComprobanteAjuste == u"F" && FechaInvalida(TXTNumeroRng->text())) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Inválida"), Icono::Informacion,
                                QStringLiteral("Control de Fecha"));
        return false;
    }
    return true;
}

// Subledger, emission date and Importes are enabled together only when all of these hold: a books
// family, an open line command, an account with a subledger, and a voucher class of F or P.
// Outside books only Importes is switched off, since the other two are hidden.
void PanelRenglonAsiento::HabilitaSubdiario() {
    if (!f_.Familia().libros) {
        CMDImportes->setEnabled(false);
        return;
    }
    // LeeComprobante loads the session state that ComprobanteClase is read from, so it must run
    // first and again whenever the code may have changed.
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    const QString clase = Sesion().ComprobanteClase;
    const bool habilita = comando_ && !cuenta_.subdiario.isEmpty() && (clase == u"F" || clase == u"P");
    for (QWidget* w : std::initializer_list<QWidget*>{TXTSubdiario, TXTFecEmision, CMDImportes})
        w->setEnabled(habilita);
}

// Builds the record to write from the fields, starting from impuestos_ so the tax split and
// related vouchers ride along. Date and entry number always come from the open entry, never from
// the fields.
RegistroAsiento PanelRenglonAsiento::RenglonDelPanel() const {
    const RegistroAsiento& abierto = f_.Asiento().Abierto();
    RegistroAsiento r = impuestos_;
    r.FECHA = abierto.FECHA;
    r.ASIENTO = abierto.ASIENTO;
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
    // An empty house or number falls back to the entry header, so a blank house field stores
    // abierto.CASAC; a typed house goes through CeroIzquierda with width 4.
    r.CASA = TXTCasaRng->text().trimmed().isEmpty() ? abierto.CASAC : CeroIzquierda(TXTCasaRng->text(), 4);
    r.NUMERO = TXTNumeroRng->text().trimmed().isEmpty() ? abierto.NUMEROC : TXTNumeroRng->text();
    if (f_.Familia().libros) {
        const Fecha mov = TXTFechaMov->Fecha(), ajuste = TXTFAjuste->Fecha();
        r.LETRA = TXTLetra->text().toUpper();
        // A date field left at zero or below stores the entry date instead.
        r.FECHAMOV = mov > 0 ? mov : abierto.FECHA;
        r.FAJUSTE = ajuste > 0 ? ajuste : abierto.FECHA;
        r.IMPORTE = TXTImporteAdicional->ValorImporte();
        // A disabled subledger stores nothing, and with no subledger the emission date is stored
        // as 0.
        r.SUBDIARIO = TXTSubdiario->isEnabled() ? TXTSubdiario->text().trimmed() : QString();
        r.FECEMISION = r.SUBDIARIO.isEmpty() ? 0 : TXTFecEmision->Fecha();
    }
    // Tax amounts belong only to a line with a subledger account of an account that keeps one.
    if (r.SUBDIARIO.isEmpty() || cuenta_.subdiario.isEmpty()) {
        // Clears every tax amount and the VAT rate, which impuestos_ may still carry from a split
        // made while the line had a subledger.
        for (auto campo : {&RegistroAsiento::NETOGRAVADO, &RegistroAsiento::NOGRAVADO,
                           &RegistroAsiento::IMPINTERNO, &RegistroAsiento::IVA, &RegistroAsiento::IVANOINS,
                           &RegistroAsiento::PRECIVA, &RegistroAsiento::PERCIBTOS, &RegistroAsiento::RETIVA})
            r.*campo = Importe();
        r.TASAIVA = 0;
    }
    return r;
}

// Reruns each leave-check in field order and puts the focus on the first field that fails, then
// writes the line. After a write it remembers the line, closes the command and refreshes the grid
// and differences. It then returns to the line list after a change or opens the next new line.
void PanelRenglonAsiento::AceptaRenglon() {
    if (!SaleCuenta()) {
        TXTCuenta->setFocus();
        return;
    }
    // Only enabled centre fields are checked: false is the cost centre, true the business area.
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
    if (f_.Familia().libros && TXTSubdiario->isEnabled() && !cuenta_.subdiario.isEmpty()) {
        if (!SaleSubdiario()) {
            TXTSubdiario->setFocus();
            return;
        }
        // A subledger with an emission date of zero or below is refused.
        if (!TXTSubdiario->text().trimmed().isEmpty() && TXTFecEmision->Fecha() <= 0) {
            f_.Avisa(QStringLiteral("Falta la Fecha de Emisión"));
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
            f_.Avisa(QStringLiteral("El Importe del Renglón cambió: revise el detalle de Importes."));
            Importes();
            return;
        }
    }
    const bool modifica = comando_ == ComandoRenglon::Modificar;
    // On a failed write the fields and the command stay as they are, so the user can correct and
    // accept again.
    if (!GrabaRenglonAsiento(Sesion().ConexionPrincipal(), r, f_.Familia().tipo, modifica)) return;
    recuerdo_ = r;
    // The command is closed before the entry side reacts, so the panel reports no open line while
    // it runs.
    comando_.reset();
    f_.Asiento().HabilitaGrillaIN();
    f_.Asiento().ActualizaDiferencias();
    LimpiaCampos();
    if (modifica)
        f_.Asiento().VuelveARenglones();
    else
        f_.Asiento().ProcesarRenglon(ComandoRenglon::Nuevo);
}

// Drops the line without writing: no command, empty fields, differences recomputed and back to the
// line list.
void PanelRenglonAsiento::CancelaRenglon() {
    comando_.reset();
    LimpiaCampos();
    f_.Asiento().ActualizaDiferencias();
    f_.Asiento().VuelveARenglones();
}

// Opens the template picker, which hands its choice back through Sesion().ModoFormulario. The
// first two characters are read and the mode is cleared at once. With the template found and
// confirmed, its header text, cut to 50 characters, becomes the entry text, and the panel's
// current line is the base the template applies to.
void PanelRenglonAsiento::AsientosTipo() {
    if (!f_.Asiento().NuevoConLineas()) return;
    Conexion& cn = Sesion().ConexionPrincipal();
    ElegirCodigo(CMDAsientosTipo, QStringLiteral("CG061"), 2, f_.Familia().libros ? 30 : 60);
    const QString codigo = Sesion().ModoFormulario.trimmed().left(2);
    Sesion().ModoFormulario.clear();
    if (codigo.isEmpty()) return;
    const std::optional<ModeloAsiento> tipo = LeeModeloAsiento(cn, codigo);
    if (!tipo || !f_.Pregunta(QStringLiteral("Está Seguro?"), QStringLiteral("Genera Asiento Tipo"))) return;
    f_.TXTTexto->setText(tipo->cabecera.Texto.trimmed().left(50));
    RegistroAsiento base = RenglonDelPanel();
    // AplicaAsientoTipo has already written the template lines, so CancelaRenglon only resets the
    // panel and returns to the list.
    if (AplicaAsientoTipo(cn, f_.Familia(), *tipo, base)) CancelaRenglon();
}

// Works only for a new line. After confirmation it sets ModoFormulario to SV before the account
// picker, which returns the chosen accounts. An empty choice stops; otherwise lines are generated
// from the panel's line for each account, and success resets the panel.
void PanelRenglonAsiento::AsientosInst() {
    if (comando_ != ComandoRenglon::Nuevo) return;
    if (!f_.Pregunta(
            QStringLiteral("Luego de ingresar los datos del renglón, debe seleccionar varias Cuentas.\nDesea "
                           "Continuar?"),
            QStringLiteral("Genera Asiento Instantáneo")))
        return;
    Sesion().ModoFormulario = QStringLiteral("SV");
    const QStringList cuentas = ElegirCuenta(CMDAsientosInst, f_.Familia().cuentas == u"CUENTAS");
    if (cuentas.isEmpty()) return;
    RegistroAsiento base = RenglonDelPanel();
    if (GeneraAsientoInstantaneo(Sesion().ConexionPrincipal(), f_.Familia(), cuentas, base)) CancelaRenglon();
}

void PanelRenglonAsiento::Importes() {
    // The dialog splits the line's local amount as typed now; the split goes in with the line.
    RegistroAsiento r = impuestos_;
    // Passing the current field amount keeps the dialog from splitting a stale local amount kept
    // in impuestos_.
    r.IMPLOCAL = TXTImporte->ValorImporte();
    LeeComprobante(CodigoCombo(*CMBCodigoRng), Sesion().ConexionPrincipal());
    // A cancelled dialog leaves impuestos_ unchanged; an accepted one applies the edited split to
    // it, and AceptaRenglon later writes it with the line.
    if (const std::optional<DetalleImpuestos> d =
            FRMImportes::Edita(DetalleDeRenglon(r, Sesion().ComprobanteClase), &f_))
        AplicaDetalle(*d, impuestos_);
}

void PanelRenglonAsiento::Comprobantes() {
    // Edits the related voucher codes and numbers kept in impuestos_; a cancel leaves them as they
    // were.
    if (const auto v = FRMComprobantes::Edita({impuestos_.CODIGOS, impuestos_.NUMEROS}, &f_)) {
        impuestos_.CODIGOS = v->codigos;
        impuestos_.NUMEROS = v->numeros;
    }
}

// Derives one amount from the other with the typed rate: asking for the foreign field converts the
// local amount, asking for the local field converts the foreign amount with the session decimals.
// A zero rate leaves both fields untouched.
void PanelRenglonAsiento::RecalculaImporte(QWidget* control) {
    const double tasa = TXTCotizacion->Valor();
    if (tasa == 0) return;
    const int decimales = Sesion().Parametros.DecimalesImporte;
    if (control == TXTImporteExtr)
        TXTImporteExtr->FijaImporte(ExtranjeroDeLocal(TXTImporte->ValorImporte(), tasa));
    else if (control == TXTImporte)
        TXTImporte->FijaImporte(LocalDeExtranjero(TXTImporteExtr->ValorImporte(), tasa, decimales));
}

void PanelRenglonAsiento::SaleCotizacion() {
    // Acts only with a line open and a validated account.
    if (!comando_ || cuenta_.numero.isEmpty()) return;
    // PropuestaCotizacion looks at the account's currency, both amounts and the rate, and may
    // propose one amount; the proposal says whether it goes to the foreign or the local field.
    const std::optional<PropuestaImporte> p =
        PropuestaCotizacion(cuenta_.moneda, TXTImporte->ValorImporte(), TXTImporteExtr->ValorImporte(),
                            TXTCotizacion->Valor(), Sesion().Parametros.DecimalesImporte);
    if (p) (p->extranjero ? TXTImporteExtr : TXTImporte)->FijaImporte(p->importe);
}

// Fills the field with its shortcut. Amount fields take the absolute value of the entry's current
// difference, so a difference of -50 proposes 50. The rate takes the day's rate, the letter cycles
// through CicloLetra, and the other fields copy from recuerdo_, the last accepted line.
void PanelRenglonAsiento::DobleClic(QWidget* control) {
    auto absoluto = [](const Importe& i) { return i < Importe() ? -i : i; };
    const Diferencias& d = f_.Asiento().DiferenciasActuales();
    if (control == TXTImporte)
        TXTImporte->FijaImporte(absoluto(d.local));
    else if (control == TXTImporteExtr)
        TXTImporteExtr->FijaImporte(absoluto(d.extranjero));
    else if (control == TXTCotizacion)
        TXTCotizacion->FijaValor(CotizacionDelDia(f_.Asiento().Abierto().FECHA));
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
    else if (control == TXTNumeroRng)
        TXTNumeroRng->setText(recuerdo_.NUMERO.trimmed());
    else if (control == TXTImporteAdicional)
        TXTImporteAdicional->FijaImporte(recuerdo_.IMPORTE);
    else if (control == TXTSubdiario)
        TXTSubdiario->setText(recuerdo_.SUBDIARIO.trimmed());
}

// Any field other than the three date fields gets 0.
Fecha PanelRenglonAsiento::FechaRecordada(const CampoFecha& campo) const {
    if (&campo == TXTFechaMov) return recuerdo_.FECHAMOV;
    if (&campo == TXTFAjuste) return recuerdo_.FAJUSTE;
    if (&campo == TXTFecEmision) return recuerdo_.FECEMISION;
    return 0;
}

// Runs the check for the field Enter is leaving. Returning false tells the caller not to move on,
// either because a check failed or because the panel placed the focus itself.
bool PanelRenglonAsiento::Enter(QWidget* control) {
    if (control == CMBCodigoRng) {
        // A new code may change the voucher class, so the subledger enabling is redone after it is
        // accepted.
        if (!PanelAsiento::SaleCodigo(CMBCodigoRng)) return false;
        HabilitaSubdiario();
    } else if (control == TXTCasaRng)
        TXTCasaRng->setText(CeroIzquierda(TXTCasaRng->text(), 4));
    else if (control == TXTRng) {
        ContinuarRng();
        return false;
    } else if (control == TXTCuenta) {
        if (!SaleCuenta()) return false;
        if (TXTCCosto->isEnabled() || TXTANegocio->isEnabled())
            (TXTCCosto->isEnabled() ? TXTCCosto : TXTANegocio)->setFocus();
        else
            OPTHaber->isChecked() ? OPTHaber->setFocus() : OPTDebe->setFocus();
        return false;
    } else if (control == TXTCCosto)
        return SaleCentro(false);
    else if (control == TXTANegocio)
        return SaleCentro(true);
    else if (control == TXTNumeroRng)
        return SaleNumeroRng();
    else if (control == TXTLetra)
        TXTLetra->setText(TXTLetra->text().toUpper());
    else if (control == TXTSubdiario)
        return SaleSubdiario();
    else if (cuenta_.moneda == u"E") {
        // A foreign-currency account is typed foreign amount first, then the local one.
        QWidget* siguiente = control == OPTDebe || control == OPTHaber ? static_cast<QWidget*>(TXTImporteExtr)
                             : control == TXTImporteExtr               ? static_cast<QWidget*>(TXTImporte)
                             : control == TXTImporte ? static_cast<QWidget*>(TXTImporteAdicional)
                                                     : nullptr;
        // The foreign-currency order is side button, foreign amount, local amount, additional
        // amount; any other field falls through and returns true.
        if (siguiente) {
            siguiente->setFocus();
            return false;
        }
    }
    return true;
}

bool PanelRenglonAsiento::eventFilter(QObject* objeto, QEvent* evento) {
    // F8 on either amount field recalculates that field from the other one and consumes the key.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F8 &&
        (objeto == TXTImporte || objeto == TXTImporteExtr)) {
        RecalculaImporte(static_cast<QWidget*>(objeto));
        return true;
    }
    // A new line proposes the amount still empty from the other one and the rate.
    if (evento->type() == QEvent::FocusIn && comando_ == ComandoRenglon::Nuevo) {
        // The foreign field is filled only while it is zero. The local field is filled only while
        // it is zero and the foreign amount is not, so an empty pair proposes nothing.
        if (objeto == TXTImporteExtr && TXTImporteExtr->ValorImporte().EsCero())
            RecalculaImporte(TXTImporteExtr);
        if (objeto == TXTImporte && TXTImporte->ValorImporte().EsCero() &&
            !TXTImporteExtr->ValorImporte().EsCero())
            RecalculaImporte(TXTImporte);
    }
    // Every event except the consumed F8 goes on to the base filter, so the fields still receive
    // their focus and key events.
    return QWidget::eventFilter(objeto, evento);
}
