#pragma once
#include "printing/Salida.h"
#include <QByteArray>
#include <QFile>
#include <memory>

// A text printer written raw with its control codes: to a device or file path ("/dev/usb/lp0")
// or, for any other port, to the print queue of that name through "lp -d <cola> -o raw".
class SalidaPuerto : public Salida {
public:
    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool RellenaHoja() const override { return true; }
    bool UsaMargen() const override { return true; }
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

    // "LPT1:" is the queue "LPT1"; a path names a device or file.
    static QString Destino(const QString& puerto);

private:
    bool Envia(const QByteArray& bytes);
    std::unique_ptr<QFile> dispositivo_;
    QString cola_;
    QByteArray pendiente_; // what goes to the queue at the end
};
