#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// A zip package built in memory, for the OpenDocument files the listings write: members in the
// order added, the first may be stored uncompressed (the package's "mimetype"). Dates are fixed
// so that the same document gives the same bytes.
class EscritorZip {
public:
    void Agrega(const QString& nombre, const QByteArray& datos, bool comprime = true);
    // The whole package.
    QByteArray Paquete() const;

private:
    QByteArray locales_, central_;
    int miembros_ = 0;
};
