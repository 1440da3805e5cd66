#pragma once
#include "data/Fecha.h"
#include "processes/LadoCierres.h"
#include <QString>

class Conexion;

// The year-end closing: from the balances up to the day before the opening date it writes, in
// one transaction, the inflation-adjustment entry (modes "S" and "I"), the result closing, the
// closing, the next year's opening, the adjustment reversal (mode "S") and, per cost-centre and
// business-area group, the closing and opening of the group's work account.

struct PedidoCierre {
    Fecha hasta = 0;    // the closing date
    Fecha apertura = 0; // the opening date, after `hasta`
    QString asiento;    // "Nro.Asto Cierre" as typed
    QString codigoCierre;
    QString codigoApertura;
    QChar modo = u'N'; // "S" adjustment and reversal too, "N" none, "I" only the adjustment
    // The opening entry's number as typed; blank: "…0001", or under ControlKVT (where a number
    // is taken once whatever its date) the next free number after the run's own.
    QString asientoApertura;
};

// The numbers of the main entries. N is the prefix followed by the typed number right-aligned
// with zeros to the remaining characters; P the prefix followed by "…0001".
struct NumerosCierre {
    QString ajuste;      // N (modes S and I)
    QString refundicion; // N, in mode S the one after it
    QString cierre;      // the one after the result closing
    QString apertura;    // P
    QString reversion;   // P + 1 (mode S)
};
// The prefix followed by the typed number right-aligned with zeros to six characters in all.
QString NumeroConPrefijo(const QString& prefijo, const QString& tipeado);
NumerosCierre NumerosDeCierre(const QString& prefijo, const QString& tipeado, QChar modo);

// Account numbers compare as text blank-padded to 12 characters, as the result range does.
QString CuentaComparable(const QString& cuenta);
// Between `CtaResultado1` and `CtaResultado2` (no upper bound while that one is blank):
// memorandum accounts numbered after the range are carried over, not closed into results.
bool EsCuentaResultado(const QString& cuenta, const QString& desde, const QString& hasta);

// Refuses, with the message, when a generated number already exists, the unassigned-results
// account does not exist or an entry would pass 9999 lines; then nothing is written.
FinProceso CierreEjercicio(Conexion& cn, const LadoCierres& lado, const PedidoCierre& pedido,
                           ControlProceso& control);
