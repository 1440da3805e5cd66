#include "cli/ComandoParametros.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include <utility>
#include <vector>

const char ComandoParametrosUso[] =
    "  qmt6-cli parametros (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Muestra los parámetros generales de la empresa, uno por línea (Nombre = valor).\n"
    "      La contraseña de la base, si Qmt6Base.ini no la tiene, se toma de QMT6_CLAVE_BD.\n";

namespace {
// Fixed-width texts without their padding; a leading blank is part of the value.
QString Texto(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}
QString Marca(bool b) {
    return b ? QStringLiteral("S") : QStringLiteral("N");
}
QString Dia(Fecha f) {
    return f == 0 ? QString() : FechaADate(f).toString(QStringLiteral("dd/MM/yyyy"));
}
QString Numero(double v) {
    return QString::number(v);
}

std::vector<std::pair<const char*, QString>> Miembros(const ParametrosGenerales& p) {
    return {
        {"NombreEmpresa", Texto(p.NombreEmpresa)},
        {"CodigoVariante", Texto(p.CodigoVariante)},
        {"Pais", Texto(p.Pais)},
        {"DecimalesImporte", Numero(p.DecimalesImporte)},
        {"FactorDecimales", Numero(p.FactorDecimales)},
        {"FormatoImporte", p.FormatoImporte},
        {"NumeraPorMes", Marca(p.NumeraPorMes)},
        {"AjusteInflacion", Numero(p.AjusteInflacion)},
        {"PrefijoAsiento", Texto(p.PrefijoAsiento)},
        {"LongitudCCosto", Texto(p.LongitudCCosto)},
        {"GeneraAuditoria", Marca(p.GeneraAuditoria)},
        {"AuditaDatos", Marca(p.AuditaDatos)},
        {"DepuracionTotal", Texto(p.DepuracionTotal)},
        {"DepuracionTotalP", Texto(p.DepuracionTotalP)},
        {"DiarioReducido", Texto(p.DiarioReducido)},
        {"TasaIva", Numero(p.TasaIva)},
        {"ControlKVT", Texto(p.ControlKVT)},
        {"TituloListado", Texto(p.TituloListado)},
        {"NoActualizaSaldos", Texto(p.NoActualizaSaldos)},
        {"EstructuraCuentas", Texto(p.EstructuraCuentas)},
        {"EstructuraCuentasP", Texto(p.EstructuraCuentasP)},
        {"EstructuraCCostos", Texto(p.EstructuraCCostos)},
        {"EstructuraANegocio", Texto(p.EstructuraANegocio)},
        {"LongitudANegocio", Texto(p.LongitudANegocio)},
        {"IngresoDesde", Dia(p.IngresoDesde)},
        {"IngresoHasta", Dia(p.IngresoHasta)},
        {"UltimaDepuracion", Dia(p.UltimaDepuracion)},
        {"AjusteDesde", Dia(p.AjusteDesde)},
        {"AjusteHasta", Dia(p.AjusteHasta)},
        {"IngresoDesdeP", Dia(p.IngresoDesdeP)},
        {"IngresoHastaP", Dia(p.IngresoHastaP)},
        {"UltimaDepuracionP", Dia(p.UltimaDepuracionP)},
        {"MonedaLocal", Texto(p.MonedaLocal)},
        {"MonedaExtranjera", Texto(p.MonedaExtranjera)},
        {"DiferenciaBalanceo", Texto(p.DiferenciaBalanceo)},
        {"CtaResultado1", p.CtaResultado1},
        {"CtaResultado2", p.CtaResultado2},
        {"CtaResultadoNoAsig", p.CtaResultadoNoAsig},
        {"CtaResultado1P", p.CtaResultado1P},
        {"CtaResultado2P", p.CtaResultado2P},
        {"CtaResultadoNoAsigP", p.CtaResultadoNoAsigP},
        {"Direccion", p.Direccion},
        {"Localidad", p.Localidad},
        {"CodigoPostal", p.CodigoPostal},
        {"Provincia", p.Provincia},
        {"Telefonos", p.Telefonos},
        {"Cuit", p.Cuit},
        {"DecimalesIndice", QStringLiteral("%1, %2, %3")
                                .arg(p.DecimalesIndice[0])
                                .arg(p.DecimalesIndice[1])
                                .arg(p.DecimalesIndice[2])},
        {"UnidadesContable", Numero(p.UnidadesContable)},
        {"UnidadesImpositivo", Numero(p.UnidadesImpositivo)},
        {"UltimoTipoCalculo", Texto(p.UltimoTipoCalculo)},
        {"CriterioAF", Texto(p.CriterioAF)},
        {"CentroCostosAF", Texto(p.CentroCostosAF)},
        {"CopiasEnCierre", Texto(p.CopiasEnCierre)},
        {"PeriodoAnteriorAF", Dia(p.PeriodoAnteriorAF)},
        {"PeriodoActualAF", Dia(p.PeriodoActualAF)},
        {"CtaNoAsigAF", Texto(p.CtaNoAsigAF)},
        {"UltimoCierreContable", Dia(p.UltimoCierreContable)},
        {"UltimoCierreImpositivo", Dia(p.UltimoCierreImpositivo)},
        {"NoAjustaAmortizados", Texto(p.NoAjustaAmortizados)},
        {"AmortizacionConAjuste", Texto(p.AmortizacionConAjuste)},
        {"Tiempo", Marca(p.Tiempo)},
        {"VersionExcel", Numero(p.VersionExcel)},
        {"VersionWord", Numero(p.VersionWord)},
        {"Idioma", p.Idioma},
    };
}
} // namespace

int ComandoParametros(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    for (const auto& [nombre, valor] : Miembros(Sesion().Parametros))
        salida << nombre << " = " << valor << '\n';
    return 0;
}
