// Seconds of the depreciation and index revaluation of generated assets on both tracks (one
// transaction per track, as the form runs it), beside a bare read of the same rows, on SQLite and,
// when QMT6_TEST_PG names a server, on PostgreSQL. Prints the figures; never fails on time.
//   bench_bienes [bienes] [semilla]      (50,000 assets by default)
#include "assets/CalculoAmortizacion.h"
#include "assets/RegistroBien.h"
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Avance.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cstdio>

namespace {

Fecha F(int a, int m, int d) {
    return DateAFecha(QDate(a, m, d));
}

// A monthly index from January 2000 to the closing month, rising 1 % a month on both columns.
bool GrabaIndices(Conexion& cn, int anio) {
    double indice = 100;
    for (int a = 2000; a <= anio; ++a)
        for (int m = 1; m <= 12; ++m, indice *= 1.01)
            if (!GrabaClave(QStringLiteral("AF101%1%2").arg(a).arg(m, 2, 10, QLatin1Char('0')),
                            QString::number(indice, 'f', 4).rightJustified(20) +
                                QString::number(indice, 'f', 4).rightJustified(20),
                            cn))
                return false;
    return true;
}

// Assets bought between 2000 and the year before, on the four methods, both tracks alike.
bool GeneraBienes(Conexion& cn, int cantidad, int anio, quint32 semilla) {
    QRandomGenerator azar(semilla);
    static const char* metodos[] = {"L", "D", "C", "N"};
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        for (int i = 1; i <= cantidad; ++i) {
            RegistroBien b =
                NuevoRegistroBien(QStringLiteral("I"), QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')) +
                                                           QStringLiteral("00"));
            b.DESCRIPCION = QStringLiteral("Bien %1").arg(i).leftJustified(50);
            const Fecha alta =
                F(2000 + azar.bounded(anio - 2000), 1 + azar.bounded(12), 1 + azar.bounded(28));
            const Importe costo = Importe::DeDiezmilesimos(100 * (100000 + azar.bounded(100000000)));
            const QString metodo = QLatin1String(metodos[azar.bounded(4)]);
            const double vida = 12 * (3 + azar.bounded(8));
            b.FECHAINCORPC = b.FECHAINCORPI = alta;
            b.FECHACOMAMC = b.FECHACOMAMI = alta;
            b.COSTOORIGMLC = b.COSTOORIGMLI = costo;
            b.TIPOVIDAUTILC = b.TIPOVIDAUTILI = QStringLiteral("A");
            b.UNIDVIDAUTILC = b.UNIDVIDAUTILI = vida;
            b.METODOAMC = b.METODOAMI = metodo;
            Recordset rs;
            if (!ProcesaBien(rs, b, false, cn)) return false;
        }
        return true;
    });
}

bool Mide(const QString& motor, int cantidad, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    Conexion* abierta = AbreEmpresaBench(empresa);
    if (!abierta) return false;
    Conexion& cn = *abierta;
    ContextoSesion& s = Sesion();
    ParametrosGenerales& p = s.Parametros;
    p.AmortizacionConAjuste = QStringLiteral("N");
    p.DecimalesImporte = 2;
    p.FactorDecimales = 100;
    p.DecimalesIndice = {4, 4, 4};
    p.CriterioAF = QStringLiteral("M");
    const int anio = 2025;
    if (!GrabaIndices(cn, anio) || !GeneraBienes(cn, cantidad, anio, semilla)) return false;

    QElapsedTimer reloj;
    reloj.start();
    QSqlQuery q(cn.Base());
    if (!q.exec(QStringLiteral("SELECT * FROM BIENES"))) return false;
    int filas = 0;
    while (q.next())
        ++filas;
    const double crudo = reloj.nsecsElapsed() / 1e9;
    double segundos[2] = {};
    const QString libros[2] = {QStringLiteral("C"), QStringLiteral("I")};
    for (int i = 0; i < 2; ++i) {
        OpcionesCalculo o;
        o.libro = libros[i];
        o.anterior = F(anio - 1, 12, 31);
        o.actual = F(anio, 12, 31);
        o.unidades = 12;
        reloj.restart();
        if (!CalculaBienes(o, cn, Avance{})) return false;
        segundos[i] = reloj.nsecsElapsed() / 1e9;
    }
    std::printf("%-11s %7d bienes  contable %7.2f s  impositivo %7.2f s  lectura cruda %6.2f s\n",
                qPrintable(motor), filas, segundos[0], segundos[1], crudo);
    s.conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto [bienes, semilla] = LeePedidoBench(app.arguments(), 50000);
    return MideEnMotores([&](const QString& motor) { return Mide(motor, bienes, semilla); });
}
