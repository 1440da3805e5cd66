// The budget comparatives over a generated year: about 2,000 budget accounts, 143,000 book entries
// (about a million lines) and a tenth as many budget entries (about 100,000 lines), to plain text,
// beside a bare grouped read of the same lines (the books by budget account through the chart, the
// budget by account; or both by cost centre). Every measurement runs in a process of its own.
// Prints figures; never fails on time.
//   bench_comparativo [ASIENTOS] [SEMILLA]
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/MedidaBench.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/RutinasImpresion.h"
#include "reports/ListadoComparativo.h"
#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

namespace {

constexpr int kAnio = 2024;

// The grouped reads a comparative by accounts or by cost centres rests on, their codes and amounts
// read and let go.
void LecturaBase(Conexion& cn, bool cuentas) {
    const QStringList sql =
        cuentas ? QStringList{QStringLiteral(
                                  "SELECT C.CTAPRESUP, SUM(I.IMPSLOCAL), SUM(I.IMPSEXTR) FROM ASIENTOI I "
                                  "INNER JOIN CUENTAS C ON I.CUENTA = C.NROCUENTA GROUP BY C.CTAPRESUP"),
                              QStringLiteral(
                                  "SELECT CUENTA, SUM(IMPSLOCAL), SUM(IMPSEXTR) FROM ASIENTPI GROUP BY "
                                  "CUENTA")}
                : QStringList{
                      QStringLiteral("SELECT CCOSTO, SUM(IMPSLOCAL), SUM(IMPSEXTR) FROM ASIENTOI GROUP BY "
                                     "CCOSTO"),
                      QStringLiteral("SELECT CCOSTO, SUM(IMPSLOCAL), SUM(IMPSEXTR) FROM ASIENTPI GROUP BY "
                                     "CCOSTO")};
    Importe suma;
    long codigos = 0;
    for (QString s : sql) {
        Recordset rs;
        for (AbreRecordset(rs, s, cn); !rs.Eof(); rs.Siguiente()) {
            codigos += rs.Texto(0).isEmpty() ? 0 : 1;
            suma += rs.ImporteDe(1) + rs.ImporteDe(2);
        }
    }
    std::fprintf(stderr, "%ld códigos, %s\n", codigos, qPrintable(suma.Texto(2)));
}

// One measurement: "base-cuentas", "base-ccostos", or a comparative ("cuentas", "cuentas-detalle",
// "ccostos") into `archivo`.
int Uno(const QString& directorio, const QString& medida, const QString& archivo) {
    if (!AbreEmpresaGenerada(directorio, QStringLiteral("bench_comparativo"))) return 1;
    ContextoSesion& s = Sesion();
    const Cronometro cronometro;
    if (medida.startsWith(u"base-")) {
        LecturaBase(*s.conexion, medida == u"base-cuentas");
    } else {
        OpcionesComparativo o;
        o.tipo = medida.startsWith(u"cuentas") ? TipoComparativo::Cuentas : TipoComparativo::CCostos;
        o.detalle = medida.endsWith(u"detalle");
        o.desde = DateAFecha(QDate(kAnio, 4, 1));
        o.hasta = DateAFecha(QDate(kAnio, 9, 30));
        o.finEjercicio = DateAFecha(QDate(kAnio, 12, 31));
        o.nivel = 1; // every budget account, not only the titled groups
        o.fechaListado = QStringLiteral("30/09/2024");
        TrabajoImpresion t;
        t.TipoSalida = QStringLiteral("A");
        t.Archivo = archivo;
        RutinasImpresion motor(EntornoDeSesion(nullptr));
        ListadoComparativo listado(o, s.Parametros, *s.conexion, motor, t);
        if (!listado.Ejecuta()) return 1;
    }
    cronometro.Informa(archivo);
    s.conexion.reset();
    return 0;
}

// The budget: the same chart, each books account reporting to its own number, cost centres
// detailed, and a tenth of the books' entries as budget entries.
bool GeneraPresupuesto(Conexion& cn, const Maestros& m, OpcionesGenerador o) {
    QString unir = QStringLiteral("UPDATE CUENTAS SET CTAPRESUP = NROCUENTA");
    QString detallar = QStringLiteral("UPDATE CUENTAP SET GENCCOSTO = 'S' WHERE IMPUTABLE = 'S'");
    if (!EjecutaSQL(unir, cn) || !EjecutaSQL(detallar, cn)) return false;
    o.asientos /= 10;
    o.semilla += 1;
    return GrabaPresupuesto(cn, PlanAsientos(m, o));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InteraccionGuionada port;
    port.aStderr = true;
    Sesion().interaccion = &port;
    const QStringList a = app.arguments();
    try {
        if (a.size() == 5 && a[1] == u"--uno") return Uno(a[2], a[3], a[4]);
        const PedidoBench pedido = LeePedidoBench(a, 143000);
        EmpresaPrueba empresa(QStringLiteral("SQLITE"));
        OpcionesGenerador o;
        o.asientos = pedido.tamanio;
        o.anio = kAnio;
        o.semilla = pedido.semilla;
        Maestros m;
        if (!GeneraAnioBench(empresa, o, m) || !GeneraPresupuesto(*Sesion().conexion, m, o)) return 1;
        Sesion().conexion.reset();
        QTemporaryDir dir;
        const QString nada = dir.filePath(QStringLiteral("nada"));
        const QString listado = dir.filePath(QStringLiteral("comparativo.txt"));
        const Figura cuentas = MideEnProceso({empresa.Directorio(), QStringLiteral("base-cuentas"), nada});
        InformaFigura("lectura agrupada por cuenta", cuentas, nullptr);
        InformaFigura("comparativo por cuentas",
                      MideEnProceso({empresa.Directorio(), QStringLiteral("cuentas"), listado}), &cuentas);
        InformaFigura("  con detalle de centros",
                      MideEnProceso({empresa.Directorio(), QStringLiteral("cuentas-detalle"), listado}),
                      &cuentas);
        const Figura ccostos = MideEnProceso({empresa.Directorio(), QStringLiteral("base-ccostos"), nada});
        InformaFigura("lectura agrupada por centro", ccostos, nullptr);
        InformaFigura("comparativo por centros",
                      MideEnProceso({empresa.Directorio(), QStringLiteral("ccostos"), listado}), &ccostos);
    } catch (const ProgramaTerminado& fin) {
        return fin.estado == 0 ? 1 : fin.estado;
    }
    Sesion().interaccion = nullptr;
    return 0;
}
