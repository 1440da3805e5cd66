/*
 * Backs the SQL console. It sorts the typed text into a read, an action or a refusal. An action is
 * split into statements, skipping quoted text and comments, and the statements run together in one
 * unit of work. A read is vetted before it runs. The file also builds catalogue statements with
 * driver quoting and lists version lines. Behaviour that depends on the database comes from
 * Producto(motor): backslash escaping, whether DDL takes part in transactions, and whether a
 * read-only start exists.
 */
#include "ui/ConsultaSQL.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/UnidadDeTrabajo.h"
#include <QSqlDriver>

namespace {
const QString kTitulo = QStringLiteral("Consultas SQL");
const QString kMarca = QStringLiteral("@@");
} // namespace

// The text is trimmed and "@@" is tested before SELECT, so "@@ SELECT ..." is an action. SELECT is
// matched case-insensitively as a prefix, which means a text starting with WITH is invalid.
ClaseSentencia ClasificaSentencia(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.startsWith(kMarca)) return ClaseSentencia::Accion;
    if (t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return ClaseSentencia::Consulta;
    return ClaseSentencia::Invalida;
}

QStringList PiezasAccion(const QString& texto, bool barraEscapa) {
    QStringList piezas;
    // Trims each piece and strips one leading "@@". Empty pieces, such as those between ";;", are
    // dropped.
    const auto agrega = [&](QString pieza) {
        pieza = pieza.trimmed();
        if (pieza.startsWith(kMarca)) pieza = pieza.mid(kMarca.size()).trimmed();
        if (!pieza.isEmpty()) piezas << pieza;
    };
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        // A null QChar past the end means no two-character opener can match on the last character.
        const QChar sig = i + 1 < n ? texto[i + 1] : QChar();
        // Skips to the closing quote. With `barraEscapa` a backslash skips the character after it,
        // and a doubled quote is stepped over, so 'it''s' stays whole. An unclosed quote runs to
        // the end, so no split happens after it.
        if (c == u'\'' || c == u'"' || c == u'`') {
            // To the closing quote; a doubled one (or an escaped one) stays inside.
            for (++i; i < n; ++i) {
                if (barraEscapa && texto[i] == u'\\') {
                    ++i;
                } else if (texto[i] == c) {
                    if (i + 1 < n && texto[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
        } else if (c == u'-' && sig == u'-') {
            // Stops on the newline, which the outer loop's increment then passes, so a ";" in a
            // "--" comment never splits.
            while (i < n && texto[i] != u'\n')
                ++i;
        } else if (c == u'/' && sig == u'*') {
            const qsizetype fin = texto.indexOf(QLatin1String("*/"), i + 2);
            i = fin < 0 ? n : fin + 1;
        } else if (c == u';') {
            agrega(texto.mid(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    // Keeps the text after the last ";". Example: "@@ UPDATE a SET b=';'; DELETE FROM c;" gives
    // "UPDATE a SET b=';'" and "DELETE FROM c", with no tail because inicio reaches n.
    if (inicio < n) agrega(texto.mid(inicio));
    return piezas;
}

QString AdvertenciaAccion(const QString& motor) {
    QString t = QStringLiteral("                 !!! IMPORTANTE !!!\n\n"
                               "Esta seguro que desea ejecutar esta sentencia, si la ejecuta los cambios "
                               "realizados no podran ser anulados.\n\n"
                               "Esta sentencia no devuelve registros.\n");
    // The extra paragraph is added only for products whose DDL does not join the transaction.
    if (!Producto(motor).ddlEnTransaccion)
        t +=
            QStringLiteral("\nCon esta base de datos una sentencia que cambia la estructura (CREATE, ALTER, "
                           "DROP) no se comporta como las demás dentro de la transacción: puede confirmar lo "
                           "ejecutado hasta ella, que entonces no se deshace si otra sentencia falla, o no "
                           "quedar disponible para las sentencias siguientes.\n");
    return t;
}

bool EjecutaAccion(Conexion& cn, const QString& texto) {
    // The backslash rule of the connection's product decides how quoted text is skipped.
    const QStringList piezas = PiezasAccion(texto, Producto(cn.Motor()).barraEscapa);
    return UnidadDeTrabajo(
        cn, SinTransaccion::Rechaza,
        [&] {
            // The first failing piece returns false, so the later pieces never run.
            for (const QString& pieza : piezas)
                if (!EjecutaSQL(pieza, cn, true, kTitulo, ModoSQL::Consola)) return false;
            return true;
        },
        3, kTitulo);
}

// The single-statement check comes first and the read-only check second. The value returned is the
// statement ConsultaUnica extracted.
std::optional<QString> ConsultaAdmitida(const QString& texto, const QString& motor) {
    Interaccion& port = Sesion().Port();
    const std::optional<QString> consulta = ConsultaUnica(texto);
    if (!consulta) {
        port.Mensaje(TextoConsultaNoUnica(), Icono::Informacion, kTitulo);
        return std::nullopt;
    }
    if (InicioSoloLectura(Producto(motor)).isEmpty()) {
        port.Mensaje(TextoSinSoloLectura(motor), Icono::Informacion, kTitulo);
        return std::nullopt;
    }
    return consulta;
}

QString ArmarSQL(QChar tipo, const QString& tabla, const QStringList& campos, Conexion& cn) {
    // No table gives an empty statement for every type.
    if (tabla.isEmpty()) return {};
    const QSqlDriver* driver = cn.Base().driver();
    // Without a driver the table name is used unquoted.
    const QString t = driver ? driver->escapeIdentifier(tabla, QSqlDriver::TableName) : tabla;
    if (tipo == u'O') return QStringLiteral("SELECT ") + t + QStringLiteral(".* FROM ") + t;
    if (tipo == u'C') return QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ") + t;
    // 'B' with no fields, or any other type, gives an empty result. Example: table T with fields A
    // and B gives "SELECT T.A,T.B FROM T", each name quoted by the driver.
    if (tipo != u'B' || campos.isEmpty()) return {};
    QStringList columnas;
    for (const QString& c : campos)
        columnas << t + u'.' + (driver ? driver->escapeIdentifier(c, QSqlDriver::FieldName) : c);
    return QStringLiteral("SELECT ") + columnas.join(u',') + QStringLiteral(" FROM ") + t;
}

QString TextoVersiones(Conexion& cn) {
    const std::pair<QString, QString> lineas[] = {
        {QStringLiteral("Qt Versión: "), QString::fromLatin1(qVersion())},
        {QStringLiteral("Driver: "), cn.Base().driverName()},
        {QStringLiteral("DBMS Nombre: "), cn.Motor()},
        {QStringLiteral("DBMS Versión: "), VersionServidor(cn)},
    };
    QString t;
    for (const auto& [rotulo, valor] : lineas)
        if (!valor.trimmed().isEmpty()) t += rotulo + valor.trimmed() + u'\n';
    return t;
}
