/*
 * Checks the stored balances against their lines and rebuilds them. Each Control row names a
 * balance table, its book, its key and two balance columns, and the line table and column that
 * post into it. VerificaSaldos, ReparaSaldos and GuardaDepurados all walk kControles in that
 * order. The rule they share is stored balance = sum of signed line amounts + the amount DEPURADOS
 * holds for the same table, book and code. GuardaDepurados keeps the rule true across purges by
 * adding the purged sums before the lines go, and ReparaSaldos restores it by rewriting each
 * balance from both sources.
 */
#include "entries/Verificacion.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "data/UnidadDeTrabajo.h"
#include <map>
#include <utility>

namespace {

// One stored balance pair and the lines it sums.
struct Control {
    // Balance table, and the book ("AS" or "AP") that its DEPURADOS rows are filed under.
    const char* tabla;
    const char* libro;
    // Key column of the balance table, and this book's local and foreign balance columns in it.
    const char* clave;
    const char* local;
    const char* extranjero;
    // Line table that is summed, and its column holding the balance row's code.
    const char* renglones;
    const char* columnaRenglon;
};

// In the order postings lock them (accounts, then cost centres), so a repair and a posting never
// wait for each other in a circle.
constexpr Control kControles[] = {
    {"CUENTAS", "AS", "NROCUENTA", "SALDOLOCAL", "SALDOEXTR", "ASIENTOI", "CUENTA"},
    {"CUENTAP", "AP", "NROCUENTA", "SALDOLOCAL", "SALDOEXTR", "ASIENTPI", "CUENTA"},
    {"CCOSTOS", "AS", "CCOSTO", "SALDOML", "SALDOME", "ASIENTOI", "CCOSTO"},
    {"CCOSTOS", "AP", "CCOSTO", "SALDOMLP", "SALDOMEP", "ASIENTPI", "CCOSTO"},
};

using Montos = std::pair<Importe, Importe>;

// The control names are plain ASCII literals, so Latin-1 conversion keeps them as written.
QString L(const char* s) {
    return QString::fromLatin1(s);
}

Montos Suma(const Montos& a, const Montos& b) {
    return {a.first + b.first, a.second + b.second};
}

// Fills destino from any query that returns CODIGO, SLOCAL and SEXTR. Codes are trimmed, so padded
// and unpadded keys meet in one entry, and a repeated code keeps its last row. Returns false only
// when the recordset did not open.
bool Lee(Conexion& cn, QString sql, std::map<QString, Montos>& destino) {
    Recordset rs;
    AbreRecordset(rs, sql, cn);
    if (!rs.Abierto()) return false;
    for (; !rs.Eof(); rs.Siguiente())
        destino[rs.Texto(QStringLiteral("CODIGO")).trimmed()] = {rs.ImporteDe(QStringLiteral("SLOCAL")),
                                                                 rs.ImporteDe(QStringLiteral("SEXTR"))};
    return true;
}

// The purged amounts already recorded for this control's table and book, one row per code.
QString SqlDepurados(const Control& c, const ConfiguracionBD& config) {
    return QStringLiteral(
               "SELECT CODIGO, IMPLOCAL AS SLOCAL, IMPEXTR AS SEXTR FROM DEPURADOS WHERE TABLA = ") +
           CadenaSQL(L(c.tabla), config) + QStringLiteral(" AND LIBRO = ") + CadenaSQL(L(c.libro), config);
}

// The stored purged amount of a balance row, as a subquery of the repair.
QString DepuradoDe(const Control& c, const char* columna, const ConfiguracionBD& config) {
    // The subquery is correlated to the outer UPDATE's row through table.key. COALESCE makes a
    // code that has no DEPURADOS row count as 0.
    return QStringLiteral(
               "COALESCE((SELECT %1 FROM DEPURADOS WHERE TABLA = %2 AND LIBRO = %3 AND CODIGO = %4.%5), 0)")
        .arg(L(columna), CadenaSQL(L(c.tabla), config), CadenaSQL(L(c.libro), config), L(c.tabla),
             L(c.clave));
}

} // namespace

