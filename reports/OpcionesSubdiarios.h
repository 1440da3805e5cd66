#pragma once
#include "data/Fecha.h"
#include <QString>
#include <QStringList>

struct ParametrosGenerales;
struct LadoListado;

// What the subledger listings and their cost-centre and business-area twins list: the code
// column of the entry lines, its master table and groupings, on the books or the budget.
struct DimensionListado {
    enum class Clase { Subdiario, CCosto, ANegocio };
    Clase clase = Clase::Subdiario;
    bool libros = true;
    QString modo;             // "SU" subledgers; "CC", "AN", "AP", "CR" as the menu opens them
    QString columna;          // SUBDIARIO / CCOSTO / ANEGOC
    QString maestro;          // SUBDIARI / CCOSTOS / CCOSTO2
    QString claveMaestro;     // NUMERO / CCOSTO
    QString renglones;        // ASIENTOI / ASIENTPI
    QString agrupaciones;     // section names: "CG021" / "CG221" (none for subledgers)
    QString prefijoTitulos;   // level titles: "CG151" / "CG251"
    QString permiso;          // "LS", "LC", "LA", "LB", "LD"
    QString caption;          // the form's caption
    QString encabezadoCodigo; // column heading of the code (12)
    QString encabezadoNombre; // column heading of its name
    bool Subdiarios() const { return clase == Clase::Subdiario; }
    // "CC" or "AN", the dimension of SaldoCCosto.
    QString Saldos() const { return clase == Clase::ANegocio ? QStringLiteral("AN") : QStringLiteral("CC"); }
    // The chart the lines' accounts belong to.
    const LadoListado& Cuentas() const;
    const QString& Estructura(const ParametrosGenerales& p) const;
    // Characters of a code that make its section: 1 for subledgers, else the first level's
    // length (outside 1 to 4: 1).
    int LargoSeccion(const ParametrosGenerales& p) const;
    Fecha IngresoDesde(const ParametrosGenerales& p) const;
    Fecha IngresoHasta(const ParametrosGenerales& p) const;
};
// "SU" the subledgers; "CC" and "AN" cost centres and business areas of the books; "AP" business
// areas of the budget; any other cost centres of the budget.
const DimensionListado& DimensionDeModo(const QString& modo);

// The kinds of `OPTListado`: 1 by date, 2 ledger, 3 trial balance, 4 summary by voucher code,
// 5 by account, 6 sales VAT book, 7 purchase VAT book (subledgers only).
enum class TipoSubdiario { Fecha = 1, Mayor, SumasSaldos, Comprobantes, Cuentas, IvaVentas, IvaCompras };

struct OpcionesSubdiarios {
    TipoSubdiario tipo = TipoSubdiario::Fecha;
    QString modo = QStringLiteral("SU");
    bool extranjera = false; // `OPTMoneda` "E"
    Fecha desde = 0;         // 0: blank (01/01/1900)
    Fecha hasta = 0;         // 0: blank (31/12/2099)
    QString codigoDesde;     // subledger, cost centre or business area; "/" first: a mask (not subledgers)
    QString codigoHasta;
    QStringList codigosElegidos; // `CMDSelMul`, kind 2 of cost centres and business areas
    QString cuentaDesde;         // kind 5
    QString cuentaHasta;
    QString comprobanteDesde; // kind 4
    QString comprobanteHasta;
    bool detalle = false;  // kinds 4 and 5: the movements before the summary
    double cotizacion = 0; // kind 3 in foreign currency; 0 or less counts as 1
    QString fechaListado;  // printed after "Fecha : "
};

// The item caption without "&" ("Mayor de Areas de Negocios" for business areas).
QString NombreListadoSubdiario(TipoSubdiario tipo, const DimensionListado& d);
// The kinds a dimension offers: 7 for subledgers, 5 otherwise.
int TiposDe(const DimensionListado& d);
// The command-line names: "subdiarios-fecha", ..., "iva-compras"; "ccostos-diario", ... and their
// "anegocio-" twins. `presupuesto` chooses the budget side of the cost centres and business areas.
bool TipoSubdiarioDeNombre(const QString& nombre, bool presupuesto, TipoSubdiario& tipo, QString& modo);
// Why the options cannot run, or empty.
QString ControlaOpcionesSubdiario(const OpcionesSubdiarios& o);

// What the form enables for a kind; no widgets here.
struct HabilitacionSubdiario {
    bool cuentas = false;      // the account range (kind 5)
    bool comprobantes = false; // the voucher-code range (kind 4)
    bool detalle = false;      // "D&etalle" (kinds 4 and 5)
    bool seleccion = false;    // "....", the picked codes (kind 2 of cost centres and business areas)
    bool cotizacion = false;   // the rate (kind 3 of cost centres and business areas in foreign currency)
};
HabilitacionSubdiario HabilitaSubdiario(TipoSubdiario tipo, const DimensionListado& d, bool extranjera);
