#pragma once
#include <QLocale>
#include <QString>

// The regional settings the system needs to run: three different separators, "$" as the
// currency symbol and leading zeros.
struct ConfiguracionRegional {
    QString decimal;       // sDecimal
    QString miles;         // sThousand
    QString lista;         // sList
    QString moneda;        // sCurrency
    QString ceroIzquierda; // iLZero: "0" shows ".5" instead of "0.5"
};

// What a locale gives: it names no list separator, so ";" is taken unless the locale uses it
// for numbers, and "$" stands for a locale without a currency symbol. Leading zeros are always on.
ConfiguracionRegional ConfiguracionDeLocale(const QLocale& locale);
// Each key of the section "Intl" of the settings file that is present, the system locale's
// value for the others.
ConfiguracionRegional LeeConfiguracionRegional();

// The case that stops the program, "" when the settings are fine. In this order:
// "Internacional" (two separators alike), "Currency" (symbol not "$"), "iLZero" ("0").
QString VerificaConfiguracionRegional(const ConfiguracionRegional& c);
// The text shown for a case.
QString TextoResolucion(const QString& caso);

// Start-up step: reads the settings, keeps the separators and "MaxLength" in the session and
// returns the failed case, "" when the program may go on.
QString ControlInternacional();
