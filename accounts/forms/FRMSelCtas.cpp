/*
 * Edits two tables in one tabbed list form. Tab 0 holds account groups, keyed by group and
 * sequence, whose rows keep an account, a currency letter and a budget flag. Tab 1 holds standard
 * texts keyed by a code. Every override branches on the tab index, and any index other than
 * kGrupos is treated as the texts tab. Clave builds the key used by both Acepta and Elimina, so
 * the fields that form it decide which row is written or deleted. Genera writes many sequences of
 * one group from a multiple account selection and then reloads the list.
 */
#include "accounts/forms/FRMSelCtas.h"
#include "accounts/SeleccionCuentas.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

namespace {
// These values follow the order in which the constructor adds the panels; reordering the
// AgregaPestania calls would swap them.
enum Pestania { kGrupos = 0, kTextos = 1 };
// The currency option's index picks one letter: 0 gives "L" and 1 gives "E".
const QString kMonedas = QStringLiteral("LE");
} // namespace

FRMSelCtas::FRMSelCtas(QWidget* parent)
    : EditorListaTabla(QStringLiteral("Selección de Cuentas/Textos"), parent) {
    setObjectName(QStringLiteral("FRMSelCtas"));
    AgregaPestania(PanelGrupos(), QStringLiteral("Selección de C&uentas"));
    AgregaPestania(PanelTextos(), QStringLiteral("&Textos Standard"));
    resize(640, 480);
    Inicia();
}

QWidget* FRMSelCtas::PanelGrupos() {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTGrupo = Texto(panel, QStringLiteral("TXTGrupo"), 2);
    TXTSecuencia = Texto(panel, QStringLiteral("TXTSecuencia"), 2);
    TXTCuenta = Texto(panel, QStringLiteral("TXTCuenta"), 12);
    CMDGenera = Boton(panel, QStringLiteral("CMDGenera"), QStringLiteral("...."));
    CMDGenera->setToolTip(
        QStringLiteral("Con este Botón puede generar varias Secuencias con las Cuentas seleccionadas"));
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"),
                                  {QStringLiteral("&Local"), QStringLiteral("&Extranjera")}, panel);
    CHKPresupuesto = Casilla(panel, QStringLiteral("CHKPresupuesto"), QStringLiteral("&Presupuesto"));
    f->addRow(Etiqueta(panel, QStringLiteral("LBLGrupo"), QStringLiteral("&Grupo"), TXTGrupo), TXTGrupo);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLSecuencia"), QStringLiteral("&Secuencia"), TXTSecuencia),
              TXTSecuencia);
    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(TXTCuenta);
    cuenta->addWidget(CMDGenera);
    cuenta->addStretch();
    f->addRow(Etiqueta(panel, QStringLiteral("LBLCuenta"), QStringLiteral("C&uenta"), TXTCuenta), cuenta);
    f->addRow(OPTMoneda);
    f->addRow(CHKPresupuesto);
    // The lambda reads the budget box each time the picker opens, so its second argument follows
    // the box's current state.
    ConectaPicker(TXTCuenta, [this](QWidget* c) { return ElegirCuenta(c, !CHKPresupuesto->isChecked()); });
    connect(CMDGenera, &QPushButton::clicked, this, &FRMSelCtas::Genera);
    return panel;
}

QWidget* FRMSelCtas::PanelTextos() {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTCodigo = Texto(panel, QStringLiteral("TXTCodigo"), 3);
    TXTTexto = Texto(panel, QStringLiteral("TXTTexto"), 50);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLCodigo"), QStringLiteral("Có&digo"), TXTCodigo), TXTCodigo);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLTexto"), QStringLiteral("Te&xto"), TXTTexto), TXTTexto);
    return panel;
}

QString FRMSelCtas::Prefijo(int pestania) const {
    return QString::fromLatin1(pestania == kGrupos ? kRegistroGrupoCuentas.clave
                                                   : kRegistroTextoStandard.clave);
}

QString FRMSelCtas::TextoFila(int pestania, const FilaTabla& fila) const {
    return TextoFilaClave(fila, pestania == kGrupos ? 4 : 3);
}

void FRMSelCtas::MuestraFila(int pestania, const FilaTabla& fila) {
    // The fields come from the row's key and FUNCION, never from the line shown.
    if (pestania == kGrupos) {
        const auto r = LeeRegistro(kRegistroGrupoCuentas, fila.funcion);
        TXTGrupo->setText(GrupoDeClave(fila.clave));
        TXTSecuencia->setText(SecuenciaDeClave(fila.clave));
        TXTCuenta->setText(r.cuenta.trimmed());
        // Only a stored "E" selects the second option; any other value, empty included, shows the
        // first.
        OPTMoneda->FijaValor(r.moneda == u"E" ? 1 : 0);
        CHKPresupuesto->setChecked(r.presupuesto);
        return;
    }
    // As with the groups, the code is what follows the key's first five characters, trimmed.
    TXTCodigo->setText(fila.clave.mid(5).trimmed());
    TXTTexto->setText(LeeRegistro(kRegistroTextoStandard, fila.funcion).texto);
}

