/*
 * Checks statement execution, recordsets, nested transactions, lock waits and exact amount reading
 * against each database product the suites are instantiated over. The Ejecucion fixture recreates
 * the PRUEBA table for every test and offers helpers to insert rows, list the codes that match a
 * condition and read the session's error log. Tests watch what the person would see through
 * `port.registros`, which keeps each shown message's title, text and icon. EsperaDeBloqueos adds a
 * second connection holding a transaction open and runs the retry waits on a simulated clock,
 * whose hook `port.alEsperar` lets that connection end its transaction at a chosen wait.
 */
#include "data/Ejecucion.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/LecturaAnticipada.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDeadlineTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <future>
#include <iterator>
#include <thread>

namespace {
// The notice shown while another workstation holds the rows.
const QString kAvisoBloqueo =
    QStringLiteral("Pasaron 3 minutos y hay registros bloqueados por otra terminal, oprima Aceptar para "
                   "volver a intentar la actualización.");

// Base fixture: every test starts with an empty PRUEBA table on the session connection `cn()`, and
// its configuration drives the product-specific quoting helpers used below.
class Ejecucion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // A fatal failure here stops the test before its body runs, which matters because every
        // helper below reads or writes PRUEBA.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE PRUEBA (CODIGO VARCHAR(12) NOT NULL PRIMARY KEY, "
                                              "NOMBRE VARCHAR(60), IMPORTE NUMERIC(18,4), FECHA DATE)"),
                               cn()));
    }
    // The configuration passed to TextoSQL, PrefijoLikeSQL, RangoWhere and FechaSQL so that
    // literals are written the way the connected product expects.
    const ConfiguracionBD& c() { return cn().Config(); }
    // Code and name are quoted through TextoSQL, but `importe` is spliced in as raw SQL, so
    // callers can pass expressions such as "0.1 + 0.2" as well as plain numbers. Returns
    // EjecutaSQL's result with its default reporting.
    bool Inserta(const QString& codigo, const QString& nombre, const QString& importe = QStringLiteral("0")) {
        return EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE,IMPORTE) VALUES (%1,%2,%3)")
                              .arg(TextoSQL(codigo, c()), TextoSQL(nombre, c()), importe),
                          cn());
    }
    // Returns CODIGO values in ascending text order for the rows matching `condicion`, which must
    // be a whole clause such as "WHERE ..." or empty to list every row. The open's result is
    // ignored: with no rows Eof ends the loop at once.
    QStringList Codigos(const QString& condicion) {
        QStringList r;
        Recordset rs;
        QString sql =
            QStringLiteral("SELECT CODIGO FROM PRUEBA ") + condicion + QStringLiteral(" ORDER BY CODIGO");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("CODIGO"));
        return r;
    }
    // Reads the whole error log as UTF-8; if the file cannot be opened the result is empty, so
    // `contains` checks fail instead of throwing.
    QString Log() {
        QFile f(Sesion().ArchivoErrorLog());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// Quotes, backslashes, LIKE wildcards, leading spaces and non-ASCII letters must be stored and
// read back unchanged through TextoSQL.
TEST_P(Ejecucion, TextosConCaracteresEspecialesVanYVuelvenIntactos) {
    const QStringList valores{QStringLiteral("O'Brien"),  QStringLiteral("C:\\dir\\"),
                              QStringLiteral("100%"),     QStringLiteral("a_b"),
                              QStringLiteral("''\\'"),    QStringLiteral("ñandú ÁÉ"),
                              QStringLiteral("  sangría")};
    // Codes "0" to "6" are single digits, so ORDER BY CODIGO returns the rows in the same order as
    // `valores`.
    for (int i = 0; i < valores.size(); ++i)
        ASSERT_TRUE(Inserta(QString::number(i), valores[i]));
    Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO, NOMBRE FROM PRUEBA ORDER BY CODIGO");
    int i = 0;
    // `i` counts the rows read; the check after the loop catches a result that stops early.
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente(), ++i)
        EXPECT_EQ(rs.Texto(QStringLiteral("NOMBRE")), valores[i]);
    EXPECT_EQ(i, valores.size());
    // Each value finds exactly its own row when used as a condition.
    for (int k = 0; k < valores.size(); ++k)
        EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE = ") + TextoSQL(valores[k], c())),
                  QStringList{QString::number(k)});
}

// An unescaped "A%" prefix would also match AB1, AX1 and A_1; escaped, only the two codes
// beginning with the literal "A%" remain. PrefijoLikeSQL's output follows "WHERE CODIGO" directly,
// so it brings its own operator.
TEST_P(Ejecucion, PrefijosLikeYRangosNoSeEnsanchan) {
    for (const char* k : {"A%1", "A%2", "AB1", "A_1", "AX1", "B'1", "B'2", "C"})
        ASSERT_TRUE(Inserta(QString::fromLatin1(k), {}));
    EXPECT_EQ(Codigos(QStringLiteral("WHERE CODIGO") + PrefijoLikeSQL(QStringLiteral("A%"), c())),
              (QStringList{QStringLiteral("A%1"), QStringLiteral("A%2")}));
    // Likewise "A_" must match only the literal underscore, not AB1 or AX1.
    EXPECT_EQ(Codigos(QStringLiteral("WHERE CODIGO") + PrefijoLikeSQL(QStringLiteral("A_"), c())),
              QStringList{QStringLiteral("A_1")});
    // Equal bounds holding a quote select exactly that code; the range "B" to "ZZZ" takes B'1, B'2
    // and C, because "B'" sorts after "B".
    EXPECT_EQ(
        Codigos(RangoWhere(QStringLiteral("CODIGO"), QStringLiteral("B'1"), QStringLiteral("B'1"), {}, c())),
        QStringList{QStringLiteral("B'1")});
    EXPECT_EQ(
        Codigos(RangoWhere(QStringLiteral("CODIGO"), QStringLiteral("B"), QStringLiteral("ZZZ"), {}, c())),
        (QStringList{QStringLiteral("B'1"), QStringLiteral("B'2"), QStringLiteral("C")}));
}

