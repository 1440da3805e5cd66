/*
 * Tests two "bienes" subcommands: "depura", which deletes disposed assets up to a date, and
 * "unidades", which lists or imports the units used in the period. SetUp writes the AF00101
 * parameter record with the previous and current procedure dates. Bien saves one asset with a
 * disposal date, a method and unit counts copied onto both tracks. Numeros lists the stored
 * numbers, Unidades reads an asset's period units and Archivo writes a CSV into the company
 * directory. Tests compare Numeros before and after a purge, and Unidades after an import.
 */
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/Valores.h"
#include <QFile>

namespace {
// The purge of disposed assets and the units of the period from the command line, with the
// procedure dates of 2008.
class ComandoBienesBajasYUnidades : public PruebaComandoCli {
protected:
    ComandoBienesBajasYUnidades() : PruebaComandoCli({QStringLiteral("bienes")}, 2008) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PruebaComandoCli::SetUp());
        // Only two fields are set in an otherwise blank record: ddmmyyyy dates of length 8 at
        // positions 41 and 51.
        QString af(kLargoFuncion, u' ');
        PoneCampo(af, 41, 8, QStringLiteral("31122007"));
        PoneCampo(af, 51, 8, QStringLiteral("31122008"));
        ASSERT_TRUE(GrabaClave(QStringLiteral("AF00101"), af, cn()));
    }
    void Bien(const char* numero, Fecha baja, const char* metodo = "L", double vida = 100,
              double transcurridas = 0) {
        RegistroBien r = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
        r.DESCRIPCION = QStringLiteral("Bien, uno").leftJustified(50);
        r.FECHABAJAC = baja;
        r.METODOAMC = r.METODOAMI = QLatin1String(metodo);
        r.UNIDVIDAUTILC = r.UNIDVIDAUTILI = vida;
        r.UNIDTRANSCC = r.UNIDTRANSCI = transcurridas;
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, r, false, cn()));
    }
    QStringList Numeros() {
        QString sql = QStringLiteral("SELECT NUMERO FROM BIENES ORDER BY NUMERO");
        QStringList n;
        Recordset rs;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            n << rs.Texto(0).trimmed();
        return n;
    }
    double Unidades(const char* numero) {
        // An unknown number yields a fresh record's units instead of failing.
        return LeeBien(QLatin1String(numero), cn()).value_or(NuevoRegistroBien()).UNIDAMORTC;
    }
    // Each call truncates the same path, so every rejection reads only its own CSV.
    QString Archivo(const QByteArray& contenido) {
        const QString ruta = empresa->Directorio() + QStringLiteral("unidades.csv");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }
};

TEST_P(ComandoBienesBajasYUnidades, DepuraSoloConSiYHastaLaFecha) {
    Bien("00100200000100", F(2008, 5, 31));
    Bien("00100200000101", 0); // goes with its main asset
    Bien("00100200000200", F(2009, 1, 31));
    Bien("00100200000300", F(2007, 3, 31));
    const QStringList todos = Numeros();
    // Without --si the run exits with 1 and leaves every row in place.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura")}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("sin --si no se borra nada"))) << errores.toStdString();
    EXPECT_EQ(Numeros(), todos);
    // A date with dashes, and --libro, which depura does not take, are both usage errors with exit
    // 2.
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("31-12-2008")}),
              2);
    EXPECT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--libro"), QStringLiteral("C")}), 2);

    // Up to a date, within a range.
    ASSERT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--hasta"), QStringLiteral("30/06/2007"),
                       QStringLiteral("--desde-bien"), QStringLiteral("1.2.3"), QStringLiteral("--si")}),
              0)
        << errores.toStdString();
    EXPECT_EQ(Numeros(), (QStringList{QStringLiteral("00100200000100"), QStringLiteral("00100200000101"),
                                      QStringLiteral("00100200000200")}));
    // By default up to the current procedure date, 31/12/2008.
    ASSERT_EQ(Ejecuta({QStringLiteral("depura"), QStringLiteral("--si")}), 0) << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado"))) << errores.toStdString();
    EXPECT_EQ(Numeros(), QStringList{QStringLiteral("00100200000200")});
}