void FRMSelCtas::LimpiaCampos(int pestania) {
    if (pestania == kGrupos) {
        TXTGrupo->clear();
        TXTSecuencia->clear();
        TXTCuenta->clear();
        OPTMoneda->FijaValor(0);
        CHKPresupuesto->setChecked(false);
        return;
    }
    TXTCodigo->clear();
    TXTTexto->clear();
}

QWidget* FRMSelCtas::PrimerCampo(int pestania) const {
    return pestania == kGrupos ? TXTGrupo : TXTCodigo;
}

// Acepta treats an empty key as a refusal; Elimina passes it on as it is.
QString FRMSelCtas::Clave(int pestania) const {
    return pestania == kGrupos ? ClaveGrupoCuentas(TXTGrupo->text(), TXTSecuencia->text())
                               : ClaveTextoStandard(TXTCodigo->text());
}

bool FRMSelCtas::Acepta(int pestania) {
    const QString clave = Clave(pestania);
    if (clave.isEmpty()) return false;
    EscrituraFila escribe;
    if (pestania == kGrupos) {
        RegistroGrupoCuentas r;
        r.cuenta = TXTCuenta->text().trimmed();
        // A negative Valor is clamped to 0, so it writes "L"; for example, a Valor of 1 gives
        // mid(1, 1), which is "E".
        r.moneda = kMonedas.mid(std::max(OPTMoneda->Valor(), 0), 1);
        r.presupuesto = CHKPresupuesto->isChecked();
        escribe = EscrituraRegistro(kRegistroGrupoCuentas, r);
    } else {
        TextoStandard r{TXTTexto->text()};
        CortaTextos(kRegistroTextoStandard, r);
        escribe = EscrituraRegistro(kRegistroTextoStandard, r);
    }
    const Grabacion g = GrabaFilaTabla(clave, escribe, QuitaAmpersand(TABTablas->tabText(pestania)),
                                       Sesion().ConexionPrincipal());
    // Only an insert or an update counts as saved; any other result leaves the row unsaved and
    // returns false.
    return g == Grabacion::Insertada || g == Grabacion::Actualizada;
}

bool FRMSelCtas::Elimina(int pestania) {
    return EliminaFilaTabla(Clave(pestania), {}, QuitaAmpersand(TABTablas->tabText(pestania)),
                            Sesion().ConexionPrincipal());
}

void FRMSelCtas::Genera() {
    // Without a group the sequences would have no key of their own.
    if (TXTGrupo->text().trimmed().isEmpty()) {
        PonerFoco(TXTGrupo);
        return;
    }
    ContextoSesion& s = Sesion();
    if (!s.Port().Pregunta(
            QStringLiteral("Luego de ingresar los demás datos, debe seleccionar varias Cuentas.") + u'\n' +
                QStringLiteral("Desea Continuar?"),
            QStringLiteral("Genera Cuentas"), false))
        return;
    // The budget flag is read once and then used both for the picker and for the generated rows,
    // so both agree.
    const bool presupuesto = CHKPresupuesto->isChecked();
    // The picker is opened with ModoFormulario set to "SV".
    s.ModoFormulario = QStringLiteral("SV");
    const QStringList cuentas = ElegirCuenta(CMDGenera, !presupuesto);
    // Cancelling or choosing nothing ends here, before anything is written.
    if (cuentas.isEmpty()) return;
    // The group shown is trimmed and cut to two characters, so the field matches the group given
    // to GeneraGrupoCuentas.
    TXTGrupo->setText(TXTGrupo->text().trimmed().left(2));
    // The button stays disabled and the hourglass shown while the rows are written, and both are
    // restored afterwards.
    CMDGenera->setEnabled(false);
    s.Port().RelojArena(true);
    const QStringList escritas =
        GeneraGrupoCuentas(TXTGrupo->text(), cuentas, kMonedas.mid(std::max(OPTMoneda->Valor(), 0), 1),
                           presupuesto, s.ConexionPrincipal());
    s.Port().RelojArena(false);
    CMDGenera->setEnabled(true);
    if (!escritas.isEmpty()) {
        // The n-th written entry is paired with the n-th chosen account: with three entries
        // written, the third picked account and the last returned sequence fill the fields.
        TXTCuenta->setText(cuentas[escritas.size() - 1].trimmed());
        TXTSecuencia->setText(escritas.last());
    }
    // The list is reloaded even when nothing was written.
    Recarga();
}
