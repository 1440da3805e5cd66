/*
 * A modal dialog for template entries, with two tabs: headers (code, text, budget mark) and the
 * lines of the template whose code sits in TXTGrupoR. Recarga fills the current tab's list from
 * CabecerasTipo or RenglonesTipo, and each item stores a key and a record text under two data
 * roles. Elige decodes the chosen item back into the tab's fields. Every action (save, delete,
 * copy, generate) calls a data routine, then clears the fields and reloads the list. The cargando_
 * flag keeps the list's own row signals from refilling the fields while Recarga rebuilds it.
 */
#include "entries/forms/FRMAstosTipo.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "entries/forms/ConsultasCodigos.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Passed as the title to the save, copy and generate routines. Eliminar passes the tab's title
// instead.
const QString kCaption = QStringLiteral("Asientos Tipo");
// The item's key, from which CodigoDeClave and LineaDeClave take the code and the line number.
constexpr int RolClave = Qt::UserRole;
// The stored record text that LeeRegistro turns into a CabeceraTipo or a RenglonTipo.
constexpr int RolFuncion = Qt::UserRole + 1;

// A fixed-pitch font keeps the column-aligned row texts lined up under each other.
QListWidget* ListaFija(QWidget* padre, const QString& nombre) {
    auto* l = Nombrado(new QListWidget(padre), nombre);
    l->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    l->setMinimumHeight(160);
    return l;
}

// Each call takes two grid columns, the label at columna and the field at columna + 1. So Fila(g,
// 1, 3, …) fills columns 3 and 4.
void Fila(QGridLayout* g, int fila, int columna, QWidget* padre, const QString& nombre, const QString& texto,
          QWidget* campo) {
    g->addWidget(Etiqueta(padre, nombre, texto, campo), fila, columna);
    g->addWidget(campo, fila, columna + 1);
}

// Stored values come back padded. For example "AB   " becomes "AB", and trimmed() also drops any
// leading blanks.
QString SinRelleno(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t.trimmed();
}

} // namespace

// Both panels are built before any connect call, because the connections and the pickers use the
// panel fields. Recarga runs last, while tab 0 is current, so the dialog opens with the header
// list filled.
FRMAstosTipo::FRMAstosTipo(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMAstosTipo"));
    setModal(true);
    setWindowTitle(kCaption);
    TABAsientos = Nombrado(new QTabWidget(this), QStringLiteral("TABAsientos"));
    TABAsientos->addTab(PanelAsientos(), QStringLiteral("A&sientos Tipo"));
    TABAsientos->addTab(PanelRenglones(), QStringLiteral("&Renglones"));

    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    // Inserted at Cancelar's index, so Eliminar sits just before Cancelar in the button row.
    botones.fila->insertWidget(botones.fila->indexOf(CMDCancelar), CMDEliminar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(TABAsientos, 1);
    caja->addLayout(botones.fila);
    resize(820, 560);

    // Key presses are filtered on the list and context menus on its viewport; eventFilter turns
    // them into delete and new actions.
    for (QListWidget* l : {LSTAsientos, LSTRenglones}) {
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
        // Both signals feed Elige. A click on the row that is already current emits no
        // currentRowChanged, but itemClicked still reloads its fields.
        connect(l, &QListWidget::currentRowChanged, this, &FRMAstosTipo::Elige);
        connect(l, &QListWidget::itemClicked, this, [this, l](QListWidgetItem* i) { Elige(l->row(i)); });
        connect(l, &QListWidget::itemDoubleClicked, this,
                [this] { PonerFoco(EnRenglones() ? TXTGrupoR : TXTGrupo); });
    }
    connect(TABAsientos, &QTabWidget::currentChanged, this, &FRMAstosTipo::CambiaPestania);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAstosTipo::Aceptar);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMAstosTipo::Eliminar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CMDCopiar, &QPushButton::clicked, this, &FRMAstosTipo::Copiar);
    connect(CMDCopiarAsiento, &QPushButton::clicked, this, &FRMAstosTipo::CopiarAsiento);
    connect(CMDVarias, &QPushButton::clicked, this, &FRMAstosTipo::Varias);
    // The account field passes true and its budget twin passes false, the same flag Varias passes
    // as !presupuesto.
    ConectaPicker(TXTCuenta, [](QWidget* c) { return ElegirCuenta(c, true); });
    ConectaPicker(TXTCuentaP, [](QWidget* c) { return ElegirCuenta(c, false); });
    // Cost-centre fields pick with "CC" and business-area fields with "AN", for plain and budget
    // fields alike.
    for (CampoTexto* c : {TXTCCosto, TXTCCostoP})
        ConectaPicker(c, [](QWidget* w) { return ElegirCCosto(w, QStringLiteral("CC")); });
    for (CampoTexto* c : {TXTANegocio, TXTANegocioP})
        ConectaPicker(c, [](QWidget* w) { return ElegirCCosto(w, QStringLiteral("AN")); });
    Recarga();
}

