// Seconds of a year-end closing (balances of every account and cost centre, the closing, result
// closing and opening entries and a cost-centre group's entries, posted and audited in one
// transaction) on the generator's company, beside a bare grouped read of the same balances, on
// SQLite and, when QMT6_TEST_PG names a server, on PostgreSQL. Prints the figures; never fails
// on time.
//   bench_cierre [lineas] [semilla]      (1,000,000 lines by default)
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "processes/CierreEjercicio.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

namespace {

bool Mide(const QString& motor, int lineas, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    Conexion* abierta = AbreEmpresaBench(empresa);
    if (!abierta) return false;
    Conexion& cn = *abierta;
    ContextoSesion& s = Sesion();
    Maestros m;
    if (!GeneraMaestros(cn, m)) return false;
    OpcionesGenerador o;
    o.semilla = semilla;
    o.asientos = lineas / 7 + 1;
    if (!GrabaAsientos(cn, PlanAsientos(m, o), true)) return false;
    ParametrosGenerales& p = s.Parametros;
    p.CtaResultado1 = QStringLiteral("4");
    p.CtaResultado2 = QStringLiteral("599999999");
    p.CtaResultadoNoAsig = QStringLiteral("310101001");
    p.PrefijoAsiento = QStringLiteral("   ");
    // One cost-centre group closing its centres on a work account.
    if (!GrabaTabla(QStringLiteral("I"), QStringLiteral("CG02101"),
                    QStringLiteral("GRUPO 01").leftJustified(32) + QStringLiteral("110101001"), cn))
        return false;

    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(cn.Base());
    if (!q.exec(QStringLiteral("SELECT CUENTA, SUM(IMPSLOCAL), SUM(IMPSEXTR) FROM ASIENTOI GROUP BY CUENTA")))
        return false;
    int cuentas = 0;
    while (q.next())
        ++cuentas;
    const double crudo = reloj.nsecsElapsed() / 1e9;
    reloj.restart();
    ControlProceso control;
    const PedidoCierre pedido{DateAFecha(QDate(o.anio, 12, 31)),
                              DateAFecha(QDate(o.anio + 1, 1, 1)),
                              QStringLiteral("900000"),
                              QStringLiteral("01"),
                              QStringLiteral("02"),
                              u'N',
                              {}};
    if (CierreEjercicio(cn, LadoDeCierres(QStringLiteral("CI")), pedido, control) != FinProceso::Terminado)
        return false;
    const double cierre = reloj.nsecsElapsed() / 1e9;
    std::printf("%-11s %8d líneas %5d cuentas con saldo  cierre %7.2f s  lectura agrupada cruda %6.2f s\n",
                qPrintable(motor), lineas, cuentas, cierre, crudo);
    s.conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto [lineas, semilla] = LeePedidoBench(app.arguments(), 1000000);
    return MideEnMotores([&](const QString& motor) { return Mide(motor, lineas, semilla); });
}
