/*
 * Copies the six query hand-over values out of the shared session context and writes them back,
 * the pair that GuardaTraspaso uses to save an outer query's values and restore them.
 */
#include "entries/TraspasoConsulta.h"
#include "data/ContextoSesion.h"

TraspasoConsulta LeeTraspaso() {
    const ContextoSesion& s = Sesion();
    return {s.ModoFormulario,      s.ModoConsulta,        s.TextoParametro,
            s.FechaParametroDesde, s.FechaParametroHasta, s.Aceptado};
}

void RestauraTraspaso(const TraspasoConsulta& t) {
    ContextoSesion& s = Sesion();
    s.ModoFormulario = t.ModoFormulario;
    s.ModoConsulta = t.ModoConsulta;
    s.TextoParametro = t.TextoParametro;
    s.FechaParametroDesde = t.FechaParametroDesde;
    s.FechaParametroHasta = t.FechaParametroHasta;
    s.Aceptado = t.Aceptado;
}
