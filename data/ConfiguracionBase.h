#pragma once
#include "data/ConfiguracionBD.h"
#include <QString>
#include <functional>
#include <optional>

// Asks the database password when the product refuses the stored one; nullopt = cancelled.
using PedidoClave = std::function<std::optional<QString>(const QString& aplicacion)>;

struct OpcionesApertura {
    PedidoClave pideClave;
    // Used when the INI holds no password (the command line's QMT6_CLAVE_BD); never stored.
    QString claveSinIni;
};

// A refused database login: asks the password and stores it scrambled in the INI's PWD. When
// the INI cannot be written it warns that the password was not saved and hands it back all the
// same, for this opening only. Nothing when the person cancelled.
std::optional<QString> PideClaveBase(const PedidoClave& pide, const QString& archivoIni);

// Steps 1 to 8 of the company open: the company's Qmt6Base.ini as ConfiguracionBD. Keys left
// empty take the product's own conventions.
ConfiguracionBD LeeArchivoConfiguracion(const QString& directorioEmpresa, const QString& archivoIni);
// The same from any source of the section's values (`lee` gives the value of a key).
ConfiguracionBD ConfiguracionDeClaves(const QString& directorioEmpresa,
                                      const std::function<QString(const QString& clave)>& lee);

// Two configurations that reach the same database: emptying or filling one would change the other.
bool MismaBaseDeDatos(const ConfiguracionBD& a, const ConfiguracionBD& b);

// Reads the open company's INI into Sesion().BD, opens `Conexion` and `ConexionGrillas` and
// brings the database's tables up to date. Ends the program when the company cannot be opened.
bool LeeConfiguracionBase(const OpcionesApertura& opciones);
