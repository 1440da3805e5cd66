/*
 * Keeps a user's console history in a fixed list of kFilas slots. Lee loads it from the settings
 * section, Guarda and Elimina change slots in memory only, and Graba writes them back.
 */
#include "ui/HistorialSQL.h"
#include "data/Registro.h"
#include "ui/GrillaConfiguracion.h"

namespace {
const QString kMarca = QStringLiteral("@@");

bool SeGuarda(const QString& texto) {
    return !texto.trimmed().isEmpty() && !texto.trimmed().startsWith(kMarca);
}
} // namespace

// The user name is cut to eight characters and then trimmed before it names the subsection.
HistorialSQL::HistorialSQL(const QString& usuario)
    : seccion_(SeccionLayout(QStringLiteral("Consultas Sql"), usuario.left(8).trimmed())) {
    for (int i = 0; i < kFilas; ++i)
        filas_ << QString();
}

void HistorialSQL::Lee() {
    for (int i = 0; i < kFilas; ++i)
        filas_[i] = LeeRegistro(seccion_, QStringLiteral("Sentencia%1").arg(i + 1)).trimmed();
    ultima_ = LeeRegistro(seccion_, QStringLiteral("Ultima")).trimmed();
}

void HistorialSQL::Graba(const QString& ultima) const {
    // Value by value: without a user the section is the parent of every user's section.
    for (int i = 0; i < kFilas; ++i) {
        const QString valor = QStringLiteral("Sentencia%1").arg(i + 1);
        // A blank or "@@" slot has its value removed rather than written empty.
        if (SeGuarda(filas_[i]))
            GrabaRegistro(seccion_, valor, filas_[i]);
        else
            BorraValorRegistro(seccion_, valor);
    }
    if (SeGuarda(ultima))
        GrabaRegistro(seccion_, QStringLiteral("Ultima"), ultima.trimmed());
    else
        BorraValorRegistro(seccion_, QStringLiteral("Ultima"));
}

bool HistorialSQL::Guarda(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    // Example: with "select 1" stored, " SELECT 1 " is refused.
    for (const QString& f : filas_)
        if (f.trimmed().compare(t, Qt::CaseInsensitive) == 0) return false;
    for (QString& f : filas_) {
        if (f.trimmed().isEmpty()) {
            f = t;
            return true;
        }
    }
    // When every slot is full, the last one is dropped and the text goes first, so the list stays
    // kFilas long.
    filas_.removeLast();
    filas_.prepend(t);
    return true;
}

void HistorialSQL::Elimina(int fila) {
    // A row out of range is ignored.
    if (fila >= 0 && fila < kFilas) filas_[fila].clear();
}
