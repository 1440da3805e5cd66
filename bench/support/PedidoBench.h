#pragma once
#include <QStringList>

// What a benchmark is asked for on its command line, `programa [tamaño [semilla]]`: how much data
// to make and the seed that makes it again; an absent one is the benchmark's default.
struct PedidoBench {
    int tamanio;
    quint32 semilla;
};

inline PedidoBench LeePedidoBench(const QStringList& argumentos, int tamanio, quint32 semilla = 1) {
    return {argumentos.size() > 1 ? argumentos[1].toInt() : tamanio,
            argumentos.size() > 2 ? argumentos[2].toUInt() : semilla};
}
