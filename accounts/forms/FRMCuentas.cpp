/*
 * Maintains a chart of accounts on the master-detail base, in the books or the budget mode given
 * by ModoCuentas; modo_.libros decides both the grid columns and which detail controls are shown
 * or saved. LeeRegistro reads a row into antes_, antesRegistro_, fila_ and saldos_, and CamposPone
 * shows it; CamposLee reads the fields back into a RegistroCuenta. SaleDeCampo checks fields as
 * the user leaves them, and Acepta repeats the blocking checks before GrabaCuenta, because
 * clicking accept need not leave a field. Renumbering and deleting act on antesRegistro_, the
 * account last read.
 */
#include "accounts/forms/FRMCuentas.h"
#include "accounts/NivelesCuenta.h"
#include "accounts/ReglasCuentas.h"
#include "accounts/ReglasMaestro.h"
#include "accounts/RutinasCuentas.h"
#include "accounts/forms/BotonCiclo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QSqlRecord>

namespace {
const ModoCuentas& ModoInicial() {
    // The menu hands its code over once; the form keeps it and clears the hand-over.
    const ModoCuentas& m = ModoDeCuentas(Sesion().ModoFormulario);
    Sesion().ModoFormulario.clear();
    return m;
}

// The columns keep a fixed order, with the books-only ones inserted in between. The budget chart
// gets 11 columns; the books chart gets 19: "Imp.O.S." after "Imp.", budget account and subdiary
// after cost centre, and five adjustment columns after the translation quote.
DefinicionMaestro DefinicionCuentas(const ModoCuentas& m) {
    using C = GrillaModelo::Columna;
    std::vector<C> columnas{{QStringLiteral("Cuenta"), QStringLiteral("NROCUENTA")},
                            {QStringLiteral("Nombre Cuenta"), QStringLiteral("NOMCUENTA")},
                            {QStringLiteral("Imp."), QStringLiteral("IMPUTABLE")}};
    if (m.libros) columnas.push_back({QStringLiteral("Imp.O.S."), QStringLiteral("IMPUTABLEO")});
    columnas.insert(columnas.end(), {{QStringLiteral("Equivalencia"), QStringLiteral("EQUIVALEN")},
                                     {QStringLiteral("Gen.C.C."), QStringLiteral("GENCCOSTO")},
                                     {QStringLiteral("C.Costo"), QStringLiteral("CCOSTO")}});
    if (m.libros)
        columnas.insert(columnas.end(), {{QStringLiteral("Cta.Presupuesto"), QStringLiteral("CTAPRESUP")},
                                         {QStringLiteral("Subdiario"), QStringLiteral("SUBDIARIO")}});
    columnas.insert(columnas.end(), {{QStringLiteral("Mon."), QStringLiteral("CODMONEDA")},
                                     {QStringLiteral("Cta.Tras."), QStringLiteral("NROCTATRAS")},
                                     {QStringLiteral("Cot.Tras."), QStringLiteral("COTIZTRAS")}});
    if (m.libros)
        columnas.insert(columnas.end(), {{QStringLiteral("C.Aj."), QStringLiteral("CODAJUSTE")},
                                         {QStringLiteral("Saldo Aj. Ant."), QStringLiteral("SALAJUSANT")},
                                         {QStringLiteral("Saldo Aj. Act."), QStringLiteral("SALAJUSACT")},
                                         {QStringLiteral("Saldo Ej. Ant."), QStringLiteral("SALEJERANT")},
                                         {QStringLiteral("Cta.REI"), QStringLiteral("NROCTAREI")}});
    columnas.insert(columnas.end(), {{QStringLiteral("Gen.A.N."), QStringLiteral("GENANEGOC")},
                                     {QStringLiteral("A.Negocio"), QStringLiteral("ANEGOC")}});
    // Fields in order: menu code, caption, the detail button's caption, layout, table and the key
    // column NROCUENTA.
    return {m.menu,  m.caption, QStringLiteral("&Detalle"), m.layout, m.tabla, QStringLiteral("NROCUENTA"),
            columnas};
}

// Checkbox to the "S"/"N" flag that CamposPone compares the record against.
QString SiNo(const QCheckBox* c) {
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

// A read-only amount is also taken out of the focus chain, so tabbing skips it.
CampoImporte* Importe_(QWidget* padre, const QString& nombre, bool soloLectura = false) {
    auto* c = new CampoImporte(padre);
    c->setObjectName(nombre);
    c->FijaDecimales(Sesion().Parametros.DecimalesImporte);
    if (soloLectura) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    return c;
}

} // namespace

// The public constructor takes its mode from the session's menu hand-over.
FRMCuentas::FRMCuentas(QWidget* parent) : FRMCuentas(ModoInicial(), parent) {}

// modo_ holds a reference, so the ModoCuentas passed in has to outlive the form; the base gets a
// grid definition built from the same mode.
FRMCuentas::FRMCuentas(const ModoCuentas& modo, QWidget* parent)
    : FormularioMaestro(DefinicionCuentas(modo), parent), modo_(modo) {
    setObjectName(QStringLiteral("FRMCuentas"));
    ConstruyeDetalle();
    resize(760, 520);
}

void FRMCuentas::ConstruyeDetalle() {
    QWidget* p = PNLDetalle;
    TXTCuenta = Texto(p, QStringLiteral("TXTCuenta"), 12);
    TXTNombre = Texto(p, QStringLiteral("TXTNombre"), 30);
    TXTEquivalencia = Texto(p, QStringLiteral("TXTEquivalencia"), 9);
    // The two balances are display-only; CamposPone fills them from saldos_, not from the record.
    TXTSaldoLocal = Importe_(p, QStringLiteral("TXTSaldoLocal"), true);
    TXTSaldoExtr = Importe_(p, QStringLiteral("TXTSaldoExtr"), true);
    QStringList monedas;
    // Options follow ClasesMoneda order, and CamposPone and CamposLee map a currency code to and
    // from that position.
    for (const OpcionCodigo& o : ClasesMoneda())
        monedas << o.caption;
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"), monedas, p);
    OPTMoneda->setTitle(QStringLiteral("Moneda"));
    CMDGrupoTras = new BotonCiclo(QStringLiteral("CMDGrupoTras"), kCicloGrupo, p);
    CMDCotizTras = new BotonCiclo(QStringLiteral("CMDCotizTras"), kCicloCotizacion, p);
    CHKImputable = Casilla(p, QStringLiteral("CHKImputable"), QStringLiteral("Cuenta &Imputable "));
    CHKImputableO = Casilla(p, QStringLiteral("CHKImputableO"), QStringLiteral("Cuenta &Imput.O.S. "));
    CHKGeneraCC = Casilla(p, QStringLiteral("CHKGeneraCC"), QStringLiteral("&Genera C.Costo"));
    TXTCCosto = Texto(p, QStringLiteral("TXTCCosto"), 12);
    CHKGeneraAN = Casilla(p, QStringLiteral("CHKGeneraAN"), QStringLiteral("&Genera A.Neg."));
    TXTANegocio = Texto(p, QStringLiteral("TXTANegocio"), 12);
    TXTCtaPresup = Texto(p, QStringLiteral("TXTCtaPresup"), 12);
    COMAjuste = new QComboBox(p);
    COMAjuste->setObjectName(QStringLiteral("COMAjuste"));
    // Each item's data is the method code, which CamposPone looks up with findData and CamposLee
    // reads back.
    for (const OpcionCodigo& o : MetodosAjuste())
        COMAjuste->addItem(o.caption, o.codigo);
    TXTCtaAjuste = Texto(p, QStringLiteral("TXTCtaAjuste"), 12);
    TXTSalAjusAnt = Importe_(p, QStringLiteral("TXTSalAjusAnt"));
    TXTSalAjusAct = Importe_(p, QStringLiteral("TXTSalAjusAct"));
    TXTSalEjerAnt = Importe_(p, QStringLiteral("TXTSalEjerAnt"));
    CMDGrupoREI = new BotonCiclo(QStringLiteral("CMDGrupoREI"), kCicloGrupo, p);
    CMDSubdiario = new BotonCiclo(QStringLiteral("CMDSubdiario"), kCicloSubdiario, p);

    // A four-column grid with label and field pairs starting at columns 0 and 2.
    auto* g = new QGridLayout(p);
    auto fila = [&](int r, int c, const char* etiqueta, QWidget* campo, const char* texto) {
        g->addWidget(Etiqueta(p, QLatin1String(etiqueta), QString::fromUtf8(texto), campo), r, c);
        g->addWidget(campo, r, c + 1);
    };
    fila(0, 0, "LBLCuenta", TXTCuenta, "&Número");
    fila(0, 2, "LBLEquivalencia", TXTEquivalencia, "E&quivalencia");
    g->addWidget(Etiqueta(p, QStringLiteral("LBLNombre"), QStringLiteral("N&ombre"), TXTNombre), 1, 0);
    g->addWidget(TXTNombre, 1, 1, 1, 3);
    fila(2, 0, "LBLSaldoLocal", TXTSaldoLocal, "Saldo M.Local");
    fila(2, 2, "LBLSaldoExtr", TXTSaldoExtr, "Saldo M.Extr.");
    // The currency group spans rows 3 and 4, beside the two translation buttons.
    g->addWidget(OPTMoneda, 3, 0, 2, 2);
    fila(3, 2, "LBLGrupoTras", CMDGrupoTras, "Grupo Traslación");
    fila(4, 2, "LBLCotizTras", CMDCotizTras, "Cotiz. Traslación");
    g->addWidget(CHKImputable, 5, 0, 1, 2);
    g->addWidget(CHKImputableO, 5, 2, 1, 2);
    g->addWidget(CHKGeneraCC, 6, 0);
    g->addWidget(TXTCCosto, 6, 1);
    g->addWidget(CHKGeneraAN, 6, 2);
    g->addWidget(TXTANegocio, 6, 3);
    fila(7, 0, "LBLCtaPresup", TXTCtaPresup, "Cta. &Presupuesto");
    fila(7, 2, "LBLSubdiario", CMDSubdiario, "Subdiario");
    fila(8, 0, "LBLAjuste", COMAjuste, "Método de A&juste");
    fila(8, 2, "LBLCtaAjuste", TXTCtaAjuste, "Contrapartida Ajuste");
    fila(9, 0, "LBLSalAjusAnt", TXTSalAjusAnt, "Saldo Aj. Anterior");
    fila(9, 2, "LBLSalAjusAct", TXTSalAjusAct, "Saldo Aj. Actual");
    fila(10, 0, "LBLSalEjerAnt", TXTSalEjerAnt, "Saldo Ejerc. Ant.");
    fila(10, 2, "LBLGrupoREI", CMDGrupoREI, "Grupo REI");
    // The empty stretching row 11 keeps the controls packed at the top.
    g->setRowStretch(11, 1);

    // The budget chart has no such columns, and its adjustment method is always "NO".
    if (!modo_.libros)
        for (const char* n :
             {"CHKImputableO", "TXTCtaPresup", "LBLCtaPresup", "CMDSubdiario", "LBLSubdiario", "COMAjuste",
              "LBLAjuste", "TXTCtaAjuste", "LBLCtaAjuste", "TXTSalAjusAnt", "LBLSalAjusAnt", "TXTSalAjusAct",
              "LBLSalAjusAct", "TXTSalEjerAnt", "LBLSalEjerAnt", "CMDGrupoREI", "LBLGrupoREI"})
            p->findChild<QWidget*>(QLatin1String(n))->hide();

    // Only in new or modify mode does a toggle enable the code field, and unchecking clears the
    // code so CamposLee does not pick up a code whose flag is "N".
    auto generaCodigo = [this](QCheckBox* marca, CampoTexto* campo) {
        connect(marca, &QCheckBox::toggled, this, [this, campo](bool marcado) {
            if (Comando() != kNuevo && Comando() != kModifica) return;
            campo->setEnabled(marcado);
            if (!marcado) campo->clear();
        });
    };
    generaCodigo(CHKGeneraCC, TXTCCosto);
    generaCodigo(CHKGeneraAN, TXTANegocio);
    // Outside new or modify mode a method change leaves the offset account as it is.
    connect(COMAjuste, &QComboBox::currentIndexChanged, this, [this] {
        if (Comando() == kNuevo || Comando() == kModifica)
            TXTCtaAjuste->setEnabled(CuentaAjusteHabilitada(COMAjuste->currentData().toString()));
    });
    // A right click on the account number opens the account picker, or the title picker with Shift
    // held; a choice is taken only while the field is enabled.
    TXTCuenta->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TXTCuenta, &QWidget::customContextMenuRequested, this, [this] {
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            PickerTitulos();
            return;
        }
        const QStringList codigos = ElegirCuenta(TXTCuenta, modo_.libros);
        if (!codigos.isEmpty() && TXTCuenta->isEnabled()) TXTCuenta->setText(codigos.first());
    });
    ConectaPicker(TXTCtaPresup, [](QWidget* c) { return ElegirCuenta(c, false); });
    ConectaPicker(TXTCtaAjuste, [](QWidget* c) { return ElegirCuenta(c, true); });
    ConectaPicker(TXTCCosto, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("CC")); });
    ConectaPicker(TXTANegocio, [](QWidget* c) { return ElegirCCosto(c, QStringLiteral("AN")); });
}

