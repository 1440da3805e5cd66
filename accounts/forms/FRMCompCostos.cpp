/*
 * Builds a tabbed editor over five code tables, picking each tab's panel by the table's kind:
 * voucher codes, groupings with a closing flag and two accounts, or titles with only code and
 * name. EditorListaTabla drives the form through the overrides: TextoFila fills the list,
 * MuestraFila copies a chosen row's record into that tab's fields, LimpiaCampos blanks them, and
 * Acepta and Elimina write or remove the row keyed by the typed code. The voucher controls are
 * single fields, while the per-tab arrays are indexed by tab number. The constructor calls Inicia
 * only after all five panels exist.
 */
#include "accounts/forms/FRMCompCostos.h"
#include "data/ContextoSesion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// OPTClase's option position maps to one letter here: option 0 is "N", 1 is "F", 2 is "P".
// MuestraFila finds the position with indexOf, so an unknown letter gives -1, and Acepta clamps a
// negative choice to 0, so a save with no option chosen stores "N".
const QString kClases = QStringLiteral("NFP");

// Nombre("TXTCodigo", 2) gives "TXTCodigo(2)", the object name that ties a control to tab 2.
QString Nombre(const char* control, int i) {
    return QString::fromLatin1(control) + u'(' + QString::number(i) + u')';
}

// Adds one form row whose label is built by Etiqueta from the object name and caption, and is also
// handed the field.
void Fila(QFormLayout* f, QWidget* padre, const QString& nombre, const QString& texto, QWidget* campo) {
    f->addRow(Etiqueta(padre, nombre, texto, campo), campo);
}
} // namespace

FRMCompCostos::FRMCompCostos(QWidget* parent)
    : EditorListaTabla(QStringLiteral("Códigos de Comprobante/Centros de Costo/Areas de Negocio"), parent) {
    setObjectName(QStringLiteral("FRMCompCostos"));
    // The count 5 matches the size of the per-tab arrays, and tab i always edits Tabla(i), the
    // i-th entry of TablasCodigos.
    for (int i = 0; i < 5; ++i) {
        // PanelComprobantes fills slot 0 of TXTCodigo and TXTNombre whatever i is, so the voucher
        // table has to be the first entry of TablasCodigos for MuestraFila and Acepta to find its
        // fields.
        QWidget* panel = Tabla(i).tipo == TipoCodigo::Comprobante    ? PanelComprobantes()
                         : Tabla(i).tipo == TipoCodigo::Agrupamiento ? PanelAgrupamiento(i)
                                                                     : PanelTitulo(i);
        AgregaPestania(panel, Tabla(i).titulo);
    }
    // Wide enough for the five tabs and a list line of 43 positions.
    resize(760, 560);
    Inicia();
}

QWidget* FRMCompCostos::PanelComprobantes() {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTCodigo[0] = Texto(panel, Nombre("TXTCodigo", 0), 2);
    TXTNombre[0] = Texto(panel, Nombre("TXTNombre", 0), 25);
    TXTAjuste = Texto(panel, QStringLiteral("TXTAjuste"), 1);
    OPTClase = new GrupoOpciones(
        QStringLiteral("OPTClase"),
        {QStringLiteral("Ning&uno"), QStringLiteral("Factura/ND/NC"), QStringLiteral("Pago/Cobranza")},
        panel);
    TXTCopias = Texto(panel, QStringLiteral("TXTCopias"), 1);
    Fila(f, panel, Nombre("LBLCodigo", 0), QStringLiteral("Código"), TXTCodigo[0]);
    Fila(f, panel, Nombre("LBLNombre", 0), QStringLiteral("No&mbre"), TXTNombre[0]);
    Fila(f, panel, QStringLiteral("LBLAjuste"), QStringLiteral("Códi&go Ajuste"), TXTAjuste);
    f->addRow(OPTClase);
    Fila(f, panel, QStringLiteral("LBLCopias"), QStringLiteral("Copias &Impresión"), TXTCopias);
    auto* sets = new QHBoxLayout;
    // Nine set boxes go into CHKSet[n - 1], captioned "Set &1", then "&2" to "&9" for their
    // shortcuts; their order is the letter order of the record's sets string.
    for (int n = 1; n <= 9; ++n) {
        auto* c = new QCheckBox(n == 1 ? QStringLiteral("Set &1") : u'&' + QString::number(n), panel);
        c->setObjectName(Nombre("CHKSet", n));
        CHKSet[size_t(n - 1)] = c;
        sets->addWidget(c);
    }
    sets->addStretch();
    f->addRow(sets);
    return panel;
}

