/*
 * Makes sure the model company's directory, INI and database exist, creating only what is missing.
 * The INI keys are written only when the INI file is absent, and the database is built only when
 * its file is absent. The build is one chain of steps on a scoped connection, and the chain stops
 * at the first step that fails. After a failure the partial database file and SQLite's "-wal" and
 * "-shm" companions are deleted, so the next call starts the build again from nothing.
 */
#include "data/EmpresaModelo.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Ini.h"
#include "data/ModeloAsientosTipo.h"
#include "data/ModeloBienes.h"
#include "data/ModeloCCostos.h"
#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/ModeloSubdiarios.h"
#include <QDate>
#include <QDir>
#include <QFile>

bool CreaEmpresaModelo(const QString& directorioModelo) {
    ContextoSesion& s = Sesion();
    if (!QDir().mkpath(directorioModelo)) return false;
    const QString ini = directorioModelo + s.ArchivoBaseIni;
    const QString archivo = directorioModelo + QLatin1String(kArchivoBaseModelo);
    // An INI that already exists is left as it is, even if its keys differ from these three.
    if (!QFile::exists(ini)) {
        const QString seccion = QStringLiteral("CONTABILIDAD");
        if (!GrabaIni(seccion, QStringLiteral("BASE"), QStringLiteral("SQLite"), ini) ||
            !GrabaIni(seccion, QStringLiteral("ARCHIVO"), QLatin1String(kArchivoBaseModelo), ini) ||
            !GrabaIni(seccion, QStringLiteral("TRANSACCIONES"), QStringLiteral("S"), ini))
            return false;
    }
    // An existing database file counts as done; its tables and rows are not checked here.
    if (QFile::exists(archivo)) return true;

    // A fresh database: tables and parameter rows, or nothing at all.
    const ConfiguracionBD c = LeeArchivoConfiguracion(directorioModelo, s.ArchivoBaseIni);
    bool ok = false;
    {
        Conexion cn(QStringLiteral("Modelo"));
        // The order matters: the file is created, opened (0 means success), given its tables, and
        // only then filled with rows. The current year dates the parameter, adjustment, table and
        // asset rows.
        ok = CreaArchivoBase(c) && AbreBaseDatos(cn, c, QStringLiteral("Contabilidad")) == 0 &&
             CreaFaltantes(cn) && GrabaParametrosModelo(cn, QDate::currentDate().year()) &&
             GrabaCuentasModelo(cn) && GrabaCCostosModelo(cn) && GrabaSubdiariosModelo(cn) &&
             GrabaAsientosTipoModelo(cn) && GrabaAjusteModelo(cn, QDate::currentDate().year()) &&
             GrabaTablasModelo(cn, QDate::currentDate().year()) &&
             GrabaBienesModelo(cn, QDate::currentDate().year());
    }
    if (!ok) {
        QFile::remove(archivo);
        QFile::remove(archivo + QStringLiteral("-wal"));
        QFile::remove(archivo + QStringLiteral("-shm"));
    }
    return ok;
}