// ElegirCodigo hands its choice back through Sesion().ModoFormulario, the same slot the menu uses,
// so it is read there and then cleared for the next form.
void FRMCuentas::PickerTitulos() {
    ElegirCodigo(TXTCuenta, modo_.claveTitulo, 11, 30);
    if (!Sesion().ModoFormulario.isEmpty() && TXTCuenta->isEnabled())
        TXTCuenta->setText(Sesion().ModoFormulario);
    Sesion().ModoFormulario.clear();
}

// Shows the text with an exclamation icon for a warning or an information icon otherwise, titled
// with the mode's caption.
void FRMCuentas::Informa(const QString& texto, bool advertencia) {
    Sesion().Port().Mensaje(texto, advertencia ? Icono::Exclamacion : Icono::Informacion, modo_.caption);
}

// Both reads send the same "R" request. The first fills antes_ and antesRegistro_, the second
// fila_ and the fields. A failed first read changes nothing; a failed second one leaves antes_ and
// antesRegistro_ already replaced. saldos_ is read before CamposPone, which shows it.
bool FRMCuentas::LeeRegistro(const QString& codigo) {
    Conexion& cn = Sesion().ConexionPrincipal();
    Recordset rs;
    RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), codigo);
    if (!ABMCuenta(rs, r, modo_.tipo, cn)) return false;
    antes_ = rs.Registro();
    antesRegistro_ = CuentaDeRecordset(rs);
    if (!ABMCuenta(rs, r, modo_.tipo, cn)) return false;
    fila_ = rs.Registro();
    saldos_ = SaldosMostrados(codigo, modo_, cn);
    CamposPone(CuentaDeRecordset(rs));
    return true;
}

