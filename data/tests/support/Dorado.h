#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The one comparison of an output with its kept ("golden") file `nombre` in QMT6_DORADOS, the test
// program's golden directory. QMT6_ACTUALIZA_DORADOS=1 rewrites the kept file first, on purpose.
inline ::testing::AssertionResult IgualAlDorado(const QByteArray& producido, const QString& nombre) {
    const QString ruta = QStringLiteral(QMT6_DORADOS) + u'/' + nombre;
    if (qEnvironmentVariableIntValue("QMT6_ACTUALIZA_DORADOS") == 1) {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(producido) != producido.size())
            return ::testing::AssertionFailure() << "no se pudo escribir " << ruta.toStdString();
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "falta " << ruta.toStdString();
    const QByteArray esperado = f.readAll();
    if (esperado == producido) return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < esperado.size() && i < producido.size() && esperado[i] == producido[i])
        ++i;
    return ::testing::AssertionFailure() << nombre.toStdString() << " difiere en el byte " << i
                                         << ": esperado \"" << esperado.mid(i, 40).toStdString()
                                         << "\", producido \"" << producido.mid(i, 40).toStdString() << '"';
}
