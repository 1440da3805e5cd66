/*
 * Tests the inflation-adjustment commands on a company that AjusteCli prepares: an AI account with
 * previous adjusted balance 1000, an NO account, and indices 100 for 12/2023 and 110 for 12/2024.
 * Each fixture class fixes one command name and runs it through Ejecuta over the period held in
 * fechas. It checks the exit status (0 done, 1 refused, 2 usage), the stderr text gathered in
 * errores, and the stored balances and table rows afterwards. Each test is instantiated with
 * QMT6_EN_TODOS_LOS_PRODUCTOS.
 */
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "processes/ReglasAjuste.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// A company with an AI account of opening adjusted balance 1000 and the indices 100 (12/2023) and
// 110 (12/2024), for the command `comando` of the adjustment.
class AjusteCli : public PruebaComandoCli {
protected:
    explicit AjusteCli(const char* comando) : PruebaComandoCli({QString::fromLatin1(comando)}, 2024) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        // 110101001 gets code AI and a previous adjusted balance of 1000. 590101001 gets code NO
        // and 0, and it later serves as the R.E.I. account.
        for (const char* c : {"110101001", "590101001"})
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, CODAJUSTE, SALDOLOCAL, SALDOEXTR, "
                               "SALAJUSANT, SALAJUSACT) VALUES ('%1', '%2', 0, 0, %3, 0)")
                    .arg(QString::fromLatin1(c), c[0] == '1' ? QStringLiteral("AI") : QStringLiteral("NO"),
                         c[0] == '1' ? QStringLiteral("1000") : QStringLiteral("0")),
                cn()));
        // The ratio of these two indices, 110/100, is the 1.1 factor behind every 1100 the tests
        // expect.
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG101202312"), QStringLiteral("100"), cn()));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG101202412"), QStringLiteral("110"), cn()));
    }
    // Reads one column of one account through the alias V. The column and account are spliced into
    // the SQL text, so only the test's own literals are passed here.
    Importe Columna(const char* cuenta, const char* columna) {
        Recordset rs;
        QString s = QStringLiteral("SELECT %1 AS V FROM CUENTAS WHERE NROCUENTA = '%2'")
                        .arg(QString::fromLatin1(columna), QString::fromLatin1(cuenta));
        AbreRecordset(rs, s, cn());
        return rs.ImporteDe(QStringLiteral("V"));
    }
    Importe Ajustado(const char* cuenta) { return Columna(cuenta, "SALAJUSACT"); }
    // Adds an account with only its current adjusted balance set, so a later change to it shows
    // whether a run wrote anything.
    void Inserta(const char* cuenta, const char* codigo, int salAjusAct) {
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, CODAJUSTE, SALDOLOCAL, SALDOEXTR, "
                                      "SALAJUSANT, SALAJUSACT) VALUES ('%1', '%2', 0, 0, 0, %3)")
                           .arg(QString::fromLatin1(cuenta), QString::fromLatin1(codigo))
                           .arg(salAjusAct),
                       cn()));
    }
    // The one-character adjustment state, held at position 31 of the CG00101 row.
    QString Estado() { return TomaCampo(LeeTabla(QStringLiteral("CG00101"), cn()), 31, 1); }
    const QStringList fechas{QStringLiteral("--desde"), QStringLiteral("31/12/2023"),
                             QStringLiteral("--hasta"), QStringLiteral("31/12/2024")};
    QTemporaryDir dir;
};

class ComandoAjuste : public AjusteCli {
protected:
    ComandoAjuste() : AjusteCli("ajuste-inflacion") {}
};

