#pragma once
#include "accounts/ListaTabla.h"
#include "data/RegistrosCotizaciones.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Conexion;

// Exchange rates and adjustment indices in TABLASC. Keys: "CGUS1"/"AFUS1" + YYYYMMDD (rates),
// "CG101" + YYYYMM (monthly indices), "AF101" + YYYY + period (asset indices by month "01"-"12",
// quarter "T1"-"T4" or year "00"). Key order is date order.

inline const QString kPrefijoCotizacion = QString::fromLatin1(kFormatoCotizacion.clave);
inline const QString kPrefijoIndice = QString::fromLatin1(kFormatoIndice.clave);
inline const QString kPrefijoCotizacionAF = QString::fromLatin1(kFormatoCotizacionAF.clave);
inline const QString kPrefijoIndiceAF = QString::fromLatin1(kFormatoIndiceAF.clave);

struct Cotizacion {
    double tasa1 = 0;
    double tasa2 = 0;
    bool encontrada = false;
    QDate fecha; // of the rate found
};
// The latest accounting rate dated on or before `fecha` ("YYYYMMDD"); zeros when there is none.
// Only that one row is read.
Cotizacion LeeCotizacion(const QString& fecha, Conexion& cn);
// The accounting indices of the months "YYYYMM" desde to hasta, in order, with their periods.
std::vector<std::pair<QString, RegistroIndice>> IndicesEntre(const QString& desde, const QString& hasta,
                                                             Conexion& cn);
// Index `columna` (1 to 3) of the accounting month "YYYYMM"; 0 when it has no row.
double LeeIndice(const QString& periodo, int columna, Conexion& cn);

struct IndiceAF {
    double valor = 0;
    bool encontrado = false;
};
// Asset index `columna` of the month "YYYYMM": the month's row, else its quarter's, else the
// year's (the last step left out when `conAnio` is false, as the closing-month check asks).
IndiceAF LeeIndiceAF(const QString& periodo, int columna, Conexion& cn, bool conAnio = true);

// The period fields of the dialogs, as typed. Digits only: a year of 1 to 4 digits, a month of
// 1 or 2 digits; the asset dialog also takes the quarters "T1" to "T4" and "00" for the year.
// The text of the refusal ("Año Erroneo", "Mes Erroneo"), or the key's period (YYYYMM or YYYY
// + period) when both are right.
struct PeriodoTecleado {
    QString periodo; // empty when refused
    QString error;
    bool anioErroneo = false;
};
PeriodoTecleado PeriodoIndice(const QString& anio, const QString& mes);
PeriodoTecleado PeriodoIndiceAF(const QString& anio, const QString& mes);

// Keys of a dated rate and of an index period.
QString ClaveCotizacion(const QString& prefijo, const QDate& fecha);
QString ClaveIndice(const QString& prefijo, const QString& periodo);

// The list lines: "DD/MM/YYYY" for a rate, "MM/YYYY" for an index ("T2/2007", "00/2007" for the
// asset periods), a blank, then FUNCION right-trimmed (the values in their right-aligned fields).
QString TextoFilaCotizacion(const FilaTabla& fila);
QString TextoFilaIndice(const FilaTabla& fila);
// What a row's key holds: the rate's date; the index's year and period.
QDate FechaDeClave(const QString& clave);
QString AnioDeClave(const QString& clave);
QString MesDeClave(const QString& clave);

// Decimals an accounting index is typed with: 7 in Peru (Pais "R"), else 4.
int DecimalesIndiceContable(const QString& pais);
// What is stored of a typed accounting index: in Peru rounded to 6 decimals.
double IndiceContableAlmacenado(double tecleado, const QString& pais);
