#include "processes/ReglasCierres.h"
#include "data/Recordset.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "processes/DepuraAsientos.h"
#include "processes/RevierteAsientos.h"
#include "security/Bloqueos.h"
#include <QDate>

bool OpcionHabilitada(Conexion& cn, const LadoCierres& lado, int opcion) {
    return LeeBloqueos(QString(), lado.menu, cn).mid(opcion - 1, 1) != u"S";
}

QString RellenaAsiento(const QString& numero, const QString& vacio) {
    const QString n = numero.trimmed();
    return n.isEmpty() ? vacio : n.rightJustified(6, u'0', true);
}

RespuestaCierres PreparaCierres(Conexion& cn, const LadoCierres& lado, DatosCierres& d) {
    const auto Falla = [](const QString& texto, CampoCierres foco) {
        return RespuestaCierres{texto, Icono::Exclamacion, foco};
    };
    if (!d.desde) d.desde = DateAFecha(QDate(1900, 1, 1));
    // The total purge is the blank "Hasta" of option 1; the import takes it as open.
    if (!d.hasta && d.opcion != 1 && d.opcion != 3)
        return Falla(QStringLiteral("Falta Fecha Hasta"), CampoCierres::FechaH);
    if (!d.hasta && d.opcion == 3) d.hasta = DateAFecha(QDate(2099, 12, 31));
    if (d.hasta && d.desde > d.hasta)
        return Falla(QStringLiteral("Fecha Desde Mayor a Hasta"), CampoCierres::FechaD);
    if (d.opcion == 5 || d.opcion == 6) {
        if (d.fechaGen <= d.hasta)
            return Falla(QStringLiteral("Fecha Generación menor o igual a Fecha Hasta"),
                         CampoCierres::FecGen);
        d.asientoInicial = RellenaAsiento(d.asientoInicial);
        Recordset rs;
        if (ExisteAsiento(cn, d.fechaGen, d.asientoInicial, lado.familia->cabecera, rs))
            return Falla(QStringLiteral("Fecha-Asiento Inicial Ya Existe"), CampoCierres::AstoI);
    }
    if (d.opcion == 4 || d.opcion == 5 || d.opcion == 6) {
        d.nroDesde = RellenaAsiento(d.nroDesde);
        d.nroHasta = RellenaAsiento(d.nroHasta, QStringLiteral("zzzzzz"));
    }
    return {};
}

FinProceso EjecutaCierres(Conexion& cn, const LadoCierres& lado, const DatosCierres& d,
                          ControlProceso& control) {
    if (d.opcion == 1) return DepuraAsientos(cn, lado, d.hasta, control);
    if (d.opcion == 5 || d.opcion == 6)
        return RevierteAsientos(
            cn, lado, {d.opcion == 6, d.desde, d.hasta, d.nroDesde, d.nroHasta, d.fechaGen, d.asientoInicial},
            control);
    return FinProceso::Interrumpido;
}
