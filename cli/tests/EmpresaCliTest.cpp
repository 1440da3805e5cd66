#include "app/ListaEmpresas.h"
#include "cli/ComandosCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QCoreApplication>

namespace {
struct Resultado {
    int estado;
    QString salida;
};

class EmpresaCli : public PruebaConBase {
protected:
    QString nombre;
    void SetUp() override {
        PruebaConBase::SetUp();
        qputenv("QMT6_HASH_PRUEBAS", "1");
        empresa->EscribeIni();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2026));
        nombre = QStringLiteral("Acme %1 %2").arg(GetParam()).arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(AgregaALista(qEnvironmentVariable("QMT6_SISTEMA"), {nombre, empresa->Directorio()}));
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        Sesion().interaccion = nullptr;
    }
    void TearDown() override {
        qunsetenv("QMT6_CLAVE");
        PruebaConBase::TearDown();
    }
    // Logins in force: ADMIN "1234" and ANA "55"; two failed attempts are allowed.
    void ConUsuarios() {
        CabeceraUsuarios c;
        c.claveAdmin = HashClave(*ClaveCanonica(QStringLiteral("1234")));
        c.intentos = 2;
        const QString ruta = RutaArchivoUsuarios(empresa->Directorio());
        ASSERT_TRUE(CreaArchivoUsuarios(ruta, c));
        RegistroUsuario ana = NuevoRegistroUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
        ana.clave = HashClave(*ClaveCanonica(QStringLiteral("55")));
        ana.fechaClave = Ahora();
        ASSERT_TRUE(AgregaUsuario(ruta, ana));
    }
    Resultado Sql(const QString& usuario, const char* clave) {
        if (clave) qputenv("QMT6_CLAVE", clave);
        QStringList args{QStringLiteral("sql"), QStringLiteral("--empresa"), nombre};
        if (!usuario.isEmpty()) args << QStringLiteral("--usuario") << usuario;
        args << QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE='CG00100'");
        QString texto;
        QTextStream salida(&texto);
        const int estado = EjecutaComandoCli(args, salida);
        return {estado, texto};
    }
    QStringList Auditoria() {
        auto otra = empresa->NuevaConexion(QStringLiteral("Lectura"));
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT USUARIO, CLAVE FROM AUDITC ORDER BY SECUENCIA");
        for (AbreRecordset(rs, sql, *otra); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("USUARIO")) + u'/' + rs.Texto(QStringLiteral("CLAVE"));
        return r;
    }
};

TEST_P(EmpresaCli, ListaYAbrePorNombre) {
    QString texto;
    QTextStream salida(&texto);
    ASSERT_EQ(EjecutaComandoCli({QStringLiteral("empresas")}, salida), 0);
    EXPECT_TRUE(texto.contains(nombre + u',' + empresa->Directorio()));
    const Resultado r = Sql({}, nullptr);
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.toUpper(), QStringLiteral("CLAVE\r\nCG00100\r\n"));
    EXPECT_TRUE(Auditoria().isEmpty()) << "no logins in force, no audit";
}

TEST_P(EmpresaCli, IngresaConLasReglasDelLoginYAudita) {
    ConUsuarios();
    EXPECT_EQ(Sql({}, "55").estado, 1) << "a user is required";
    EXPECT_EQ(Sql(QStringLiteral("ana"), "55").estado, 0);
    EXPECT_EQ(Auditoria(), (QStringList{QStringLiteral("ANA/Ingreso al Sistema"),
                                        QStringLiteral("ANA/Egreso del Sistema")}));
    // Three wrong passwords with a limit of two disable ANA; the right one no longer opens.
    for (const char* mala : {"0", "56", "57"})
        EXPECT_EQ(Sql(QStringLiteral("ANA"), mala).estado, 1) << mala;
    EXPECT_EQ(Sql(QStringLiteral("ANA"), "55").estado, 1);
    EXPECT_EQ(Auditoria().last(), QStringLiteral("ANA/Inhabilitacion de Usuario"));
    EXPECT_EQ(Sql(QStringLiteral("ADMIN"), "1234").estado, 0);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(EmpresaCli);
} // namespace
