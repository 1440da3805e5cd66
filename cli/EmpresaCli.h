#pragma once
#include "cli/ArgumentosCli.h"

// The options of every command that opens a company; a literal, so that a command can append its own.
#define OPCIONES_EMPRESA_CLI "empresa directorio usuario espera"
// Seconds a statement may wait for another workstation's lock when --espera is not given.
inline constexpr int EsperaPorDefectoCli = 60;

// Opens the company named by the command's options (--directorio DIR or --empresa NOMBRE of the
// company list) and logs its user in as the program does: a company whose users file requires
// a login takes the user from --usuario and the password from QMT6_CLAVE (never from the
// command line), under every rule of the login, and the session is audited.
// --espera N bounds every lock wait to N seconds. 0 when the session is open; otherwise the
// exit status to return.
int AbreEmpresaCli(const ArgumentosCli& a);
// The menu permission of the logged-in user for the item that opens `destino` in `modo`; when
// it has none, the refusal naming `opcion` is written and false returned.
bool PermisoMenuCli(const QString& destino, const QString& modo, const QString& opcion);
// Audits the log-out and closes the connections of a session AbreEmpresaCli opened.
void CierraEmpresaCli();

// The system directory, and the model company on a new workstation, as the program prepares
// them at start-up; false (reported) when they cannot be created.
bool PreparaSistemaCli();

// empresas: the company list, one "name,directory" line a company.
extern const char ComandoEmpresasUso[];
int ComandoEmpresas(const ArgumentosCli& a, QTextStream& salida);