void FRMCuentas::CamposPone(const RegistroCuenta& r) {
    // The decimals are set again from the session parameters each time, so a change in
    // DecimalesImporte shows on the next record shown.
    for (CampoImporte* c : {TXTSaldoLocal, TXTSaldoExtr, TXTSalAjusAnt, TXTSalAjusAct, TXTSalEjerAnt})
        c->FijaDecimales(Sesion().Parametros.DecimalesImporte);
    TXTCuenta->setText(r.NROCUENTA);
    TXTNombre->setText(r.NOMCUENTA);
    TXTEquivalencia->setText(r.EQUIVALEN);
    TXTSaldoLocal->FijaImporte(saldos_.local);
    TXTSaldoExtr->FijaImporte(saldos_.extranjero);
    // A currency code not in ClasesMoneda leaves -1, which FijaValor receives and which CamposLee
    // turns back into an empty CODMONEDA; the loop has no break, so a later match wins.
    int moneda = -1;
    for (size_t i = 0; i < ClasesMoneda().size(); ++i)
        if (ClasesMoneda()[i].codigo == r.CODMONEDA) moneda = int(i);
    OPTMoneda->FijaValor(moneda);
    CMDGrupoTras->FijaValor(r.NROCTATRAS);
    CMDCotizTras->FijaValor(r.COTIZTRAS);
    CHKImputable->setChecked(r.IMPUTABLE == u"S");
    CHKImputableO->setChecked(r.IMPUTABLEO == u"S");
    CHKGeneraCC->setChecked(r.GENCCOSTO == u"S");
    TXTCCosto->setText(r.CCOSTO);
    CHKGeneraAN->setChecked(r.GENANEGOC == u"S");
    TXTANegocio->setText(r.ANEGOC);
    TXTCtaPresup->setText(r.CTAPRESUP);
    // The budget chart always shows "NO"; a code with no item selects the first item.
    const int ajuste = COMAjuste->findData(modo_.libros ? r.CODAJUSTE : QStringLiteral("NO"));
    COMAjuste->setCurrentIndex(ajuste < 0 ? 0 : ajuste);
    TXTCtaAjuste->setText(r.CTAAJUSTE);
    TXTSalAjusAnt->FijaImporte(r.SALAJUSANT);
    TXTSalAjusAct->FijaImporte(r.SALAJUSACT);
    TXTSalEjerAnt->FijaImporte(r.SALEJERANT);
    CMDGrupoREI->FijaValor(r.NROCTAREI);
    CMDSubdiario->FijaValor(r.SUBDIARIO);
}

