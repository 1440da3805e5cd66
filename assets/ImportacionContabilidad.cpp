/*
 * Builds the import request for the asset entries, runs it through ImportaAsientos, and tells the
 * person how many records fell outside the date window.
 */
#include "assets/ImportacionContabilidad.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <QDate>

PedidoImportacion PedidoImportacionContabilidad(const QString& origen, char version, const QString& archivo,
                                                bool renumera) {
    const ParametrosGenerales& par = Sesion().Parametros;
    PedidoImportacion p;
    p.archivo = archivo;
    p.formato = version;
    p.renumera = renumera;
    PoliticaImportacion& pol = p.politica;
    // The pending tables of "QUIV" take any date; the books only their entry period.
    const bool pendientes = par.CodigoVariante.trimmed() == u"QUIV";
    pol.desde = pendientes ? 0 : par.IngresoDesde;
    // An IngresoHasta of 0 is read as open-ended, the same 31/12/9999 limit the pending tables
    // get.
    pol.hasta = pendientes || par.IngresoHasta == 0 ? DateAFecha(QDate(9999, 12, 31)) : par.IngresoHasta;
    pol.usuariosDelArchivo = false;
    pol.origen = origen;
    pol.nombreCuentaCreada = QStringLiteral(".");
    pol.creaComprobantes = false;
    pol.titulo = QStringLiteral("Importación Contabilidad");
    pol.finMensaje = QStringLiteral(".");
    return p;
}

bool ImportacionContabilidad(Conexion& cn, const QString& origen, char version, const QString& archivo,
                             bool renumera, ResultadoImportacion& resultado) {
    const PedidoImportacion p = PedidoImportacionContabilidad(origen, version, archivo, renumera);
    const bool ok = ImportaAsientos(cn, p, resultado);
    // The count is shown only after a successful import, as in "3 registros con fecha ...". It
    // does not change the result returned.
    if (ok && resultado.fueraDeFecha > 0)
        Sesion().Port().Mensaje(QString::number(resultado.fueraDeFecha) +
                                    QStringLiteral(" registros con fecha fuera del período de ingreso no se "
                                                   "importaron."),
                                Icono::Exclamacion, p.politica.titulo);
    return ok;
}
