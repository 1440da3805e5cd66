/*
 * Builds the parameter picker's statement as base, condition and order. The code is a MID$ slice
 * of CLAVE and the description comes from DescripcionTablaSQL. The rows are limited to keys
 * between the prefix and the prefix followed by "zzzzz". Two prefix families get their own slices
 * and filters.
 */
#include "ui/ConsultaTablas.h"
#include "data/Dialecto.h"
#include "data/RegistroAsientoTipo.h"

PartesSentencia ProcesaSQL(const QString& prefijo, int largoCodigo, int largoDescripcion,
                           const ConfiguracionBD& cfg) {
    const QString k = prefijo.trimmed();
    const QString n = QString::number(largoCodigo);
    int m = largoDescripcion;
    QString extra;
    // By default the code is `largoCodigo` characters from position 6 of CLAVE, and the rows are
    // ordered by it.
    QString codigo = QStringLiteral("MID$(CLAVE,6,") + n;
    QString orden = QStringLiteral(" ORDER BY MID$(CLAVE,6,") + n + u')';
    if (k.left(5) == u"CG061") {
        // Template headers; the budget ones carry "S" at 52 of their text.
        extra = QStringLiteral(" AND MID$(CLAVE,8,3) = '000'");
        // A description longer than 40 is halved (80 becomes 40), and only rows marked "S" in the
        // budget field are kept.
        if (m > 40) {
            m /= 2;
            extra += QStringLiteral(" AND ") + CampoSQL(CampoDe(kCabeceraTipo, &CabeceraTipo::Presupuesto)) +
                     QStringLiteral("= 'S'");
        }
    }
    if (k.left(5) == u"CGRE1") {
        // Reports: the code starts right after the prefix.
        orden = QStringLiteral(" ORDER BY CLAVE");
        // The start moves with the prefix length: "CGRE1" gives 6+5-5, which is 6, and a
        // seven-character prefix gives 8. The level filter below also depends on that length.
        codigo = QStringLiteral(" MID$(CLAVE,6+") + QString::number(k.size()) + QStringLiteral("-5,") + n;
        if (k.size() == 5)
            extra = QStringLiteral(" AND MID$(CLAVE,8,5) = '00000'");
        else if (k.size() == 7)
            extra = QStringLiteral(" AND MID$(CLAVE,8,3) <> '000' AND MID$(CLAVE,11,2) = '00'");
        else
            extra = QStringLiteral(" AND MID$(CLAVE,11,2) <> '00'");
    }
    PartesSentencia p;
    p.base = QStringLiteral("SELECT ") + codigo + QStringLiteral(") AS CODIGO , ") + DescripcionTablaSQL(m) +
             QStringLiteral(" AS DESCRIPCION") + QStringLiteral(" FROM TABLASC");
    p.condicion = QStringLiteral(" WHERE CLAVE>=") + CadenaSQL(k, cfg) + QStringLiteral(" AND CLAVE<=") +
                  CadenaSQL(k + QStringLiteral("zzzzz"), cfg) + extra;
    p.orden = orden;
    return p;
}
