#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "entries/Verificacion.h"
#include "entries/tests/PruebaAsientos.h"
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace {

// The port shared by the workstations of one process: messages kept under a lock, short waits.
class InteraccionCompartida : public Interaccion {
public:
    void Mensaje(const QString& texto, Icono, const QString& titulo) override {
        std::lock_guard<std::mutex> l(m_);
        mensajes << titulo + QStringLiteral(": ") + texto;
    }
    bool Pregunta(const QString&, const QString&, bool siPorDefecto) override { return siPorDefecto; }
    bool AceptarCancelar(const QString&, Icono, const QString&) override { return true; }
    void RelojArena(bool) override {}
    void DejaPasarEventos() override {}
    void Espera(int milisegundos) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
    }
    [[noreturn]] void FinPrograma(int estado) override { throw ProgramaTerminado(estado); }
    QStringList mensajes;

private:
    std::mutex m_;
};

const QStringList kCuentas{QStringLiteral("1101"), QStringLiteral("1102"), QStringLiteral("2101"),
                           QStringLiteral("4101"), QStringLiteral("5101"), QStringLiteral("5102")};
const QStringList kCentros{QStringLiteral(""), QStringLiteral("01"), QStringLiteral("02"),
                           QStringLiteral("03")};

const QString kChoque = QStringLiteral("Transaccion: La operación chocó");

struct Resultado {
    int fallas = 0;   // operations that failed for any reason but collisions
    int agotadas = 0; // operations that still collided after the person's repeats
};

// One workstation: posts balanced entries on the shared accounts in random order, changes some
// lines and deletes a third of its entries.
Resultado Estacion(const EmpresaPrueba& empresa, int estacion, int asientos) {
    auto cn = empresa.NuevaConexion(QStringLiteral("Estacion%1").arg(estacion));
    std::mt19937 azar(1000 + estacion);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Resultado resultado;
    // Told that the operation kept colliding and nothing was saved, the person tries it again
    // (Firebird's snapshot transactions collide on every balance another one changed meanwhile).
    auto graba = [&](const std::function<bool()>& operacion) {
        for (int vez = 0; vez < 10; ++vez) {
            if (operacion()) return;
            if (!cn->conflicto) return void(++resultado.fallas);
        }
        ++resultado.agotadas;
    };
    for (int i = 0; i < asientos; ++i) {
        const Fecha fecha = Dia(2024, entre(1, 12), entre(1, 28));
        const QString numero = QStringLiteral("%1%2").arg(estacion).arg(i, 5, 10, QChar(u'0'));
        RegistroAsiento cabecera;
        cabecera.FECHA = fecha;
        cabecera.ASIENTO = numero;
        cabecera.TEXTO = QStringLiteral("CONCURRENTE");
        Recordset rs;
        if (!ABMCabeceraAsiento(*cn, rs, QStringLiteral("I"), cabecera, QStringLiteral("ASIENTOC")))
            ++resultado.fallas;
        const int renglones = entre(2, 6);
        Importe saldo;
        std::vector<RegistroAsiento> escritos;
        for (int k = 1; k <= renglones; ++k) {
            RegistroAsiento r;
            r.FECHA = fecha;
            r.ASIENTO = numero;
            r.RNG = QString::number(k).rightJustified(4, u'0');
            r.CUENTA = kCuentas[entre(0, kCuentas.size() - 1)];
            r.CCOSTO = kCentros[entre(0, kCentros.size() - 1)];
            const Importe monto = Importe::DeDiezmilesimos(entre(1, 10000000) * 100);
            const bool ultimo = k == renglones;
            r.DH = ultimo ? (saldo > Importe() ? QStringLiteral("H") : QStringLiteral("D"))
                          : (entre(0, 1) ? QStringLiteral("D") : QStringLiteral("H"));
            r.IMPLOCAL = ultimo ? (saldo < Importe() ? -saldo : saldo) : monto;
            r.IMPEXTR = Importe::DeDiezmilesimos(entre(0, 100000) * 100);
            saldo += r.DH == u"D" ? r.IMPLOCAL : -r.IMPLOCAL;
            graba([&] { return GrabaRenglonAsiento(*cn, r, QStringLiteral("AS"), false); });
            escritos.push_back(r);
        }
        if (entre(0, 3) == 0) {
            // Same amount, another account and cost centre: the entry stays balanced.
            RegistroAsiento r = escritos.front();
            r.CUENTA = kCuentas[entre(0, kCuentas.size() - 1)];
            r.CCOSTO = kCentros[entre(0, kCentros.size() - 1)];
            graba([&] { return GrabaRenglonAsiento(*cn, r, QStringLiteral("AS"), true); });
        }
        if (entre(0, 2) == 0) graba([&] { return BorraAsiento(*cn, QStringLiteral("AS"), fecha, numero); });
    }
    return resultado;
}

