#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Passwords are numbers: the typed digits read as a number, so "0012" is the password 12.
// Only their Argon2id hashes are ever stored.

// The digits of the number without leading zeros; nothing for an empty, zero or non-numeric
// text, which is never a password while logins are in force.
std::optional<QByteArray> ClaveCanonica(const QString& tecleado);
// True for a text that reads as no password at all: empty or only zeros.
bool ClaveEnCero(const QString& tecleado);
// True for a text of digits only; a blank text is no password and passes too.
bool ClaveDeDigitos(const QString& tecleado);
// The digits a minimum length counts: those of the number, so "0001" has one.
int DigitosClave(const QString& tecleado);

// A new salted hash of a canonical password at the interactive cost; empty only when the
// hashing itself failed. Verification reads the cost from each hash.
QByteArray HashClave(const QByteArray& canonica);
// Test seam: the test programs lower the cost of new hashes to the minimum so that they stay
// quick. Nothing in the program calls it, and no setting or variable reaches it.
void CosteMinimoDeHashEnPruebas(bool minimo);
// True when `tecleado` is a valid password whose hash is `hash`.
bool VerificaHash(const QByteArray& hash, const QString& tecleado);

// The master password is the workstation setting "ClaveMaestra" of "Varios", stored hashed;
// while it is empty there is none. It is accepted for "ADMIN" and "SUPER" only.
bool EsClaveMaestra(const QString& tecleado);
enum class GrabacionClave {
    Grabada,
    Eliminada,
    Invalida,  // not a number, or zero: nothing changed
    NoGrabada, // the settings file could not be written: nothing changed
};
// An empty text removes the master password.
GrabacionClave GrabaClaveMaestra(const QString& tecleado);
