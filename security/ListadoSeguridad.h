#pragma once
#include "security/ArbolPermisos.h"
#include "security/ArchivoUsuarios.h"
#include <QDateTime>
#include <functional>
#include <vector>

class RutinasImpresion;
struct TrabajoImpresion;

// One user of the listing and the state of each node of the permission tree for that user.
struct UsuarioListado {
    RegistroUsuario registro;
    std::vector<bool> estado;
};

// "Esquema de Seguridad para el Usuario ...": a page per user with its data, its flags, the dates
// of its last password changes and the options it may use, as a tree under their menus.
// `interrumpe` is asked between users and between lines. False when the listing did not end.
bool ListadoSeguridad(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<NodoPermiso>& arbol,
                      const std::vector<UsuarioListado>& usuarios, const QDateTime& momento,
                      const std::function<bool()>& interrumpe = {});
