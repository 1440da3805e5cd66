/*
 * Starts several command-line import processes at once against one company. It then checks that
 * every line and header arrived once and that the four new accounts and two cost centres were each
 * created once. The stored balances must match sums the test computed while writing the files.
 * Archivos must run first, because it writes the EST<n>.DAT files and fills esperado, lineas and
 * cabeceras. ImportaALaVez then runs the processes and reconnects the session, and Comprueba
 * compares the database with those totals.
 */
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/Verificacion.h"
#include "processes/RegistroIntercambio.h"
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <map>
#include <memory>
#include <random>

namespace {

// Several workstations import at once into one company, with files that share accounts and cost
// centres that do not exist yet: every import ends well, every line arrives once, the stored
// balances are the sums this test computed itself and (with ControlKVT "S") no number repeats.
class ConcurrenciaImporta : public PruebaComandoCli {
protected:
    ConcurrenciaImporta() : PruebaComandoCli({QStringLiteral("importa")}, 2024) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        if (GetParam() == u"FIREBIRD")
            GTEST_SKIP()
                << "Firebird's snapshot units collide on every shared balance: covered on the others";
        // Caja exists beforehand with zero balances, so only the four NUEVA accounts must be
        // created by the imports.
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, "
                                      "SALDOEXTR) VALUES ('110101001', 'CAJA', 'S', 0, 0)"),
                       cn()));
    }

    // `estaciones` files of `asientos` balanced entries each, on Caja and four new accounts, half of
    // the lines with one of two new cost centres. Numbers differ between files unless `mismosNumeros`.
    void Archivos(int estaciones, int asientos, bool mismosNumeros) {
        const QStringList cuentas{QStringLiteral("110101001"), QStringLiteral("NUEVA1"),
                                  QStringLiteral("NUEVA2"), QStringLiteral("NUEVA3"),
                                  QStringLiteral("NUEVA4")};
        const QStringList centros{{}, QStringLiteral("0101901"), QStringLiteral("0201901")};
        for (int e = 0; e < estaciones; ++e) {
            // Seeding with 100 + e makes each station's file repeatable between runs and different
            // from the other stations' files.
            std::mt19937 azar(100 + e);
            const auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
            QByteArray contenido;
            for (int i = 0; i < asientos; ++i) {
                // Days up to 28 are valid in every month.
                const Fecha fecha = DateAFecha(QDate(2024, entre(1, 12), entre(1, 28)));
                // Without mismosNumeros, station e numbers its entries (e+1)*1000+i, for example
                // station 2, entry 5 gives "003005". With mismosNumeros, every station uses
                // "000001", "000002" and so on.
                const QString numero =
                    QString::number(mismosNumeros ? i + 1 : (e + 1) * 1000 + i).rightJustified(6, u'0');
                // Random lines, then the one that balances the entry.
                const int renglones = entre(2, 4);
                Importe saldo;
                for (int k = 1; k <= renglones; ++k) {
                    const bool ultimo = k == renglones;
                    // When the random lines already sum to zero, no balancing line is added and
                    // the entry keeps only those lines.
                    if (ultimo && saldo.EsCero()) break;
                    RegistroAsiento r;
                    r.FECHA = r.FAJUSTE = fecha;
                    r.ASIENTO = numero;
                    r.TEXTO = QStringLiteral("ESTACION %1").arg(e);
                    r.RNG = QString::number(k).rightJustified(4, u'0');
                    r.CUENTA = cuentas[entre(0, cuentas.size() - 1)];
                    r.CCOSTO = centros[entre(0, centros.size() - 1)];
                    // Each random amount is 100 times a value from 1 to 5,000,000, with a random
                    // sign. The last line carries minus the running sum, so the entry balances.
                    const Importe firmado =
                        ultimo ? -saldo
                               : Importe::DeDiezmilesimos(entre(1, 5000000) * 100 * (entre(0, 1) ? 1 : -1));
                    // The sign becomes the D/H flag, and IMPLOCAL always holds the absolute
                    // amount.
                    r.DH = firmado > Importe() ? QStringLiteral("D") : QStringLiteral("H");
                    r.IMPLOCAL = firmado > Importe() ? firmado : -firmado;
                    saldo += firmado;
                    // esperado keeps a signed sum per account across every station. Comprueba
                    // compares it with SALDOLOCAL.
                    esperado[r.CUENTA] += firmado;
                    ++lineas;
                    contenido += *EscribeRegistroIntercambio(r, true, false);
                }
            }
            QFile f(empresa->Directorio() + QStringLiteral("EST%1.DAT").arg(e));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(contenido);
        }
        // Counts one header per entry written, for every station.
        cabeceras = estaciones * asientos;
    }

    // Every import at once, each a process of its own.
    void ImportaALaVez(int estaciones, const QStringList& opciones) {
        // The session's connections are released before the child processes start working on the
        // same company.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        std::vector<std::unique_ptr<QProcess>> procesos;
        for (int e = 0; e < estaciones; ++e) {
            auto p = std::make_unique<QProcess>();
            // Each process imports its own station's file with --si and an --espera of 240. It
            // also takes any extra options such as --renumera.
            p->start(QStringLiteral(QMT6_CLI),
                     QStringList{QStringLiteral("importa"),
                                 empresa->Directorio() + QStringLiteral("EST%1.DAT").arg(e),
                                 QStringLiteral("--directorio"), empresa->Directorio(),
                                 QStringLiteral("--si"), QStringLiteral("--espera"), QStringLiteral("240")} +
                         opciones);
            procesos.push_back(std::move(p));
        }
        for (auto& p : procesos) {
            // Each process is given up to 300,000 ms, which is five minutes. Standard error is
            // printed when a process exits with a non-zero code.
            EXPECT_TRUE(p->waitForFinished(300000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
        // A new connection replaces the released ones, so Comprueba reads what the processes
        // committed.
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    }

    // Reads the integer column N from the first row of the query.
    int Numero(const QString& sql) {
        Recordset rs;
        QString s = sql;
        AbreRecordset(rs, s, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }

    void Comprueba() {
        EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), lineas);
        EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), cabeceras);
        // Five accounts means Caja plus the four new ones, each created only once although every
        // process may try to create them.
        EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) AS N FROM CUENTAS")), 5);
        EXPECT_EQ(Numero(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM CCOSTOS WHERE CCOSTO IN ('0101901', '0201901')")),
                  2);
        bool ok = false;
        // VerificaSaldos reports each balance whose stored value differs from the sum of its
        // lines. Any difference fails the test with both amounts.
        const std::vector<DiferenciaSaldo> diferencias = VerificaSaldos(cn(), ok);
        EXPECT_TRUE(ok);
        for (const DiferenciaSaldo& d : diferencias)
            ADD_FAILURE() << d.tabla.toStdString() << ' ' << d.codigo.toStdString() << ": "
                          << d.guardadoLocal.Texto().toStdString() << " vs "
                          << d.lineasLocal.Texto().toStdString();
        for (const auto& [cuenta, suma] : esperado) {
            Recordset rs;
            QString sql =
                QStringLiteral("SELECT SALDOLOCAL FROM CUENTAS WHERE NROCUENTA = '") + cuenta + u'\'';
            AbreRecordset(rs, sql, cn());
            EXPECT_EQ(rs.ImporteDe(QStringLiteral("SALDOLOCAL")), suma) << cuenta.toStdString();
        }
    }

    std::map<QString, Importe> esperado;
    int lineas = 0;
    int cabeceras = 0;
};

TEST_P(ConcurrenciaImporta, CrearLasMismasCuentasALaVez) {
    const int estaciones = 8;
    Archivos(estaciones, 12, false);
    ImportaALaVez(estaciones, {});
    Comprueba();
}

TEST_P(ConcurrenciaImporta, RenumerarConControlKVTNuncaRepiteNumeros) {
    QString funcion = LeeTabla(QStringLiteral("CG00101"), cn());
    PoneCampo(funcion, 85, 1, QStringLiteral("S"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG00101"), funcion, cn()));
    const int estaciones = 8;
    Archivos(estaciones, 12, true);
    ImportaALaVez(estaciones, {QStringLiteral("--renumera")});
    Comprueba();
    EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(DISTINCT ASIENTO) AS N FROM ASIENTOC")), cabeceras);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ConcurrenciaImporta);

} // namespace