// Texts are trimmed. On the budget chart the books-only fields keep their default values and
// CODAJUSTE is always "NO", whatever the hidden controls hold.
RegistroCuenta FRMCuentas::CamposLee() const {
    RegistroCuenta r;
    r.NROCUENTA = TXTCuenta->text().trimmed();
    r.NOMCUENTA = TXTNombre->text().trimmed();
    r.EQUIVALEN = TXTEquivalencia->text().trimmed();
    const int moneda = OPTMoneda->Valor();
    r.CODMONEDA = moneda < 0 ? QString() : ClasesMoneda()[size_t(moneda)].codigo;
    r.NROCTATRAS = CMDGrupoTras->Valor();
    r.COTIZTRAS = CMDCotizTras->Valor();
    r.IMPUTABLE = SiNo(CHKImputable);
    r.GENCCOSTO = SiNo(CHKGeneraCC);
    r.CCOSTO = TXTCCosto->text().trimmed();
    r.GENANEGOC = SiNo(CHKGeneraAN);
    r.ANEGOC = TXTANegocio->text().trimmed();
    r.CODAJUSTE = modo_.libros ? COMAjuste->currentData().toString() : QStringLiteral("NO");
    r.SALAJUSANT = TXTSalAjusAnt->ValorImporte();
    r.SALAJUSACT = TXTSalAjusAct->ValorImporte();
    r.SALEJERANT = TXTSalEjerAnt->ValorImporte();
    r.NROCTAREI = CMDGrupoREI->Valor();
    if (modo_.libros) {
        r.IMPUTABLEO = SiNo(CHKImputableO);
        r.CTAPRESUP = TXTCtaPresup->text().trimmed();
        r.SUBDIARIO = CMDSubdiario->Valor();
        r.CTAAJUSTE = TXTCtaAjuste->text().trimmed();
    }
    return r;
}

