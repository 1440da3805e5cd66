#pragma once
#include <QString>

// The reversible scramble of the database password kept in the INI's "PWD" key.
// codifica = true: plain password to stored digits; false: stored digits back to the password.
QString CodificaClave(const QString& texto, bool codifica);

// Four digits per character in a value of at most 254 characters: longer passwords, and
// characters outside Latin-1, cannot be stored, and encoding them gives an empty text.
inline constexpr int LargoMaximoClave = 63;