QWidget* FRMAstosTipo::PanelAsientos() {
    auto* panel = new QWidget(this);
    LSTAsientos = ListaFija(panel, QStringLiteral("LSTAsientos"));
    TXTGrupo = Texto(panel, QStringLiteral("TXTGrupo"), 2);
    TXTTexto = Texto(panel, QStringLiteral("TXTTexto"), 50);
    CHKPresupuesto = Casilla(panel, QStringLiteral("CHKPresupuesto"), QStringLiteral("&Presupuesto"));
    TXTNuevo = Texto(panel, QStringLiteral("TXTNuevo"), 2);
    CMDCopiar = Boton(panel, QStringLiteral("CMDCopiar"), QStringLiteral("C&opiar"));
    CMDCopiarAsiento = Boton(panel, QStringLiteral("CMDCopiarAsiento"), QStringLiteral("C&opiar Asiento"));
    auto* g = new QGridLayout;
    Fila(g, 0, 0, panel, QStringLiteral("LBLGrupo"), QStringLiteral("Código"), TXTGrupo);
    g->addWidget(CHKPresupuesto, 0, 2);
    Fila(g, 1, 0, panel, QStringLiteral("LBLTexto"), QStringLiteral("Te&xto"), TXTTexto);
    Fila(g, 2, 0, panel, QStringLiteral("LBLNuevo"), QStringLiteral("N&vo Asiento"), TXTNuevo);
    g->addWidget(CMDCopiar, 2, 2);
    g->addWidget(CMDCopiarAsiento, 2, 3);
    g->setColumnStretch(4, 1);
    auto* caja = new QVBoxLayout(panel);
    caja->addWidget(LSTAsientos, 1);
    caja->addLayout(g);
    return panel;
}

// The lines panel: a list of the template's lines above a grid holding the code, line number,
// plain and budget account codes, D/H, confirm mark and percentage.
QWidget* FRMAstosTipo::PanelRenglones() {
    auto* panel = new QWidget(this);
    LSTRenglones = ListaFija(panel, QStringLiteral("LSTRenglones"));
    // Created in the order Enter walks them; "&Porcentaje" is last and goes on to "&Aceptar".
    TXTGrupoR = Texto(panel, QStringLiteral("TXTGrupoR"), 2);
    TXTRenglon = Texto(panel, QStringLiteral("TXTRenglon"), 3);
    TXTCuenta = Texto(panel, QStringLiteral("TXTCuenta"), 12);
    TXTCCosto = Texto(panel, QStringLiteral("TXTCCosto"), 12);
    TXTANegocio = Texto(panel, QStringLiteral("TXTANegocio"), 12);
    TXTCuentaP = Texto(panel, QStringLiteral("TXTCuentaP"), 12);
    TXTCCostoP = Texto(panel, QStringLiteral("TXTCCostoP"), 12);
    TXTANegocioP = Texto(panel, QStringLiteral("TXTANegocioP"), 12);
    TXTDH = Texto(panel, QStringLiteral("TXTDH"), 1);
    CHKConfirma = Casilla(panel, QStringLiteral("CHKConfirma"), QStringLiteral("Con&firma Reng."));
    TXTPorcentaje = Linea(panel, QStringLiteral("TXTPorcentaje"), 10);
    // Stored as typed, with "." as decimal point: only a plain number can be entered.
    TXTPorcentaje->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), TXTPorcentaje));
    CMDVarias = Boton(panel, QStringLiteral("CMDVarias"), QStringLiteral("...."));
    CMDVarias->setToolTip(
        QStringLiteral("Con este Botón puede generar varias Secuencias con las Cuentas seleccionadas"));
    // At most one letter, D or H, in either case. An empty field is also valid.
    TXTDH->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[DHdh]?")), TXTDH));
    // textEdited fires only on typing, not on setText, so this uppercasing does not call itself. A
    // typed "d" becomes "D".
    connect(TXTDH, &QLineEdit::textEdited, TXTDH, [this](const QString& t) { TXTDH->setText(t.toUpper()); });

    auto* g = new QGridLayout;
    Fila(g, 0, 0, panel, QStringLiteral("LBLGrupoR"), QStringLiteral("Código"), TXTGrupoR);
    Fila(g, 0, 2, panel, QStringLiteral("LBLRenglon"), QStringLiteral("R&englón"), TXTRenglon);
    Fila(g, 1, 0, panel, QStringLiteral("LBLCuenta"), QStringLiteral("C&uenta"), TXTCuenta);
    g->addWidget(CMDVarias, 1, 2);
    Fila(g, 1, 3, panel, QStringLiteral("LBLCuentaP"), QStringLiteral("Cuenta Pres."), TXTCuentaP);
    Fila(g, 2, 0, panel, QStringLiteral("LBLCCosto"), QStringLiteral("C.C&osto"), TXTCCosto);
    Fila(g, 2, 3, panel, QStringLiteral("LBLCCostoP"), QStringLiteral("C.Costo Pres."), TXTCCostoP);
    Fila(g, 3, 0, panel, QStringLiteral("LBLANegocio"), QStringLiteral("A.&Negocio"), TXTANegocio);
    Fila(g, 3, 3, panel, QStringLiteral("LBLANegocioP"), QStringLiteral("A.Negocio Pres."), TXTANegocioP);
    Fila(g, 4, 0, panel, QStringLiteral("LBLDH"), QStringLiteral("&D/H"), TXTDH);
    g->addWidget(CHKConfirma, 4, 3);
    Fila(g, 5, 0, panel, QStringLiteral("LBLPorcentaje"), QStringLiteral("&Porcentaje"), TXTPorcentaje);
    g->setColumnStretch(5, 1);
    auto* caja = new QVBoxLayout(panel);
    caja->addWidget(LSTRenglones, 1);
    caja->addLayout(g);
    return panel;
}

