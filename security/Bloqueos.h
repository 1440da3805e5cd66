#pragma once
#include <QString>

class Conexion;

// Operation locks: one TABLASC row per user and group with at least one lock, keyed
// "CG051" + the user name in 8 characters + the group code; character n of FUNCION is "S"
// when operation n of the group is locked. A missing row means no lock.

inline constexpr int LargoBloqueos = 100;

// The key of a user's lock row; the name is padded with blanks or cut to 8 characters.
QString ClaveBloqueos(const QString& usuario, const QString& grupo);

// The user's lock text for a group, LargoBloqueos characters: the stored FUNCION trimmed and
// filled up with "N". A blank user is the session user; "SUPER" never has locks.
QString LeeBloqueos(const QString& usuario, const QString& grupo, Conexion& cn);

// True, after the refusal message, when character `posicion` (from 1) of the lock text is "S";
// otherwise false and silent.
bool VerificaBloqueo(int posicion, const QString& bloqueos);
