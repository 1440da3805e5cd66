/*
 * Opens a text file in a plain editor and marks unsaved changes in the window title. The
 * constructor decodes the bytes, records whether the file used CRLF line ends, and edits the text
 * with LF only. Graba restores CRLF when it was recorded and writes UTF-8 through QSaveFile.
 * closeEvent offers to save and keeps the window open only when that save fails.
 */
#include "app/forms/FRMEditorTexto.h"
#include "app/forms/AreaPrincipal.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QShortcut>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {
// Files written on the old desktop are in Windows-1252; anything that is valid UTF-8 is read so.
QString Decodifica(const QByteArray& datos) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // A lone 0xE9 byte followed by a space is not valid UTF-8, so such a file falls through to
    // Windows-1252, where 0xE9 reads as "é".
    QString texto = utf8(datos);
    if (!utf8.hasError()) return texto;
    QStringDecoder ansi("windows-1252");
    // When no Windows-1252 decoder is available, Latin-1 is used, which accepts every byte.
    return ansi.isValid() ? QString(ansi(datos)) : QString::fromLatin1(datos);
}
} // namespace

FRMEditorTexto::FRMEditorTexto(const QString& ruta, QWidget* parent)
    : QWidget(parent), TXTTexto(new QPlainTextEdit(this)), ruta_(ruta) {
    setObjectName(QStringLiteral("FRMEditorTexto"));
    MarcaProgramaExterno(this);
    setWindowTitle(QFileInfo(ruta).fileName() + QStringLiteral("[*] - ") + QFileInfo(ruta).absolutePath());
    TXTTexto->setObjectName(QStringLiteral("TXTTexto"));
    TXTTexto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    TXTTexto->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(TXTTexto);
    resize(640, 440);

    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray datos = f.readAll();
        // A single CRLF anywhere marks the file as CRLF, so on saving every line end is written as
        // CRLF.
        finesCrLf_ = datos.contains("\r\n");
        QString texto = Decodifica(datos);
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        TXTTexto->setPlainText(texto);
    }
    // Loading the text does not count as a change. A file that could not be opened leaves an
    // empty, unmodified editor.
    TXTTexto->document()->setModified(false);
    connect(TXTTexto->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    auto* grabar = new QShortcut(QKeySequence::Save, this);
    // Ctrl+S acts only while the focus is in this window or its editor.
    grabar->setContext(Qt::WidgetWithChildrenShortcut);
    connect(grabar, &QShortcut::activated, this, &FRMEditorTexto::Graba);
}

bool FRMEditorTexto::Graba() {
    QString texto = TXTTexto->toPlainText();
    if (finesCrLf_) texto.replace(u'\n', QStringLiteral("\r\n"));
    QSaveFile f(ruta_);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit()) {
        Sesion().Port().Mensaje(QStringLiteral("No se pudo grabar ") + ruta_ + QStringLiteral(": ") +
                                    f.errorString(),
                                Icono::Error, windowTitle().remove(QStringLiteral("[*]")));
        return false;
    }
    TXTTexto->document()->setModified(false);
    return true;
}

void FRMEditorTexto::closeEvent(QCloseEvent* evento) {
    // The window closes when there are no changes, when the user declines to save, or when the
    // save succeeds.
    if (TXTTexto->document()->isModified() &&
        Sesion().Port().Pregunta(QStringLiteral("¿Graba los cambios de ") + QFileInfo(ruta_).fileName() +
                                     QStringLiteral("?"),
                                 windowTitle().remove(QStringLiteral("[*]")), true) &&
        !Graba()) {
        evento->ignore();
        return;
    }
    evento->accept();
}
