/*
 * Drives a listing page by page over a RutinasImpresion and a TrabajoImpresion it shares with the
 * caller. Linea checks the stop conditions, breaks a full page, then prints. NuevaPagina chains
 * the engine's page break with the listing's heading callback.
 */
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"

PaginaListado::PaginaListado(RutinasImpresion& motor, TrabajoImpresion& t, int reserva,
                             std::function<void()> encabezado)
    : motor_(motor), t_(t), reserva_(reserva), encabezado_(std::move(encabezado)) {}

bool PaginaListado::Detenido() const {
    return interrumpido_ || t_.Fin();
}

bool PaginaListado::Linea(const QString& texto, const FilaCeldas& celdas, bool total) {
    // Once interrumpe has answered true it is not asked again, and the flag stays set for the rest
    // of the listing.
    if (!interrumpido_ && interrumpe && interrumpe()) interrumpido_ = true;
    if (Detenido()) return false;
    if (RutinasImpresion::HojaLlena(t_, reserva_)) {
        // The foot goes only on a page that is actually open. The first line of a listing finds no
        // page open, so it just starts one.
        if (pie && t_.HojaAbierta) pie();
        if (!NuevaPagina()) return false;
    }
    Imprime(texto, celdas, total);
    return !Detenido();
}

void PaginaListado::Imprime(const QString& texto, const FilaCeldas& celdas, bool total) {
    for (int i = 0; i < celdas.size(); ++i)
        if (celdas[i].tipo != CeldaTipada::Tipo::Vacia) t_.Celda(i + 1, celdas[i]);
    const bool resalta = total && motor_.UsaCeldas();
    if (resalta) motor_.CambiaLetra(t_, QStringLiteral("B"));
    motor_.Imprime(t_, texto);
    if (resalta) motor_.CambiaLetra(t_, QStringLiteral("U"));
}

void PaginaListado::ImprimeColumnas(const QString& texto, const QStringList& titulos) {
    FilaCeldas celdas;
    if (!titulosPuestos_ && t_.Hoja >= t_.DesdeHoja) {
        for (const QString& c : titulos)
            celdas << CeldaTexto(c);
        titulosPuestos_ = true;
    }
    Imprime(texto, celdas);
}

bool PaginaListado::NuevaPagina() {
    if (!motor_.SaltaHoja(t_)) return false;
    if (encabezado_) encabezado_();
    return !Detenido();
}
