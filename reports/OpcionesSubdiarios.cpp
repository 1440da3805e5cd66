/*
 * Builds once the five dimensions the subledger listings run on, as constant DimensionListado
 * records. These are subledgers, cost centres and business areas of the books, plus cost centres
 * and business areas of the budget. A menu mode selects one record, which then supplies table and
 * column names, headings and, from the parameters, the code structure and section length. Around
 * the records sit the kind titles, the number of kinds per dimension, command-line name parsing,
 * the option checks and which form controls each kind enables.
 */
#include "reports/OpcionesSubdiarios.h"
#include "data/ParametrosGenerales.h"
#include "reports/OpcionesListado.h"

namespace {
using Clase = DimensionListado::Clase;

// Sets the fields common to every class, with the line table chosen by books or budget. The class
// adds its own column, master table and headings. Subledgers leave `agrupaciones` and
// `prefijoTitulos` empty.
DimensionListado Arma(Clase clase, bool libros, const char* modo, const char* permiso, const char* caption) {
    DimensionListado d;
    d.clase = clase;
    d.libros = libros;
    d.modo = QString::fromLatin1(modo);
    d.permiso = QString::fromLatin1(permiso);
    d.caption = QString::fromUtf8(caption);
    d.renglones = libros ? QStringLiteral("ASIENTOI") : QStringLiteral("ASIENTPI");
    switch (clase) {
    case Clase::Subdiario:
        d.columna = QStringLiteral("SUBDIARIO");
        d.maestro = QStringLiteral("SUBDIARI");
        d.claveMaestro = QStringLiteral("NUMERO");
        d.encabezadoCodigo = QStringLiteral("C.SUBDIARIO ");
        d.encabezadoNombre = QStringLiteral("NOMBRE");
        break;
    case Clase::CCosto:
        d.columna = QStringLiteral("CCOSTO");
        d.maestro = QStringLiteral("CCOSTOS");
        d.claveMaestro = QStringLiteral("CCOSTO");
        d.agrupaciones = QStringLiteral("CG021");
        d.prefijoTitulos = QStringLiteral("CG151");
        d.encabezadoCodigo = QStringLiteral("CENTRO COSTO");
        d.encabezadoNombre = QStringLiteral("CENTRO DE COSTO");
        break;
    case Clase::ANegocio:
        d.columna = QStringLiteral("ANEGOC");
        d.maestro = QStringLiteral("CCOSTO2");
        d.claveMaestro = QStringLiteral("CCOSTO");
        d.agrupaciones = QStringLiteral("CG221");
        d.prefijoTitulos = QStringLiteral("CG251");
        d.encabezadoCodigo = QStringLiteral("AREA NEGOC. ");
        d.encabezadoNombre = QStringLiteral("AREA DE NEGOCIO");
        break;
    }
    return d;
}

// The arguments are class, books side, menu mode, permission and caption.
const DimensionListado kSubdiarios = Arma(Clase::Subdiario, true, "SU", "LS", "Listados de Subdiarios");
const DimensionListado kCCostos = Arma(Clase::CCosto, true, "CC", "LC", "Listados de Centros de Costo");
const DimensionListado kANegocio = Arma(Clase::ANegocio, true, "AN", "LA", "Listados de Areas de Negocio");
const DimensionListado kANegocioP =
    Arma(Clase::ANegocio, false, "AP", "LB", "Listados de Areas de Negocio de Presupuesto");
const DimensionListado kCCostosP =
    Arma(Clase::CCosto, false, "CR", "LD", "Listados de Centros de Costo de Presupuesto");

struct NombreTipo {
    const char* nombre;
    TipoSubdiario tipo;
};
// Command-line names of the subledger dimension, covering all seven kinds including both VAT
// books.
constexpr NombreTipo kSubd[] = {
    {"subdiarios-fecha", TipoSubdiario::Fecha},
    {"mayor-subdiarios", TipoSubdiario::Mayor},
    {"sumas-saldos-subdiarios", TipoSubdiario::SumasSaldos},
    {"resumen-comprobantes", TipoSubdiario::Comprobantes},
    {"subdiarios-cuenta", TipoSubdiario::Cuentas},
    {"iva-ventas", TipoSubdiario::IvaVentas},
    {"iva-compras", TipoSubdiario::IvaCompras},
};
// After "ccostos-" or "anegocio-".
constexpr NombreTipo kCodigos[] = {
    {"diario", TipoSubdiario::Fecha},
    {"mayor", TipoSubdiario::Mayor},
    {"sumas-saldos", TipoSubdiario::SumasSaldos},
    {"resumen-comprobantes", TipoSubdiario::Comprobantes},
    {"cuenta", TipoSubdiario::Cuentas},
};
} // namespace

const LadoListado& DimensionListado::Cuentas() const {
    // "CP" is not "CU", so budget dimensions get the budget side.
    return LadoDeModo(libros ? QStringLiteral("CU") : QStringLiteral("CP"));
}

const QString& DimensionListado::Estructura(const ParametrosGenerales& p) const {
    // Any class other than business areas, subledgers included, answers with the cost-centre
    // structure.
    return clase == Clase::ANegocio ? p.EstructuraANegocio : p.EstructuraCCostos;
}

