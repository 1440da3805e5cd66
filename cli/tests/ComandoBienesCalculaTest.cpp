/*
 * Tests "bienes calcula", which revalues and depreciates the assets up to a date on one book.
 * SetUp writes the calculation procedure through GrabaProcedimientoCalculo with one overridden
 * field, then saves two identical linear assets incorporated in 2000 at a cost of 3000, with a
 * life of 60 units and 12 elapsed. Bien reads an asset back, or returns a fresh record if the
 * asset is missing. The first test walks through the argument and form checks and then runs a
 * ranged calculation on the tax book. The second sets a 2007 closing and checks where the next
 * period starts.
 */
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/tests/support/ProcedimientoCalculo.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/Valores.h"

namespace {
class ComandoBienesCalcula : public PruebaComandoCli {
protected:
    ComandoBienesCalcula() : PruebaComandoCli({QStringLiteral("bienes"), QStringLiteral("calcula")}, 2008) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        // Procedure dates 31/12/2006 to 31/12/2007, 12 book units, index column 1 doubling since 2000.
        ASSERT_NO_FATAL_FAILURE(
            GrabaProcedimientoCalculo(cn(), LeeTabla(QStringLiteral("AF00101"), cn()), {{18, "11"}}));
        for (const char* numero : {"00100100000100", "00100100000200"}) {
            RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
            b.DESCRIPCION = QStringLiteral("Rodado").leftJustified(50);
            b.FECHAINCORPC = b.FECHAINCORPI = F(2000, 1, 15);
            b.FECHACOMAMC = b.FECHACOMAMI = F(2000, 1, 1);
            b.COSTOORIGMLC = b.COSTOORIGMLI = Importe::DeEntero(3000);
            b.TIPOVIDAUTILC = b.TIPOVIDAUTILI = QStringLiteral("A");
            b.UNIDVIDAUTILC = b.UNIDVIDAUTILI = 60;
            b.UNIDTRANSCC = b.UNIDTRANSCI = 12;
            b.METODOAMC = b.METODOAMI = QStringLiteral("L");
            Recordset rs;
            ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
        }
    }
    RegistroBien Bien(const char* numero) {
        return LeeBien(QLatin1String(numero), cn()).value_or(NuevoRegistroBien());
    }
};

// Exit 2 marks a usage error naming the bad option, such as a missing or unknown book or an ISO or
// missing date. Exit 1 marks a form refusal: a date that does not come after the 31/12/2006 start,
// or 31/01/2008, which has no index.
TEST_P(ComandoBienesCalcula, ControlesDelFormularioYCalculoDelRango) {
    const struct {
        QStringList argumentos;
        int estado;
        const char* mensaje;
    } rechazos[] = {
        {{QStringLiteral("--hasta"), QStringLiteral("31/12/2007")}, 2, "--libro"},
        {{QStringLiteral("--libro"), QStringLiteral("X"), QStringLiteral("--hasta"),
          QStringLiteral("31/12/2007")},
         2,
         "--libro"},
        {{QStringLiteral("--libro"), QStringLiteral("C"), QStringLiteral("--hasta"),
          QStringLiteral("2007-12-31")},
         2,
         "--hasta"},
        {{QStringLiteral("--libro"), QStringLiteral("C")}, 2, "--hasta"},
        {{QStringLiteral("--libro"), QStringLiteral("C"), QStringLiteral("--hasta"),
          QStringLiteral("31/12/2006")},
         1,
         "La Fecha Hasta no puede ser menor que la Desde."},
        {{QStringLiteral("--libro"), QStringLiteral("C"), QStringLiteral("--hasta"),
          QStringLiteral("31/01/2008")},
         1,
         "Indice correspondiente\na la fecha actual Inexistente."},
    };
    for (const auto& r : rechazos) {
        EXPECT_EQ(Ejecuta(r.argumentos), r.estado) << r.argumentos.join(u' ').toStdString();
        EXPECT_TRUE(errores.contains(QString::fromUtf8(r.mensaje))) << errores.toStdString();
    }
    // No refused run wrote any value.
    EXPECT_EQ(Bien("00100100000100").VALORACTACTC, Importe());

    // Only the asset of the range, typed with dots, on the tax track.
    ASSERT_EQ(Ejecuta({QStringLiteral("--libro"), QStringLiteral("i"), QStringLiteral("--hasta"),
                       QStringLiteral("31/12/2007"), QStringLiteral("--desde-bien"), QStringLiteral("1.1.1"),
                       QStringLiteral("--hasta-bien"), QStringLiteral("1.1.1.0")}),
              0)
        << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado."))) << errores.toStdString();
    const RegistroBien a = Bien("00100100000100");
    // With the index doubling since 2000, the cost of 3000 becomes 6000.
    EXPECT_EQ(a.VALORACTACTI, Importe::DeEntero(6000));
    EXPECT_EQ(a.AMORTPERMLI, Importe::DeEntero(600)); // 6000 · 6 / 60: the tax track's units
    // The C book and the asset outside the range are left untouched.
    EXPECT_EQ(a.VALORACTACTC, Importe());
    EXPECT_EQ(Bien("00100100000200").VALORACTACTI, Importe());
    const QString af = LeeTabla(QStringLiteral("AF00101"), cn());
    // The run stores the book uppercased at position 21, and the dates at 41 are unchanged.
    EXPECT_EQ(TomaCampo(af, 21, 1), QStringLiteral("I"));
    EXPECT_EQ(TomaCampo(af, 41, 18), QStringLiteral("31122006  31122007"));
}

