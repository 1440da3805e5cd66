#pragma once
#include "app/Complementos.h"
#include "data/ConfiguracionBase.h"
#include <QByteArray>
#include <QString>
#include <vector>

class Conexion;

// What the session decides about the Archivo items and the permission-checked menus.
struct EstadoMenus {
    bool usuarios = false;     // Archivo 5 "&Usuarios y Contraseñas"
    bool nuevoLogin = false;   // Archivo 6 "&Nuevo Login"
    bool cambiarClave = false; // Archivo 7 "&Cambiar Contraseña"
    QByteArray permisos;       // the user's permission string
};

// The parts of the main window a company session changes; the main window implements it,
// the command line and the tests with their own versions.
class VentanaSesion {
public:
    virtual ~VentanaSesion() = default;
    // The "no company" state: menus off but Archivo's own items, the logo, "Empresa:"/"Usuario:".
    virtual void EstadoSinEmpresa() = 0;
    // The company list in selection mode; sets EmpresaActual and DirectorioEmpresa, or empties them.
    virtual void EligeEmpresa() = 0;
    virtual void MuestraEmpresa() = 0;
    virtual void CargaComplementos(const std::vector<Complemento>& items) = 0;
    virtual void FondoPais(bool paraguay) = 0;
    // The login dialog in the given mode (1, 6 or 7); true when a user was accepted.
    virtual bool Login(int accionMenu) = 0;
    // "Usuario:" with the new user, and the logo hidden.
    virtual void MuestraUsuario() = 0;
    // The user's colour as stored (a decimal number), or empty for the workspace's own.
    virtual void AplicaColor(const QString& color) = 0;
    virtual void HabilitaMenus(const EstadoMenus& estado) = 0;
    // How a refused database login is answered (the password dialog on screen).
    virtual OpcionesApertura Apertura() = 0;
};

// Archivo item 1: picks a company, opens it, logs a user in. True when a user is logged in.
bool AbreSesion(VentanaSesion& v);
// Audits the log-out of the session user and closes the connections.
void CierraSesion();
// Archivo item 6 and 7.
bool CambiaUsuario(VentanaSesion& v);
bool CambiaContrasenia(VentanaSesion& v);

// The Complementos rows of TABLASC (CG461 to CG462), as the menu shows them.
std::vector<Complemento> LeeComplementos(Conexion& cn);
// What HabilitaMenus applies for the session user.
EstadoMenus CalculaEstadoMenus();
// The session user may use the menu item that opens `destino` ("FRMConsultaSQL"): its
// permission position allows it, or it has none. False for a destination no item opens. A
// destination several items open (FRMCuentas for "CU" and "CP") is told apart by `modo`.
bool PermiteDestino(const QString& destino, const QString& modo = {});
// The session user's colour in the company's INI (section "COLORDEFONDO").
QString ColorUsuario();
void GrabaColorUsuario(const QString& color);