// saldos_ and antesRegistro_ are reset before CuentaPropuesta is shown, so a new account shows
// default balances and no earlier row's number is left for a later delete or renumber.
void FRMCuentas::CamposNuevos() {
    saldos_ = {};
    antesRegistro_ = {};
    CamposPone(CuentaPropuesta());
}

QWidget* FRMCuentas::CampoCodigo() const {
    return TXTCuenta;
}
QWidget* FRMCuentas::CampoNombre() const {
    return TXTNombre;
}
QString FRMCuentas::TextoCodigo() const {
    return TXTCuenta->text();
}
QString FRMCuentas::TextoNombre() const {
    return TXTNombre->text();
}

// Only new or modify mode changes enabling; the three adjustment balances are editable as
// AjustesEditables decides from Bloqueos().
void FRMCuentas::AjustaHabilitacion() {
    if (Comando() != kNuevo && Comando() != kModifica) return;
    TXTCCosto->setEnabled(CHKGeneraCC->isChecked());
    TXTANegocio->setEnabled(CHKGeneraAN->isChecked());
    TXTCtaAjuste->setEnabled(CuentaAjusteHabilitada(COMAjuste->currentData().toString()));
    const bool ajustes = AjustesEditables(Bloqueos());
    for (CampoImporte* c : {TXTSalAjusAnt, TXTSalAjusAct, TXTSalEjerAnt})
        c->setEnabled(ajustes);
}

// Deletes the account last read, not the one typed.
void FRMCuentas::Elimina() {
    EliminaCuenta(antesRegistro_.NROCUENTA, saldos_, modo_, Sesion().ConexionPrincipal());
}

