/*
 * Wraps a QButtonGroup of radio buttons in a group box, with each button's group id equal to its
 * index, so Valor and FijaValor work in indices. Whenever a button becomes checked, the focus
 * proxy moves to it and Cambio is emitted with its index. While none is checked, the proxy is the
 * first button.
 */
#include "ui/forms/GrupoOpciones.h"
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

GrupoOpciones::GrupoOpciones(const QString& nombre, const QStringList& opciones, QWidget* parent)
    : QGroupBox(parent), grupo_(new QButtonGroup(this)) {
    setObjectName(nombre);
    setFocusPolicy(Qt::TabFocus);
    auto* disposicion = new QVBoxLayout(this);
    for (qsizetype i = 0; i < opciones.size(); ++i) {
        auto* boton = new QRadioButton(opciones[i], this);
        boton->setObjectName(nombre + u'(' + QString::number(i) + u')');
        grupo_->addButton(boton, int(i));
        disposicion->addWidget(boton);
    }
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int indice, bool elegido) {
        if (!elegido) return;
        Enfoca();
        Q_EMIT Cambio(indice);
    });
    Enfoca();
}

int GrupoOpciones::Valor() const {
    return grupo_->checkedId();
}

void GrupoOpciones::FijaValor(int indice) {
    // An index with no button is ignored.
    if (QAbstractButton* b = grupo_->button(indice)) b->setChecked(true);
}

QRadioButton* GrupoOpciones::Opcion(int indice) const {
    return qobject_cast<QRadioButton*>(grupo_->button(indice));
}

int GrupoOpciones::Cantidad() const {
    return int(grupo_->buttons().size());
}

void GrupoOpciones::Enfoca() {
    QAbstractButton* b = grupo_->checkedButton();
    setFocusProxy(b ? b : grupo_->button(0));
}
