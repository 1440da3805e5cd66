#pragma once
#include <QString>

// Start-up of the program, without windows.

// " MORVALEN SOFTWARE - " and the system's title: the caption before the version is known.
QString CaptionSistema();
// The caption with " Versión " and major.minor.revision appended.
QString CaptionConVersion();

// "MultiplesInstancias" of "Varios" is "S": several copies may run side by side.
bool PermiteMultiplesInstancias();
// The name that copies of the program sharing one settings file meet under (lock file and
// local socket): a copy with another settings file is another workstation.
QString NombreInstancia();

// The program's own directory, ending in "/" (substituted for "%Q%").
QString DirectorioPrograma();

// Sets DirectorioSistema and DirectorioModelo: $QMT6_SISTEMA when set, else "Directorio" of
// "Varios", else ~/.local/share/qmt6/, which is then written there. The directory and the
// model company's place in it are created when missing; false when that fails.
bool PreparaDirectorioSistema();
// A directory as the program keeps it: "/" between levels and at the end ("C:\QMT6\" and
// "/datos/qmt6" become "C:/QMT6/" and "/datos/qmt6/"); empty stays empty.
QString NormalizaDirectorio(const QString& directorio);

// The model company of a new workstation: its Qmt6Base.ini and database (CreaEmpresaModelo)
// and a users file whose header asks no login, so the session user is "SUPER" until an
// administrator sets a password. An existing model is left as it is: a users file missing from
// it is not made again, since deleting it must not open the company. False when something
// could not be created.
bool PreparaEmpresaModelo(const QString& directorioModelo);
