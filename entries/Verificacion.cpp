#include "entries/Verificacion.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/UnidadAsiento.h"
#include <map>
#include <utility>

namespace {

// One stored balance pair and the lines it sums.
struct Control {
    const char* tabla;
    const char* libro;
    const char* clave;
    const char* local;
    const char* extranjero;
    const char* renglones;
    const char* columnaRenglon;
};

constexpr Control kControles[] = {
    {"CUENTAS", "AS", "NROCUENTA", "SALDOLOCAL", "SALDOEXTR", "ASIENTOI", "CUENTA"},
    {"CUENTAP", "AP", "NROCUENTA", "SALDOLOCAL", "SALDOEXTR", "ASIENTPI", "CUENTA"},
    {"CCOSTOS", "AS", "CCOSTO", "SALDOML", "SALDOME", "ASIENTOI", "CCOSTO"},
    {"CCOSTOS", "AP", "CCOSTO", "SALDOMLP", "SALDOMEP", "ASIENTPI", "CCOSTO"},
};

using Montos = std::pair<Importe, Importe>;

QString L(const char* s) {
    return QString::fromLatin1(s);
}

bool Lee(Conexion& cn, QString sql, std::map<QString, Montos>& destino) {
    Recordset rs;
    AbreRecordset(rs, sql, cn);
    if (!rs.Abierto()) return false;
    for (; !rs.Eof(); rs.Siguiente())
        destino[rs.Texto(QStringLiteral("CODIGO")).trimmed()] = {rs.ImporteDe(QStringLiteral("SLOCAL")),
                                                                 rs.ImporteDe(QStringLiteral("SEXTR"))};
    return true;
}

} // namespace

std::vector<DiferenciaSaldo> VerificaSaldos(Conexion& cn, bool& ok) {
    ok = true;
    std::vector<DiferenciaSaldo> diferencias;
    for (const Control& c : kControles) {
        std::map<QString, Montos> guardados, lineas;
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
                 lineas);
        if (!ok) return diferencias;
        std::map<QString, DiferenciaSaldo> porCodigo;
        for (const auto& [codigo, m] : guardados) {
            const Montos suma = lineas.count(codigo) ? lineas.at(codigo) : Montos{};
            if (suma == m) continue;
            porCodigo[codigo] = {L(c.tabla), L(c.libro), codigo,      m.first,
                                 m.second,   suma.first, suma.second, true};
        }
        for (const auto& [codigo, suma] : lineas)
            if (!codigo.isEmpty() && !guardados.count(codigo) && suma != Montos{})
                porCodigo[codigo] = {L(c.tabla), L(c.libro), codigo, {}, {}, suma.first, suma.second, false};
        for (auto& [codigo, d] : porCodigo)
            diferencias.push_back(d);
    }
    return diferencias;
}

bool ReparaSaldos(Conexion& cn) {
    return EnTransaccion(cn, [&] {
        for (const Control& c : kControles) {
            const QString suma = QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 WHERE %2.%3 = %4.%5), 0)");
            const QString sql = QStringLiteral("UPDATE %1 SET %2 = %3, %4 = %5")
                                    .arg(L(c.tabla), L(c.local),
                                         suma.arg(QStringLiteral("IMPSLOCAL"), L(c.renglones),
                                                  L(c.columnaRenglon), L(c.tabla), L(c.clave)),
                                         L(c.extranjero),
                                         suma.arg(QStringLiteral("IMPSEXTR"), L(c.renglones),
                                                  L(c.columnaRenglon), L(c.tabla), L(c.clave)));
            if (!EjecutaSQL(sql, cn, true, QStringLiteral("Reparando Saldos"))) return false;
        }
        return true;
    });
}
