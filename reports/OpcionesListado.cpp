/*
 * Holds the lookup data of the general ledger listings. This covers the books and budget sides
 * with their tables and parameter getters, titles of kinds and valuations, and command-line names.
 * It also holds the account range and the level lengths of a code structure. RangoCuentas pads
 * every code to 12 characters, so that bounds, picked accounts and the tested account compare as
 * strings of equal width.
 */
#include "reports/OpcionesListado.h"
#include "data/ParametrosGenerales.h"
#include <algorithm>

namespace {
// Fields in declaration order: libros, cabeceras, renglones, cuentas, prefijoTitulos and permiso.
const LadoListado kLibros{true,
                          QStringLiteral("ASIENTOC"),
                          QStringLiteral("ASIENTOI"),
                          QStringLiteral("CUENTAS"),
                          QStringLiteral("CG031"),
                          QStringLiteral("LM")};
const LadoListado kPresupuesto{false,
                               QStringLiteral("ASIENTPC"),
                               QStringLiteral("ASIENTPI"),
                               QStringLiteral("CUENTAP"),
                               QStringLiteral("CG131"),
                               QStringLiteral("LP")};

struct NombreTipo {
    const char* nombre;
    TipoListado tipo;
};
constexpr NombreTipo kNombres[] = {
    {"diario", TipoListado::Diario},   {"mayor", TipoListado::Mayor},
    {"balance", TipoListado::Balance}, {"sumas-saldos", TipoListado::SumasSaldos},
    {"ajuste", TipoListado::Ajuste},   {"gestion", TipoListado::Gestion},
};
} // namespace

// Each getter picks the books parameter or its budget counterpart by `libros`.
const QString& LadoListado::Estructura(const ParametrosGenerales& p) const {
    return libros ? p.EstructuraCuentas : p.EstructuraCuentasP;
}
Fecha LadoListado::IngresoDesde(const ParametrosGenerales& p) const {
    return libros ? p.IngresoDesde : p.IngresoDesdeP;
}
Fecha LadoListado::IngresoHasta(const ParametrosGenerales& p) const {
    return libros ? p.IngresoHasta : p.IngresoHastaP;
}
const QString& LadoListado::CtaResultado(const ParametrosGenerales& p) const {
    return libros ? p.CtaResultado1 : p.CtaResultado1P;
}

const LadoListado& LadoDeModo(const QString& modo) {
    // Only the exact text "CU" selects the books. Any other text, including an empty or lower-case
    // one, selects the budget.
    return modo == u"CU" ? kLibros : kPresupuesto;
}

QString NombreListado(TipoListado tipo, const QString& pais) {
    switch (tipo) {
    case TipoListado::Diario:
        return pais == u"Z" ? QStringLiteral("Livro Diario") : QStringLiteral("Libro Diario");
    case TipoListado::Mayor:
        return QStringLiteral("Mayor de Cuentas");
    case TipoListado::Balance:
        return QStringLiteral("Balance General");
    case TipoListado::SumasSaldos:
        return QStringLiteral("Balance de Sumas y Saldos");
    case TipoListado::Ajuste:
        return QStringLiteral("Listado de Ajuste por Inflación");
    case TipoListado::Gestion:
        return QStringLiteral("Listado de Gestión");
    case TipoListado::Reportes:
        return QStringLiteral("Reportes");
    }
    // Reached only by a value outside the enum, which gets an empty title.
    return {};
}

// Exact, case-sensitive match against the table; `tipo` is left untouched when the name is
// unknown.
bool TipoDeNombre(const QString& nombre, TipoListado& tipo) {
    for (const NombreTipo& n : kNombres)
        if (nombre == QLatin1String(n.nombre)) {
            tipo = n.tipo;
            return true;
        }
    return false;
}

// Every value other than 2 to 5, including 1 and any value out of range, is historical.
QString NombreValuacion(int valuacion, const QString& monedaExtranjera) {
    switch (valuacion) {
    case 2:
        return QStringLiteral("Ajustado al Inicio");
    case 3:
        return QStringLiteral("Ajustado al Cierre");
    case 4:
        return QStringLiteral("En ") + monedaExtranjera.trimmed();
    case 5:
        return QStringLiteral("Ajustado en ") + monedaExtranjera.trimmed();
    default:
        return QStringLiteral("Historico");
    }
}

RangoCuentas::RangoCuentas(const OpcionesListado& o)
    : RangoCuentas(o.cuentaDesde, o.cuentaHasta, o.cuentasElegidas) {}

RangoCuentas::RangoCuentas(const QString& desdeTexto, const QString& hastaTexto, const QStringList& lista,
                           bool conMascara) {
    // Skips blank entries and trims each of the others, then pads or cuts it to 12; duplicates
    // stay in the list.
    for (const QString& c : lista)
        if (!c.trimmed().isEmpty()) elegidas << c.trimmed().leftJustified(12, u' ', true);
    // A picked list overrides the typed bounds. The bounds become its lowest and highest code:
    // picking "1.02" and "1.01" gives desde "1.01" and hasta "1.02", each padded to 12.
    if (!elegidas.isEmpty()) {
        desde = *std::min_element(elegidas.begin(), elegidas.end());
        hasta = *std::max_element(elegidas.begin(), elegidas.end());
        return;
    }
    const QString d = desdeTexto.leftJustified(12, u' ', true);
    // With a mask, the bounds open to 12 blanks and 12 'z's, and only the mask filters.
    if (conMascara && d.startsWith(u'/')) {
        mascara = d;
        desde = QString(12, u' ');
        hasta = QString(12, u'z');
        return;
    }
    desde = d;
    // A blank "Hasta" becomes 12 'z's and so reaches past every code; "Desde" is kept untrimmed.
    hasta = hastaTexto.trimmed().isEmpty() ? QString(12, u'z') : hastaTexto.leftJustified(12, u' ', true);
}

bool RangoCuentas::Admite(const QString& cuenta) const {
    const QString c = cuenta.leftJustified(12, u' ', true);
    if (c < desde || c > hasta) return false;
    if (!elegidas.isEmpty() && !elegidas.contains(c)) return false;
    // Positions holding '/' or a blank accept any character, and the others must match exactly.
    // For example, mask "/2" admits "12" and "32" but not "13". Both strings are 12 long, so c[i]
    // stays in range.
    for (int i = 0; i < mascara.size(); ++i)
        if (mascara[i] != u'/' && mascara[i] != u' ' && mascara[i] != c[i]) return false;
    return true;
}

QList<int> LargosNivel(const QString& estructura) {
    QList<int> largos;
    // The first digit is the level count. An empty structure gives no levels.
    const int n = estructura.isEmpty() ? 0 : estructura[0].digitValue();
    int largo = 0;
    // The following digits are per-level widths, accumulated into code lengths. For example,
    // "3213" gives widths 2, 1 and 3, so lengths 2, 3 and 6. The loop stops at the count, at the
    // end of the text or at a zero or non-digit.
    for (int k = 1; k <= n && k < estructura.size(); ++k) {
        const int d = estructura[k].digitValue();
        if (d <= 0) break;
        largo += d;
        largos << largo;
    }
    return largos;
}
