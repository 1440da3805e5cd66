/*
 * Builds and takes apart the text of a grid's statement. ComponeSentencia joins the four parts.
 * CamposDeOrden, PrefijoDeOrden and LeeOrden read an order part into columns, and ArmaOrden writes
 * columns back behind the order part's prefix. No state is kept, and every keyword match ignores
 * letter case.
 */
#include "ui/GrillaSentencia.h"
#include <QStringList>

namespace {
const QString kWhere = QStringLiteral("WHERE ");
const QString kOrderBy = QStringLiteral("ORDER BY");

qsizetype PosicionOrderBy(const QString& orden) {
    return orden.indexOf(kOrderBy, 0, Qt::CaseInsensitive);
}

// Splits at the commas of the outer level.
QStringList PartesDeLista(const QString& lista) {
    QStringList partes;
    // Depth counts open parentheses, and a ")" with none open is ignored, so depth never goes
    // negative. Example: "A, F(B, C)" gives "A" and " F(B, C)", untrimmed.
    int nivel = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const QChar c = lista[i];
        if (c == u'(') ++nivel;
        if (c == u')' && nivel > 0) --nivel;
        if (c == u',' && nivel == 0) {
            partes << lista.mid(inicio, i - inicio);
            inicio = i + 1;
        }
    }
    partes << lista.mid(inicio);
    return partes;
}
} // namespace

QString ComponeSentencia(const PartesSentencia& p) {
    QString filtro = p.filtro;
    if (p.condicion.contains(kWhere, Qt::CaseInsensitive)) {
        const qsizetype i = filtro.indexOf(kWhere, 0, Qt::CaseInsensitive);
        // "AND   " has the six characters of "WHERE ", so the rest of the filter keeps its
        // positions. Only the filter's first WHERE is changed.
        if (i >= 0) filtro.replace(i, kWhere.size(), QStringLiteral("AND   "));
    }
    return p.base + u' ' + p.condicion + u' ' + filtro + u' ' + p.orden;
}

QString CampoCalificado(const QString& campo, const QString& tablaBase) {
    const QString c = campo.trimmed().toUpper();
    if (c.contains(u'.') || tablaBase.trimmed().isEmpty()) return c;
    // Example: "fecha" with base "reparaciones" gives "REPARACIONES.FECHA", while "r.fecha"
    // becomes "R.FECHA" with no table added.
    return tablaBase.trimmed().toUpper() + u'.' + c;
}

QString CamposDeOrden(const QString& orden) {
    const qsizetype i = PosicionOrderBy(orden);
    return i < 0 ? QString() : orden.mid(i + kOrderBy.size()).trimmed();
}

QString PrefijoDeOrden(const QString& orden) {
    const qsizetype i = PosicionOrderBy(orden);
    if (i < 0) return orden;
    // Only trailing spaces are chopped. Example: "X  ORDER BY A" keeps "X".
    QString prefijo = orden.left(i);
    while (prefijo.endsWith(u' '))
        prefijo.chop(1);
    return prefijo;
}

QString ArmaOrden(const std::vector<ColumnaOrden>& columnas, const QString& prefijo) {
    if (columnas.empty()) return prefijo;
    QStringList campos;
    for (const ColumnaOrden& c : columnas)
        campos << c.campo + (c.descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return prefijo + u' ' + kOrderBy + u' ' + campos.join(QStringLiteral(", "));
}

std::vector<ColumnaOrden> LeeOrden(const QString& orden) {
    std::vector<ColumnaOrden> columnas;
    const QString lista = CamposDeOrden(orden);
    if (lista.isEmpty()) return columnas;
    for (QString parte : PartesDeLista(lista)) {
        parte = parte.trimmed();
        ColumnaOrden c;
        if (parte.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive)) {
            c.descendente = true;
            // The chop counts are the lengths of " DESC" and " ASC". The leading space keeps a
            // field such as "XDESC" whole. Example: "ORDER BY NVL(A,B) desc, C" gives NVL(A,B)
            // descending and C ascending.
            parte.chop(5);
        } else if (parte.endsWith(QStringLiteral(" ASC"), Qt::CaseInsensitive)) {
            parte.chop(4);
        }
        c.campo = parte.trimmed();
        if (!c.campo.isEmpty()) columnas.push_back(c);
    }
    return columnas;
}
