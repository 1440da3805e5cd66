#pragma once
#include "data/ConfiguracionBD.h"
#include "ui/GrillaCampo.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// Column filters: each column's filter text is a value or "from | to".

struct PartesFiltroTexto {
    QString desde;
    QString hasta; // empty for a single value
};
PartesFiltroTexto PartesFiltro(const QString& texto);
// The filter text the dialog leaves: `desde` alone when both are equal.
QString TextoFiltro(const QString& desde, const QString& hasta);

// A filter read for a field's type: numbers as double, dates as QDate, texts trimmed.
struct CriterioFiltro {
    int columna = -1; // the grid column it applies to
    TipoCampo tipo = TipoCampo::Texto;
    QVariant desde;
    QVariant hasta; // invalid: the value must equal `desde`

    bool Cumple(const QVariant& valor) const;
};

// nullopt when a date bound is no "dd/mm/yyyy" date.
std::optional<CriterioFiltro> LeeCriterioFiltro(const QString& texto, TipoCampo tipo, int columna,
                                                LectorNumero lector);

// The criterion as a condition on `campo` (qualified): "F =  100" or "(F>= 100 AND F<= 200)";
// dates through FechaSQLDatos, texts through the text literal builder.
QString CondicionFiltroSQL(const CriterioFiltro& c, const QString& campo, const ConfiguracionBD& cfg);

// " WHERE c1 AND c2 ", or " AND ..." when the grid's condition already holds a WHERE; empty
// without conditions.
QString ParteFiltro(const QStringList& condiciones, const QString& condicionGrilla);