// In the default mode a failed read shows an error titled "Armar Recordset", ends with the offer
// to mail the error, writes the operation and the SQL to the log, closes the connection and throws
// ProgramaTerminado.
TEST_P(Ejecucion, LecturaConErrorTerminaElProgramaSalvoEnLaConsola) {
    QString sql = QStringLiteral("SELECT NOEXISTE FROM PRUEBA");
    Recordset rs;
    EXPECT_THROW(AbreRecordset(rs, sql, cn()), ProgramaTerminado);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.front().titulo, QStringLiteral("Armar Recordset"));
    EXPECT_TRUE(port.registros.front().texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Enviar el error por Mail"));
    EXPECT_FALSE(cn().Abierta()) << "the connections close before the program ends";
    EXPECT_TRUE(Log().contains(QStringLiteral("       Operacion: Armar Recordset Error Nro.:")));
    EXPECT_TRUE(Log().contains(QStringLiteral("       SQL: SELECT NOEXISTE FROM PRUEBA\n")));

    // The failed read closed the session connection, so a fresh one replaces it before the console
    // and silent modes are tried.
    Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    port.registros.clear();
    // Console mode returns false, shows only the error without the mail offer, and keeps the
    // connection open.
    EXPECT_FALSE(AbreRecordset(rs, sql, cn(), ModoSQL::Consola));
    EXPECT_EQ(port.registros.size(), 1u) << "the console shows the error and offers no mail";
    EXPECT_TRUE(cn().Abierta());

    port.registros.clear();
    EXPECT_FALSE(AbreRecordsetSilencioso(rs, sql, cn()));
    EXPECT_TRUE(port.registros.empty());
}

// A duplicate key with reporting on shows two messages, the error under the given title and then
// the mail offer. The log records zero retries because no lock wait took place.
TEST_P(Ejecucion, EjecutaSQLInformaYSigue) {
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO) VALUES ('1')"), cn(), true,
                            QStringLiteral("Graba Prueba")));
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Graba Prueba"));
    EXPECT_EQ(
        port.registros[1].texto,
        QStringLiteral("Desea enviar el error por mail al departamento técnico de Morvalen & Reri. S.A.?"));
    EXPECT_TRUE(Log().contains(QStringLiteral("   Reintentos:  0 \n")));
    EXPECT_TRUE(cn().Abierta());
    port.registros.clear();
    // With reporting off the same failure returns false and shows nothing.
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO) VALUES ('1')"), cn(), false));
    EXPECT_TRUE(port.registros.empty());
    EXPECT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='x'"), cn()));
    // With one row in the table, the unconditioned UPDATE leaves `filasAfectadas` at 1.
    EXPECT_EQ(cn().filasAfectadas, 1);
}

TEST_P(Ejecucion, TransaccionesAnidadas) {
    struct Caso {
        const char* acciones; // B, C, R and I (insert a row)
        bool ultimoC;         // result of the last "C"
        int filas;
    };
    // Traces: "BBIRCX" rolls back inside the inner level, so the outer commit reports false and
    // nothing remains; "BIBICCX" keeps both rows; "CRX" commits and rolls back with nothing open,
    // and the commit still reports true.
    const Caso casos[] = {
        {"BICX", true, 1},    {"BIRX", true, 0},    {"BBICCX", true, 1},
        {"BBIRCX", false, 0}, {"BIBICCX", true, 2}, {"CRX", true, 0},
    };
    for (const Caso& caso : casos) {
        // The delete runs outside any transaction and `n` restarts, so every case inserts codes
        // from "1" up.
        EjecutaSQL(QStringLiteral("DELETE FROM PRUEBA"), cn());
        int n = 0;
        bool resultado = true;
        for (const char a : std::string(caso.acciones)) {
            if (a == 'I')
                ASSERT_TRUE(Inserta(QString::number(++n), QStringLiteral("x")));
            else if (a == 'C')
                resultado = ManejaTransaccion(cn(), QStringLiteral("C"));
            else if (a != 'X')
                ManejaTransaccion(cn(), QString(QChar::fromLatin1(a)));
        }
        EXPECT_EQ(resultado, caso.ultimoC) << caso.acciones;
        EXPECT_EQ(Codigos({}).size(), caso.filas) << caso.acciones;
        // Every script, balanced or not, must leave the nesting depth back at 0.
        EXPECT_EQ(cn().profundidad, 0) << caso.acciones;
    }
}

