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

// The statements that make a connection read-only around one read and the ones that undo it;
// empty for a product where that cannot be enforced.
struct ModoSoloLectura {
    QStringList inicio;
    QStringList fin;
    bool Disponible() const { return !inicio.isEmpty(); }
};
ModoSoloLectura SoloLecturaDe(const QString& motorBase);
