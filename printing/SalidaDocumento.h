#pragma once
#include "printing/Salida.h"
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// The word-processor target: an OpenDocument text (.odt) of the listing's pages, each page of
// its own, in a fixed-pitch font whose size, with the page's orientation, lets the widest line
// and the longest page fit; written when the listing ends, and saved where the person chooses
// unless the job names a file.
class SalidaDocumento : public Salida {
public:
    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;
    QString Provisorio() const override { return provisorio_; }

private:
    QByteArray Estilos(const TrabajoImpresion& t) const;
    QByteArray Contenido() const;
    QStringList lineas_;
    std::vector<qsizetype> hojas_; // the first line of each page
    std::unique_ptr<QTemporaryDir> temporal_;
    QString destino_, provisorio_;
    int columnas_ = 1;
    int renglones_ = 1;
};
