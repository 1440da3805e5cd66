#include "data/Ejecucion.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/ErrorBD.h"
#include "data/ErrorLog.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "data/VigiaBloqueos.h"
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlQuery>
#include <cmath>
#include <functional>

namespace {
enum class Politica {
    Fatal,      // log, show, offer the mail, end the program
    Mostrar,    // log, show, offer the mail, go on
    Silenciosa, // log only
};

// How a statement ended after its retries.
enum class Resultado {
    Hecho,
    Error,     // any error that is neither a lock nor a conflict
    Conflicto, // the transaction was rolled back: only the whole unit can be repeated
    Agotado,   // the lock lasted beyond the session's maximum wait
    Cancelado, // the person chose to stop waiting
    Perdida,   // an error that also aborted the transaction of a unit of work
};

const ProductoBD& ProductoDe(const Conexion& cn) {
    return Producto(cn.Motor());
}

void CierraConexiones() {
    // The session's connections belong to the program's thread, not to one reading ahead.
    if (PortDelHilo::Activo()) return;
    ContextoSesion& s = Sesion();
    if (s.conexion) CierraConexion(*s.conexion);
    if (s.conexionGrillas) CierraConexion(*s.conexionGrillas);
}

QString TextoEspera(Resultado r) {
    const int segundos = (Sesion().EsperaMaximaMs + 999) / 1000;
    if (r == Resultado::Agotado)
        return QStringLiteral("Se esperó %1 segundos a que otra terminal libere los registros bloqueados; "
                              "la operación no se realizó.")
            .arg(segundos);
    if (r == Resultado::Cancelado)
        return QStringLiteral("Se dejó de esperar a que otra terminal libere los registros bloqueados; "
                              "la operación no se realizó.");
    if (r == Resultado::Conflicto)
        return QStringLiteral("La transacción chocó con la de otra terminal y fue deshecha por completo; "
                              "no se grabó nada.");
    return {};
}

// Logs and reports an error according to the policy; returns only when the program goes on.
void Reporta(const QSqlError& e, Resultado r, const Conexion& cn, const QString& titulo,
             const QString& tituloMail, const QString& sql, int reintentos, Politica politica, ModoSQL modo) {
    const ErrorBD err = ErrorDe(e, cn.Motor());
    GrabaErrorLog(Sesion().ArchivoErrorLog(), err.numero, err.descripcion, titulo, sql, err.origen,
                  err.estado, err.nativo, reintentos);
    // A conflict inside a unit of work is the unit's to repeat and report.
    if (politica == Politica::Silenciosa || (r == Resultado::Conflicto && cn.enUnidadDeTrabajo)) return;
    Interaccion& port = Sesion().Port();
    const QString causa = TextoEspera(r);
    const QString texto =
        causa.isEmpty() ? TextoError(err) : causa + QStringLiteral("\r\n") + TextoError(err);
    port.Mensaje(texto, Icono::Error, titulo);
    if (modo == ModoSQL::Consola) return;
    EnviaErrorMail(tituloMail, texto);
    if (politica == Politica::Fatal) {
        CierraConexiones();
        port.FinPrograma(1);
    }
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
// Rolls back what the product already undid, so the connection leaves the transaction too;
// later statements of the same unit are refused until its outermost "C" or "R".
void PierdeTransaccion(Conexion& cn) {
    QSqlError ignorado;
    Comando(cn, u'R', ignorado);
    cn.transaccionPerdida = true;
    cn.anularTransaccion = true;
}

// Whether a wait for another workstation's locks that began at `inicio` goes on (Hecho): the
// session's maximum wait ends it, and past the notice time the person is asked.
Resultado SigueEsperando(qint64 inicio, qint64& aviso, const QString& tituloAviso) {
    ContextoSesion& s = Sesion();
    Interaccion& port = s.Port();
    const qint64 ahora = port.Reloj();
    if (s.EsperaMaximaMs > 0 && ahora - inicio >= s.EsperaMaximaMs) return Resultado::Agotado;
    if (!tituloAviso.isEmpty() && ahora - aviso > s.AvisoBloqueoMs) {
        if (!port.AceptarCancelar(
                QStringLiteral("Pasaron 3 minutos y hay registros bloqueados por otra terminal, oprima "
                               "Aceptar para volver a intentar la actualización."),
                Icono::Informacion, tituloAviso))
            return Resultado::Cancelado;
        aviso = port.Reloj();
    }
    return Resultado::Hecho;
}

// Runs `paso` until it succeeds or fails with something other than a lock wait. Inside a
// transaction a conflict is never retried here: the product has undone the transaction (or
// it can no longer commit), and statements repeated one by one would commit on their own.
// Where a failed statement aborts the whole transaction each attempt runs under a savepoint,
// except in a unit of work: any failure ends the unit there, and the unit itself is repeated
// when it was a lock wait, so the savepoint's two extra round trips per statement are saved.
Resultado ConReintentos(Conexion& cn, const std::function<bool(QSqlError&)>& paso, QSqlError& error,
                        int& reintentos, const QString& tituloAviso, bool esSentencia = true) {
    ContextoSesion& s = Sesion();
    Interaccion& port = s.Port();
    QSqlDatabase db = cn.Base();
    const bool enTransaccion = cn.profundidad > 0;
    const bool abortaTransaccion = esSentencia && enTransaccion && ProductoDe(cn).savepointPorSentencia;
    const bool savepoint = abortaTransaccion && !cn.enUnidadDeTrabajo;
    // A server that waits for locks itself is stopped at the session's maximum wait, and at the
    // notice time when a lock holds the statement, so the loop below can ask the person.
    const bool vigilada = ProductoDe(cn).esperaEnServidor;
    const qint64 inicio = port.Reloj();
    qint64 aviso = inicio;
    for (;;) {
        QString punto;
        if (savepoint) {
            punto = QStringLiteral("QMT6_SP%1").arg(++cn.secuenciaSavepoint);
            QSqlQuery(db).exec(QStringLiteral("SAVEPOINT ") + punto);
        }
        bool cancelada = false;
        {
            const qint64 ahora = port.Reloj();
            const VigiaBloqueos vigia(
                cn,
                vigilada && s.EsperaMaximaMs > 0 ? std::max<qint64>(s.EsperaMaximaMs - (ahora - inicio), 1)
                                                 : 0,
                vigilada && !tituloAviso.isEmpty() ? std::max<qint64>(s.AvisoBloqueoMs - (ahora - aviso), 1)
                                                   : 0);
            if (paso(error)) {
                if (savepoint) QSqlQuery(db).exec(QStringLiteral("RELEASE SAVEPOINT ") + punto);
                return Resultado::Hecho;
            }
            cancelada = vigia.Cancelo();
        }
        if (savepoint) QSqlQuery(db).exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto);
        // Inside a unit that creates a master, a taken key is that master created meanwhile by
        // another workstation: the unit runs again and finds it.
        const bool conflicto =
            !cancelada &&
            (EsConflicto(error, cn.Motor()) ||
             (cn.altaDeMaestro && cn.enUnidadDeTrabajo && enTransaccion && EsDuplicado(error, cn.Motor())));
        if (conflicto && (enTransaccion || !esSentencia)) return Resultado::Conflicto;
        const bool bloqueo = cancelada || (!conflicto && EsBloqueo(error, cn.Motor()));
        if (abortaTransaccion && !savepoint) {
            // The transaction is gone with the statement: a lock wait repeats the whole unit.
            cn.esperaEnUnidad = bloqueo;
            return bloqueo ? Resultado::Conflicto : Resultado::Perdida;
        }
        if (!conflicto && !bloqueo) return Resultado::Error;
        const Resultado espera = SigueEsperando(inicio, aviso, tituloAviso);
        if (espera != Resultado::Hecho) return espera;
        port.Espera(s.EsperaBloqueoMs);
        ++reintentos;
    }
}

// Runs one statement through the retries and, when it ends in a conflict, leaves the
// transaction; a statement of a transaction already lost is not run at all.
Resultado Ejecuta(Conexion& cn, const std::function<bool(QSqlError&)>& paso, QSqlError& error,
                  int& reintentos, const QString& tituloAviso) {
    if (cn.transaccionPerdida) {
        error = QSqlError(QStringLiteral("La transacción ya fue deshecha."), {}, QSqlError::TransactionError);
        return Resultado::Conflicto;
    }
    Resultado r = ConReintentos(cn, paso, error, reintentos, tituloAviso);
    if (r == Resultado::Conflicto) cn.conflicto = true;
    if (r == Resultado::Conflicto || r == Resultado::Perdida) PierdeTransaccion(cn);
    // Reported as any other error; the unit's later statements are refused.
    if (r == Resultado::Perdida) r = Resultado::Error;
    return r;
}

bool TransaccionesActivas(const Conexion& cn, bool forzar) {
    if (cn.Config().UsaTransacciones) return true;
    return forzar && ProductoDe(cn).transaccionesForzables;
}

// The program's statements prepared on a connection are few; the bound only keeps a mistake
// from growing their cache.
constexpr size_t kMaximoSentencias = 64;

// `sentencia` prepared once on the connection; while a Recordset still reads the cached one, a
// statement of its own. The handle finishes the statement's result when it is let go, so a
// cached SELECT never keeps its read open on the product.
std::shared_ptr<QSqlQuery> Preparada(Conexion& cn, const QString& sentencia, QSqlError& e) {
    auto prepara = [&]() -> std::shared_ptr<QSqlQuery> {
        const ProductoBD& producto = ProductoDe(cn);
        auto q = std::make_shared<QSqlQuery>(cn.Base());
        q->setForwardOnly(!producto.resultadosEnFlujo);
        q->setNumericalPrecisionPolicy(producto.precisionNumerica);
        if (q->prepare(AdaptaSQL(sentencia, cn.Motor()))) return q;
        e = q->lastError();
        return nullptr;
    };
    if (cn.sentencias.size() >= kMaximoSentencias && !cn.sentencias.contains(sentencia))
        cn.sentencias.clear();
    std::shared_ptr<QSqlQuery>& guardada = cn.sentencias[sentencia];
    if (guardada && guardada.use_count() > 1) return prepara();
    if (!guardada) guardada = prepara();
    if (!guardada) return nullptr;
    return {guardada.get(), [q = guardada](QSqlQuery*) { q->finish(); }};
}

} // namespace

