#pragma once
#include "printing/Salida.h"
#include <QFont>
#include <QPainter>
#include <memory>

class QPagedPaintDevice;

// Lines drawn on the pages of a system printer (kind W, from the forms' print support), as its
// logical printer's definition lays them out.
class SalidaPintada : public Salida {
public:
    ~SalidaPintada() override;

    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool UsaMargen() const override { return true; }
    void CambiaLetra(TrabajoImpresion& t, const QString& modos) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

protected:
    explicit SalidaPintada(std::unique_ptr<QPagedPaintDevice> dispositivo);
    // What was sent is thrown away: the listing did not end well.
    virtual void Descarta() {}

private:
    void AplicaLetra();
    std::unique_ptr<QPagedPaintDevice> dispositivo_;
    QPainter pintor_;
    QFont letra_;
    double paso_ = 0; // fixed line pitch in device units (form "T"), 0 = the font's height
    double y_ = 0;
    int paginas_ = 0;
};
