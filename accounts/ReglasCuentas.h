#pragma once
#include "accounts/RegistroCuenta.h"
#include <QString>
#include <QStringList>

// The account form's own rules, without the widgets.

// Subledger kind: blank, suppliers, customers.
inline const QStringList kCicloSubdiario{QString(), QStringLiteral("C"), QStringLiteral("V")};
// Translation group and inflation-result group: blank, then "1" to "7".
inline const QStringList kCicloGrupo{QString(),           QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                     QStringLiteral("6"), QStringLiteral("7")};
// Which of the two translation rates.
inline const QStringList kCicloCotizacion{QString(), QStringLiteral("1"), QStringLiteral("2")};

struct OpcionCodigo {
    QString caption;
    QString codigo;
};
// Adjustment methods, in the order offered; "NO" first and default.
const std::vector<OpcionCodigo>& MetodosAjuste();
// Currency classes for translation.
const std::vector<OpcionCodigo>& ClasesMoneda();

// A new account as the form proposes it: postable, no cost centre or business area, no
// adjustment, local currency, translation group and rate "1".
RegistroCuenta CuentaPropuesta();
// Local and foreign accounts are translated, so they need a group.
bool FaltaTraslacion(const QString& codMoneda, const QString& grupo);
// The adjustment counter-account only matters when there is an adjustment.
bool CuentaAjusteHabilitada(const QString& codAjuste);
// Lock position 6 keeps the adjusted and prior balances out of reach.
bool AjustesEditables(const QString& bloqueos);
// The adjusted and prior balances a save writes: none unless editable, else those changed.
QStringList AjustesModificados(const QString& bloqueos, const RegistroCuenta& antes,
                               const RegistroCuenta& despues);
