#pragma once
#include "reports/Salida.h"
#include <QFont>
#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

// Lines drawn on pages: a system printer (kind W) through Qt's print support, or a PDF file
// laid out as that printer would print it.
class SalidaPintada : public Salida {
public:
    // A printer by its name (an empty name is the default printer), or a PDF writer.
    static std::unique_ptr<SalidaPintada> Impresora(const TrabajoImpresion& t);
    static std::unique_ptr<SalidaPintada> Pdf(const TrabajoImpresion& t);
    ~SalidaPintada() override;

    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool UsaMargen() const override { return true; }
    void CambiaLetra(TrabajoImpresion& t, const QString& modos) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

private:
    SalidaPintada() = default;
    void AplicaLetra();
    std::unique_ptr<QPagedPaintDevice> dispositivo_;
    QPrinter* impresora_ = nullptr; // the device, when it is a printer
    QString archivoPdf_;
    QPainter pintor_;
    QFont letra_;
    double paso_ = 0; // fixed line pitch in device units (form "T"), 0 = the font's height
    double y_ = 0;
    int paginas_ = 0;
};