bool SigueEsperandoBloqueo(qint64 inicio, qint64& aviso, const QString& titulo) {
    const Resultado r = SigueEsperando(inicio, aviso, titulo);
    if (r == Resultado::Hecho) return true;
    Sesion().Port().Mensaje(TextoEspera(r), Icono::Error, titulo);
    return false;
}

class EjecutorRecordset {
public:
    // Runs the statement into a query; false, with the error, when the product refused it.
    using Ejecucion = std::function<bool(std::shared_ptr<QSqlQuery>&, QSqlError&)>;

    static bool Abre(Recordset& rs, QString& sql, Conexion& cn, Politica politica, ModoSQL modo) {
        if (modo == ModoSQL::Programa) sql = AdaptaSQL(sql, cn.Motor());
        QSqlDatabase db = cn.Base();
        const ProductoBD& producto = ProductoDe(cn);
        return Lee(rs, sql, cn, politica, modo, [&](std::shared_ptr<QSqlQuery>& q, QSqlError& e) {
            q = std::make_shared<QSqlQuery>(db);
            q->setForwardOnly(!producto.resultadosEnFlujo);
            q->setNumericalPrecisionPolicy(producto.precisionNumerica);
            if (q->exec(sql)) return true;
            e = q->lastError();
            return false;
        });
    }