TEST_P(ComandoBienesBajasYUnidades, UnidadesDesdeUnCsv) {
    // Asset 00100200000100 has 5 units pending (100 − 95), which bounds the rejections below;
    // 00100200000300 tests a large life printed in full.
    Bien("00100200000100", 0, "U", 100, 95);
    Bien("00100200000200", 0, "L", 100, 95); // another method
    Bien("00100200000300", 0, "U", 2000000, 0);
    QString texto;
    {
        // Without a file: the assets the grid would show, numbers in full.
        QTextStream salida(&texto);
        // The session's connections are dropped so that EjecutaComandoCli opens the company from
        // --directorio, and a new connection is restored afterwards.
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        ASSERT_EQ(EjecutaComandoCli({QStringLiteral("bienes"), QStringLiteral("unidades"),
                                     QStringLiteral("--libro"), QStringLiteral("C"),
                                     QStringLiteral("--directorio"), empresa->Directorio()},
                                    salida),
                  0);
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    }
    // 00100200000200 is missing because its method is L; the description containing a comma is
    // quoted, lines end in CRLF and PERIODO starts at 0.
    EXPECT_EQ(texto, QStringLiteral("NUMERO,DESCRIPCION,VIDA,TRANSCURRIDAS,PERIODO\r\n"
                                    "00100200000100,\"Bien, uno\",100,95,0\r\n"
                                    "00100200000300,\"Bien, uno\",2000000,0,0\r\n"));

    const QStringList c = {QStringLiteral("unidades"), QStringLiteral("--libro"), QStringLiteral("C"),
                           QStringLiteral("--archivo")};
    const struct {
        const char* csv;
        const char* mensaje;
    } rechazos[] = {
        {"NUMERO,PERIODO\n00100200000100,5\n00100200000300,x\n",
         "Renglón 3: Las unidades deben estar entre 0 y"},
        {"NUMERO,PERIODO\n00100200000100,6\n", "Renglón 2: Las unidades ingresadas superan a las pendientes"},
        {"NUMERO,PERIODO\n00100200000200,1\n",
         "Renglón 2: el bien 00100200000200 no se amortiza por unidades"},
        {"NUMERO,PERIODO\n1.2.1.0,1\n00100200000100,2\n", "Renglón 3: el bien 00100200000100 está repetido."},
        {"NUMERO,UNIDADES\n00100200000100,1\n", "faltan las columnas NUMERO y PERIODO."},
        {"NUMERO,PERIODO\n\"00100200000100,1\n", "no es un CSV con encabezado."},
    };
    for (const auto& r : rechazos) {
        EXPECT_EQ(Ejecuta(c + QStringList{Archivo(r.csv)}), 1) << r.csv;
        EXPECT_TRUE(errores.contains(QString::fromUtf8(r.mensaje))) << errores.toStdString();
    }
    // The first rejected file had a valid row of 5 units for this asset, so the file is refused as
    // a whole.
    EXPECT_EQ(Unidades("00100200000100"), 0); // nothing of a refused file is written

    // The listing's own columns are read back, a spreadsheet's mark before them; a dotted number
    // is understood.
    ASSERT_EQ(Ejecuta(c + QStringList{Archivo("\xEF\xBB\xBFNUMERO,DESCRIPCION,VIDA,TRANSCURRIDAS,PERIODO\r\n"
                                              "1.2.1.0,\"Bien, uno\",100,95,5\r\n"
                                              "00100200000300,x,2000000,0,1234567\r\n")}),
              0)
        << errores.toStdString();
    EXPECT_EQ(Unidades("00100200000100"), 5);
    EXPECT_EQ(Unidades("00100200000300"), 1234567);
    // Only the C book's column gets the units, because --libro C was given.
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000300"), cn())->UNIDAMORTI, 0); // the other track
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienesBajasYUnidades);
} // namespace
