/*
 * Decides how the grid treats each field of a query result: text, number or date, with or without
 * a time, its text length, and whether it still belongs to a base table. DescribeCampos starts
 * from the driver's type and fetches each base table's column list once. Where the engine offers a
 * declared-columns query, the declared type overrides the driver's. NormalizaValor then converts
 * each fetched value to the form its field's kind implies.
 */
#include "ui/GrillaCampo.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSqlField>
#include <optional>

namespace {

struct TipoDeclarado {
    TipoCampo tipo = TipoCampo::Texto;
    bool conHora = false;
    int largo = 0;
};

TipoDeclarado LeeDeclarado(const QString& declarado) {
    const QString d = declarado.trimmed().toUpper();
    TipoDeclarado t;
    // DATETIME also starts with DATE, so it is excluded here and caught by the next branch as a
    // timestamp.
    if (d.startsWith(u"DATE") && !d.startsWith(u"DATETIME")) {
        t.tipo = TipoCampo::Fecha;
    } else if (d.startsWith(u"TIMESTAMP") || d.startsWith(u"DATETIME")) {
        t.tipo = TipoCampo::Fecha;
        t.conHora = true;
    } else if (d.startsWith(u"INT") || d.startsWith(u"BIGINT") || d.startsWith(u"SMALLINT") ||
               d.startsWith(u"NUMERIC") || d.startsWith(u"DECIMAL") || d.startsWith(u"REAL") ||
               d.startsWith(u"DOUBLE") || d.startsWith(u"FLOAT")) {
        t.tipo = TipoCampo::Numero;
    } else {
        // For any other type, a parenthesised size such as VARCHAR(40) gives largo 40; a type
        // without one keeps 0.
        static const QRegularExpression largo(QStringLiteral("\\((\\d+)\\)"));
        const auto m = largo.match(d);
        if (m.hasMatch()) t.largo = m.captured(1).toInt();
    }
    return t;
}

// The columns of a base table by upper-case name. On SQLite with their declared types (its
// driver reports dates as text); elsewhere the driver's types serve and only the names count.
QHash<QString, std::optional<TipoDeclarado>> ColumnasDe(const QString& tabla, Conexion& cn) {
    QHash<QString, std::optional<TipoDeclarado>> columnas;
    const QString& declaradas = Producto(cn.Motor()).columnasDeclaradas;
    // An empty declared-columns query means only the names are known. Each name maps to nullopt,
    // so DescribeCampos keeps the driver's type.
    if (declaradas.isEmpty()) {
        const QSqlRecord r = cn.Base().record(tabla);
        for (int i = 0; i < r.count(); ++i)
            columnas.insert(r.fieldName(i).toUpper(), std::nullopt);
        return columnas;
    }
    Recordset rs;
    QString sql = declaradas.arg(CadenaSQL(tabla, cn.Config()));
    for (AbreRecordsetSilencioso(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        columnas.insert(rs.Texto(QStringLiteral("name")).toUpper(),
                        LeeDeclarado(rs.Texto(QStringLiteral("type"))));
    return columnas;
}

TipoDeclarado DelDriver(const QSqlField& f, int bytesPorCaracter) {
    TipoDeclarado t;
    switch (f.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        t.tipo = TipoCampo::Numero;
        break;
    case QMetaType::QDate:
        t.tipo = TipoCampo::Fecha;
        break;
    case QMetaType::QDateTime:
        t.tipo = TipoCampo::Fecha;
        t.conHora = true;
        break;
    default:
        // The driver's length is divided by the engine's bytes per character, so 120 at 3 per
        // character gives largo 40. An unknown length (0 or less) gives 0.
        t.largo = f.length() > 0 ? f.length() / bytesPorCaracter : 0;
    }
    return t;
}

// Integer-like types, Bool included, are kept by NormalizaValor as a 64-bit integer rather than a
// double.
bool EsEntero(int tipo) {
    switch (tipo) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<InfoCampo> DescribeCampos(const QSqlRecord& registro, Conexion& cn) {
    // Column lists are cached by upper-case table name, so several fields from one table query it
    // once.
    QHash<QString, QHash<QString, std::optional<TipoDeclarado>>> tablas;
    std::vector<InfoCampo> campos;
    for (int i = 0; i < registro.count(); ++i) {
        const QSqlField f = registro.field(i);
        InfoCampo c;
        c.nombre = f.name();
        c.tabla = f.tableName();
        TipoDeclarado t = DelDriver(f, Producto(cn.Motor()).bytesPorCaracter);
        if (!c.tabla.isEmpty()) {
            const QString tabla = c.tabla.toUpper();
            if (!tablas.contains(tabla)) tablas.insert(tabla, ColumnasDe(c.tabla, cn));
            const auto& columnas = tablas[tabla];
            const auto columna = columnas.constFind(c.nombre.toUpper());
            // A name the table lacks is an alias: no WHERE can use it.
            if (!columnas.isEmpty() && columna == columnas.constEnd()) c.tabla.clear();
            if (columna != columnas.constEnd() && columna->has_value()) t = **columna;
        }
        c.tipo = t.tipo;
        c.conHora = t.conHora;
        c.largo = t.largo;
        campos.push_back(c);
    }
    return campos;
}

std::vector<InfoCampo> CamposSinTipo(const QStringList& nombres) {
    std::vector<InfoCampo> campos;
    for (const QString& n : nombres) {
        InfoCampo c;
        c.nombre = n;
        campos.push_back(c);
    }
    return campos;
}

QVariant NormalizaValor(const QVariant& valor, const InfoCampo& campo) {
    if (!valor.isValid() || valor.isNull()) return {};
    switch (campo.tipo) {
    case TipoCampo::Numero: {
        // Integer-typed values stay integers, so a large id keeps every digit instead of rounding
        // through a double.
        if (EsEntero(valor.typeId())) return valor.toLongLong();
        bool ok = false;
        // A text value is trimmed before reading, so " 12.5" is 12.5; anything that is not a
        // number becomes NULL.
        const double d = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok)
                                                              : valor.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    case TipoCampo::Fecha: {
        QDateTime momento;
        if (valor.typeId() == QMetaType::QDate) return valor.toDate();
        if (valor.typeId() == QMetaType::QDateTime) {
            momento = valor.toDateTime();
        } else {
            const QString t = valor.toString().trimmed();
            // Text of ten characters or fewer is read as an ISO date alone. Longer text is a date
            // and time, with a space separator turned into the ISO 'T'.
            if (t.size() <= 10) {
                const QDate d = QDate::fromString(t, Qt::ISODate);
                return d.isValid() ? QVariant(d) : QVariant();
            }
            momento = QDateTime::fromString(QString(t).replace(u' ', u'T'), Qt::ISODate);
        }
        if (!momento.isValid()) return {};
        // A timestamp read for a date-only field keeps just its date.
        return campo.conHora ? QVariant(momento) : QVariant(momento.date());
    }
    case TipoCampo::Texto:
        return valor.toString();
    }
    return {};
}
