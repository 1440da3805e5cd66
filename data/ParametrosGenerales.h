#pragma once
#include "data/Fecha.h"
#include "data/RegistroFijo.h"
#include <QString>
#include <array>
#include <span>

class Conexion;

// The open company's general settings, loaded from TABLASC (CG00100 to CG00122, AF00101,
// AF00108) plus the workstation values of the settings file. Texts keep the fixed width of
// their positions (blank-padded) unless marked trimmed; dates are day counts, 0 = none.
// The positions noted here are those of the layouts in ParametrosGenerales.cpp.
struct ParametrosGenerales {
    // CG00100
    QString NombreEmpresa = QString(40, u' '); // 1-40
    QString CodigoVariante = QString(4, u' '); // 61-64
    QString Pais = QString(1, u' ');           // 70: blank Argentina, "P", "R", "B", "Z"

    // CG00101
    int DecimalesImporte = 0; // 16
    int FactorDecimales = 1;  // 10^DecimalesImporte below 5, else 1
    QString FormatoImporte = QStringLiteral("##########,###");
    bool NumeraPorMes = true;                     // 29: "A" numbers per year
    int AjusteInflacion = 0;                      // 31
    QString PrefijoAsiento = QString(3, u' ');    // 35-37
    QString LongitudCCosto = QString(1, u' ');    // 39
    bool GeneraAuditoria = false;                 // 69
    bool AuditaDatos = false;                     // 71
    QString DepuracionTotal = QString(1, u' ');   // 73
    QString DepuracionTotalP = QString(1, u' ');  // 75
    QString DiarioReducido = QString(1, u' ');    // 77
    float TasaIva = 0;                            // 79-83, "." as decimal point
    QString ControlKVT = QString(1, u' ');        // 85
    QString TituloListado = QString(1, u' ');     // 87
    QString NoActualizaSaldos = QString(1, u' '); // 89

    // CG00103: level count followed by the level lengths.
    QString EstructuraCuentas = QString(10, u' ');  // 1-10
    QString EstructuraCuentasP = QString(10, u' '); // 21-30
    QString EstructuraCCostos = QString(10, u' ');  // 41-50
    QString EstructuraANegocio = QString(10, u' '); // 61-70
    QString LongitudANegocio = QString(1, u' ');    // 62

    // CG00107, "YYYYMMDD".
    // The entry windows are 01/01/1990 to 31/12/1999 when their fields are blank.
    Fecha IngresoDesde = 0;      // 1-8
    Fecha IngresoHasta = 0;      // 11-18
    Fecha UltimaDepuracion = 0;  // 21-28
    Fecha AjusteDesde = 0;       // 31-38
    Fecha AjusteHasta = 0;       // 41-48
    Fecha IngresoDesdeP = 0;     // 71-78
    Fecha IngresoHastaP = 0;     // 81-88
    Fecha UltimaDepuracionP = 0; // 91-98

    // CG00108
    QString MonedaLocal = QString(9, u' ');        // 21-29
    QString MonedaExtranjera = QString(9, u' ');   // 31-39
    QString DiferenciaBalanceo = QString(5, u' '); // 51-55, a number with "." as decimal point

    // CG00109, trimmed.
    QString CtaResultado1;       // 31-42
    QString CtaResultado2;       // 51-62
    QString CtaResultadoNoAsig;  // 71-82
    QString CtaResultado1P;      // 1-12
    QString CtaResultado2P;      // 16-27
    QString CtaResultadoNoAsigP; // 86-97

    // CG00121 and CG00122, trimmed.
    QString Direccion;    // 1-35
    QString Localidad;    // 41-60
    QString CodigoPostal; // 66-70
    QString Provincia;    // 1-30
    QString Telefonos;    // 31-50
    QString Cuit;         // 51-65

    // AF00101; dates "DDMMYYYY".
    std::array<int, 3> DecimalesIndice{};         // 6, 7, 8
    int UnidadesContable = 0;                     // 11-12
    int UnidadesImpositivo = 0;                   // 13-14
    int UltimoIndiceContable = 0;                 // 18: index column of the last book calculation
    int UltimoIndiceImpositivo = 0;               // 19: the same, tax
    QString UltimoTipoCalculo = QString(1, u' '); // 21
    QString CriterioAF = QString(1, u' ');        // 25
    QString CentroCostosAF = QString(1, u' ');    // 29
    QString CopiasEnCierre = QString(1, u' ');    // 31
    Fecha PeriodoAnteriorAF = 0;                  // 41-48
    Fecha PeriodoActualAF = 0;                    // 51-58
    QString CtaNoAsigAF = QString(12, u' ');      // 59-70
    Fecha UltimoCierreContable = 0;               // 81-88
    Fecha UltimoCierreImpositivo = 0;             // 91-98

    // AF00108
    QString NoAjustaAmortizados = QString(1, u' ');   // 16
    QString AmortizacionConAjuste = QString(1, u' '); // 17

    // Workstation values of "Varios".
    bool Tiempo = false; // "Tiempo" is "1"
    int VersionExcel = 0;
    int VersionWord = 0;
    QString Idioma;
};

// Reads the company's settings from `cn` and this workstation's values.
ParametrosGenerales CargaDatosGenerales(Conexion& cn);
// The same for the open company, into Sesion().Parametros (and the session's company name
// and country).
void CargaDatosGenerales();

// The layouts of the general data rows (CG00100 to CG00122) and of the fixed-asset rows
// (AF00101, AF00108), in key order.
std::span<const RegistroFijo<ParametrosGenerales>> RegistrosGenerales();
std::span<const RegistroFijo<ParametrosGenerales>> RegistrosActivoFijo();
// The layout of one of those rows, by its key; a key without one is a mistake in the code.
const RegistroFijo<ParametrosGenerales>& RegistroGeneral(const char* clave);
