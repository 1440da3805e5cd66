/*
 * Builds the output for a system printer. The job's device name and bin code become a
 * high-resolution QPrinter, which is handed to the painted-output base as its paint device.
 * Discarding the job aborts that printer.
 */
#include "printing/forms/SalidaImpresora.h"

std::optional<QPrinter::PaperSource> BandejaDeCodigo(int codigo) {
    switch (codigo) {
    case 1:
        return QPrinter::Upper;
    case 2:
        return QPrinter::Lower;
    case 3:
        return QPrinter::Middle;
    case 4:
        return QPrinter::Manual;
    case 5:
        return QPrinter::Envelope;
    case 6:
        return QPrinter::EnvelopeManual;
    case 7:
        return QPrinter::Auto;
    case 8:
        return QPrinter::Tractor;
    case 9:
        return QPrinter::SmallFormat;
    case 10:
        return QPrinter::LargeFormat;
    case 11:
        return QPrinter::LargeCapacity;
    case 14:
        return QPrinter::Cassette;
    case 15:
        return QPrinter::FormSource;
    default:
        return std::nullopt;
    }
}

namespace {
QPrinter* NuevaImpresora(const TrabajoImpresion& t) {
    auto* impresora = new QPrinter(QPrinter::HighResolution);
    impresora->setPrinterName(t.Dispositivo.trimmed());
    // The name is trimmed. A paper source is set only when the bin code maps to one, so 0 and
    // unmapped codes such as 12 or 13 keep the printer's own source.
    if (const auto bandeja = BandejaDeCodigo(t.Bandeja)) impresora->setPaperSource(*bandeja);
    return impresora;
}
} // namespace

// Delegates so the printer exists before the base is built, and the same pointer reaches both the
// base and impresora_.
SalidaImpresora::SalidaImpresora(const TrabajoImpresion& t) : SalidaImpresora(NuevaImpresora(t)) {}

// The base takes ownership through the unique_ptr. impresora_ is only an alias and is valid while
// the base lives.
SalidaImpresora::SalidaImpresora(QPrinter* impresora)
    : SalidaPintada(std::unique_ptr<QPagedPaintDevice>(impresora)), impresora_(impresora) {}

void SalidaImpresora::Descarta() {
    impresora_->abort();
}
