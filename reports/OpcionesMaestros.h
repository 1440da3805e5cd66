#pragma once
#include <QList>
#include <QString>

struct ConfiguracionBD;
struct ParametrosGenerales;

// The master tables the two master-data listing forms list.
enum class TipoMaestro { Cuentas, CuentasPresupuesto, CCostos, ANegocios, Subdiarios };

// "CU" the chart of accounts, any other mode the budget chart.
TipoMaestro MaestroDeModoCuentas(const QString& modo);
// "CC" cost centres, "AN" business areas, any other mode the subledgers.
TipoMaestro MaestroDeModoCCostos(const QString& modo);
// The command-line names: "cuentas" (the budget chart with `presupuesto`), "ccostos", "anegocio"
// and "subdiarios-maestro".
bool MaestroDeNombre(const QString& nombre, bool presupuesto, TipoMaestro& tipo);
bool EsListadoCuentas(TipoMaestro tipo);
// The form's caption, also the subject of the listing's title.
QString CaptionMaestro(TipoMaestro tipo);
// The caption of the code range's frame.
QString MarcoCodigosMaestro(TipoMaestro tipo);
// The menu mode that opens the kind's form.
QString ModoMaestro(TipoMaestro tipo);

// An item of `OPTOrden`: its key and caption.
struct OrdenMaestro {
    QChar clave;
    QString caption;
};
// N number, A name, and E equivalence (accounts) or X first-level group and name (the others).
QList<OrdenMaestro> OrdenesMaestro(TipoMaestro tipo);

// What a master-data listing form (or the command line) chose; ranges as typed.
struct OpcionesMaestro {
    TipoMaestro tipo = TipoMaestro::Cuentas;
    QChar orden = u'N';
    QString codigoDesde, codigoHasta;
    QString nombreDesde, nombreHasta;
    QString equivalenciaDesde, equivalenciaHasta; // accounts only
    bool planCuentas = false;                     // "&Formato Plan de Cuentas"
    bool imputables = false;                      // "&Imputables"
    bool presupuesto = false;                     // "&Presupuesto": budget control columns and balances
    QString sqlAdicional;                         // "S&QL Adic."
    QString fechaListado;
};

// The range fields' maximum lengths: code, name, equivalence.
inline constexpr int kLargoCodigoMaestro = 12;
inline constexpr int kLargoNombreMaestro = 30;
inline constexpr int kLargoEquivalencia = 9;

// Both bounds given and "Hasta" below "Desde", compared padded to `largo`.
bool RangoInvertido(const QString& desde, const QString& hasta, int largo);
// The message of an inverted range.
QString MensajeRangoInvertido();

// The statement of a listing, or the reason it cannot be built (shown under the form's caption).
struct SentenciaMaestro {
    QString sql;
    QString rechazo;
};
SentenciaMaestro ArmaSentenciaMaestro(const OpcionesMaestro& o, const ParametrosGenerales& p,
                                      const ConfiguracionBD& c);
