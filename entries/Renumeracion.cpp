/*
 * Renumbers the entries of a date range and reorders the lines of one entry, both in two passes
 * through temporary keys, so the old keys are out of the way before the final ones are written.
 * Traslada rewrites the date and number of an entry's lines and then of its header, with one WHERE
 * clause for both. RenumeraAsientos first moves every entry past the table's last date, then
 * brings each one back under the number the numbering search gives. Both run their passes inside
 * UnidadDeTrabajo with SinTransaccion::Rechaza and return false at the first failed statement.
 */
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/UnidadAsiento.h"
#include <algorithm>

namespace {

// Moves one entry (lines, then header) from one date and number to another.
bool Traslada(Conexion& cn, const FamiliaAsiento& f, const ClaveAsiento& desde, const ClaveAsiento& hacia,
              const QString& tituloRenglones) {
    const ConfiguracionBD& c = cn.Config();
    const QString sets = QStringLiteral(" SET FECHA = ") + FechaSQL(hacia.fecha, c) +
                         QStringLiteral(" , ASIENTO = ") + TextoSQL(hacia.asiento, c);
    const QString donde = QStringLiteral(" WHERE ASIENTO = ") + CadenaSQL(desde.asiento.trimmed(), c) +
                          QStringLiteral(" AND FECHA = ") + FechaSQLDesde(desde.fecha, c);
    // The && stops at a failed lines update, so the header is not moved without its lines.
    return EjecutaSQL(QStringLiteral("UPDATE ") + f.renglones + sets + donde, cn, true, tituloRenglones) &&
           EjecutaSQL(QStringLiteral("UPDATE ") + f.cabecera + sets + donde, cn, true,
                      QStringLiteral("Renumerando Cabeza"));
}

// The first temporary line number of a renumbering: four characters that are never a line
// number ("A000" … "J999"), enough for 10,000 lines.
QString NumeroTemporal(int i) {
    // The letter counts thousands and three digits hold the rest: 1 gives "A001", 1234 gives
    // "B234".
    return QChar(u'A' + i / 1000) + QString::number(i % 1000).rightJustified(3, u'0');
}

} // namespace

bool RenumeraAsientos(Conexion& cn, const QString& tablaCabecera, Fecha desde, Fecha hasta) {
    // A table that belongs to no family refuses the renumbering.
    const FamiliaAsiento* f = FamiliaDeTabla(tablaCabecera);
    if (!f) return false;
    const ConfiguracionBD& c = cn.Config();
    std::vector<ClaveAsiento> asientos;
    QString sql = QStringLiteral("SELECT FECHA, ASIENTO FROM ") + f->cabecera +
                  QStringLiteral(" WHERE FECHA >= ") + FechaSQLDesde(desde, c) +
                  QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(hasta, c) +
                  QStringLiteral(" ORDER BY FECHA, ASIENTO");
    Recordset rs;
    // The keys are read before the unit of work, in date and number order, and the second pass
    // keeps that order.
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        asientos.push_back({rs.FechaDe(QStringLiteral("FECHA")), rs.Texto(QStringLiteral("ASIENTO"))});
    rs.Cierra();
    // An empty range succeeds without opening a unit of work.
    if (asientos.empty()) return true;
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Out of the way: past the last date of the table, by the same number of days for every
        // entry, so no two entries can meet and the numbering search cannot see them.
        QString maximo = QStringLiteral("SELECT MAX(FECHA) AS FECHA FROM ") + f->cabecera;
        Recordset ultimo;
        AbreRecordset(ultimo, maximo, cn);
        // With the first (earliest) date 100 and the table's last date 150, the shift is 51: 100
        // goes to 151 and 120 to 171, all past 150.
        const qint64 salto = static_cast<qint64>(ultimo.FechaDe(QStringLiteral("FECHA"))) -
                             static_cast<qint64>(asientos.front().fecha) + 1;
        ultimo.Cierra();
        for (const ClaveAsiento& a : asientos)
            if (!Traslada(cn, *f, a, {a.fecha + salto, a.asiento}, QStringLiteral("Renumerando Renglones")))
                return false;
        // Entries come back one by one in their original order, so each numbering search sees only
        // the entries already placed and those outside the range.
        for (const ClaveAsiento& a : asientos) {
            QString nuevo = a.asiento;
            // Closing numbers stay; when the proposed number is a closing one, it is not taken
            // either and the entry keeps its old number.
            if (!EsNumeroDeCierre(a.asiento)) {
                nuevo = ProximoNumero(cn, a.fecha, a.asiento, f->cabecera);
                if (EsNumeroDeCierre(nuevo)) nuevo = a.asiento;
            }
            if (!Traslada(cn, *f, {a.fecha + salto, a.asiento}, {a.fecha, nuevo},
                          QStringLiteral("Renumerando Renglones")))
                return false;
        }
        // The audit key joins the date keys of both bounds.
        Audita(cn, QStringLiteral("RP"), QStringLiteral("R"), FechaClave(desde) + FechaClave(hasta), {},
               f->cabecera);
        return true;
    });
}

bool RenumeraRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha, const QString& asiento) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f) return false;
    std::vector<QString> orden;
    // Ordered by DH and then RNG, debit lines ("D") come before credit lines ("H").
    for (const RegistroAsiento& r : LeeRenglones(cn, f->renglones, fecha, asiento, QStringLiteral("DH, RNG")))
        orden.push_back(r.RNG.trimmed());
    // When that order already has strictly ascending numbers, nothing is written.
    if (std::is_sorted(orden.begin(), orden.end()) &&
        std::adjacent_find(orden.begin(), orden.end()) == orden.end())
        return true;
    // The temporary numbers are planned for at most 10,000 lines, so a longer entry is refused.
    if (orden.size() > 10000) return false;
    const ConfiguracionBD& c = cn.Config();
    auto cambia = [&](const QString& de, const QString& a) {
        return EjecutaSQL(QStringLiteral("UPDATE ") + f->renglones + QStringLiteral(" SET RNG = ") +
                              CadenaSQL(a, c) + CondicionRenglon(fecha, asiento, de, cn),
                          cn, true, QStringLiteral("Renumerando Renglones"));
    };
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // First pass: every line moves to a temporary number, so no final number can meet a line
        // that still holds it.
        for (size_t i = 0; i < orden.size(); ++i)
            if (!cambia(orden[i], NumeroTemporal(static_cast<int>(i) + 1))) return false;
        // Second pass: lines in the same order take their final numbers from Sequence, starting
        // from "0000".
        QString numero = QStringLiteral("0000");
        for (size_t i = 0; i < orden.size(); ++i)
            if (!cambia(NumeroTemporal(static_cast<int>(i) + 1), Sequence(numero))) return false;
        return true;
    });
}
