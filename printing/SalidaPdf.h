#pragma once
#include "printing/Salida.h"
#include <QTemporaryFile>
#include <memory>

// A PDF file of the listing's text pages. The pages are kept aside until the listing ends, so
// that the orientation and the font size can be chosen from the widest line and the longest
// page: every character of the text listing lands on the paper, in a fixed-pitch font.
class SalidaPdf : public Salida {
public:
    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool UsaMargen() const override { return true; }
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

private:
    bool Dibuja(const TrabajoImpresion& t);
    QString archivo_, parcial_;
    std::unique_ptr<QTemporaryFile> paginas_;
    int columnas_ = 1;  // widest line
    int renglones_ = 1; // longest page
    int renglon_ = 0;
};
