#pragma once
#include "reports/SalidaPintada.h"

class QPrinter;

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
