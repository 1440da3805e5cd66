/*
 * Tests the editor of Qmt6Base.ini. It covers the conventions each database product proposes, and
 * the rule that keys already stored win over proposals when read. On writing, keys keep their
 * fixed order, PWD is left as it was, and an existing users file requires the ADMIN password. The
 * parameterized tests write a real company's INI through the editor, then open the company from it
 * and run the connection test with a right and a wrong password.
 */
#include "app/ConfiguradorBaseIni.h"
#include "data/CodificaClave.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Ini.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

class ConfiguradorBaseIni : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        CosteMinimoDeHashEnPruebas(true);
        directorio = dir.path() + u'/';
        ini = directorio + QStringLiteral("Qmt6Base.ini");
    }
    QByteArray Contenido() const {
        QFile f(ini);
        // An unreadable file gives an empty array, so before-and-after comparisons catch any
        // change to the file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList Conv(const ConvencionesProducto& c) {
        // Puts the five conventions in a fixed order so a case compares them as one list, such as
        // "%", "'", "||", "YYYY-MM-DD", "DELETE FROM".
        return {c.Comodin, c.DelimitadorFecha, c.Concatenacion, c.FormatoFecha, c.SentenciaBorrado};
    }
    QTemporaryDir dir;
    QString directorio;
    QString ini;
};

TEST_F(ConfiguradorBaseIni, PropuestasDeCadaProducto) {
    const QStringList estandar{"%", "'", "||", "YYYY-MM-DD", "DELETE FROM"};
    EXPECT_EQ(ProductosEditor().front().nombre, QStringLiteral("SQLite"));
    const struct {
        const char* base;
        QStringList principal;
        QStringList grilla;
        bool cursor, cursorDatos, sinConexion;
        const char* conexion;
    } casos[] = {
        {"SQLite", estandar, estandar, true, false, false, ""},
        {"PostgreSQL", estandar, estandar, true, false, false, ""},
        // "+" adds numbers on MySQL/MariaDB and fails on Firebird: "||" (PIPES_AS_CONCAT on MySQL).
        {"MySQL", estandar, estandar, true, false, false, ""},
        {"Firebird", estandar, estandar, true, false, false, ""},
        {"Sin Conexion",
         {"*", "#", "&", "MM/DD/YYYY", "DELETE * FROM"},
         {"*", "#", "&", "MM/DD/YYYY", "DELETE * FROM"},
         false,
         false,
         true,
         ""},
        {"Pervasive",
         {"%", "'", "+", "YYYY-MM-DD", "DELETE FROM"},
         {"%", "'", "+", "YYYY-MM-DD", "DELETE FROM"},
         true,
         false,
         false,
         "DSN="},
    };
    // Sin Conexion alone proposes no server cursor and the *, #, & conventions; Pervasive differs
    // from the standard set only in using + and proposing "DSN=".
    for (const auto& c : casos) {
        const ProductoEditor p = ProductoEditorDe(QString::fromUtf8(c.base));
        EXPECT_EQ(Conv(p.principal), c.principal) << c.base;
        EXPECT_EQ(Conv(p.grilla), c.grilla) << c.base;
        EXPECT_EQ(p.cursorServidor, c.cursor) << c.base;
        EXPECT_EQ(p.cursorServidorDatos, c.cursorDatos) << c.base;
        EXPECT_EQ(p.sinConexion, c.sinConexion) << c.base;
        // value_or("?") makes a missing proposal fail, because every case expects a present value.
        EXPECT_EQ(p.conexion.value_or(QStringLiteral("?")), QString::fromUtf8(c.conexion)) << c.base;
    }
    // A stored product the list does not offer keeps its name.
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), QStringLiteral("Pervasive"), ini);
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PROVEEDOR"), QStringLiteral("x"), ini);
    const ValoresBaseIni v = LeeValoresBaseIni(ini);
    EXPECT_EQ(v.base, QStringLiteral("Pervasive"));
    EXPECT_EQ(v.proveedor, QStringLiteral("x")) << "the stored key over the proposal";
    // The connection is not stored, so it comes from the Pervasive proposal, while the stored
    // PROVEEDOR wins over it.
    EXPECT_EQ(v.conexion, QStringLiteral("DSN="));
}