QWidget* FRMCompCostos::PanelAgrupamiento(int i) {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    // The code width comes from LargoCodigo with the session parameters, the same length TextoFila
    // uses for the list line.
    TXTCodigo[size_t(i)] = Texto(panel, Nombre("TXTCodigo", i), LargoCodigo(Tabla(i), Sesion().Parametros));
    TXTNombre[size_t(i)] = Texto(panel, Nombre("TXTNombre", i), 30);
    CHKCierra[size_t(i)] = new QCheckBox(QStringLiteral("Cie&rra Ejercicio"), panel);
    CHKCierra[size_t(i)]->setObjectName(Nombre("CHKCierra", i));
    TXTCuenta[size_t(i)] = Texto(panel, Nombre("TXTCuenta", i), 12);
    TXTCuentaP[size_t(i)] = Texto(panel, Nombre("TXTCuentaP", i), 12);
    Fila(f, panel, Nombre("LBLCodigo", i), QStringLiteral("Código"), TXTCodigo[size_t(i)]);
    Fila(f, panel, Nombre("LBLNombre", i), QStringLiteral("No&mbre"), TXTNombre[size_t(i)]);
    f->addRow(CHKCierra[size_t(i)]);
    Fila(f, panel, Nombre("LBLCuenta", i), QStringLiteral("C&uenta"), TXTCuenta[size_t(i)]);
    Fila(f, panel, Nombre("LBLCuentaP", i), QStringLiteral("Cuenta Presupuesto"), TXTCuentaP[size_t(i)]);
    // The budget account's picker passes false, the same flag FRMCuentas passes for its own budget
    // account field.
    ConectaPicker(TXTCuenta[size_t(i)], [](QWidget* c) { return ElegirCuenta(c, true); });
    ConectaPicker(TXTCuentaP[size_t(i)], [](QWidget* c) { return ElegirCuenta(c, false); });
    // Only enables: what the account fields hold is saved either way.
    connect(CHKCierra[size_t(i)], &QCheckBox::toggled, this, [this, i] { HabilitaCuentas(i); });
    return panel;
}

QWidget* FRMCompCostos::PanelTitulo(int i) {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTCodigo[size_t(i)] = Texto(panel, Nombre("TXTCodigo", i), LargoCodigo(Tabla(i), Sesion().Parametros));
    TXTNombre[size_t(i)] = Texto(panel, Nombre("TXTNombre", i), 30);
    Fila(f, panel, Nombre("LBLCodigo", i), QStringLiteral("Código"), TXTCodigo[size_t(i)]);
    Fila(f, panel, Nombre("LBLNombre", i), QStringLiteral("No&mbre"), TXTNombre[size_t(i)]);
    return panel;
}

// Called from the toggle and also from MuestraFila and LimpiaCampos, because setChecked with an
// unchanged state emits no toggled signal and the account fields would keep a stale enabled state.
void FRMCompCostos::HabilitaCuentas(int i) {
    const bool cierra = CHKCierra[size_t(i)]->isChecked();
    TXTCuenta[size_t(i)]->setEnabled(cierra);
    TXTCuentaP[size_t(i)]->setEnabled(cierra);
}

QString FRMCompCostos::Prefijo(int pestania) const {
    return Tabla(pestania).prefijo;
}

QString FRMCompCostos::TextoFila(int pestania, const FilaTabla& fila) const {
    return TextoFilaCodigo(Tabla(pestania), fila, LargoCodigo(Tabla(pestania), Sesion().Parametros));
}

