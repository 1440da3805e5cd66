#pragma once
#include "data/Fecha.h"
#include "ui/GrillaSentencia.h"
#include <QString>
#include <QStringList>

struct ConfiguracionBD;
struct ParametrosGenerales;

// The entry browser of one kind: "AS" books, "AT" pending, anything else budget.
struct FamiliaConsulta {
    QString tipo;
    QString caption;
    QString cabecera; // header table
    QString renglones;
    QString layoutCabezas;
    QString layoutItems;
    bool libros = true;          // books period, else the budget one
    bool conComprobantes = true; // the line columns from "Letra" on
};
FamiliaConsulta FamiliaDeConsulta(const QString& tipo);

// The period of a kind's entries.
Fecha InicioPeriodo(const QString& tipo, const ParametrosGenerales& p);
Fecha FinPeriodo(const QString& tipo, const ParametrosGenerales& p);

// The browser shows one entry only when it was opened on a single day with a whole entry
// number (6 characters once trimmed): the drill-down from a ledger line.
bool RestringidoAUnAsiento(Fecha desde, Fecha hasta, const QString& textoParametro);

// Headers between the dates, and the one entry when `asiento` is not empty.
PartesSentencia SQLCabeceras(const FamiliaConsulta& f, Fecha desde, Fecha hasta, const QString& asiento,
                             const ConfiguracionBD& c);
// The lines of one entry.
PartesSentencia SQLRenglones(const FamiliaConsulta& f, Fecha fecha, const QString& asiento,
                             const ConfiguracionBD& c);
