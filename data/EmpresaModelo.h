#pragma once
#include <QString>

// The model company ("Empresa Modelo", directory MODELO of the system directory): the template
// every new company is copied from. Creates what it lacks — the directory, its Qmt6Base.ini
// (SQLite, the database file beside it, transactions on) and the database with every table and
// the default parameter rows — and never touches what is there. Its users file is the start-up's
// (PreparaEmpresaModelo). False when something could not be created (already reported).
bool CreaEmpresaModelo(const QString& directorioModelo);

// The database file of the model company, beside its INI.
inline constexpr const char* kArchivoBaseModelo = "Qmt6.db";