// A failed statement inside an open transaction must not spoil it: the rows before and after the
// failure are both committed.
TEST_P(Ejecucion, UnErrorDentroDeUnaTransaccionNoLaInvalida) {
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO) VALUES ('1')"), cn(), false));
    ASSERT_TRUE(Inserta(QStringLiteral("2"), QStringLiteral("dos")));
    EXPECT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C")));
    EXPECT_EQ(Codigos({}), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

// Another workstation, on its own connection, holding a transaction open.
class OtraTerminal {
public:
    // Opens its own connection through the test company, so its transactions hold locks
    // independently of `cn()`.
    explicit OtraTerminal(const EmpresaPrueba& empresa)
        : cn_(empresa.NuevaConexion(QStringLiteral("OtraTerminal"))) {}
    // Begins a transaction and runs the statement in it, leaving it open so its locks stay held
    // until Termina. If BEGIN fails the statement is not run.
    bool Toma(const QString& sentencia) {
        return ManejaTransaccion(*cn_, QStringLiteral("B")) && EjecutaSQL(sentencia, *cn_);
    }
    // Commits when `confirma` is true and rolls back otherwise.
    void Termina(bool confirma) {
        ManejaTransaccion(*cn_, confirma ? QStringLiteral("C") : QStringLiteral("R"));
    }
    Conexion& cn() { return *cn_; }

private:
    // Owned connection, released when the object is destroyed.
    std::unique_ptr<Conexion> cn_;
};

// Lock waits are driven by the simulated clock: each retry's wait only moves it, and the other
// workstation ends its transaction at a chosen wait. Qt's Firebird driver opens its
// transactions in wait mode, so there the server itself waits and never hands a lock back.
class EsperaDeBloqueos : public Ejecucion {
protected:
    // Firebird is skipped because its server waits for the lock on its own. Row 1 exists before
    // the second connection starts, so it is there for that connection to lock.
    void SetUp() override {
        Ejecucion::SetUp();
        if (GetParam() == u"FIREBIRD") GTEST_SKIP() << "the server waits for the lock itself";
        port.relojSimulado = true;
        ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
        otra = std::make_unique<OtraTerminal>(*empresa);
    }
    // The second connection is released before the base fixture tears down.
    void TearDown() override {
        otra.reset();
        Ejecucion::TearDown();
    }
    // The other workstation ends its transaction at wait number `n`.
    void LiberaEnLaEspera(int n, bool confirma) {
        // The hook receives the number of the wait in progress. For example, with `n` = 3 the lock
        // ends during the third wait, the next retry succeeds, and `port.esperas` ends at 3.
        port.alEsperar = [this, n, confirma](int k) {
            if (k == n) otra->Termina(confirma);
        };
    }
    std::unique_ptr<OtraTerminal> otra;
};

// Waits of 2000 ms against a 3000 ms notice time: the notice is due within the three waits, and
// exactly one is expected before the update succeeds.
TEST_P(EsperaDeBloqueos, UnBloqueoSeEsperaYSeReintenta) {
    Sesion().EsperaBloqueoMs = 2000;
    Sesion().AvisoBloqueoMs = 3000;
    ASSERT_TRUE(otra->Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
    LiberaEnLaEspera(3, false);
    EXPECT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn(), true,
                           QStringLiteral("Graba Prueba")));
    EXPECT_EQ(port.esperas, 3);
    // The 3-minute notice (shortened here) appears while the lock lasts, under the operation's title.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros.front().texto, kAvisoBloqueo);
    EXPECT_EQ(port.registros.front().titulo, QStringLiteral("Graba Prueba"));
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")), QStringList{QStringLiteral("1")});
}

// The insert waits on the other connection's uncommitted row with the same key, and fails with a
// duplicate once that row is committed during wait 2.
TEST_P(EsperaDeBloqueos, LosReintentosQuedanEnElLogDelErrorPosterior) {
    // The other workstation inserts the same key and commits: the waiting insert then fails.
    ASSERT_TRUE(otra->Toma(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('7','otra')")));
    LiberaEnLaEspera(2, true);
    EXPECT_FALSE(Inserta(QStringLiteral("7"), QStringLiteral("mia")));
    const QString log = Log();
    // The last entry in the log wins. The label is 15 characters, so `mid` starts at the space
    // before the number; with a log line "   Reintentos:  2 ", splitting on spaces gives "", "2",
    // …, and section 1 is the count.
    const qsizetype i = log.lastIndexOf(QStringLiteral("   Reintentos: "));
    ASSERT_GE(i, 0) << log.toStdString();
    EXPECT_EQ(log.mid(i + 15).section(u' ', 1, 1).toInt(), 2) << log.toStdString();
    EXPECT_EQ(port.esperas, 2);
}

// On the real clock, and also where the server itself waits for the lock (Firebird): the
// statement is stopped at the session's maximum and the connection goes on working.
TEST_P(Ejecucion, LaEsperaMaximaSeCumpleEnCadaProducto) {
    // Real clock: 300 ms per wait with a 1500 ms maximum, and the notice time is far beyond the
    // maximum so it never appears. The error reports the maximum as 2 seconds.
    Sesion().EsperaBloqueoMs = 300;
    Sesion().EsperaMaximaMs = 1500;
    Sesion().AvisoBloqueoMs = 600000;
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    OtraTerminal otra(*empresa);
    ASSERT_TRUE(otra.Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn(), true,
                            QStringLiteral("Graba Prueba")));
    // The lock is let go only after the failure. The same connection must then write normally,
    // which shows the stopped wait left it usable.
    otra.Termina(false);
    const auto error = std::find_if(port.registros.begin(), port.registros.end(),
                                    [](const auto& r) { return r.icono == Icono::Error; });
    ASSERT_NE(error, port.registros.end());
    EXPECT_TRUE(error->texto.startsWith(
        QStringLiteral("Se esperó 2 segundos a que otra terminal libere los registros bloqueados")))
        << error->texto.toStdString();
    EXPECT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn()));
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")), QStringList{QStringLiteral("1")});
}

