/*
 * Finds the next entry number and keeps two workstations from taking the same one. Proximo locks
 * the numbering with BloqueaNumeracion, reads the last non-closing number with UltimoAsiento and
 * advances it with Sequence. The lock takes effect only inside a transaction, so callers must
 * already be in one for the number to stay theirs. The ControlKVT parameter decides whether the
 * date takes part in look-ups. SqlAsientoConMarcas builds the single look-up behind both
 * SqlAsiento and ExisteAsiento.
 */
#include "entries/Numeracion.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"

QString& Sequence(QString& codigo) {
    // Walks right to left over trailing digits only: "A19" becomes "A20" (9 turns to 0, then 1 to
    // 2), while a code ending in a letter comes back unchanged.
    for (qsizetype i = codigo.size() - 1; i >= 0 && codigo[i].isDigit(); --i) {
        if (codigo[i] != u'9') {
            // Digits 0 to 8 are consecutive code points, so adding one gives the next digit.
            codigo[i] = QChar(codigo[i].unicode() + 1);
            return codigo;
        }
        codigo[i] = u'0';
    }
    return codigo;
}

bool EsNumeroDeCierre(const QString& asiento) {
    const QString t = asiento.trimmed();
    // Leading spaces are ignored before the first character is tested.
    return t.startsWith(u'(') || t.startsWith(u'{');
}

namespace {

bool ControlKVT() {
    return Sesion().Parametros.ControlKVT == u"S";
}

struct Hallado {
    bool existe = false;
    Fecha fecha = 0;
    QString asiento;
};

// The row "ORDER BY [FECHA DESC,] ASIENTO DESC" would give first, read as two maxima so that
// every product reads one index entry instead of sorting the table.
Hallado UltimoAsiento(Conexion& cn, const QString& tabla, Fecha fecha, const QString& prefijo) {
    const ConfiguracionBD& c = cn.Config();
    QString condicion =
        QStringLiteral(" WHERE ") + QStringLiteral("LEFT$(ASIENTO, 1) <> '(' AND LEFT$(ASIENTO, 1) <> '{'");
    // Without ControlKVT, only entries up to the given date count, so a date earlier than the
    // latest entry numbers on from what stood at that date.
    if (!ControlKVT()) condicion += QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(fecha, c);
    // With a prefix, only numbers starting with it are considered: prefix "B" compares
    // LEFT$(ASIENTO, 1) with 'B'.
    if (!prefijo.isEmpty())
        condicion += QStringLiteral(" AND LEFT$(ASIENTO, ") + NumeroSQL(static_cast<qint64>(prefijo.size())) +
                     QStringLiteral(") = ") + CadenaSQL(prefijo, c);
    // Under ControlKVT the date plays no part: the number alone identifies an entry.
    Hallado h;
    Recordset rs;
    if (!ControlKVT()) {
        QString sql = QStringLiteral("SELECT MAX(FECHA) AS FECHA FROM ") + tabla + condicion;
        AbreRecordset(rs, sql, cn);
        // No entry up to the date leaves h with existe false.
        if (rs.EsNulo(QStringLiteral("FECHA"))) return h;
        h.fecha = rs.FechaDe(QStringLiteral("FECHA"));
        // The number is then the highest on that last date, not the highest overall.
        condicion += QStringLiteral(" AND FECHA = ") + FechaSQLDesde(h.fecha, c);
    }
    QString sql = QStringLiteral("SELECT MAX(ASIENTO) AS ASIENTO FROM ") + tabla + condicion;
    AbreRecordset(rs, sql, cn);
    if (rs.EsNulo(QStringLiteral("ASIENTO"))) return h;
    h.asiento = rs.Texto(QStringLiteral("ASIENTO"));
    h.existe = true;
    return h;
}

QString Proximo(Conexion& cn, Fecha fecha, const QString& prefijoDado, const QString& tablaCabecera) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaCabecera);
    // An unknown table or a lock that failed gives an empty number.
    if (!f || !BloqueaNumeracion(cn)) return {};
    // At most 6 characters of prefix are used.
    const QString prefijo = prefijoDado.trimmed().left(6);
    Hallado h = UltimoAsiento(cn, f->cabecera, fecha, prefijo);
    // Pending numbers continue the books' numbering until the pending table has its own.
    if (!h.existe && !f->contabiliza) h = UltimoAsiento(cn, FamiliaLibros().cabecera, fecha, prefijo);
    // Without a usable last number the count starts from the prefix padded with zeros: "B" gives
    // "B00000", which Sequence turns into "B00001".
    QString candidato = prefijo.leftJustified(6, u'0');
    const QDate d = FechaADate(fecha), hallada = FechaADate(h.fecha);
    const bool mismoMes = hallada.year() == d.year() && hallada.month() == d.month();
    // With NumeraPorMes and without ControlKVT, the last number continues only within its month,
    // so a new month restarts from the prefix.
    if (h.existe && (!Sesion().Parametros.NumeraPorMes || ControlKVT() || mismoMes))
        candidato = h.asiento.trimmed().rightJustified(6, u'0');
    return Sequence(candidato);
}

} // namespace

