/*
 * Implements the account form's rules as plain functions over codes and records. The option tables
 * feed the form's choices, and CuentaPropuesta seeds a new record. The lock-string checks decide
 * which adjustment balances a save may write; their result is meant for
 * RegistroCuenta::AjustesAGrabar.
 */
#include "accounts/ReglasCuentas.h"

const std::vector<OpcionCodigo>& MetodosAjuste() {
    // Built once, on the first call, and returned by reference, so the list lives for the whole
    // run; "NO" comes first, matching CuentaPropuesta's CODAJUSTE.
    static const std::vector<OpcionCodigo> m{
        {QStringLiteral("Sin Ajuste"), QStringLiteral("NO")},
        {QStringLiteral("Ajuste por Indice"), QStringLiteral("AI")},
        {QStringLiteral("Ingreso Directo"), QStringLiteral("IN")},
        {QStringLiteral("Ingreso Directo con Ajuste"), QStringLiteral("IA")},
        {QStringLiteral("Saldo Cero"), QStringLiteral("SC")},
        {QStringLiteral("Histórico + Altas Ajustadas"), QStringLiteral("HA")}};
    return m;
}

const std::vector<OpcionCodigo>& ClasesMoneda() {
    static const std::vector<OpcionCodigo> m{{QStringLiteral("&Local"), QStringLiteral("L")},
                                             {QStringLiteral("Extranjera"), QStringLiteral("E")},
                                             {QStringLiteral("Sin Trasl."), QStringLiteral("X")}};
    return m;
}

RegistroCuenta CuentaPropuesta() {
    RegistroCuenta r;
    r.IMPUTABLE = r.IMPUTABLEO = QStringLiteral("S");
    r.GENCCOSTO = r.GENANEGOC = QStringLiteral("N");
    r.CODAJUSTE = QStringLiteral("NO");
    r.CODMONEDA = QStringLiteral("L");
    r.NROCTATRAS = r.COTIZTRAS = QStringLiteral("1");
    return r;
}

bool FaltaTraslacion(const QString& codMoneda, const QString& grupo) {
    const QString m = codMoneda.trimmed(), g = grupo.trimmed();
    // Example: codMoneda "E" with group " " trims to an empty group, so the group is missing; "X"
    // never needs a group, and "L" with "3" already has one.
    return (m == u"L" || m == u"E") && (g.isEmpty() || g == u"0");
}

bool CuentaAjusteHabilitada(const QString& codAjuste) {
    return codAjuste.trimmed() != u"NO";
}

bool AjustesEditables(const QString& bloqueos) {
    // bloqueos[5] is lock position 6. A string shorter than six characters has no such lock, so
    // the balances stay editable.
    return bloqueos.size() < 6 || bloqueos[5] != u'S';
}

QStringList AjustesModificados(const QString& bloqueos, const RegistroCuenta& antes,
                               const RegistroCuenta& despues) {
    QStringList r;
    if (!AjustesEditables(bloqueos)) return r;
    for (const QString& c : kColumnasAjuste)
        if (!(AjusteDe(antes, c) == AjusteDe(despues, c))) r << c;
    return r;
}
