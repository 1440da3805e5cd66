#pragma once
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

// An outside program that only writes down the arguments it was started with.
class ProgramaEspia {
public:
    explicit ProgramaEspia(const QString& nombre = QStringLiteral("espia")) {
        ruta_ = dir_.filePath(nombre);
        QFile f(ruta_);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n")
                        .arg(Salida())
                        .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Ruta() const { return ruta_; }
    QString Directorio() const { return dir_.path(); }
    // The arguments of the last start, waiting for it a few seconds; empty when it never ran.
    QStringList Argumentos(int esperaMs = 5000) const {
        QDeadlineTimer plazo(esperaMs);
        while (!QFile::exists(Salida()) && !plazo.hasExpired())
            QThread::msleep(20);
        QFile f(Salida());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList a = QString::fromUtf8(f.readAll()).split(QChar(0));
        a.removeLast(); // after the last terminator
        return a;
    }
    // Forgets the last start, to wait for the next one.
    void Olvida() const { QFile::remove(Salida()); }

private:
    QString Salida() const { return dir_.filePath(QStringLiteral("argumentos")); }
    QTemporaryDir dir_;
    QString ruta_;
};
