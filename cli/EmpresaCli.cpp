/*
 * Opens a company for a command. AbreEmpresaCli validates --espera, finds the directory from
 * --directorio or the company list, stores both on the session, reads the base configuration and
 * general data, logs in according to the users file and audits the entry. PreparaSistemaCli
 * creates the system directory and model company, which must exist before the company list is
 * read. PermisoMenuCli and CierraEmpresaCli act on the session that the open leaves behind. All
 * shared state lives in the object Sesion() returns.
 */
#include "cli/EmpresaCli.h"
#include "app/Arranque.h"
#include "app/ListaEmpresas.h"
#include "app/SesionEmpresa.h"
#include "cli/Csv.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "security/ReglasLogin.h"
#include "security/Usuarios.h"
#include <QFileInfo>

const char ComandoEmpresasUso[] =
    "  qmt6-cli empresas\n"
    "      Muestra la lista de empresas: nombre y directorio, en formato CSV.\n";

namespace {
// The directory of --directorio, or of the company list's row named by --empresa.
int DirectorioPedido(const ArgumentosCli& a, QString& directorio) {
    const QString empresa = a.Opcion("empresa").trimmed();
    directorio = a.Opcion("directorio");
    // Exactly one of --empresa and --directorio must be given; both, or neither, is a usage error.
    if (empresa.isEmpty() == directorio.isEmpty()) return SalidaUso;
    ContextoSesion& s = Sesion();
    if (!empresa.isEmpty()) {
        if (!PreparaSistemaCli()) return SalidaRechazo;
        const ListaEmpresas lista = LeeListaEmpresas(s.DirectorioSistema, {});
        if (!lista.error.isEmpty()) {
            ErrorCli(lista.error);
            return SalidaRechazo;
        }
        for (const FilaEmpresa& f : lista.filas)
            if (f.nombre == empresa) directorio = DirectorioDeFila(f.directorio, s.DirectorioSistema);
        if (directorio.isEmpty()) {
            ErrorCli(QStringLiteral("No existe la empresa ") + empresa +
                     QStringLiteral(" en la lista de empresas."));
            return SalidaRechazo;
        }
        // The company name is recorded only when it was chosen from the list.
        s.EmpresaActual = empresa;
    }
    // The path is made absolute and ends with a slash, so the ini file name can be appended
    // directly. For example, "emp" run from /w becomes "/w/emp/".
    directorio = QFileInfo(directorio).absoluteFilePath();
    if (!directorio.endsWith(u'/')) directorio += u'/';
    // A directory counts as a company only if it holds the base ini file.
    if (!QFileInfo::exists(directorio + s.ArchivoBaseIni)) {
        ErrorCli(QStringLiteral("No existe el archivo ") + directorio + s.ArchivoBaseIni + u'.');
        return SalidaRechazo;
    }
    return SalidaCorrecta;
}

// --espera in whole seconds, from 1 up to a day.
int EsperaPedida(const ArgumentosCli& a, int& milisegundos) {
    const QString texto = a.Opcion("espera").trimmed();
    bool ok = true;
    // A blank value takes the default of 60 seconds. "abc" fails toInt and "0" is below the range,
    // so both are usage errors. The largest value, 86400, gives 86,400,000 ms, which still fits in
    // an int.
    const int segundos = texto.isEmpty() ? EsperaPorDefectoCli : texto.toInt(&ok);
    if (!ok || segundos < 1 || segundos > 86400) {
        ErrorCli(QStringLiteral("--espera debe ser una cantidad de segundos entre 1 y 86400."));
        return SalidaUso;
    }
    milisegundos = segundos * 1000;
    return SalidaCorrecta;
}

// The login dialog's rules with the values of the command line.
bool Ingresa(const QString& usuario) {
    ContextoSesion& s = Sesion();
    if (usuario.isEmpty()) {
        ErrorCli(QStringLiteral(
            "La empresa requiere un usuario: indíquelo con --usuario y la contraseña en QMT6_CLAVE."));
        return false;
    }
    ReglasLogin reglas(RutaArchivoUsuarios(s.DirectorioEmpresa), LoginIngreso);
    RespuestaLogin r;
    if (!reglas.Carga(r)) {
        if (!r.mensaje.isEmpty()) s.Port().Mensaje(r.mensaje, r.icono, r.titulo);
        return false;
    }
    int indice = -1;
    // Stored names are trimmed and compared without case, and the first match is chosen.
    for (int i = 0; i < reglas.Nombres().size() && indice < 0; ++i)
        if (reglas.Nombres()[i].trimmed().compare(usuario, Qt::CaseInsensitive) == 0) indice = i;
    if (indice < 0) {
        ErrorCli(QStringLiteral("No existe el usuario ") + usuario + u'.');
        return false;
    }
    reglas.Elige(indice);
    r = reglas.SaleDeLista();
    // Refuses when leaving the list produced a message or a password change is enabled, because
    // the command line offers no way to change the password.
    if (!r.mensaje.isEmpty() || reglas.CambioHabilitado()) {
        if (!r.mensaje.isEmpty()) s.Port().Mensaje(r.mensaje, r.icono, r.titulo);
        ErrorCli(QStringLiteral(
            "El usuario debe cambiar su contraseña desde el programa antes de usar qmt6-cli."));
        return false;
    }
    // Aceptado is cleared first, so only an acceptance in this call counts. Success needs both a
    // closing answer and Aceptado set.
    s.Aceptado = false;
    r = reglas.Acepta(qEnvironmentVariable("QMT6_CLAVE"), {}, {});
    if (!r.mensaje.isEmpty()) s.Port().Mensaje(r.mensaje, r.icono, r.titulo);
    return r.cierra && s.Aceptado;
}
} // namespace

