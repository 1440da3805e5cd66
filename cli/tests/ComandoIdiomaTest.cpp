/*
 * Tests for the "idioma" command, which creates the IDIOMA table, imports a translation CSV under
 * a language code and exports it back. Filas counts the stored rows of a code. Registros parses a
 * CSV with FilasDeCsv into sorted, field-joined records, so that files written in a different row
 * order still compare equal. Lee reads a file as UTF-8. Written files go to a temporary directory
 * owned by the fixture. The checks read messages from the fixture's errores text.
 */
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Catalogo.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/TablaIdioma.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace comando_idioma {

class ComandoIdioma : public PruebaComandoCli {
protected:
    ComandoIdioma() : PruebaComandoCli({"idioma"}, QDate::currentDate().year()) {}
    // The count comes back as text, taken from the first value of the query's first column.
    QString Filas(const char* codigo) {
        return PrimeraColumna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE CODIGO = '%1'")
                                  .arg(QLatin1String(codigo)),
                              cn())
            .value(0);
    }
    // When parsing fails, the error is reported as a failed expectation and an empty list is
    // returned, so the calling comparison fails as well.
    static QStringList Registros(const QString& texto) {
        QString error;
        const auto filas = FilasDeCsv(texto, QStringLiteral("EN"), error);
        EXPECT_TRUE(filas) << error.toStdString();
        QStringList r;
        for (const FilaIdioma& f : filas.value_or(std::vector<FilaIdioma>{}))
            r << CamposFila(f).join(u'|');
        r.sort();
        return r;
    }
    static QString Lee(const QString& ruta) {
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
        return QString::fromUtf8(f.readAll());
    }
    // QTemporaryDir deletes its directory when the fixture is destroyed, so each test starts with
    // empty files.
    QTemporaryDir dir;
};

TEST_P(ComandoIdioma, CreaLaTablaSoloConfirmada) {
    // Without --si the command refuses, returns status 1 with a message naming --si, and leaves
    // the table uncreated.
    EXPECT_EQ(Ejecuta({"crea-tabla"}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("--si")));
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("IDIOMA")));
    EXPECT_EQ(Ejecuta({"crea-tabla", "--si"}), 0) << errores.toStdString();
    EXPECT_TRUE(errores.contains(QStringLiteral("Proceso Terminado.")));
    EXPECT_TRUE(ExisteTabla(cn(), QStringLiteral("IDIOMA")));
    // Once more: the table is there, the statements fail and nothing says it ended well.
    EXPECT_EQ(Ejecuta({"crea-tabla", "--si"}), 1);
    EXPECT_FALSE(errores.contains(QStringLiteral("Proceso Terminado.")));
}

TEST_P(ComandoIdioma, ElInglesDelProgramaIdaYVuelta) {
    // The English file shipped with the program is the source for the round trip.
    const QString ingles = QStringLiteral(QMT6_IDIOMAS "/EN.csv");
    // Without the table nothing is imported.
    EXPECT_EQ(Ejecuta({"importa", "--codigo", "EN", ingles}), 1);
    ASSERT_EQ(Ejecuta({"crea-tabla", "--si"}), 0);
    ASSERT_EQ(Ejecuta({"importa", "--codigo", "EN", ingles}), 0) << errores.toStdString();
    const QStringList enviadas = Registros(Lee(ingles));
    ASSERT_FALSE(enviadas.isEmpty());
    // After the import, the table holds exactly as many rows for EN as the file has records.
    EXPECT_EQ(Filas("EN"), QString::number(enviadas.size()));
    // Imported twice, nothing is repeated.
    ASSERT_EQ(Ejecuta({"importa", "--codigo", "EN", ingles}), 0);
    EXPECT_EQ(Filas("EN"), QString::number(enviadas.size()));

    const QString exportado = dir.filePath(QStringLiteral("en.csv"));
    ASSERT_EQ(Ejecuta({"exporta", "--codigo", "EN", exportado}), 0) << errores.toStdString();
    // The exported file must carry the same records as the imported one, compared as sorted sets.
    EXPECT_EQ(Registros(Lee(exportado)), enviadas);
    // Under another code the same file makes a language of its own.
    ASSERT_EQ(Ejecuta({"importa", "--codigo", "XX", exportado}), 0);
    EXPECT_EQ(Filas("XX"), QString::number(enviadas.size()));
    EXPECT_EQ(Filas("EN"), QString::number(enviadas.size()));
}

TEST_P(ComandoIdioma, UnArchivoConErroresNoGrabaNada) {
    ASSERT_EQ(Ejecuta({"crea-tabla", "--si"}), 0);
    const QString malo = dir.filePath(QStringLiteral("malo.csv"));
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FORMULARIO,CLASE,OBJETO,INDICE,ELEMENTO,PROPIEDAD,TEXTO\r\n"
            "FRMAsientos,,CMDContinuar,,,Caption,&Continue\r\n"
            "FRMAsientos,CSComboBox,COMTipo,,1234,List,Long value\r\n");
    f.close();
    EXPECT_EQ(Ejecuta({"importa", "--codigo", "EN", malo}), 1);
    EXPECT_TRUE(errores.contains(QStringLiteral("Renglón 3"))) << errores.toStdString();
    EXPECT_EQ(Filas("EN"), QStringLiteral("0"));

    // A code of one or three letters, a missing file argument, exporta without --codigo, and
    // traduce with a file are all usage errors (status 2). A file that does not exist is a run
    // failure (status 1).
    const struct {
        QStringList argumentos;
        int estado;
    } casos[] = {
        {{"importa", "--codigo", "E", malo}, 2},
        {{"importa", "--codigo", "ENG", malo}, 2},
        {{"importa", "--codigo", "EN"}, 2},
        {{"exporta", malo}, 2},
        {{"traduce", "--codigo", "EN", malo}, 2},
        {{"importa", "--codigo", "EN", dir.filePath(QStringLiteral("no-existe.csv"))}, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Ejecuta(c.argumentos), c.estado) << c.argumentos.join(u' ').toStdString();
    // None of these runs may have stored any row.
    EXPECT_EQ(Filas("EN"), QStringLiteral("0"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoIdioma);

} // namespace comando_idioma
