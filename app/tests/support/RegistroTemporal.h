#pragma once
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

// A settings file of its own for one test, in a fresh directory (and so a workstation of its
// own for the single-instance rule); the previous one is restored at the end.
class RegistroTemporal {
public:
    RegistroTemporal() : anterior_(qgetenv("QMT6_REGISTRO")) {
        qputenv("QMT6_REGISTRO", QFile::encodeName(Archivo()));
    }
    ~RegistroTemporal() { qputenv("QMT6_REGISTRO", anterior_); }
    QString Archivo() const { return dir_.filePath(QStringLiteral("registro.ini")); }
    QString Directorio() const { return dir_.path() + u'/'; }

private:
    QTemporaryDir dir_;
    QByteArray anterior_;
};