// Usage errors, the form's refusals with its messages on stderr, then the run: the AI account
// re-expressed by 110/100, its R.E.I. on the R.E.I. account, the dates and the state stored, and
// the listing written.
TEST_P(ComandoAjuste, RechazosYProcedimiento) {
    // 31/02/2024 is not a real date, --indice 4 is refused, and a .pdf listing is refused by this
    // command; all three are usage errors.
    EXPECT_EQ(Ejecuta({QStringLiteral("--hasta"), QStringLiteral("31/02/2024")}), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--indice"), QStringLiteral("4")}), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--salida"), QStringLiteral("a.pdf")}), 2);

    // The initial state refuses the procedure. ActTablas then sets state '1' so the later checks
    // can go further.
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Procedimiento de Ajuste: Procedimiento Incorrecto")))
        << errores.toStdString();
    ASSERT_TRUE(ActTablas(cn(), u'1'));
    // A previous date after the current one is refused.
    EXPECT_EQ(Ejecuta({QStringLiteral("--desde"), QStringLiteral("31/12/2025"), QStringLiteral("--hasta"),
                       QStringLiteral("31/12/2024")}),
              1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Fecha Anterior Mayor a la Actual")));
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("No existen las Cuentas de R.E.I.")));
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Interrumpido")));
    // Naming an R.E.I. account that does not exist stops the run before anything is written, so
    // the AI account keeps an empty adjusted balance.
    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("590101001"), QStringLiteral("590101009")}));
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("La Cuenta 590101009 No Existe")));
    EXPECT_EQ(Ajustado("110101001"), Importe());

    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("590101001")}));
    const QString archivo = dir.filePath(QStringLiteral("ajuste.txt"));
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--salida"), archivo}), 0) << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado")));
    // 1000 × 110 / 100 = 1100 for the AI account, and its R.E.I. counterpart is the opposite,
    // −1100.
    EXPECT_EQ(Ajustado("110101001"), Importe::DeEntero(1100));
    EXPECT_EQ(Ajustado("590101001"), Importe::DeEntero(-1100));
    const QString fila = LeeTabla(QStringLiteral("CG00107"), cn());
    // Both period dates are stored as eight-digit AAAAMMDD values, at positions 31 and 41.
    EXPECT_EQ(TomaCampo(fila, 31, 8), QStringLiteral("20231231"));
    EXPECT_EQ(TomaCampo(fila, 41, 8), QStringLiteral("20241231"));
    // A finished adjustment leaves the state at 2, which the closing command requires.
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("CG00101"), cn()), 31, 1), QStringLiteral("2"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray listado = f.readAll();
    EXPECT_TRUE(listado.contains("Procedimiento de Ajuste"));
    // The text listing pads the account number with spaces.
    EXPECT_TRUE(listado.contains("110101001    "));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoAjuste);