// On the real clock, with no maximum wait (the program's windows): the notice appears while the
// lock lasts, also where the server itself waits for the lock (Firebird), and the person either
// waits on until the other workstation lets the row go or stops waiting with nothing written.
TEST_P(Ejecucion, ElAvisoDeBloqueoApareceEnCadaProducto) {
    struct Caso {
        const char* nombre;
        bool sigue; // the answer to the notice
        const char* resultado;
    };
    const Caso casos[] = {
        {"sigue esperando", true, "mia"},
        {"deja de esperar", false, "uno"},
    };
    // A maximum of 0 means no limit. Only the notice can end the wait, and the person's answer in
    // `port.respuestas` decides whether it goes on.
    Sesion().EsperaBloqueoMs = 100;
    Sesion().EsperaMaximaMs = 0;
    Sesion().AvisoBloqueoMs = 1200;
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        port.registros.clear();
        port.respuestas = {caso.sigue};
        // Resets every name to 'uno' so the second case does not start from the first case's
        // 'mia'.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='uno'"), cn()));
        OtraTerminal otra(*empresa);
        ASSERT_TRUE(otra.Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
        // The other workstation lets the row go once the person has chosen to wait on.
        port.alEsperar = [&](int) {
            if (!port.registros.empty()) otra.Termina(false);
        };
        EXPECT_EQ(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn(), true,
                             QStringLiteral("Graba Prueba")),
                  caso.sigue);
        // The hook captures this iteration's `otra` by reference, so it is cleared before `otra`
        // goes out of scope.
        port.alEsperar = nullptr;
        // Ends the other transaction in case the statement stopped before it was released; a
        // rollback with nothing open still reports true, as the "CRX" script expects.
        otra.Termina(false);
        ASSERT_FALSE(port.registros.empty());
        EXPECT_EQ(port.registros.front().texto, kAvisoBloqueo);
        EXPECT_EQ(port.registros.front().titulo, QStringLiteral("Graba Prueba"));
        // Waiting on shows nothing more; stopping shows why nothing was written.
        const auto error = std::find_if(port.registros.begin(), port.registros.end(),
                                        [](const auto& r) { return r.icono == Icono::Error; });
        if (caso.sigue) {
            EXPECT_EQ(port.registros.size(), 1u) << port.registros.back().texto.toStdString();
        } else {
            ASSERT_NE(error, port.registros.end());
            EXPECT_TRUE(error->texto.startsWith(
                QStringLiteral("Se dejó de esperar a que otra terminal libere los registros bloqueados")))
                << error->texto.toStdString();
        }
        EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='") + QString::fromUtf8(caso.resultado) +
                          QStringLiteral("'")),
                  QStringList{QStringLiteral("1")});
    }
}

