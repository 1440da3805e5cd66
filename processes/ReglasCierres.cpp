/*
 * Checks and completes the closing screen's data, then runs each option's process. PreparaCierres
 * must run first: it fills blank dates, pads entry numbers, resolves the interchange path and
 * prefixes closing numbers inside the given DatosCierres, and returns a message with a focus field
 * on the first failed check. EjecutaCierres and the request builders then read those prepared
 * values. Options 1 to 6 go to purge, year closing, import, export, reversal and repetition;
 * option 7 is only turned into a translation request here.
 */
#include "processes/ReglasCierres.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "processes/CierreEjercicio.h"
#include "processes/DepuraAsientos.h"
#include "processes/RevierteAsientos.h"
#include "security/Bloqueos.h"
#include <QDate>
#include <QFileInfo>

bool OpcionHabilitada(Conexion& cn, const LadoCierres& lado, int opcion) {
    // Character `opcion` counts from 1, so option 3 reads index 2. Only "S" disables the option; a
    // lock text shorter than `opcion` gives an empty mid, which is not "S", so the option stays
    // enabled.
    return LeeBloqueos(QString(), lado.menu, cn).mid(opcion - 1, 1) != u"S";
}

QString RellenaAsiento(const QString& numero, const QString& vacio) {
    const QString n = numero.trimmed();
    // With truncation on, "42" becomes "000042" and a number longer than six characters is cut to
    // its first six. A blank or all-space number returns `vacio` as it is.
    return n.isEmpty() ? vacio : n.rightJustified(6, u'0', true);
}

QString RutaIntercambio(const QString& nombre, const QString& directorioEmpresa) {
    QString ruta = nombre.trimmed();
    // The suffix is added before the directory, so "CIERRE" becomes directorioEmpresa +
    // "CIERRE.DAT". The join is plain concatenation, so directorioEmpresa must already end in a
    // separator.
    if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".DAT");
    if (QFileInfo(ruta).isRelative()) ruta = directorioEmpresa + ruta;
    return ruta;
}

RespuestaCierres PreparaCierres(Conexion& cn, const LadoCierres& lado, DatosCierres& d) {
    const auto Falla = [](const QString& texto, CampoCierres foco) {
        return RespuestaCierres{texto, Icono::Exclamacion, foco, {}};
    };
    // A blank Desde becomes 1900-01-01, so a range without a lower date takes every earlier entry.
    if (!d.desde) d.desde = DateAFecha(QDate(1900, 1, 1));
    // The total purge is the blank "Hasta" of option 1; the import takes it as open.
    if (!d.hasta && d.opcion != 1 && d.opcion != 3)
        return Falla(QStringLiteral("Falta Fecha Hasta"), CampoCierres::FechaH);
    // A blank Hasta on import becomes 2099-12-31, an open upper bound.
    if (!d.hasta && d.opcion == 3) d.hasta = DateAFecha(QDate(2099, 12, 31));
    // The order is compared only when Hasta is set, so option 1's blank Hasta never fails it.
    if (d.hasta && d.desde > d.hasta)
        return Falla(QStringLiteral("Fecha Desde Mayor a Hasta"), CampoCierres::FechaD);
    // The refusal reason comes from DepuracionTotalNoPermitida. It is shown with an information
    // icon and its own title, not the option's.
    if (d.opcion == 1 && !d.hasta)
        if (const QString no = DepuracionTotalNoPermitida(lado); !no.isEmpty())
            return {no, Icono::Informacion, CampoCierres::Ninguno, QStringLiteral("Depuración Total")};
    if (d.opcion == 2) {
        // Hasta is set here, so a blank opening date (0) also fails: the opening must fall
        // strictly after the closing date.
        if (d.fechaApertura <= d.hasta || d.nroCierre.trimmed().isEmpty() ||
            d.codigoCierre.trimmed().isEmpty() || d.codigoApertura.trimmed().isEmpty())
            return Falla(QStringLiteral("Datos Incompletos"), CampoCierres::NroCierre);
        // The budget has no inflation adjustment.
        if (lado.presupuesto) d.modoAjuste = u'N';
        // Only the `ajuste` number of the derived set replaces the typed closing number.
        d.nroCierre = NumerosDeCierre(Sesion().Parametros.PrefijoAsiento, d.nroCierre, d.modoAjuste).ajuste;
    }
    if (d.opcion == 7) {
        // Both rates must be positive because the translation divides by them.
        if (d.nroCierre.trimmed().isEmpty() || d.codigoCierre.trimmed().isEmpty() || d.cotizacion1 <= 0 ||
            d.cotizacion2 <= 0)
            return Falla(QStringLiteral("Datos Incompletos"), CampoCierres::NroCierre);
        d.nroCierre = NumeroConPrefijo(Sesion().Parametros.PrefijoAsiento, d.nroCierre);
    }
    if (d.opcion == 5 || d.opcion == 6) {
        // The generated entries must be dated strictly after the source range. This applies to
        // both reversal and repetition.
        if (d.fechaGen <= d.hasta)
            return Falla(QStringLiteral("Fecha Generación menor o igual a Fecha Hasta"),
                         CampoCierres::FecGen);
        // A blank first number becomes "000000".
        d.asientoInicial = RellenaAsiento(d.asientoInicial);
        Recordset rs;
        // Only the first generated number is checked here. RevierteAsientos checks each later one
        // as it goes.
        if (ExisteAsiento(cn, d.fechaGen, d.asientoInicial, lado.familia->cabecera, rs))
            return Falla(QStringLiteral("Fecha-Asiento Inicial Ya Existe"), CampoCierres::AstoI);
    }
    // Format '2' is refused before the file name is checked, so its message wins over a missing
    // name.
    if (d.opcion == 3 && d.formato == '2')
        return Falla(QStringLiteral("El Formato Versión DOS NO interpreta correctamente los importes de los "
                                    "asientos.\nEjecute el programa CNVAST3.EXE para convertir el archivo a "
                                    "importar a Formato Versión 3 y realice luego la Importación."),
                     CampoCierres::Ninguno);
    if (d.opcion == 3 || d.opcion == 4) {
        if (d.archivo.trimmed().isEmpty())
            return Falla(QStringLiteral("Falta Nombre de Archivo"), CampoCierres::Archivo);
        d.archivo = RutaIntercambio(d.archivo, Sesion().DirectorioEmpresa);
    }
    if (d.opcion == 4 || d.opcion == 5 || d.opcion == 6) {
        d.nroDesde = RellenaAsiento(d.nroDesde);
        // A blank lower bound becomes "000000" and a blank upper bound "zzzzzz".
        d.nroHasta = RellenaAsiento(d.nroHasta, QStringLiteral("zzzzzz"));
    }
    // An empty message makes Valida() true.
    return {};
}

