#pragma once
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "processes/LadoCierres.h"
#include <QString>

class Conexion;

// The checks of "&Aceptar" without the form: the form hands over what the person typed and
// shows what comes back; the command line applies the same ones.

enum class CampoCierres { Ninguno, FechaD, FechaH, FecGen, AstoI, Cancelar };

struct DatosCierres {
    int opcion = 1;
    Fecha desde = 0; // 0: blank
    Fecha hasta = 0;
    Fecha fechaGen = 0;
    QString nroDesde;
    QString nroHasta;
    QString asientoInicial;
};

struct RespuestaCierres {
    QString mensaje; // empty: the process may run
    Icono icono = Icono::Exclamacion;
    CampoCierres foco = CampoCierres::Ninguno;
    bool Valida() const { return mensaje.isEmpty(); }
};

// The option's permission: character `opcion` of the user's lock text of the menu code.
bool OpcionHabilitada(Conexion& cn, const LadoCierres& lado, int opcion);
// "A&siento" and the range bounds: right-aligned with zeros to six characters; a blank one is
// `vacio`.
QString RellenaAsiento(const QString& numero, const QString& vacio = QStringLiteral("000000"));

// Date defaults and checks, the generated entry's date and first number, the range bounds; on
// success `d` holds the values the process runs with (a blank "Hasta" of option 1 stays 0: the
// total purge).
RespuestaCierres PreparaCierres(Conexion& cn, const LadoCierres& lado, DatosCierres& d);
// The process of an option (1, 5 or 6) with prepared data.
FinProceso EjecutaCierres(Conexion& cn, const LadoCierres& lado, const DatosCierres& d,
                          ControlProceso& control);
