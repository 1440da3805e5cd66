/*
 * Holds the fixed descriptions of the books chart and the budget chart; the libros flag picks
 * which structure setting of ParametrosGenerales applies.
 */
#include "accounts/ModoCuentas.h"
#include "data/ParametrosGenerales.h"

const QString& ModoCuentas::Estructura(const ParametrosGenerales& p) const {
    return libros ? p.EstructuraCuentas : p.EstructuraCuentasP;
}

const ModoCuentas& ModoDeCuentas(const QString& menu) {
    // Aggregate order: menu, caption, tipo, tabla, renglones, layout, claveTitulo, libros,
    // pendientes.
    static const ModoCuentas libros{QStringLiteral("CU"),       QStringLiteral("Cuentas"),
                                    QStringLiteral("AS"),       QStringLiteral("CUENTAS"),
                                    QStringLiteral("ASIENTOI"), QStringLiteral("Cuentas"),
                                    QStringLiteral("CG031"),    true,
                                    QStringLiteral("ASIENTTI")};
    static const ModoCuentas presupuesto{QStringLiteral("CP"),
                                         QStringLiteral("Cuentas de Presupuesto"),
                                         QStringLiteral("AP"),
                                         QStringLiteral("CUENTAP"),
                                         QStringLiteral("ASIENTPI"),
                                         QStringLiteral("Cuentas Presup"),
                                         QStringLiteral("CG131"),
                                         false,
                                         QString()};
    // Only a trimmed "CP" selects the budget chart; blank or unknown text gives the books. The
    // references point to function statics, valid for the program's lifetime.
    return menu.trimmed() == u"CP" ? presupuesto : libros;
}
