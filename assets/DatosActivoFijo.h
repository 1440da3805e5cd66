#pragma once
#include <QString>

class Conexion;
struct ParametrosGenerales;

// The asset settings ("Datos Generales" of the module), kept in AF00101 and AF00108.

// The first check the settings fail, in the order the form asks them, or empty: the current
// procedure date after the previous one and not before either last closing.
QString RevisaDatosActivoFijo(const ParametrosGenerales& p);
// Writes the asset positions of `p` into AF00101 and AF00108, every other position as it was,
// adds the optional asset columns when the company now asks for them and reloads the session's
// settings. False when a value does not fit or a statement failed.
bool GrabaDatosActivoFijo(const ParametrosGenerales& p, Conexion& cn);
