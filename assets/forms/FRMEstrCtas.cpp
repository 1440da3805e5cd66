/*
 * Edits the asset account-distribution structures on top of EditorListaTabla. One tab holds the
 * structure headers, and the other holds the lines of the structure whose code is typed in
 * TXTEstructura. The per-tab overrides decide which rows are listed (Prefijo, EnLista), how they
 * are shown (TextoFila, MuestraFila) and how they are saved or removed (Acepta, Elimina). The
 * lines tab depends on the typed code, so CambiaPestania remembers it in elegida_ and
 * SeleccionaTrasCambio reselects that structure on the way back. Copia clones the selected
 * structure under the typed code and text.
 */
#include "assets/forms/FRMEstrCtas.h"
#include "assets/EstructurasAF.h"
#include "data/ContextoSesion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Indexed by Estructuras (0) and Renglones (1). The & marks the mnemonic, which Elimina strips for
// the message title.
const char* const kTitulos[] = {"&Estructuras", "&Renglones"};

// Precondition: pestania is Estructuras or Renglones.
QString Titulo(int pestania) {
    return QString::fromUtf8(kTitulos[pestania]);
}

} // namespace

FRMEstrCtas::FRMEstrCtas(QWidget* parent) : EditorListaTabla(TituloEstructurasAF(), parent) {
    setObjectName(QStringLiteral("FRMEstrCtas"));
    auto* estructuras = new QWidget(this);
    auto* e = new QFormLayout(estructuras);
    TXTEstructura = Texto(estructuras, QStringLiteral("TXTEstructura"), 3);
    TXTTexto = Texto(estructuras, QStringLiteral("TXTTexto"), 30);
    CMDCopiar = Boton(estructuras, QStringLiteral("CMDCopiar"), QStringLiteral("C&opiar"));
    e->addRow(
        Etiqueta(estructuras, QStringLiteral("LBLEstructura"), QStringLiteral("E&structura"), TXTEstructura),
        TXTEstructura);
    e->addRow(Etiqueta(estructuras, QStringLiteral("LBLTexto"), QStringLiteral("&Texto"), TXTTexto),
              TXTTexto);
    e->addRow(CMDCopiar);
    // Tabs are added in enum order, so tab index 0 is Estructuras and index 1 is Renglones.
    // CambiaPestania relies on this when it calls TABTablas->widget.
    AgregaPestania(estructuras, Titulo(Estructuras));

    auto* renglones = new QWidget(this);
    auto* r = new QFormLayout(renglones);
    TXTRenglon = Texto(renglones, QStringLiteral("TXTRenglon"), 3);
    TXTCuenta = Texto(renglones, QStringLiteral("TXTCuenta"), 12);
    TXTCCosto = Texto(renglones, QStringLiteral("TXTCCosto"), 12);
    TXTPorcentaje = Texto(renglones, QStringLiteral("TXTPorcentaje"), 6);
    ConectaPicker(TXTCuenta, [](QWidget* w) { return ElegirCuenta(w, true); });
    ConectaPicker(TXTCCosto, [](QWidget* w) { return ElegirCCosto(w, QStringLiteral("CC")); });
    const std::pair<CampoTexto*, const char*> campos[] = {{TXTRenglon, "&Renglón"},
                                                          {TXTCuenta, "&Nº de Cuenta"},
                                                          {TXTCCosto, "&C.Costo"},
                                                          {TXTPorcentaje, "&Porcentaje"}};
    // Label names are derived from the field names: "TXTCuenta" becomes "LBL" + "Cuenta", giving
    // "LBLCuenta".
    for (const auto& [campo, texto] : campos)
        r->addRow(Etiqueta(renglones, QStringLiteral("LBL") + campo->objectName().mid(3),
                           QString::fromUtf8(texto), campo),
                  campo);
    AgregaPestania(renglones, Titulo(Renglones));
    resize(560, 460);
    // Inicia runs once both tabs exist, and before the currentChanged connection below.
    Inicia();
    // After the list of the new tab is loaded (Inicia's connection runs first).
    connect(TABTablas, &QTabWidget::currentChanged, this, &FRMEstrCtas::SeleccionaTrasCambio);
    connect(CMDCopiar, &QPushButton::clicked, this, &FRMEstrCtas::Copia);
}

QString FRMEstrCtas::Codigo() const {
    return NumeroEstructuraAF(TXTEstructura->text());
}

QString FRMEstrCtas::Prefijo(int pestania) const {
    // Headers are listed under the prefix for an empty code, and lines under the prefix of the
    // typed structure.
    return pestania == Estructuras ? PrefijoEstructuraAF({}) : PrefijoEstructuraAF(Codigo());
}

bool FRMEstrCtas::EnLista(int pestania, const FilaTabla& fila) const {
    if (pestania == Estructuras) return EsCabeceraEstructuraAF(fila.clave);
    // On the lines tab nothing is listed without a code, and header rows are excluded even when
    // they share the prefix.
    return !Codigo().isEmpty() && !EsCabeceraEstructuraAF(fila.clave);
}

QString FRMEstrCtas::TextoFila(int, const FilaTabla& fila) const {
    return TextoFilaEstructuraAF(fila);
}

