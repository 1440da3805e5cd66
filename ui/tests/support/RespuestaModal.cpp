/*
 * Keeps a queue of pending answers and an application-wide event filter. Each time a modal or
 * pop-up window is shown, it is handed to the oldest answer whose predicate accepts it. The answer
 * leaves the queue at once and is delivered through a timer, retried every 10 ms until the window
 * is the active modal or pop-up, so it runs inside that window's own loop. A window still up and
 * active afterwards is closed.
 */
#include "ui/tests/support/RespuestaModal.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

struct Respuesta {
    std::function<bool(QWidget*)> coincide;
    std::function<void(QWidget*)> responde;
    QString descripcion;
};

// A function-local static, built on first use.
std::deque<Respuesta>& Pendientes() {
    static std::deque<Respuesta> pendientes;
    return pendientes;
}

bool Emergente(const QWidget* w) {
    return w->windowType() == Qt::Popup;
}

// Up and taking the input: the modal loop (or the pop-up's) is running around it.
bool Activa(const QWidget* w) {
    return Emergente(w) ? QApplication::activePopupWidget() == w : QApplication::activeModalWidget() == w;
}

// The QPointer turns null if the window is destroyed before delivery; the answer is then dropped.
void Entrega(QPointer<QWidget> ventana, std::function<void(QWidget*)> responde) {
    if (!ventana) return;
    // A window shown while another modal one loads waits for its turn.
    if (!Activa(ventana)) {
        QTimer::singleShot(10, [ventana, responde] { Entrega(ventana, responde); });
        return;
    }
    responde(ventana);
    // The answer may have closed or deleted the window, hence the checks before closing it.
    if (ventana && ventana->isVisible() && Activa(ventana)) ventana->close();
}

// Every window shown is offered to the waiting answers, oldest first.
class Vigia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        if (!w->isWindow() || !(w->isModal() || Emergente(w))) return false;
        auto& pendientes = Pendientes();
        for (auto i = pendientes.begin(); i != pendientes.end(); ++i) {
            if (!i->coincide(w)) continue;
            // The answer is taken out before any delivery, so a window opened by the answer itself
            // cannot get the same one; the break gives each window at most one answer.
            auto responde = std::move(i->responde);
            pendientes.erase(i);
            QPointer<QWidget> ventana(w);
            QTimer::singleShot(0, [ventana, responde] { Entrega(ventana, responde); });
            break;
        }
        // The Show event always goes on to the window.
        return false;
    }
};

void InstalaVigia() {
    // The filter is installed once per QApplication; if it was destroyed, the null QPointer lets
    // it be installed again.
    static QPointer<Vigia> vigia;
    if (vigia) return;
    vigia = new Vigia(qApp);
    qApp->installEventFilter(vigia);
}

} // namespace

void respuesta_modal::Registra(std::function<bool(QWidget*)> coincide, std::function<void(QWidget*)> responde,
                               const QString& descripcion) {
    InstalaVigia();
    Pendientes().push_back({std::move(coincide), std::move(responde), descripcion});
}

void AlAbrirNombre(const QString& nombre, std::function<void(QWidget&)> responde) {
    respuesta_modal::Registra([nombre](QWidget* w) { return w->objectName() == nombre; },
                              [responde](QWidget* w) { responde(*w); }, nombre);
}

void AlAbrirMenu(const QString& comando, QStringList* habilitados) {
    AlAbrir<QMenu>([comando, habilitados](QMenu& menu) {
        QAction* elegida = nullptr;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator()) continue;
            if (habilitados && a->isEnabled()) *habilitados << a->data().toString();
            if (a->data().toString() == comando) elegida = a;
        }
        // A menu left open here is closed by Entrega after the answer returns.
        if (!elegida || !elegida->isEnabled()) return; // closed on the way out
        menu.setActiveAction(elegida);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
}

QStringList DescartaRespuestasPendientes() {
    QStringList quedan;
    for (const Respuesta& r : Pendientes())
        quedan << r.descripcion;
    Pendientes().clear();
    return quedan;
}
