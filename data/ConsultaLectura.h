#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// What `qmt6-cli sql` accepts: exactly one read. The text is read the way each product could
// read it (backslash escapes or not, E'' strings, dollar quotes, backquoted names), and every
// reading must find one SELECT (or WITH ... SELECT) with no second statement, no comment,
// nothing that writes (a data-modifying WITH, SELECT ... INTO) and no unterminated text.
// The statement without its final ";", or nothing when refused.
std::optional<QString> ConsultaUnica(const QString& sql);

// What the person is told when ConsultaUnica refuses a text.
QString TextoConsultaNoUnica();
// What the person is told where the product cannot make a transaction read-only.
QString TextoSinSoloLectura(const QString& motor);

// While it lives, `cn` is inside a read-only transaction that is always rolled back at the end,
// whatever way the read ends. Not active where the product cannot enforce read-only
// (ProductoBD::soloLectura) or refused to start the mode; then nothing was begun.
class LecturaProtegida {
public:
    explicit LecturaProtegida(Conexion& cn, const QString& titulo);
    ~LecturaProtegida();
    LecturaProtegida(const LecturaProtegida&) = delete;
    LecturaProtegida& operator=(const LecturaProtegida&) = delete;
    bool Activa() const { return activa_; }
    // The product offers no read-only mode at all.
    bool NoAdmitida() const { return noAdmitida_; }

private:
    Conexion& cn_;
    QString titulo_;
    QStringList fin_;
    bool activa_ = false;
    bool noAdmitida_ = false;
};
