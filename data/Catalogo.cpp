/*
 * Reads the connection's catalogue: table names, a table's columns and indexes, and the server
 * version; it also narrows a listing's range using MIN and MAX queries. NombreEnCatalogo and
 * ExisteTabla scan the list from TablasDelCatalogo. Columns and indexes go through LeeCatalogo,
 * which fills the product's catalogue statement with the table name as a SQL string literal and
 * hands each row to a callback that appends to the caller's vector. TextoTipoCampo maps the
 * product's type names onto the fixed labels shown to people.
 */
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ErrorBD.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <functional>

QStringList TablasDelCatalogo(Conexion& cn, ErrorBD* error) {
    if (!cn.Abierta()) {
        // On a closed connection the driver's last error is reported when it has one; otherwise a
        // connection error is built here. Either way the list is empty.
        if (error) {
            const QSqlError e = cn.Base().lastError();
            *error = ErrorDe(e.isValid() ? e
                                         : QSqlError(QStringLiteral("La base de datos no está abierta."), {},
                                                     QSqlError::ConnectionError),
                             cn.Motor());
        }
        return {};
    }
    // QSql::Tables asks the driver for plain tables only, leaving out views and system tables.
    QStringList tablas = cn.Base().tables(QSql::Tables);
    // Some drivers leave the name's terminating NUL in place.
    for (QString& t : tablas)
        if (t.endsWith(QChar(0))) t.chop(1);
    return tablas;
}

QString NombreEnCatalogo(Conexion& cn, const QString& tabla) {
    const QString buscada = tabla.trimmed();
    // The whole catalogue is read on every call; the name is trimmed and the first
    // case-insensitive match is returned.
    for (const QString& t : TablasDelCatalogo(cn))
        if (t.compare(buscada, Qt::CaseInsensitive) == 0) return t;
    return {};
}

bool ExisteTabla(Conexion& cn, const QString& tabla) {
    return !NombreEnCatalogo(cn, tabla).isEmpty();
}

void LimitesRango(const QString& columna, const QString& tabla, QString& desde, QString& hasta,
                  Conexion& cn) {
    // The WHERE clause comes from the current bounds, so MIN and MAX are taken only within the
    // range already asked for.
    const QString rango = RangoWhere(columna, desde, hasta, {}, cn.Config());
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT MIN(") + columna + QStringLiteral(") AS DESDE FROM ") + tabla + u' ' + rango;
    if (AbreRecordset(rs, sql, cn) && !rs.EsNulo(QStringLiteral("DESDE"))) {
        const QString minimo = rs.Texto(QStringLiteral("DESDE"));
        // Bounds only tighten, and they are compared as text. For example, an empty desde with a
        // minimum of "0005" becomes "0005". A failed query or a NULL result (no rows) leaves the
        // bound unchanged.
        if (minimo > desde) desde = minimo;
    }
    sql = QStringLiteral("SELECT MAX(") + columna + QStringLiteral(") AS HASTA FROM ") + tabla + u' ' + rango;
    if (AbreRecordset(rs, sql, cn) && !rs.EsNulo(QStringLiteral("HASTA"))) {
        const QString maximo = rs.Texto(QStringLiteral("HASTA"));
        if (maximo < hasta) hasta = maximo;
    }
}

