#include "app/forms/InstanciaUnica.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <unistd.h>

namespace {
const QByteArray Pedido = "ACTIVAR\n";

// The user's runtime directory: private and of this machine only (a home directory may be
// shared by several workstations). Without one, a private directory in the temporary one.
QString Directorio() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/';
    const QString d = QDir::tempPath() + QStringLiteral("/qmt6-%1/").arg(getuid());
    QDir().mkpath(d);
    if (QFileInfo(d).ownerId() != getuid())
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + u'/';
    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return d;
}
} // namespace

QString SocketInstancia(const QString& nombre) {
    return Directorio() + nombre + QStringLiteral(".socket");
}

InstanciaUnica::InstanciaUnica(const QString& nombre, QObject* parent)
    : QObject(parent), socket_(SocketInstancia(nombre)),
      bloqueo_(Directorio() + nombre + QStringLiteral(".lock")) {
    // A lock left by a copy that died is taken over: its process is gone.
    bloqueo_.setStaleLockTime(0);
    primera_ = bloqueo_.tryLock(0);
    if (!primera_) return;
    servidor_ = std::make_unique<QLocalServer>();
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socket_); // a socket file left behind by a copy that died
    if (servidor_->listen(socket_))
        connect(servidor_.get(), &QLocalServer::newConnection, this, &InstanciaUnica::Atiende);
}

InstanciaUnica::~InstanciaUnica() {
    if (servidor_) servidor_->close();
}

// Only the one request is understood; anything else is dropped with its connection.
void InstanciaUnica::Atiende() {
    while (QLocalSocket* s = servidor_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        QTimer::singleShot(2000, s, [s] { s->abort(); });
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (s->bytesAvailable() < Pedido.size()) return;
            const bool pedido = s->read(Pedido.size()) == Pedido;
            s->abort();
            if (pedido) Q_EMIT Activar();
        });
    }
}

bool InstanciaUnica::PideActivar() {
    // The first copy may still be starting: it takes the lock before it listens.
    for (int intento = 0; intento < 20; ++intento) {
        QLocalSocket s;
        s.connectToServer(socket_);
        if (s.waitForConnected(250)) {
            s.write(Pedido);
            const bool ok = s.waitForBytesWritten(1000);
            s.disconnectFromServer();
            return ok;
        }
        QThread::msleep(100);
    }
    return false;
}
