/*
 * Asset-number pickers. ElegirBien runs the asset query modally over a disabled control and
 * returns what the query left in the session's ModoFormulario. The two connectors wire that query
 * onto line edits, together with normalising on leaving and a double click on "Hasta" that copies
 * "Desde".
 */
#include "assets/forms/ElegirBien.h"
#include "assets/NumeroBien.h"
#include "assets/forms/FRMConsultaBienes.h"
#include "data/ContextoSesion.h"
#include "ui/forms/CampoLinea.h"
#include "ui/forms/ElegirCodigos.h"
#include <QLineEdit>

QString ElegirBien(QWidget* control) {
    control->setFocus();
    control->setEnabled(false);
    {
        FRMConsultaBienes consulta(control->window());
        consulta.exec();
    }
    control->setEnabled(true);
    control->setFocus();
    return Sesion().ModoFormulario.trimmed();
}

void ConectaElegirBien(QLineEdit* campo) {
    ConectaPicker(campo, [](QWidget* control) {
        const QString numero = ElegirBien(control);
        // An empty number gives an empty list, so nothing is offered to the field.
        return numero.isEmpty() ? QStringList() : QStringList{numero};
    });
}

void ConectaRangoBienes(CampoLinea* desde, CampoLinea* hasta) {
    for (CampoLinea* c : {desde, hasta}) {
        QObject::connect(c, &QLineEdit::editingFinished, c,
                         [c] { c->setText(FormateaNumeroBien(c->text())); });
        ConectaElegirBien(c);
    }
    QObject::connect(hasta, &CampoLinea::DobleClic, hasta, [desde, hasta] { hasta->setText(desde->text()); });
}
