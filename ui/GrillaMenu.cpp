/*
 * Lists the items of the grid's pop-up menu and decides, command by command, whether each may run,
 * from a snapshot of the grid's state passed in by the caller.
 */
#include "ui/GrillaMenu.h"
#include <QSet>

const std::vector<ItemMenuGrilla>& ItemsMenuGrilla() {
    // Built once, on the first call. Every caller then shares the same vector.
    static const std::vector<ItemMenuGrilla> items{
        {QStringLiteral("Ordenar"), QStringLiteral("O")},
        {QStringLiteral("Buscar"), QStringLiteral("B")},
        {QStringLiteral("Filtrar"), QStringLiteral("F")},
        {QStringLiteral("Eliminar Filtros"), QStringLiteral("L")},
        {QStringLiteral("Refrescar"), QStringLiteral("R")},
        {QStringLiteral("-"), QString()},
        {QStringLiteral("Ocultar Columna"), QStringLiteral("I")},
        {QStringLiteral("Restablecer Columnas"), QStringLiteral("V")},
        {QStringLiteral("Configurar Grilla"), QStringLiteral("C")},
        {QStringLiteral("Guardar Configuración"), QStringLiteral("G")},
        {QStringLiteral("-"), QString()},
        {QStringLiteral("Exportar a Excel"), QStringLiteral("E")},
        {QStringLiteral("Exportar a Archivo"), QStringLiteral("T")},
        {QStringLiteral("Exportar al Clipboard"), QStringLiteral("14")},
        {QStringLiteral("Exportar a la Impresora"), QStringLiteral("15")},
    };
    return items;
}

bool ComandoHabilitado(const EstadoGrilla& e, const QString& comando) {
    QSet<QString> apagados;
    const auto apaga = [&apagados](std::initializer_list<const char*> cs) {
        for (const char* c : cs)
            apagados.insert(QString::fromLatin1(c));
    };
    // Rules only add commands to the disabled set. A command that no rule names, such as the empty
    // command of a separator, stays enabled.
    if (!e.hayFilas) apaga({"T", "15"});
    if (!e.filasSeleccionadas) apaga({"14"});
    // A grid fed by an array loses O, B, F, L, R, I, V and E here. C and G then depend only on the
    // layout and the divisions, 14 on the selection, and T and 15 on the rows.
    if (!e.enlazada) apaga({"O", "B", "F", "L", "R", "I", "V", "E"});
    // The column-range rule applies only to linked grids, because an unlinked grid has already
    // lost I.
    if (e.enlazada && !e.rangoColumnas) apaga({"I"});
    if (!e.barraFiltro) apaga({"F", "L"});
    if (!e.vistaGrupos) apaga({"O"});
    if (e.divisiones > 1 || !e.conLayout) apaga({"I", "V", "C", "G"});
    if (!e.filaActual || !e.legible) apaga({"O", "B", "F", "R", "E"});
    if (!e.legible) apaga({"L"});
    return !apagados.contains(comando);
}
