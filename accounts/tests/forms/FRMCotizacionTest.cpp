/*
 * Drives the exchange-rate and adjustment-index form with typed keys and button presses, then
 * checks the fixed-width rows it writes to the settings table, the list lines it shows and the
 * messages it raises. Each test opens the form through the table-form fixture, fills fields,
 * presses Aceptar or Eliminar, and reads the stored row back by key. Answers queued in
 * port.respuestas reply to the confirmation questions in order. port.registros and Mensajes() hold
 * what was shown. The plain form keeps two rates per day and accepts only digit months, while the
 * fixed-asset variant keeps one rate and also accepts letter periods.
 */
#include "accounts/forms/FRMCotizacion.h"
#include "accounts/tests/forms/PruebaFormularioTablas.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include <QLabel>
#include <QTabWidget>

namespace {

// Fixture for the accounting variant, which these tests show with two rate fields and keys
// beginning CG.
class FRMCotizacionTest : public PruebaFormularioTablas<FRMCotizacion> {};
// Fixture for the fixed-asset variant, shown here with one rate field, keys beginning AF and
// letters allowed in the month.
class FRMCotizacionAFTest : public PruebaFormularioTablas<FRMCotizacionAF> {};

// Takes one day's rates through save, reselection and deletion, and ends with a refused short
// date.
TEST_P(FRMCotizacionTest, TasasDeUnDiaAltaSeleccionYBaja) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Contabilidad"));
    EXPECT_EQ(f->TABTablas->tabText(0), QStringLiteral("Coti&zaciones"));
    EXPECT_EQ(f->TABTablas->tabText(1), QStringLiteral("&Indices de Ajuste"));
    ASSERT_EQ(f->TXTCotizacion.size(), 2u);
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate::currentDate());

    // Eight digits fill the date as day, month and year, and the stored key ends in year, month,
    // day: 20071231.
    Teclea(f->TXTFecha, QStringLiteral("31122007"));
    // Rates are typed with the comma decimal separator but are stored with a point.
    Teclea(f->TXTCotizacion[0], QStringLiteral("3,1"));
    Teclea(f->TXTCotizacion[1], QStringLiteral("3,25"));
    Pulsa(f->CMDAceptar);
    const QString fila = LeeTabla(QStringLiteral("CGUS120071231"), cn());
    // Each rate gets a right-justified slot of 10 characters, with 5 spaces between the slots.
    // "3.1" gets 7 leading spaces and "3.25" gets 6, so the pair fills 10 + 5 + 10 = 25
    // characters.
    EXPECT_EQ(fila.left(25), QStringLiteral("       3.1") + QString(5, u' ') + QStringLiteral("      3.25"));
    // A list line is the date as dd/MM/yyyy, one space, then the same 25 stored characters.
    EXPECT_EQ(Lineas(), QStringList({QStringLiteral("31/12/2007 ") + fila.left(25)}));
    // The fields are ready for the next day.
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate::currentDate());
    EXPECT_EQ(f->TXTCotizacion[0]->Valor(), 0);

    // Selecting the row loads its date and rates back into the fields, and Eliminar then works
    // from those fields.
    Elige(0);
    Captura(QStringLiteral("cotizaciones.png"));
    EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate(2007, 12, 31));
    EXPECT_DOUBLE_EQ(f->TXTCotizacion[1]->Valor(), 3.25);
    // Deleting asks for the date the fields give.
    port.respuestas = {false};
    // Answered No, the row stays. The second press, answered Yes, removes it and empties the list.
    Pulsa(f->CMDEliminar);
    EXPECT_FALSE(LeeTabla(QStringLiteral("CGUS120071231"), cn()).isEmpty());
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CGUS120071231"), cn()).isEmpty());
    // The question puts the date on a second line after a newline.
    EXPECT_EQ(Mensajes().last(),
              QStringLiteral("Pregunta|Cotizaciones|Confirma la eliminación ?\n31/12/2007"));
    EXPECT_EQ(f->LSTTabla->count(), 0);

    // An incomplete date is refused.
    Teclea(f->TXTFecha, QStringLiteral("3112"));
    // Four digits leave the date incomplete, so the save is refused with a plain message and
    // nothing reaches the list.
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(Mensajes().last(), QStringLiteral("Mensaje|Cotizaciones|Fecha inválida"));
    EXPECT_EQ(f->LSTTabla->count(), 0);
}

