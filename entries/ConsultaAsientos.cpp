/*
 * Maps an entry family code to its tables, captions and layouts, and builds the browser's header
 * and line queries as separate base, condition and order parts.
 */
#include "entries/ConsultaAsientos.h"
#include "data/Dialecto.h"
#include "data/ParametrosGenerales.h"

FamiliaConsulta FamiliaDeConsulta(const QString& tipo) {
    // "AS" and "AT" both keep the books flags and voucher columns; any other code, including an
    // empty or unknown one, falls through to the budget tables.
    if (tipo == u"AS")
        return {tipo,
                QStringLiteral("Consulta de Asientos"),
                QStringLiteral("ASIENTOC"),
                QStringLiteral("ASIENTOI"),
                QStringLiteral("Consulta Asientos Cabezas"),
                QStringLiteral("Consulta Asientos Items"),
                true,
                true};
    if (tipo == u"AT")
        return {tipo,
                QStringLiteral("Consulta de Asientos Pendientes"),
                QStringLiteral("ASIENTTC"),
                QStringLiteral("ASIENTTI"),
                QStringLiteral("Consulta Asientos Pdtes Cabezas"),
                QStringLiteral("Consulta Asientos Pdtes Items"),
                true,
                true};
    return {tipo,
            QStringLiteral("Consulta de Asientos de Presupuesto"),
            QStringLiteral("ASIENTPC"),
            QStringLiteral("ASIENTPI"),
            QStringLiteral("Consulta Asientos Presup Cabezas"),
            QStringLiteral("Consulta Asientos Presup Items"),
            false,
            false};
}

Fecha InicioPeriodo(const QString& tipo, const ParametrosGenerales& p) {
    // Only "AS" takes the books dates; "AT" reads the budget period fields just as budget does.
    return tipo == u"AS" ? p.IngresoDesde : p.IngresoDesdeP;
}

Fecha FinPeriodo(const QString& tipo, const ParametrosGenerales& p) {
    return tipo == u"AS" ? p.IngresoHasta : p.IngresoHastaP;
}

bool RestringidoAUnAsiento(Fecha desde, Fecha hasta, const QString& textoParametro) {
    // On a single day, " 000123 " trims to 6 characters and restricts the view; 5 or 7 characters
    // do not.
    return desde == hasta && textoParametro.trimmed().size() == 6;
}

PartesSentencia SQLCabeceras(const FamiliaConsulta& f, Fecha desde, Fecha hasta, const QString& asiento,
                             const ConfiguracionBD& c) {
    PartesSentencia p;
    p.base = QStringLiteral("SELECT * FROM ") + f.cabecera;
    p.condicion = QStringLiteral(" WHERE FECHA BETWEEN ") + FechaSQLDatos(desde, c) +
                  QStringLiteral(" AND ") + FechaSQLDatos(hasta, c);
    // A blank entry number leaves the whole date range.
    if (!asiento.trimmed().isEmpty()) p.condicion += QStringLiteral(" AND ASIENTO = ") + TextoSQL(asiento, c);
    p.orden = QStringLiteral(" ORDER BY FECHA, ASIENTO");
    return p;
}

PartesSentencia SQLRenglones(const FamiliaConsulta& f, Fecha fecha, const QString& asiento,
                             const ConfiguracionBD& c) {
    PartesSentencia p;
    p.base = QStringLiteral("SELECT * FROM ") + f.renglones;
    p.condicion = QStringLiteral(" WHERE FECHA = ") + FechaSQLDatos(fecha, c) +
                  QStringLiteral(" AND ASIENTO = ") + TextoSQL(asiento, c);
    p.orden = QStringLiteral(" ORDER BY RNG");
    return p;
}
