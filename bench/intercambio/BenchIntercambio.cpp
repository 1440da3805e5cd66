// Records per second of the interchange import (control pass, import pass with the entry map,
// posting and audit) against raw INSERTs of the same lines in one transaction, on SQLite and, when
// QMT6_TEST_PG names a server, on PostgreSQL. Prints the figures; never fails on time.
//   bench_intercambio [registros] [semilla]      (100,000 records by default)
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/UnidadAsiento.h"
#include "processes/ImportaAsientos.h"
#include "processes/RegistroIntercambio.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

// Entries of the generator until `registros` lines, written as a version-6 file.
std::vector<AsientoGenerado> Plan(int registros, quint32 semilla) {
    OpcionesGenerador o;
    o.semilla = semilla;
    // Six lines per entry only sizes the plan, and the loop below trims it. For 100,000 records
    // this asks for 16,667 entries.
    o.asientos = registros / 6 + 1;
    std::vector<AsientoGenerado> plan = PlanAsientos(MaestrosGenerados(), o);
    std::vector<AsientoGenerado> r;
    int lineas = 0;
    for (AsientoGenerado& a : plan) {
        // The check comes before the entry is added, so whole entries are kept and the total can
        // pass registros. For example, 99,998 lines plus an entry of 4 gives 100,002.
        if (lineas >= registros) break;
        lineas += static_cast<int>(a.renglones.size());
        r.push_back(std::move(a));
    }
    return r;
}

bool EscribeArchivo(const QString& ruta, const std::vector<AsientoGenerado>& plan) {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    for (const AsientoGenerado& a : plan)
        for (const RegistroAsiento& r : a.renglones) {
            // The loop works on a copy because the plan is const and InsertaCrudo reads the same
            // lines afterwards.
            RegistroAsiento l = r;
            l.TEXTO = QStringLiteral("ASIENTO IMPORTADO");
            const std::optional<QByteArray> b = EscribeRegistroIntercambio(l, true, false);
            // A record the writer cannot encode, or a short write, ends the file early and returns
            // false.
            if (!b || f.write(*b) != b->size()) return false;
        }
    return true;
}

// The same lines a year later, prepared and bound, all in one transaction.
bool InsertaCrudo(Conexion& cn, const std::vector<AsientoGenerado>& plan) {
    QSqlDatabase db = cn.Base();
    QSqlQuery q(db);
    if (!q.prepare(
            QStringLiteral("INSERT INTO ASIENTOI (FECHA, ASIENTO, RNG, CUENTA, CCOSTO, DH, IMPLOCAL, "
                           "IMPEXTR, IMPSLOCAL, IMPSEXTR, CONCEPTO, FAJUSTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?)")) ||
        !db.transaction())
        return false;
    for (const AsientoGenerado& a : plan)
        for (RegistroAsiento r : a.renglones) {
            // This runs on the loop's own copy `r`, which is taken by value, before the amounts
            // are turned to text below.
            PreparaImportes(r);
            // Mide calls this after the import, so ASIENTOI already holds the same lines at their
            // own dates. Here the dates move one year later.
            const QDate fecha = FechaADate(r.FECHA).addYears(1);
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
                                       r.CONCEPTO,
                                       fecha};
            // The binds are positional, so valores must follow the column list's order. FECHA and
            // FAJUSTE both get the shifted date.
            for (int i = 0; i < valores.size(); ++i)
                q.bindValue(i, valores[i]);
            // The first row that fails stops the run, and the driver's message goes to stderr.
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                return false;
            }
        }
    // Success of the whole batch rests on the commit.
    return db.commit();
}

bool Mide(const QString& motor, int registros, quint32 semilla) {
    EmpresaPrueba empresa(motor);
    Conexion* abierta = AbreEmpresaBench(empresa);
    if (!abierta) return false;
    Conexion& cn = *abierta;
    ContextoSesion& s = Sesion();
    Maestros m;
    if (!GeneraMaestros(cn, m)) return false;
    const std::vector<AsientoGenerado> plan = Plan(registros, semilla);
    PedidoImportacion p;
    p.archivo = empresa.Directorio() + QStringLiteral("ASTOS.DAT");
    p.politica.desde = DateAFecha(QDate(1900, 1, 1));
    p.politica.hasta = DateAFecha(QDate(2099, 12, 31));
    if (!EscribeArchivo(p.archivo, plan)) return false;
    // Every version-6 record is kLargoV6 bytes long, so the file size divided by it is the number
    // the import must add.
    const qint64 n = QFile(p.archivo).size() / kLargoV6;

    QElapsedTimer reloj;
    reloj.start();
    ResultadoImportacion r;
    // Anything short of every record added counts as a failure, so the rate never covers a partial
    // import.
    if (!ImportaAsientos(cn, p, r) || r.agregados != n) return false;
    // This is a rate in records per second. For example, 100,002 records in 2.5 s gives about
    // 40,001.
    const double importa = n / (reloj.nsecsElapsed() / 1e9);
    reloj.restart();
    if (!InsertaCrudo(cn, plan)) return false;
    const double crudo = n / (reloj.nsecsElapsed() / 1e9);
    std::printf("%-11s %7lld registros %6d asientos  importación %9.0f registros/s  INSERT crudo %9.0f "
                "registros/s  %5.1f %%\n",
                qPrintable(motor), n, r.movtos, importa, crudo, 100.0 * importa / crudo);
    // The session connection is released only on this path, after both timings are printed.
    s.conexion.reset();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto [registros, semilla] = LeePedidoBench(app.arguments(), 100000);
    // Each engine goes through Mide with the same count and seed, so every engine gets the same
    // plan.
    return MideEnMotores([&](const QString& motor) { return Mide(motor, registros, semilla); });
}