void FRMEstrCtas::MuestraFila(int pestania, const FilaTabla& fila) {
    if (pestania == Estructuras) {
        // The structure code is the first three characters of the row text. The name is decoded
        // from the fixed-width header record held in fila.funcion.
        TXTEstructura->setText(fila.texto.left(3));
        TXTTexto->setText(LeeCampoFijo(kCabeceraEstructuraAF, &CabeceraEstructuraAF::nombre, fila.funcion));
        return;
    }
    RenglonEstructuraAF r;
    // The line's account, cost centre and percentage are decoded from the fixed-width record in
    // fila.funcion.
    LeeRegistroFijo(kRenglonEstructuraAF, fila.funcion, r);
    TXTRenglon->setText(fila.texto.left(3));
    TXTCuenta->setText(r.cuenta);
    TXTCCosto->setText(r.ccosto);
    TXTPorcentaje->setText(r.porcentaje);
}

void FRMEstrCtas::LimpiaCampos(int pestania) {
    if (pestania == Estructuras) {
        TXTEstructura->clear();
        TXTTexto->clear();
        return;
    }
    for (CampoTexto* c : {TXTRenglon, TXTCuenta, TXTCCosto, TXTPorcentaje})
        c->clear();
}

QWidget* FRMEstrCtas::PrimerCampo(int pestania) const {
    return pestania == Estructuras ? TXTEstructura : TXTRenglon;
}

void FRMEstrCtas::CambiaPestania(int pestania) {
    // Only the page of the current tab is enabled.
    TABTablas->widget(Estructuras)->setEnabled(pestania == Estructuras);
    TABTablas->widget(Renglones)->setEnabled(pestania == Renglones);
    if (pestania == Renglones) {
        // Remembers the code before the list reloads for the lines. With signals blocked, clearing
        // the row doesn't trigger the row-change handling, so the fields keep their values.
        elegida_ = Codigo();
        // The first line of the structure, not the place the other list had.
        QSignalBlocker b(LSTTabla);
        LSTTabla->setCurrentRow(-1);
    }
}

void FRMEstrCtas::SeleccionaTrasCambio(int pestania) {
    // Entering Renglones with 4 lines selects row 0, and with none it gets -1 and does nothing. On
    // Estructuras, the row whose key equals ClaveEstructuraAF(elegida_) is chosen, and the last
    // match wins. With no match the selection is left as it is.
    int fila = pestania == Renglones && LSTTabla->count() > 0 ? 0 : -1;
    if (pestania == Estructuras)
        for (int i = 0; i < LSTTabla->count(); ++i)
            if (LSTTabla->item(i)->data(RolClave).toString() == ClaveEstructuraAF(elegida_)) fila = i;
    if (fila < 0) return;
    // With signals blocked, setCurrentRow raises no row-change signal, so MuestraFila is called
    // directly with the item's key, function and text.
    const QSignalBlocker b(LSTTabla);
    LSTTabla->setCurrentRow(fila);
    const QListWidgetItem* item = LSTTabla->item(fila);
    MuestraFila(pestania, {item->data(RolClave).toString(), item->data(RolFuncion).toString(), item->text()});
}

// Reports success only for an insert or an update. Focus returns to the code only on a rejection
// with a code typed.
bool FRMEstrCtas::Acepta(int pestania) {
    Conexion& cn = Sesion().ConexionPrincipal();
    Grabacion g;
    if (pestania == Estructuras) {
        g = GrabaEstructuraAF(TXTEstructura->text(), TXTTexto->text(), windowTitle(), cn);
        if (g == Grabacion::Rechazada && !TXTEstructura->text().trimmed().isEmpty())
            TXTEstructura->setFocus();
    } else {
        g = GrabaRenglonEstructuraAF(
            Codigo(), {TXTRenglon->text(), TXTCuenta->text(), TXTCCosto->text(), TXTPorcentaje->text()},
            windowTitle(), cn);
    }
    return g == Grabacion::Insertada || g == Grabacion::Actualizada;
}

bool FRMEstrCtas::Elimina(int pestania) {
    Conexion& cn = Sesion().ConexionPrincipal();
    // For example, "&Estructuras" becomes "Estructuras", the title passed to the delete functions.
    const QString titulo = TABTablas->tabText(pestania).remove(u'&');
    if (pestania == Estructuras) return EliminaEstructuraAF(TXTEstructura->text(), titulo, cn);
    return EliminaRenglonEstructuraAF(Codigo(), TXTRenglon->text(), titulo, cn);
}

void FRMEstrCtas::Copia() {
    const QListWidgetItem* elegida = LSTTabla->currentItem();
    // Needs a selected row and a non-empty target code; otherwise it does nothing.
    if (!elegida || TXTEstructura->text().trimmed().isEmpty()) return;
    // The source code is the three characters at positions 5 to 7 of the selected row's key.
    const QString origen = elegida->data(RolClave).toString().mid(5, 3);
    const CopiaEstructura c =
        CopiaEstructuraAF(origen, TXTEstructura->text(), TXTTexto->text(), Sesion().ConexionPrincipal());
    // If the target already exists, focus goes back to the code. The list reloads only when the
    // copy is done, and other outcomes leave it as it was.
    if (c == CopiaEstructura::Existe) {
        TXTEstructura->setFocus();
        return;
    }
    if (c == CopiaEstructura::Hecha) Recarga();
}