// Where the server waits for the lock itself, a statement that waited and then goes on working
// past the notice time is not cut short: only one a lock still holds is.
TEST_P(Ejecucion, UnaSentenciaQueYaNoEsperaNoSeCorta) {
    // Only runs where the server keeps the waiting statement itself. The notice time is 800 ms
    // with no maximum.
    if (GetParam() != u"FIREBIRD") GTEST_SKIP() << "only this server holds a waiting statement itself";
    Sesion().EsperaMaximaMs = 0;
    Sesion().AvisoBloqueoMs = 800;
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    ASSERT_TRUE(Inserta(QStringLiteral("2"), QStringLiteral("dos")));
    // The other workstation works on a thread of its own, so it can let the row go once the server
    // shows this statement waiting for it.
    const ProductoBD& producto = Producto(GetParam());
    // Reads this connection's server-side id with the product's query, then fills the product's
    // wait query with that id so the thread can see when this connection is waiting.
    Recordset id;
    QString sqlId = producto.consultaIdConexion;
    AbreRecordset(id, sqlId, cn());
    const QString esperas = producto.consultaEsperas.arg(id.Valor(0).toLongLong());
    // Tells the main thread whether the lock was taken, so the update starts only once the row is
    // held.
    std::promise<bool> tomada;
    std::atomic<bool> vioLaEspera = false;
    std::thread otraTerminal([&] {
        // The thread gets its own scripted interaction for its lifetime, apart from the main
        // thread's `port`.
        InteraccionGuionada suyo;
        const PortDelHilo usaPort(suyo);
        OtraTerminal otra(*empresa);
        tomada.set_value(otra.Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
        // Polls for up to 30 seconds from a separate connection until the wait query returns a
        // row.
        for (QDeadlineTimer plazo(30000); !vioLaEspera && !plazo.hasExpired();)
            LeeEnConexionPropia(empresa->Config(), esperas, [&](Recordset& rs) {
                vioLaEspera = !rs.Eof();
                return true;
            });
        // Rolls back whether or not the wait was seen, so the main update always gets its row.
        otra.Termina(false);
    });
    ASSERT_TRUE(tomada.get_future().get());
    // Row 1 waits for the lock; row 2 then takes seconds of reading.
    const bool hecho = EjecutaSQL(
        QStringLiteral(
            "UPDATE PRUEBA SET NOMBRE=CASE WHEN CODIGO='1' THEN 'mia' ELSE (SELECT "
            "CAST(COUNT(*) AS VARCHAR(20)) FROM RDB$FIELDS A, RDB$FIELDS B, RDB$RELATION_FIELDS C) "
            "END WHERE CODIGO IN ('1','2')"),
        cn(), true, QStringLiteral("Graba Prueba"));
    otraTerminal.join();
    EXPECT_TRUE(vioLaEspera);
    EXPECT_TRUE(hecho);
    // Going past the notice time while no longer waiting must show nothing and let the statement
    // finish.
    EXPECT_TRUE(port.registros.empty()) << port.registros.front().texto.toStdString();
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")), QStringList{QStringLiteral("1")});
}

// The session's maximum wait ends every kind of wait with a clear failure; the notice lets the
// person stop waiting for BEGIN and for reads too.
TEST_P(EsperaDeBloqueos, LaEsperaTieneFin) {
    struct Caso {
        const char* nombre;
        int esperaMaximaMs;
        bool cancela; // answer Cancel at the notice
        const char* causa;
    };
    // "agotada": 2000 ms waits, the notice at 3000 is answered to keep waiting, and the 7000 ms
    // maximum ends it with "Se esperó 7 segundos". "cancelada": no maximum, and answering Cancel
    // at the notice stops the wait.
    const Caso casos[] = {
        {"agotada", 7000, false, "Se esperó 7 segundos a que otra terminal libere los registros bloqueados"},
        {"cancelada", 0, true, "Se dejó de esperar a que otra terminal libere los registros bloqueados"},
    };
    const bool sqlite = GetParam() == u"SQLITE";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Sesion().EsperaBloqueoMs = 2000;
        Sesion().AvisoBloqueoMs = 3000;
        Sesion().EsperaMaximaMs = caso.esperaMaximaMs;
        port.respuestas = {!caso.cancela};
        port.registros.clear();
        // The counters and the simulated clock are reset, because the previous case moved them.
        port.esperas = 0;
        port.relojMs = 0;
        // SQLite's writer lock also stops BEGIN; elsewhere a held row stops the update.
        ASSERT_TRUE(otra->Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
        if (sqlite) {
            // On SQLite the writer lock makes BEGIN itself fail, and the depth must stay 0 so no
            // half-open transaction remains.
            EXPECT_FALSE(ManejaTransaccion(cn(), QStringLiteral("B")));
            EXPECT_EQ(cn().profundidad, 0);
        } else {
            EXPECT_FALSE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn(),
                                    true, QStringLiteral("Graba Prueba")));
        }
        otra->Termina(false);
        ASSERT_FALSE(port.registros.empty());
        const auto error = std::find_if(port.registros.begin(), port.registros.end(),
                                        [](const auto& r) { return r.icono == Icono::Error; });
        ASSERT_NE(error, port.registros.end());
        EXPECT_TRUE(error->texto.startsWith(QString::fromUtf8(caso.causa))) << error->texto.toStdString();
        // Neither case may leave anything written.
        EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")), QStringList());
    }
    // A read that meets the lock ends the program once the person stops waiting.
    if (sqlite) return; // SQLite readers never wait for a writer in WAL mode
    ASSERT_TRUE(otra->Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
    // A FOR UPDATE read meets the row lock; a failed read ends the program as in the read-error
    // test.
    Sesion().EsperaMaximaMs = 5000;
    QString sql = QStringLiteral("SELECT NOMBRE FROM PRUEBA WHERE CODIGO='1' FOR UPDATE");
    Recordset rs;
    EXPECT_THROW(AbreRecordset(rs, sql, cn()), ProgramaTerminado);
    otra->Termina(false);
}

