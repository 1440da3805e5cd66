/*
 * Editor for the six code tables of the asset module, one tab each, built on EditorListaTabla.
 * Each tab has a code and a description field. A row's key is the tab's prefix plus the code, and
 * its description sits in a fixed-layout record inside the row's FUNCION text. Every override gets
 * the tab index and uses it to pick both the widgets and the prefix.
 */
#include "assets/forms/FRMAFVarios.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>

namespace {
struct TablaAF {
    const char* tabla;
    const char* titulo;
    int largo;
};
// One entry per tab, in tab order. `tabla` goes into the key prefix and `largo` is the length of
// that tab's code field.
const TablaAF kTablasAF[FRMAFVarios::kTablas] = {
    {"01", "Responsables", 6}, {"02", "Centros de Costos", 6}, {"04", "Cuentas-SubCuentas", 6},
    {"05", "Ubicaciones", 6},  {"07", "Proveedores", 7},       {"08", "Compañias", 3},
};
constexpr int kLargoDescripcion = 30;

// Reads only the description field of the fixed record out of a row's FUNCION text.
QString Descripcion(const QString& funcion) {
    return LeeCampoFijo(kRegistroDescripcionAF, &RegistroDescripcionAF::descripcion, funcion);
}

QString Titulo(int pestania) {
    return QString::fromUtf8(kTablasAF[pestania].titulo);
}
} // namespace

FRMAFVarios::FRMAFVarios(QWidget* parent) : EditorListaTabla(QStringLiteral("Varios"), parent) {
    setObjectName(QStringLiteral("FRMAFVarios"));
    for (int i = 0; i < kTablas; ++i) {
        auto* panel = new QWidget(this);
        auto* f = new QFormLayout(panel);
        const QString n = QString::number(i);
        TXTCodigo[i] = Texto(panel, QStringLiteral("TXTCodigo") + n, kTablasAF[i].largo);
        TXTDescripcion[i] = Texto(panel, QStringLiteral("TXTDescripcion") + n, kLargoDescripcion);
        f->addRow(Etiqueta(panel, QStringLiteral("LBLCodigo") + n, QStringLiteral("Código"), TXTCodigo[i]),
                  TXTCodigo[i]);
        f->addRow(Etiqueta(panel, QStringLiteral("LBLDescripcion") + n, QStringLiteral("Descripción"),
                           TXTDescripcion[i]),
                  TXTDescripcion[i]);
        AgregaPestania(panel, Titulo(i));
    }
    resize(560, 420);
    Inicia();
}

QString FRMAFVarios::Prefijo(int pestania) const {
    // The prefix is the record's key part, then the tab's two-character table code, then a
    // trailing '1'. Acepta and Elimina append the typed code to it.
    return QString::fromLatin1(kRegistroDescripcionAF.clave) + QLatin1String(kTablasAF[pestania].tabla) +
           u'1';
}

QString FRMAFVarios::TextoFila(int pestania, const FilaTabla& fila) const {
    // The code is the key after its first five characters, padded to 12 so the descriptions line
    // up in the list.
    return fila.clave.mid(5).leftJustified(12) + Descripcion(fila.funcion);
}

void FRMAFVarios::MuestraFila(int pestania, const FilaTabla& fila) {
    TXTCodigo[pestania]->setText(fila.clave.mid(5));
    TXTDescripcion[pestania]->setText(Descripcion(fila.funcion).trimmed());
}

void FRMAFVarios::LimpiaCampos(int pestania) {
    TXTCodigo[pestania]->clear();
    TXTDescripcion[pestania]->clear();
}

QWidget* FRMAFVarios::PrimerCampo(int pestania) const {
    return TXTCodigo[pestania];
}

QWidget* FRMAFVarios::FocoTrasGrabar() const {
    return TXTCodigo[Pestania()];
}

bool FRMAFVarios::Acepta(int pestania) {
    const QString codigo = TXTCodigo[pestania]->text().trimmed();
    if (codigo.isEmpty()) {
        TXTCodigo[pestania]->setFocus();
        return false;
    }
    const QString descripcion = TXTDescripcion[pestania]->text();
    // GrabaFilaTabla gets the whole key and a callback that writes the description record into the
    // row's FUNCION text. Only Insertada or Actualizada count as written; any other outcome
    // reports false.
    const Grabacion g = GrabaFilaTabla(
        Prefijo(pestania) + codigo,
        [&](QString& funcion) -> std::optional<QString> {
            RegistroDescripcionAF r{descripcion};
            // The description is fitted to the record's layout before it is written into FUNCION.
            CortaTextos(kRegistroDescripcionAF, r);
            EscribeRegistroFijo(kRegistroDescripcionAF, r, funcion);
            return std::nullopt;
        },
        Titulo(pestania), Sesion().ConexionPrincipal());
    return g == Grabacion::Insertada || g == Grabacion::Actualizada;
}

bool FRMAFVarios::Elimina(int pestania) {
    const QString codigo = TXTCodigo[pestania]->text().trimmed();
    // A blank code deletes nothing and reports false.
    if (codigo.isEmpty()) return false;
    return EliminaFilaTabla(Prefijo(pestania) + codigo, codigo, Titulo(pestania),
                            Sesion().ConexionPrincipal());
}
