#pragma once
#include <QString>
#include <QStringList>

class Conexion;

// Reads a person typed run inside a transaction the product keeps read-only, always rolled back
// when this goes, whatever way the caller ends. Not active when the product cannot enforce it
// (nothing is run then) or refused to start it.
class LecturaProtegida {
public:
    LecturaProtegida(Conexion& cn, const QString& titulo);
    ~LecturaProtegida();
    LecturaProtegida(const LecturaProtegida&) = delete;
    LecturaProtegida& operator=(const LecturaProtegida&) = delete;
    bool Activa() const { return activa_; }
    // The product offers no read-only mode at all.
    bool NoAdmitida() const { return inicio_.isEmpty(); }

private:
    Conexion& cn_;
    QString titulo_;
    QStringList inicio_, fin_;
    bool activa_ = false;
};
