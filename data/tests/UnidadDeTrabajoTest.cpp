#include "data/UnidadDeTrabajo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QSqlQuery>
#include <atomic>
#include <thread>

namespace {
// Another workstation changes row 1 in a way that only undoing our transaction can resolve:
// a serialization failure on PostgreSQL, an update conflict on Firebird, a deadlock on MariaDB.
class Conflictos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        if (GetParam() == u"SQLITE") GTEST_SKIP() << "SQLite serialises writers at BEGIN";
        port.relojSimulado = true;
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE PRUEBA (CODIGO VARCHAR(12) NOT NULL PRIMARY KEY, "
                                              "NOMBRE VARCHAR(60))"),
                               cn()));
        for (const char* k : {"1", "2", "3", "4", "5"})
            ASSERT_TRUE(
                EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('%1','inicial')")
                               .arg(QLatin1String(k)),
                           cn()));
        otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
        // Firebird's transactions are snapshots already; PostgreSQL's must be asked to be.
        if (GetParam() == u"POSTGRESQL") {
            ASSERT_TRUE(
                QSqlQuery(cn().Base())
                    .exec(QStringLiteral(
                        "SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ")));
        }
    }
    void TearDown() override {
        if (hilo.joinable()) hilo.join();
        otra.reset();
        PruebaConBase::TearDown();
    }
    QString Nombre(const QString& codigo) {
        Recordset rs;
        QString sql = QStringLiteral("SELECT NOMBRE FROM PRUEBA WHERE CODIGO='") + codigo + u'\'';
        AbreRecordset(rs, sql, cn());
        return rs.Texto(QStringLiteral("NOMBRE"));
    }
    bool Actualiza(const QString& codigo, const QString& nombre) {
        return EjecutaSQL(
            QStringLiteral("UPDATE PRUEBA SET NOMBRE='%1' WHERE CODIGO='%2'").arg(nombre, codigo), cn());
    }
    // Our part of the collision, as the first statements of an open transaction: returns what
    // EjecutaSQL answered for the statement that collided.
    bool ChocaConOtraTerminal() {
        if (GetParam() == u"MYSQL") return Interbloqueo();
        Nombre(QStringLiteral("1")); // our snapshot starts here
        QSqlQuery q(otra->Base());
        EXPECT_TRUE(q.exec(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")));
        return Actualiza(QStringLiteral("1"), QStringLiteral("mia"));
    }
    // MariaDB: we hold row 1; the other workstation holds rows 2 to 5 and waits for row 1; our
    // request for row 2 closes the cycle and the server undoes the lighter transaction, ours.
    bool Interbloqueo() {
        std::atomic<bool> tomadas{false};
        const bool primera = Actualiza(QStringLiteral("1"), QStringLiteral("mia"));
        hilo = std::thread([this, &tomadas] {
            // Qt connections belong to the thread that opened them.
            auto propia = empresa->NuevaConexion(QStringLiteral("OtraTerminalHilo"));
            QSqlQuery q(propia->Base());
            // Its wait must outlast ours, or it would give up before the cycle closes.
            q.exec(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 60"));
            q.exec(QStringLiteral("START TRANSACTION"));
            // One key per statement: a scan of the small table would lock our row 1 too. The rows
            // really change, or the server would not count them as work of this transaction.
            for (const char* k : {"2", "3", "4", "5"})
                q.exec(QStringLiteral("UPDATE PRUEBA SET NOMBRE=NOMBRE || 'x' WHERE CODIGO='%1'")
                           .arg(QLatin1String(k)));
            tomadas = true;
            if (!q.exec(QStringLiteral("UPDATE PRUEBA SET NOMBRE='otra' WHERE CODIGO='1'")))
                ADD_FAILURE() << q.lastError().text().toStdString();
            q.exec(QStringLiteral("COMMIT"));
        });
        while (!tomadas)
            std::this_thread::yield();
        auto espia = empresa->NuevaConexion(QStringLiteral("Espia"));
        QSqlQuery q(espia->Base());
        for (bool espera = false; !espera;) {
            if (!q.exec(QStringLiteral(
                    "SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state='LOCK WAIT'"))) {
                ADD_FAILURE() << q.lastError().text().toStdString();
                break;
            }
            espera = q.next() && q.value(0).toInt() > 0;
        }
        const bool segunda = Actualiza(QStringLiteral("2"), QStringLiteral("mia"));
        hilo.join();
        return primera && segunda;
    }
    std::unique_ptr<Conexion> otra;
    std::thread hilo;
};

TEST_P(Conflictos, DentroDeUnaTransaccionDeshaceTodoYAvisa) {
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('8','mia')"), cn()));
    EXPECT_FALSE(ChocaConOtraTerminal());
    // The rest of the transaction is refused: run one by one it would commit on its own.
    EXPECT_FALSE(EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('9','mia')"), cn()));
    EXPECT_FALSE(ManejaTransaccion(cn(), QStringLiteral("C")));
    EXPECT_EQ(cn().profundidad, 0);
    EXPECT_TRUE(cn().conflicto);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_TRUE(port.registros.front().texto.startsWith(
        QStringLiteral("La transacción chocó con la de otra terminal")))
        << port.registros.front().texto.toStdString();
    Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO FROM PRUEBA WHERE NOMBRE='mia' OR CODIGO IN ('8','9')");
    EXPECT_FALSE(AbreRecordset(rs, sql, cn()))
        << "nothing of the transaction was kept: " << rs.Texto("CODIGO").toStdString();
    EXPECT_EQ(Nombre(QStringLiteral("1")), QStringLiteral("otra"));
    // The connection works normally afterwards.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    EXPECT_TRUE(Actualiza(QStringLiteral("3"), QStringLiteral("despues")));
    EXPECT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C")));
    EXPECT_EQ(Nombre(QStringLiteral("3")), QStringLiteral("despues"));
}

TEST_P(Conflictos, LaUnidadDeTrabajoSeRepiteEntera) {
    struct Caso {
        const char* nombre;
        int conflictos; // attempts that collide
        bool confirmada;
    };
    const Caso casos[] = {{"un conflicto", 1, true}, {"siempre en conflicto", 3, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE PRUEBA SET NOMBRE='inicial'"), cn()));
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM PRUEBA WHERE CODIGO='8'"), cn()));
        port.registros.clear();
        int intentos = 0;
        const bool ok = UnidadDeTrabajo(
            cn(), SinTransaccion::Sigue,
            [&] {
                ++intentos;
                const bool choca = intentos <= caso.conflictos;
                if (choca && !ChocaConOtraTerminal()) return false;
                return EjecutaSQL(QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('8','mia')"),
                                  cn()) &&
                       Actualiza(QStringLiteral("1"), QStringLiteral("mia"));
            },
            3, QStringLiteral("Graba Prueba"));
        EXPECT_EQ(ok, caso.confirmada);
        EXPECT_EQ(intentos, std::min(caso.conflictos + 1, 3));
        EXPECT_EQ(cn().profundidad, 0);
        EXPECT_EQ(Nombre(QStringLiteral("8")), caso.confirmada ? QStringLiteral("mia") : QString());
        if (caso.confirmada) {
            EXPECT_TRUE(port.registros.empty()) << "a conflict the unit overcame is not shown";
            EXPECT_EQ(Nombre(QStringLiteral("1")), QStringLiteral("mia"));
        } else {
            ASSERT_EQ(port.registros.size(), 1u);
            EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Graba Prueba"));
            EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("no se grabó nada")));
        }
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Conflictos);

class UnidadAnidada : public PruebaConBase {};

// A nested unit that cannot begin because its transaction was already lost gives its level back:
// the outer unit rolls back and the connection is left with no transaction open.
TEST_P(UnidadAnidada, UnaTransaccionPerdidaNoDejaNivelesAbiertos) {
    bool interna = true;
    const bool externa = UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [&] {
        // As a conflict leaves it: the product undid the transaction.
        const bool conSentencia = !Producto(cn().Motor()).inicioTransaccion.isEmpty();
        EXPECT_TRUE(conSentencia ? QSqlQuery(cn().Base()).exec(QStringLiteral("ROLLBACK"))
                                 : cn().Base().rollback());
        cn().transaccionPerdida = cn().anularTransaccion = true;
        interna = UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [] { return true; });
        return true;
    });
    EXPECT_FALSE(interna);
    EXPECT_FALSE(externa);
    EXPECT_EQ(cn().profundidad, 0);
    EXPECT_FALSE(cn().transaccionPerdida);
    // The connection takes a new unit as usual.
    EXPECT_TRUE(UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [] { return true; }));
    EXPECT_EQ(cn().profundidad, 0);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(UnidadAnidada);
// What a unit guarantees, as its call asks it. The work inserts row '8', the unit's own row; whether
// the row stays after the work gave up shows whether a real transaction was there to undo it.
class GarantiaDeTransaccion : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        port.relojSimulado = true;
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE PRUEBA (CODIGO VARCHAR(12) NOT NULL PRIMARY KEY, "
                                              "NOMBRE VARCHAR(60))"),
                               cn()));
    }
    bool Inserta(const QString& codigo) {
        return EjecutaSQL(
            QStringLiteral("INSERT INTO PRUEBA (CODIGO,NOMBRE) VALUES ('%1','mia')").arg(codigo), cn());
    }
    bool Queda(const QString& codigo) {
        Recordset rs;
        QString sql = QStringLiteral("SELECT CODIGO FROM PRUEBA WHERE CODIGO='") + codigo + u'\'';
        return AbreRecordset(rs, sql, cn());
    }
    // As a deadlock or an update conflict leaves the connection: the product undid the transaction.
    void Choca() {
        const bool conSentencia = !Producto(cn().Motor()).inicioTransaccion.isEmpty();
        EXPECT_TRUE(conSentencia ? QSqlQuery(cn().Base()).exec(QStringLiteral("ROLLBACK"))
                                 : cn().Base().rollback());
        cn().transaccionPerdida = cn().anularTransaccion = cn().conflicto = true;
    }
};