class ConcurrenciaAsientos : public PruebaAsientos {};

// Several workstations post and delete on the same accounts at once; afterwards every stored
// balance equals its lines and the books still balance. Under Firebird some operations may still
// collide after the person's repeats: nothing of them is saved, which the balances show.
TEST_P(ConcurrenciaAsientos, NingunCentavoSePierde) {
    // SQLite has one writer at a time. Firebird's transactions, as Qt's driver starts them, are
    // snapshots: a balance another workstation changed since the unit began is a collision, and
    // eight workstations on six accounts starve one another's units.
    const bool pocas = empresa->Motor() == u"SQLITE" || empresa->Motor() == u"FIREBIRD";
    const int estaciones = pocas ? 4 : 8;
    constexpr int kAsientos = 20;
    for (const QString& c : kCuentas)
        CreaCuenta(QStringLiteral("CUENTAS"), c);
    for (const QString& c : kCentros)
        if (!c.isEmpty()) CreaCCosto(c);
    ContextoSesion& s = Sesion();
    s.EsperaBloqueoMs = 5;
    InteraccionCompartida compartida;
    s.interaccion = &compartida;
    std::vector<std::thread> hilos;
    std::atomic<int> fallas{0}, agotadas{0};
    for (int e = 0; e < estaciones; ++e)
        hilos.emplace_back([&, e] {
            const Resultado r = Estacion(*empresa, e + 1, kAsientos);
            fallas += r.fallas;
            agotadas += r.agotadas;
        });
    for (std::thread& h : hilos)
        h.join();
    s.interaccion = &port;
    EXPECT_EQ(fallas.load(), 0);
    if (empresa->Motor() != u"FIREBIRD") EXPECT_EQ(agotadas.load(), 0);
    if (agotadas > 0) std::printf("%d operaciones chocaron hasta el final\n", agotadas.load());
    // Only the collisions the person was told about and repeated.
    QStringList otros;
    for (const QString& m : compartida.mensajes)
        if (!m.startsWith(kChoque)) otros << m;
    EXPECT_TRUE(otros.isEmpty()) << otros.join(u'\n').toStdString();
    SinDiferencias();
    EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), estaciones * kAsientos / 2);
    // A line that was never written leaves its entry unbalanced, but never the balances.
    Recordset rs;
    QString sql = QStringLiteral("SELECT SUM(SALDOLOCAL) AS T FROM CUENTAS");
    AbreRecordset(rs, sql, cn());
    const Importe saldos = rs.ImporteDe(QStringLiteral("T"));
    sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS T FROM ASIENTOI");
    AbreRecordset(rs, sql, cn());
    EXPECT_EQ(saldos, rs.ImporteDe(QStringLiteral("T")));
    if (agotadas == 0) EXPECT_EQ(saldos, Importe());
}

// Whether another connection's statement is waiting for a lock, where the product can tell.
bool HayEsperaDeBloqueo(Conexion& cn) {
    const QString sql =
        cn.Motor() == u"POSTGRESQL"
            ? QStringLiteral("SELECT COUNT(*) AS N FROM pg_stat_activity WHERE wait_event_type = 'Lock'")
        : cn.Motor() == u"MYSQL"
            ? QStringLiteral("SELECT COUNT(*) AS N FROM information_schema.INNODB_TRX WHERE trx_state = "
                             "'LOCK WAIT'")
            : QString();
    if (sql.isEmpty()) return true;
    Recordset rs;
    QString s = sql;
    return AbreRecordset(rs, s, cn) && rs.Entero(QStringLiteral("N")) > 0;
}

