/*
 * Prints the open company's general parameters as "Nombre = valor" lines in a fixed order: the
 * general records' fields, then two derived values, then the fixed-asset records' fields, then
 * workstation settings.
 */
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
using Lineas = std::vector<std::pair<QString, QString>>;

void AgregaRegistros(Lineas& l, std::span<const RegistroFijo<ParametrosGenerales>> registros,
                     const ParametrosGenerales& p) {
    // Fields are appended in their declared order, each named by its Latin-1 field name and
    // rendered by MuestraCampo, so the output follows the record layout rather than any sort.
    for (const RegistroFijo<ParametrosGenerales>& r : registros)
        for (const CampoFijo<ParametrosGenerales>& c : r.campos)
            l.emplace_back(QString::fromLatin1(c.nombre), MuestraCampo(c, p));
}

// The records' members, with the values derived from them and this workstation's settings.
Lineas Miembros(const ParametrosGenerales& p) {
    Lineas l;
    AgregaRegistros(l, RegistrosGenerales(), p);
    l.emplace_back(QStringLiteral("FactorDecimales"), QString::number(p.FactorDecimales));
    l.emplace_back(QStringLiteral("FormatoImporte"), p.FormatoImporte);
    AgregaRegistros(l, RegistrosActivoFijo(), p);
    // The Tiempo flag is written as S or N.
    l.emplace_back(QStringLiteral("Tiempo"), p.Tiempo ? QStringLiteral("S") : QStringLiteral("N"));
    l.emplace_back(QStringLiteral("VersionExcel"), QString::number(p.VersionExcel));
    l.emplace_back(QStringLiteral("VersionWord"), QString::number(p.VersionWord));
    l.emplace_back(QStringLiteral("Idioma"), p.Idioma);
    return l;
}
} // namespace

int ComandoParametros(const ArgumentosCli& a, QTextStream& salida) {
    // Positional arguments are rejected with status 2 before the company is opened; a nonzero open
    // status is returned as is.
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    for (const auto& [nombre, valor] : Miembros(Sesion().Parametros))
        salida << nombre << " = " << valor << '\n';
    return 0;
}
