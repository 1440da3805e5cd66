// The account ledger of the busiest account of a company of about a million lines: how long from
// clicking "&Mayor" until its first rows are painted, against a bare query that reads the same
// first rows and one that reads every line of the account, measured in the same run.
//   bench_consultas [asientos] [semilla]     (143,000 entries, about a million lines, by default)
// The company is made in a temporary directory on SQLite, or on PostgreSQL when QMT6_BENCH_PG is
// set and QMT6_TEST_PG names the server.
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "ui/forms/Grilla.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTabWidget>
#include <cstdio>

namespace {

// Counts until the viewport has painted once.
class Pintado : public QObject {
public:
    // Set by the first paint event the filter sees and never cleared.
    bool pintado = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) pintado = true;
        // Returns the base result, so the paint still reaches the viewport.
        return QObject::eventFilter(o, e);
    }
};

// Milliseconds to read `filas` rows (all when negative) of `sql`; `leidas` gets how many there were.
double Lee(Conexion& cn, const QString& sql, int filas, int& leidas) {
    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(cn.Base());
    q.setForwardOnly(true);
    // exec and stepping are both inside the timing, along with the dialect adaptation.
    q.exec(AdaptaSQL(sql, cn.Motor()));
    leidas = 0;
    // The limit is checked before `next()`, so no row beyond `filas` is fetched.
    while ((filas < 0 || leidas < filas) && q.next())
        ++leidas;
    return reloj.nsecsElapsed() / 1e6;
}

bool Mide(const QString& motor, int asientos, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    ContextoSesion& s = Sesion();
    s.BD = empresa.Config();
    s.DirectorioEmpresa = empresa.Directorio();
    s.conexion = empresa.NuevaConexion(QStringLiteral("Conexion"));
    // The form's grids read through a second connection of their own.
    s.conexionGrillas = empresa.NuevaConexion(QStringLiteral("ConexionGrillas"));
    Conexion& cn = *s.conexion;
    if (!CreaFaltantes(cn)) return false;
    Maestros m;
    if (!GeneraMaestros(cn, m)) return false;
    OpcionesGenerador o;
    o.asientos = asientos;
    o.semilla = semilla;
    const auto plan = PlanAsientos(m, o);
    size_t lineas = 0;
    for (const AsientoGenerado& a : plan)
        lineas += a.renglones.size();
    QElapsedTimer reloj;
    reloj.start();
    if (!GrabaAsientos(cn, plan, true)) return false;
    std::printf("%s: %zu renglones generados en %.1f s\n", qPrintable(motor), lineas,
                reloj.elapsed() / 1000.0);
    // Gathers statistics after the load so the ledger query is planned on real data: the whole
    // database on SQLite, only the lines table on PostgreSQL.
    EjecutaSQL(motor == u"SQLITE" ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE ASIENTOI"), cn);

    // The entry date range is set to the generated year so the ledger covers every line.
    s.Parametros.IngresoDesde = s.Parametros.IngresoDesdeP = DateAFecha(QDate(o.anio, 1, 1));
    s.Parametros.IngresoHasta = s.Parametros.IngresoHastaP = DateAFecha(QDate(o.anio, 12, 31));
    Recordset rs;
    // The most-used account comes first. Ties go to the lowest code, so the choice is repeatable.
    QString sql =
        QStringLiteral("SELECT CUENTA, COUNT(*) AS N FROM ASIENTOI GROUP BY CUENTA ORDER BY N DESC, CUENTA");
    if (!AbreRecordset(rs, sql, cn)) return false;
    const QString cuenta = rs.Texto(QStringLiteral("CUENTA"));
    const qint64 deLaCuenta = rs.Entero(QStringLiteral("N"));
    rs.Cierra();

    FRMConsultaCtas f;
    f.show();
    // Reads every account into the grid and selects the row of the chosen account; the last match
    // wins.
    f.Tabla->Modelo()->LeeTodo();
    for (int i = 0; i < f.Tabla->Modelo()->rowCount(); ++i)
        if (f.Tabla->Modelo()->Texto(i, 0).trimmed() == cuenta) f.Tabla->FijaFilaActual(i);
    // Checks that the form really has the chosen account before anything is timed.
    if (f.Codigo() != cuenta) return false;
    Grilla& mayor = *f.TablasMovimientos[0];
    Pintado pintado;
    // Installed before the tab switch so the first paint of the ledger is caught.
    mayor.Vista()->viewport()->installEventFilter(&pintado);
    reloj.restart();
    // Switching to the second tab opens the ledger; events are pumped in 10 ms slices for at most
    // 120 s.
    f.TABConsulta->setCurrentIndex(1);
    while (!pintado.pintado && reloj.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    const double primeras = reloj.nsecsElapsed() / 1e6;
    // The rows the grid holds at first paint set how many rows the first bare read takes.
    const int enGrilla = mayor.Modelo()->rowCount();

    // Same account, date range and order as the ledger, so both reads return the same rows.
    const QString desnuda = QStringLiteral("SELECT * FROM ASIENTOI WHERE CUENTA = ") +
                            TextoSQL(cuenta, cn.Config()) + QStringLiteral(" AND FECHA BETWEEN ") +
                            FechaSQL(s.Parametros.IngresoDesde, cn.Config()) + QStringLiteral(" AND ") +
                            FechaSQL(s.Parametros.IngresoHasta, cn.Config()) +
                            QStringLiteral(" ORDER BY FECHA, ASIENTO, RNG");
    int leidas = 0;
    const double base = Lee(cn, desnuda, enGrilla, leidas);
    int todas = 0;
    const double completa = Lee(cn, desnuda, -1, todas);
    std::printf("cuenta %s: %lld renglones de %zu\n", qPrintable(cuenta), deLaCuenta, lineas);
    std::printf("%-44s %9.1f ms %8d filas leídas\n", "Mayor hasta las primeras filas pintadas", primeras,
                enGrilla);
    std::printf("%-44s %9.1f ms %8d filas leídas\n", "consulta desnuda, las mismas primeras filas", base,
                leidas);
    std::printf("%-44s %9.1f ms %8d filas leídas\n", "consulta desnuda, todas las de la cuenta", completa,
                todas);
    f.close();
    // The grid connection is released before the main one.
    s.conexionGrillas.reset();
    s.conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Without a display setting, the form runs off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [asientos, semilla] = LeePedidoBench(app.arguments(), 143000);
    InteraccionGuionada port;
    port.aStderr = true;
    ContextoSesion& s = Sesion();
    s.interaccion = &port;
    s.Parametros.DecimalesImporte = 2;
    s.Parametros.FactorDecimales = 100;
    s.UsuarioActual = QStringLiteral("BENCH");
    // PostgreSQL is used only when both variables are set.
    const QString motor =
        !qEnvironmentVariableIsEmpty("QMT6_BENCH_PG") && !qEnvironmentVariableIsEmpty("QMT6_TEST_PG")
            ? QStringLiteral("POSTGRESQL")
            : QStringLiteral("SQLITE");
    try {
        if (!Mide(motor, asientos, semilla)) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Reached only on success; the early returns leave the pointer set.
    s.interaccion = nullptr;
    return 0;
}
