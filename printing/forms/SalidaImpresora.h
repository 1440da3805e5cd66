#pragma once
#include "printing/SalidaPintada.h"
#include <QPrinter>
#include <optional>

// The paper source of a stored bin code (the legacy driver numbering: 1 upper, 2 lower,
// 4 manual, 7 automatic, 14 cassette...); none for 0 or a code without one: the printer's own.
std::optional<QPrinter::PaperSource> BandejaDeCodigo(int codigo);

// A system printer (kind W) by its name (an empty name is the default printer), drawn on like
// a PDF page.
class SalidaImpresora : public SalidaPintada {
public:
    explicit SalidaImpresora(const TrabajoImpresion& t);

private:
    explicit SalidaImpresora(QPrinter* impresora);
    void Descarta() override;
    QPrinter* impresora_; // owned by the base as its device
};
