// The trial balance and the general ledger of a year of generated entries (about 2,000 accounts;
// 143,000 entries make about a million lines), to plain text and to a spreadsheet, in wall and CPU
// seconds (user + system, every thread): the trial balance beside a bare "SELECT CUENTA, SUM(...)
// ... GROUP BY CUENTA", the ledger beside a bare read of its own SELECT, both measured in the same
// run. Every measurement runs in a process of its own, so its peak memory is its own. Prints
// figures; never fails on time.
//   bench_movimientos [ASIENTOS] [SEMILLA]
#include "bench/asientos/GeneradorDatos.h"
#include "bench/support/MedidaBench.h"
#include "bench/support/PedidoBench.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/RutinasImpresion.h"
#include "reports/ListadoMovimientos.h"
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kAnio = 2024;

// One measurement on the company of `directorio`: "base", "renglones" (the ledger's own SELECT,
// its columns read and let go), "cursor" (the ledger's scan of the lines, nothing printed), or a
// kind ("sumas-saldos", "mayor") into `archivo` (its suffix names the target). Prints wall and
// CPU seconds, peak KB and the file's size.
int Uno(const QString& directorio, const QString& medida, const QString& archivo) {
    if (!AbreEmpresaGenerada(directorio, QStringLiteral("bench_movimientos"))) return 1;
    ContextoSesion& s = Sesion();
    const Cronometro cronometro;
    if (medida == u"base") {
        Recordset rs;
        QString sql =
            QStringLiteral("SELECT CUENTA, SUM(IMPLOCAL) AS L, SUM(IMPSLOCAL) AS S FROM ASIENTOI GROUP BY "
                           "CUENTA ORDER BY CUENTA");
        long filas = 0;
        for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
            filas += rs.ImporteDe(QStringLiteral("S")).EsCero() ? 0 : 1;
    } else if (medida == u"renglones") {
        const ConfiguracionBD& c = s.conexion->Config();
        QString sql =
            QStringLiteral("SELECT L.FECHA, L.ASIENTO, L.CUENTA, L.CCOSTO, L.CODIGO, L.NUMERO, L.DH, "
                           "L.IMPLOCAL, L.IMPEXTR, L.CONCEPTO FROM ASIENTOI L WHERE L.FECHA >= ") +
            FechaSQL(DateAFecha(QDate(kAnio, 1, 1)), c) + QStringLiteral(" AND L.FECHA <= ") +
            FechaSQL(DateAFecha(QDate(kAnio, 12, 31)), c) +
            QStringLiteral(" AND L.ASIENTO NOT LIKE '(%' AND L.ASIENTO NOT LIKE '{%' ORDER BY "
                           "L.CUENTA, L.FECHA, L.ASIENTO, L.RNG");
        Recordset rs;
        long nulos = 0;
        for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
            for (int i = 0; i < rs.CantidadCampos(); ++i)
                nulos += rs.EsNulo(i) ? 1 : 0;
    } else if (medida == u"cursor") {
        // The ledger's own scan: the year's lines, ordered by account.
        FiltroRenglones f;
        f.desde = QString(12, u' ');
        f.hasta = QString(12, u'z');
        f.fechaDesde = DateAFecha(QDate(kAnio, 1, 1));
        f.fechaHasta = DateAFecha(QDate(kAnio, 12, 31));
        CursorRenglones c(*s.conexion, LadoDeModo(QStringLiteral("CU")), f, true);
        for (c.Abre(); !c.Eof(); c.Siguiente()) {
        }
    } else {
        OpcionesListado o;
        TipoDeNombre(medida, o.tipo);
        o.desde = DateAFecha(QDate(kAnio, 1, 1));
        o.hasta = DateAFecha(QDate(kAnio, 12, 31));
        o.fechaListado = QStringLiteral("31/12/2024");
        TrabajoImpresion t;
        t.TipoSalida = archivo.endsWith(QLatin1String(".xlsx")) ? QStringLiteral("E") : QStringLiteral("A");
        t.Archivo = archivo;
        RutinasImpresion motor(EntornoDeSesion(nullptr));
        ListadoMovimientos listado(o, s.Parametros, *s.conexion, motor, t);
        if (!listado.Ejecuta()) return 1;
    }
    cronometro.Informa(archivo);
    s.conexion.reset();
    return 0;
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
        if (!GeneraAnioBench(empresa, o, m)) return 1;
        Sesion().conexion.reset();
        QTemporaryDir dir;
        // Each listing beside the bare read it rests on: the trial balance beside the grouped
        // query, the ledger beside its own SELECT read and let go.
        const QString nada = dir.filePath(QStringLiteral("nada"));
        const Figura base = MideEnProceso({empresa.Directorio(), QStringLiteral("base"), nada});
        InformaFigura("SELECT ... GROUP BY CUENTA", base, nullptr);
        const Figura renglones = MideEnProceso({empresa.Directorio(), QStringLiteral("renglones"), nada});
        InformaFigura("SELECT de los renglones", renglones, nullptr);
        InformaFigura("lectura de los renglones",
                      MideEnProceso({empresa.Directorio(), QStringLiteral("cursor"), nada}), &renglones);
        for (const char* medida : {"sumas-saldos", "mayor"})
            for (const char* sufijo : {"txt", "xlsx"}) {
                const QString rotulo =
                    QStringLiteral("%1 a .%2").arg(QString::fromLatin1(medida), QString::fromLatin1(sufijo));
                const Figura f =
                    MideEnProceso({empresa.Directorio(), QString::fromLatin1(medida),
                                   dir.filePath(QStringLiteral("listado.") + QString::fromLatin1(sufijo))});
                InformaFigura(qPrintable(rotulo), f, qstrcmp(medida, "mayor") == 0 ? &renglones : &base);
            }
    } catch (const ProgramaTerminado& fin) {
        return fin.estado == 0 ? 1 : fin.estado;
    }
    Sesion().interaccion = nullptr;
    return 0;
}