// Index 1 is the lines tab. Nearly every action branches on this to pick which fields and list it
// works on.
bool FRMAstosTipo::EnRenglones() const {
    return TABAsientos->currentIndex() == 1;
}

// The list of whichever tab is current. Elige and Recarga always work on this one.
QListWidget* FRMAstosTipo::Lista() const {
    return EnRenglones() ? LSTRenglones : LSTAsientos;
}

// The current tab's text with the mnemonic ampersand removed. Eliminar passes it to EliminaTipo as
// the title.
QString FRMAstosTipo::Titulo() const {
    return QuitaAmpersand(TABAsientos->tabText(TABAsientos->currentIndex()));
}

// Remembers the current row, rebuilds the list, and lets IndiceTrasRecarga pick the row to select
// from the old row and the new count. The lines tab lists only the lines of the code in TXTGrupoR.
void FRMAstosTipo::Recarga() {
    QListWidget* l = Lista();
    const int anterior = l->currentRow();
    // Raised across clear() and setCurrentRow(), which both emit currentRowChanged, so Elige
    // ignores those signals.
    cargando_ = true;
    l->clear();
    Conexion& cn = Sesion().ConexionPrincipal();
    for (const FilaTabla& f : EnRenglones() ? RenglonesTipo(TXTGrupoR->text(), cn) : CabecerasTipo(cn)) {
        auto* item = new QListWidgetItem(f.texto, l);
        item->setData(RolClave, f.clave);
        item->setData(RolFuncion, f.funcion);
    }
    l->setCurrentRow(IndiceTrasRecarga(anterior, l->count()));
    cargando_ = false;
}

// Ignored while loading and for rows out of range, including -1 when the list has no current row.
void FRMAstosTipo::Elige(int fila) {
    QListWidget* l = Lista();
    if (cargando_ || fila < 0 || fila >= l->count()) return;
    const QString clave = l->item(fila)->data(RolClave).toString();
    const QString f = l->item(fila)->data(RolFuncion).toString();
    // Header tab: the code comes from the key, and the text and budget mark come from the record.
    if (!EnRenglones()) {
        const CabeceraTipo c = LeeRegistro(kCabeceraTipo, f);
        TXTGrupo->setText(CodigoDeClave(clave));
        TXTTexto->setText(SinRelleno(c.Texto));
        CHKPresupuesto->setChecked(c.Presupuesto);
        return;
    }
    // Lines tab: the code and line number come from the key, and the rest from the decoded line
    // record.
    const RenglonTipo r = LeeRegistro(kRenglonTipo, f);
    TXTGrupoR->setText(CodigoDeClave(clave));
    TXTRenglon->setText(LineaDeClave(clave));
    TXTCuenta->setText(SinRelleno(r.Cuenta));
    TXTDH->setText(SinRelleno(r.DH));
    TXTPorcentaje->setText(SinRelleno(r.Porcentaje));
    CHKConfirma->setChecked(r.Confirma);
    TXTCCosto->setText(SinRelleno(r.CCosto));
    TXTANegocio->setText(SinRelleno(r.ANegocio));
    TXTCuentaP->setText(SinRelleno(r.CuentaP));
    TXTCCostoP->setText(SinRelleno(r.CCostoP));
    TXTANegocioP->setText(SinRelleno(r.ANegocioP));
}

