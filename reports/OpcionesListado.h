#pragma once
#include "data/Fecha.h"
#include <QString>
#include <QStringList>

struct ParametrosGenerales;

// The tables and settings of the books ("CU") or of the budget (any other mode).
struct LadoListado {
    bool libros = true;
    QString cabeceras;      // ASIENTOC / ASIENTPC
    QString renglones;      // ASIENTOI / ASIENTPI
    QString cuentas;        // CUENTAS / CUENTAP
    QString prefijoTitulos; // "CG031" / "CG131"
    QString permiso;        // "LM" / "LP"
    const QString& Estructura(const ParametrosGenerales& p) const;
    Fecha IngresoDesde(const ParametrosGenerales& p) const;
    Fecha IngresoHasta(const ParametrosGenerales& p) const;
    // The first income-statement account of the side.
    const QString& CtaResultado(const ParametrosGenerales& p) const;
};
const LadoListado& LadoDeModo(const QString& modo);

// The kinds of `OPTListado`.
enum class TipoListado { Diario = 1, Mayor, Balance, SumasSaldos, Ajuste, Gestion, Reportes };

// What the listing form (or the command line) chose.
struct OpcionesListado {
    TipoListado tipo = TipoListado::SumasSaldos;
    QString modo = QStringLiteral("CU");
    bool extranjera = false; // `OPTMoneda` "E"
    int valuacion = 1;       // 1 to 5
    Fecha desde = 0;         // 0: blank (01/01/1900)
    Fecha hasta = 0;         // 0: blank (31/12/2099)
    QString cuentaDesde;     // "/" first: a mask
    QString cuentaHasta;
    QStringList cuentasElegidas; // `CMDSelMul`, the ledger only
    QString asientoDesde;
    QString asientoHasta;
    QString grupo = QStringLiteral("00");
    QString tipoCuenta; // "L", "E" or blank
    int set = 0;
    int nivel = 1;
    bool sinBalanceo = false;
    bool renumera = false;
    int asientoInicial = 1;
    bool cambioHoja = false;
    bool totalMes = false;
    bool imprimeSaldo = false;
    bool formatoPresentacion = false;
    bool convierte = false;
    double cotizacion = 0;
    // The listing's own day, printed after "Fecha: ".
    QString fechaListado;
};

// The item caption without "&" ("Livro Diario" in Brazil); the listing's title in messages.
QString NombreListado(TipoListado tipo, const QString& pais);
// The command-line names: "diario", "mayor", "balance", "sumas-saldos", "ajuste", "gestion".
bool TipoDeNombre(const QString& nombre, TipoListado& tipo);
// "Historico", "Ajustado al Inicio", ...; 4 and 5 name the foreign currency.
QString NombreValuacion(int valuacion, const QString& monedaExtranjera);

// The account range of kinds 2 to 6: bounds padded to 12 ("Hasta" blank = "zzzzzzzzzzzz"), or
// a mask when "Desde" begins with "/", or the lowest and highest picked account.
struct RangoCuentas {
    QString desde;
    QString hasta;
    QString mascara; // empty: no mask
    QStringList elegidas;
    explicit RangoCuentas(const OpcionesListado& o);
    // The same for any code of 12: "Desde", "Hasta" and the picked list; `mascara` false takes a
    // "/" as an ordinary character.
    RangoCuentas(const QString& desde, const QString& hasta, const QStringList& elegidas,
                 bool mascara = true);
    // Within the bounds, the mask and the picked list.
    bool Admite(const QString& cuenta) const;
};

// Lengths L(1)..L(n) of a code structure "n d1 ... dn".
QList<int> LargosNivel(const QString& estructura);
