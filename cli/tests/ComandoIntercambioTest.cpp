/*
 * Tests for the "exporta", "importa" and "verifica" commands that exchange journal entries between
 * companies. The first fixture writes thirty generated entries into one company and exports them
 * as a fixed-width file and as a ledger journal. It imports each into a new empty company, then
 * compares the per-account sums and the stored balances, which SumasPorCuenta and SaldosGuardados
 * return as lines of text. The second fixture builds small import files with
 * EscribeRegistroIntercambio to check the entry cap, the date filter, rejected and damaged
 * records, and unbalanced entries.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "processes/RegistroIntercambio.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QFile>
#include <QRandomGenerator>

namespace {

// Unlike the other fixtures, this one prepares extra companies itself and selects each one by its
// directory in the arguments.
class ComandoIntercambio : public PruebaConBase {
protected:
    // Every company must get its tables, the 2024 model parameters, its ini file and an empty
    // users file before the command line can run on it.
    void Prepara(const EmpresaPrueba& e, Conexion& c) {
        ASSERT_TRUE(CreaFaltantes(c));
        ASSERT_TRUE(GrabaParametrosModelo(c, 2024));
        e.EscribeIni();
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(e.Directorio()), {}));
    }

    // The runs pass the fixture's main company to CorreCli, and the --directorio argument points
    // each command at the company it acts on.
    int Ejecuta(const QStringList& argumentos, QStringList& lineas) {
        return CorreCli(argumentos, lineas, empresa.get());
    }

    // Account, local and foreign sums of the lines, one text per account.
    static QStringList SumasPorCuenta(Conexion& c) {
        // The line count is part of each line, so a lost or duplicated line changes the result
        // even when the sums stay the same.
        Recordset rs;
        QString sql =
            QStringLiteral("SELECT CUENTA, SUM(IMPSLOCAL) AS L, SUM(IMPSEXTR) AS E, COUNT(*) AS N FROM "
                           "ASIENTOI GROUP BY CUENTA ORDER BY CUENTA");
        QStringList r;
        for (AbreRecordset(rs, sql, c); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("CUENTA")) + u'|' + rs.ImporteDe(QStringLiteral("L")).Texto(2) +
                     u'|' + rs.ImporteDe(QStringLiteral("E")).Texto(2) + u'|' + rs.Texto(QStringLiteral("N"));
        return r;
    }

    // Only accounts with a nonzero balance are listed, so accounts that were never posted compare
    // equal between companies.
    static QStringList SaldosGuardados(Conexion& c) {
        Recordset rs;
        QString sql =
            QStringLiteral("SELECT NROCUENTA, SALDOLOCAL, SALDOEXTR FROM CUENTAS WHERE SALDOLOCAL <> 0 OR "
                           "SALDOEXTR <> 0 ORDER BY NROCUENTA");
        QStringList r;
        for (AbreRecordset(rs, sql, c); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("NROCUENTA")) + u'|' +
                     rs.ImporteDe(QStringLiteral("SALDOLOCAL")).Texto(2) + u'|' +
                     rs.ImporteDe(QStringLiteral("SALDOEXTR")).Texto(2);
        return r;
    }
};

// A generated year exported and imported into an empty company: the same sums per account, the
// same stored balances, and the integrity check passes there.
TEST_P(ComandoIntercambio, ExportaEImportaEnEmpresaVacia) {
    Prepara(*empresa, cn());
    Sesion().Parametros.FactorDecimales = 100;
    // The codes hold a quote, a backslash, a percent sign and an underscore, so the SQL text and
    // the exchange file must carry them unchanged.
    const QStringList cuentas = {QStringLiteral("1101"), QStringLiteral("1102'A"), QStringLiteral("2101\\B"),
                                 QStringLiteral("4101%_"), QStringLiteral("5101")};
    for (const QString& c : cuentas)
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL, SALDOEXTR) VALUES (") +
                           TextoSQL(c, cn().Config()) + QStringLiteral(", 0, 0)"),
                       cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, SALDOML, SALDOME, SALDOMLP, SALDOMEP) "
                                  "VALUES ('01', 0, 0, 0, 0)"),
                   cn()));
    // The fixed seed makes the line counts, accounts and amounts the same on every run.
    QRandomGenerator azar(2024);
    for (int n = 1; n <= 30; ++n) {
        RegistroAsiento r;
        // Month and day are derived from n: for n = 13 the entry is dated 14/02/2024, and for n =
        // 12 it is dated 13/01/2024.
        r.FECHA = DateAFecha(QDate(2024, 1 + n % 12, 1 + n % 28));
        r.ASIENTO = QString::number(n).rightJustified(6, u'0');
        // The entry text carries a quote, a backslash and a percent sign through the export and
        // the import.
        r.TEXTO = QStringLiteral("Asiento 'n' %1 \\ 50%").arg(n);
        Recordset rs;
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
        // bounded(4) returns 0 to 3, so each entry has between 2 and 5 lines.
        const int lineas = 2 + azar.bounded(4);
        Importe total;
        for (int k = 1; k <= lineas; ++k) {
            r.RNG = QString::number(k).rightJustified(4, u'0');
            r.CUENTA = cuentas[azar.bounded(cuentas.size())];
            // Only the first line of each entry carries cost center 01, the one inserted above.
            r.CCOSTO = k == 1 ? QStringLiteral("01") : QString();
            const Importe monto = Importe::DeDiezmilesimos(100 * azar.bounded(1, 1000000));
            // Every line except the last is a debit with a random amount. The last line credits
            // the total of the earlier debits, so each entry balances in local currency. Foreign
            // amounts stay random and unbalanced.
            r.DH = k < lineas ? QStringLiteral("D") : QStringLiteral("H");
            r.IMPLOCAL = k < lineas ? monto : total;
            r.IMPEXTR = Importe::DeDiezmilesimos(100 * azar.bounded(0, 1000));
            r.CONCEPTO = QStringLiteral("Renglón %1").arg(k);
            total += monto;
            ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
        }
    }
    // The export is given the name ANIO, and the file it writes is ANIO.DAT in the company
    // directory.
    const QString archivo = empresa->Directorio() + QStringLiteral("ANIO.DAT");
    QStringList lineas;
    ASSERT_EQ(Ejecuta({QStringLiteral("exporta"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("ANIO"), QStringLiteral("--desde"), QStringLiteral("01/01/2024"),
                       QStringLiteral("--hasta"), QStringLiteral("31/12/2024")},
                      lineas),
              0);
    // The second output line reports the record count in its first field and the entry count in
    // its second.
    ASSERT_EQ(lineas.size(), 2);
    const int registros = lineas[1].section(u',', 0, 0).toInt();
    // Every record has the same length of 582 bytes, so the file size is 582 times the record
    // count.
    EXPECT_EQ(QFile(archivo).size(), 582 * registros);
    EXPECT_EQ(lineas[1].section(u',', 1, 1), u"30");

    // A narrower number range exports only its entries.
    ASSERT_EQ(
        Ejecuta({QStringLiteral("exporta"), QStringLiteral("--directorio"), empresa->Directorio(),
                 QStringLiteral("PARTE.DAT"), QStringLiteral("--desde"), QStringLiteral("01/01/2024"),
                 QStringLiteral("--hasta"), QStringLiteral("31/12/2024"), QStringLiteral("--asiento-desde"),
                 QStringLiteral("3"), QStringLiteral("--asiento-hasta"), QStringLiteral("4")},
                lineas),
        0);
    // The number range 3 to 4 exports exactly two of the thirty entries.
    EXPECT_EQ(lineas[1].section(u',', 1, 1), u"2");

    // The empty company uses the same test parameter as the main one, through its own connection.
    EmpresaPrueba vacia(GetParam());
    std::unique_ptr<Conexion> otra = vacia.NuevaConexion(QStringLiteral("Vacia"));
    Prepara(vacia, *otra);
    const QStringList importa = {QStringLiteral("importa"), QStringLiteral("--directorio"),
                                 vacia.Directorio(), archivo};
    // Without --si the question about the missing accounts is answered No: nothing is imported.
    EXPECT_EQ(Ejecuta(importa, lineas), 1);
    EXPECT_TRUE(SumasPorCuenta(*otra).isEmpty());
    // With --si the import completes and reads exactly the records that were exported.
    ASSERT_EQ(Ejecuta(importa + QStringList{QStringLiteral("--si")}, lineas), 0);
    EXPECT_EQ(lineas.value(1).section(u',', 0, 0).toInt(), registros);

    const QStringList origen = SumasPorCuenta(cn());
    // All five accounts must have received lines, and the fixed seed guarantees this.
    EXPECT_EQ(origen.size(), cuentas.size());
    EXPECT_EQ(SumasPorCuenta(*otra), origen);
    EXPECT_EQ(SaldosGuardados(*otra), SaldosGuardados(cn()));
    // The test's connection to the imported company is closed before verifica runs on that
    // company.
    otra.reset();
    EXPECT_EQ(
        Ejecuta({QStringLiteral("verifica"), QStringLiteral("--directorio"), vacia.Directorio()}, lineas), 0);

    // The same year as a plain-text journal, read back into another empty company.
    const QString diario = empresa->Directorio() + QStringLiteral("ANIO.journal");
    ASSERT_EQ(
        Ejecuta({QStringLiteral("exporta"), QStringLiteral("--directorio"), empresa->Directorio(), diario,
                 QStringLiteral("--formato"), QStringLiteral("ledger"), QStringLiteral("--desde"),
                 QStringLiteral("01/01/2024"), QStringLiteral("--hasta"), QStringLiteral("31/12/2024")},
                lineas),
        0);
    // The ledger export reports the same record count as the fixed-width export.
    EXPECT_EQ(lineas[1].section(u',', 0, 0).toInt(), registros);
    EmpresaPrueba tercera(GetParam());
    std::unique_ptr<Conexion> desdeDiario = tercera.NuevaConexion(QStringLiteral("Tercera"));
    Prepara(tercera, *desdeDiario);
    const QStringList importaDiario = {
        QStringLiteral("importa"),   QStringLiteral("--directorio"), tercera.Directorio(),  diario,
        QStringLiteral("--formato"), QStringLiteral("ledger"),       QStringLiteral("--si")};
    // A damaged amount refuses the whole journal: nothing is imported.
    QFile danado(empresa->Directorio() + QStringLiteral("DANADO.journal"));
    ASSERT_TRUE(danado.open(QIODevice::WriteOnly));
    QFile sano(diario);
    ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
    QByteArray texto = sano.readAll();
    // The first '.' after the first line that starts with four spaces is changed to a comma, which
    // damages one amount.
    const qsizetype punto = texto.indexOf('.', texto.indexOf("\n    "));
    ASSERT_GT(punto, 0);
    texto[punto] = ',';
    danado.write(texto);
    danado.close();
    QStringList conDanado = importaDiario;
    // Index 3 of the argument list holds the file path, so only the file changes.
    conDanado[3] = danado.fileName();
    EXPECT_EQ(Ejecuta(conDanado, lineas), 1);
    EXPECT_TRUE(SumasPorCuenta(*desdeDiario).isEmpty());
    ASSERT_EQ(Ejecuta(importaDiario, lineas), 0);
    EXPECT_EQ(lineas.value(1).section(u',', 0, 0).toInt(), registros);
    // The ledger round trip keeps the local sums and the line counts but brings the foreign sums
    // back as 0.00, so the expected lines replace the third field.
    QStringList sinExtranjera;
    for (const QString& s : origen)
        sinExtranjera << s.section(u'|', 0, 1) + QStringLiteral("|0.00|") + s.section(u'|', 3);
    EXPECT_EQ(SumasPorCuenta(*desdeDiario), sinExtranjera);
    desdeDiario.reset();

    // Usage and the form's checks.
    EXPECT_EQ(Ejecuta({QStringLiteral("exporta"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("X")},
                      lineas),
              2);
    EXPECT_EQ(Ejecuta({QStringLiteral("importa"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("X"), QStringLiteral("--desde"), QStringLiteral("02/01/2024"),
                       QStringLiteral("--hasta"), QStringLiteral("01/01/2024")},
                      lineas),
              1);
    EXPECT_EQ(Ejecuta({QStringLiteral("importa"), QStringLiteral("--directorio"), empresa->Directorio(),
                       QStringLiteral("X"), QStringLiteral("--formato"), QStringLiteral("7")},
                      lineas),
              2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoIntercambio);

// Every run gets "importa" as its leading argument, and the year is 2024.
class ComandoImporta : public PruebaComandoCli {
protected:
    ComandoImporta() : PruebaComandoCli({QStringLiteral("importa")}, 2024) {}
    // Entries 000001 to `n` of May 2024, each 12.50 from account 1 to account 2; `haber` is the
    // credit of the last one.
    QString Archivo(int n, const char* haber = "12.50", const QByteArray& implocal = {}) {
        // Each entry i writes a debit record to account 1 and a credit record to account 2, dated
        // 1 + i % 28 May: entry 1 is dated 02/05 and entry 3 is dated 04/05.
        QByteArray b;
        for (int i = 1; i <= n; ++i)
            for (const char* dh : {"D", "H"}) {
                RegistroAsiento r;
                r.FECHA = DateAFecha(QDate(2024, 5, 1 + i % 28));
                r.ASIENTO = QString::number(i).rightJustified(6, u'0');
                r.RNG = *dh == 'D' ? QStringLiteral("0001") : QStringLiteral("0002");
                r.CUENTA = *dh == 'D' ? QStringLiteral("1") : QStringLiteral("2");
                r.DH = QString::fromLatin1(dh);
                // Only the credit of the last entry uses haber, so passing "10.00" unbalances that
                // entry by 2.50.
                r.IMPLOCAL = *Importe::DeTexto(QString::fromLatin1(*dh == 'H' && i == n ? haber : "12.50"));
                b += *EscribeRegistroIntercambio(r, true, false);
            }
        // The bytes at kLargoV6 + 83 fall in the second record; the expected message names them as
        // record 2's IMPLOCAL.
        if (!implocal.isEmpty()) b.replace(kLargoV6 + 83, implocal.size(), implocal);
        // The same ASTOS.DAT file is truncated and rewritten on every call.
        const QString ruta = empresa->Directorio() + QStringLiteral("ASTOS.DAT");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        return ruta;
    }
    int Asientos() {
        Recordset rs;
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC");
        AbreRecordset(rs, sql, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
};

// --si creates masters but never drops entries: past the cap nothing is imported and the run
// fails naming the cap; --tope sets it for one run. Rejected records are counted on stderr, and
// so are damaged records and unbalanced entries.
TEST_P(ComandoImporta, TopeRechazosYMensajes) {
    const QString si = QStringLiteral("--si"), tope = QStringLiteral("--tope");
    // A cap of 0 and a cap that is not a number are both usage errors.
    EXPECT_EQ(Ejecuta({Archivo(3), si, tope, QStringLiteral("0")}), 2);
    EXPECT_EQ(Ejecuta({Archivo(3), si, tope, QStringLiteral("x")}), 2);
    // With a cap of 2, three entries go over it. The run fails, names the third entry (dated
    // 20240504), and imports nothing.
    EXPECT_EQ(Ejecuta({Archivo(3), si, tope, QStringLiteral("2")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Asiento 20240504 000003 Supera Tope de 2 Asientos")))
        << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("supera el tope de 2 asientos")));
    EXPECT_EQ(Asientos(), 0);
    EXPECT_EQ(Ejecuta({Archivo(3), si, tope, QStringLiteral("3")}), 0) << errores.toStdString();
    EXPECT_EQ(Asientos(), 3);
    // The --hasta 02/05/2024 option keeps only entry 1. Entries 2 and 3, dated 03/05 and 04/05,
    // are left out with two records each, which gives the four records reported.
    EXPECT_EQ(Ejecuta({Archivo(3), si, QStringLiteral("--hasta"), QStringLiteral("02/05/2024")}), 0);
    EXPECT_TRUE(errores.contains(QStringLiteral("4 registros fuera de fecha no importados")))
        << errores.toStdString();
    // Here all six records are rejected, and the message names QMTRECH.DAT in the company
    // directory.
    EXPECT_EQ(Ejecuta({Archivo(3), si}), 0);
    EXPECT_TRUE(errores.contains(QStringLiteral("6 registros rechazados en ") + empresa->Directorio() +
                                 QStringLiteral("QMTRECH.DAT")))
        << errores.toStdString();
    // Entries and balances are cleared so that the damaged-file cases start from an empty company.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOI"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOC"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = 0, SALDOEXTR = 0"), cn()));

    // The letter O inside the amount makes record 2 invalid. The whole file is refused with status
    // 1, and no entry is stored.
    EXPECT_EQ(Ejecuta({Archivo(2, "12.50", "      1O0000    "), si}), 1);
    EXPECT_TRUE(
        errores.contains(QStringLiteral("El Formato No Coincide\nRegistro 2: importe inválido en IMPLOCAL")))
        << errores.toStdString();
    EXPECT_EQ(Asientos(), 0);
    // An unbalanced entry is still imported with status 0. It is reported with its date, its
    // number and the difference 12.50 - 10.00 = 2.50.
    EXPECT_EQ(Ejecuta({Archivo(2, "10.00"), si}), 0);
    EXPECT_TRUE(
        errores.contains(QStringLiteral("Asientos Desbalanceados: 1\n03/05/2024 000002 Diferencia 2.50")))
        << errores.toStdString();
    EXPECT_EQ(Asientos(), 2);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoImporta);

} // namespace