bool PreparaSistemaCli() {
    ContextoSesion& s = Sesion();
    if (!PreparaDirectorioSistema()) {
        ErrorCli(QStringLiteral("No se pudo crear el directorio del sistema ") + s.DirectorioSistema);
        return false;
    }
    // A new workstation gets the model company, as the program's start-up gives it.
    if (!PreparaEmpresaModelo(s.DirectorioModelo)) {
        ErrorCli(QStringLiteral("No se pudo crear la empresa modelo en ") + s.DirectorioModelo);
        return false;
    }
    return true;
}

int AbreEmpresaCli(const ArgumentosCli& a) {
    int espera = 0;
    // The wait is checked before the directory, so a bad --espera is reported without reading the
    // company list.
    if (const int estado = EsperaPedida(a, espera)) return estado;
    QString directorio;
    if (const int estado = DirectorioPedido(a, directorio)) return estado;
    ContextoSesion& s = Sesion();
    // The session fields are set before the configuration, general data and users are read.
    s.EsperaMaximaMs = espera;
    s.DirectorioEmpresa = directorio;
    s.AccionMenu = LoginIngreso;
    // The database password never comes from the command line.
    LeeConfiguracionBase({nullptr, qEnvironmentVariable("QMT6_CLAVE_BD")});
    CargaDatosGenerales();
    switch (LeeUsuarios(directorio)) {
    case Ingreso::ArchivoDaniado:
        return SalidaRechazo;
    case Ingreso::SinLogin:
        // A company without a login runs as the super user.
        s.UsuarioActual = ArmaUsuarioActual(UsuarioSuper, QStringLiteral("9"));
        break;
    case Ingreso::ConLogin:
        if (!Ingresa(a.Opcion("usuario").trimmed())) return SalidaRechazo;
        break;
    }
    // Every refusal above returns earlier, so the entry is audited only after a successful login.
    GrabaAuditoria(QStringLiteral("LG"), QStringLiteral("I"), QStringLiteral("Ingreso al Sistema"), {}, {});
    return SalidaCorrecta;
}

bool PermisoMenuCli(const QString& destino, const QString& modo, const QString& opcion) {
    if (PermiteDestino(destino, modo)) return true;
    ErrorCli(QStringLiteral("El usuario ") + Sesion().UsuarioCorto() +
             QStringLiteral(" no tiene permiso para ") + opcion + u'.');
    return false;
}

void CierraEmpresaCli() {
    // Does nothing when no connection was opened, which happens after a refused or failed open.
    if (Sesion().conexion) CierraSesion();
}

int ComandoEmpresas(const ArgumentosCli& a, QTextStream& salida) {
    // Positional arguments are not accepted, and the directory of each row is resolved against the
    // system directory.
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (!PreparaSistemaCli()) return SalidaRechazo;
    const ContextoSesion& s = Sesion();
    const ListaEmpresas lista = LeeListaEmpresas(s.DirectorioSistema, {});
    if (!lista.error.isEmpty()) {
        ErrorCli(lista.error);
        return SalidaRechazo;
    }
    salida << LineaCsv({QStringLiteral("Empresa"), QStringLiteral("Directorio")});
    for (const FilaEmpresa& f : lista.filas)
        salida << LineaCsv({f.nombre, DirectorioDeFila(f.directorio, s.DirectorioSistema)});
    return SalidaCorrecta;
}
