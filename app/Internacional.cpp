/*
 * Collects the decimal, group and list separators, the currency symbol and the leading-zero
 * setting from the system locale, then overrides them with any non-empty values in the "Intl"
 * section of the workstation settings. ControlInternacional runs the steps in order: it reads the
 * settings, stores the three separators and MaxLength in the session, and returns the name of the
 * first check that fails. TextoResolucion turns that name into the message the user sees.
 */
#include "app/Internacional.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"

ConfiguracionRegional ConfiguracionDeLocale(const QLocale& locale) {
    ConfiguracionRegional c;
    c.decimal = locale.decimalPoint();
    c.miles = locale.groupSeparator();
    // The locale names no list separator, so one is picked that the number separators do not
    // already use. Example: decimal "," and group "." give ";", while a decimal ";" gives ",".
    c.lista = (c.decimal == u";" || c.miles == u";") ? QStringLiteral(",") : QStringLiteral(";");
    c.moneda = locale.currencySymbol(QLocale::CurrencySymbol);
    if (c.moneda.isEmpty()) c.moneda = QStringLiteral("$");
    c.ceroIzquierda = QStringLiteral("1");
    return c;
}

ConfiguracionRegional LeeConfiguracionRegional() {
    ConfiguracionRegional c = ConfiguracionDeLocale(QLocale::system());
    const QString intl = QStringLiteral("Intl");
    const std::pair<const char*, QString*> claves[] = {{"sDecimal", &c.decimal},
                                                       {"sThousand", &c.miles},
                                                       {"sList", &c.lista},
                                                       {"sCurrency", &c.moneda},
                                                       {"iLZero", &c.ceroIzquierda}};
    for (const auto& [clave, destino] : claves) {
        const QString valor = LeeRegistro(intl, QString::fromLatin1(clave));
        // A missing or empty key keeps the locale's value, so a blank entry never empties a field.
        if (!valor.isEmpty()) *destino = valor;
    }
    return c;
}

QString VerificaConfiguracionRegional(const ConfiguracionRegional& c) {
    // The checks run in a fixed order, so a separator clash is reported even when the currency or
    // the leading zero is also wrong.
    if (c.decimal == c.miles || c.decimal == c.lista || c.miles == c.lista)
        return QStringLiteral("Internacional");
    if (c.moneda != u"$") return QStringLiteral("Currency");
    if (c.ceroIzquierda == u"0") return QStringLiteral("iLZero");
    return {};
}

QString TextoResolucion(const QString& caso) {
    if (caso == u"Internacional")
        return QStringLiteral(
            "Ud. se encuentra utilizando dos caracteres similares para identificar el punto "
            "decimal, separador de miles o separador de listas.\n\nSe recomienda modificar "
            "dichos datos en el panel de control.");
    if (caso == u"Currency")
        return QStringLiteral("El símbolo de la moneda que Ud. está utilizando no es el $.\n\nDebe modificar "
                              "dicho símbolo en el panel de control para acceder al sistema.");
    if (caso == u"iLZero")
        return QStringLiteral(
            "Debe modificar el seteo Internacional del Panel de Control para que utilice ceros "
            "a la izquierda.");
    return {};
}

QString ControlInternacional() {
    const ConfiguracionRegional c = LeeConfiguracionRegional();
    ContextoSesion& s = Sesion();
    s.SeparadorDecimal = c.decimal;
    s.SeparadorMiles = c.miles;
    s.SeparadorLista = c.lista;
    // Only the first character of the setting is kept, and an empty setting stays empty.
    s.MaxLength = LeeRegistro(QStringLiteral("Varios"), QStringLiteral("MaxLength")).left(1);
    return VerificaConfiguracionRegional(c);
}