TEST_F(ConfiguradorBaseIni, LeeLasClavesSobreLasPropuestasYGrabaEnSuOrdenSinPwd) {
    const char* texto = "[CONTABILIDAD]\nBASE=PostgreSQL\nPWD=cifrada\nSERVER=db:5433\nARCHIVO=acme\n"
                        "CURSOR=3\nCURSORDATA=2\nWILDCARDATA=?\nSYSTEMMDW=/x/System.mdw\nTRANSACCIONES=S\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // CURSOR=3 reads as no server cursor and CURSORDATA=2 as a server cursor for data. WILDCARDATA
    // feeds the grid wildcard, and the main concatenation comes from the PostgreSQL proposal.
    ValoresBaseIni v = LeeValoresBaseIni(ini);
    EXPECT_EQ(v.servidor, QStringLiteral("db:5433"));
    EXPECT_EQ(v.archivo, QStringLiteral("acme"));
    EXPECT_FALSE(v.cursorServidor);
    EXPECT_TRUE(v.cursorServidorDatos);
    EXPECT_EQ(v.grilla.Comodin, QStringLiteral("?"));
    EXPECT_EQ(v.principal.Concatenacion, QStringLiteral("||"));
    EXPECT_TRUE(v.transacciones);
    EXPECT_FALSE(v.seguridad) << "the security file is Access's only";

    v.usuario = QStringLiteral("  contable ");
    v.seguridad = true;
    // With no users file in this directory, an empty ADMIN password is enough to write.
    ASSERT_EQ(GrabaValoresBaseIni(directorio, QStringLiteral("Qmt6Base.ini"), v, {}),
              GrabacionBaseIni::Grabada);
    // PWD keeps its stored encoded text, because the editor never writes it.
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), ini), QStringLiteral("cifrada"));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("USUARIO"), ini),
              QStringLiteral("contable"));
    // SYSTEMMDW is emptied even though seguridad was set true, since the product read here is
    // PostgreSQL.
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("SYSTEMMDW"), ini), QString());
    // The new keys follow in their fixed order.
    QStringList claves;
    for (const QString& l : QString::fromUtf8(Contenido()).split(u'\n'))
        if (l.contains(u'=')) claves << l.section(u'=', 0, 0);
    EXPECT_EQ(claves, (QStringList{"BASE",
                                   "PWD",
                                   "SERVER",
                                   "ARCHIVO",
                                   "CURSOR",
                                   "CURSORDATA",
                                   "WILDCARDATA",
                                   "SYSTEMMDW",
                                   "TRANSACCIONES",
                                   "CONEXION",
                                   "PROVEEDOR",
                                   "USUARIO",
                                   "WILDCAR",
                                   "FECHA",
                                   "CONCATENACION",
                                   "DELETE_FROM",
                                   "FORMATOFECHA",
                                   "FECHADATA",
                                   "CONCATENACIONDATA",
                                   "FORMATOFECHADATA",
                                   "USARDAO"}));
}

TEST_F(ConfiguradorBaseIni, ConArchivoDeUsuariosPideLaContraseniaDeAdmin) {
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), QStringLiteral("SQLite"), ini);
    CabeceraUsuarios c;
    c.claveAdmin = HashClave("4711");
    ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(directorio), c));
    const QByteArray antes = Contenido();
    ValoresBaseIni v = LeeValoresBaseIni(ini);
    AplicaProducto(ProductoEditorDe(QStringLiteral("PostgreSQL")), v);
    // An empty password, a wrong one and "0" are refused, and the file stays the same byte for
    // byte.
    for (const char* mala : {"", "4712", "0"})
        EXPECT_EQ(GrabaValoresBaseIni(directorio, QStringLiteral("Qmt6Base.ini"), v, QString::fromUtf8(mala)),
                  GrabacionBaseIni::ClaveIncorrecta)
            << mala;
    EXPECT_EQ(Contenido(), antes);
    // "04711", with a leading zero, is accepted against the hash of "4711".
    EXPECT_EQ(GrabaValoresBaseIni(directorio, QStringLiteral("Qmt6Base.ini"), v, QStringLiteral("04711")),
              GrabacionBaseIni::Grabada);
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), ini),
              QStringLiteral("PostgreSQL"));
}

TEST_F(ConfiguradorBaseIni, ArchivoDelDirectorioSinElDirectorio) {
    // The directory is removed only for a file lying directly in it; a file in a subdirectory or
    // elsewhere keeps its full path.
    EXPECT_EQ(ArchivoRelativo(directorio + QStringLiteral("acme.db"), directorio), QStringLiteral("acme.db"));
    EXPECT_EQ(ArchivoRelativo(directorio + QStringLiteral("sub/acme.db"), directorio),
              directorio + QStringLiteral("sub/acme.db"));
    EXPECT_EQ(ArchivoRelativo(QStringLiteral("/otro/acme.db"), directorio), QStringLiteral("/otro/acme.db"));
}

} // namespace

namespace {

// A company put on each product through the editor opens on it.
class ConfiguradorBaseIniProductos : public PruebaConBase {};

// Runs once per engine on a real company; empresa and cn() come from PruebaConBase.
TEST_P(ConfiguradorBaseIniProductos, LaEmpresaAbreConLoQueElEditorGrabo) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    const ConfiguracionBD& base = empresa->Config();
    const QString ini = empresa->Directorio() + QStringLiteral("Qmt6Base.ini");
    // Only the database password is there: the editor never writes it.
    empresa->EscribeIni();
    // These keys are deleted so that what the company opens with comes only from what the editor
    // writes.
    for (const char* clave : {"BASE", "SERVER", "ARCHIVO", "USUARIO", "TRANSACCIONES"})
        ASSERT_TRUE(BorraClaveIni(QStringLiteral("CONTABILIDAD"), QString::fromUtf8(clave), ini));

