#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QChar>
#include <QList>
#include <QString>
#include <array>

struct ConfiguracionBD;
struct RegistroBien;

// The six listings of "Listados" over the asset register.
enum class TipoListadoAF { Ajustes = 1, AnexoII, Inventario, Indices, PorCuenta, Bajas };

// "Listado de Ajustes y Amortizaciones", "Anexo II", ... : the kind's caption.
QString CaptionListadoAF(TipoListadoAF tipo);
// The kind of a number 1 to 6; false for anything else.
bool TipoListadoAFDeNumero(int numero, TipoListadoAF& tipo);

// An item of "Orden": its key and caption.
struct OrdenListadoAF {
    QChar clave;
    QString caption;
};
// "Número;N", "Descripción;D", "Responsable;R", "Centro de Costos;C", "Ubicación;U".
QList<OrdenListadoAF> OrdenesListadoAF();

// What the form (or the command line) chose.
struct OpcionesListadoAF {
    TipoListadoAF tipo = TipoListadoAF::Ajustes;
    QChar libro = u'C';      // "C" book track, "I" tax track
    bool extranjera = false; // "Moneda" "E"
    QChar estado = u'T';     // kind 1: "A" active, "B" disposed, "T" all
    Fecha anterior = 0;      // "Fechas Período"
    Fecha actual = 0;
    QString desde, hasta;      // asset numbers; "desde" starting with "/" is a mask
    int formato = 1;           // kind 3: 3 adds the additional description
    int indice = 1;            // kind 4: index column 1 to 3
    int nivel = 1;             // 1 assets, 2 groups, 3 accounts
    bool cambioHoja = false;   // kind 1: a new page at each group
    bool todos = true;         // kind 4: every month, else only those without an index
    bool anioAnterior = false; // kind 6 "Anterior": the previous year's values
    QChar orden = u'N';
    QString fechaListado;
};

// Which options a kind takes, as the form enables them.
struct HabilitacionListadoAF {
    bool moneda, estado, fechas, formato, indice, nivel, cambioHoja, todos, anterior, orden;
};
HabilitacionListadoAF HabilitaListadoAF(TipoListadoAF tipo);

// The order and level a kind really uses: kinds 2, 4, 5 and 6 go by number; kind 2 prints at level
// 3 whatever was chosen.
QChar OrdenEfectivo(const OpcionesListadoAF& o);
int NivelEfectivo(const OpcionesListadoAF& o);

// The reason the options cannot be listed, or empty.
QString ControlaOpcionesListadoAF(const OpcionesListadoAF& o);

// "SELECT * FROM BIENES" with the number range (to-number completed with "z" to 14; no range with a
// mask) and the kind's order.
QString SentenciaListadoAF(const OpcionesListadoAF& o, const ConfiguracionBD& c);

// A mask "desde" (first character "/"): every position 1 to 14 holding neither "/" nor a blank
// must hold the same character in the number.
bool EsMascaraBien(const QString& desde);
bool CumpleMascaraBien(const QString& mascara, const QString& numero);

// Whether an asset with disposal date `baja` (0 none) enters the listing, by the kind, the state
// chosen for kind 1 and the period (Anterior, Actual], compared by day.
bool IncluyeBajaAF(const OpcionesListadoAF& o, Fecha baja);

// The nine amounts of an asset in a listing, with the currency letter printed beside A1.
struct ValoresListadoAF {
    std::array<Importe, 9> a{};
    QString moneda;
};
// `factorDecimales`: the company's; a foreign-currency listing rounds to 2 decimals.
ValoresListadoAF ValoresBienListado(const OpcionesListadoAF& o, const RegistroBien& b, int factorDecimales);
// The rounding of the listing's amounts and sums.
Importe RedondeoListadoAF(const OpcionesListadoAF& o, const Importe& x, int factorDecimales);

// The track's dates of an asset.
Fecha IncorporacionAF(const RegistroBien& b, QChar libro);
Fecha RevaluacionAF(const RegistroBien& b, QChar libro);
Fecha BajaAF(const RegistroBien& b, QChar libro);