std::vector<DiferenciaSaldo> VerificaSaldos(Conexion& cn, bool& ok) {
    ok = true;
    std::vector<DiferenciaSaldo> diferencias;
    // The three maps are rebuilt for each control, so codes of different tables or books never
    // mix.
    for (const Control& c : kControles) {
        std::map<QString, Montos> guardados, lineas, depurados;
        // The && chain stops at the first failed read, so later queries are not run once ok is
        // false. Lines with a NULL code are left out of the line sums.
        ok = ok &&
             Lee(cn,
                 QStringLiteral("SELECT %1 AS CODIGO, %2 AS SLOCAL, %3 AS SEXTR FROM %4")
                     .arg(L(c.clave), L(c.local), L(c.extranjero), L(c.tabla)),
                 guardados) &&
             Lee(cn,
                 QStringLiteral(
                     "SELECT %1 AS CODIGO, SUM(IMPSLOCAL) AS SLOCAL, SUM(IMPSEXTR) AS SEXTR FROM %2 "
                     "WHERE %1 IS NOT NULL GROUP BY %1")
                     .arg(L(c.columnaRenglon), L(c.renglones)),
                 lineas) &&
             Lee(cn, SqlDepurados(c, cn.Config()), depurados);
        // On a failed read, the differences already gathered for earlier controls are returned,
        // with ok false.
        if (!ok) return diferencias;
        // A code missing from a map reads as zero amounts. For example, a balance row with no
        // lines and no purges must hold 0 and 0.
        const auto de = [](const std::map<QString, Montos>& m, const QString& codigo) {
            const auto it = m.find(codigo);
            return it == m.end() ? Montos{} : it->second;
        };
        std::map<QString, DiferenciaSaldo> porCodigo;
        for (const auto& [codigo, m] : guardados) {
            const Montos suma = de(lineas, codigo), depurado = de(depurados, codigo);
            if (Suma(suma, depurado) == m) continue;
            porCodigo[codigo] = {L(c.tabla), L(c.libro),  codigo,         m.first,         m.second,
                                 suma.first, suma.second, depurado.first, depurado.second, true};
        }
        // Line codes that the master table lacks are reported with existe false. Blank codes
        // (empty after trimming) and codes whose lines sum to zero are skipped.
        for (const auto& [codigo, suma] : lineas)
            if (!codigo.isEmpty() && !guardados.count(codigo) && suma != Montos{})
                porCodigo[codigo] = {L(c.tabla), L(c.libro),  codigo, {}, {},
                                     suma.first, suma.second, {},     {}, false};
        // porCodigo is ordered by code, so each control's differences come out sorted by code,
        // after those of the previous control.
        for (auto& [codigo, d] : porCodigo)
            diferencias.push_back(d);
    }
    return diferencias;
}

bool ReparaSaldos(Conexion& cn) {
    const ConfiguracionBD& config = cn.Config();
    const QString motor = cn.Motor();
    // The lock pass and the rewrite run inside one UnidadDeTrabajo, and the lambda returns false
    // at the first failed statement.
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Every balance row is locked before any sum is read: a posting that holds one is waited
        // for (and is then in the sums), and one that comes later adds its amount to the rebuilt
        // balance, since postings are relative.
        for (const Control& c : kControles)
            if (!EjecutaSQL(QStringLiteral("UPDATE %1 SET %2 = %2").arg(L(c.tabla), L(c.local)), cn, true,
                            QStringLiteral("Reparando Saldos")))
                return false;
        // The lines subquery ties line rows to the balance row by code. COALESCE turns a code with
        // no lines into 0.
        for (const Control& c : kControles) {
            const QString lineas =
                QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 WHERE %2.%3 = %4.%5), 0)");
            // For one balance column, nuevo joins the line-sum expression and the purged amount
            // through SumaImportesSQL for this engine. For example, SALDOLOCAL becomes the sum of
            // the lines' IMPSLOCAL plus the DEPURADOS IMPLOCAL.
            const auto nuevo = [&](const char* importe, const char* depurado) {
                return SumaImportesSQL(
                    lineas.arg(L(importe), L(c.renglones), L(c.columnaRenglon), L(c.tabla), L(c.clave)),
                    DepuradoDe(c, depurado, config), motor);
            };
            // Both columns of a book are set in one statement per control. CCOSTOS is rewritten
            // twice, once for its AS columns and once for its AP columns.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = %3, %4 = %5")
                                    .arg(L(c.tabla), L(c.local), nuevo("IMPSLOCAL", "IMPLOCAL"),
                                         L(c.extranjero), nuevo("IMPSEXTR", "IMPEXTR"));
            if (!EjecutaSQL(sql, cn, true, QStringLiteral("Reparando Saldos"))) return false;
        }
        return true;
    });
}

