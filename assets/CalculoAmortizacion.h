#pragma once
#include "data/Fecha.h"
#include <QString>
#include <functional>

class Conexion;
struct Avance;
struct ParametrosGenerales;

// The depreciation and revaluation run ("Procedimiento de Cálculo") over a range of assets.

inline const QString kTituloCalculo = QStringLiteral("Procedimiento de Cálculo");

struct OpcionesCalculo {
    QString desde, hasta; // asset numbers; a blank "hasta" reaches the last asset
    QString libro = QStringLiteral("C");
    Fecha anterior = 0;
    Fecha actual = 0;
    int unidades = 0; // life units of one period for life type "A", 0 to 99
    int columna = 1;  // index column 1 to 3
};

// The track's last closing ("C" book, "I" tax); 0 when it was never closed.
Fecha UltimoCierreAF(const ParametrosGenerales& p, const QString& libro);
// Where the track's next period starts: its last closing, or the previous procedure date while
// the track was never closed.
Fecha PeriodoAnteriorPorDefecto(const ParametrosGenerales& p, const QString& libro);
// The form's defaults for a track: the period as above, the current procedure date and the units
// of the company's settings.
OpcionesCalculo OpcionesPorDefecto(const ParametrosGenerales& p, const QString& libro);

// The first check the options fail, as the person is told it (error icon), or empty: among them a
// previous end before the track's last closing. On success
// `indiceCierre` receives the chosen index of the current month.
QString RevisaCalculo(const OpcionesCalculo& o, Conexion& cn, double& indiceCierre);

// Checks, then calculates every asset of the range in one transaction. `cancela` is asked before
// each asset and stops the run when it answers true. Nothing is kept unless every asset was
// written; then the procedure dates, index column, track and units go to the asset settings.
// Tells the outcome under kTituloCalculo; true when committed.
bool CalculaBienes(const OpcionesCalculo& o, Conexion& cn, const Avance& avance,
                   const std::function<bool()>& cancela = {});
