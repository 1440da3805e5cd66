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

class ComandoAjuste : public PruebaComandoCli {
protected:
    ComandoAjuste() : PruebaComandoCli({QStringLiteral("ajuste-inflacion")}, 2024) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        for (const char* c : {"110101001", "590101001"})
            ASSERT_TRUE(EjecutaSQL(
                QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, CODAJUSTE, SALDOLOCAL, SALDOEXTR, "
                               "SALAJUSANT, SALAJUSACT) VALUES ('%1', '%2', 0, 0, %3, 0)")
                    .arg(QString::fromLatin1(c), c[0] == '1' ? QStringLiteral("AI") : QStringLiteral("NO"),
                         c[0] == '1' ? QStringLiteral("1000") : QStringLiteral("0")),
                cn()));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG101202312"), QStringLiteral("100"), cn()));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG101202412"), QStringLiteral("110"), cn()));
    }
    Importe Ajustado(const char* cuenta) {
        Recordset rs;
        QString s = QStringLiteral("SELECT SALAJUSACT FROM CUENTAS WHERE NROCUENTA = '%1'")
                        .arg(QString::fromLatin1(cuenta));
        AbreRecordset(rs, s, cn());
        return rs.ImporteDe(QStringLiteral("SALAJUSACT"));
    }
    const QStringList fechas{QStringLiteral("--desde"), QStringLiteral("31/12/2023"),
                             QStringLiteral("--hasta"), QStringLiteral("31/12/2024")};
};

// Usage errors, the form's refusals with its messages on stderr, then the run: the AI account
// re-expressed by 110/100, its R.E.I. on the R.E.I. account, the dates and the state stored, and
// the listing written.
TEST_P(ComandoAjuste, RechazosYProcedimiento) {
    EXPECT_EQ(Ejecuta({QStringLiteral("--hasta"), QStringLiteral("31/02/2024")}), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--indice"), QStringLiteral("4")}), 2);
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--salida"), QStringLiteral("a.pdf")}), 2);

    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Procedimiento de Ajuste: Procedimiento Incorrecto")))
        << errores.toStdString();
    ASSERT_TRUE(ActTablas(cn(), u'1'));
    EXPECT_EQ(Ejecuta({QStringLiteral("--desde"), QStringLiteral("31/12/2025"), QStringLiteral("--hasta"),
                       QStringLiteral("31/12/2024")}),
              1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Fecha Anterior Mayor a la Actual")));
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("No existen las Cuentas de R.E.I.")));
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Interrumpido")));
    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("590101001"), QStringLiteral("590101009")}));
    EXPECT_EQ(Ejecuta(fechas), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("La Cuenta 590101009 No Existe")));
    EXPECT_EQ(Ajustado("110101001"), Importe());

    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("590101001")}));
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("ajuste.txt"));
    EXPECT_EQ(Ejecuta(fechas + QStringList{QStringLiteral("--salida"), archivo}), 0) << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado")));
    EXPECT_EQ(Ajustado("110101001"), Importe::DeEntero(1100));
    EXPECT_EQ(Ajustado("590101001"), Importe::DeEntero(-1100));
    const QString fila = LeeTabla(QStringLiteral("CG00107"), cn());
    EXPECT_EQ(TomaCampo(fila, 31, 8), QStringLiteral("20231231"));
    EXPECT_EQ(TomaCampo(fila, 41, 8), QStringLiteral("20241231"));
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("CG00101"), cn()), 31, 1), QStringLiteral("2"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray listado = f.readAll();
    EXPECT_TRUE(listado.contains("Procedimiento de Ajuste"));
    EXPECT_TRUE(listado.contains("110101001    "));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoAjuste);

} // namespace
