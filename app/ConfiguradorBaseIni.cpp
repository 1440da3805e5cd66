/*
 * The database configuration editor's product table, together with the reading, writing and
 * testing of the CONTABILIDAD keys. LeeValoresBaseIni picks the product from BASE, applies its
 * proposals through AplicaProducto, and then lets each non-empty stored key override them.
 * ClavesBaseIni flattens the values into twenty trimmed pairs. GrabaValoresBaseIni writes those
 * pairs, and PruebaConexionBaseIni feeds them to ConfiguracionDeClaves ahead of the file. The
 * product list is built once, on first use.
 */
#include "app/ConfiguradorBaseIni.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/Ini.h"
#include "security/Usuarios.h"
#include <QDir>
#include <QFileInfo>

namespace {

const QString kSeccion = QStringLiteral("CONTABILIDAD");

// The grid conventions are those of the main connection: on this platform the grid's filter
// runs in the database too, so the old client-side literals would be sent to it.
ProductoEditor Nativo(const char* nombre, bool archivo) {
    // Provider and connection are set to empty rather than nullopt, so applying the product clears
    // those fields.
    ProductoEditor p;
    p.nombre = QString::fromUtf8(nombre);
    p.proveedor = QString();
    p.conexion = QString();
    p.principal = p.grilla = Producto(p.nombre).convenciones;
    p.buscaArchivo = archivo;
    if (archivo) p.filtroArchivo = QStringLiteral("SQLite (*.db *.sqlite);;Todos los archivos (*)");
    return p;
}

// The provider stays nullopt, so applying keeps whatever provider is present. For conexion,
// nullopt keeps the field, an empty string clears it, and "dbf=" proposes that text.
ProductoEditor Odbc(const char* nombre, std::optional<QString> conexion) {
    ProductoEditor p;
    p.nombre = QString::fromUtf8(nombre);
    p.conexion = std::move(conexion);
    p.principal = p.grilla = Producto(p.nombre).convenciones;
    return p;
}

std::vector<ProductoEditor> Construye() {
    // An empty user clears the field. PostgreSQL is built without one, so applying it keeps the
    // current user.
    ProductoEditor sqlite = Nativo("SQLite", true);
    sqlite.usuario = QString();
    ProductoEditor mysql = Nativo("MySQL", false);
    mysql.usuario = QString();
    ProductoEditor firebird = Nativo("Firebird", false);
    firebird.usuario = QString();
    ProductoEditor interbase = Nativo("InterBase", false);
    interbase.usuario = QString();
    ProductoEditor sqlServer = Odbc("SQL Server", std::nullopt);
    sqlServer.usuario = QStringLiteral("SA");
    ProductoEditor manual = Odbc("Manual", std::nullopt);
    manual.buscaArchivo = true;
    manual.filtroArchivo = QStringLiteral("Todos los archivos (*)");
    // Access is the only product with both the security option and cursorServidorDatos.
    ProductoEditor access = Odbc("Access", QString());
    access.usuario = QStringLiteral("Admin");
    access.cursorServidorDatos = true;
    access.buscaArchivo = true;
    access.filtroArchivo = QStringLiteral("Access (*.MDB *.mdb);;Todos los archivos (*)");
    access.seguridad = true;
    // The conventions are literals here because this entry has no Producto to take them from.
    ProductoEditor sinConexion;
    sinConexion.nombre = QStringLiteral("Sin Conexion");
    sinConexion.proveedor = sinConexion.usuario = sinConexion.conexion = QString();
    sinConexion.vaciaServidorYArchivo = true;
    sinConexion.principal = {QStringLiteral("*"), QStringLiteral("#"), QStringLiteral("&"),
                             QStringLiteral("MM/DD/YYYY"), QStringLiteral("DELETE * FROM")};
    sinConexion.grilla = sinConexion.principal;
    sinConexion.cursorServidor = sinConexion.cursorServidorDatos = false;
    sinConexion.sinConexion = true;
    // SQLite comes first, which is what ProductoEditorDe returns through front() for an empty
    // BASE.
    return {sqlite,
            Nativo("PostgreSQL", false),
            mysql,
            firebird,
            interbase,
            sqlServer,
            Odbc("Oracle", std::nullopt),
            Odbc("Sybase Anywhere", QStringLiteral("dbf=")),
            Odbc("Sybase Enterprise", QStringLiteral("dbf=")),
            manual,
            access,
            sinConexion};
}

// " s " counts as yes; anything else, including empty, counts as no.
bool Marca(const QString& v) {
    return v.trimmed().toUpper() == u"S";
}

QString SN(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

const std::vector<ProductoEditor>& ProductosEditor() {
    // A function-local static is built once, on the first call.
    static const std::vector<ProductoEditor> productos = Construye();
    return productos;
}

ProductoEditor ProductoEditorDe(const QString& base) {
    const QString b = base.trimmed();
    if (b.isEmpty()) return ProductosEditor().front();
    for (const ProductoEditor& p : ProductosEditor())
        if (p.nombre.compare(b, Qt::CaseInsensitive) == 0) return p;
    // The conventions are fixed literals, since an unknown name has no Producto to read them from.
    ProductoEditor otro = Odbc("", QStringLiteral("DSN="));
    otro.nombre = b;
    otro.proveedor = otro.usuario = QString();
    otro.principal = otro.grilla = {QStringLiteral("%"), QStringLiteral("'"), QStringLiteral("+"),
                                    QStringLiteral("YYYY-MM-DD"), QStringLiteral("DELETE FROM")};
    return otro;
}

void AplicaProducto(const ProductoEditor& p, ValoresBaseIni& v) {
    v.base = p.nombre;
    // A nullopt proposal leaves the field as it is.
    if (p.proveedor) v.proveedor = *p.proveedor;
    if (p.usuario) v.usuario = *p.usuario;
    if (p.conexion) v.conexion = *p.conexion;
    if (p.vaciaServidorYArchivo) {
        v.servidor.clear();
        v.archivo.clear();
    }
    v.principal = p.principal;
    v.grilla = p.grilla;
    v.cursorServidor = p.cursorServidor;
    v.cursorServidorDatos = p.cursorServidorDatos;
    // Security is only ever switched off here. LeeValoresBaseIni decides when to switch it on.
    if (!p.seguridad) v.seguridad = false;
}

ValoresBaseIni LeeValoresBaseIni(const QString& archivoIni) {
    auto lee = [&](const char* clave) {
        return LeeIni(kSeccion, QLatin1String(clave), archivoIni).trimmed();
    };
    auto pisa = [&](const char* clave, QString& destino) {
        // A blank stored key keeps the product's proposal instead of erasing it.
        if (const QString valor = lee(clave); !valor.isEmpty()) destino = valor;
    };
    ValoresBaseIni v;
    const ProductoEditor p = ProductoEditorDe(lee("BASE"));
    AplicaProducto(p, v);
    pisa("ARCHIVO", v.archivo);
    pisa("SERVER", v.servidor);
    pisa("PROVEEDOR", v.proveedor);
    pisa("USUARIO", v.usuario);
    pisa("CONEXION", v.conexion);
    // "2" means a server cursor; any other non-empty value, such as "3", means false.
    if (const QString c = lee("CURSOR"); !c.isEmpty()) v.cursorServidor = c == u"2";
    if (const QString c = lee("CURSORDATA"); !c.isEmpty()) v.cursorServidorDatos = c == u"2";
    pisa("WILDCAR", v.principal.Comodin);
    pisa("FECHA", v.principal.DelimitadorFecha);
    pisa("CONCATENACION", v.principal.Concatenacion);
    pisa("FORMATOFECHA", v.principal.FormatoFecha);
    pisa("DELETE_FROM", v.principal.SentenciaBorrado);
    pisa("WILDCARDATA", v.grilla.Comodin);
    pisa("FECHADATA", v.grilla.DelimitadorFecha);
    pisa("CONCATENACIONDATA", v.grilla.Concatenacion);
    pisa("FORMATOFECHADATA", v.grilla.FormatoFecha);
    v.transacciones = Marca(lee("TRANSACCIONES"));
    v.usarDao = Marca(lee("USARDAO"));
    v.archivoSeguridad = lee("SYSTEMMDW");
    // Security is on only for a product that offers it and when a security file is named.
    v.seguridad = p.seguridad && !v.archivoSeguridad.isEmpty();
    return v;
}

namespace {

// The twenty keys in their fixed order, every value trimmed.
std::vector<std::pair<QString, QString>> ClavesBaseIni(const ValoresBaseIni& v) {
    // The check is repeated so that values switched to another product, or left with a blank file
    // name, write SYSTEMMDW as empty.
    const bool seguridad =
        v.seguridad && ProductoEditorDe(v.base).seguridad && !v.archivoSeguridad.trimmed().isEmpty();
    const std::pair<const char*, QString> claves[] = {
        {"ARCHIVO", v.archivo},
        {"CONEXION", v.conexion},
        {"SERVER", v.servidor},
        {"PROVEEDOR", v.proveedor},
        {"USUARIO", v.usuario},
        {"CURSOR", v.cursorServidor ? QStringLiteral("2") : QStringLiteral("3")},
        {"WILDCAR", v.principal.Comodin},
        {"FECHA", v.principal.DelimitadorFecha},
        {"CONCATENACION", v.principal.Concatenacion},
        {"DELETE_FROM", v.principal.SentenciaBorrado},
        {"FORMATOFECHA", v.principal.FormatoFecha},
        {"CURSORDATA", v.cursorServidorDatos ? QStringLiteral("2") : QStringLiteral("3")},
        {"WILDCARDATA", v.grilla.Comodin},
        {"FECHADATA", v.grilla.DelimitadorFecha},
        {"CONCATENACIONDATA", v.grilla.Concatenacion},
        {"FORMATOFECHADATA", v.grilla.FormatoFecha},
        {"TRANSACCIONES", SN(v.transacciones)},
        {"USARDAO", SN(v.usarDao)},
        {"BASE", v.base},
        {"SYSTEMMDW", seguridad ? v.archivoSeguridad : QString()},
    };
    std::vector<std::pair<QString, QString>> r;
    for (const auto& [clave, valor] : claves)
        r.emplace_back(QString::fromLatin1(clave), valor.trimmed());
    return r;
}

} // namespace

GrabacionBaseIni GrabaValoresBaseIni(const QString& directorioEmpresa, const QString& archivoIni,
                                     const ValoresBaseIni& v, const QString& claveAdmin) {
    // The password is checked before any key is written, so a wrong one leaves the file untouched.
    if (!ClaveEliminacionValida(directorioEmpresa, claveAdmin)) return GrabacionBaseIni::ClaveIncorrecta;
    const QString ini = directorioEmpresa + archivoIni;
    // Writing stops at the first key that fails, and the keys written before it stay in the file.
    for (const auto& [clave, valor] : ClavesBaseIni(v))
        if (!GrabaIni(kSeccion, clave, valor, ini)) return GrabacionBaseIni::NoGrabada;
    return GrabacionBaseIni::Grabada;
}

PruebaConexion PruebaConexionBaseIni(const QString& directorioEmpresa, const QString& archivoIni,
                                     const ValoresBaseIni& v) {
    const QString ini = directorioEmpresa + archivoIni;
    const std::vector<std::pair<QString, QString>> claves = ClavesBaseIni(v);
    // The edited keys over the file: the password (PWD) and any other key stay as stored.
    const ConfiguracionBD c = ConfiguracionDeClaves(directorioEmpresa, [&](const QString& clave) {
        for (const auto& [editada, valor] : claves)
            if (editada == clave) return valor;
        return LeeIni(kSeccion, clave, ini);
    });
    Conexion prueba(QStringLiteral("PruebaConfiguracion"));
    const int resultado = AbreBaseDatos(prueba, c, QStringLiteral("Contabilidad"));
    // The connection exists only for the test and is closed right after opening.
    CierraConexion(prueba);
    // 0 means opened, 2 means the login was refused, and any other code means a failure.
    return resultado == 0   ? PruebaConexion::Correcta
           : resultado == 2 ? PruebaConexion::LoginRechazado
                            : PruebaConexion::Fallida;
}

QString ArchivoRelativo(const QString& archivo, const QString& directorioEmpresa) {
    const QString absoluto = QFileInfo(archivo).absoluteFilePath();
    const QString dir = QDir(directorioEmpresa).absolutePath() + u'/';
    // QDir's absolutePath drops the trailing slash, so one is added back. Example: with the
    // company "/datos/emp1/", "/datos/emp1/base.db" gives "base.db", while
    // "/datos/emp1/sub/base.db" is returned as given.
    return absoluto.startsWith(dir) && !absoluto.mid(dir.size()).contains(u'/') ? absoluto.mid(dir.size())
                                                                                : archivo;
}
