#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// Where the first copy of `nombre` listens.
QString SocketInstancia(const QString& nombre);

// The first copy of the program on a workstation holds a lock file and listens on a local
// socket of the user; a later copy finds the lock taken and, unless several copies are
// allowed, asks the first to come forward and ends.
class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    // `nombre` as NombreInstancia() gives it; the files go in the user's runtime directory.
    explicit InstanciaUnica(const QString& nombre, QObject* parent = nullptr);
    ~InstanciaUnica() override;

    // True when this copy holds the lock: it is the first one and listens for the others.
    bool EsPrimera() const { return primera_; }
    // From a later copy: asks the first to come forward. False when it could not be reached.
    bool PideActivar();

Q_SIGNALS:
    // A later copy asked to see the first one, maximised.
    void Activar();

private:
    void Atiende();

    QString socket_;
    QLockFile bloqueo_;
    bool primera_ = false;
    std::unique_ptr<QLocalServer> servidor_;
};
