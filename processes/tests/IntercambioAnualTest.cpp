#include "bench/asientos/GeneradorDatos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "entries/tests/PruebaAsientos.h"
#include "processes/DiarioLedger.h"
#include "processes/ExportaAsientos.h"
#include "processes/ImportaAsientos.h"
#include <QFile>
#include <QProcess>
#include <QSqlField>
#include <QStandardPaths>
#include <cmath>
#include <map>

namespace {

// Columns stamped by whoever writes the row: their dates travel in the file as a day, and the import
// stamps the change ones the file leaves blank.
const QStringList kSellos{QStringLiteral("FECALTA"), QStringLiteral("FECALTAC"), QStringLiteral("FECMODI"),
                          QStringLiteral("FECMODIC")};
const QStringList kCambios{QStringLiteral("FECMODI"), QStringLiteral("FECMODIC"), QStringLiteral("USRMODI"),
                           QStringLiteral("USRMODIC")};

struct Tabla {
    QStringList columnas;
    std::vector<QStringList> filas;
};

// Every row of the query, each value as text: texts trimmed, decimals as the amounts they read as
// (a balance summed in binary floating point reads as its exact amount), stamps by the day.
Tabla Lee(Conexion& cn, QString sql) {
    Tabla t;
    Recordset rs;
    EXPECT_TRUE(AbreRecordset(rs, sql, cn)) << sql.toStdString();
    for (int i = 0; i < rs.CantidadCampos(); ++i)
        t.columnas << rs.NombreCampo(i).toUpper();
    for (; !rs.Eof(); rs.Siguiente()) {
        QStringList fila;
        for (int i = 0; i < rs.CantidadCampos(); ++i)
            if (kSellos.contains(t.columnas[i]))
                fila << QString::number(std::floor(rs.FechaDe(i)));
            else if (rs.Registro().field(i).metaType().id() == QMetaType::Double)
                fila << (rs.Valor(i).isNull() ? QString() : rs.ImporteDe(i).Texto());
            else
                fila << rs.Valor(i).toString().trimmed();
        t.filas.push_back(fila);
    }
    return t;
}

// Fails for every value of `destino` that differs from `origen`, naming the row by its first
// `clave` columns; a change stamp blank at the origin may be filled at the destination.
void Iguales(const Tabla& origen, const Tabla& destino, int clave, const char* que) {
    ASSERT_EQ(origen.columnas, destino.columnas) << que;
    ASSERT_EQ(origen.filas.size(), destino.filas.size()) << que;
    int fallas = 0;
    for (size_t f = 0; f < origen.filas.size() && fallas < 20; ++f)
        for (int c = 0; c < origen.columnas.size(); ++c) {
            const QString& a = origen.filas[f][c];
            const QString& b = destino.filas[f][c];
            if (a == b || (kCambios.contains(origen.columnas[c]) && (a.isEmpty() || a == u"0"))) continue;
            ADD_FAILURE() << que << " " << origen.filas[f].mid(0, clave).join(u' ').toStdString() << " "
                          << origen.columnas[c].toStdString() << ": " << a.toStdString() << " / "
                          << b.toStdString();
            ++fallas;
        }
}

class IntercambioAnual_ : public PruebaAsientos {
protected:
    void TearDown() override {
        origen.reset();
        PruebaAsientos::TearDown();
        destino.reset();
    }

    // A year of generated entries with their masters; a tenth of the lines carry a subledger and
    // with it a voucher and its tax detail.
    void GeneraOrigen(int asientos) {
        Maestros m;
        ASSERT_TRUE(GeneraMaestros(cn(), m));
        OpcionesGenerador o;
        o.semilla = 21;
        o.asientos = asientos;
        std::vector<AsientoGenerado> plan = PlanAsientos(m, o);
        int comprobante = 0;
        for (AsientoGenerado& a : plan)
            for (RegistroAsiento& r : a.renglones) {
                if (r.SUBDIARIO.isEmpty()) continue;
                r.CODIGO = QStringLiteral("FA");
                r.CASA = QStringLiteral("0001");
                r.NUMERO = QString::number(++comprobante).rightJustified(8, u'0');
                r.LETRA = QStringLiteral("A");
                r.FECEMISION = a.fecha;
                r.IMPORTE = r.IMPLOCAL;
                r.NETOGRAVADO =
                    RedondeoImporte(Importe::DeDiezmilesimos(r.IMPLOCAL.Diezmilesimos() * 100 / 121));
                r.IVA = r.IMPLOCAL - r.NETOGRAVADO;
                r.TASAIVA = 21;
            }
        ASSERT_TRUE(GrabaAsientos(cn(), plan, true));
    }

