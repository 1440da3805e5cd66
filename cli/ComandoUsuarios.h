#pragma once
#include "cli/ArgumentosCli.h"

// usuarios: the users of a company (never a password). usuario alta|baja|clave|habilita: the
// administrator's maintenance, written as the users form writes it. Both need the ADMIN
// password, taken from QMT6_CLAVE.
extern const char ComandoUsuariosUso[];
int ComandoUsuarios(const ArgumentosCli& a, QTextStream& salida);
extern const char ComandoUsuarioUso[];
int ComandoUsuario(const ArgumentosCli& a, QTextStream& salida);
