#include "data/Ejecucion.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/ErrorBD.h"
#include "data/ErrorLog.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include <QElapsedTimer>
#include <QSqlDriver>
#include <functional>

namespace {
enum class Politica {
    Fatal,      // log, show, offer the mail, end the program
    Mostrar,    // log, show, offer the mail, go on
    Silenciosa, // log only
};

const QString kConsultaSQL = QStringLiteral("ConsultaSQL");

bool EnConsola() {
    return Sesion().ModoConsulta == kConsultaSQL;
}

const ProductoBD& ProductoDe(const Conexion& cn) {
    return Producto(cn.Motor());
}

void CierraConexiones() {
    ContextoSesion& s = Sesion();
    if (s.conexion) CierraConexion(*s.conexion);
    if (s.conexionGrillas) CierraConexion(*s.conexionGrillas);
}

// Logs and reports an error according to the policy; returns only when the program goes on.
void Reporta(const QSqlError& e, const Conexion& cn, const QString& titulo, const QString& tituloMail,
             const QString& sql, int reintentos, Politica politica) {
    const ErrorBD err = ErrorDe(e, cn.Motor());
    GrabaErrorLog(Sesion().ArchivoErrorLog(), err.numero, err.descripcion, titulo, sql, err.origen,
                  err.estado, err.nativo, reintentos);
    if (politica == Politica::Silenciosa) return;
    Interaccion& port = Sesion().Port();
    port.Mensaje(TextoError(err), Icono::Error, titulo);
    if (EnConsola()) return;
    EnviaErrorMail(tituloMail, TextoError(err));
    if (politica == Politica::Fatal) {
        CierraConexiones();
        port.FinPrograma(1);
    }
}

// Runs `paso` until it succeeds or fails with something other than a lock. Inside a
// PostgreSQL transaction each attempt runs under a savepoint: a failed statement would
// otherwise abort the whole transaction and the retry could never succeed.
bool ConReintentos(Conexion& cn, const std::function<bool(QSqlError&)>& paso, QSqlError& error,
                   int& reintentos, const QString& tituloAviso, bool esSentencia = true) {
    ContextoSesion& s = Sesion();
    QSqlDatabase db = cn.Base();
    const bool savepoint = esSentencia && cn.profundidad > 0 && ProductoDe(cn).savepointPorSentencia;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        QString punto;
        if (savepoint) {
            punto = QStringLiteral("QMT6_SP%1").arg(++cn.secuenciaSavepoint);
            QSqlQuery(db).exec(QStringLiteral("SAVEPOINT ") + punto);
        }
        if (paso(error)) {
            if (savepoint) QSqlQuery(db).exec(QStringLiteral("RELEASE SAVEPOINT ") + punto);
            return true;
        }
        if (savepoint) QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto);
        if (!EsBloqueo(error, cn.Motor())) return false;
        if (!tituloAviso.isEmpty() && reloj.elapsed() > s.AvisoBloqueoMs) {
            s.Port().Mensaje(
                QStringLiteral("Pasaron 3 minutos y hay registros bloqueados por otra terminal, oprima "
                               "Aceptar para volver a intentar la actualización."),
                Icono::Informacion, tituloAviso);
            reloj.restart();
        }
        s.Port().Espera(s.EsperaBloqueoMs);
        ++reintentos;
    }
}

bool TransaccionesActivas(const Conexion& cn, bool forzar) {
    if (cn.Config().UsaTransacciones) return true;
    return forzar && ProductoDe(cn).transaccionesForzables;
}

// One transaction command, in the product's own statements when it has them.
bool Comando(Conexion& cn, QChar accion, QSqlError& error) {
    QSqlDatabase db = cn.Base();
    const ProductoBD& producto = ProductoDe(cn);
    if (!producto.inicioTransaccion.isEmpty()) {
        QSqlQuery q(db);
        const QString texto = accion == u'B'   ? producto.inicioTransaccion
                              : accion == u'C' ? QStringLiteral("COMMIT")
                                               : QStringLiteral("ROLLBACK");
        if (q.exec(texto)) return true;
        error = q.lastError();
        return false;
    }
    const bool ok = accion == u'B' ? db.transaction() : accion == u'C' ? db.commit() : db.rollback();
    if (!ok) error = db.lastError();
    return ok;
}
} // namespace

class EjecutorRecordset {
public:
    static bool Abre(Recordset& rs, QString& sql, Conexion& cn, Politica politica) {
        rs.Cierra();
        if (!EnConsola()) sql = AdaptaSQL(sql, cn.Motor());
        QSqlDatabase db = cn.Base();
        int reintentos = 0;
        QSqlError error;
        const bool ok = ConReintentos(cn,
                                      [&](QSqlError& e) {
                                          auto q = std::make_unique<QSqlQuery>(db);
                                          q->setForwardOnly(!ProductoDe(cn).resultadosEnFlujo);
                                          q->setNumericalPrecisionPolicy(QSql::HighPrecision);
                                          if (!q->exec(sql)) {
                                              e = q->lastError();
                                              return false;
                                          }
                                          rs.campos_ = q->record();
                                          rs.consulta_ = std::move(q);
                                          return true;
                                      },
                                      error, reintentos, {});
        if (!ok) {
            Reporta(error, cn, QStringLiteral("Armar Recordset"), QStringLiteral("Armar Recordset"), sql,
                    reintentos, politica);
            return false;
        }
        rs.sql_ = sql;
        rs.nombreConexion_ = cn.NombreQt();
        rs.abierto_ = true;
        rs.filas_ = -1;
        rs.Lee();
        return !rs.eof_;
    }
};