void FRMCompCostos::MuestraFila(int pestania, const FilaTabla& fila) {
    const size_t i = size_t(pestania);
    // The row key carries the table's prefix; CodigoDeClave gives back the code part for the code
    // field, and the record itself is read from fila.funcion.
    TXTCodigo[i]->setText(CodigoDeClave(Tabla(pestania), fila.clave));
    switch (Tabla(pestania).tipo) {
    case TipoCodigo::Comprobante: {
        const RegistroComprobante r = LeeRegistroComprobante(fila.funcion);
        TXTNombre[i]->setText(r.nombre);
        TXTAjuste->setText(r.ajuste);
        // A class letter not found in kClases gives -1 here.
        OPTClase->FijaValor(int(kClases.indexOf(r.clase)));
        TXTCopias->setText(r.copias);
        for (int n = 0; n < 9; ++n)
            CHKSet[size_t(n)]->setChecked(r.sets[n] == u'S');
        break;
    }
    case TipoCodigo::Agrupamiento: {
        const auto r = LeeRegistro(kFormatoAgrupamiento, fila.funcion);
        TXTNombre[i]->setText(r.nombre);
        CHKCierra[i]->setChecked(r.cierraEjercicio);
        TXTCuenta[i]->setText(r.cuenta);
        TXTCuentaP[i]->setText(r.cuentaPresupuesto);
        HabilitaCuentas(pestania);
        break;
    }
    case TipoCodigo::Titulo:
        TXTNombre[i]->setText(LeeRegistro(kFormatoTitulo, fila.funcion).nombre);
        break;
    }
}

void FRMCompCostos::LimpiaCampos(int pestania) {
    const size_t i = size_t(pestania);
    TXTCodigo[i]->clear();
    TXTNombre[i]->clear();
    switch (Tabla(pestania).tipo) {
    case TipoCodigo::Comprobante:
        TXTAjuste->clear();
        OPTClase->FijaValor(0);
        TXTCopias->clear();
        for (QCheckBox* c : CHKSet)
            c->setChecked(false);
        break;
    case TipoCodigo::Agrupamiento:
        CHKCierra[i]->setChecked(false);
        TXTCuenta[i]->clear();
        TXTCuentaP[i]->clear();
        HabilitaCuentas(pestania);
        break;
    case TipoCodigo::Titulo:
        break;
    }
}

QWidget* FRMCompCostos::PrimerCampo(int pestania) const {
    return TXTCodigo[size_t(pestania)];
}

// A blank or all-space code returns false before any record is built; the code is passed to
// GrabaCodigo untrimmed.
bool FRMCompCostos::Acepta(int pestania) {
    const size_t i = size_t(pestania);
    const QString codigo = TXTCodigo[i]->text();
    if (codigo.trimmed().isEmpty()) return false;
    EscrituraFila escribe;
    switch (Tabla(pestania).tipo) {
    case TipoCodigo::Comprobante: {
        RegistroComprobante r;
        r.nombre = TXTNombre[i]->text();
        r.ajuste = TXTAjuste->text();
        r.clase = kClases.mid(std::max(OPTClase->Valor(), 0), 1);
        r.copias = TXTCopias->text();
        // The sets string is rebuilt as one letter per box in CHKSet order: with sets 1 and 3
        // checked it becomes "SNSNNNNNN".
        r.sets.clear();
        for (QCheckBox* c : CHKSet)
            r.sets += c->isChecked() ? u'S' : u'N';
        escribe = EscrituraComprobante(r);
        break;
    }
    case TipoCodigo::Agrupamiento:
        escribe = EscrituraRegistro(kFormatoAgrupamiento,
                                    RegistroAgrupamiento{TXTNombre[i]->text(), CHKCierra[i]->isChecked(),
                                                         TXTCuenta[i]->text(), TXTCuentaP[i]->text()});
        break;
    case TipoCodigo::Titulo:
        escribe = EscrituraRegistro(kFormatoTitulo, RegistroTitulo{TXTNombre[i]->text()});
        break;
    }
    // Only an inserted or updated result counts as accepted; any other Grabacion value returns
    // false.
    const Grabacion g = GrabaCodigo(Tabla(pestania), codigo, escribe, Sesion().ConexionPrincipal());
    return g == Grabacion::Insertada || g == Grabacion::Actualizada;
}

// Deletes by the code typed in the tab's code field, not by the list line selected.
bool FRMCompCostos::Elimina(int pestania) {
    return EliminaCodigo(Tabla(pestania), TXTCodigo[size_t(pestania)]->text(), Sesion().ConexionPrincipal());
}