TEST_P(GarantiaDeTransaccion, CadaUnidadDaLoQueSuLlamadaPide) {
    enum class Situacion {
        Normal,
        EmpresaSinTransacciones, // "TRANSACCIONES" off: the product forces one all the same
        SinForzar,               // a product that cannot force one, in a company without them
        Anidada,                 // inside an open unit, which then answers `externa`
    };
    struct Caso {
        const char* nombre;
        SinTransaccion sin;
        Situacion situacion;
        bool choca;    // the first run collides with another workstation
        bool devuelve; // what the work answers
        bool externa;  // what the outer work answers after the nested unit
        int corridas;  // times the work ran
        bool abierta;  // the work saw a transaction open
        bool confirmada;
        bool confirmadaExterna;
        bool queda;   // row '8' is there afterwards
        bool rechazo; // "no admite Transacciones" was told
    };
    using S = SinTransaccion;
    using T = Situacion;
    const Caso casos[] = {
        {"real, confirma", S::Rechaza, T::Normal, false, true, false, 1, true, true, false, true, false},
        {"real, desiste", S::Rechaza, T::Normal, false, false, false, 1, true, false, false, false, false},
        {"real, desiste, sigue", S::Sigue, T::Normal, false, false, false, 1, true, false, false, false,
         false},
        {"empresa sin transacciones", S::Rechaza, T::EmpresaSinTransacciones, false, false, false, 1, true,
         false, false, false, false},
        {"empresa sin transacciones, sigue", S::Sigue, T::EmpresaSinTransacciones, false, false, false, 1,
         true, false, false, false, false},
        {"sin poder forzarla, rechaza", S::Rechaza, T::SinForzar, false, true, false, 0, false, false, false,
         false, true},
        {"sin poder forzarla, sigue", S::Sigue, T::SinForzar, false, false, false, 1, false, false, false,
         true, false},
        {"anidada, ambas confirman", S::Rechaza, T::Anidada, false, true, true, 1, true, true, true, true,
         false},
        {"anidada, la externa desiste", S::Rechaza, T::Anidada, false, true, false, 1, true, true, false,
         false, false},
        {"anidada desiste, la externa no", S::Rechaza, T::Anidada, false, false, true, 1, true, false, false,
         false, false},
        {"choca y se repite", S::Rechaza, T::Normal, true, true, false, 2, true, true, false, true, false},
        {"choca y se repite, sigue", S::Sigue, T::Normal, true, true, false, 2, true, true, false, true,
         false},
    };
    const QString motor = cn().Motor();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM PRUEBA"), cn()));
        port.registros.clear();
        cn().Config().UsaTransacciones =
            caso.situacion != T::EmpresaSinTransacciones && caso.situacion != T::SinForzar;
        // The descriptor of a product that cannot force a transaction; the work's plain INSERT is
        // the same text there, so it runs on this connection all the same.
        if (caso.situacion == T::SinForzar) cn().Config().MotorBase = QStringLiteral("MANUAL");
        ASSERT_FALSE(Producto(cn().Motor()).transaccionesForzables && caso.situacion == T::SinForzar);
        int corridas = 0;
        bool abierta = false;
        const auto unidad = [&] {
            return UnidadDeTrabajo(cn(), caso.sin, [&] {
                abierta = EnTransaccionAbierta(cn());
                if (++corridas == 1 && caso.choca) {
                    Choca();
                    return false;
                }
                return Inserta(QStringLiteral("8")) && caso.devuelve;
            });
        };
        bool confirmada = false;
        bool confirmadaExterna = false;
        if (caso.situacion == T::Anidada) {
            confirmadaExterna = UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [&] {
                confirmada = unidad();
                return caso.externa;
            });
        } else {
            confirmada = unidad();
        }
        cn().Config().MotorBase = motor;
        cn().Config().UsaTransacciones = true;
        EXPECT_EQ(corridas, caso.corridas);
        EXPECT_EQ(abierta, caso.abierta);
        EXPECT_EQ(confirmada, caso.confirmada);
        EXPECT_EQ(confirmadaExterna, caso.confirmadaExterna);
        EXPECT_EQ(Queda(QStringLiteral("8")), caso.queda);
        EXPECT_EQ(cn().profundidad, 0);
        const QStringList textos = port.Textos();
        EXPECT_EQ(textos.contains(QStringLiteral(
                      "La Base de Datos no admite Transacciones: la operación no se realizó.")),
                  caso.rechazo)
            << textos.join(u'\n').toStdString();
        // A collision the unit overcame is not told; a refusal is the only message.
        EXPECT_EQ(textos.size(), caso.rechazo ? 1 : 0) << textos.join(u'\n').toStdString();
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(GarantiaDeTransaccion);
} // namespace