// A unit of work held up by a lock commits once the lock is gone, with each of its rows once
// (PostgreSQL repeats the whole unit: the wait cost it its transaction), and ends with nothing
// saved when the session's maximum wait is over.
TEST_P(EsperaDeBloqueos, UnaUnidadDeTrabajoEsperaElBloqueo) {
    Sesion().EsperaBloqueoMs = 2000;
    Sesion().AvisoBloqueoMs = 600000;
    // Builds the unit fresh on each call: insert row 2, then update the locked row 1, with
    // reporting on.
    auto unidad = [this] {
        return UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [this] {
            return Inserta(QStringLiteral("2"), QStringLiteral("mia")) &&
                   EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='mia' WHERE CODIGO='1'"), cn(), true,
                              QStringLiteral("Graba Prueba"));
        });
    };
    ASSERT_TRUE(otra->Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
    // Released during wait 2: the unit commits with both rows written once, after two waits and no
    // messages, since the notice time is far off.
    LiberaEnLaEspera(2, false);
    EXPECT_TRUE(unidad());
    EXPECT_EQ(port.esperas, 2);
    EXPECT_TRUE(port.registros.empty()) << port.registros.front().texto.toStdString();
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM PRUEBA WHERE CODIGO='2'"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='uno'"), cn()));
    // With the hook cleared the lock is never let go, so the 7000 ms maximum ends the unit. Its
    // cause must be shown, nothing saved, and the depth back at 0.
    port.alEsperar = nullptr;
    Sesion().EsperaMaximaMs = 7000;
    ASSERT_TRUE(otra->Toma(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
    EXPECT_FALSE(unidad());
    otra->Termina(false);
    const QString causa =
        QStringLiteral("Se esperó 7 segundos a que otra terminal libere los registros bloqueados");
    EXPECT_TRUE(std::any_of(port.registros.begin(), port.registros.end(),
                            [&](const auto& r) { return r.texto.startsWith(causa); }));
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='mia'")), QStringList());
    EXPECT_EQ(cn().profundidad, 0);
}

// Runs the lock-wait suite on every product.
QMT6_EN_TODOS_LOS_PRODUCTOS(EsperaDeBloqueos);

// A unit whose work goes on past a failed statement: what it answers is what was kept (on
// PostgreSQL the failure cost the transaction, so the unit cannot claim a commit).
TEST_P(Ejecucion, UnaUnidadNoDaPorGrabadoLoQueSePerdio) {
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno")));
    const bool confirmada = UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [this] {
        EXPECT_TRUE(Inserta(QStringLiteral("3"), QStringLiteral("tres")));
        EXPECT_FALSE(Inserta(QStringLiteral("1"), QStringLiteral("repetido")));
        Inserta(QStringLiteral("4"), QStringLiteral("cuatro"));
        return true;
    });
    const QStringList guardados = Codigos(QStringLiteral("WHERE CODIGO IN ('3','4')"));
    EXPECT_EQ(guardados,
              confirmada ? (QStringList{QStringLiteral("3"), QStringLiteral("4")}) : QStringList());
    EXPECT_EQ(confirmada, GetParam() != u"POSTGRESQL");
    EXPECT_EQ(cn().profundidad, 0);
}

// ActualizaRecordset writes `nuevo` only if the row still matches `original`. A change by the
// second connection in between must make it fail with the retry message under "Error en la
// grabación".
TEST_P(Ejecucion, EscrituraOptimistaDetectaCambiosDeOtraTerminal) {
    ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno"), QStringLiteral("10.5")));
    Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO, NOMBRE, IMPORTE FROM PRUEBA WHERE CODIGO='1'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    const QSqlRecord original = rs.Registro();
    rs.Cierra();
    QSqlRecord nuevo = original;
    nuevo.setValue(QStringLiteral("NOMBRE"), QStringLiteral("cambiado"));

    auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='de otra' WHERE CODIGO='1'"), *otra));
    EXPECT_FALSE(ActualizaRecordset(cn(), QStringLiteral("PRUEBA"), {QStringLiteral("CODIGO")}, original,
                                    nuevo, true));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("Los datos han sido cambiados por otra terminal. Oprima "
                             "ACEPTAR para volver a intentar."));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Error en la grabación"));

    // After re-reading, the current values serve as `original` and the same change succeeds.
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    const QSqlRecord releido = rs.Registro();
    rs.Cierra();
    nuevo = releido;
    nuevo.setValue(QStringLiteral("NOMBRE"), QStringLiteral("cambiado"));
    EXPECT_TRUE(
        ActualizaRecordset(cn(), QStringLiteral("PRUEBA"), {QStringLiteral("CODIGO")}, releido, nuevo, true));
    EXPECT_EQ(Codigos(QStringLiteral("WHERE NOMBRE='cambiado'")), QStringList{QStringLiteral("1")});
}

TEST_P(Ejecucion, EscrituraOptimistaReconoceLosDoblesLeidos) {
    // SQLite keeps 0.1+0.2 as the REAL 0.30000000000000004; fifteen digits would say 0.3 and
    // find no row.
    const char* importes[] = {"0.1 + 0.2", "100000", "-0.0001", "1234567.89"};
    // Each amount is written as an expression or literal, read back, and used as the condition of
    // the update, which must find the row it read.
    for (const char* importe : importes) {
        SCOPED_TRACE(importe);
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM PRUEBA"), cn()));
        ASSERT_TRUE(Inserta(QStringLiteral("1"), QStringLiteral("uno"), QString::fromLatin1(importe)));
        Recordset rs;
        QString sql = QStringLiteral("SELECT CODIGO, NOMBRE, IMPORTE FROM PRUEBA");
        ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
        const QSqlRecord original = rs.Registro();
        rs.Cierra();
        QSqlRecord nuevo = original;
        nuevo.setValue(QStringLiteral("IMPORTE"), 5); // the changed column carries the old value's condition
        EXPECT_TRUE(ActualizaRecordset(cn(), QStringLiteral("PRUEBA"), {QStringLiteral("CODIGO")}, original,
                                       nuevo, true));
        // The update took effect only if the condition matched the stored value exactly.
        EXPECT_EQ(Codigos(QStringLiteral("WHERE IMPORTE=5")), QStringList{QStringLiteral("1")});
    }
    EXPECT_TRUE(port.registros.empty());
}

