/*
 * Supports the master-data listings: the chart of accounts, the budget chart, cost centres,
 * business areas and subledgers. It maps menu modes and command-line names to a kind, and gives
 * each kind's captions, menu mode and offered orders. It also detects an inverted range and builds
 * the listing's SELECT. ArmaSentenciaMaestro joins a WHERE from the typed ranges and optional
 * extra SQL, then takes the ORDER BY from OrdenSQL. Either step can fill `rechazo`, and then `sql`
 * stays empty. Upper bounds are padded with 'z', so a blank or short "Hasta" covers every code
 * that begins with it.
 */
#include "reports/OpcionesMaestros.h"
#include "data/ConfiguracionBD.h"
#include "data/Dialecto.h"
#include "data/ParametrosGenerales.h"

TipoMaestro MaestroDeModoCuentas(const QString& modo) {
    // Trims first, so "CU " still selects the chart of accounts.
    return modo.trimmed() == u"CU" ? TipoMaestro::Cuentas : TipoMaestro::CuentasPresupuesto;
}

TipoMaestro MaestroDeModoCCostos(const QString& modo) {
    const QString m = modo.trimmed();
    // Only "CC" and "AN" are recognised; any other mode, including an empty one, lists subledgers.
    return m == u"CC" ? TipoMaestro::CCostos : m == u"AN" ? TipoMaestro::ANegocios : TipoMaestro::Subdiarios;
}

// Exact names only; `tipo` is left untouched on false, and `presupuesto` matters only for
// "cuentas".
bool MaestroDeNombre(const QString& nombre, bool presupuesto, TipoMaestro& tipo) {
    if (nombre == u"cuentas")
        tipo = presupuesto ? TipoMaestro::CuentasPresupuesto : TipoMaestro::Cuentas;
    else if (nombre == u"ccostos")
        tipo = TipoMaestro::CCostos;
    else if (nombre == u"anegocio")
        tipo = TipoMaestro::ANegocios;
    else if (nombre == u"subdiarios-maestro")
        tipo = TipoMaestro::Subdiarios;
    else
        return false;
    return true;
}

bool EsListadoCuentas(TipoMaestro tipo) {
    return tipo == TipoMaestro::Cuentas || tipo == TipoMaestro::CuentasPresupuesto;
}

QString CaptionMaestro(TipoMaestro tipo) {
    switch (tipo) {
    case TipoMaestro::Cuentas:
        return QStringLiteral("Listado de Cuentas");
    case TipoMaestro::CuentasPresupuesto:
        return QStringLiteral("Listado de Cuentas de Presupuesto");
    case TipoMaestro::CCostos:
        return QStringLiteral("Listado de Centros de Costos");
    case TipoMaestro::ANegocios:
        return QStringLiteral("Listado de Areas de Negocios");
    case TipoMaestro::Subdiarios:
        break;
    }
    return QStringLiteral("Listado de Subdiarios");
}

QString MarcoCodigosMaestro(TipoMaestro tipo) {
    switch (tipo) {
    case TipoMaestro::CCostos:
        return QStringLiteral("Centros de Costo");
    case TipoMaestro::ANegocios:
        return QStringLiteral("Areas de Negocio");
    case TipoMaestro::Subdiarios:
        return QStringLiteral("Subdiarios");
    default:
        return QStringLiteral("Cuentas");
    }
}

QString ModoMaestro(TipoMaestro tipo) {
    switch (tipo) {
    case TipoMaestro::Cuentas:
        return QStringLiteral("CU");
    case TipoMaestro::CuentasPresupuesto:
        return QStringLiteral("CP");
    case TipoMaestro::CCostos:
        return QStringLiteral("CC");
    case TipoMaestro::ANegocios:
        return QStringLiteral("AN");
    case TipoMaestro::Subdiarios:
        break;
    }
    return QStringLiteral("SU");
}

QList<OrdenMaestro> OrdenesMaestro(TipoMaestro tipo) {
    // Accounts and the other kinds share keys N and A, but differ in the third key. These keys are
    // what OrdenSQL switches on.
    if (EsListadoCuentas(tipo))
        return {{u'N', QStringLiteral("&Número")},
                {u'A', QStringLiteral("A&lfabético")},
                {u'E', QStringLiteral("&Equivalencia")}};
    return {{u'N', QStringLiteral("&Número")},
            {u'A', QStringLiteral("N&ombre")},
            {u'X', QStringLiteral("Agr&up.-Nombre")}};
}

// Compares the padded texts, so a shorter code sorts by its characters, not its value. For
// example, desde "5" and hasta "10" count as inverted. A blank bound never makes the range
// inverted.
bool RangoInvertido(const QString& desde, const QString& hasta, int largo) {
    const QString d = desde.trimmed().leftJustified(largo);
    const QString h = hasta.trimmed().leftJustified(largo);
    return !desde.trimmed().isEmpty() && !hasta.trimmed().isEmpty() && h < d;
}

QString MensajeRangoInvertido() {
    return QStringLiteral("El campo HASTA no puede ser menor         al campo DESDE");
}

