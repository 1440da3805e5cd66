/*
 * Tests of the tablas and datos-generales commands, each of which prints CSV under a header line.
 * tablas lists the rows of one table, or of every table in key order, and datos-generales lists
 * the company's general data as name and value. A failed run leaves the output empty.
 */
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include <QDate>
#include <QRegularExpression>

namespace {
class ComandoTablas : public PruebaComandoCli {
protected:
    ComandoTablas() : PruebaComandoCli({"tablas"}, QDate::currentDate().year()) {}
};

TEST_P(ComandoTablas, LasFilasDeCadaTablaEnCsv) {
    ASSERT_TRUE(GrabaTablasModelo(cn(), QDate::currentDate().year()));
    // Key CG731999 is table CG73 with argument 999. Its value has a comma, quotes and trailing
    // spaces, to test quoting and trimming.
    ASSERT_TRUE(GrabaTabla("I", "CG731999", "Con, coma y \"comillas\"   ", cn()));
    QStringList l;
    // The table name is given in lower case as cg73 and is still found.
    ASSERT_EQ(Ejecuta({"--tabla", "cg73"}, l), 0);
    // Ten lines: the header, the eight model rows of CG73 and the row added above.
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l[0], "Tabla,Descripcion,Long.Argumento,Argumento,Funcion");
    EXPECT_EQ(l[1], "CG73,Textos Standard,3,001,VENTAS DEL DIA");
    EXPECT_EQ(l[8], "CG73,Textos Standard,3,008,GASTOS BANCARIOS");
    // The trailing spaces are gone, the comma makes the field quoted and each quote inside it is
    // doubled.
    EXPECT_EQ(l[9], "CG73,Textos Standard,3,999,\"Con, coma y \"\"comillas\"\"\"");

    // Every table, in key order.
    ASSERT_EQ(Ejecuta({}, l), 0);
    EXPECT_TRUE(l.contains("CG73,Textos Standard,3,001,VENTAS DEL DIA"));
    EXPECT_GT(l.indexOf("CG73,Textos Standard,3,001,VENTAS DEL DIA"),
              l.indexOf(QRegularExpression("^CG01,.*")));

    const struct {
        QStringList argumentos;
        int estado;
    } errores[] = {
        {{"--tabla", "CG9"}, 1},
        {{"--tabla", "ZZ99"}, 1},
        {{"sobrante"}, 2},
        {{"--desde", "CG"}, 2},
    };
    // Each failed run leaves l empty, so no partial output gets mixed with an error.
    for (const auto& e : errores) {
        EXPECT_EQ(Ejecuta(e.argumentos, l), e.estado) << e.argumentos.join(u' ').toStdString();
        EXPECT_TRUE(l.isEmpty());
    }
}

TEST_P(ComandoTablas, DatosGeneralesComoNombreYValor) {
    GrabaRegistro("Varios", "ExcelVersion", "97");
    QStringList l;
    // EjecutaOtro runs a command other than the fixture's tablas.
    const int estado = EjecutaOtro({"datos-generales"}, {}, l);
    // The value is removed before the assertion, because a failing ASSERT returns at once and
    // would leave the registry value behind for other tests.
    BorraValorRegistro("Varios", "ExcelVersion");
    ASSERT_EQ(estado, 0);
    EXPECT_EQ(l.value(0), "Nombre,Valor");
    EXPECT_EQ(l.value(1), "NombreEmpresa,Empresa Modelo");
    const QString a = QString::number(QDate::currentDate().year());
    for (const QString& esperada :
         {QString("EstructuraCuentas,511223"), QString("MonedaLocal,PESOS"), "IngresoDesde,01/01/" + a,
          QString("TasaIva,21"), QString("ExcelVersion,97")})
        EXPECT_TRUE(l.contains(esperada)) << esperada.toStdString();
    // A value that belongs to another is not repeated.
    EXPECT_FALSE(l.filter(QRegularExpression("^LongitudANegocio,")).size());
    // A parameter with an empty value still gets its own line, ending in the comma.
    EXPECT_EQ(l.last(), "Idioma,");
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoTablas);
} // namespace
