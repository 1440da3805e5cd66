/*
 * Writes audit rows to AUDITC and builds the field-by-field change text that goes in their
 * DETALLES. GrabaAuditoria supplies the session user, GrabaAuditoriaUsuario supplies the session
 * connection, and GrabaAuditoriaEn checks the company switches before SentenciaAuditoria builds
 * the INSERT and EjecutaSentencia runs it. DetalleCambios turns each field of two records into
 * text through TextoCampo, so the same value read through different drivers compares equal.
 */
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include <QRegularExpression>
#include <QSqlField>

namespace {

// Both the company parameter and active logins are required; with either off, no row is written
// and DetalleCambios returns empty text.
bool AuditoriaActiva() {
    const ContextoSesion& s = Sesion();
    return s.Parametros.GeneraAuditoria && s.ContraseniasActivas;
}

// Double and Float are already handled by TextoCampo's switch, so here they matter only when
// checking the field's declared type at the end of TextoCampo.
bool EsNumerico(QMetaType tipo) {
    switch (tipo.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Exact decimals arrive as text from the server drivers ("12.5000"): the same value must read
// the same as the double SQLite gives ("12.5").
QString DecimalSinCeros(QString t) {
    // Only text with a decimal point is trimmed, so an integer like "100" keeps its zeros. For
    // example, "12.5000" becomes "12.5" and "0.000" becomes "0." and then "0".
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]*\\.[0-9]*$"));
    if (!decimal.match(t).hasMatch()) return t;
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

QString TextoCampo(const QSqlField& campo) {
    const QVariant v = campo.value();
    // An invalid or NULL value becomes empty text, so a NULL and an empty string read as
    // unchanged.
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return NumeroSQL(v.toDouble());
    case QMetaType::Bool:
        // Booleans give the same text as an integer 1 or 0.
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    // Integer values keep their own text.
    if (EsNumerico(v.metaType())) return v.toString();
    const QString t = v.toString().trimmed();
    // Text is trimmed; trailing decimal zeros are dropped only when the column is declared
    // numeric, so a text column holding "1.50" keeps it.
    return EsNumerico(campo.metaType()) ? DecimalSinCeros(t) : t;
}

} // namespace

QString SentenciaAuditoria(const QString& usuario, const QString& menu, const QString& operacion,
                           const QString& clave, const QString& detalles, const QString& tabla,
                           bool conDetalles, const ConfiguracionBD& c, ValoresSQL& valores) {
    // An empty sequence template leaves the SECUENCIA column out of the INSERT; otherwise the
    // template, formatted with AUDITC_SECUENCIA, is placed inline ahead of the seven markers.
    const QString& secuencia = Producto(c.MotorBase).siguienteDeSecuencia;
    // The values are added in the order of the markers: USUARIO (cut to 8 characters), FECHA,
    // MENU, OPERACION, CLAVE, DETALLES, TABLA.
    valores.Texto(usuario.left(8))
        .Momento(Ahora())
        .Texto(menu)
        .Texto(operacion)
        .Texto(clave)
        .Texto(conDetalles ? detalles.trimmed() : QString())
        .Texto(tabla);
    return QStringLiteral(" INSERT INTO AUDITC ") +
           (secuencia.isEmpty() ? QStringLiteral("(USUARIO,FECHA,MENU,OPERACION,")
                                : QStringLiteral("(SECUENCIA,USUARIO,FECHA,MENU,OPERACION,")) +
           QStringLiteral("CLAVE,DETALLES,TABLA) VALUES (") +
           (secuencia.isEmpty() ? QString() : secuencia.arg(QStringLiteral("AUDITC_SECUENCIA")) + u',') +
           QStringLiteral("?,?,?,?,?,?,?)");
}

bool GrabaAuditoriaEn(Conexion& cn, const QString& usuario, const QString& menu, const QString& operacion,
                      const QString& clave, const QString& detalles, const QString& tabla) {
    if (!AuditoriaActiva()) return false;
    const bool auditaDatos = Sesion().Parametros.AuditaDatos;
    // A modification whose details are blank is skipped only while data auditing is on. For
    // example, operation "M" with details "  " returns false and writes nothing; with auditing
    // off, details are not kept anyway and the row is written.
    if (operacion == u"M" && detalles.trimmed().isEmpty() && auditaDatos) return false;
    ValoresSQL valores;
    const QString sql = SentenciaAuditoria(usuario, menu, operacion, clave, detalles, tabla, auditaDatos,
                                           cn.Config(), valores);
    return EjecutaSentencia(sql, valores, cn, true, QStringLiteral("Auditoria"));
}

bool GrabaAuditoriaUsuario(const QString& usuario, const QString& menu, const QString& operacion,
                           const QString& clave, const QString& detalles, const QString& tabla) {
    ContextoSesion& s = Sesion();
    // With no session connection there is nothing to write to, so the result is false.
    if (!s.conexion) return false;
    return GrabaAuditoriaEn(*s.conexion, usuario, menu, operacion, clave, detalles, tabla);
}

bool GrabaAuditoria(const QString& menu, const QString& operacion, const QString& clave,
                    const QString& detalles, const QString& tabla) {
    return GrabaAuditoriaUsuario(Sesion().UsuarioActual.left(8), menu, operacion, clave, detalles, tabla);
}

QString DetalleCambios(const QSqlRecord& anterior, const QSqlRecord& actual) {
    if (!AuditoriaActiva() || !Sesion().Parametros.AuditaDatos) return {};
    QStringList cambios;
    // A record shorter than the other ends the comparison with what was found so far.
    for (int i = 0; i < anterior.count() && i < actual.count(); ++i) {
        const QString antes = TextoCampo(anterior.field(i));
        const QString despues = TextoCampo(actual.field(i));
        // The system's columns are upper case; PostgreSQL hands them back folded to lower case.
        if (antes != despues)
            cambios << anterior.fieldName(i).toUpper() + QStringLiteral(" = ") + antes +
                           QStringLiteral(" - ") + despues;
    }
    return cambios.join(QStringLiteral(" ; "));
}
