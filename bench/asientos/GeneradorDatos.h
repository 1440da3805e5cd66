#pragma once
#include "entries/RegistroAsiento.h"
#include <QString>
#include <functional>
#include <vector>

class Conexion;
class EmpresaPrueba;
class InteraccionGuionada;

// Fills a company with realistic data for the benchmarks, always the same for the same seed.
struct OpcionesGenerador {
    quint32 semilla = 1;
    int asientos = 1000;
    int anio = 2024;
};

struct Maestros {
    std::vector<QString> cuentas; // the postable accounts of the chart
    std::vector<QString> centros; // the postable cost centres
    std::vector<QString> subdiarios;
};

struct AsientoGenerado {
    Fecha fecha = 0;
    QString asiento;
    std::vector<RegistroAsiento> renglones; // 2 to 12, debits equal credits
};

// A chart of about 2,000 accounts over five levels ("1.1.01.01.001"), 76 cost centres over three
// ("01.01.001") and 300 subledger accounts, with zero balances. One transaction.
bool GeneraMaestros(Conexion& cn, Maestros& m);
// The same masters as GeneraMaestros writes, without writing them.
Maestros MaestrosGenerados();
// N balanced entries spread over the year, numbered as the company numbers them.
std::vector<AsientoGenerado> PlanAsientos(const Maestros& m, const OpcionesGenerador& o);
// Through the record routines, one transaction per line with its posting and audit; or in bulk:
// many entries per transaction, balances rebuilt from the lines at the end.
bool GrabaAsientos(Conexion& cn, const std::vector<AsientoGenerado>& plan, bool masivo);

// The session the posting benchmarks run in: `port` answering and writing to stderr, two
// decimals, audit on, a logged-in user.
void PreparaSesionBench(InteraccionGuionada& port);
// SQLite, and PostgreSQL when a test server is announced (QMT6_TEST_PG).
std::vector<QString> MotoresBench();
// A benchmark's run: `mide` on each product of MotoresBench in the bench session; the program's
// exit status (1 when a measurement did not finish).
int MideEnMotores(const std::function<bool(const QString& motor)>& mide);
// The session's connection to `empresa`, with the company tables created; null when they could
// not be.
Conexion* AbreEmpresaBench(EmpresaPrueba& empresa);
