#include "printing/PaginaListado.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/RutinasImpresion.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// Cancels the preview of page `cancelaEn`, as the person would.
class AnfitrionQueCancela : public AnfitrionImpresion {
public:
    bool MuestraPantalla(TrabajoImpresion& t, bool final) override {
        return !(cancelaEn > 0 && t.HojasPantalla == cancelaEn);
    }
    int cancelaEn = 0;
};

class PaginaListadoTest : public PruebaSinBase {
protected:
    RutinasImpresion Motor() {
        EntornoImpresion e;
        e.port = &port;
        e.anfitrion = &anfitrion;
        return RutinasImpresion(e);
    }
    static QString Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    AnfitrionQueCancela anfitrion;
};

// Five body lines on text pages of 66 lines with a reserve of 62: the heading and two lines fit on
// each page. The heading comes from the callback, the foot before a full page ends; the listing
// stops on "Hasta Hoja", on a cancelled page break and when asked to.
TEST_F(PaginaListadoTest, PaginasEncabezadoPieYDetencion) {
    const struct {
        const char* nombre;
        const char* tipo;
        bool pie;
        long hastaHoja;
        int cancelaEn;  // the preview of that page is cancelled
        int interrumpe; // the listing is interrupted before that line
        int aceptadas;
        int encabezados;
        const char* texto; // of the "A" target, lines joined by "|"
        bool interrumpido, cancelado, limite;
    } casos[] = {
        {"sin pie", "A", false, 99999, 0, 0, 5, 3, "ENC 1|L1|L2|ENC 2|L3|L4|ENC 3|L5", false, false, false},
        {"con pie", "A", true, 99999, 0, 0, 5, 3, "ENC 1|L1|L2|PIE|ENC 2|L3|L4|PIE|ENC 3|L5", false, false,
         false},
        {"hasta hoja 2", "A", true, 2, 0, 0, 4, 2, "ENC 1|L1|L2|PIE|ENC 2|L3|L4|PIE", false, false, true},
        {"interrumpido", "A", false, 99999, 0, 4, 3, 2, "ENC 1|L1|L2|ENC 2|L3", true, false, false},
        {"salto cancelado", "P", false, 99999, 1, 0, 2, 1, nullptr, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TrabajoImpresion t;
        t.TipoSalida = QString::fromLatin1(c.tipo);
        t.Archivo = dir.filePath(QString::fromLatin1(c.nombre));
        t.HastaHoja = c.hastaHoja;
        t.PararPorHoja = c.cancelaEn > 0 ? 1 : 0;
        t.LineasHoja = 66; // the preview's pages, as the text file's
        anfitrion.cancelaEn = c.cancelaEn;
        RutinasImpresion motor = Motor();
        ASSERT_TRUE(motor.AbreListado(t));
        int encabezados = 0, pedidas = 0;
        PaginaListado pagina(motor, t, 62, [&] {
            ++encabezados;
            pagina.Imprime(QStringLiteral("ENC ") + QString::number(t.Hoja));
        });
        if (c.pie) pagina.pie = [&] { pagina.Imprime(QStringLiteral("PIE")); };
        pagina.interrumpe = [&] { return c.interrumpe > 0 && ++pedidas >= c.interrumpe; };
        int aceptadas = 0;
        for (int i = 1; i <= 5; ++i)
            aceptadas += pagina.Linea(QStringLiteral("L") + QString::number(i)) ? 1 : 0;
        motor.CierraListado(t);
        EXPECT_EQ(aceptadas, c.aceptadas);
        EXPECT_EQ(encabezados, c.encabezados);
        EXPECT_EQ(pagina.Interrumpido(), c.interrumpido);
        EXPECT_EQ(t.Cancelado, c.cancelado);
        EXPECT_EQ(t.LimiteAlcanzado, c.limite);
        EXPECT_TRUE(pagina.Detenido() || aceptadas == 5);
        if (c.texto)
            EXPECT_EQ(Lee(t.Archivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(u'|'),
                      QString::fromLatin1(c.texto));
    }
}

// Each line carries its cells: the heading's titles never take a body line's cells, and the
// page break does not lose them. Blank cells leave their column empty; a total goes in bold.
TEST_F(PaginaListadoTest, CeldasConSuLineaAtraviesanElEncabezado) {
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("C");
    t.Archivo = dir.filePath(QStringLiteral("celdas.csv"));
    t.LineasHoja = 4; // cell targets count the rows written: the titles and two lines
    RutinasImpresion motor = Motor();
    ASSERT_TRUE(motor.AbreListado(t));
    PaginaListado pagina(motor, t, 0, [&] {
        pagina.Imprime(QStringLiteral("ENC"),
                       {CeldaTexto(QStringLiteral("Cuenta")), {}, CeldaTexto("Fecha")});
    });
    const Fecha dia = DateAFecha(QDate(2026, 3, 9));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(pagina.Linea(QStringLiteral("L"),
                                 {CeldaTexto(QStringLiteral("C%1").arg(i)),
                                  CeldaImporte(Importe::DeDiezmilesimos(i * 15000), 2), CeldaFecha(dia)}));
    ASSERT_TRUE(pagina.Linea(QStringLiteral("T"), {CeldaTexto(QStringLiteral("TOTAL")), {}, {}}, true));
    motor.CierraListado(t);
    EXPECT_EQ(Lee(t.Archivo), QStringLiteral("Cuenta;;Fecha\r\nC1;1,50;09/03/2026\r\nC2;3,00;09/03/2026\r\n"
                                             "Cuenta;;Fecha\r\nC3;4,50;09/03/2026\r\nTOTAL\r\n"));
    EXPECT_EQ(t.Hoja, 2);
}

} // namespace