// Entering the lines tab copies the header's code so the list shows that template's lines. Setting
// row -1 first makes Recarga start from no previous row, instead of keeping a row index from
// another template's list.
void FRMAstosTipo::CambiaPestania() {
    if (EnRenglones()) {
        TXTGrupoR->setText(TXTGrupo->text());
        LSTRenglones->setCurrentRow(-1);
    }
    // Clearing runs before the reload. Elige then refills the fields from whatever row Recarga
    // left current.
    LimpiaCampos();
    Recarga();
    Elige(Lista()->currentRow());
}

// Clears only the current tab's fields. The other tab's fields keep their values.
void FRMAstosTipo::LimpiaCampos() {
    // The lines tab keeps its code: it names the template whose lines are listed.
    if (!EnRenglones()) {
        for (CampoTexto* c : {TXTGrupo, TXTTexto, TXTNuevo})
            c->clear();
        CHKPresupuesto->setChecked(false);
        return;
    }
    for (QLineEdit* c :
         std::initializer_list<QLineEdit*>{TXTRenglon, TXTCuenta, TXTDH, TXTPorcentaje, TXTCCosto,
                                           TXTANegocio, TXTCuentaP, TXTCCostoP, TXTANegocioP})
        c->clear();
    CHKConfirma->setChecked(false);
}

// Collects the lines tab's fields, trimmed. Aceptar saves this record, and Varias uses it as the
// pattern for every generated line.
RenglonTipo FRMAstosTipo::Renglon() const {
    RenglonTipo r;
    r.Cuenta = TXTCuenta->text().trimmed();
    r.DH = TXTDH->text().trimmed();
    r.Porcentaje = TXTPorcentaje->text().trimmed();
    r.Confirma = CHKConfirma->isChecked();
    r.CCosto = TXTCCosto->text().trimmed();
    r.ANegocio = TXTANegocio->text().trimmed();
    r.CuentaP = TXTCuentaP->text().trimmed();
    r.CCostoP = TXTCCostoP->text().trimmed();
    r.ANegocioP = TXTANegocioP->text().trimmed();
    return r;
}

// Needs a code, and on the lines tab also a line number; an empty one does nothing. The untrimmed
// texts are handed to the save routine.
void FRMAstosTipo::Aceptar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    Grabacion g;
    if (!EnRenglones()) {
        if (TXTGrupo->text().trimmed().isEmpty()) return;
        g = GrabaCabeceraTipo(TXTGrupo->text(), {TXTTexto->text(), CHKPresupuesto->isChecked()}, kCaption,
                              cn);
    } else {
        if (TXTGrupoR->text().trimmed().isEmpty() || TXTRenglon->text().trimmed().isEmpty()) return;
        g = GrabaRenglonTipo(TXTGrupoR->text(), TXTRenglon->text(), Renglon(), kCaption, cn);
    }
    // A rejected or failed save keeps the fields as typed so they can be corrected.
    if (g == Grabacion::Rechazada || g == Grabacion::Fallida) return;
    LimpiaCampos();
    Recarga();
    // Focus goes where the next entry starts. On the lines tab that is the line number, since the
    // template code stays.
    PonerFoco(EnRenglones() ? static_cast<QWidget*>(TXTRenglon) : TXTGrupo);
}

// Also reached from the Delete key and from a right click on either list.
void FRMAstosTipo::Eliminar() {
    const QString codigo = EnRenglones() ? TXTGrupoR->text() : TXTGrupo->text();
    // The header tab deletes with an empty line number, while the lines tab refuses to delete
    // without one.
    const QString linea = EnRenglones() ? TXTRenglon->text() : QString();
    if (EnRenglones() && linea.trimmed().isEmpty()) return;
    if (!EliminaTipo(codigo, linea, Titulo(), Sesion().ConexionPrincipal())) return;
    LimpiaCampos();
    Recarga();
    Elige(Lista()->currentRow());
}

