/*
 * Helpers shared by the login suites: ArchivoDePrueba builds a users file in its temporary
 * directory and reads it back for checks. Prepara must run first, since it sets the session's
 * company directory and the `ruta` that Crea, Agrega, Archivo and Usuario use.
 */
#pragma once
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A company directory with a users file made through the program's own routines. Hashing
// runs at its minimum cost: the suites would take minutes at the interactive one.
struct ArchivoDePrueba {
    QTemporaryDir dir;
    QString ruta;

    void Prepara() {
        CosteMinimoDeHashEnPruebas(true);
        Sesion().DirectorioEmpresa = dir.path() + u'/';
        ruta = RutaArchivoUsuarios(Sesion().DirectorioEmpresa);
        // Forgets the remembered user and the master password so no test inherits them.
        BorraValorRegistro(QStringLiteral("Varios"), QStringLiteral("Usuario"));
        BorraValorRegistro(QStringLiteral("Varios"), QStringLiteral("ClaveMaestra"));
    }
    // Hashes the canonical form, so "0012" and "12" give the same hash; a password with no
    // canonical form yields an empty array.
    static QByteArray Hash(const QString& clave) {
        const auto c = ClaveCanonica(clave);
        return c ? HashClave(*c) : QByteArray();
    }
    void Crea(const QString& claveAdmin, CabeceraUsuarios politica = {}) {
        // The policy is a copy; its ADMIN password and date are always set here.
        politica.claveAdmin = Hash(claveAdmin);
        politica.fechaClaveAdmin = Ahora();
        ASSERT_TRUE(CreaArchivoUsuarios(ruta, politica));
    }
    void Agrega(const QString& nombre, const QString& nivel, const QString& clave,
                const std::function<void(RegistroUsuario&)>& ajuste = {}) {
        RegistroUsuario u = NuevoRegistroUsuario(nombre, nivel);
        u.clave = Hash(clave);
        u.fechaClave = Ahora();
        // `ajuste` runs after the defaults, so it can override the password, its date or any flag.
        if (ajuste) ajuste(u);
        ASSERT_TRUE(AgregaUsuario(ruta, u));
    }
    ArchivoUsuarios Archivo() const {
        ArchivoUsuarios a;
        EXPECT_EQ(LeeArchivoUsuarios(ruta, a), EstadoArchivo::Correcto);
        return a;
    }
    // A missing user fails the test and gives back a default record.
    RegistroUsuario Usuario(const QString& nombre) const {
        ArchivoUsuarios a = Archivo();
        const RegistroUsuario* u = a.Busca(nombre);
        EXPECT_NE(u, nullptr) << nombre.toStdString();
        return u ? *u : RegistroUsuario{};
    }
};
