#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The operation groups: each menu item that owns operation locks has a group named by a
// two-letter code and an ordered list of operations; operation n is character n of the
// group's lock text.

inline constexpr int MaximoGrupos = 37; // room kept in the permission editor's table

struct GrupoOperaciones {
    QString codigo;
    // The menu digit followed by the item's counted ordinal in two digits.
    int opcion = 0;
    // Operation n is operaciones[n - 1]; an empty caption is a place without an operation.
    QStringList operaciones;
};

// The 21 groups, in the order of their option numbers.
const std::vector<GrupoOperaciones>& GruposOperaciones();
// nullptr for a code that names no group.
const GrupoOperaciones* BuscaGrupo(const QString& codigo);
