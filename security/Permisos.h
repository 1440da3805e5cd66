#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Menu permissions: a string of LargoPermisos bytes in the user's record, one per menu
// position; the byte 0x80 (PermitidoPermiso) allows the item at that position. Each checked
// menu has a base position and its k-th counted item sits at base + 10 * (k - 1). Archivo and
// Ayuda are not checked.

// The base position of a menu by its name (the caption without "&"); nothing for a menu that
// is not checked.
std::optional<int> BasePermisos(const QString& menu);
// The position of a menu whose title is its only item (Ajte. por Inflación).
std::optional<int> PosicionTitulo(const QString& menu);

// The counted ordinal k of every item, from the captions in menu order, separators included:
// 0 for an item that is not counted (a separator; in Complementos also a blank caption) and
// for every item of a menu that is not checked.
std::vector<int> OrdinalesMenu(const QString& menu, const QStringList& captions);
// The permission position of every item (0 for one without a position, and for every item of
// a menu that is not checked).
std::vector<int> PosicionesMenu(const QString& menu, const QStringList& captions);
// The option number of a counted item: the menu digit followed by its ordinal in two digits;
// 0 for an item without one.
int OpcionMenu(const QString& menu, int ordinal);

// The byte at `posicion` (from 1) allows the item.
bool PosicionPermitida(const QByteArray& permisos, int posicion);
// What the session enables: for every item, false when its position is not allowed, true when
// it has none.
std::vector<bool> ItemsPermitidos(const QByteArray& permisos, const QString& menu,
                                  const QStringList& captions);

struct PermisosDeUsuario {
    QByteArray menu; // LargoPermisos bytes
    // The record's must-not-change-password flag; cleared for a user without a record.
    bool noPuedeCambiar = false;
};

// The open company's users file decides: the first record whose unscrambled name, trimmed,
// equals the trimmed name in exact case. A name without a record (or a file that cannot be
// read) gets LargoPermisos "A": nothing allowed. "SUPER" is allowed everything whatever the
// file holds.
PermisosDeUsuario PermisosUsuario(const QString& usuario);
