#pragma once
#include "assets/RegistroBien.h"
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QHash>
#include <QString>
#include <optional>

class Conexion;

// The depreciation and revaluation of one asset on one track, without the database.

// "YYYYMMDD" one month earlier ("M"), one day earlier ("D"), unchanged otherwise.
QString NuevaFecha(const QString& fecha, const QString& indicador);

// The currency ("AF061") and asset index ("AF101") rows of TABLASC, loaded once per run.
class TablasCalculo {
public:
    // Every row, however many: a look-up never misses a row that exists.
    void Carga(Conexion& cn);
    void Agrega(const QString& clave, const QString& funcion);
    // FUNCION of the trimmed key.
    std::optional<QString> FLeoTabla(const QString& clave) const;
    // Divisor of a currency to the current one: 1 when the currency is not in the table.
    double Divisor(const QString& moneda) const;
    // Index `columna` of the row of the month "YYYYMM", else of its quarter, else (with `conAnio`)
    // of its year. None when no row is found.
    std::optional<double> Indice(const QString& periodo, int columna, bool conAnio) const;

private:
    QHash<QString, QString> filas_;
};

// What the calculation needs of the company and of the form.
struct ReglasCalculo {
    QString libro = QStringLiteral("C"); // "C" book, "I" tax
    Fecha anterior = 0;                  // previous period end
    Fecha actual = 0;                    // current period end
    double unidades = 0;                 // life units of one period for life type "A"
    int columna = 1;                     // index column 1 to 3
    int decimalesIndice = 4;
    double indiceCierre = 0; // chosen index of the current month
    QString pais = QStringLiteral(" ");
    QString criterio = QStringLiteral(" "); // "M" monthly, "A" annual disposals
    bool noAjustaAmortizados = false;
    bool variante = false;   // customer variant "NOLF"
    int factorDecimales = 1; // of the company's amounts
    int decimalesImporte = 0;
};

enum class EstadoBien { Omitido, Agotado, Revertido, Normal };

// The computed columns of one asset on one track.
struct CalculoBien {
    EstadoBien estado = EstadoBien::Normal;
    Importe VAct, PerML, PerME, AcML, AcME, Aj, NetML, NetME, VCie, ACie, PerSA;
    double k = 0;
    double n = 0;
};

// The asset's computed columns, or the message that stops the run (a missing base index).
struct ResultadoBien {
    std::optional<CalculoBien> calculo;
    QString error;
};
ResultadoBien CalculaBien(const RegistroBien& b, const ReglasCalculo& r, const TablasCalculo& t);

// The UPDATE that stores `c` on the asset; PerSA only when the company keeps that column.
QString SentenciaCalculo(const QString& numero, const CalculoBien& c, const QString& libro, bool conAjuste,
                         Conexion& cn);
