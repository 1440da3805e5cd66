/*
 * Implements the Interaccion port with Qt widgets. Each message or question is a modal QMessageBox
 * parented to the active window, with Spanish button captions and a chosen default. The hourglass
 * is counted, and Espera pumps events for a given time while an application-wide event filter
 * swallows keyboard, mouse, shortcut and close events. FinPrograma closes the session's
 * connections before ending the process.
 */
#include "ui/forms/InteraccionGui.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QThread>

namespace {
QMessageBox::Icon IconoDe(Icono i) {
    switch (i) {
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Error:
        return QMessageBox::Critical;
    case Icono::Pregunta:
        return QMessageBox::Question;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

InteraccionGui::InteraccionGui(QWidget* ventanaPrincipal) : ventana_(ventanaPrincipal) {}

void InteraccionGui::Mensaje(const QString& texto, Icono icono, const QString& titulo) {
    QMessageBox caja(IconoDe(icono), titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    caja.exec();
}

bool InteraccionGui::Pregunta(const QString& texto, const QString& titulo, bool siPorDefecto) {
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No,
                     QApplication::activeWindow());
    caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    caja.setDefaultButton(siPorDefecto ? QMessageBox::Yes : QMessageBox::No);
    return caja.exec() == QMessageBox::Yes;
}

namespace {
// AceptarCancelar and CancelarAceptar differ only in which button is the default.
bool AceptarOCancelar(const QString& texto, Icono icono, const QString& titulo,
                      QMessageBox::StandardButton porDefecto) {
    QMessageBox caja(IconoDe(icono), titulo, texto, QMessageBox::Ok | QMessageBox::Cancel,
                     QApplication::activeWindow());
    caja.button(QMessageBox::Ok)->setText(QStringLiteral("&Aceptar"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    caja.setDefaultButton(porDefecto);
    return caja.exec() == QMessageBox::Ok;
}
} // namespace

bool InteraccionGui::AceptarCancelar(const QString& texto, Icono icono, const QString& titulo) {
    return AceptarOCancelar(texto, icono, titulo, QMessageBox::Ok);
}

bool InteraccionGui::CancelarAceptar(const QString& texto, Icono icono, const QString& titulo) {
    return AceptarOCancelar(texto, icono, titulo, QMessageBox::Cancel);
}

void InteraccionGui::RelojArena(bool activo) {
    if (activo) {
        // Each show pushes one override cursor; a hide with the count at zero does nothing, so
        // unmatched hides cannot pop a cursor set elsewhere.
        ++relojes_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (relojes_ > 0) {
        --relojes_;
        QApplication::restoreOverrideCursor();
    }
}

void InteraccionGui::DejaPasarEventos() {
    QApplication::processEvents();
}

bool InteraccionGui::eventFilter(QObject* objeto, QEvent* evento) {
    // While blocking, input and close events are eaten; painting, timers and all other events pass
    // through.
    if (bloqueando_) {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void InteraccionGui::Espera(int milisegundos) {
    // Painting goes on while the lock is waited out, but no new action may start a second
    // database call on the same connection.
    const bool anterior = bloqueando_;
    if (!anterior) qApp->installEventFilter(this);
    bloqueando_ = true;
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < milisegundos) {
        // Each pass processes events for up to 50 ms and then sleeps 20 ms, so the wait can
        // overrun milisegundos by about one pass.
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    bloqueando_ = anterior;
    if (!anterior) qApp->removeEventFilter(this);
}

void InteraccionGui::FinPrograma(int estado) {
    ContextoSesion& s = Sesion();
    if (s.conexion) CierraConexion(*s.conexion);
    if (s.conexionGrillas) CierraConexion(*s.conexionGrillas);
    // An estado of 0 exits with 1; any other value is used as given.
    std::exit(estado == 0 ? 1 : estado);
}