PedidoImportacion PedidoDeImportacion(Conexion& cn, const LadoCierres& lado, const DatosCierres& d) {
    const ParametrosGenerales& p = Sesion().Parametros;
    PedidoImportacion pedido;
    // The same "AP"/"AS" code also selects the lock text read below.
    pedido.tipo = lado.presupuesto ? QStringLiteral("AP") : QStringLiteral("AS");
    pedido.menu = lado.menuAltas;
    pedido.archivo = d.archivo;
    pedido.formato = d.formato;
    pedido.renumera = d.renumera;
    pedido.politica.desde = d.desde;
    pedido.politica.hasta = d.hasta;
    const Fecha periodoDesde = lado.presupuesto ? p.IngresoDesdeP : p.IngresoDesde;
    const Fecha periodoHasta = lado.presupuesto ? p.IngresoHastaP : p.IngresoHasta;
    const QString control = LeeBloqueos({}, pedido.tipo, cn);
    // Index 5 is the sixth character. The entry period is passed only when that character is "N"
    // and the period end is set; otherwise the policy keeps only Desde and Hasta.
    if (control.mid(5, 1) == u"N" && periodoHasta != 0) {
        pedido.politica.periodoDesde = periodoDesde;
        pedido.politica.periodoHasta = periodoHasta;
    }
    return pedido;
}

PedidoTraslacion PedidoDeTraslacion(const DatosCierres& d) {
    PedidoTraslacion p;
    p.hasta = d.hasta;
    p.asiento = d.nroCierre;
    p.codigo = d.codigoCierre;
    p.cotizacion1 = d.cotizacion1;
    p.cotizacion2 = d.cotizacion2;
    p.nivel = d.nivel;
    p.genera = d.generaTraslacion;
    return p;
}

PedidoExportacion PedidoDeExportacion(const LadoCierres& lado, const DatosCierres& d) {
    PedidoExportacion pedido;
    pedido.tipo = lado.presupuesto ? QStringLiteral("AP") : QStringLiteral("AS");
    pedido.archivo = d.archivo;
    pedido.desde = d.desde;
    pedido.hasta = d.hasta;
    pedido.asientoDesde = d.nroDesde;
    pedido.asientoHasta = d.nroHasta;
    return pedido;
}

FinProceso EjecutaCierres(Conexion& cn, const LadoCierres& lado, const DatosCierres& d,
                          ControlProceso& control) {
    // Each option goes to its own process. Option 7 and any other value fall through to
    // Interrumpido at the end.
    if (d.opcion == 2)
        return CierreEjercicio(cn, lado,
                               {d.hasta, d.fechaApertura, d.nroCierre, d.codigoCierre, d.codigoApertura,
                                d.modoAjuste, d.asientoApertura},
                               control);
    if (d.opcion == 1) return DepuraAsientos(cn, lado, d.hasta, control);
    if (d.opcion == 3) {
        PedidoImportacion pedido = PedidoDeImportacion(cn, lado, d);
        // The import polls the control's flag, so an interruption can stop it mid-file.
        pedido.interrumpir = &control.interrumpir;
        ResultadoImportacion r;
        const bool ok = ImportaAsientos(cn, pedido, r);
        control.Registros(r.agregados);
        // The count of added records is reported even on failure. Terminado requires both success
        // and no interruption.
        return ok && !r.interrumpido ? FinProceso::Terminado : FinProceso::Interrumpido;
    }
    if (d.opcion == 4) {
        PedidoExportacion pedido = PedidoDeExportacion(lado, d);
        pedido.interrumpir = &control.interrumpir;
        ResultadoExportacion r;
        const bool ok = ExportaAsientos(cn, pedido, r);
        control.Registros(r.agregados);
        return ok && !r.interrumpido ? FinProceso::Terminado : FinProceso::Interrumpido;
    }
    if (d.opcion == 5 || d.opcion == 6)
        return RevierteAsientos(
            cn, lado, {d.opcion == 6, d.desde, d.hasta, d.nroDesde, d.nroHasta, d.fechaGen, d.asientoInicial},
            control);
    // Any option not handled above, 7 included, runs nothing.
    return FinProceso::Interrumpido;
}
