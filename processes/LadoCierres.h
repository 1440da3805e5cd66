#pragma once
#include "data/Fecha.h"
#include <QString>
#include <functional>

struct FamiliaAsiento;
class Recordset;

// The side the batch processes work on, chosen when the form opens: "CI" the books, any other
// menu code the budget.
struct LadoCierres {
    QString menu;      // option permissions and the audit of purges and source updates
    QString menuAltas; // audit of the rows the processes create: "IA" or "IP"
    const FamiliaAsiento* familia = nullptr;
    bool presupuesto = false;
};
LadoCierres LadoDeCierres(const QString& modo);

// The title of an option of the form ("Depurar Asientos").
QString TituloOpcion(int opcion);

enum class FinProceso { Terminado, Interrumpido };

// The product delivered the whole result: it was opened and no row failed. A read that did not
// (a lock given up on) ends the process's unit; it never counts as an empty result.
bool LecturaCompleta(const Recordset& rs);

// What a running process shows, and the interruption mark it checks between steps.
struct ControlProceso {
    // Set by Escape/"&Cancelar" while running; the process stops at its next check.
    bool interrumpir = false;
    // The caption of the step in progress ("Depurando Renglones"), the source entry being
    // processed, the rows to purge.
    std::function<void(const QString&)> leyenda;
    std::function<void(Fecha, const QString&, int actual, int total)> avance;
    std::function<void(qint64)> registros;

    // Lets the window events through first, so a pending Escape is seen.
    bool Interrumpido();
    void Leyenda(const QString& texto) const {
        if (leyenda) leyenda(texto);
    }
    void Avance(Fecha fecha, const QString& asiento, int actual, int total) const {
        if (avance) avance(fecha, asiento, actual, total);
    }
    void Registros(qint64 cantidad) const {
        if (registros) registros(cantidad);
    }
};
