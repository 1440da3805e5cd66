/*
 * Tests for adding a company: validation order, creating one from the model with empty files, a
 * source whose INI points back at itself, and enabling an existing directory. Each test works in
 * its own temporary system directory holding a prepared MODELO company. SetUp writes one AUDITC
 * row into the model so each test can check that a new company starts without it.
 */
#include "app/AgregarEmpresa.h"
#include "app/Arranque.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
class AgregarEmpresaPrueba : public PruebaSinBase {
protected:
    QTemporaryDir dir;
    // Ends in a slash, so callers append names such as "MODELO/" directly.
    QString Sistema() const { return dir.path() + u'/'; }
    void SetUp() override {
        PruebaSinBase::SetUp();
        Sesion().DirectorioSistema = Sistema();
        Sesion().DirectorioModelo = Sistema() + "MODELO";
        // An ASSERT in SetUp stops the test before its body runs, so no test runs against a
        // half-prepared model.
        ASSERT_TRUE(PreparaEmpresaModelo(Sistema() + "MODELO/"));
        // The model has some audit rows that a new company must not inherit.
        Conexion cn(QStringLiteral("m"));
        ASSERT_EQ(
            AbreBaseDatos(cn, LeeArchivoConfiguracion(Sistema() + "MODELO/", QStringLiteral("Qmt6Base.ini")),
                          QStringLiteral("x")),
            0);
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO AUDITC (USUARIO,MENU) VALUES ('JUAN','LG')"), cn));
    }
    // Opens its own connection on the given directory's Qmt6Base.ini and counts the rows of one
    // table.
    qint64 Cuenta(const QString& directorio, const QString& tabla) {
        Conexion cn(QStringLiteral("c"));
        if (AbreBaseDatos(cn, LeeArchivoConfiguracion(directorio, QStringLiteral("Qmt6Base.ini")),
                          QStringLiteral("x")) != 0)
            return -1;
        Recordset rs;
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla;
        AbreRecordset(rs, sql, cn);
        return rs.Entero(QStringLiteral("N"));
    }
    // Requests always name the model as the source, with its directory written relative and ending
    // in a backslash.
    PedidoAgregar Pedido(const QString& nombre, const QString& directorio, OpcionAgregar opcion) {
        return {nombre, directorio, {QStringLiteral("Empresa Modelo"), QStringLiteral("MODELO\\")}, opcion};
    }
};

TEST_F(AgregarEmpresaPrueba, ValidacionesEnSuOrden) {
    struct Caso {
        const char* nombre;
        const char* directorio;
        const char* texto;
        const char* control;
    };
    // Each case breaks one rule, and the first breaks two: an empty name with a blanked directory
    // reports the directory. This shows that the blank check runs before the name check. The third
    // case shows that "modelo" in lower case is still refused.
    const Caso casos[] = {
        {"", "/con blanco/", "No puede haber espacios en blanco", "TXTDirectorio"},
        {" ", "/datos/x", "El nombre es obligatorio", "TXTNombre"},
        {"X", "modelo", "No puede crearse una empresa llamada ", "TXTDirectorio"},
    };
    for (const Caso& c : casos) {
        PedidoAgregar p = Pedido(QString::fromLatin1(c.nombre), QString::fromLatin1(c.directorio),
                                 OpcionAgregar::CopiaExacta);
        const auto r = ValidaAgregar(p, Sistema());
        ASSERT_TRUE(r.has_value()) << c.directorio;
        // Only the start of the message is compared; for the third case the text goes on past the
        // quoted prefix.
        EXPECT_TRUE(r->texto.startsWith(QString::fromLatin1(c.texto))) << r->texto.toStdString();
        EXPECT_EQ(r->control, QString::fromLatin1(c.control));
    }
    // A valid request: the name has blanks around it and the directory is relative.
    PedidoAgregar p = Pedido(QStringLiteral(" Acme "), QStringLiteral("Acme"), OpcionAgregar::CopiaExacta);
    EXPECT_FALSE(ValidaAgregar(p, Sistema()).has_value());
    // ValidaAgregar rewrites the request in place, turning "Acme" into the system directory plus
    // "Acme/".
    EXPECT_EQ(p.directorio, Sistema() + "Acme/") << "the letter case of a directory is kept";
}

