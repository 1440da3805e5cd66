/*
 * Turns the CONTABILIDAD section of the company's INI into a ConfiguracionBD and uses it to open
 * the session's two connections. ConfiguracionDeClaves maps the keys through a supplied reader,
 * and LeeArchivoConfiguracion binds that reader to the INI file. LeeConfiguracionBase loops: it
 * reads the INI and opens Conexion, and on a refused login it asks for the password through
 * PideClaveBase and starts over. After that it opens ConexionGrillas with the same settings and
 * creates the missing tables. MismaBaseDeDatos compares configurations by product, server and
 * resolved file.
 */
#include "data/ConfiguracionBase.h"
#include "data/CodificaClave.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Ini.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include <QFileInfo>

namespace {
const QString kSeccion = QStringLiteral("CONTABILIDAD");

int Cursor(const QString& valor) {
    // Only 2 and 3 are kept: "3" gives 3, while "1", "x" and an empty key give 2.
    const int c = valor.trimmed().toInt();
    return (c >= 2 && c <= 3) ? c : 2;
}

QString ConDefecto(const QString& valor, const QString& defecto) {
    const QString v = valor.trimmed();
    return v.isEmpty() ? defecto : v;
}
} // namespace

ConfiguracionBD LeeArchivoConfiguracion(const QString& directorioEmpresa, const QString& archivoIni) {
    const QString ini = directorioEmpresa + archivoIni;
    return ConfiguracionDeClaves(directorioEmpresa,
                                 [&](const QString& clave) { return LeeIni(kSeccion, clave, ini); });
}

ConfiguracionBD ConfiguracionDeClaves(const QString& directorioEmpresa,
                                      const std::function<QString(const QString& clave)>& leeClave) {
    auto lee = [&](const char* clave) { return leeClave(QString::fromLatin1(clave)); };
    ConfiguracionBD c;
    // 1. A bare file name lives in the company directory.
    c.ClaveBase = CodificaClave(lee("PWD"), false);
    QString archivo = lee("ARCHIVO").trimmed();
    c.CadenaConexion = lee("CONEXION").trimmed();
    const QString servidor = lee("SERVER").trimmed();
    // The name is joined to directorioEmpresa as given, and only when SERVER is empty. A directory
    // "/data/E1/" with "emp.db" gives "/data/E1/emp.db".
    if (!archivo.isEmpty() && !archivo.contains(u'\\') && !archivo.contains(u'/') && servidor.isEmpty())
        archivo = directorioEmpresa + archivo;
    // 2.
    c.Proveedor = lee("PROVEEDOR").trimmed();
    c.UsuarioBase = lee("USUARIO").trimmed();
    c.UbicacionCursor = Cursor(lee("CURSOR"));
    c.TipoCursor = 3;
    // 3. Empty keys take the product's conventions (the old desktop ones are valid SQL nowhere here).
    c.MotorBase = lee("BASE").trimmed().toUpper();
    // MotorBase is upper-cased before the product lookup, so "sqlite" and "SQLITE" find the same
    // conventions.
    const ConvencionesProducto& conv = Producto(c.MotorBase).convenciones;
    c.Comodin = ConDefecto(lee("WILDCAR"), conv.Comodin);
    c.DelimitadorFecha = ConDefecto(lee("FECHA"), conv.DelimitadorFecha);
    c.SentenciaBorrado = ConDefecto(lee("DELETE_FROM"), conv.SentenciaBorrado);
    c.Concatenacion = ConDefecto(lee("CONCATENACION"), conv.Concatenacion);
    c.FormatoFecha = ConDefecto(lee("FORMATOFECHA"), conv.FormatoFecha);
    // 5.
    c.ArchivoSeguridad = lee("SYSTEMMDW").trimmed();
    c.UbicacionCursorDatos = Cursor(lee("CURSORDATA"));
    c.TipoCursorDatos = 1;
    // When both cursor locations match, the data values copy the main ones and the DATA keys are
    // never read. Otherwise each DATA key that is empty falls back to its main value.
    if (c.UbicacionCursorDatos == c.UbicacionCursor) {
        c.ComodinDatos = c.Comodin;
        c.DelimitadorFechaDatos = c.DelimitadorFecha;
        c.ConcatenacionDatos = c.Concatenacion;
        c.FormatoFechaDatos = c.FormatoFecha;
    } else {
        c.ComodinDatos = ConDefecto(lee("WILDCARDATA"), c.Comodin);
        c.DelimitadorFechaDatos = ConDefecto(lee("FECHADATA"), c.DelimitadorFecha);
        c.ConcatenacionDatos = ConDefecto(lee("CONCATENACIONDATA"), c.Concatenacion);
        c.FormatoFechaDatos = ConDefecto(lee("FORMATOFECHADATA"), c.FormatoFecha);
    }
    // 6.
    c.UsaTransacciones = lee("TRANSACCIONES").trimmed().toUpper() == u"S";
    // 7. With no server, the file is the data source.
    c.Servidor = servidor;
    c.ArchivoBase = archivo;
    // The file moves into Servidor, and ArchivoDeBase and the opening read it back from there.
    if (servidor.isEmpty() && !archivo.isEmpty()) {
        c.Servidor = archivo;
        c.ArchivoBase.clear();
    }
    // 8. There is no DAO on this platform; the key stays in the file untouched.
    if (Producto(c.MotorBase).soloCursorServidor) c.UbicacionCursor = c.UbicacionCursorDatos = 2;
    c.UsaDao = QStringLiteral("N");
    return c;
}

