/*
 * Runs a read on a private connection and scan, with a scripted port set for the thread so nothing
 * reaches the person.
 */
#include "data/LecturaAnticipada.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"

bool LeeEnConexionPropia(const ConfiguracionBD& config, QString sql,
                         const std::function<bool(Recordset&)>& lee) {
    InteraccionGuionada port;
    const PortDelHilo usaPort(port);
    try {
        Conexion cn(QStringLiteral("Lectura"));
        if (AbreBaseDatos(cn, config, {}) != 0) return false;
        Recordset rs;
        AbreRecordsetSilencioso(rs, sql, cn);
        // An empty result is open; one that failed is not.
        return rs.Abierto() && lee(rs) && !rs.Fallo();
    } catch (const ProgramaTerminado&) {
        // FinPrograma on the scripted port throws instead of ending the program, so a fatal error
        // here becomes false.
        return false;
    }
}