// After the 2007 closing the next period starts at the closing, not at the procedure date the
// closing leaves behind; an earlier start is refused, a later one can be asked for.
TEST_P(ComandoBienesCalcula, DespuesDelCierreDesdeElUltimoCierre) {
    // This index value of 220 gives the expected 6600 below.
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF101200812"), QStringLiteral("220").rightJustified(20), cn()));
    QString af = LeeTabla(QStringLiteral("AF00101"), cn());
    // Position 81 takes the closing date 31/12/2007, while position 41 still holds 31/12/2006.
    PoneCampo(af, 81, 8, QStringLiteral("31122007"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("AF00101"), af, cn()));
    const QStringList libro = {QStringLiteral("--libro"), QStringLiteral("C"), QStringLiteral("--hasta"),
                               QStringLiteral("31/12/2008")};
    const struct {
        QStringList extra;
        int estado;
        const char* mensaje;
    } rechazos[] = {
        {{QStringLiteral("--anterior"), QStringLiteral("31/12/2006")},
         1,
         "La Fecha Anterior no puede ser menor que Cierre Contable."},
        {{QStringLiteral("--anterior"), QStringLiteral("2007-12-31")}, 2, "--anterior"},
        {{QStringLiteral("--copia"), QStringLiteral("BCOPIA"), QStringLiteral("--archivo"),
          QStringLiteral("X")},
         2,
         "--copia"},
        {{QStringLiteral("--tipo"), QStringLiteral("M")}, 2, "--tipo"},
    };
    // --anterior before the closing is a form refusal (1); an ISO date and the options of other
    // subcommands, --copia and --tipo, are usage errors (2).
    for (const auto& r : rechazos) {
        EXPECT_EQ(Ejecuta(libro + r.extra), r.estado) << r.extra.join(u' ').toStdString();
        EXPECT_TRUE(errores.contains(QString::fromUtf8(r.mensaje))) << errores.toStdString();
    }
    EXPECT_EQ(Bien("00100100000100").VALORACTACTC, Importe());

    // With no --anterior, the period starts at the 31/12/2007 closing and not at the 31/12/2006
    // left in position 41.
    ASSERT_EQ(Ejecuta(libro), 0) << errores.toStdString();
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("AF00101"), cn()), 41, 18),
              QStringLiteral("31122007  31122008"));
    EXPECT_EQ(Bien("00100100000100").VALORACTACTC, Importe::DeEntero(6600)); // 3000 · 220 / 100

    // A start later than the closing is accepted and stored as given.
    ASSERT_EQ(Ejecuta(libro + QStringList{QStringLiteral("--anterior"), QStringLiteral("30/06/2008")}), 0)
        << errores.toStdString();
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("AF00101"), cn()), 41, 8), QStringLiteral("30062008"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienesCalcula);
} // namespace
