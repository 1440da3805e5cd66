#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

// "--opcion valor" pairs and the remaining positional arguments of one command.
struct ArgumentosCli {
    QHash<QString, QString> opciones;
    QStringList posicionales;
    bool valido = true;
    QString Opcion(const char* nombre) const { return opciones.value(QLatin1String(nombre)); }
};

ArgumentosCli AnalizaArgumentos(const QStringList& argumentos);
// Message for the person at the terminal (stderr).
void ErrorCli(const QString& texto);

// A command of qmt6-cli: returns the exit status, writes its result to `salida`.
struct ComandoCli {
    const char* nombre;
    const char* uso;
    int (*ejecuta)(const ArgumentosCli&, QTextStream& salida);
};