std::optional<QString> PideClaveBase(const PedidoClave& pide, const QString& archivoIni) {
    ContextoSesion& s = Sesion();
    const QString aplicacion = QStringLiteral("Contabilidad");
    // ModoFormulario holds the application name only while the prompt runs.
    s.ModoFormulario = aplicacion;
    // With no prompt function set, this behaves as a cancel.
    const std::optional<QString> clave = pide ? pide(aplicacion) : std::nullopt;
    s.ModoFormulario.clear();
    if (clave && !GrabaIni(kSeccion, QStringLiteral("PWD"), CodificaClave(*clave, true), archivoIni))
        s.Port().Mensaje(QStringLiteral("No se pudo grabar la contraseña en ") + archivoIni +
                             QStringLiteral(": se usa sólo esta vez y volverá a pedirse la próxima."),
                         Icono::Exclamacion, QStringLiteral("Contraseña de la Base de Datos"));
    return clave;
}

bool LeeConfiguracionBase(const OpcionesApertura& opciones) {
    ContextoSesion& s = Sesion();
    Interaccion& port = s.Port();
    const QString ini = s.DirectorioEmpresa + s.ArchivoBaseIni;
    auto termina = [&]() {
        if (s.conexion) CierraConexion(*s.conexion);
        if (s.conexionGrillas) CierraConexion(*s.conexionGrillas);
        port.FinPrograma(1);
    };
    std::optional<QString> tecleada; // typed at the prompt: used even when it could not be saved
    for (;;) {
        ConfiguracionBD c = LeeArchivoConfiguracion(s.DirectorioEmpresa, s.ArchivoBaseIni);
        if (c.MotorBase.isEmpty()) {
            port.Mensaje(
                QStringLiteral("No se ha definido el tipo de base de datos en el archivo ") +
                    s.ArchivoBaseIni + QStringLiteral(".\nIngrese a configuración ") + s.ArchivoBaseIni +
                    QStringLiteral(" y actualice este dato, si el valor mostrado es correcto oprima Aceptar "
                                   "para actualizar el valor."),
                Icono::Informacion, QStringLiteral("MORVALEN SOFTWARE - ") + s.TituloSistema);
            termina();
        }
        // The password is chosen in order: the one typed at the prompt, then the INI's decoded
        // PWD, then claveSinIni.
        if (tecleada)
            c.ClaveBase = *tecleada;
        else if (c.ClaveBase.isEmpty())
            c.ClaveBase = opciones.claveSinIni;
        s.BD = c;
        // Both connection objects are created once and reused when the loop retries.
        if (!s.conexion) s.conexion = std::make_unique<Conexion>(QStringLiteral("Conexion"));
        const int resultado = AbreBaseDatos(*s.conexion, c, QStringLiteral("Contabilidad"));
        // After a refused login with a typed password, the loop reads the INI again and opens with
        // that password. A cancel leaves resultado at 2, which reaches termina.
        if (resultado == 2) {
            tecleada = PideClaveBase(opciones.pideClave, ini);
            if (tecleada) continue;
        }
        if (resultado != 0) termina();
        if (!s.conexionGrillas)
            s.conexionGrillas = std::make_unique<Conexion>(QStringLiteral("ConexionGrillas"));
        // The second connection is opened only after the first one succeeded, and with the same
        // configuration, typed password included.
        if (AbreBaseDatos(*s.conexionGrillas, c, QStringLiteral("Contabilidad")) != 0) termina();
        if (!CreaFaltantes(*s.conexion)) termina();
        return true;
    }
}

bool MismaBaseDeDatos(const ConfiguracionBD& a, const ConfiguracionBD& b) {
    auto archivo = [](const ConfiguracionBD& c) {
        // An existing file is compared by its canonical path, so relative paths and links to the
        // same file match. A missing file is compared as plain text. Servidor is compared ignoring
        // case, and MotorBase exactly.
        const QString f = c.ArchivoBase.isEmpty() ? c.Servidor : c.ArchivoBase;
        const QFileInfo i(f);
        return i.exists() ? i.canonicalFilePath() : f;
    };
    return a.MotorBase == b.MotorBase && a.Servidor.compare(b.Servidor, Qt::CaseInsensitive) == 0 &&
           archivo(a) == archivo(b);
}