bool BloqueaNumeracion(Conexion& cn) {
    // Depth 0 means no open transaction, so there is nothing to hold the lock until.
    if (cn.profundidad == 0) return true;
    const QString titulo = QStringLiteral("Numeración de Asientos");
    // The value always changes, so every product counts the row as updated.
    if (!EjecutaSQL(
            QStringLiteral("UPDATE CERROJOS SET TURNO = 1 - COALESCE(TURNO, 0) WHERE CLAVE = 'NUMERACION'"),
            cn, true, titulo))
        return false;
    // A row updated means the lock row existed and is now held by this transaction.
    if (cn.filasAfectadas != 0) return true;
    // The first numbering of the company makes the row; two at once collide and one repeats.
    const AltaDeMaestro alta(cn);
    // With no row matched, the row is inserted in the same transaction; a failed insert makes the
    // lock fail.
    return EjecutaSQL(QStringLiteral("INSERT INTO CERROJOS (CLAVE, TURNO) VALUES ('NUMERACION', 0)"), cn,
                      true, titulo);
}

bool NumeroLibre(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera) {
    // Without ControlKVT, number and date together identify an entry, so neither lock nor check is
    // needed.
    if (!ControlKVT()) return true;
    if (!BloqueaNumeracion(cn)) return false;
    Recordset rs;
    if (!ExisteAsiento(cn, fecha, asiento, tablaCabecera, rs)) return true;
    Sesion().Port().Mensaje(QStringLiteral("Ya existe un Asiento con esa numeración."), Icono::Informacion,
                            QStringLiteral("Asiento ") + asiento.trimmed());
    return false;
}

QString ProximoAsiento(Conexion& cn, Fecha fecha, const QString& tablaCabecera) {
    return Proximo(cn, fecha, Sesion().Parametros.PrefijoAsiento, tablaCabecera);
}

QString ProximoNumero(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera) {
    // Only the prefix's length comes from the parameters; the characters come from asiento. A
    // length of 2 and "XY0045" give prefix "XY".
    const qsizetype largo = Sesion().Parametros.PrefijoAsiento.trimmed().size();
    return Proximo(cn, fecha, asiento.trimmed().left(largo), tablaCabecera);
}

namespace {
// The look-up of an entry by its number (and its date, unless ControlKVT is "S"), as markers and
// their values; empty for a table of no entry family.
QString SqlAsientoConMarcas(Fecha fecha, const QString& asiento, const QString& tablaCabecera,
                            ValoresSQL& v) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaCabecera);
    if (!f) return {};
    // Values are bound in marker order: the number first, then the date.
    QString sql = QStringLiteral("SELECT * FROM ") + f->cabecera + QStringLiteral(" WHERE ASIENTO = ?");
    v.Cadena(asiento.trimmed());
    if (!ControlKVT()) {
        sql += QStringLiteral(" AND FECHA = ?");
        v.DiaDesde(fecha);
    }
    return sql;
}
} // namespace

QString SqlAsiento(Fecha fecha, const QString& asiento, const QString& tablaCabecera, const Conexion& cn) {
    ValoresSQL v;
    // The same statement with its values written in as literals for the connection's
    // configuration.
    return SentenciaConLiterales(SqlAsientoConMarcas(fecha, asiento, tablaCabecera, v), v, cn.Config());
}

bool ExisteAsiento(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera,
                   Recordset& rs) {
    ValoresSQL v;
    const QString sql = SqlAsientoConMarcas(fecha, asiento, tablaCabecera, v);
    // An empty statement (no family for the table) gives false without querying.
    return !sql.isEmpty() && AbreRecordset(rs, sql, v, cn);
}

QString TextoAsiento(Conexion& cn, Fecha fecha, const QString& asiento) {
    Recordset rs;
    RegistroAsiento r;
    r.FECHA = fecha;
    r.ASIENTO = asiento;
    // Always reads the header from the books family's table.
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), r, FamiliaLibros().cabecera)) return {};
    return rs.Texto(QStringLiteral("TEXTO"));
}
