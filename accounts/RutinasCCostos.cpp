/*
 * Builds and runs the SQL for cost-centre and business-area records. SentenciaCCosto turns a
 * RegistroCCosto into one statement chosen by the operation letter, taking the table from
 * ModoDeCCostos(menu) and the column list from Columnas. ABMCCosto runs that statement, opening a
 * recordset for "R" and executing it for the other letters. CondicionCCostos and LeeCCostos read
 * sets of rows by code or range. NombreCCosto and NombreANegocio read a single row and report
 * whether it exists through the session's Aceptado flag.
 */
#include "accounts/RutinasCCostos.h"
#include "accounts/SellosMaestro.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include <utility>
#include <vector>

namespace {
constexpr int kLargoCodigo = 12;

// Shared by "U", "D", "R" and the single-code read, so each of them matches the same trimmed code
// that the insert stores.
QString DondeCodigo(const QString& codigo, const ConfiguracionBD& c) {
    return QStringLiteral(" WHERE CCOSTO = ") + CadenaSQL(codigo.trimmed(), c);
}

// The columns "I" and "U" write, with their values, in the order of the insert.
ColumnasMaestro Columnas(const RegistroCCosto& r, bool alta, const ConfiguracionBD& c) {
    auto t = [&](const QString& v) { return TextoSQL(v, c); };
    ColumnasMaestro v;
    auto pon = [&](const char* columna, const QString& valor) {
        v.emplace_back(QLatin1String(columna), valor);
    };
    pon("CCOSTO", t(r.CCOSTO.trimmed()));
    pon("NOMBRE", t(r.NOMBRE));
    pon("CTACONT", t(r.CTACONT));
    pon("CTAPRES", t(r.CTAPRES));
    // Only posting moves a balance: a new code starts at zero whatever the record holds.
    if (alta)
        for (const char* saldo : {"SALDOML", "SALDOME"})
            pon(saldo, ImporteSQL({}));
    pon("IMPUTABLE", t(r.IMPUTABLE));
    pon("IMPUTABLEO", t(r.IMPUTABLEO));
    if (alta)
        for (const char* saldo : {"SALDOMLP", "SALDOMEP"})
            pon(saldo, ImporteSQL({}));
    pon("CONTCTA", t(r.CONTCTA));
    pon("CONTCTP", t(r.CONTCTP));
    AgregaSellos(v, alta, r.FECALTA, r.USUARIO, r.FECMODI, r.USRMODI, r.FILLER, c);
    return v;
}

QString Captura(const QString& operacion) {
    if (operacion == u"I") return QStringLiteral("Graba C.Costo/A.Neg.");
    if (operacion == u"U") return QStringLiteral("Actualiza C.Costo/A.Neg.");
    // Every letter other than "I" and "U" gets the delete caption; ABMCCosto only executes "I",
    // "U" and "D", so this branch serves "D".
    return QStringLiteral("Eliminar C.Costo/A.Neg.");
}

QString Nombre(const QString& codigo, const QString& menu, Conexion& cn) {
    Recordset rs;
    RegistroCCosto r = OperacionCCosto(QStringLiteral("R"), codigo);
    // The session flag is set before returning, so callers can tell a missing row from a blank
    // name.
    Sesion().Aceptado = ABMCCosto(rs, r, menu, cn);
    if (!Sesion().Aceptado) return {};
    // The name is cut or padded to exactly 30 characters and is not trimmed first.
    return rs.Texto(QStringLiteral("NOMBRE")).leftJustified(30, u' ', true);
}
} // namespace

QString SentenciaCCosto(const RegistroCCosto& r, const QString& menu, const ConfiguracionBD& c) {
    const QString tabla = ModoDeCCostos(menu).tabla;
    const QString op = r.Operacion.trimmed();
    if (op == u"I") {
        QStringList nombres, valores;
        // Names and values come from the same Columnas list, so the two lists stay aligned
        // position by position.
        for (const auto& [n, v] : Columnas(r, true, c)) {
            nombres << n;
            valores << v;
        }
        return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
               QStringLiteral(") VALUES (") + valores.join(u',') + u')';
    }
    if (op == u"U") {
        QStringList pares;
        for (const auto& [n, v] : Columnas(r, false, c))
            pares << n + u'=' + v;
        return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + pares.join(u',') +
               DondeCodigo(r.CCOSTO, c);
    }
    if (op == u"D") return c.SentenciaBorrado + u' ' + tabla + DondeCodigo(r.CCOSTO, c);
    if (op == u"R") return QStringLiteral("SELECT * FROM ") + tabla + DondeCodigo(r.CCOSTO, c);
    return {};
}

bool ABMCCosto(Recordset& rs, RegistroCCosto& r, const QString& menu, Conexion& cn) {
    const QString op = r.Operacion.trimmed();
    if (op == u"L") {
        // Replaces the whole record, dropping every field the caller had set.
        r = OperacionCCosto(QStringLiteral("L"));
        return true;
    }
    QString sql = SentenciaCCosto(r, menu, cn.Config());
    // An unknown letter builds no statement and reports failure without touching the database.
    if (sql.isEmpty()) return false;
    if (op == u"R") return AbreRecordset(rs, sql, cn);
    return EjecutaSQL(sql, cn, true, Captura(op));
}

QString CondicionCCostos(const QString& codigoORango, const ConfiguracionBD& c) {
    if (codigoORango.trimmed().isEmpty()) return {};
    // Length is measured untrimmed. "A1" is a single code, while a 20-character text splits into
    // characters 1-12 for the lower bound and 13-20 for the upper.
    if (codigoORango.size() <= kLargoCodigo) return DondeCodigo(codigoORango, c) + u' ';
    return RangoWhere(QStringLiteral("CCOSTO"), codigoORango.left(kLargoCodigo),
                      codigoORango.mid(kLargoCodigo), {}, c);
}

int LeeCCostos(Recordset& rs, const QString& codigoORango, const QString& sufijo, const ModoCCostos& modo,
               Conexion& cn) {
    QString sql =
        QStringLiteral("SELECT * FROM ") + modo.tabla + CondicionCCostos(codigoORango, cn.Config()) + sufijo;
    if (!AbreRecordset(rs, sql, cn)) return 0;
    // A failed open reports zero rows, the same as an empty result.
    return rs.CantidadFilas();
}

QString NombreCCosto(const QString& codigo, Conexion& cn) {
    return Nombre(codigo, QStringLiteral("CC"), cn);
}

QString NombreANegocio(const QString& codigo, Conexion& cn) {
    return Nombre(codigo, QStringLiteral("AN"), cn);
}