    // Maps the engine name given as the parameter to the product name the editor lists.
    const QHash<QString, QString> nombres{{QStringLiteral("SQLITE"), QStringLiteral("SQLite")},
                                          {QStringLiteral("POSTGRESQL"), QStringLiteral("PostgreSQL")},
                                          {QStringLiteral("MYSQL"), QStringLiteral("MySQL")},
                                          {QStringLiteral("FIREBIRD"), QStringLiteral("Firebird")}};
    ValoresBaseIni v = LeeValoresBaseIni(ini);
    AplicaProducto(ProductoEditorDe(nombres.value(GetParam())), v);
    const bool sqlite = GetParam() == u"SQLITE";
    v.servidor = sqlite ? QString() : base.Servidor;
    // SQLite gets a bare file name with no server, which is read relative to the company
    // directory; other engines reuse the company's server and database.
    v.archivo = sqlite ? QStringLiteral("Qmt6.db") : base.ArchivoBase;
    v.usuario = base.UsuarioBase;
    v.transacciones = true;
    ASSERT_EQ(GrabaValoresBaseIni(empresa->Directorio(), QStringLiteral("Qmt6Base.ini"), v, {}),
              GrabacionBaseIni::Grabada);

    const ConfiguracionBD leida =
        LeeArchivoConfiguracion(empresa->Directorio(), QStringLiteral("Qmt6Base.ini"));
    EXPECT_EQ(leida.MotorBase, GetParam());
    // Every engine reads "||" as its concatenation.
    EXPECT_EQ(leida.Concatenacion, QStringLiteral("||"));
    Conexion otra(QStringLiteral("Editada"));
    ASSERT_EQ(AbreBaseDatos(otra, leida, QStringLiteral("Contabilidad")), 0);
    // The query uses || with WHERE 1=0, so it checks that the proposed concatenation is valid SQL
    // on the engine without needing any rows.
    QString sql = QStringLiteral("SELECT 'a' || 'b' AS X FROM TABLASC WHERE 1=0");
    Recordset rs;
    EXPECT_FALSE(AbreRecordset(rs, sql, otra)); // the statement runs; no rows
    EXPECT_TRUE(port.registros.empty());
}

// The connection test opens what the edited values name with the password the file keeps, and
// writes nothing: a missing embedded file is not created, a refused password is not shown nor
// logged.
TEST_P(ConfiguradorBaseIniProductos, ProbarConexionConLosValoresEditados) {
    empresa->EscribeIni();
    const QString directorio = empresa->Directorio();
    const QString archivoIni = QStringLiteral("Qmt6Base.ini");
    const QString ini = directorio + archivoIni;
    auto lee = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The values come from a freshly written INI, so the first test must connect with no message
    // logged.
    const ValoresBaseIni v = LeeValoresBaseIni(ini);
    const QByteArray antes = lee(ini);
    EXPECT_EQ(PruebaConexionBaseIni(directorio, archivoIni, v), PruebaConexion::Correcta);
    EXPECT_TRUE(port.registros.empty());

    if (GetParam() == u"SQLITE") {
        ValoresBaseIni otra = v;
        otra.archivo = QStringLiteral("otra.db");
        // A missing SQLite file makes the test fail with one message, and the file is not created.
        EXPECT_EQ(PruebaConexionBaseIni(directorio, archivoIni, otra), PruebaConexion::Fallida);
        EXPECT_EQ(port.registros.size(), 1u);
        EXPECT_FALSE(QFile::exists(directorio + QStringLiteral("otra.db")));
        EXPECT_EQ(lee(ini), antes);
        return;
    }
    const QString equivocada = QStringLiteral("clave-equivocada-8812");
    // Stores a wrong password, encoded, so the server refuses the login.
    ASSERT_TRUE(GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"),
                         CodificaClave(equivocada, true), ini));
    const QByteArray conClave = lee(ini);
    // A refused login gives its own result with no message. The password never appears in the
    // error log, and the INI is left as the test wrote it.
    EXPECT_EQ(PruebaConexionBaseIni(directorio, archivoIni, v), PruebaConexion::LoginRechazado);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_FALSE(lee(Sesion().ArchivoErrorLog()).contains(equivocada.toUtf8()));
    EXPECT_EQ(lee(ini), conClave);
}

// Runs both parameterized tests for each product, passing names such as SQLITE as the parameter.
QMT6_EN_TODOS_LOS_PRODUCTOS(ConfiguradorBaseIniProductos);

} // namespace