QString TextoTipoCampo(const QString& tipoProducto) {
    // The type's words without its size: "numeric(19,4)" -> "numeric", "int unsigned" stays.
    QString t = tipoProducto.toLower();
    t.remove(QRegularExpression(QStringLiteral("\\(.*\\)")));
    t = t.simplified();
    const QString base = t.section(u' ', 0, 0);
    const auto es = [&](std::initializer_list<const char*> nombres) {
        for (const char* n : nombres)
            if (base == QLatin1String(n)) return true;
        return false;
    };
    if (es({"int", "integer", "smallint", "bigint", "tinyint", "mediumint", "int2", "int4", "int8", "serial",
            "bigserial"}))
        return t.contains(QLatin1String("unsigned")) ? QStringLiteral("Entero sin signo")
                                                     : QStringLiteral("Entero");
    if (es({"real", "float", "float4"})) return QStringLiteral("Simple precisión");
    if (es({"double", "float8"})) return QStringLiteral("Doble precisión");
    if (es({"numeric", "decimal"})) return QStringLiteral("Numerico");
    if (es({"money"})) return QStringLiteral("Currency");
    if (es({"bool", "boolean", "bit"})) return QStringLiteral("Boolean");
    if (es({"date", "time", "timestamp", "datetime", "timestamptz"})) return QStringLiteral("Fecha/Hora");
    if (es({"char", "character", "varchar", "nchar", "nvarchar", "text", "tinytext", "mediumtext", "longtext",
            "clob", "varchar2"}))
        return QStringLiteral("Alfanumerico");
    if (es({"binary"})) return QStringLiteral("Binario longitud fija");
    if (es({"varbinary", "blob", "tinyblob", "mediumblob", "longblob", "bytea"}))
        return QStringLiteral("Binario longitud variable");
    if (es({"uuid", "uniqueidentifier"})) return QStringLiteral("Identificador global");
    // A first word not listed gives "Indefinido".
    return QStringLiteral("Indefinido");
}

namespace {
// The rows of one of the product's catalogue statements for `tabla`; false when it failed.
bool LeeCatalogo(Conexion& cn, const QString& plantilla, const QString& tabla,
                 const std::function<void(Recordset&)>& fila) {
    // A product with no catalogue statement runs no query and reports false.
    if (plantilla.isEmpty()) return false;
    // The table name replaces %1 as a quoted SQL string.
    QString sql = plantilla.arg(CadenaSQL(tabla, cn.Config()));
    Recordset rs;
    AbreRecordset(rs, sql, cn, ModoSQL::Consola);
    // Failure is judged by whether the recordset opened, not by the result of AbreRecordset.
    if (!rs.Abierto()) return false;
    for (; !rs.Eof(); rs.Siguiente())
        fila(rs);
    return true;
}
} // namespace

bool ColumnasDelCatalogo(Conexion& cn, const QString& tabla, std::vector<ColumnaCatalogo>& columnas) {
    columnas.clear();
    // Captures the first digits after "(": "varchar(40)" gives 40 and "numeric(19,4)" gives 19.
    static const QRegularExpression tamanio(QStringLiteral("\\(\\s*(\\d+)"));
    return LeeCatalogo(cn, Producto(cn.Motor()).columnasCatalogo, tabla, [&](Recordset& rs) {
        const QString tipo = rs.Texto(QStringLiteral("TIPO")).trimmed();
        QString longitud = rs.Texto(QStringLiteral("LONGITUD")).trimmed();
        // SQLite keeps the size only in the declared type.
        if (longitud.isEmpty()) longitud = tamanio.match(tipo).captured(1);
        // A size of "0" is treated as no size.
        if (longitud == u"0") longitud.clear();
        columnas.push_back({rs.Texto(QStringLiteral("CAMPO")).trimmed(), TextoTipoCampo(tipo), longitud});
    });
}

bool IndicesDelCatalogo(Conexion& cn, const QString& tabla, std::vector<ColumnaIndice>& indices) {
    indices.clear();
    return LeeCatalogo(cn, Producto(cn.Motor()).indicesCatalogo, tabla, [&](Recordset& rs) {
        indices.push_back({rs.Texto(QStringLiteral("NOMBRE")).trimmed(),
                           rs.Texto(QStringLiteral("CAMPO")).trimmed(),
                           rs.Texto(QStringLiteral("PRIMARIA")).trimmed() == u"S"});
    });
}

QString VersionServidor(Conexion& cn) {
    QString sql = Producto(cn.Motor()).consultaVersion;
    if (sql.isEmpty()) return {};
    Recordset rs;
    // The query runs silently, so a product that cannot answer gives empty text without showing an
    // error; the version is the first column of the first row.
    if (!AbreRecordsetSilencioso(rs, sql, cn)) return {};
    return rs.Valor(0).toString().trimmed();
}
