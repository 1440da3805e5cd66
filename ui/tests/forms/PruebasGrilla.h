#pragma once
// Helpers of the grid form tests: modal dialogs and pop-ups are driven from a timer, while the
// code under test waits in their event loop.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Runs `accion` on the next modal dialog of class T as soon as it is shown.
template <class T> void AlAbrirDialogo(std::function<void(T&)> accion) {
    auto intento = std::make_shared<std::function<void(int)>>();
    *intento = [accion, intento](int quedan) {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            accion(*d);
            return;
        }
        if (quedan > 0)
            QTimer::singleShot(10, [intento, quedan] { (*intento)(quedan - 1); });
        else
            ADD_FAILURE() << "no se abrió el diálogo esperado";
    };
    QTimer::singleShot(0, [intento] { (*intento)(200); });
}

// On the next pop-up menu: notes the commands enabled (item data) and chooses `comando` with the
// keyboard; an empty command closes the menu.
inline void AlAbrirMenu(const QString& comando, QStringList* habilitados = nullptr) {
    auto intento = std::make_shared<std::function<void(int)>>();
    *intento = [comando, habilitados, intento](int quedan) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (quedan > 0)
                QTimer::singleShot(10, [intento, quedan] { (*intento)(quedan - 1); });
            else
                ADD_FAILURE() << "no se abrió el menú";
            return;
        }
        QAction* elegida = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (habilitados && a->isEnabled()) *habilitados << a->data().toString();
            if (a->data().toString() == comando) elegida = a;
        }
        if (!elegida || !elegida->isEnabled()) {
            menu->close();
            return;
        }
        menu->setActiveAction(elegida);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    QTimer::singleShot(0, [intento] { (*intento)(200); });
}
