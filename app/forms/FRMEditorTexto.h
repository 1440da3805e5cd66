#pragma once
#include <QWidget>

class QPlainTextEdit;

// The program's own plain-text editor: notes, messages and the company's INI when no
// "Editor" is set. Ctrl+S saves; closing with changes asks whether to keep them.
class FRMEditorTexto : public QWidget {
    Q_OBJECT
public:
    explicit FRMEditorTexto(const QString& ruta, QWidget* parent = nullptr);
    const QString& Ruta() const { return ruta_; }
    // Written in UTF-8 with the file's own line ends, keeping its permissions.
    bool Graba();

    QPlainTextEdit* TXTTexto;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QString ruta_;
    bool finesCrLf_ = false;
};