// The section length is the first-level code length. Subledgers always use 1. A parameter outside
// 1 to 4, or one that is not a number (toInt gives 0), also falls back to 1: "3" gives 3 and "6"
// gives 1.
int DimensionListado::LargoSeccion(const ParametrosGenerales& p) const {
    if (clase == Clase::Subdiario) return 1;
    const QString& largo = clase == Clase::ANegocio ? p.LongitudANegocio : p.LongitudCCosto;
    const int n = largo.trimmed().toInt();
    return n >= 1 && n <= 4 ? n : 1;
}

Fecha DimensionListado::IngresoDesde(const ParametrosGenerales& p) const {
    return libros ? p.IngresoDesde : p.IngresoDesdeP;
}

Fecha DimensionListado::IngresoHasta(const ParametrosGenerales& p) const {
    return libros ? p.IngresoHasta : p.IngresoHastaP;
}

// Any mode not matched above, including "CR" and unknown text, selects the budget cost centres.
const DimensionListado& DimensionDeModo(const QString& modo) {
    if (modo == u"SU") return kSubdiarios;
    if (modo == u"CC") return kCCostos;
    if (modo == u"AN") return kANegocio;
    if (modo == u"AP") return kANegocioP;
    return kCCostosP;
}

QString NombreListadoSubdiario(TipoSubdiario tipo, const DimensionListado& d) {
    switch (tipo) {
    case TipoSubdiario::Fecha:
        return QStringLiteral("Listado por Fecha");
    case TipoSubdiario::Mayor:
        if (d.clase == Clase::CCosto) return QStringLiteral("Mayor de Centros de Costo");
        if (d.clase == Clase::ANegocio) return QStringLiteral("Mayor de Areas de Negocios");
        return QStringLiteral("Mayor de Subdiarios");
    case TipoSubdiario::SumasSaldos:
        return QStringLiteral("Balance de Sumas y Saldos");
    case TipoSubdiario::Comprobantes:
        return QStringLiteral("Resumen por Cód.Comprobante");
    case TipoSubdiario::Cuentas:
        return QStringLiteral("Listado por Cuenta");
    case TipoSubdiario::IvaVentas:
        return QStringLiteral("Subdiario de Ventas-I.V.A.");
    case TipoSubdiario::IvaCompras:
        return QStringLiteral("Subdiario de Compras-I.V.A.");
    }
    return {};
}

int TiposDe(const DimensionListado& d) {
    // Subledgers offer seven kinds and the other dimensions five. ControlaOpcionesSubdiario
    // refuses a kind whose numeric value exceeds this count.
    return d.Subdiarios() ? 7 : 5;
}

bool TipoSubdiarioDeNombre(const QString& nombre, bool presupuesto, TipoSubdiario& tipo, QString& modo) {
    for (const NombreTipo& n : kSubd)
        if (nombre == QLatin1String(n.nombre)) {
            tipo = n.tipo;
            modo = QStringLiteral("SU");
            // `tipo` and `modo` are set even when `presupuesto` is true, but the call then fails,
            // since no budget subledger mode is listed.
            return !presupuesto;
        }
    // The rest after the prefix is matched against kCodigos, and the mode is the books or budget
    // one. For example, "anegocio-mayor" with `presupuesto` gives Mayor and "AP".
    for (const auto& [prefijo, libros, budget] :
         {std::tuple{"ccostos-", "CC", "CR"}, std::tuple{"anegocio-", "AN", "AP"}}) {
        if (!nombre.startsWith(QLatin1String(prefijo))) continue;
        const QString resto = nombre.mid(static_cast<qsizetype>(qstrlen(prefijo)));
        for (const NombreTipo& n : kCodigos)
            if (resto == QLatin1String(n.nombre)) {
                tipo = n.tipo;
                modo = QString::fromLatin1(presupuesto ? budget : libros);
                return true;
            }
    }
    return false;
}

QString ControlaOpcionesSubdiario(const OpcionesSubdiarios& o) {
    // A blank date (0) on either side skips the order check.
    if (o.desde > 0 && o.hasta > 0 && o.desde > o.hasta) return QStringLiteral("Fecha Desde Mayor a Hasta");
    // The count comes from the dimension the mode selects.
    if (static_cast<int>(o.tipo) > TiposDe(DimensionDeModo(o.modo)))
        return QStringLiteral("Listado inexistente");
    return {};
}

HabilitacionSubdiario HabilitaSubdiario(TipoSubdiario tipo, const DimensionListado& d, bool extranjera) {
    HabilitacionSubdiario h;
    // The detail option serves the by-account and voucher-code kinds. Selection applies only to
    // the ledger outside subledgers, and the exchange rate only to a foreign-currency trial
    // balance outside subledgers.
    h.cuentas = tipo == TipoSubdiario::Cuentas;
    h.comprobantes = tipo == TipoSubdiario::Comprobantes;
    h.detalle = h.cuentas || h.comprobantes;
    h.seleccion = !d.Subdiarios() && tipo == TipoSubdiario::Mayor;
    h.cotizacion = !d.Subdiarios() && tipo == TipoSubdiario::SumasSaldos && extranjera;
    return h;
}
