#pragma once
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "processes/ExportaAsientos.h"
#include "processes/ImportaAsientos.h"
#include "processes/LadoCierres.h"
#include "processes/Traslacion.h"
#include <QString>

class Conexion;

// The checks of "&Aceptar" without the form: the form hands over what the person typed and
// shows what comes back; the command line applies the same ones.

enum class CampoCierres { Ninguno, FechaD, FechaH, FecGen, AstoI, Cancelar, Archivo, NroCierre };

struct DatosCierres {
    int opcion = 1;
    Fecha desde = 0; // 0: blank
    Fecha hasta = 0;
    Fecha fechaGen = 0;
    QString nroDesde;
    QString nroHasta;
    QString asientoInicial;
    QString archivo;       // options 3 and 4
    char formato = '6';    // option 3: '6', '5', 'H', '3' ('2' is refused)
    bool renumera = false; // option 3
    // Option 2: "Nro.Asto Cierre", the two voucher codes, "Fecha Asto. Ap.", the adjustment mode.
    QString nroCierre;
    QString codigoCierre;
    QString codigoApertura;
    Fecha fechaApertura = 0;
    QChar modoAjuste = u'N';
    QString asientoApertura; // blank: the process's own number
    // Option 7 also takes "Nro.Asto Cierre" and the first code: the rates, the currency restated
    // ("L", "E", "A") and whether the entries are written.
    double cotizacion1 = 0;
    double cotizacion2 = 0;
    QChar nivel = u'L';
    bool generaTraslacion = true;
};

struct RespuestaCierres {
    QString mensaje; // empty: the process may run
    Icono icono = Icono::Exclamacion;
    CampoCierres foco = CampoCierres::Ninguno;
    QString titulo; // empty: the option's
    bool Valida() const { return mensaje.isEmpty(); }
};

// The option's permission: character `opcion` of the user's lock text of the menu code.
bool OpcionHabilitada(Conexion& cn, const LadoCierres& lado, int opcion);
// "A&siento" and the range bounds: right-aligned with zeros to six characters; a blank one is
// `vacio`.
QString RellenaAsiento(const QString& numero, const QString& vacio = QStringLiteral("000000"));

// The interchange file of a name as typed: without directory it goes to the company's, without
// suffix it gets ".DAT".
QString RutaIntercambio(const QString& nombre, const QString& directorioEmpresa);

// Date defaults and checks, the generated entry's date and first number, the range bounds; on
// success `d` holds the values the process runs with (a blank "Hasta" of option 1 stays 0: the
// total purge).
RespuestaCierres PreparaCierres(Conexion& cn, const LadoCierres& lado, DatosCierres& d);
// The import and the export of prepared data: the side's tables and audit menu; the import takes
// only the entry period too when the entries' date control is off (lock 6).
PedidoImportacion PedidoDeImportacion(Conexion& cn, const LadoCierres& lado, const DatosCierres& d);
PedidoExportacion PedidoDeExportacion(const LadoCierres& lado, const DatosCierres& d);
// The translation of prepared data.
PedidoTraslacion PedidoDeTraslacion(const DatosCierres& d);
// The process of an option (1 to 6) with prepared data; the translation also needs a listing.
FinProceso EjecutaCierres(Conexion& cn, const LadoCierres& lado, const DatosCierres& d,
                          ControlProceso& control);
