#pragma once
#include "reports/Salida.h"
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

// The word-processor target: the lines in a fixed-pitch font, written as an OpenDocument text
// (.odt) when the listing ends; saved where the person chooses unless the job names a file.
class SalidaDocumento : public Salida {
public:
    bool Abre(TrabajoImpresion& t) override;
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;
    QString Provisorio() const override { return provisorio_; }

private:
    std::unique_ptr<QTextDocument> documento_;
    std::unique_ptr<QTextCursor> cursor_;
    std::unique_ptr<QTemporaryDir> temporal_;
    QString destino_, provisorio_;
    bool primera_ = true;
};
