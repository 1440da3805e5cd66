// Seconds of the depreciation and index revaluation of generated assets on both tracks (one
// transaction per track, as the form runs it), beside a bare read of the same rows, on SQLite and,
// when QMT6_TEST_PG names a server, on PostgreSQL. Prints the figures; never fails on time.
//   bench_bienes [bienes] [semilla]      (50,000 assets by default)
#include "assets/CalculoAmortizacion.h"
#include "assets/RegistroBien.h"
#include "bench/asientos/GeneradorDatos.h"
#include "bench/bienes/GeneradorBienes.h"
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
        o.anterior = FechaBench(anio - 1, 12, 31);
        o.actual = FechaBench(anio, 12, 31);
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
