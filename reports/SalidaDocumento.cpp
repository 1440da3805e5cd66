/*
 * Builds a text document line by line in an 8-point fixed-pitch font. When the listing is kept, it
 * writes the document as OpenDocument text on close, either to the job's file when that name ends
 * in ".odt" or to a temporary directory reported through Provisorio.
 */
#include "reports/SalidaDocumento.h"
#include <QFont>
#include <QTextDocumentWriter>

bool SalidaDocumento::Abre(TrabajoImpresion& t) {
    documento_ = std::make_unique<QTextDocument>();
    QFont letra(QStringLiteral("Courier New"));
    letra.setStyleHint(QFont::TypeWriter);
    letra.setPointSize(8);
    documento_->setDefaultFont(letra);
    cursor_ = std::make_unique<QTextCursor>(documento_.get());
    const QString nombre = t.Archivo.trimmed();
    // Any other file name is ignored and leaves destino_ empty, which sends the output to a
    // temporary file in Cierra.
    destino_ = nombre.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive) ? nombre : QString();
    return true;
}

bool SalidaDocumento::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    QString l = linea;
    while (!l.isEmpty() && l.back() == u' ')
        l.chop(1);
    // A new document already holds one empty block, so the first line goes into it and each later
    // line opens a new block.
    if (!primera_) cursor_->insertBlock();
    primera_ = false;
    cursor_->insertText(l);
    return true;
}

bool SalidaDocumento::Cierra(TrabajoImpresion& t, bool conserva) {
    // Nothing is written when the listing is not kept.
    if (!documento_ || !conserva) return true;
    QString ruta = destino_;
    if (ruta.isEmpty()) {
        // temporal_ keeps the directory, and the file in it, until this object is destroyed.
        temporal_ = std::make_unique<QTemporaryDir>();
        ruta = provisorio_ = temporal_->filePath(QStringLiteral("listado.odt"));
    }
    QTextDocumentWriter escritor(ruta, "odf");
    if (!escritor.write(documento_.get()))
        return Falla(1, escritor.device() ? escritor.device()->errorString() : ruta);
    return true;
}
