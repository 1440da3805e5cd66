#pragma once
#include <QString>
#include <functional>

// The administrator lock: while the users file header has logins disabled, every form a
// logged-in user opens warns, three times, that the program must be left; from the fourth on
// the form waits for the ADMIN password.

// Shows the password dialog for a user; true once the password was accepted.
using PideContrasenia = std::function<bool(const QString& usuario)>;

// The forms opened while the flag is set; it lives for the program's run and returns to 0 as
// soon as a form opens with the flag clear.
int& AdvertenciasInhabilitacion();

// Runs at every form load. Nothing happens without logins, for a blank session user or for
// "ADMIN" in any case; a users file that is missing or cannot be read counts as the flag
// clear. At the final stage `pide` is asked for "ADMIN" until it accepts; without a dialog to
// ask with, the program ends instead of letting the form open.
void ControlInhabilitacion(const PideContrasenia& pide);