    // `sql` is the text the errors show and a row count runs.
    static bool Lee(Recordset& rs, const QString& sql, Conexion& cn, Politica politica, ModoSQL modo,
                    const Ejecucion& ejecuta) {
        rs.Cierra();
        int reintentos = 0;
        QSqlError error;
        const Resultado r = Ejecuta(
            cn,
            [&](QSqlError& e) {
                std::shared_ptr<QSqlQuery> q;
                if (!ejecuta(q, e)) return false;
                rs.campos_ = q->record();
                rs.consulta_ = std::move(q);
                if (ProductoDe(cn).lecturaEnSitio) rs.LeeEnSitioSiPuede();
                return true;
            },
            error, reintentos, QStringLiteral("Armar Recordset"));
        if (r != Resultado::Hecho) {
            Reporta(error, r, cn, QStringLiteral("Armar Recordset"), QStringLiteral("Armar Recordset"), sql,
                    reintentos, politica, modo);
            return false;
        }
        rs.sql_ = sql;
        rs.nombreConexion_ = cn.NombreQt();
        rs.abierto_ = true;
        rs.filas_ = -1;
        rs.Lee();
        // A first row the product could not deliver (a sum that overflows) is an error, not an
        // empty result that would read as zero.
        if (rs.eof_ && rs.consulta_->lastError().type() != QSqlError::NoError) {
            const QSqlError e = rs.consulta_->lastError();
            rs.Cierra();
            Reporta(e, Resultado::Error, cn, QStringLiteral("Armar Recordset"),
                    QStringLiteral("Armar Recordset"), sql, reintentos, politica, modo);
            return false;
        }
        // Later rows the product cannot deliver end the program (or are logged) like an open
        // that fails: a listing or a check must never take a cut-off result for the whole.
        const Conexion* conexion = &cn;
        rs.alFallar_ = [conexion, sql, politica, modo](const QSqlError& e) {
            Reporta(e, Resultado::Error, *conexion, QStringLiteral("Leer Recordset"),
                    QStringLiteral("Leer Recordset"), sql, 0, politica, modo);
        };
        return !rs.eof_;
    }
};

