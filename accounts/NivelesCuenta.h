#pragma once
#include <QString>
#include <QStringList>

class Conexion;

// The prefixes of a code at levels 1 to n-1 of a structure "n d1...dn" (the last level is the
// code itself). A structure whose first character is not a digit above 0 has no levels.
QStringList PrefijosNivel(const QString& codigo, const QString& estructura);
// The prefixes whose title `claveTitulo` + prefix is missing from TABLASC.
QStringList NivelesInexistentes(const QString& codigo, const QString& estructura, const QString& claveTitulo,
                                Conexion& cn);
// "Nivel " + prefix + " Inexistente."
QString MensajeNivelInexistente(const QString& prefijo);