// Copies the header in TXTGrupo under the code typed in TXTNuevo. Only the header tab does this.
void FRMAstosTipo::Copiar() {
    if (EnRenglones() || TXTGrupo->text().trimmed().isEmpty()) return;
    switch (CopiaTipo(TXTGrupo->text(), TXTNuevo->text(), kCaption, Sesion().ConexionPrincipal())) {
    // The new code is already taken, so focus returns to TXTNuevo for another one.
    case Copia::Existe:
        PonerFoco(TXTNuevo);
        return;
    case Copia::Hecha:
        Recarga();
        TXTNuevo->clear();
        return;
    case Copia::Nada:
    case Copia::Fallida:
        return;
    }
}

// Fills a template that has no lines yet with the lines of a chosen entry. The entry kind is "AP"
// when the budget box is checked and "AS" otherwise.
void FRMAstosTipo::CopiarAsiento() {
    const QString codigo = TXTGrupo->text();
    if (EnRenglones() || codigo.trimmed().isEmpty()) return;
    Conexion& cn = Sesion().ConexionPrincipal();
    if (TieneRenglones(codigo, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("Ya tiene Renglones"), Icono::Informacion,
                                QStringLiteral("Copiar Asiento"));
        return;
    }
    const bool presupuesto = CHKPresupuesto->isChecked();
    const std::optional<AsientoElegido> a = ElegirAsiento(
        CMDCopiarAsiento, nullptr, nullptr, presupuesto ? QStringLiteral("AP") : QStringLiteral("AS"));
    if (!a) return;
    CopiaRenglonesDeAsiento(codigo, presupuesto, a->fecha, a->asiento, cn);
    Recarga();
}

// Generates one line per chosen account, with every other field taken from the lines tab's current
// fields.
void FRMAstosTipo::Varias() {
    if (!EnRenglones() || TXTGrupoR->text().trimmed().isEmpty()) return;
    ContextoSesion& s = Sesion();
    if (!s.Port().Pregunta(
            QStringLiteral("Luego de ingresar los demás datos, debe seleccionar varias Cuentas.") + u'\n' +
                QStringLiteral("Desea Continuar?"),
            QStringLiteral("Genera Cuentas"), false))
        return;
    // The template's kind is its header's mark, whichever template the lines tab shows.
    const QString cabecera = LeeTabla(ClaveTipo(TXTGrupoR->text(), kLineaCabecera), s.ConexionPrincipal());
    // A missing header record reads as empty and counts as not budget.
    const bool presupuesto = !cabecera.isEmpty() && LeeRegistro(kCabeceraTipo, cabecera).Presupuesto;
    // Set before the account picker opens, so the picker runs in that session mode.
    s.ModoFormulario = QStringLiteral("SV");
    QString cuentas;
    // Each account is padded to 12 characters and concatenated. For example "1101" and "2205" make
    // a 24-character string. Choosing none ends here.
    for (const QString& c : ElegirCuenta(CMDVarias, !presupuesto))
        cuentas += c.leftJustified(12);
    if (cuentas.isEmpty()) return;
    GeneraRenglones(TXTGrupoR->text(), Renglon(), presupuesto, cuentas, kCaption, s.ConexionPrincipal());
    Recarga();
}

// Enter on a list jumps to the tab's code field to start a new entry. Other fields follow
// Formulario's walk.
void FRMAstosTipo::Enter(QWidget* control) {
    if (control == LSTAsientos || control == LSTRenglones) {
        PonerFoco(EnRenglones() ? TXTGrupoR : TXTGrupo);
        return;
    }
    // The last field of each tab goes to "&Aceptar".
    if (control == TXTTexto || control == TXTPorcentaje) {
        PonerFoco(CMDAceptar);
        return;
    }
    Formulario::Enter(control);
}

// Returning true consumes the event, so the list never sees Delete, Insert or the context menu.
bool FRMAstosTipo::eventFilter(QObject* objeto, QEvent* evento) {
    const bool lista = objeto == LSTAsientos || objeto == LSTRenglones;
    if (lista && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Delete) {
            Eliminar();
            return true;
        }
        if (k->key() == Qt::Key_Insert) {
            PonerFoco(EnRenglones() ? TXTGrupoR : TXTGrupo);
            return true;
        }
    }
    // A right click on either list's viewport deletes the entry shown in the fields, the same as
    // the Delete key.
    if ((objeto == LSTAsientos->viewport() || objeto == LSTRenglones->viewport()) &&
        evento->type() == QEvent::ContextMenu) {
        Eliminar();
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}