bool AbreRecordset(Recordset& rs, QString& sql, Conexion& cn, ModoSQL modo) {
    return EjecutorRecordset::Abre(rs, sql, cn, Politica::Fatal, modo);
}

bool AbreRecordsetSilencioso(Recordset& rs, QString& sql, Conexion& cn) {
    return EjecutorRecordset::Abre(rs, sql, cn, Politica::Silenciosa, ModoSQL::Programa);
}

bool EjecutaSQL(const QString& sentencia, Conexion& cn, bool muestraErrores, const QString& titulo,
                ModoSQL modo) {
    const QString sql = modo == ModoSQL::Consola ? sentencia : AdaptaSQL(sentencia, cn.Motor());
    const QString t = titulo.trimmed().isEmpty() ? QStringLiteral("Execute") : titulo;
    QSqlDatabase db = cn.Base();
    int reintentos = 0;
    QSqlError error;
    cn.filasAfectadas = -1;
    const Resultado r = Ejecuta(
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
    // A conflict is always told: the caller's whole transaction is gone.
    if (r != Resultado::Hecho && (muestraErrores || r == Resultado::Conflicto))
        Reporta(error, r, cn, t, QStringLiteral("Execute"), sql, reintentos,
                muestraErrores ? Politica::Mostrar : Politica::Silenciosa, modo);
    return r == Resultado::Hecho;
}

class EjecutorSentencia {
public:
    using Valor = ValoresSQL::Valor;
    using Clase = ValoresSQL::Clase;

    static bool Ejecuta(const QString& sentencia, const ValoresSQL& valores, Conexion& cn,
                        bool muestraErrores, const QString& titulo) {
        const ConfiguracionBD& c = cn.Config();
        if (!Enlaza(c)) return EjecutaSQL(ConLiterales(sentencia, valores, c), cn, muestraErrores, titulo);
        const QString t = titulo.trimmed().isEmpty() ? QStringLiteral("Execute") : titulo;
        int reintentos = 0;
        QSqlError error;
        cn.filasAfectadas = -1;
        const Resultado r = ::Ejecuta(
            cn,
            [&](QSqlError& e) {
                const std::shared_ptr<QSqlQuery> q = Preparada(cn, sentencia, e);
                if (!q || !EnlazaYEjecuta(*q, valores, e)) return false;
                cn.filasAfectadas = q->numRowsAffected();
                return true;
            },
            error, reintentos, t);
        if (r != Resultado::Hecho && (muestraErrores || r == Resultado::Conflicto))
            Reporta(error, r, cn, t, QStringLiteral("Execute"), ConLiterales(sentencia, valores, c),
                    reintentos, muestraErrores ? Politica::Mostrar : Politica::Silenciosa, ModoSQL::Programa);
        return r == Resultado::Hecho;
    }

    static bool Abre(Recordset& rs, const QString& sentencia, const ValoresSQL& valores, Conexion& cn) {
        const ConfiguracionBD& c = cn.Config();
        QString sql = ConLiterales(sentencia, valores, c);
        if (!Enlaza(c)) return EjecutorRecordset::Abre(rs, sql, cn, Politica::Fatal, ModoSQL::Programa);
        return EjecutorRecordset::Lee(rs, AdaptaSQL(sql, cn.Motor()), cn, Politica::Fatal, ModoSQL::Programa,
                                      [&](std::shared_ptr<QSqlQuery>& q, QSqlError& e) {
                                          q = Preparada(cn, sentencia, e);
                                          return q && EnlazaYEjecuta(*q, valores, e);
                                      });
    }

private:
    static bool EnlazaYEjecuta(QSqlQuery& q, const ValoresSQL& valores, QSqlError& e) {
        for (qsizetype i = 0; i < valores.Cantidad(); ++i)
            q.bindValue(static_cast<int>(i), Enlazado(valores.valores_[i]));
        if (q.exec()) return true;
        e = q.lastError();
        return false;
    }

    // Bound text reaches the column as the literal's text would: dates only when the company
    // writes them as the product reads them.
    static bool Enlaza(const ConfiguracionBD& c) {
        return Producto(c.MotorBase).enlazaValores && c.DelimitadorFecha == u"'" &&
               c.FormatoFecha.trimmed().compare(QStringLiteral("YYYY-MM-DD"), Qt::CaseInsensitive) == 0;
    }

    static QString Literal(const Valor& v, const ConfiguracionBD& c) {
        switch (v.clase) {
        case Clase::Texto:
            return TextoSQL(v.texto, c);
        case Clase::Cadena:
            return CadenaSQL(v.texto, c);
        case Clase::Monto:
            return ImporteSQL(v.monto);
        case Clase::Numero:
            return NumeroSQL(v.numero);
        case Clase::Dia:
            return FechaSQL(v.fecha, c);
        case Clase::DiaDesde:
            return FechaSQLDesde(v.fecha, c);
        case Clase::Momento:
            return FechaHoraSQL(v.fecha, c);
        case Clase::Nulo:
            break;
        }
        return QStringLiteral("NULL");
    }

    static QVariant Enlazado(const Valor& v) {
        const QVariant nulo(QMetaType::fromType<QString>());
        switch (v.clase) {
        case Clase::Texto: {
            const QString t = TextoGuardado(v.texto);
            return t.isEmpty() ? nulo : QVariant(t);
        }
        case Clase::Cadena: {
            const QString t = TextoGuardado(v.texto);
            // An empty text that is not NULL.
            return QVariant(t.isNull() ? QStringView(u"").toString() : t);
        }
        case Clase::Monto:
            return ImporteSQL(v.monto);
        case Clase::Numero:
            return std::isfinite(v.numero) ? QVariant(NumeroSQL(v.numero)) : nulo;
        case Clase::Dia:
            return v.fecha <= 0 ? nulo : QVariant(FechaADate(v.fecha).toString(QStringLiteral("yyyy-MM-dd")));
        case Clase::DiaDesde:
            return FechaADate(v.fecha < 2 ? 2 : v.fecha).toString(QStringLiteral("yyyy-MM-dd"));
        case Clase::Momento:
            // Rounded to the second, as the literal is.
            return v.fecha <= 0
                       ? nulo
                       : QVariant(FechaADateTime(v.fecha).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case Clase::Nulo:
            break;
        }
        return nulo;
    }

public:
    // Quoted text is the program's and is passed over.
    static QString ConLiterales(const QString& sentencia, const ValoresSQL& valores,
                                const ConfiguracionBD& c) {
        QString sql;
        size_t siguiente = 0;
        bool enComillas = false;
        for (const QChar ch : sentencia) {
            if (ch == u'\'') enComillas = !enComillas;
            if (ch == u'?' && !enComillas && siguiente < valores.valores_.size())
                sql += Literal(valores.valores_[siguiente++], c);
            else
                sql += ch;
        }
        return sql;
    }
};

QString SentenciaConLiterales(const QString& sql, const ValoresSQL& valores, const ConfiguracionBD& c) {
    return EjecutorSentencia::ConLiterales(sql, valores, c);
}

bool AbreRecordset(Recordset& rs, const QString& sql, const ValoresSQL& valores, Conexion& cn) {
    return EjecutorSentencia::Abre(rs, sql, valores, cn);
}

bool EjecutaSentencia(const QString& sql, const ValoresSQL& valores, Conexion& cn, bool muestraErrores,
                      const QString& titulo) {
    return EjecutorSentencia::Ejecuta(sql, valores, cn, muestraErrores, titulo);
}

bool ManejaTransaccion(Conexion& cn, const QString& accion, bool forzar) {
    if (!TransaccionesActivas(cn, forzar)) return true;
    const QChar a = accion.trimmed().toUpper().isEmpty() ? QChar() : accion.trimmed().toUpper()[0];
    if (a != u'B' && a != u'C' && a != u'R') return true;
    ContextoSesion& s = Sesion();

    if (a == u'B') {
        if (cn.profundidad++ > 0) return !cn.transaccionPerdida;
        cn.anularTransaccion = false;
        cn.transaccionPerdida = false;
        cn.conflicto = false;
        cn.esperaEnUnidad = false;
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
            return a == u'R' || !cn.transaccionPerdida;
        }
    }
    if (a != u'B' && cn.transaccionPerdida) {
        // The product already undid it; the outermost level only learns the outcome.
        cn.transaccionPerdida = false;
        cn.anularTransaccion = false;
        return a == u'R';
    }
    const QChar efectiva = (a == u'C' && cn.anularTransaccion) ? QChar(u'R') : a;
    int reintentos = 0;
    QSqlError error;
    Resultado r = ConReintentos(
        cn, [&](QSqlError& e) { return Comando(cn, efectiva, e); }, error, reintentos,
        a == u'B' ? QStringLiteral("Transaccion") : QString(), false);
    if (r != Resultado::Hecho) {
        if (a == u'B') {
            cn.profundidad = 0;
            // The person who stopped waiting is told; any other failure to begin ends the program.
            Reporta(error, r, cn, QStringLiteral("Transaccion"), QStringLiteral("Transaccion"), {},
                    reintentos, r == Resultado::Error ? Politica::Fatal : Politica::Mostrar,
                    ModoSQL::Programa);
            return false;
        }
        // A commit that fails leaves nothing half-done: the whole transaction is rolled back.
        if (EsConflicto(error, cn.Motor())) {
            r = Resultado::Conflicto;
            cn.conflicto = true;
        }
        QSqlError ignorado;
        if (efectiva != u'R') Comando(cn, u'R', ignorado);
        cn.anularTransaccion = false;
        Reporta(error, r, cn, QStringLiteral("Transaccion"), QStringLiteral("Transaccion"), {}, reintentos,
                Politica::Mostrar, ModoSQL::Programa);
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
        if (valor.isNull()) return campo + QStringLiteral(" IS NULL");
        // A double read back is compared as the very value stored (0.1+0.2 is not 0.3), not
        // with the fifteen digits a new value is written with; unless the driver made it of a
        // decimal, which then has the noise of the conversion and fifteen digits are the value.
        const bool doble = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float;
        if (doble && ProductoDe(cn).precisionNumerica == QSql::HighPrecision &&
            std::isfinite(valor.toDouble()))
            return campo + u'=' + QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        return campo + u'=' + LiteralSQL(valor, c);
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
    const Resultado r = Ejecuta(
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
    if (r != Resultado::Hecho) {
        Reporta(error, r, cn, t, t, sql, reintentos,
                r == Resultado::Error ? Politica::Fatal : Politica::Mostrar, ModoSQL::Programa);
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

void TerminaPorError(const QString& texto, const QString& titulo, const QString& sql) {
    GrabaErrorLog(Sesion().ArchivoErrorLog(), QStringLiteral("0"), texto, titulo, sql, {}, {}, {}, 0);
    Interaccion& port = Sesion().Port();
    port.Mensaje(texto, Icono::Error, titulo);
    EnviaErrorMail(titulo, texto);
    CierraConexiones();
    port.FinPrograma(1);
}
