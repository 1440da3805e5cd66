#pragma once
#include "data/Fecha.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// The users file of a company, "Qmt6Pas.dat": a header record naming the format and its
// version, then one fixed-length record per user (record 2 on; a blank name is a free slot).
// Passwords are Argon2id hashes, never numbers; integers and dates are little-endian; texts
// are Windows-1252; the permission string is kept byte for byte.

inline constexpr int LargoPermisos = 1750;
inline constexpr int LargoNombreUsuario = 8;
inline constexpr int CantidadHistoria = 10;
inline constexpr char PermitidoPermiso = '\x80';

struct CabeceraUsuarios {
    QByteArray claveAdmin; // hash; empty: no login is required
    Fecha fechaClaveAdmin = 0;
    int minimoDigitos = 0;
    int diasExpiracion = 0; // 0: never
    int historia = 0;       // previous passwords a new one may not repeat
    int intentos = 0;       // failed logins allowed; 0: unlimited
    bool ingresoInhabilitado = false;

    bool ContraseniasActivas() const { return !claveAdmin.isEmpty(); }
};

struct RegistroUsuario {
    QString nombre; // plain, trimmed
    Fecha fechaAlta = 0;
    QString nivel;    // one character, "9" for the built-in users
    QByteArray clave; // hash; empty: none
    Fecha fechaClave = 0;
    std::array<QByteArray, CantidadHistoria> historia; // newest first
    std::array<Fecha, CantidadHistoria> fechasHistoria{};
    bool debeCambiar = false;
    bool noPuedeCambiar = false;
    bool nuncaExpira = false;
    bool inhabilitado = false;
    int intentosFallidos = 0;
    QByteArray permisos; // LargoPermisos bytes

    bool Libre() const { return nombre.trimmed().isEmpty(); }
};

struct ArchivoUsuarios {
    CabeceraUsuarios cabecera;
    std::vector<RegistroUsuario> registros; // records 2 on, in file order, free slots included

    // By trimmed name; nullptr when there is none.
    RegistroUsuario* Busca(const QString& nombre, Qt::CaseSensitivity mayusculas = Qt::CaseSensitive);
};

enum class EstadoArchivo {
    Correcto,
    NoExiste,
    Daniado,   // not in this format, or one record or less
    SinAcceso, // could not be read, locked or written
};

// DirectorioEmpresa + ArchivoContrasenias, the name looked up without regard to case.
QString RutaArchivoUsuarios(const QString& directorio);

QByteArray CodificaUsuarios(const ArchivoUsuarios& a);
bool DecodificaUsuarios(const QByteArray& datos, ArchivoUsuarios& a);

EstadoArchivo LeeArchivoUsuarios(const QString& ruta, ArchivoUsuarios& a);

// The only way the file is written: under an exclusive lock (other workstations wait) the file
// is read again, `cambio` applies one change to that fresh copy, and the result replaces the
// file at once (a reader sees the old file or the new one, never half of it). `cambio` returns
// false to write nothing. `crea`: a missing file starts empty instead of failing.
EstadoArchivo ModificaArchivoUsuarios(const QString& ruta,
                                      const std::function<bool(ArchivoUsuarios&)>& cambio, bool crea = false);