bool GuardaDepurados(Conexion& cn, const QString& tablaRenglones, const QString& donde) {
    for (const Control& c : kControles) {
        // Only controls whose line table matches tablaRenglones are handled, compared
        // case-insensitively after trimming. A table that matches none changes nothing and returns
        // true.
        if (L(c.renglones).compare(tablaRenglones.trimmed(), Qt::CaseInsensitive) != 0) continue;
        std::map<QString, Montos> purgados, previos;
        // donde is appended right after the table name, so any WHERE it needs must be inside it;
        // an empty donde sums every line of the table.
        if (!Lee(cn,
                 QStringLiteral(
                     "SELECT %1 AS CODIGO, SUM(IMPSLOCAL) AS SLOCAL, SUM(IMPSEXTR) AS SEXTR FROM %2%3 "
                     "GROUP BY %1")
                     .arg(L(c.columnaRenglon), L(c.renglones), donde.isEmpty() ? QString() : donde),
                 purgados) ||
            !Lee(cn, SqlDepurados(c, cn.Config()), previos))
            return false;
        for (const auto& [codigo, suma] : purgados) {
            // Blank codes and zero sums get no DEPURADOS row.
            if (codigo.isEmpty() || suma == Montos{}) continue;
            const auto previo = previos.find(codigo);
            // Added here, exactly, and written as a value.
            const Montos total = previo == previos.end() ? suma : Suma(previo->second, suma);
            // Parameters are bound in placeholder order: both amounts, then table, book and code.
            // That order fits both the INSERT and the UPDATE.
            ValoresSQL v;
            v.Monto(total.first).Monto(total.second).Cadena(L(c.tabla)).Cadena(L(c.libro)).Cadena(codigo);
            // A code with no previous row is inserted. Otherwise its row is overwritten with
            // previous + purged: a previous 40 plus a purged 25 writes 65.
            const QString sql =
                previo == previos.end()
                    ? QStringLiteral("INSERT INTO DEPURADOS (IMPLOCAL, IMPEXTR, TABLA, LIBRO, CODIGO) VALUES "
                                     "(?, ?, ?, ?, ?)")
                    : QStringLiteral(
                          "UPDATE DEPURADOS SET IMPLOCAL = ?, IMPEXTR = ? WHERE TABLA = ? AND LIBRO = ? AND "
                          "CODIGO = ?");
            if (!EjecutaSentencia(sql, v, cn, true, QStringLiteral("Depurando Renglones"))) return false;
        }
    }
    return true;
}

std::vector<AsientoDesbalanceado> AsientosDesbalanceados(Conexion& cn, bool& ok) {
    ok = true;
    std::vector<AsientoDesbalanceado> r;
    // The books and budget line tables are checked in turn; only the signed local amounts are
    // summed.
    for (const auto& [libro, tabla] : {std::pair{"AS", "ASIENTOI"}, std::pair{"AP", "ASIENTPI"}}) {
        // HAVING keeps the entries whose signed local amounts do not cancel. For example, a debit
        // of 100 and a credit of 90 give D = 10.
        QString sql =
            QStringLiteral("SELECT FECHA, ASIENTO, SUM(IMPSLOCAL) AS D FROM %1 GROUP BY FECHA, ASIENTO "
                           "HAVING SUM(IMPSLOCAL) <> 0 ORDER BY FECHA, ASIENTO")
                .arg(L(tabla));
        Recordset rs;
        AbreRecordset(rs, sql, cn);
        // A failed open stops the check, returning what the earlier table produced, with ok false.
        if (!rs.Abierto()) {
            ok = false;
            return r;
        }
        for (; !rs.Eof(); rs.Siguiente())
            r.push_back({L(libro), rs.FechaDe(QStringLiteral("FECHA")),
                         rs.Texto(QStringLiteral("ASIENTO")).trimmed(), rs.ImporteDe(QStringLiteral("D"))});
    }
    return r;
}