class ComandoIngresoDirecto : public AjusteCli {
protected:
    ComandoIngresoDirecto() : AjusteCli("ingreso-directo") {}
    QString Archivo(const char* contenido) {
        const QString ruta = dir.filePath(QStringLiteral("ingresos.csv"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }
};

// The file must name every IN and IA account, and only them, each acceptable as the form would
// accept it; otherwise nothing is written. Then IN as given, IA re-expressed from its valuation
// month (110/100), and state 0 becomes 1.
TEST_P(ComandoIngresoDirecto, ArchivoCompletoOQuedaTodoIgual) {
    // Both accounts start at 7, so any partial write by a refused run would show.
    Inserta("150101001", "IN", 7);
    Inserta("150101002", "IA", 7);
    struct Caso {
        const char* nombre;
        const char* contenido;
        const char* error;
    };
    // Each case is refused: an account is missing, an extra account is named, the valuation date
    // is after the period, a valuation date is missing, or an amount cannot be read.
    const Caso rechazos[] = {
        {"falta una", "150101001,500\n", "Faltan en el archivo las cuentas IN o IA: 150101002"},
        {"otra cuenta", "150101001,500\n150101002,1000,31/12/2023\n110101001,5\n", "110101001"},
        {"valuacion posterior", "150101001,500\n150101002,1000,31/01/2025\n", "150101002"},
        {"sin valuacion", "150101001,500\n150101002,1000\n", "150101002"},
        {"importe ilegible", "150101001,5x0\n150101002,1000,31/12/2023\n", "Línea 1"},
    };
    for (const Caso& c : rechazos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Ejecuta(fechas + QStringList{Archivo(c.contenido)}), 1);
        EXPECT_TRUE(errores.contains(QString::fromUtf8(c.error))) << errores.toStdString();
        // After every refusal both balances are still 7, so nothing was written.
        EXPECT_EQ(Ajustado("150101001"), Importe::DeEntero(7));
        EXPECT_EQ(Ajustado("150101002"), Importe::DeEntero(7));
    }
    // Without a file the run is a usage error.
    EXPECT_EQ(Ejecuta(fechas), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{Archivo("150101001,500\n150101002,1000,31/12/2023\n")}), 0)
        << errores.toStdString();
    EXPECT_EQ(Ajustado("150101001"), Importe::DeEntero(500));
    // The IN amount is stored as given (500). The IA amount is re-expressed from its 12/2023
    // valuation: 1000 × 110 / 100 = 1100.
    EXPECT_EQ(Ajustado("150101002"), Importe::DeEntero(1100));
    EXPECT_EQ(Estado(), QStringLiteral("1"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoIngresoDirecto);

class ComandoCierreAjuste : public AjusteCli {
protected:
    ComandoCierreAjuste() : AjusteCli("cierre-ajuste") {}
};

// Only from state 2 and with --si; the adjusted balances roll over (the final closing takes the
// result accounts into the unassigned-results account) and a second run is refused.
TEST_P(ComandoCierreAjuste, UnaVezYSoloConSi) {
    Inserta("320101001", "NO", 40);
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 1100 WHERE NROCUENTA = '110101001'"), cn()));
    // --si before state 2 is refused.
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--si")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Cierre de Ajuste: Procedimiento Incorrecto")));
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    // At state 2 a run without --si is refused and leaves SALAJUSANT at 1000.
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_EQ(Columna("110101001", "SALAJUSANT"), Importe::DeEntero(1000));
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--si")}), 0) << errores.toStdString();
    // The closing rolls the 1100 into SALAJUSANT and SALEJERANT, clears SALAJUSACT, and returns
    // the state to 0.
    EXPECT_EQ(Columna("110101001", "SALAJUSANT"), Importe::DeEntero(1100));
    EXPECT_EQ(Columna("110101001", "SALEJERANT"), Importe::DeEntero(1100));
    EXPECT_EQ(Ajustado("110101001"), Importe());
    EXPECT_EQ(Estado(), QStringLiteral("0"));
    // With the state back at 0, a second closing is refused and the rolled balance stays at 1100.
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--si")}), 1);
    EXPECT_EQ(Columna("110101001", "SALAJUSANT"), Importe::DeEntero(1100));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoCierreAjuste);

class ComandoIndicesAjuste : public AjusteCli {
protected:
    ComandoIndicesAjuste() : AjusteCli("indices-ajuste") {}
};

// The months of the period with their index, to the file; a missing index prints dots.
TEST_P(ComandoIndicesAjuste, Listado) {
    const QString archivo = dir.filePath(QStringLiteral("indices.txt"));
    // Without --salida the run is a usage error, and a .pdf listing is refused the same way.
    EXPECT_EQ(Ejecuta(fechas), 2);
    EXPECT_EQ(
        Ejecuta(fechas + QStringList{QStringLiteral("--salida"), dir.filePath(QStringLiteral("i.pdf"))}), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--salida"), archivo}), 0) << errores.toStdString();
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray listado = f.readAll();
    EXPECT_TRUE(listado.contains("202312")) << listado.toStdString();
    // Indices are printed with four decimals. 202406 has no index, so its line is printed with
    // dots.
    EXPECT_TRUE(listado.contains("110.0000"));
    EXPECT_TRUE(listado.contains("202406"));
    EXPECT_TRUE(listado.contains("...................."));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoIndicesAjuste);

} // namespace
