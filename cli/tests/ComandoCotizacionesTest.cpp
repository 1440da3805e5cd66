/*
 * Tests for the "cotizacion" and "indices" commands, which read rates and indices stored as rows
 * of table "I". SetUp writes one row that is read back as the rate of 31/12/2007 and two rows that
 * are read back as the indices of November and December 2007. Each value is fixed-width text
 * padded with spaces to 100 characters. Each test names its command through EjecutaOtro and checks
 * the exit status and the output lines.
 */
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"

namespace {

class ComandoCotizaciones : public PruebaComandoCli {
protected:
    // The fixture runs against fiscal year 2007, the year of the stored rows.
    ComandoCotizaciones() : PruebaComandoCli({}, 2007) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        const std::pair<const char*, const char*> filas[] = {
            {"CGUS120071231", "       3.1     3.25"},
            {"CG101200711", "                 1.5                 2.5"},
            {"CG101200712", "                1.75"},
        };
        // leftJustified pads each value with spaces to exactly 100 characters, the width the
        // stored rows use here.
        for (const auto& [clave, funcion] : filas)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave),
                                   QString::fromLatin1(funcion).leftJustified(100), cn()));
    }
};

// The rate in force is the latest one loaded up to the date; before the first one there is none.
TEST_P(ComandoCotizaciones, CotizacionVigenteALaFecha) {
    // An exact date and a later date both return the 31/12/2007 row. A date before it finds no
    // rate, returns status 1 and prints nothing. An ISO-formatted date is a usage error and
    // returns status 2.
    const struct {
        const char* fecha;
        int estado;
        const char* fila;
    } casos[] = {
        {"31/12/2007", 0, "31/12/2007"},
        {"15/01/2008", 0, "31/12/2007"},
        {"30/12/2007", 1, nullptr},
        {"2007-12-31", 2, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fecha);
        QStringList l;
        ASSERT_EQ(EjecutaOtro({QStringLiteral("cotizacion")},
                              {QStringLiteral("--fecha"), QString::fromLatin1(c.fecha)}, l),
                  c.estado);
        // Cases with no expected row must produce no output at all, not even a header.
        if (!c.fila) {
            EXPECT_TRUE(l.isEmpty()) << l.join(u'|').toStdString();
            continue;
        }
        // A found rate prints a header and exactly one row, which holds both stored values, 3.1
        // and 3.25.
        ASSERT_EQ(l.size(), 2) << l.join(u'|').toStdString();
        EXPECT_TRUE(l[1].startsWith(QString::fromLatin1(c.fila))) << l[1].toStdString();
        EXPECT_TRUE(l[1].contains(QStringLiteral("3.1"))) << l[1].toStdString();
        EXPECT_TRUE(l[1].contains(QStringLiteral("3.25"))) << l[1].toStdString();
    }
}

// One line a stored month of the range, in order; a malformed period is a usage error.
TEST_P(ComandoCotizaciones, IndicesDelPeriodo) {
    QStringList l;
    ASSERT_EQ(EjecutaOtro({QStringLiteral("indices")},
                          {QStringLiteral("--desde"), QStringLiteral("200701"), QStringLiteral("--hasta"),
                           QStringLiteral("200712")},
                          l),
              0);
    // The range from 200701 to 200712 holds only the two stored months, so the output is a header
    // and two rows in month order.
    ASSERT_EQ(l.size(), 3) << l.join(u'|').toStdString();
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("11/2007"))) << l[1].toStdString();
    EXPECT_TRUE(l[1].contains(QStringLiteral("1.5")) && l[1].contains(QStringLiteral("2.5")))
        << l[1].toStdString();
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("12/2007"))) << l[2].toStdString();
    EXPECT_TRUE(l[2].contains(QStringLiteral("1.75"))) << l[2].toStdString();
    // A period with a separator, one with month 13 and one with only five digits are each rejected
    // as a usage error.
    for (const char* malo : {"2007-1", "200713", "20071"})
        EXPECT_EQ(EjecutaOtro({QStringLiteral("indices")},
                              {QStringLiteral("--desde"), QString::fromLatin1(malo),
                               QStringLiteral("--hasta"), QStringLiteral("200712")},
                              l),
                  2)
            << malo;
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoCotizaciones);

} // namespace
