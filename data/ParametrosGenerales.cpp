/*
 * Maps fixed positions of the TABLASC rows CG00100 to CG00122 and AF00101/AF00108 onto members of
 * ParametrosGenerales, and loads them into the session. Each CampoFijo gives a member's 1-based
 * start, its length and its conversion, and each RegistroFijo ties a row key to its field list.
 * CargaDatosGenerales sets date defaults, reads the CG001 group, derives the amount factor and
 * format from the decimals just read, then reads the AF001 group and a few settings kept under
 * "Varios". The layout spans are exposed so other code uses these same positions.
 */
#include "data/ParametrosGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Registro.h"

namespace {
using P = ParametrosGenerales;
using enum ClaseCampo;

constexpr CampoFijo<P> kCG00100[] = {
    {"NombreEmpresa", 1, 40, Texto, &P::NombreEmpresa},
    {"CodigoVariante", 61, 4, Texto, &P::CodigoVariante},
    {"Pais", 70, 1, Texto, &P::Pais},
};
// NumeraPorMes is stored as "M" or "A" at position 29. TasaIva takes five characters read with two
// decimals.
constexpr CampoFijo<P> kCG00101[] = {
    {"DecimalesImporte", 16, 1, Entero, &P::DecimalesImporte},
    {"NumeraPorMes", 29, 1, MarcaSalvoNo, &P::NumeraPorMes, {.si = 'M', .no = 'A'}},
    {"AjusteInflacion", 31, 1, Entero, &P::AjusteInflacion},
    {"PrefijoAsiento", 35, 3, Texto, &P::PrefijoAsiento},
    {"LongitudCCosto", 39, 1, Texto, &P::LongitudCCosto},
    {"GeneraAuditoria", 69, 1, Marca, &P::GeneraAuditoria},
    {"AuditaDatos", 71, 1, Marca, &P::AuditaDatos},
    {"DepuracionTotal", 73, 1, Texto, &P::DepuracionTotal},
    {"DepuracionTotalP", 75, 1, Texto, &P::DepuracionTotalP},
    {"DiarioReducido", 77, 1, Texto, &P::DiarioReducido},
    {"TasaIva", 79, 5, Decimal, &P::TasaIva, {.decimales = 2}},
    {"ControlKVT", 85, 1, Texto, &P::ControlKVT},
    {"TituloListado", 87, 1, Texto, &P::TituloListado},
    {"NoActualizaSaldos", 89, 1, Texto, &P::NoActualizaSaldos},
};
// A structure's second character is the length of its first level.
constexpr CampoFijo<P> kCG00103[] = {
    {"EstructuraCuentas", 1, 10, Texto, &P::EstructuraCuentas},
    {"EstructuraCuentasP", 21, 10, Texto, &P::EstructuraCuentasP},
    {"EstructuraCCostos", 41, 10, Texto, &P::EstructuraCCostos},
    {"EstructuraANegocio", 61, 10, Texto, &P::EstructuraANegocio},
    {"LongitudANegocio", 62, 1, Texto, &P::LongitudANegocio, {.soloLectura = true}},
};
// Each date takes eight characters. IngresoDesde and IngresoHasta keep the 1990 to 1999 defaults
// of CargaDatosGenerales when this row is absent.
constexpr CampoFijo<P> kCG00107[] = {
    {"IngresoDesde", 1, 8, FechaAMD, &P::IngresoDesde},
    {"IngresoHasta", 11, 8, FechaAMD, &P::IngresoHasta},
    {"UltimaDepuracion", 21, 8, FechaAMD, &P::UltimaDepuracion},
    {"AjusteDesde", 31, 8, FechaAMD, &P::AjusteDesde},
    {"AjusteHasta", 41, 8, FechaAMD, &P::AjusteHasta},
    {"IngresoDesdeP", 71, 8, FechaAMD, &P::IngresoDesdeP},
    {"IngresoHastaP", 81, 8, FechaAMD, &P::IngresoHastaP},
    {"UltimaDepuracionP", 91, 8, FechaAMD, &P::UltimaDepuracionP},
};
constexpr CampoFijo<P> kCG00108[] = {
    {"MonedaLocal", 21, 9, Texto, &P::MonedaLocal},
    {"MonedaExtranjera", 31, 9, Texto, &P::MonedaExtranjera},
    {"DiferenciaBalanceo", 51, 5, Texto, &P::DiferenciaBalanceo},
};
// Positions do not follow member order: the P accounts sit at 1, 16 and 86, interleaved with the
// others.
constexpr CampoFijo<P> kCG00109[] = {
    {"CtaResultado1", 31, 12, Recortado, &P::CtaResultado1},
    {"CtaResultado2", 51, 12, Recortado, &P::CtaResultado2},
    {"CtaResultadoNoAsig", 71, 12, Recortado, &P::CtaResultadoNoAsig},
    {"CtaResultado1P", 1, 12, Recortado, &P::CtaResultado1P},
    {"CtaResultado2P", 16, 12, Recortado, &P::CtaResultado2P},
    {"CtaResultadoNoAsigP", 86, 12, Recortado, &P::CtaResultadoNoAsigP},
};
constexpr CampoFijo<P> kCG00121[] = {
    {"Direccion", 1, 35, Recortado, &P::Direccion},
    {"Localidad", 41, 20, Recortado, &P::Localidad},
    {"CodigoPostal", 66, 5, Recortado, &P::CodigoPostal},
};
constexpr CampoFijo<P> kCG00122[] = {
    {"Provincia", 1, 30, Recortado, &P::Provincia},
    {"Telefonos", 31, 20, Recortado, &P::Telefonos},
    {"Cuit", 51, 15, Recortado, &P::Cuit},
};
// The dates here use the FechaDMA conversion, while CG00107 uses FechaAMD.
constexpr CampoFijo<P> kAF00101[] = {
    {"DecimalesIndice", 6, 3, Digitos, &P::DecimalesIndice},
    {"UnidadesContable", 11, 2, Entero, &P::UnidadesContable},
    {"UnidadesImpositivo", 13, 2, Entero, &P::UnidadesImpositivo},
    {"UltimoIndiceContable", 18, 1, Entero, &P::UltimoIndiceContable},
    {"UltimoIndiceImpositivo", 19, 1, Entero, &P::UltimoIndiceImpositivo},
    {"UltimoTipoCalculo", 21, 1, Texto, &P::UltimoTipoCalculo},
    {"CriterioAF", 25, 1, Texto, &P::CriterioAF},
    {"CentroCostosAF", 29, 1, Texto, &P::CentroCostosAF},
    {"CopiasEnCierre", 31, 1, Texto, &P::CopiasEnCierre},
    {"PeriodoAnteriorAF", 41, 8, FechaDMA, &P::PeriodoAnteriorAF},
    {"PeriodoActualAF", 51, 8, FechaDMA, &P::PeriodoActualAF},
    {"CtaNoAsigAF", 59, 12, Texto, &P::CtaNoAsigAF},
    {"UltimoCierreContable", 81, 8, FechaDMA, &P::UltimoCierreContable},
    {"UltimoCierreImpositivo", 91, 8, FechaDMA, &P::UltimoCierreImpositivo},
};
constexpr CampoFijo<P> kAF00108[] = {
    {"NoAjustaAmortizados", 16, 1, Texto, &P::NoAjustaAmortizados},
    {"AmortizacionConAjuste", 17, 1, Texto, &P::AmortizacionConAjuste},
};

// LeeGrupo compares these keys with the trimmed CLAVE, so each key must equal a stored key
// exactly.
constexpr RegistroFijo<P> kGenerales[] = {
    {"CG00100", kCG00100}, {"CG00101", kCG00101}, {"CG00103", kCG00103}, {"CG00107", kCG00107},
    {"CG00108", kCG00108}, {"CG00109", kCG00109}, {"CG00121", kCG00121}, {"CG00122", kCG00122},
};
constexpr RegistroFijo<P> kActivoFijo[] = {{"AF00101", kAF00101}, {"AF00108", kAF00108}};

// With DecimalesImporte 2 the factor is 100 and the format "##########,##0.00". With 0 it is
// factor 1 and "##########,###", with no decimal point. With 5 or more the factor stays 1 while
// the format still gets that many zeros.
void DerivaDecimales(ParametrosGenerales& p) {
    const int d = p.DecimalesImporte;
    p.FactorDecimales = 1;
    if (d < 5)
        for (int i = 0; i < d; ++i)
            p.FactorDecimales *= 10;
    p.FormatoImporte =
        d < 1 ? QStringLiteral("##########,###") : QStringLiteral("##########,##0.") + QString(d, u'0');
}

// Each row of the group whose key has a layout fills that layout's members.
void LeeGrupo(Conexion& cn, const QString& prefijo, std::span<const RegistroFijo<P>> registros, P& p) {
    // Ordering by key makes the filling order fixed. Rows whose key has no layout are read and
    // ignored.
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(prefijo, cn.Config()) + QStringLiteral(" ORDER BY CLAVE");
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        const QString clave = rs.Texto(QStringLiteral("CLAVE")).trimmed();
        for (const RegistroFijo<P>& r : registros)
            if (clave == QLatin1String(r.clave)) LeeRegistroFijo(r, rs.Texto(QStringLiteral("FUNCION")), p);
    }
}
} // namespace

