/*
 * Opens a system printer for a print job: a high-resolution QPrinter named by the job's trimmed
 * device, given to the drawing base as its page device.
 */
#include "reports/forms/SalidaImpresora.h"
#include <QPrinter>

namespace {
QPrinter* NuevaImpresora(const TrabajoImpresion& t) {
    auto* impresora = new QPrinter(QPrinter::HighResolution);
    impresora->setPrinterName(t.Dispositivo.trimmed());
    if (t.Bandeja != 0) impresora->setPaperSource(static_cast<QPrinter::PaperSource>(t.Bandeja));
    return impresora;
}
} // namespace

SalidaImpresora::SalidaImpresora(const TrabajoImpresion& t) : SalidaImpresora(NuevaImpresora(t)) {}

// The base's unique_ptr owns the printer; impresora_ is only a plain pointer to it, used by
// Descarta.
SalidaImpresora::SalidaImpresora(QPrinter* impresora)
    : SalidaPintada(std::unique_ptr<QPagedPaintDevice>(impresora)), impresora_(impresora) {}

void SalidaImpresora::Descarta() {
    impresora_->abort();
}