    // A second company of the same product, with the same masters and no entries, becomes the
    // session's; the origin's connection is kept aside.
    void PasaADestino() {
        destino = std::make_unique<EmpresaPrueba>(GetParam());
        std::unique_ptr<Conexion> c = destino->NuevaConexion(QStringLiteral("Destino"));
        ASSERT_TRUE(CreaFaltantes(*c));
        Maestros m;
        ASSERT_TRUE(GeneraMaestros(*c, m));
        origen = std::move(Sesion().conexion);
        Sesion().conexion = std::move(c);
        Sesion().DirectorioEmpresa = destino->Directorio();
        Sesion().BD = destino->Config();
    }

    std::unique_ptr<EmpresaPrueba> destino;
    std::unique_ptr<Conexion> origen;
};

// A generated year (many accounts, cost centres, subledgers, foreign amounts, tax detail) exported
// and imported into an empty company: the same headers and lines field by field, the same stored
// balances, and the balances agree with the lines.
TEST_P(IntercambioAnual_, AnioGeneradoIdaYVuelta) {
    GeneraOrigen(400);
    PedidoExportacion e;
    e.archivo = empresa->Directorio() + QStringLiteral("ANIO.DAT");
    e.desde = Dia(2024, 1, 1);
    e.hasta = Dia(2024, 12, 31);
    ResultadoExportacion re;
    ASSERT_TRUE(ExportaAsientos(cn(), e, re));
    ASSERT_FALSE(re.interrumpido);
    EXPECT_EQ(re.movtos, 400);

    PasaADestino();
    PedidoImportacion i;
    i.archivo = e.archivo;
    i.politica.desde = e.desde;
    i.politica.hasta = e.hasta;
    ResultadoImportacion ri;
    ASSERT_TRUE(ImportaAsientos(cn(), i, ri));
    EXPECT_EQ(ri.movtos, 400);
    EXPECT_EQ(ri.agregados, re.agregados);
    EXPECT_EQ(ri.anulados, 0);
    EXPECT_EQ(ri.altaCuentas, 0);

    struct Consulta {
        const char* que;
        const char* sql;
        int clave;
    };
    const Consulta consultas[] = {
        {"cabecera", "SELECT * FROM ASIENTOC ORDER BY FECHA, ASIENTO", 2},
        {"renglon", "SELECT * FROM ASIENTOI ORDER BY FECHA, ASIENTO, RNG", 3},
        {"cuenta", "SELECT NROCUENTA, SALDOLOCAL, SALDOEXTR FROM CUENTAS ORDER BY NROCUENTA", 1},
        {"centro", "SELECT CCOSTO, SALDOML, SALDOME, SALDOMLP, SALDOMEP FROM CCOSTOS ORDER BY CCOSTO", 1},
    };
    for (const Consulta& c : consultas) {
        const Tabla a = Lee(*origen, QString::fromLatin1(c.sql));
        ASSERT_FALSE(a.filas.empty()) << c.que;
        Iguales(a, Lee(cn(), QString::fromLatin1(c.sql)), c.clave, c.que);
    }
    SinDiferencias();
}

// A range without entries makes an empty file, in either format, and counts nothing: it is no
// failure, and an older file of that name does not survive it.
TEST_P(IntercambioAnual_, RangoSinAsientosDejaArchivoVacio) {
    GeneraOrigen(5);
    for (const char formato : {'6', 'L'}) {
        PedidoExportacion e;
        e.formato = formato;
        e.archivo = empresa->Directorio() + QStringLiteral("VACIO.DAT");
        {
            QFile viejo(e.archivo);
            ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
            viejo.write("anterior");
        }
        e.desde = Dia(2030, 1, 1);
        e.hasta = Dia(2030, 12, 31);
        ResultadoExportacion re;
        EXPECT_TRUE(ExportaAsientos(cn(), e, re)) << formato;
        EXPECT_FALSE(re.interrumpido);
        EXPECT_EQ(re.movtos, 0);
        EXPECT_EQ(re.agregados, 0);
        EXPECT_TRUE(QFile::exists(e.archivo));
        EXPECT_EQ(QFile(e.archivo).size(), 0) << formato;
    }
}

// The balance of every account with lines, as the trial balance sums them.
std::map<QString, Importe> SaldosPorCuenta(Conexion& cn) {
    std::map<QString, Importe> saldos;
    Recordset rs;
    QString sql = QStringLiteral("SELECT CUENTA, SUM(IMPSLOCAL) AS S FROM ASIENTOI GROUP BY CUENTA");
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        if (const Importe s = rs.ImporteDe(QStringLiteral("S")); !s.EsCero())
            saldos[rs.Texto(QStringLiteral("CUENTA")).trimmed()] = s;
    return saldos;
}

// What `hledger bal` makes of a journal, account by account (its number, the first word).
std::map<QString, Importe> SaldosHledger(const QString& diario) {
    std::map<QString, Importe> saldos;
    QProcess p;
    p.start(QStringLiteral("hledger"),
            {QStringLiteral("-f"), diario, QStringLiteral("bal"), QStringLiteral("--flat"),
             QStringLiteral("--no-total"), QStringLiteral("-O"), QStringLiteral("csv")});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& l : lineas.mid(1)) {
        const QStringList campos = l.trimmed().split(QStringLiteral("\",\""));
        const std::optional<Importe> valor = Importe::DeTexto(QString(campos.value(1)).remove(u'"'));
        EXPECT_TRUE(valor) << l.toStdString();
        saldos[QString(campos.value(0)).remove(u'"').section(u' ', 0, 0)] = valor.value_or(Importe());
    }
    return saldos;
}

