#pragma once
#include <QString>
#include <QStringList>

// Private-profile INI files: sections and keys compare case-insensitively, a value is at
// most 254 characters, a write keeps every other line of the file and creates what is
// missing. New files, and every file holding PWD, are saved readable by their owner only.
QString LeeIni(const QString& seccion, const QString& clave, const QString& archivo);
// The same read without the 254-character limit (the workstation settings file has none).
QString LeeIniCompleto(const QString& seccion, const QString& clave, const QString& archivo);
bool GrabaIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo);
bool BorraClaveIni(const QString& seccion, const QString& clave, const QString& archivo);
bool BorraSeccionIni(const QString& seccion, const QString& archivo);
QStringList SeccionesIni(const QString& archivo);
// A new file `destino` (owner-only) with the lines of `origen` but the keys named `clave` in
// every section: what is left out never reaches the disk.
bool CopiaIniSin(const QString& origen, const QString& clave, const QString& destino);
QStringList ClavesIni(const QString& seccion, const QString& archivo);
