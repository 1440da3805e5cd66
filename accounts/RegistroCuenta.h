#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <QStringList>

class Recordset;

// One account of CUENTAS or CUENTAP as the record routines carry it. Texts are kept trimmed.
struct RegistroCuenta {
    QString Operacion; // "L", "I", "U", "R", "C", "A", "D"
    QString NROCUENTA;
    QString NOMCUENTA;
    QString EQUIVALEN;
    QString CODAJUSTE;
    Importe SALDOLOCAL;
    Importe SALDOEXTR;
    Importe SALAJUSANT;
    Importe SALAJUSACT;
    Importe SALEJERANT;
    QString NROCTAREI;
    QString IMPUTABLE;
    QString GENCCOSTO;
    QString CCOSTO;
    QString GENANEGOC;
    QString ANEGOC;
    QString CODMONEDA;
    QString NROCTATRAS;
    QString COTIZTRAS;
    // Books accounts only.
    QString CTAPRESUP;
    QString SUBDIARIO;
    QString IMPUTABLEO;
    QString CTAAJUSTE;
    Fecha FECALTA = 0;
    QString USUARIO;
    Fecha FECMODI = 0;
    QString USRMODI;
    QString FILLER;
    // The adjusted and prior balances "U" writes: those the user could edit and changed. An
    // inflation adjustment run elsewhere meanwhile must not be overwritten with stale values.
    QStringList AjustesAGrabar;
};

// A record that names only the operation and the account.
RegistroCuenta OperacionCuenta(const QString& operacion, const QString& numero = {});

// The current row of a recordset over an account table.
RegistroCuenta CuentaDeRecordset(const Recordset& rs);

// The three balances the inflation adjustment writes, by column name.
inline const QStringList kColumnasAjuste{QStringLiteral("SALAJUSANT"), QStringLiteral("SALAJUSACT"),
                                         QStringLiteral("SALEJERANT")};
Importe AjusteDe(const RegistroCuenta& r, const QString& columna);