// The year as a plain-text journal: the plain-text accounting tool finds the program's balance in
// every account, and the journal read back into an empty company through the one import gives
// the same balances, entry for entry.
TEST_P(IntercambioAnual_, DiarioDeTextoIdaYVuelta) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("hledger")).isEmpty())
        << "hledger is a test package (scripts/setup-deps --pruebas)";
    GeneraOrigen(150);
    PedidoExportacion e;
    e.formato = 'L';
    e.archivo = empresa->Directorio() + QStringLiteral("ANIO.journal");
    e.desde = Dia(2024, 1, 1);
    e.hasta = Dia(2024, 12, 31);
    ResultadoExportacion re;
    ASSERT_TRUE(ExportaAsientos(cn(), e, re));
    ASSERT_FALSE(re.interrumpido);
    EXPECT_EQ(re.movtos, 150);
    const std::map<QString, Importe> saldos = SaldosPorCuenta(cn());
    ASSERT_GT(saldos.size(), 10u);
    EXPECT_EQ(SaldosHledger(e.archivo), saldos);

    PasaADestino();
    QString motivo;
    const QString intercambio = destino->Directorio() + QStringLiteral("DIARIO.DAT");
    ASSERT_TRUE(DiarioAIntercambio(e.archivo, intercambio, &motivo)) << motivo.toStdString();
    PedidoImportacion i;
    i.archivo = intercambio;
    i.politica.desde = e.desde;
    i.politica.hasta = e.hasta;
    ResultadoImportacion ri;
    ASSERT_TRUE(ImportaAsientos(cn(), i, ri));
    EXPECT_EQ(ri.movtos, 150);
    EXPECT_EQ(ri.agregados, re.agregados);
    EXPECT_EQ(ri.anulados, 0);
    EXPECT_EQ(SaldosPorCuenta(cn()), saldos);
    const Tabla a =
        Lee(*origen, QStringLiteral("SELECT FECHA, ASIENTO, RNG, CUENTA, CCOSTO, DH, IMPLOCAL, CONCEPTO "
                                    "FROM ASIENTOI ORDER BY FECHA, ASIENTO, RNG"));
    Iguales(
        a,
        Lee(cn(), QStringLiteral("SELECT FECHA, ASIENTO, RNG, CUENTA, CCOSTO, DH, IMPLOCAL, CONCEPTO FROM "
                                 "ASIENTOI ORDER BY FECHA, ASIENTO, RNG")),
        3, "renglon");
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(IntercambioAnual_);

} // namespace
