/*
 * Builds and runs the reads behind the subledger listings: range and date condition fragments, a
 * NULLs-first ordering, a forward scan of entry lines and a cached look-up of code master rows.
 * CursorSubdiarios::Abre builds one SELECT over the dimension's lines table from " AND ..."
 * fragments and an order clause, then converts the first row. Siguiente advances and converts
 * again, so Actual holds the current row while Eof is false. MaestroCodigos keeps one hash per run
 * that both Busca and Lista fill, so a code read by Lista is never queried again by Busca.
 */
#include "reports/LecturaSubdiarios.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"

namespace {
// Names in ColumnaIva order, so impuestos[i] of a line is always read from entry i here; the array
// length is kColumnasIva.
constexpr const char* kColumnasImpuestos[kColumnasIva] = {
    "NETOGRAVADO", "NOGRAVADO", "IVA", "IVANOINS", "PERCIBTOS", "PRECIVA", "IMPINTERNO", "RETIVA"};
} // namespace

QString CondicionRangoSubd(const QString& columna, const QString& desde, const QString& hasta, Conexion& cn) {
    return RangoWhere(columna, desde, hasta, QStringLiteral("WHERE"), cn.Config());
}

QString CondicionFechasSubd(Fecha desde, Fecha hasta, Conexion& cn) {
    QString s;
    // A bound is added only when it is positive, so 0 leaves that end open and two zeros give an
    // empty string; each piece starts with " AND " so it can be appended to other conditions.
    if (desde > 0) s += QStringLiteral(" AND FECHA >= ") + FechaSQL(desde, cn.Config());
    if (hasta > 0) s += QStringLiteral(" AND FECHA <= ") + FechaSQL(hasta, cn.Config());
    return s;
}

QString OrdenNulosPrimero(const QStringList& columnas) {
    QStringList terminos;
    // Each column gives two sort keys, 0 for NULL and 1 otherwise, then the value, so NULL rows
    // come first whatever the database does with NULLs; {"A","B"} gives "CASE WHEN A IS NULL THEN
    // 0 ELSE 1 END, A, CASE WHEN B IS NULL THEN 0 ELSE 1 END, B", with no ORDER BY keyword.
    for (const QString& c : columnas)
        terminos << QStringLiteral("CASE WHEN ") + c + QStringLiteral(" IS NULL THEN 0 ELSE 1 END, ") + c;
    return terminos.join(QStringLiteral(", "));
}

void CursorSubdiarios::Abre(const QString& condiciones, const QString& orden) {
    QString columnas =
        QStringLiteral("FECHA, CODIGO, CASA, NUMERO, RNG, CUENTA, DH, ASIENTO, CONCEPTO, IMPLOCAL, "
                       "IMPEXTR, ") +
        d_.columna;
    // Only the books' lines carry the voucher letter and the tax detail.
    if (d_.libros) {
        columnas += QStringLiteral(", LETRA, FECEMISION");
        for (const char* c : kColumnasImpuestos)
            columnas += QStringLiteral(", ") + QLatin1String(c);
    }
    // mid(4) drops the leading " AND" of the first fragment and keeps its space, so " AND X = 1"
    // becomes " WHERE X = 1"; no conditions means no WHERE, and `orden` is appended as given, so
    // it must bring its own " ORDER BY ".
    QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + d_.renglones +
                  (condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE") + condiciones.mid(4)) + orden;
    // A statement that fails ends the program, as every read of the books does.
    AbreRecordset(rs_, sql, cn_);
    // Converts the first row at once, so Actual is valid straight after Abre unless the scan is
    // empty.
    Lee();
}

void CursorSubdiarios::Siguiente() {
    rs_.Siguiente();
    Lee();
}

void CursorSubdiarios::Lee() {
    // At the end nothing is converted and actual_ keeps the last row read.
    if (rs_.Eof()) return;
    RenglonSubdiario r;
    r.fecha = rs_.FechaDe(QStringLiteral("FECHA"));
    r.codigo = rs_.Texto(QStringLiteral("CODIGO"));
    r.casa = rs_.Texto(QStringLiteral("CASA"));
    r.numero = rs_.Texto(QStringLiteral("NUMERO"));
    // Only RNG, DH and the dimension's key column are trimmed; the other texts are kept as read.
    r.rng = rs_.Texto(QStringLiteral("RNG")).trimmed();
    r.cuenta = rs_.Texto(QStringLiteral("CUENTA"));
    r.dh = rs_.Texto(QStringLiteral("DH")).trimmed();
    r.asiento = rs_.Texto(QStringLiteral("ASIENTO"));
    r.concepto = rs_.Texto(QStringLiteral("CONCEPTO"));
    r.clave = rs_.Texto(d_.columna).trimmed();
    r.local = rs_.ImporteDe(QStringLiteral("IMPLOCAL"));
    r.extranjero = rs_.ImporteDe(QStringLiteral("IMPEXTR"));
    // The letter, issue date and tax columns exist only in the books' SELECT; for other dimensions
    // they keep their defaults.
    if (d_.libros) {
        r.letra = rs_.Texto(QStringLiteral("LETRA"));
        r.emision = rs_.FechaDe(QStringLiteral("FECEMISION"));
        for (int i = 0; i < kColumnasIva; ++i)
            r.impuestos[static_cast<std::size_t>(i)] = rs_.ImporteDe(QLatin1String(kColumnasImpuestos[i]));
    }
    actual_ = std::move(r);
}

FilaMaestro MaestroCodigos::Fila(const Recordset& rs) const {
    FilaMaestro f;
    f.existe = true;
    f.nombre = rs.Texto(QStringLiteral("NOMBRE"));
    // CODIMP and CUIT are read only for subledger dimensions and stay empty otherwise.
    if (d_.Subdiarios()) {
        f.codimp = rs.Texto(QStringLiteral("CODIMP"));
        f.cuit = rs.Texto(QStringLiteral("CUIT"));
    }
    return f;
}

const FilaMaestro& MaestroCodigos::Busca(const QString& codigo) {
    // The cache key is the trimmed code, so codes that differ only in outer blanks share one
    // entry.
    const QString clave = codigo.trimmed();
    const auto i = cache_.constFind(clave);
    if (i != cache_.cend()) return *i;
    FilaMaestro f;
    // A blank code runs no query and is cached as a row with existe false.
    if (!clave.isEmpty()) {
        QString sql = QStringLiteral("SELECT * FROM ") + d_.maestro + QStringLiteral(" WHERE ") +
                      IgualSQL(d_.claveMaestro, clave, cn_.Config());
        Recordset rs;
        AbreRecordset(rs, sql, cn_);
        // A code with no master row is cached as not existing too, so it is queried at most once
        // per run.
        if (!rs.Eof()) f = Fila(rs);
    }
    return *cache_.insert(clave, f);
}

std::vector<std::pair<QString, FilaMaestro>> MaestroCodigos::Lista(const QString& desde,
                                                                   const QString& hasta) {
    std::vector<std::pair<QString, FilaMaestro>> filas;
    QString sql = QStringLiteral("SELECT * FROM ") + d_.maestro +
                  RangoWhere(d_.claveMaestro, desde, hasta, QString(), cn_.Config()) +
                  QStringLiteral(" ORDER BY ") + d_.claveMaestro;
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    // Every listed row is also stored in the cache, replacing any earlier entry for that code.
    for (; !rs.Eof(); rs.Siguiente()) {
        const QString codigo = rs.Texto(d_.claveMaestro).trimmed();
        const FilaMaestro f = Fila(rs);
        cache_.insert(codigo, f);
        filas.emplace_back(codigo, f);
    }
    return filas;
}
