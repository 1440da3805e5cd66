#pragma once
#include "printing/Salida.h"
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// The screen target: one text file per page ("<base>.001", ...) in a private temporary
// directory of the listing, created exclusively; the preview reads them, and they go with the
// directory when the listing ends.
class SalidaPantalla : public Salida {
public:
    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool TerminaHoja(TrabajoImpresion& t) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

private:
    std::unique_ptr<QTemporaryDir> directorio_;
    std::unique_ptr<QFile> hoja_;
};

// The name of page `n` of a screen listing whose base name is `archivo`.
QString ArchivoHoja(const QString& archivo, int n);
// The temporary base name: day, hour, minute and second as "DDHHMMSS" inside `directorio`.
QString ArchivoTemporal(const QString& directorio);
