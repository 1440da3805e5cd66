/*
 * Drives a company session through a VentanaSesion. AbreSesion resets the window, ends any
 * previous session, lets the user pick a company, opens its database and general data, then admits
 * a user with or without the login dialog. Ingresa is the last step shared by a new session and a
 * change of user: it refreshes the window from the session user and writes the audit entry. Menu
 * state, item permissions and the background colour are all keyed on the first eight characters of
 * Sesion().UsuarioActual, trimmed.
 */
#include "app/SesionEmpresa.h"
#include "app/ArbolMenu.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "security/Permisos.h"
#include "security/ReglasLogin.h"
#include "security/Usuarios.h"

namespace {
QString NombreUsuario() {
    return Sesion().UsuarioActual.left(8).trimmed();
}

void Ingresa(VentanaSesion& v, const QString& clave) {
    v.MuestraUsuario();
    v.AplicaColor(ColorUsuario());
    v.HabilitaMenus(CalculaEstadoMenus());
    GrabaAuditoria(QStringLiteral("LG"), QStringLiteral("I"), clave, {}, {});
}
} // namespace

std::vector<Complemento> LeeComplementos(Conexion& cn) {
    Recordset rs;
    QString sql = QStringLiteral(
        "SELECT TABLASC.FUNCION FROM TABLASC WHERE CLAVE>='CG461' AND CLAVE<='CG462' ORDER BY CLAVE");
    QStringList funciones;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        funciones << rs.Texto(QStringLiteral("FUNCION"));
    return ComplementosDeFunciones(funciones);
}

EstadoMenus CalculaEstadoMenus() {
    const ContextoSesion& s = Sesion();
    const QString nombre = NombreUsuario();
    const PermisosDeUsuario p = PermisosUsuario(nombre);
    EstadoMenus e;
    const bool admin = nombre == UsuarioAdmin;
    // With passwords off, every user may manage users and nobody gets Nuevo Login. With them on,
    // only the admin manages users and only non-admins get Nuevo Login.
    e.usuarios = admin || !s.ContraseniasActivas;
    e.nuevoLogin = !admin && s.ContraseniasActivas;
    e.cambiarClave = !p.noPuedeCambiar && s.ContraseniasActivas;
    e.permisos = p.menu;
    return e;
}

bool PermiteDestino(const QString& destino, const QString& modo) {
    for (const MenuPrincipal& m : ArbolMenu()) {
        QStringList captions;
        for (const ItemMenu& i : m.items)
            captions << i.caption;
        // The position k of the matching item indexes the result of ItemsPermitidos for its menu,
        // which works because captions was built from the same items in the same order.
        for (size_t k = 0; k < m.items.size(); ++k)
            if (m.items[k].destino == destino && (modo.isEmpty() || m.items[k].modo == modo))
                return ItemsPermitidos(PermisosUsuario(NombreUsuario()).menu, m.nombre, captions)[k];
    }
    return false;
}

QString ColorUsuario() {
    const ContextoSesion& s = Sesion();
    return LeeIni(QStringLiteral("COLORDEFONDO"), NombreUsuario(), s.DirectorioEmpresa + s.ArchivoBaseIni)
        .trimmed();
}

void GrabaColorUsuario(const QString& color) {
    const ContextoSesion& s = Sesion();
    GrabaIni(QStringLiteral("COLORDEFONDO"), NombreUsuario(), color, s.DirectorioEmpresa + s.ArchivoBaseIni);
}

void CierraSesion() {
    ContextoSesion& s = Sesion();
    // The log-out is audited only when there is a user and an open connection. The user is cleared
    // and both connections closed in every case.
    if (!s.UsuarioActual.trimmed().isEmpty() && s.conexion && s.conexion->Abierta())
        GrabaAuditoria(QStringLiteral("LG"), QStringLiteral("O"), QStringLiteral("Egreso del Sistema"), {},
                       {});
    s.UsuarioActual.clear();
    if (s.conexion) CierraConexion(*s.conexion);
    if (s.conexionGrillas) CierraConexion(*s.conexionGrillas);
}

bool AbreSesion(VentanaSesion& v) {
    ContextoSesion& s = Sesion();
    s.AccionMenu = 1;
    // 1. The window as with no company (the previous session ends here), then the company list.
    v.EstadoSinEmpresa();
    CierraSesion();
    v.EligeEmpresa();
    // 2.
    if (s.DirectorioEmpresa.isEmpty()) return false;
    v.MuestraEmpresa();
    // 3. A database that cannot be opened ends the program.
    LeeConfiguracionBase(v.Apertura());
    CargaDatosGenerales();
    v.CargaComplementos(LeeComplementos(*s.conexion));
    // 4.
    v.FondoPais(s.Pais == u"P");
    // 5.
    switch (LeeUsuarios(s.DirectorioEmpresa)) {
    case Ingreso::ArchivoDaniado:
        return false;
    case Ingreso::SinLogin:
        // When LeeUsuarios reports SinLogin, the session takes the super user with "9" and is
        // accepted without showing the dialog.
        s.UsuarioActual = ArmaUsuarioActual(UsuarioSuper, QStringLiteral("9"));
        s.Aceptado = true;
        break;
    case Ingreso::ConLogin:
        // A cancelled or refused login returns false with the company still open and no Ingresa
        // step.
        if (!v.Login(LoginIngreso)) return false;
        break;
    }
    // 6 to 9.
    Ingresa(v, QStringLiteral("Ingreso al Sistema"));
    return true;
}

bool CambiaUsuario(VentanaSesion& v) {
    Sesion().AccionMenu = LoginNuevo;
    if (!v.Login(LoginNuevo)) return false;
    Ingresa(v, QStringLiteral("Nuevo Loggin"));
    return true;
}

bool CambiaContrasenia(VentanaSesion& v) {
    Sesion().AccionMenu = LoginCambioClave;
    if (!v.Login(LoginCambioClave)) return false;
    // Only a successful change is audited; a cancelled dialog writes nothing.
    GrabaAuditoria(QStringLiteral("LG"), QStringLiteral("P"), QStringLiteral("Cambio de Contraseña"), {}, {});
    return true;
}