// Edits an existing row through the index tab: only the typed index changes, and everything else
// in the row survives.
TEST_P(FRMCotizacionTest, IndicesDelMesConservanLoQueNoSeEscribe) {
    // Three right-justified indices of 20 characters fill offsets 0 to 59, then 29 spaces follow,
    // so XYZ starts at 60 + 29 = 89, outside any field the form shows.
    Inserta(QStringLiteral("CG101200712"),
            QStringLiteral("                 1.5                2.25                  -3") +
                QString(29, u' ') + QStringLiteral("XYZ"));
    Abre();
    f->TABTablas->setCurrentIndex(1);
    ASSERT_EQ(f->LSTTabla->count(), 1);
    // A list line is month/year, a space, then the stored row from its start, so 18 spaces (1
    // separator plus 17 padding) come before 1.5.
    EXPECT_TRUE(f->LSTTabla->item(0)->text().startsWith(QStringLiteral("12/2007") + QString(18, u' ') +
                                                        QStringLiteral("1.5")));
    Elige(0);
    EXPECT_EQ(f->TXTMes->text(), QStringLiteral("12"));
    EXPECT_EQ(f->TXTAnio->text(), QStringLiteral("2007"));
    EXPECT_DOUBLE_EQ(f->TXTIndice[2]->Valor(), -3);
    Teclea(f->TXTIndice[0], QStringLiteral("1,75"));
    Pulsa(f->CMDAceptar);
    const QString fila = LeeTabla(QStringLiteral("CG101200712"), cn());
    EXPECT_EQ(fila.left(20), QStringLiteral("                1.75"));
    EXPECT_EQ(fila.mid(20, 20), QStringLiteral("                2.25"));
    EXPECT_EQ(fila.mid(40, 20), QStringLiteral("                  -3"));
    // The trailing bytes that no field covers are written back unchanged.
    EXPECT_EQ(fila.mid(89, 3), QStringLiteral("XYZ"));

    // Digits only, and a month of the year.
    const struct {
        const char* mes;
        const char* anio;
        const char* mensaje;
    } malos[] = {{"13", "2007", "Mes Erroneo"},
                 {"T3", "2007", "Mes Erroneo"},
                 {"0A", "2007", "Mes Erroneo"},
                 {"1'", "2007", "Mes Erroneo"},
                 {"1", "1ABC", "Año Erroneo"}};
    // In this variant a letter, a quote or month 13 is refused. Month 1 passes, so the last case
    // fails only on its year.
    for (const auto& c : malos) {
        port.registros.clear();
        Teclea(f->TXTMes, QString::fromLatin1(c.mes));
        Teclea(f->TXTAnio, QString::fromLatin1(c.anio));
        Pulsa(f->CMDAceptar);
        // Each bad case must raise exactly one error message and write nothing, so the list keeps
        // its single row.
        ASSERT_EQ(port.registros.size(), 1u) << c.mes << "/" << c.anio;
        EXPECT_EQ(port.registros[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Indices de Ajuste"));
        EXPECT_EQ(port.registros[0].icono, Icono::Error);
    }
    EXPECT_EQ(f->LSTTabla->count(), 1);
    // A blank month or year does nothing at all.
    port.registros.clear();
    // An empty month makes Aceptar return without any message.
    Teclea(f->TXTMes, QString());
    Pulsa(f->CMDAceptar);
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(FRMCotizacionTest, PeruTecleaSieteDecimalesYGuardaSeis) {
    Sesion().Parametros.Pais = QStringLiteral("R");
    Abre();
    f->TABTablas->setCurrentIndex(1);
    EXPECT_EQ(f->TXTIndice[0]->Decimales(), 7);
    // A one-digit month is stored zero-padded, as the key ending 200805 shows.
    Teclea(f->TXTMes, QStringLiteral("5"));
    Teclea(f->TXTAnio, QStringLiteral("2008"));
    Teclea(f->TXTIndice[0], QStringLiteral("1,2345678"));
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla(QStringLiteral("CG101200805"), cn()).left(20),
              QString(12, u' ') + QStringLiteral("1.234568"));
}

// A rate whose text overflows its 10-character slot is refused before anything is written, and the
// message names the field by its 1-based number.
TEST_P(FRMCotizacionTest, UnValorQueNoCabeNoSeGraba) {
    Abre();
    Teclea(f->TXTFecha, QStringLiteral("01012008"));
    Teclea(f->TXTCotizacion[0], QStringLiteral("1234567890"));
    Pulsa(f->CMDAceptar);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CGUS120080101"), cn()).isEmpty());
    EXPECT_EQ(Mensajes(), QStringList({QStringLiteral(
                              "Mensaje|Cotizaciones|Cotización 1: el valor no cabe en 10 caracteres")}));
    // What was typed stays for the person to correct.
    EXPECT_DOUBLE_EQ(f->TXTCotizacion[0]->Valor(), 1234567890);
}

// The fixed-asset form labels its tab without an accelerator and its single index as Indice de
// Ajuste 1.
TEST_P(FRMCotizacionAFTest, PeriodosDeActivoFijo) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cotizaciones/Indices de Ajuste"));
    EXPECT_EQ(f->TABTablas->tabText(1), QStringLiteral("Indices de Ajuste"));
    ASSERT_EQ(f->TXTCotizacion.size(), 1u);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LBLIndice(0)"))->text(),
              QStringLiteral("Indice de Ajuste 1"));
    f->TABTablas->setCurrentIndex(1);
    // The panel of the tab not in use is disabled.
    EXPECT_FALSE(f->TABTablas->widget(0)->isEnabled());
    EXPECT_TRUE(f->TABTablas->widget(1)->isEnabled());
    // Six index decimals here, against the seven that country R gets.
    EXPECT_EQ(f->TXTIndice[0]->Decimales(), 6);

    const struct {
        const char* mes;
        const char* anio;
        const char* clave;   // written, or nullptr
        const char* mensaje; // shown, or nullptr
    } casos[] = {
        {"T3", "2007", "AF1012007T3", nullptr}, {"5", "2007", "AF101200705", nullptr},
        {"00", "2007", "AF101200700", nullptr}, {"13", "2007", nullptr, "Mes Erroneo"},
        {"T5", "2007", nullptr, "Mes Erroneo"}, {"1-", "2007", nullptr, "Mes Erroneo"},
        {"01", "3000", nullptr, "Año Erroneo"}, {"01", "1ABC", nullptr, "Año Erroneo"},
    };
    // Letter months such as T3 are kept as typed, 5 is padded to 05, and 00 is accepted. Month 13,
    // T5, a punctuation month, year 3000 and a non-numeric year are refused.
    for (const auto& c : casos) {
        port.registros.clear();
        Teclea(f->TXTMes, QString::fromLatin1(c.mes));
        Teclea(f->TXTAnio, QString::fromLatin1(c.anio));
        Teclea(f->TXTIndice[0], QStringLiteral("1,123456"));
        Pulsa(f->CMDAceptar);
        // An accepted period writes the key AF101 + year + month (AF101200705 for 5/2007), shows
        // no message and sends the focus back to the list.
        if (c.clave) {
            EXPECT_EQ(LeeTabla(QString::fromLatin1(c.clave), cn()).left(20),
                      QStringLiteral("            1.123456"))
                << c.mes;
            EXPECT_TRUE(port.registros.empty()) << c.mes;
            // The focus goes back to the list.
            EXPECT_EQ(QApplication::focusWidget(), f->LSTTabla) << c.mes;
        } else {
            ASSERT_EQ(port.registros.size(), 1u) << c.mes << "/" << c.anio;
            EXPECT_EQ(port.registros[0].texto, QString::fromUtf8(c.mensaje)) << c.mes << "/" << c.anio;
            EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Indices de Ajuste"));
            EXPECT_EQ(port.registros[0].icono, Icono::Error);
        }
    }
    // Only the three accepted periods are listed, with 00 first and T3 last.
    EXPECT_EQ(Lineas().size(), 3);
    EXPECT_TRUE(Lineas().first().startsWith(QStringLiteral("00/2007 ")));
    EXPECT_TRUE(Lineas().last().startsWith(QStringLiteral("T3/2007 ")));

    // "&Eliminar" deletes what the fields say, whatever line is selected.
    Elige(0);
    // The month is upper-cased, so t3 names the T3 row even though the first entry (00/2007) is
    // selected, and 00 survives.
    Teclea(f->TXTMes, QStringLiteral("t3"));
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla(QStringLiteral("AF1012007T3"), cn()).isEmpty());
    EXPECT_FALSE(LeeTabla(QStringLiteral("AF101200700"), cn()).isEmpty());
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Confirma la eliminación ?\nT3/2007"));
    Captura(QStringLiteral("cotizaciones-af.png"));
}

// The fixed-asset rate goes under an AF key, and the same date writes no CG row.
TEST_P(FRMCotizacionAFTest, UnaSolaCotizacion) {
    Abre();
    Teclea(f->TXTFecha, QStringLiteral("15052007"));
    Teclea(f->TXTCotizacion[0], QStringLiteral("3,0875"));
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla(QStringLiteral("AFUS120070515"), cn()).trimmed(), QStringLiteral("3.0875"));
    EXPECT_TRUE(LeeTabla(QStringLiteral("CGUS120070515"), cn()).isEmpty());
    // With one rate, the list line is the date, a space, then the 10-character slot, which gives 1
    // + 4 spaces before 3.0875.
    EXPECT_EQ(Lineas(), QStringList({QStringLiteral("15/05/2007     3.0875")}));
}

// Instantiates the parameterised suite; gtest runs TEST_P cases only once their suite is
// instantiated.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMCotizacionTest);
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMCotizacionAFTest);

} // namespace