TEST_F(AgregarEmpresaPrueba, CrearArchivosVaciosDejaElModeloIntacto) {
    PedidoAgregar p = Pedido(QStringLiteral("Acme"), Sistema() + "ACME", OpcionAgregar::CrearVacios);
    ASSERT_FALSE(ValidaAgregar(p, Sistema()).has_value());
    QStringList mensajes;
    // The first member is a callback that collects each progress message, and the messages are
    // checked below.
    const auto r = AgregaEmpresa(p, Sistema(), {[&](const QString& m) { mensajes << m; }, {}}, {});
    ASSERT_FALSE(r.has_value()) << r->texto.toStdString();
    EXPECT_TRUE(mensajes.contains(QStringLiteral("Blanqueando AUDITC")));
    // AUDITC is emptied in the copy while TABLASC keeps its rows (more than 20), so only some
    // tables are blanked.
    EXPECT_EQ(Cuenta(Sistema() + "ACME/", QStringLiteral("AUDITC")), 0);
    EXPECT_GT(Cuenta(Sistema() + "ACME/", QStringLiteral("TABLASC")), 20);
    EXPECT_EQ(Cuenta(Sistema() + "MODELO/", QStringLiteral("AUDITC")), 1) << "the model is untouched";
    // The copied Qmt6Base.ini has no read permission for other users.
    EXPECT_EQ(QFile::permissions(Sistema() + "ACME/Qmt6Base.ini") & QFile::ReadOther, 0);
    // The new company carries the model's users file: no login until an administrator sets one.
    EXPECT_EQ(LeeUsuarios(Sistema() + "ACME/"), Ingreso::SinLogin);
    EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral("SUPER   900000000"));
    // A second add to the same directory is refused.
    EXPECT_EQ(AgregaEmpresa(p, Sistema(), {}, {})->texto,
              QStringLiteral("La ruta de acceso se encuentra ocupada por otra empresa"));
}

TEST_F(AgregarEmpresaPrueba, ElModeloNuevoTraeSuArchivoDeUsuariosYNoSeRehace) {
    // A new workstation: the model's users file asks no login.
    EXPECT_EQ(LeeUsuarios(Sistema() + "MODELO/"), Ingreso::SinLogin);
    // The file deleted from an existing model is reported, never made again with no login.
    ASSERT_TRUE(QFile::remove(RutaArchivoUsuarios(Sistema() + "MODELO/")));
    ASSERT_TRUE(PreparaEmpresaModelo(Sistema() + "MODELO/"));
    // PreparaEmpresaModelo on a model that already exists does not recreate the deleted users
    // file.
    EXPECT_FALSE(QFile::exists(RutaArchivoUsuarios(Sistema() + "MODELO/")));
    EXPECT_EQ(LeeUsuarios(Sistema() + "MODELO/"), Ingreso::ArchivoDaniado);
    // After the damaged read the session is left with no current user.
    EXPECT_EQ(Sesion().UsuarioActual, QString());
}

TEST_F(AgregarEmpresaPrueba, ConfiguracionQueApuntaAlOrigenNoSeBlanquea) {
    // A source whose INI names its database by absolute path: the copy would reach the same file.
    const QString origen = Sistema() + "ORIGEN/";
    QDir().mkpath(origen);
    // The copied database carries the AUDITC row that SetUp inserted into the model.
    for (const char* f : {"Qmt6Base.ini", "Qmt6.db"})
        QFile::copy(Sistema() + "MODELO/" + f, origen + f);
    // Points the source INI at its own database by absolute path. A copy of that INI would open
    // the source database, so blanking there would empty the origin.
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("ARCHIVO"), origen + "Qmt6.db",
             origen + "Qmt6Base.ini");
    PedidoAgregar p{QStringLiteral("Copia"),
                    Sistema() + "COPIA",
                    {QStringLiteral("Origen"), origen},
                    OpcionAgregar::CopiarMaestros};
    ASSERT_FALSE(ValidaAgregar(p, Sistema()).has_value());
    ASSERT_FALSE(AgregaEmpresa(p, Sistema(), {}, {}).has_value());
    // The origin keeps its single AUDITC row, and the last logged message explains that nothing
    // was blanked.
    EXPECT_EQ(Cuenta(origen, QStringLiteral("AUDITC")), 1);
    ASSERT_FALSE(port.registros.empty());
    EXPECT_TRUE(port.registros.back().texto.contains(QStringLiteral("no se blanqueó ninguna tabla")));
}

TEST_F(AgregarEmpresaPrueba, HabilitarExigeUnDirectorioExistente) {
    PedidoAgregar p = Pedido(QStringLiteral("Vieja"), Sistema() + "VIEJA", OpcionAgregar::Habilitar);
    // Validation does not need the directory to exist, but AgregaEmpresa refuses to enable it
    // until it does.
    ASSERT_FALSE(ValidaAgregar(p, Sistema()).has_value());
    EXPECT_EQ(AgregaEmpresa(p, Sistema(), {}, {})->texto,
              QStringLiteral("No existe el Directorio a habilitar"));
    QDir().mkpath(Sistema() + "VIEJA");
    EXPECT_FALSE(AgregaEmpresa(p, Sistema(), {}, {}).has_value());
    // The enabled company is appended as the last row of the company list, with its directory
    // ending in a slash.
    EXPECT_EQ(LeeListaEmpresas(Sistema(), {}).filas.back().directorio, Sistema() + "VIEJA/");
}
} // namespace