// The repair of the balances while another workstation's posting is open: the repair waits for it
// and keeps it, instead of writing the sums it read before the posting was committed.
TEST_P(ConcurrenciaAsientos, LaReparacionNoPierdeUnaContabilizacionAbierta) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1101"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("4101"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 2, 1), QStringLiteral("000001"));
    Renglon(QStringLiteral("AS"), Dia(2024, 2, 1), QStringLiteral("000001"), QStringLiteral("0001"),
            QStringLiteral("1101"), QStringLiteral("D"), "100.00");
    ContextoSesion& s = Sesion();
    s.EsperaBloqueoMs = 5;
    InteraccionCompartida compartida;
    s.interaccion = &compartida;
    const auto poster = empresa->NuevaConexion(QStringLiteral("Contabiliza"));
    ASSERT_TRUE(ManejaTransaccion(*poster, QStringLiteral("B"), true));
    RegistroAsiento r;
    r.FECHA = Dia(2024, 2, 1);
    r.ASIENTO = QStringLiteral("000001");
    r.RNG = QStringLiteral("0002");
    r.CUENTA = QStringLiteral("1101");
    r.DH = QStringLiteral("D");
    r.IMPLOCAL = Monto("25.50");
    ASSERT_TRUE(GrabaRenglonAsiento(*poster, r, QStringLiteral("AS"), false));

    std::atomic<bool> reparado{false};
    // A connection is used on the thread that opens it.
    std::thread hilo([&] { reparado = ReparaSaldos(*empresa->NuevaConexion(QStringLiteral("Repara"))); });
    // The posting commits only once the repair is held up by it.
    const auto vigia = empresa->NuevaConexion(QStringLiteral("Vigia"));
    for (int i = 0; i < 2000 && !HayEsperaDeBloqueo(*vigia); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(ManejaTransaccion(*poster, QStringLiteral("C"), true));
    hilo.join();
    s.interaccion = &port;
    EXPECT_TRUE(reparado);
    EXPECT_TRUE(compartida.mensajes.isEmpty()) << compartida.mensajes.join(u'\n').toStdString();
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Monto("125.50"));
    SinDiferencias();
}

// Deleting an entry inside a unit that already read something: the lines it un-posts are the
// ones last committed, not those of the unit's first snapshot (MariaDB's default isolation).
TEST_P(ConcurrenciaAsientos, BorrarDentroDeUnaUnidadLeeLoUltimoConfirmado) {
    if (empresa->Motor() == u"SQLITE" || empresa->Motor() == u"FIREBIRD")
        GTEST_SKIP() << "no other workstation can change a line while this unit is open";
    // Each entry on accounts of its own, so the other workstation is not held by this unit's locks.
    const std::pair<const char*, const char*> asientos[] = {{"000001", "1"}, {"000002", "2"}};
    const Fecha f = Dia(2024, 2, 1);
    const auto cuenta = [](const char* sufijo, bool debe) {
        return (debe ? QStringLiteral("110") : QStringLiteral("410")) + QString::fromLatin1(sufijo);
    };
    for (const auto& [n, sufijo] : asientos) {
        CreaCuenta(QStringLiteral("CUENTAS"), cuenta(sufijo, true));
        CreaCuenta(QStringLiteral("CUENTAS"), cuenta(sufijo, false));
        CreaCabecera(QStringLiteral("AS"), f, QString::fromLatin1(n));
        Renglon(QStringLiteral("AS"), f, QString::fromLatin1(n), QStringLiteral("0001"), cuenta(sufijo, true),
                QStringLiteral("D"), "10.00");
        Renglon(QStringLiteral("AS"), f, QString::fromLatin1(n), QStringLiteral("0002"),
                cuenta(sufijo, false), QStringLiteral("H"), "10.00");
    }
    const auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B"), true));
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    // Meanwhile the other workstation changes the lines of the second entry, and commits.
    for (const bool debe : {true, false}) {
        RegistroAsiento r;
        r.FECHA = f;
        r.ASIENTO = QStringLiteral("000002");
        r.RNG = debe ? QStringLiteral("0001") : QStringLiteral("0002");
        r.CUENTA = cuenta("2", debe);
        r.DH = debe ? QStringLiteral("D") : QStringLiteral("H");
        r.IMPLOCAL = Monto("70.00");
        ASSERT_TRUE(GrabaRenglonAsiento(*otra, r, QStringLiteral("AS"), true));
    }
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000002")));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C"), true));
    for (const char* c : {"1101", "4101", "1102", "4102"})
        EXPECT_TRUE(Saldo(QStringLiteral("CUENTAS"), QString::fromLatin1(c)).first.EsCero()) << c;
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ConcurrenciaAsientos);

} // namespace
