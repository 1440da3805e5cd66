/*
 * Implements the master form of cost centres or business areas; the mode's menu code chooses the
 * kind ("CC" for cost centres). The mode is taken from the session once, builds the grid
 * definition and stays in modo_ for every read, check and write. LeeRegistro loads a row with its
 * balances and keeps its code and first snapshot, which Acepta, Elimina and the renumbering then
 * use. CamposPone and CamposLee move a record between the fields and the record type, with the
 * checkboxes carried as "S" or "N". The base form drives the commands and calls these overrides.
 */
#include "accounts/forms/FRMCCostos.h"
#include "accounts/ReglasMaestro.h"
#include "accounts/RutinasCCostos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>

namespace {
const ModoCCostos& ModoInicial() {
    // The menu hands its code over once; the form keeps it and clears the hand-over.
    const ModoCCostos& m = ModoDeCCostos(Sesion().ModoFormulario);
    // Clearing it keeps the code from being taken again by a later form that reads the same field.
    Sesion().ModoFormulario.clear();
    return m;
}

bool CentrosDeCosto(const ModoCCostos& m) {
    return m.menu == u"CC";
}

DefinicionMaestro DefinicionCCostos(const ModoCCostos& m) {
    using C = GrillaModelo::Columna;
    const bool cc = CentrosDeCosto(m);
    // Each column pairs a grid caption with its field; only the code column's caption depends on
    // the kind.
    std::vector<C> columnas{
        {cc ? QStringLiteral("C.Costo") : QStringLiteral("A.Negocio"), QStringLiteral("CCOSTO")},
        {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},
        {QStringLiteral("Imp."), QStringLiteral("IMPUTABLE")},
        {QStringLiteral("Cont.Cta."), QStringLiteral("CONTCTA")},
        {QStringLiteral("Cta.Cont."), QStringLiteral("CTACONT")},
        {QStringLiteral("Imp.O.S."), QStringLiteral("IMPUTABLEO")},
        {QStringLiteral("Cont.Pres."), QStringLiteral("CONTCTP")},
        {QStringLiteral("Cta.Pres."), QStringLiteral("CTAPRES")}};
    // The code label, layout, table and key field CCOSTO follow the menu and caption; the "&" in
    // the label sets its shortcut.
    return {m.menu,   m.caption, cc ? QStringLiteral("C&entro de Costo") : QStringLiteral("Area de &Negocio"),
            m.layout, m.tabla,   QStringLiteral("CCOSTO"),
            columnas};
}

QString SiNo(const QCheckBox* c) {
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

CampoImporte* Saldo(QWidget* padre, const QString& nombre) {
    auto* c = new CampoImporte(padre);
    c->setObjectName(nombre);
    c->FijaDecimales(Sesion().Parametros.DecimalesImporte);
    // Read-only and left out of the focus chain, with the session's amount decimals.
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

// Delegates with the mode handed over by the menu, which ModoInicial then clears.
FRMCCostos::FRMCCostos(QWidget* parent) : FRMCCostos(ModoInicial(), parent) {}

FRMCCostos::FRMCCostos(const ModoCCostos& modo, QWidget* parent)
    : FormularioMaestro(DefinicionCCostos(modo), parent), modo_(modo) {
    setObjectName(QStringLiteral("FRMCCostos"));
    ConstruyeDetalle();
    resize(760, 460);
}

void FRMCCostos::ConstruyeDetalle() {
    QWidget* p = PNLDetalle;
    TXTCCosto = Texto(p, QStringLiteral("TXTCCosto"), 12);
    TXTNombre = Texto(p, QStringLiteral("TXTNombre"), 30);
    CHKImputable = Casilla(p, QStringLiteral("CHKImputable"), QStringLiteral("Cuenta &Imputable "));
    CHKImputableO = Casilla(p, QStringLiteral("CHKImputableO"), QStringLiteral("C&uenta Imput.O.S. "));
    CHKContCta = Casilla(p, QStringLiteral("CHKContCta"), QStringLiteral("Con&trola Cuenta"));
    TXTCtaCont = Texto(p, QStringLiteral("TXTCtaCont"), 12);
    CHKContCtp = Casilla(p, QStringLiteral("CHKContCtp"), QStringLiteral("Cont&rola Cta.Pres."));
    TXTCtaPres = Texto(p, QStringLiteral("TXTCtaPres"), 12);
    TXTSaldoLocal = Saldo(p, QStringLiteral("TXTSaldoLocal"));
    TXTSaldoExtr = Saldo(p, QStringLiteral("TXTSaldoExtr"));
    TXTSaldoLocalP = Saldo(p, QStringLiteral("TXTSaldoLocalP"));
    TXTSaldoExtrP = Saldo(p, QStringLiteral("TXTSaldoExtrP"));

    auto* g = new QGridLayout(p);
    // Puts a label in column c and its field in column c + 1 of row r.
    auto fila = [&](int r, int c, const char* etiqueta, QWidget* campo, const char* texto) {
        g->addWidget(Etiqueta(p, QLatin1String(etiqueta), QString::fromUtf8(texto), campo), r, c);
        g->addWidget(campo, r, c + 1);
    };
    fila(0, 0, "LBLCCosto", TXTCCosto, "Códi&go");
    g->addWidget(Etiqueta(p, QStringLiteral("LBLNombre"), QStringLiteral("N&ombre"), TXTNombre), 1, 0);
    g->addWidget(TXTNombre, 1, 1, 1, 3);
    g->addWidget(CHKImputable, 2, 0, 1, 2);
    g->addWidget(CHKImputableO, 2, 2, 1, 2);
    g->addWidget(CHKContCta, 3, 0);
    g->addWidget(TXTCtaCont, 3, 1);
    g->addWidget(CHKContCtp, 3, 2);
    g->addWidget(TXTCtaPres, 3, 3);
    fila(4, 0, "LBLSaldoLocal", TXTSaldoLocal, "Saldo M.Local");
    fila(4, 2, "LBLSaldoExtr", TXTSaldoExtr, "Saldo M.Extr.");
    fila(5, 0, "LBLSaldoLocalP", TXTSaldoLocalP, "Saldo M.Loc.Pres.");
    fila(5, 2, "LBLSaldoExtrP", TXTSaldoExtrP, "Saldo M.Extr.Pres.");
    g->setRowStretch(6, 1);

    auto controla = [this](QCheckBox* marca, CampoTexto* campo) {
        connect(marca, &QCheckBox::toggled, this, [this, campo](bool marcado) {
            // Only while a row is being entered or modified does the mark enable its account
            // field, and unmarking clears the field so no account is kept without its control.
            if (Comando() != kNuevo && Comando() != kModifica) return;
            campo->setEnabled(marcado);
            if (!marcado) campo->clear();
        });
    };
    controla(CHKContCta, TXTCtaCont);
    controla(CHKContCtp, TXTCtaPres);
    TXTCCosto->setContextMenuPolicy(Qt::CustomContextMenu);
    // A plain right click does nothing; with Shift held it opens the titles picker.
    connect(TXTCCosto, &QWidget::customContextMenuRequested, this, [this] {
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) PickerTitulos();
    });
    ConectaPicker(TXTCCosto, [tipo = modo_.menu](QWidget* c) { return ElegirCCosto(c, tipo); });
    ConectaPicker(TXTCtaCont, [](QWidget* c) { return ElegirCuenta(c, true); });
    ConectaPicker(TXTCtaPres, [](QWidget* c) { return ElegirCuenta(c, false); });
}

void FRMCCostos::PickerTitulos() {
    ElegirCodigo(TXTCCosto, modo_.claveTitulo, 11, 30);
    // The picker returns its choice through ModoFormulario; the choice is copied only while the
    // code field is editable.
    if (!Sesion().ModoFormulario.isEmpty() && TXTCCosto->isEnabled())
        TXTCCosto->setText(Sesion().ModoFormulario);
    // Cleared either way, since ModoInicial reads the same field as a mode code.
    Sesion().ModoFormulario.clear();
}

bool FRMCCostos::LeeRegistro(const QString& codigo) {
    Conexion& cn = Sesion().ConexionPrincipal();
    Recordset rs;
    RegistroCCosto r = OperacionCCosto(QStringLiteral("R"), codigo);
    // The same read runs twice: the first row is kept in antes_, which Acepta passes to
    // GrabaCCosto, and the second in fila_.
    if (!ABMCCosto(rs, r, modo_.menu, cn)) return false;
    antes_ = rs.Registro();
    if (!ABMCCosto(rs, r, modo_.menu, cn)) return false;
    fila_ = rs.Registro();
    const RegistroCCosto leido = CCostoDeRecordset(rs);
    // The code as read is kept for Elimina and for the renumbering, whatever is typed afterwards.
    codigoLeido_ = leido.CCOSTO;
    saldos_ = SaldosDeCCosto(codigoLeido_, modo_, cn);
    CamposPone(leido);
    return true;
}

void FRMCCostos::CamposPone(const RegistroCCosto& r) {
    TXTCCosto->setText(r.CCOSTO);
    TXTNombre->setText(r.NOMBRE);
    CHKImputable->setChecked(r.IMPUTABLE == u"S");
    CHKImputableO->setChecked(r.IMPUTABLEO == u"S");
    CHKContCta->setChecked(r.CONTCTA == u"S");
    TXTCtaCont->setText(r.CTACONT);
    CHKContCtp->setChecked(r.CONTCTP == u"S");
    TXTCtaPres->setText(r.CTAPRES);
    const std::pair<CampoImporte*, Importe> saldos[] = {{TXTSaldoLocal, saldos_.local},
                                                        {TXTSaldoExtr, saldos_.extranjero},
                                                        {TXTSaldoLocalP, saldos_.localPresupuesto},
                                                        {TXTSaldoExtrP, saldos_.extranjeroPresupuesto}};
    for (const auto& [campo, importe] : saldos) {
        campo->FijaDecimales(Sesion().Parametros.DecimalesImporte);
        campo->FijaImporte(importe);
    }
}

RegistroCCosto FRMCCostos::CamposLee() const {
    RegistroCCosto r;
    r.CCOSTO = TXTCCosto->text().trimmed();
    r.NOMBRE = TXTNombre->text().trimmed();
    r.IMPUTABLE = SiNo(CHKImputable);
    r.IMPUTABLEO = SiNo(CHKImputableO);
    r.CONTCTA = SiNo(CHKContCta);
    r.CTACONT = TXTCtaCont->text().trimmed();
    r.CONTCTP = SiNo(CHKContCtp);
    r.CTAPRES = TXTCtaPres->text().trimmed();
    return r;
}

void FRMCCostos::CamposNuevos() {
    // A new row has no balances and no read code, so nothing from the previous row reaches Elimina
    // or the renumbering.
    saldos_ = {};
    codigoLeido_.clear();
    RegistroCCosto r;
    // Both imputable marks start checked for a new row.
    r.IMPUTABLE = r.IMPUTABLEO = QStringLiteral("S");
    CamposPone(r);
}

QWidget* FRMCCostos::CampoCodigo() const {
    return TXTCCosto;
}
QWidget* FRMCCostos::CampoNombre() const {
    return TXTNombre;
}
QString FRMCCostos::TextoCodigo() const {
    return TXTCCosto->text();
}
QString FRMCCostos::TextoNombre() const {
    return TXTNombre->text();
}

void FRMCCostos::AjustaHabilitacion() {
    // Balances come from the lines: they are shown, never typed.
    for (CampoImporte* c : {TXTSaldoLocal, TXTSaldoExtr, TXTSaldoLocalP, TXTSaldoExtrP})
        c->setEnabled(false);
    // Outside New and Modify, the account fields keep the state the base form gave them.
    if (Comando() != kNuevo && Comando() != kModifica) return;
    TXTCtaCont->setEnabled(CHKContCta->isChecked());
    TXTCtaPres->setEnabled(CHKContCtp->isChecked());
}

void FRMCCostos::Elimina() {
    // Works on the code and balances as read, not on the text now in the field.
    EliminaCCosto(codigoLeido_, saldos_, modo_, Sesion().ConexionPrincipal());
}

bool FRMCCostos::Acepta() {
    Conexion& cn = Sesion().ConexionPrincipal();
    if (Comando() == kRenumera) {
        // An unchanged code counts as done, with nothing written.
        if (TXTCCosto->text().trimmed() == codigoLeido_) return true;
        if (RenumeraCCosto(codigoLeido_, TXTCCosto->text(), modo_, Sesion().Parametros, cn)) return true;
        PonerFoco(TXTCCosto);
        return false;
    }
    // The checks of leaving the code again: a click on "&Aceptar" need not leave it.
    if (Comando() == kNuevo) {
        QString rechazo;
        // A row already under that code refuses it; otherwise VerificaAgrupamiento returns the
        // reason as text, empty when the code fits.
        if (!LeeFilaCCosto(TXTCCosto->text(), modo_, cn).isEmpty())
            rechazo = modo_.sustantivo + QStringLiteral(" Existente");
        else
            rechazo = VerificaAgrupamiento(TXTCCosto->text(), modo_, Sesion().Parametros, cn);
        if (!rechazo.isEmpty()) {
            Sesion().Port().Mensaje(rechazo, Icono::Informacion, modo_.caption);
            PonerFoco(TXTCCosto);
            return false;
        }
    }
    // New and Modify both save through GrabaCCosto, which also gets the command and the snapshot
    // in antes_.
    return GrabaCCosto(CamposLee(), Comando(), antes_, modo_, cn);
}

bool FRMCCostos::SaleDeCampo(QWidget* campo, QWidget*) {
    // Only leaving a non-empty code while entering a new row is checked; leaving any other field
    // passes.
    if (campo != TXTCCosto || Comando() != kNuevo || TXTCCosto->text().trimmed().isEmpty()) return true;
    // The trimmed code is written back, so the field shows the same text the check receives.
    TXTCCosto->setText(TXTCCosto->text().trimmed());
    return VerificaCodigoNuevo(TXTCCosto->text(), modo_, Sesion().Parametros, Sesion().ConexionPrincipal());
}