// The translation check runs first for every command, renumbering included.
bool FRMCuentas::Acepta() {
    if (FaltaTraslacion(CamposLee().CODMONEDA, CMDGrupoTras->Valor())) {
        Informa(QStringLiteral("Falta Cuenta Traslación"));
        PonerFoco(CMDGrupoTras);
        return false;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    // Renumbering to the same trimmed number accepts with nothing written; a failed Renumera keeps
    // the form open with focus on the number.
    if (Comando() == kRenumera) {
        if (TXTCuenta->text().trimmed() == antesRegistro_.NROCUENTA) return true;
        if (Renumera(antesRegistro_.NROCUENTA, TXTCuenta->text(), modo_, cn)) return true;
        PonerFoco(TXTCuenta);
        return false;
    }
    // The checks of leaving the fields again: a click on "&Aceptar" need not leave them.
    if (Comando() == kNuevo && !LeeFilaCuenta(TXTCuenta->text(), modo_, cn).isEmpty()) {
        Informa(QStringLiteral("Cuenta Existente"));
        PonerFoco(TXTCuenta);
        return false;
    }
    if (EquivalenciaExistente(TXTEquivalencia->text(), TXTCuenta->text(), modo_, cn)) {
        Informa(QStringLiteral("Equivalencia Ya Existe"));
        PonerFoco(TXTEquivalencia);
        return false;
    }
    RegistroCuenta r = CamposLee();
    // Only a modify works out which adjustment balances to save, from the locks, the record read
    // and the record typed.
    if (Comando() == kModifica) r.AjustesAGrabar = AjustesModificados(Bloqueos(), antesRegistro_, r);
    // A save that failed keeps the form open: its message was shown.
    return GrabaCuenta(r, Comando(), antes_, modo_, cn);
}

// A length that is blank, not a number or not above 0 counts as existing, so no lookup is made.
// With clave "CG021", code "1020304" and length "4", the row read is "CG0211020".
bool FRMCuentas::GrupoExiste(const QString& clave, const QString& codigo, const QString& longitud) {
    const int largo = longitud.trimmed().toInt();
    if (largo <= 0) return true;
    return !LeeTabla(clave + codigo.trimmed().left(largo), Sesion().ConexionPrincipal()).isEmpty();
}

// Only an existing account or equivalence blocks leaving a field. A missing parent level warns
// once per prefix and a missing grouping code only informs; in those cases leaving is still
// allowed. The destination field is not used.
bool FRMCuentas::SaleDeCampo(QWidget* campo, QWidget*) {
    Conexion& cn = Sesion().ConexionPrincipal();
    const ParametrosGenerales& p = Sesion().Parametros;
    if (campo == TXTCuenta && Comando() == kNuevo && !TXTCuenta->text().trimmed().isEmpty()) {
        if (!LeeFilaCuenta(TXTCuenta->text(), modo_, cn).isEmpty()) {
            Informa(QStringLiteral("Cuenta Existente"));
            return false;
        }
        for (const QString& prefijo :
             NivelesInexistentes(TXTCuenta->text(), modo_.Estructura(p), modo_.claveTitulo, cn))
            Informa(MensajeNivelInexistente(prefijo), true);
        return true;
    }
    if (campo == TXTEquivalencia && !TXTEquivalencia->text().trimmed().isEmpty() &&
        EquivalenciaExistente(TXTEquivalencia->text(), TXTCuenta->text(), modo_, cn)) {
        Informa(QStringLiteral("Equivalencia Ya Existe"));
        return false;
    }
    // A cost centre is looked up under "CG021" with LongitudCCosto, a business area under "CG221"
    // with LongitudANegocio.
    const bool cc = campo == TXTCCosto, an = campo == TXTANegocio;
    if ((cc || an) && !static_cast<CampoTexto*>(campo)->text().trimmed().isEmpty() &&
        !GrupoExiste(cc ? QStringLiteral("CG021") : QStringLiteral("CG221"),
                     static_cast<CampoTexto*>(campo)->text(), cc ? p.LongitudCCosto : p.LongitudANegocio))
        Informa(QStringLiteral("Código de Agrupamiento No Existe"));
    return true;
}
