#pragma once
// Answers the modal windows and pop-up menus that the code under test opens, from inside their
// own event loop: every form test drives its dialogs through here.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QMenu;

namespace respuesta_modal {
// The next modal window or pop-up of which `coincide` approves gets `responde` once it is up
// and active; `descripcion` names it in the failure of a test that ends with it unanswered.
void Registra(std::function<bool(QWidget*)> coincide, std::function<void(QWidget*)> responde,
              const QString& descripcion);
} // namespace respuesta_modal

// Runs `responde` on the next modal window (or pop-up menu) of class T, as soon as it is shown
// and active; T = QWidget takes whichever opens next. A window the answer left open is closed,
// so a refused acceptance does not hang the test. Answers wait in order; one that no window
// took by the end of the test fails it. Register the answer before the action that opens the
// window; an answer may register those of the windows its own actions open.
template <class T = QWidget> void AlAbrir(std::function<void(T&)> responde) {
    respuesta_modal::Registra([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                              [responde](QWidget* w) { responde(*static_cast<T*>(w)); },
                              QString::fromLatin1(T::staticMetaObject.className()));
}

// The same for a window named `nombre` (objectName), whatever its class.
void AlAbrirNombre(const QString& nombre, std::function<void(QWidget&)> responde);

// On the next pop-up menu: notes the commands enabled (item data) and chooses `comando` with the
// keyboard; an empty or disabled command closes the menu.
void AlAbrirMenu(const QString& comando, QStringList* habilitados = nullptr);

// The answers still waiting, dropped; the test programs' main fails the test that left them.
QStringList DescartaRespuestasPendientes();
