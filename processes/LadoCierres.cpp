/*
 * Picks the side, books or budget, that the batch processes work on, titles the form's options,
 * and lets a running process let window events through before it reads its interruption mark.
 */
#include "processes/LadoCierres.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/FamiliaAsiento.h"

bool LecturaCompleta(const Recordset& rs) {
    return rs.Abierto() && !rs.Fallo();
}

LadoCierres LadoDeCierres(const QString& modo) {
    // Only the exact code "CI" gives the books: created rows are audited as "IA" with family "AS"
    // and no budget mark. Every other code stays as the menu and is audited as "IP" with family
    // "AP" and the budget mark.
    if (modo == u"CI")
        return {QStringLiteral("CI"), QStringLiteral("IA"), FamiliaDeTipo(QStringLiteral("AS")), false};
    return {modo, QStringLiteral("IP"), FamiliaDeTipo(QStringLiteral("AP")), true};
}

QString TituloOpcion(int opcion) {
    switch (opcion) {
    case 1:
        return QStringLiteral("Depurar Asientos");
    case 2:
        return QStringLiteral("Generar Asientos");
    case 3:
        return QStringLiteral("Importar Asientos");
    case 4:
        return QStringLiteral("Exportar Asientos");
    case 5:
        return QStringLiteral("Revertir Asientos");
    case 6:
        return QStringLiteral("Repetir Asientos");
    case 7:
        return QStringLiteral("Generar Traslación");
    }
    // An option outside 1 to 7 gets an empty title.
    return {};
}

bool ControlProceso::Interrumpido() {
    Sesion().Port().DejaPasarEventos();
    return interrumpir;
}