bool AbreRecordset(Recordset& rs, QString& sql, Conexion& cn) {
    return EjecutorRecordset::Abre(rs, sql, cn, Politica::Fatal);
}

bool AbreRecordsetSilencioso(Recordset& rs, QString& sql, Conexion& cn) {
    return EjecutorRecordset::Abre(rs, sql, cn, Politica::Silenciosa);
}

bool EjecutaSQL(const QString& sentencia, Conexion& cn, bool muestraErrores, const QString& titulo) {
    const QString sql = EnConsola() ? sentencia : AdaptaSQL(sentencia, cn.Motor());
    const QString t = titulo.trimmed().isEmpty() ? QStringLiteral("Execute") : titulo;
    QSqlDatabase db = cn.Base();
    int reintentos = 0;
    QSqlError error;
    cn.filasAfectadas = -1;
    const bool ok = ConReintentos(
        cn,
        [&](QSqlError& e) {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                e = q.lastError();
                return false;
            }
            cn.filasAfectadas = q.numRowsAffected();
            return true;
        },
        error, reintentos, t);
    if (!ok && muestraErrores)
        Reporta(error, cn, t, QStringLiteral("Execute"), sql, reintentos, Politica::Mostrar);
    return ok;
}

bool ManejaTransaccion(Conexion& cn, const QString& accion, bool forzar) {
    if (!TransaccionesActivas(cn, forzar)) return true;
    const QChar a = accion.trimmed().toUpper().isEmpty() ? QChar() : accion.trimmed().toUpper()[0];
    if (a != u'B' && a != u'C' && a != u'R') return true;
    ContextoSesion& s = Sesion();

    if (a == u'B') {
        if (cn.profundidad++ > 0) return true;
        cn.anularTransaccion = false;
        if (!cn.Base().driver()->hasFeature(QSqlDriver::Transactions)) {
            cn.profundidad = 0;
            s.Port().Mensaje(
                QStringLiteral("Error Nº: 3251\r\nEl proveedor o la Base de Datos no admite o soporta "
                               "Transacciones.\r\nSeleccione la Opción Configurar ") +
                    s.ArchivoBaseIni + QStringLiteral(" y destilde la opción Transacciones.\r\n"),
                Icono::Informacion, QStringLiteral("Transaccion"));
            cn.Config().UsaTransacciones = false;
            s.BD.UsaTransacciones = false;
            return true;
        }
    } else {
        // A "C" or "R" with no transaction open is ignored, as the product's own error would be.
        if (cn.profundidad == 0) return true;
        if (--cn.profundidad > 0) {
            if (a == u'R') cn.anularTransaccion = true;
            return true;
        }
    }
    const QChar efectiva = (a == u'C' && cn.anularTransaccion) ? QChar(u'R') : a;
    int reintentos = 0;
    QSqlError error;
    const bool ok = ConReintentos(
        cn, [&](QSqlError& e) { return Comando(cn, efectiva, e); }, error, reintentos, {}, false);
    if (!ok) {
        if (a == u'B') cn.profundidad = 0;
        Reporta(error, cn, QStringLiteral("Transaccion"), QStringLiteral("Transaccion"), {}, reintentos,
                Politica::Fatal);
        return false;
    }
    const bool anulada = a == u'C' && cn.anularTransaccion;
    if (a != u'B') cn.anularTransaccion = false;
    return !anulada;
}

bool ActualizaRecordset(Conexion& cn, const QString& tabla, const QStringList& columnasClave,
                        const QSqlRecord& original, const QSqlRecord& nuevo, bool muestraMensaje,
                        const QString& titulo) {
    const QString t = titulo.trimmed().isEmpty() ? QStringLiteral("Error en la grabación") : titulo;
    const ConfiguracionBD& c = cn.Config();
    QStringList asignaciones, condiciones;
    auto condicion = [&](const QString& campo, const QVariant& valor) {
        return valor.isNull() ? campo + QStringLiteral(" IS NULL") : campo + u'=' + LiteralSQL(valor, c);
    };
    for (int i = 0; i < nuevo.count(); ++i) {
        const QString campo = nuevo.fieldName(i);
        if (columnasClave.contains(campo, Qt::CaseInsensitive)) continue;
        const QVariant antes = original.value(campo), despues = nuevo.value(i);
        if (antes.isNull() == despues.isNull() && antes == despues) continue;
        asignaciones << campo + u'=' + LiteralSQL(despues, c);
        condiciones << condicion(campo, antes);
    }
    if (asignaciones.isEmpty()) return true;
    for (const QString& k : columnasClave)
        condiciones.prepend(condicion(k, original.value(k)));
    const QString sql =
        AdaptaSQL(QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(u',') +
                      QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")),
                  cn.Motor());
    QSqlDatabase db = cn.Base();
    int reintentos = 0, filas = 0;
    QSqlError error;
    const bool ok = ConReintentos(
        cn,
        [&](QSqlError& e) {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                e = q.lastError();
                return false;
            }
            filas = q.numRowsAffected();
            return true;
        },
        error, reintentos, t);
    if (!ok) {
        Reporta(error, cn, t, t, sql, reintentos, Politica::Fatal);
        return false;
    }
    if (filas == 0) {
        if (muestraMensaje)
            Sesion().Port().Mensaje(
                QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima ACEPTAR "
                               "para volver a intentar."),
                Icono::Informacion, t);
        return false;
    }
    return true;
}
