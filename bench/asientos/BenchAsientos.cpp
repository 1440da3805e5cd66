// Lines saved per second through the record routines (own transaction, posting and audit per line)
// against raw INSERTs of the same lines, one row per transaction, on SQLite and, when QMT6_TEST_PG
// names a server, on PostgreSQL. Prints the figures and the ratio; never fails on time.
//   bench_asientos [asientos] [semilla]      (300 entries, about 2,100 lines, by default)
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/UnidadAsiento.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

namespace {

// The same lines, a year later so that no key meets the routines' ones, one row per transaction.
bool InsertaCrudo(Conexion& cn, const std::vector<AsientoGenerado>& plan) {
    QSqlDatabase db = cn.Base();
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral(
            "INSERT INTO ASIENTOI (FECHA, ASIENTO, RNG, CUENTA, CCOSTO, ANEGOC, CODIGO, CASA, "
            "NUMERO, DH, IMPLOCAL, IMPEXTR, IMPSLOCAL, IMPSEXTR, COTIZACION, CONCEPTO, FAJUSTE, "
            "FECALTA, USUARIO) VALUES (?, ?, ?, ?, ?, NULL, NULL, NULL, NULL, ?, ?, ?, ?, ?, ?, "
            "?, ?, ?, ?)")))
        return false;
    for (const AsientoGenerado& a : plan)
        for (RegistroAsiento r : a.renglones) {
            PreparaImportes(r);
            const QDate fecha = FechaADate(r.FECHA).addYears(1);
            if (!db.transaction()) return false;
            const QVariantList valores{fecha,
                                       r.ASIENTO,
                                       r.RNG,
                                       r.CUENTA,
                                       r.CCOSTO.isEmpty() ? QVariant() : QVariant(r.CCOSTO),
                                       r.DH,
                                       r.IMPLOCAL.Texto(),
                                       r.IMPEXTR.Texto(),
                                       r.IMPSLOCAL.Texto(),
                                       r.IMPSEXTR.Texto(),
                                       r.COTIZACION,
                                       r.CONCEPTO,
                                       fecha,
                                       QDateTime::currentDateTime(),
                                       UsuarioSello()};
            for (int i = 0; i < valores.size(); ++i)
                q.bindValue(i, valores[i]);
            if (!q.exec() || !db.commit()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                return false;
            }
        }
    return true;
}

bool Mide(const QString& motor, int asientos, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    Conexion* abierta = AbreEmpresaBench(empresa);
    if (!abierta) return false;
    Conexion& cn = *abierta;
    ContextoSesion& s = Sesion();
    Maestros m;
    if (!GeneraMaestros(cn, m)) return false;
    OpcionesGenerador o;
    o.asientos = asientos;
    o.semilla = semilla;
    const auto plan = PlanAsientos(m, o);
    size_t lineas = 0;
    for (const AsientoGenerado& a : plan)
        lineas += a.renglones.size();

    // The two ways take turns on slices of the plan, so that a load that comes and goes on a
    // shared machine weighs on both alike.
    constexpr size_t kTandas = 20;
    const size_t porTanda = (plan.size() + kTandas - 1) / kTandas;
    qint64 nsRutinas = 0, nsCrudo = 0;
    QElapsedTimer reloj;
    for (size_t desde = 0; desde < plan.size(); desde += porTanda) {
        const std::vector<AsientoGenerado> tanda(plan.begin() + desde,
                                                 plan.begin() + std::min(plan.size(), desde + porTanda));
        reloj.start();
        if (!GrabaAsientos(cn, tanda, false)) return false;
        nsRutinas += reloj.nsecsElapsed();
        reloj.start();
        if (!InsertaCrudo(cn, tanda)) return false;
        nsCrudo += reloj.nsecsElapsed();
    }
    const double rutinas = lineas / (nsRutinas / 1e9);
    const double crudo = lineas / (nsCrudo / 1e9);
    std::printf("%-11s %6zu renglones  rutinas %9.0f renglones/s  INSERT crudo %9.0f renglones/s  %5.1f %%\n",
                qPrintable(motor), lineas, rutinas, crudo, 100.0 * rutinas / crudo);
    s.conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto [asientos, semilla] = LeePedidoBench(app.arguments(), 300);
    return MideEnMotores([&](const QString& motor) { return Mide(motor, asientos, semilla); });
}
