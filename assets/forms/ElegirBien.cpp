#include "assets/forms/ElegirBien.h"
#include "assets/forms/FRMConsultaBienes.h"
#include "data/ContextoSesion.h"
#include "entries/forms/ElegirCodigos.h"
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
        return numero.isEmpty() ? QStringList() : QStringList{numero};
    });
}