namespace {
// "Hasta" blank or short reaches up to the last code beginning with it.
QString HastaConZetas(const QString& hasta, int largo) {
    // For example, "1.2" with largo 12 becomes "1.2" followed by 9 'z's, and a blank bound becomes
    // 12 'z's. Longer text is cut to `largo`.
    return hasta.trimmed().leftJustified(largo, u'z', true);
}

QString OrdenSQL(const OpcionesMaestro& o, const QString& columnaCodigo, const ParametrosGenerales& p,
                 QString& rechazo) {
    // Key N and any unknown key fall through to ordering by the code column.
    switch (o.orden.unicode()) {
    case u'A':
        return EsListadoCuentas(o.tipo) ? QStringLiteral(" ORDER BY NOMCUENTA")
                                        : QStringLiteral(" ORDER BY NOMBRE");
    case u'E':
        return QStringLiteral(" ORDER BY EQUIVALEN,NROCUENTA");
    case u'X': {
        // Subledgers group by the first character of NUMERO and need no parameter.
        if (o.tipo == TipoMaestro::Subdiarios) return QStringLiteral(" ORDER BY LEFT$(NUMERO,1), NOMBRE");
        const bool cc = o.tipo == TipoMaestro::CCostos;
        bool ok = false;
        // The first-level length comes from the parameter's text. A non-number or a value below 1
        // refuses the X order by filling `rechazo` and returning an empty clause.
        const int largo = (cc ? p.LongitudCCosto : p.LongitudANegocio).trimmed().toInt(&ok);
        if (!ok || largo < 1) {
            rechazo = QStringLiteral("Falta el parámetro ") +
                      (cc ? QStringLiteral("LongitudCCosto") : QStringLiteral("LongitudANegocio")) +
                      QStringLiteral(" (longitud del primer nivel): no puede ordenarse por Agrup.-Nombre.");
            return {};
        }
        // For example, LongitudCCosto "2" gives " ORDER BY LEFT$(CCOSTO,2), NOMBRE". Business
        // areas also order by CCOSTO.
        return QStringLiteral(" ORDER BY LEFT$(CCOSTO,") + NumeroSQL(largo) + QStringLiteral("), NOMBRE");
    }
    default:
        return QStringLiteral(" ORDER BY ") + columnaCodigo;
    }
}

QString Tabla(TipoMaestro tipo) {
    switch (tipo) {
    case TipoMaestro::Cuentas:
        return QStringLiteral("CUENTAS");
    case TipoMaestro::CuentasPresupuesto:
        return QStringLiteral("CUENTAP");
    case TipoMaestro::CCostos:
        return QStringLiteral("CCOSTOS");
    case TipoMaestro::ANegocios:
        return QStringLiteral("CCOSTO2");
    case TipoMaestro::Subdiarios:
        break;
    }
    return QStringLiteral("SUBDIARI");
}
} // namespace

SentenciaMaestro ArmaSentenciaMaestro(const OpcionesMaestro& o, const ParametrosGenerales& p,
                                      const ConfiguracionBD& c) {
    SentenciaMaestro s;
    const QString adicional = o.sqlAdicional.trimmed();
    // One statement only: the condition is a part of the program's SELECT.
    if (adicional.contains(u';')) {
        s.rechazo = QStringLiteral("Error en la sintaxis de SQL Adic.");
        return s;
    }
    QString where;
    QString columna;
    // For accounts the WHERE is never empty, because the upper NROCUENTA bound is always added, at
    // least as 12 'z's. The lower bound, followed by AND, comes only when "Desde" is typed.
    if (EsListadoCuentas(o.tipo)) {
        columna = QStringLiteral("NROCUENTA");
        const QString desde = o.codigoDesde.trimmed();
        where = QStringLiteral(" WHERE ");
        if (!desde.isEmpty())
            where += QStringLiteral("NROCUENTA >= ") + CadenaSQL(desde, c) + QStringLiteral(" AND");
        where += QStringLiteral(" NROCUENTA <= ") +
                 CadenaSQL(HastaConZetas(o.codigoHasta, kLargoCodigoMaestro), c);
        where += RangoWhere(QStringLiteral("NOMCUENTA"), o.nombreDesde,
                            HastaConZetas(o.nombreHasta, kLargoNombreMaestro), where, c);
        where += RangoWhere(QStringLiteral("EQUIVALEN"), o.equivalenciaDesde,
                            HastaConZetas(o.equivalenciaHasta, kLargoEquivalencia), where, c);
    } else {
        const bool subdiarios = o.tipo == TipoMaestro::Subdiarios;
        columna = subdiarios ? QStringLiteral("NUMERO") : QStringLiteral("CCOSTO");
        // The imputable filter applies only to cost centres and business areas and starts the
        // WHERE.
        if (o.imputables && !subdiarios) where = QStringLiteral(" WHERE IMPUTABLE = 'S'");
        where +=
            RangoWhere(columna, o.codigoDesde, HastaConZetas(o.codigoHasta, kLargoCodigoMaestro), where, c);
        where += RangoWhere(QStringLiteral("NOMBRE"), o.nombreDesde,
                            HastaConZetas(o.nombreHasta, kLargoNombreMaestro), where, c);
    }
    // The extra SQL opens the WHERE or is joined with AND, depending on whether a condition
    // already exists.
    if (!adicional.isEmpty())
        where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + adicional;
    // The order is built last; a refusal from it returns with `sql` empty.
    const QString orden = OrdenSQL(o, columna, p, s.rechazo);
    if (!s.rechazo.isEmpty()) return s;
    s.sql = QStringLiteral("SELECT * FROM ") + Tabla(o.tipo) + where + orden;
    return s;
}
