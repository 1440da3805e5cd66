/*
 * Tests the regional-settings check and where its input comes from. VerificaConfiguracionRegional
 * takes the decimal, thousands and list separators, the currency symbol and the leading-zero flag.
 * It returns an empty string when the set is accepted, or else the name of the failing case.
 * ConfiguracionDeLocale builds that set from a QLocale, and LeeConfiguracionRegional reads it from
 * the registry's "Intl" section, taking each missing key from the system locale.
 * ControlInternacional reads and checks the settings, then copies the separators and MaxLength
 * into the session.
 */
#include "app/Internacional.h"
#include "app/tests/support/RegistroTemporal.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Only two sets are accepted: decimal comma with thousands dot, or the reverse, each with list
// ";", currency "$" and leading zero "1". A separator clash gives "Internacional", another
// currency gives "Currency", and leading zero "0" with "$" gives "iLZero". One row has both bad
// separators and a bad currency, and it shows that the separator case is reported first.
TEST(Internacional, CasosEnOrden) {
    // decimal, thousands, list, currency, leading zero -> case
    const std::tuple<const char*, const char*, const char*, const char*, const char*, const char*> casos[] = {
        {",", ".", ";", "$", "1", ""},
        {".", ",", ";", "$", "1", ""},
        {",", ",", ";", "$", "1", "Internacional"},
        {",", ".", ".", "$", "1", "Internacional"},
        {";", ".", ";", "$", "1", "Internacional"},
        {",", ".", ".", "U$S", "0", "Internacional"}, // the separators win
        {".", ",", ";", "U$S", "1", "Currency"},
        {".", ",", ";", "€", "0", "Currency"},
        {".", ",", ";", "$", "0", "iLZero"},
    };
    // EXPECT_EQ keeps going after a failure, so the streamed values name the row that failed.
    for (const auto& [decimal, miles, lista, moneda, cero, caso] : casos)
        EXPECT_EQ(VerificaConfiguracionRegional({decimal, miles, lista, moneda, cero}), caso)
            << decimal << miles << lista << moneda << cero;
}

// The decimal, thousands and currency come from each locale, but all four locales give ";" as the
// list separator and "1" as the leading zero. The C locale names no currency, yet it yields "$".
TEST(Internacional, LoQueDaCadaLocale) {
    // decimal, thousands, list, currency
    const std::tuple<QLocale, const char*, const char*, const char*, const char*> casos[] = {
        {QLocale(QLocale::Spanish, QLocale::Argentina), ",", ".", ";", "$"},
        {QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", ";", "$"},
        {QLocale::c(), ".", ",", ";", "$"}, // names no currency
        {QLocale(QLocale::German, QLocale::Germany), ",", ".", ";", "€"},
    };
    for (const auto& [locale, decimal, miles, lista, moneda] : casos) {
        const ConfiguracionRegional c = ConfiguracionDeLocale(locale);
        // Comparing whole tuples puts all five fields into one failure message.
        EXPECT_EQ(std::tuple(c.decimal, c.miles, c.lista, c.moneda, c.ceroIzquierda),
                  std::tuple(QString(decimal), QString(miles), QString(lista), QString(moneda), QString("1")))
            << locale.name().toStdString();
    }
    // The system's own separators never fail the check by themselves.
    EXPECT_EQ(VerificaConfiguracionRegional(ConfiguracionDeLocale(QLocale(QLocale::English))), "");
}

// The session is reset before and after each test, so values that ControlInternacional writes into
// Sesion() do not carry over; registro holds the registry writes for the test's lifetime.
class InternacionalRegistro : public ::testing::Test {
protected:
    void SetUp() override { ReiniciaSesion(); }
    void TearDown() override { ReiniciaSesion(); }
    RegistroTemporal registro;
};

TEST_F(InternacionalRegistro, LaSeccionIntlManda) {
    // With no Intl keys written, all four fields equal the ones derived from the system locale.
    const ConfiguracionRegional sistema = ConfiguracionDeLocale(QLocale::system());
    ConfiguracionRegional c = LeeConfiguracionRegional();
    EXPECT_EQ(std::tuple(c.decimal, c.miles, c.lista, c.moneda),
              std::tuple(sistema.decimal, sistema.miles, sistema.lista, sistema.moneda));

    GrabaRegistro("Intl", "sDecimal", "#");
    GrabaRegistro("Intl", "sCurrency", "U$S");
    c = LeeConfiguracionRegional();
    EXPECT_EQ(c.decimal, "#");
    EXPECT_EQ(c.moneda, "U$S");
    EXPECT_EQ(c.miles, sistema.miles); // keys that are not there come from the system

    // A section and key written in another case replace the earlier "#", so the lookup ignores
    // case in both names.
    GrabaRegistro("intl", "SDECIMAL", ",");
    GrabaRegistro("Intl", "sThousand", ",");
    GrabaRegistro("Intl", "sList", ";");
    GrabaRegistro("Intl", "iLZero", "0");
    c = LeeConfiguracionRegional();
    EXPECT_EQ(std::tuple(c.decimal, c.miles, c.lista, c.moneda, c.ceroIzquierda),
              std::tuple(QString(","), QString(","), QString(";"), QString("U$S"), QString("0")));
}

// The quote and the bar are accepted as thousands and list separators, and MaxLength is copied
// into the session word for word. A list separator equal to the thousands separator then fails as
// "Internacional"; once that is fixed, the "Gs." currency fails as "Currency".
TEST_F(InternacionalRegistro, ControlGuardaSeparadoresYMaxLength) {
    GrabaRegistro("Intl", "sDecimal", ".");
    GrabaRegistro("Intl", "sThousand", "'");
    GrabaRegistro("Intl", "sList", "|");
    GrabaRegistro("Intl", "sCurrency", "$");
    GrabaRegistro("Intl", "iLZero", "1");
    GrabaRegistro("Varios", "MaxLength", "1 informa");
    EXPECT_EQ(ControlInternacional(), "");
    const ContextoSesion& s = Sesion();
    EXPECT_EQ(std::tuple(s.SeparadorDecimal, s.SeparadorMiles, s.SeparadorLista, s.MaxLength),
              std::tuple(QString("."), QString("'"), QString("|"), QString("1")));

    GrabaRegistro("Intl", "sList", "'");
    EXPECT_EQ(ControlInternacional(), "Internacional");
    GrabaRegistro("Intl", "sList", ";");
    GrabaRegistro("Intl", "sCurrency", "Gs.");
    EXPECT_EQ(ControlInternacional(), "Currency");
}

} // namespace