// The insert loop writes 2000 rows of 0.1 plus 1234567.89 and -1234567.88: 2000 × 0.1 = 200, plus
// 0.01, gives exactly 200.01 over 2002 rows.
TEST_P(Ejecucion, SumasDeImportesExactas) {
    // Ten thousand lines of 0.01 and a few large amounts: a float sum drifts, ours must not.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(Inserta(QString::number(i), {}, QStringLiteral("0.1")));
    ASSERT_TRUE(Inserta(QStringLiteral("X1"), {}, QStringLiteral("1234567.89")));
    ASSERT_TRUE(Inserta(QStringLiteral("X2"), {}, QStringLiteral("-1234567.88")));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C")));
    Recordset rs;
    QString sql = QStringLiteral("SELECT SUM(IMPORTE) AS TOTAL, COUNT(*) AS FILAS FROM PRUEBA");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("TOTAL")), *Importe::DeTexto(QStringLiteral("200.01")));
    EXPECT_EQ(rs.Entero(QStringLiteral("FILAS")), 2002);
    // SUM over no rows gives NULL, which must read as null, not zero.
    sql = QStringLiteral("SELECT SUM(IMPORTE) AS TOTAL FROM PRUEBA WHERE CODIGO='nadie'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_TRUE(rs.EsNulo(QStringLiteral("TOTAL")));
}

TEST_P(Ejecucion, SumasDeEnterosSonEnterasYExactas) {
    // Beyond 2^53 a double loses the units; the running sums take values out of the window again.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE ENTEROS (CODIGO VARCHAR(12) NOT NULL PRIMARY KEY, "
                                          "VALOR BIGINT)"),
                           cn()));
    struct Caso {
        const char* codigo;
        const char* valor;
        qint64 acumulado;
    } casos[] = {
        {"1", "9007199254740993", 9007199254740993LL},
        {"2", "-3", 9007199254740990LL},
        {"3", "NULL", 9007199254740990LL},
        {"4", "5", 9007199254740995LL},
    };
    for (const Caso& k : casos)
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO ENTEROS (CODIGO,VALOR) VALUES ('%1',%2)")
                                   .arg(QLatin1String(k.codigo), QLatin1String(k.valor)),
                               cn()));
    Recordset rs;
    QString sql = QStringLiteral("SELECT SUM(VALOR) AS TOTAL FROM ENTEROS");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Entero(QStringLiteral("TOTAL")), 9007199254740995LL);
    sql = QStringLiteral("SELECT CODIGO, SUM(VALOR) OVER (ORDER BY CODIGO) AS ACUMULADO FROM ENTEROS "
                         "ORDER BY CODIGO");
    const Caso* caso = casos;
    // `caso` walks the expected totals row by row; the checks inside and after the loop catch
    // extra and missing rows.
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente(), ++caso) {
        ASSERT_NE(caso, std::end(casos));
        EXPECT_EQ(rs.Entero(QStringLiteral("ACUMULADO")), caso->acumulado) << caso->codigo;
    }
    EXPECT_EQ(caso, std::end(casos));
}

TEST_P(Ejecucion, ImportesSeLeenExactos) {
    // Firebird hands NUMERIC over as a double whose text form was "1e+05".
    const char* importes[] = {"100000", "1234567.89", "-0.0001", "99999999999.9999", "-42"};
    int n = 0;
    for (const char* i : importes)
        ASSERT_TRUE(Inserta(QString::number(++n), {}, QString::fromLatin1(i)));
    Recordset rs;
    QString sql = QStringLiteral("SELECT IMPORTE FROM PRUEBA ORDER BY CODIGO");
    n = 0;
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente(), ++n)
        EXPECT_EQ(rs.ImporteDe(QStringLiteral("IMPORTE")).Texto(),
                  Importe::DeTexto(QString::fromLatin1(importes[n]))->Texto());
    EXPECT_EQ(n, 5);
    sql = QStringLiteral("SELECT SUM(IMPORTE) AS TOTAL FROM PRUEBA WHERE CODIGO IN ('1','2')");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    // 100000 + 1234567.89 = 1334567.89, shown with the column's four decimals.
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("TOTAL")).Texto(), QStringLiteral("1334567.8900"));
}

// Ten times 99999999999999.9999 is about 10^15, which is 10^19 ten-thousandths, past the signed
// 64-bit limit of about 9.22 × 10^18.
TEST_P(Ejecucion, ImporteIlegibleOFueraDeRangoNoSeLeeComoCero) {
    // Ten times the largest amount of the column: beyond the 64-bit range of ten-thousandths.
    ASSERT_TRUE(Inserta(QStringLiteral("T"), QStringLiteral("1e+05")));
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(Inserta(QString::number(i), {}, QStringLiteral("99999999999999.9999")));
    const char* consultas[] = {
        "SELECT NOMBRE AS IMPORTE FROM PRUEBA WHERE CODIGO='T'",
        "SELECT SUM(IMPORTE) AS IMPORTE FROM PRUEBA",
    };
    for (const char* consulta : consultas) {
        SCOPED_TRACE(consulta);
        port.registros.clear();
        // A failed read closes the connection, so each query starts on a fresh one.
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
        QString sql = QString::fromLatin1(consulta);
        Recordset rs;
        // Where the product itself refuses the sum, the read ends the program just the same.
        EXPECT_THROW(
            {
                AbreRecordset(rs, sql, cn());
                rs.ImporteDe(QStringLiteral("IMPORTE"));
            },
            ProgramaTerminado);
        ASSERT_FALSE(port.registros.empty());
        EXPECT_EQ(port.registros.front().icono, Icono::Error);
    }
    EXPECT_TRUE(Log().contains(QStringLiteral("\"1e+05\" de la columna IMPORTE no es un importe")));
}

