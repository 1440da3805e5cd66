/*
 * Appends the audit stamps and FILLER after a master row's own columns. A new row gets FECALTA and
 * USUARIO, and its FECMODI and USRMODI repeat them; an update sets only the change date and user.
 */
#include "accounts/SellosMaestro.h"
#include "data/Dialecto.h"

void AgregaSellos(ColumnasMaestro& v, bool alta, Fecha fecAlta, const QString& usuario, Fecha fecModi,
                  const QString& usrModi, const QString& filler, const ConfiguracionBD& c) {
    if (alta) {
        v.emplace_back(QStringLiteral("FECALTA"), FechaHoraSQL(fecAlta, c));
        v.emplace_back(QStringLiteral("USUARIO"), TextoSQL(usuario, c));
    }
    v.emplace_back(QStringLiteral("FECMODI"), FechaHoraSQL(alta ? fecAlta : fecModi, c));
    v.emplace_back(QStringLiteral("USRMODI"), TextoSQL(alta ? usuario : usrModi, c));
    v.emplace_back(QStringLiteral("FILLER"), TextoSQL(filler, c));
}
