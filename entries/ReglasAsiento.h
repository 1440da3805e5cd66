#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "entries/ComandosAsiento.h"
#include <QString>
#include <optional>
#include <vector>

// The entry editor's rules that need no database: numbering, the operation locks of each
// command, the checks before a command, the proposals and the balancing.

// The stored entry number of a typed one: the rightmost characters, right-aligned with zeros in
// 6 minus the prefix's length, after the prefix ("57" with "A" gives "A00057"; retyping "A00057"
// keeps it).
QString NumeroAsiento(const QString& tecleado, const QString& prefijo);
// Zero-padded to `largo` digits ("7" → "0007"); blank stays blank.
QString CeroIzquierda(const QString& texto, int largo);

// The lock positions of the command whose menu code is `comando` (entry or line), from the
// commands' tables; none for an unknown code. Every one must be "N".
std::vector<int> BloqueosComando(const QString& comando);
std::vector<int> BloqueosComandoRenglon(const QString& comando);
// The first lock of the command held by the lock text, or 0.
int BloqueoQueImpide(const std::vector<int>& posiciones, const QString& bloqueos);

// The entry a command acts on, as the header grid shows it.
struct AsientoGrilla {
    Fecha fecha = 0;
    QString asiento;
    QString origen;
};
struct PeriodoAsientos {
    Fecha desde = 0;
    Fecha hasta = 0;
    bool Contiene(Fecha f) const { return f >= desde && f <= hasta; }
};

// The checks before an entry command on an entry: the date inside the period (lock 6 "N"), the
// origin (lock 10 "S") and the closing numbers. The refusal text, or empty. By menu code, an
// unknown one getting the date check only.
QString ControlPrevio(ComandoAsiento comando, const AsientoGrilla& a, const QString& bloqueos,
                      const PeriodoAsientos& periodo);
QString ControlPrevio(const QString& comando, const AsientoGrilla& a, const QString& bloqueos,
                      const PeriodoAsientos& periodo);

// "N": the refusal when the user may only use today's date and today is outside the period,
// else empty. The proposed date: today, or the period's end when neither lock 9 nor 6 holds and
// today is outside the period.
QString ControlNuevo(Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo);
Fecha FechaPropuesta(Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo);
// Leaving the header's date: true when it may be used.
bool FechaAdmitida(Fecha fecha, Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo);

// A cost centre (business area) of a line must begin with the account's one, when it has one.
bool CoincideCodigo(const QString& delaCuenta, const QString& tecleado);

// The running differences of an entry: signed sums of its lines.
struct Diferencias {
    Importe local;
    Importe extranjero;
    bool Balancea() const { return local.EsCero() && extranjero.EsCero(); }
};
// `DiferenciaBalanceo` as a number, whatever the regional settings ("0.05", "0,05"); 0 when
// blank or unreadable.
Importe LimiteBalanceo(const QString& diferenciaBalanceo);
// The automatic balancing: when the local difference is 0 and the foreign one is not 0 and at
// most `limite`, the new foreign amount of the last line, whose signed foreign amount is
// `ultimaExtranjera` and whose side is debit when `debe`: the amount that, on that side, makes
// the entry balance. None when that side cannot take it (it would have to be negative).
std::optional<Importe> AjusteBalanceo(const Diferencias& d, const Importe& limite,
                                      const Importe& ultimaExtranjera, bool debe);

// The double-click cycles: the letter blank → A → B → C → M → E → blank; the reversal mark
// N → S → R → N (anything else → N).
QString CicloLetra(const QString& letra);
QString CicloReversion(const QString& marca);

// The amount proposals: the foreign from the local (2 decimals) and the local from the
// foreign (the company's decimals). Zero when the rate is 0.
Importe ExtranjeroDeLocal(const Importe& local, double cotizacion);
Importe LocalDeExtranjero(const Importe& extranjero, double cotizacion, int decimales);
// Leaving the rate of a line whose account has the currency class `moneda`: class "L" fills the
// foreign amount while it is 0, any other class the local amount while it is 0. None when the
// rate is 0 or the amount already holds a value.
struct PropuestaImporte {
    bool extranjero = false;
    Importe importe;
};
std::optional<PropuestaImporte> PropuestaCotizacion(const QString& moneda, const Importe& local,
                                                    const Importe& extranjero, double cotizacion,
                                                    int decimales);