// A row the product cannot compute, after rows it could: the reader never takes what came before
// for the whole result. Products that compute the whole result at once refuse the open instead.
TEST_P(Ejecucion, FilaIlegibleDespuesDeLaPrimeraNoEsFinDeDatos) {
    ASSERT_TRUE(Inserta(QStringLiteral("1"), {}, QStringLiteral("1")));
    ASSERT_TRUE(Inserta(QStringLiteral("2"), {}, QStringLiteral("2")));
    ASSERT_TRUE(Inserta(QStringLiteral("3"), {}, QStringLiteral("1000")));
    // SQLite's arithmetic only fails on a 64-bit overflow; the others overflow a double
    // (PostgreSQL's NUMERIC would hold the power).
    const QString motor = empresa->Motor();
    // Per product the value overflows only on row 3: ABS of the smallest 64-bit integer on SQLite,
    // EXP(1000) elsewhere, while EXP(1) and EXP(2) are fine.
    const QString valor = motor == u"SQLITE"       ? QStringLiteral("ABS(CASE WHEN CODIGO = '3' THEN "
                                                                          "-9223372036854775807 - 1 ELSE 1 END)")
                          : motor == u"POSTGRESQL" ? QStringLiteral("EXP(CAST(IMPORTE AS DOUBLE PRECISION))")
                                                   : QStringLiteral("EXP(IMPORTE)");
    const QString consulta =
        QStringLiteral("SELECT CODIGO, ") + valor + QStringLiteral(" AS V FROM PRUEBA ORDER BY CODIGO");

    QString sql = consulta;
    Recordset rs;
    // Where the open succeeds, the rows are read to the end: the reader must then report Fallo and
    // never have yielded row 3. Where the open itself fails, only the logging checks apply.
    if (AbreRecordsetSilencioso(rs, sql, cn())) {
        QStringList leidos;
        for (; !rs.Eof(); rs.Siguiente())
            leidos << rs.Texto(QStringLiteral("CODIGO"));
        EXPECT_TRUE(rs.Fallo()) << leidos.join(u',').toStdString();
        EXPECT_FALSE(leidos.contains(QStringLiteral("3")));
    }
    EXPECT_TRUE(port.registros.empty()) << "a silent read only logs";
    EXPECT_TRUE(Log().contains(QStringLiteral("Recordset"))) << Log().toStdString();

    sql = consulta;
    // The same query in the default mode must end the program, whichever step fails.
    EXPECT_THROW(
        {
            for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente()) {
            }
        },
        ProgramaTerminado);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_EQ(port.registros.front().icono, Icono::Error);
}

TEST_P(Ejecucion, RecordsetLeeNulosComoVaciosYCuentaFilas) {
    // Row 1 has only a code and a date, so its name and amount are NULL; row 2 has no date.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,FECHA) VALUES ('1',") +
                               FechaSQL(DateAFecha(QDate(2007, 12, 31)), c()) + u')',
                           cn()));
    ASSERT_TRUE(Inserta(QStringLiteral("2"), QStringLiteral("dos")));
    Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO, NOMBRE, IMPORTE, FECHA FROM PRUEBA ORDER BY CODIGO");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.CantidadFilas(), 2);
    EXPECT_EQ(rs.CantidadCampos(), 4);
    // NULL text reads as empty, NULL amount as zero, and the field name matches regardless of
    // case.
    EXPECT_EQ(rs.Texto(QStringLiteral("nombre")), QString());
    EXPECT_TRUE(rs.ImporteDe(QStringLiteral("IMPORTE")).EsCero());
    EXPECT_EQ(FechaADate(rs.FechaDe(QStringLiteral("FECHA"))), QDate(2007, 12, 31));
    rs.Siguiente();
    EXPECT_EQ(rs.Texto(QStringLiteral("NOMBRE")), QStringLiteral("dos"));
    // A NULL date reads as 0.0.
    EXPECT_EQ(rs.FechaDe(QStringLiteral("FECHA")), 0.0);
    rs.Siguiente();
    EXPECT_TRUE(rs.Eof());
    // Closing succeeds once; a second close reports false.
    EXPECT_TRUE(CierraRecordset(rs));
    EXPECT_FALSE(CierraRecordset(rs));
    sql = QStringLiteral("SELECT CODIGO FROM PRUEBA WHERE 1=0");
    // A query with no rows makes the open return false, yet the column count is still available.
    EXPECT_FALSE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.CantidadCampos(), 1) << "column names are known without rows";
}

TEST_P(Ejecucion, CatalogoYLimitesDeRango) {
    // The table lookup matches regardless of case.
    EXPECT_TRUE(ExisteTabla(cn(), QStringLiteral("prueba")));
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("NOEXISTE")));
    for (const char* k : {"110", "120", "130"})
        ASSERT_TRUE(Inserta(QString::fromLatin1(k), {}));
    QString desde = QStringLiteral("1"), hasta = QStringLiteral("125");
    // Narrows the bounds to existing codes, compared as text: "1" becomes the first code at or
    // after it, "110", and "125" becomes the last code at or before it, "120".
    LimitesRango(QStringLiteral("CODIGO"), QStringLiteral("PRUEBA"), desde, hasta, cn());
    EXPECT_EQ(desde, QStringLiteral("110"));
    EXPECT_EQ(hasta, QStringLiteral("120"));
}

// Runs the base suite on every product.
QMT6_EN_TODOS_LOS_PRODUCTOS(Ejecucion);
} // namespace
