#pragma once
#include "ui/TeclasComunes.h"
#include <QLineEdit>

// The one-line fields of the forms (text, number, amount, date): each tells its kind and
// what Home leaves in it.
class CampoLinea : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    virtual TipoControl Tipo() const = 0;
    // Home: 0, empty text or eight "_".
    virtual void Limpia() = 0;

Q_SIGNALS:
    // A double click or F5: the form decides (date fields open the calendar).
    void DobleClic();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
};
