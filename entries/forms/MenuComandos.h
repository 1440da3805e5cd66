#pragma once
#include "entries/ReglasAsiento.h"
#include "ui/forms/Controles.h"
#include <QCursor>
#include <QMenu>
#include <vector>

// The pop-up of a table of commands: one item per command offered, its caption as the text and
// its code as the item's data, which is how the keys' handlers and the tests know it.
template <class Definicion, class Ofrece>
QMenu* MenuComandos(QWidget* padre, const QString& nombre, const std::vector<Definicion>& tabla,
                    Ofrece ofrece) {
    auto* menu = Nombrado(new QMenu(padre), nombre);
    for (const Definicion& d : tabla)
        if (ofrece(d)) {
            QAction* a = menu->addAction(QString::fromUtf8(d.titulo));
            a->setData(QString::fromLatin1(d.codigo));
            a->setObjectName(nombre + u'_' + QString::fromLatin1(d.codigo));
        }
    return menu;
}

// Shows it at the cursor with each command enabled unless the lock text holds one of its locks.
template <class Bloqueos> void MuestraMenu(QMenu& menu, Bloqueos bloqueosDe, const QString& bloqueos) {
    for (QAction* a : menu.actions())
        a->setEnabled(!BloqueoQueImpide(bloqueosDe(a->data().toString()), bloqueos));
    menu.popup(QCursor::pos());
}
