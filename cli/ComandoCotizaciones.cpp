/*
 * Shows the rates in force on a date and the indices of a range of months, both as CSV with a
 * header. The arguments are checked before the company is opened. Both commands need the
 * permission of the one form where rates and indices are kept. Column titles and cell formatting
 * come from the shared field tables kCamposCotizacion and kCamposIndice.
 */
#include "cli/ComandoCotizaciones.h"
#include "accounts/Cotizaciones.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include <QRegularExpression>

const char ComandoCotizacionUso[] =
    "  qmt6-cli cotizacion --fecha DD/MM/AAAA (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Muestra las cotizaciones vigentes a la fecha: la última cargada hasta ese día (CSV).\n";
const char ComandoIndicesUso[] = "  qmt6-cli indices --desde AAAAMM --hasta AAAAMM (--directorio DIR | "
                                 "--empresa NOMBRE) [--usuario USUARIO]\n"
                                 "      Muestra los índices de ajuste de cada mes del período (CSV).\n";

namespace {
// "AAAAMM" with a month of the year.
bool PeriodoValido(const QString& p) {
    // Four digits followed by a month from 01 to 12. For example, 202412 passes, while 202413 and
    // 20241 fail.
    static const QRegularExpression patron(QStringLiteral("^[0-9]{4}(0[1-9]|1[0-2])$"));
    return patron.match(p).hasMatch();
}
// Rates and indices are kept in one form of the Opciones menu.
bool PermisoCotizaciones() {
    return PermisoMenuCli(QStringLiteral("FRMCotizacion"), {}, QStringLiteral("Cotizaciones/Indices"));
}
} // namespace

int ComandoCotizacion(const ArgumentosCli& a, QTextStream& salida) {
    // Positionals or a bad or zero date return usage status 2.
    if (!a.posicionales.isEmpty()) return 2;
    const std::optional<Fecha> leida = LeeFechaDMA(a.Opcion("fecha"));
    if (!leida || *leida == 0) return 2;
    const QDate fecha = FechaADate(*leida);
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoCotizaciones()) return SalidaRechazo;
    const Cotizacion c =
        LeeCotizacion(fecha.toString(QStringLiteral("yyyyMMdd")), Sesion().ConexionPrincipal());
    if (!c.encontrada) {
        ErrorCli(QStringLiteral("No hay cotizaciones cargadas hasta el ") + FechaDiaMesAnio(fecha) + u'.');
        // Exit status 1 tells "no rates" apart from a refusal or a usage error.
        return 1;
    }
    salida << LineaCsv({QStringLiteral("Fecha"), QString::fromUtf8(kCamposCotizacion[0].nombre),
                        QString::fromUtf8(kCamposCotizacion[1].nombre)});
    const RegistroCotizacion r{c.tasa1, c.tasa2};
    salida << LineaCsv({FechaDiaMesAnio(c.fecha), MuestraCampo(kCamposCotizacion[0], r),
                        MuestraCampo(kCamposCotizacion[1], r)});
    return 0;
}

int ComandoIndices(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return 2;
    const QString desde = a.Opcion("desde").trimmed(), hasta = a.Opcion("hasta").trimmed();
    // Both bounds must be valid months. Their order is not checked here.
    if (!PeriodoValido(desde) || !PeriodoValido(hasta)) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoCotizaciones()) return SalidaRechazo;
    QStringList cabecera = {QStringLiteral("Periodo")};
    for (const auto& campo : kCamposIndice)
        cabecera << QString::fromUtf8(campo.nombre);
    salida << LineaCsv(cabecera);
    for (const auto& [periodo, r] : IndicesEntre(desde, hasta, Sesion().ConexionPrincipal())) {
        // The stored period AAAAMM is shown as MM/AAAA. For example, 202403 is shown as 03/2024.
        QStringList fila = {periodo.mid(4) + u'/' + periodo.left(4)};
        for (const auto& campo : kCamposIndice)
            fila << MuestraCampo(campo, r);
        salida << LineaCsv(fila);
    }
    return 0;
}
