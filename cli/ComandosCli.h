#pragma once
#include <QStringList>
#include <QTextStream>

// qmt6-cli: the system's batch work without the window toolkit. Returns the exit status;
// results go to `salida`, messages to stderr.
int EjecutaComandoCli(const QStringList& argumentos);
int EjecutaComandoCli(const QStringList& argumentos, QTextStream& salida);