std::span<const RegistroFijo<P>> RegistrosGenerales() {
    return kGenerales;
}

std::span<const RegistroFijo<P>> RegistrosActivoFijo() {
    return kActivoFijo;
}

const RegistroFijo<P>& RegistroGeneral(const char* clave) {
    // The general layouts are searched before the fixed-asset ones, and the first key that matches
    // wins.
    for (const auto& registros : {RegistrosGenerales(), RegistrosActivoFijo()})
        for (const RegistroFijo<P>& r : registros)
            if (qstrcmp(r.clave, clave) == 0) return r;
    // An undeclared key stops the program through qFatal instead of returning a reference.
    qFatal("%s: registro sin declarar", clave);
}

ParametrosGenerales CargaDatosGenerales(Conexion& cn) {
    ParametrosGenerales p;
    // The defaults are set first, so a missing CG00107 row leaves these dates rather than empty
    // ones. A row that exists overwrites them.
    p.IngresoDesde = p.IngresoDesdeP = DateAFecha(QDate(1990, 1, 1));
    p.IngresoHasta = p.IngresoHastaP = DateAFecha(QDate(1999, 12, 31));
    LeeGrupo(cn, QStringLiteral("CG001"), kGenerales, p);
    // This must follow the CG001 read, since it uses DecimalesImporte from CG00101. The AF001
    // group touches neither the factor nor the format.
    DerivaDecimales(p);
    LeeGrupo(cn, QStringLiteral("AF001"), kActivoFijo, p);

    const QString varios = QStringLiteral("Varios");
    // These values come from LeeRegistro under "Varios", not from TABLASC. Tiempo is true only for
    // the exact text "1".
    p.Tiempo = LeeRegistro(varios, QStringLiteral("Tiempo")) == u"1";
    p.VersionExcel = EnteroInicial(LeeRegistro(varios, QStringLiteral("ExcelVersion")));
    p.VersionWord = EnteroInicial(LeeRegistro(varios, QStringLiteral("WordVersion")));
    p.Idioma = LeeRegistro(varios, QStringLiteral("Idioma"));
    return p;
}

void CargaDatosGenerales() {
    ContextoSesion& s = Sesion();
    // Replaces the whole parameter set held in the session, then copies the trimmed company name
    // and the country next to it.
    s.Parametros = CargaDatosGenerales(s.ConexionPrincipal());
    s.NombreEmpresa = s.Parametros.NombreEmpresa.trimmed();
    s.Pais = s.Parametros.Pais;
}
