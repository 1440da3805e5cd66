#pragma once
#include "data/Fecha.h"
#include <QString>

// The hand-over values of the query forms, as ContextoSesion keeps them.
struct TraspasoConsulta {
    QString ModoFormulario;
    QString ModoConsulta;
    QString TextoParametro;
    Fecha FechaParametroDesde = 0;
    Fecha FechaParametroHasta = 0;
    bool Aceptado = false;
};
TraspasoConsulta LeeTraspaso();
void RestauraTraspaso(const TraspasoConsulta& t);

// A nested query (a drill-down from an open one) overwrites the shared values; this keeps the
// outer query's and puts them back when it goes out of scope.
class GuardaTraspaso {
public:
    GuardaTraspaso() : guardado_(LeeTraspaso()) {}
    ~GuardaTraspaso() { RestauraTraspaso(guardado_); }
    GuardaTraspaso(const GuardaTraspaso&) = delete;
    GuardaTraspaso& operator=(const GuardaTraspaso&) = delete;

private:
    TraspasoConsulta guardado_;
};
