#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "reports/ReporteDefinicion.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class Conexion;
class Interaccion;
struct ParametrosGenerales;

using ValoresColumnas = std::array<Importe, kColumnasReporte>;

// What a report's evaluation leaves: per row (1 to 380) its text (description and months), its
// values and percentages by column, and which rows are totals.
struct ResultadoReporte {
    std::vector<QString> textos = std::vector<QString>(kRenglonesReporte + 1);
    std::vector<ValoresColumnas> valores = std::vector<ValoresColumnas>(kRenglonesReporte + 1);
    std::vector<ValoresColumnas> porcentajes = std::vector<ValoresColumnas>(kRenglonesReporte + 1);
    QSet<int> totales;
    int ultimo = 0; // the highest row number of the report
};

// The evaluation of a report: each row adds up its sequences in key order. A sequence takes the
// amounts of accounts or cost centres (patterns with "?", a second-code filter) into columns by its
// formulas, or sums rows of this report, or takes a row of another report.
class EvaluadorReporte {
public:
    // `decimales`: every value is rounded to them after each addition.
    EvaluadorReporte(const ParametrosGenerales& p, Conexion& cn, Interaccion& port, Fecha desde, Fecha hasta,
                     int decimales);
    // Asked before every code and row; true stops the evaluation.
    std::function<bool()> interrumpe;
    // Row being evaluated, and the highest one.
    std::function<void(int, int)> avance;
    // False when interrupted or when a reference was refused (the person was told).
    bool Evalua(const QString& codigo, ResultadoReporte& r);

    // The ten amount kinds of a code ([1] to [10]) and its 48 monthly movements: local debits
    // [1-12], local credits [13-24], foreign debits [25-36], foreign credits [37-48].
    struct Montos {
        std::array<Importe, kClasesImporte + 1> clase{};
        std::array<Importe, 49> mes{};
    };
    // Formula field `campo` (1 to 10) applied to the columns with the row's month list.
    void AplicaFormula(int campo, const QString& formula, const Montos& m, const QString& meses,
                       ValoresColumnas& v) const;

private:
    bool EvaluaReporte(const QString& codigo, bool principal, ResultadoReporte& r);
    bool Secuencia(const QString& codigo, int renglon, const SecuenciaReporte& s, bool principal,
                   ResultadoReporte& r);
    bool Codigos(const SecuenciaReporte& s, const QString& meses, ValoresColumnas& v);
    Montos MontosCodigo(const QString& codigo, bool ccostos, const QString& filtro, bool presupuesto,
                        bool anterior, const Importe ajustados[2]);
    void Suma(Importe& destino, const Importe& valor) const;

    const ParametrosGenerales& p_;
    Conexion& cn_;
    Interaccion& port_;
    Fecha desde_, hasta_;
    int decimales_;
    QString principal_;
    QHash<QString, ResultadoReporte> referencias_;
};

// Whether code `codigo` matches `mascara`: every position of the mask that is neither "?" nor a
// blank holds the same character in the code.
bool CoincideMascara(const QString& mascara, const QString& codigo);
