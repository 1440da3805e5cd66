/*
 * Tests the migra command, which copies an embedded company into the product under test. It prints
 * "TABLA,DATO,ORIGEN,DESTINO" lines comparing row counts and column totals. SetUp builds a source
 * with parameters and two accounts, and writes both companies' ini files and a users file for the
 * source. CorreCli returns the exit status and fills the output lines. A second fixture adds a
 * company from the model into a system directory and compares its parameters with the model's.
 */
#include "app/AgregarEmpresa.h"
#include "app/Arranque.h"
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs a command as qmt6-cli would, with no company open in this process.
qint64 Filas(Conexion& cn, const QString& tabla) {
    // Counts the table's rows with SELECT COUNT(*) over the given connection and returns the first
    // column of the result.
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabla;
    AbreRecordset(rs, sql, cn);
    return rs.Valor(0).toLongLong();
}

// The target is the product under test; the source an embedded company with parameters and accounts.
class ComandoMigra : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        origen = std::make_unique<EmpresaPrueba>(QStringLiteral("SQLITE"));
        const auto cn = origen->NuevaConexion(QStringLiteral("Origen"));
        ASSERT_TRUE(CreaFaltantes(*cn));
        ASSERT_TRUE(GrabaParametrosModelo(*cn, 2025));
        // The values hold a doubled quote, a percent sign, a backslash, a large four-decimal
        // balance and a NULL foreign balance.
        for (const char* valores : {"'110101001', 'Caja ''chica'' 100%', 99999999999.9999, 0.0001",
                                    "'210101001', 'Proveedores \\ varios', -1234.5678, NULL"})
            ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, SALDOLOCAL, "
                                                  "SALDOEXTR) VALUES (") +
                                       QLatin1String(valores) + u')',
                                   *cn));
        origen->EscribeIni();
        // The source gets a users file with no users; the first test expects the target to have
        // one after copying.
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(origen->Directorio()), {}));
        empresa->EscribeIni();
    }
    void TearDown() override {
        // The source company is released before the base fixture tears down.
        origen.reset();
        PruebaConBase::TearDown();
    }
    // Builds the migra arguments from source to target, with any extra options appended.
    QStringList Migra(const QStringList& extra = {}) {
        return QStringList{QStringLiteral("migra"), QStringLiteral("--directorio"), origen->Directorio(),
                           QStringLiteral("--destino"), empresa->Directorio()} +
               extra;
    }
    std::unique_ptr<EmpresaPrueba> origen;
};

TEST_P(ComandoMigra, CopiaComparaYRechazaUnDestinoConDatos) {
    QStringList lineas;
    ASSERT_EQ(CorreCli(Migra(), lineas), 0);
    EXPECT_EQ(lineas.value(0), QStringLiteral("TABLA,DATO,ORIGEN,DESTINO"));
    // Worked totals: SALDOLOCAL is 99999999999.9999 + (−1234.5678) = 99999998765.4321, and
    // SALDOEXTR is 0.0001, since the NULL adds nothing.
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,FILAS,2,2"))) << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,SALDOLOCAL,99999998765.4321,99999998765.4321")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,SALDOEXTR,0.0001,0.0001")));
    const auto destino = empresa->NuevaConexion(QStringLiteral("Destino"));
    // The parameter table arrives in the target with more than 20 rows.
    EXPECT_GT(Filas(*destino, QStringLiteral("TABLASC")), 20);
    EXPECT_TRUE(QFile::exists(RutaArchivoUsuarios(empresa->Directorio())))
        << "the target opens with the same users";

    // A second run finds the target full and writes nothing.
    EXPECT_EQ(CorreCli(Migra(), lineas), 1);
    EXPECT_TRUE(lineas.isEmpty());
    EXPECT_EQ(Filas(*destino, QStringLiteral("CUENTAS")), 2);

    // A difference made afterwards is reported by table and column.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET SALDOEXTR = 0.0002 WHERE NROCUENTA = '110101001'"), *destino));
    // --compara only compares: it exits 1 on the changed value and lists that value alongside the
    // lines that still match.
    EXPECT_EQ(CorreCli(Migra({QStringLiteral("--compara")}), lineas), 1);
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,SALDOEXTR,0.0001,0.0002")))
        << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,FILAS,2,2")));

    // Replacing puts the target back in step with the source.
    EXPECT_EQ(CorreCli(Migra({QStringLiteral("--reemplaza")}), lineas), 0);
    EXPECT_TRUE(lineas.contains(QStringLiteral("CUENTAS,SALDOEXTR,0.0001,0.0001")));
}

TEST_P(ComandoMigra, SinDestinoOSinSuIniFalla) {
    QStringList lineas;
    EXPECT_EQ(
        CorreCli({QStringLiteral("migra"), QStringLiteral("--directorio"), origen->Directorio()}, lineas), 2);
    QTemporaryDir vacio;
    EXPECT_EQ(CorreCli({QStringLiteral("migra"), QStringLiteral("--directorio"), origen->Directorio(),
                        QStringLiteral("--destino"), vacio.path()},
                       lineas),
              1);
    EXPECT_TRUE(lineas.isEmpty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoMigra);

// "Agregar Empresa" into a directory whose Qmt6Base.ini names the product under test.
class AgregarEnServidor : public PruebaConBase {
protected:
    QTemporaryDir sistema;
    // The trailing slash is needed because the paths below append "MODELO" directly.
    QString Sistema() const { return sistema.path() + u'/'; }
    void PreparaSistema() {
        Sesion().DirectorioSistema = Sistema();
        Sesion().DirectorioModelo = Sistema() + QStringLiteral("MODELO");
    }
};

TEST_P(AgregarEnServidor, LaEmpresaNuevaArrancaConLosParametrosDelModelo) {
    PreparaSistema();
    ASSERT_TRUE(PreparaEmpresaModelo(Sistema() + QStringLiteral("MODELO/")));
    empresa->EscribeIni();
    PedidoAgregar p{QStringLiteral("Acme"),
                    empresa->Directorio(),
                    {QStringLiteral("Empresa Modelo"), QStringLiteral("MODELO\\")},
                    OpcionAgregar::CrearVacios};
    // ValidaAgregar returns no value for an acceptable request; AgregaEmpresa returns a value only
    // on failure, carrying its text.
    ASSERT_FALSE(ValidaAgregar(p, Sistema()).has_value());
    const auto r = AgregaEmpresa(p, Sistema(), {}, {});
    if (Producto(GetParam()).archivoLocal) {
        // An embedded company's directory holds its database: it is another company.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, QStringLiteral("La ruta de acceso se encuentra ocupada por otra empresa"));
        return;
    }
    // The new company logs nothing, gets its users file, has no Qmt6.db file and starts with no
    // accounts.
    ASSERT_FALSE(r.has_value()) << r->texto.toStdString();
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(RutaArchivoUsuarios(empresa->Directorio())));
    EXPECT_FALSE(QFile::exists(empresa->Directorio() + QStringLiteral("Qmt6.db")));
    const auto destino = empresa->NuevaConexion(QStringLiteral("Destino"));
    EXPECT_EQ(Filas(*destino, QStringLiteral("CUENTAS")), 0);

    QStringList delModelo, deLaNueva;
    ASSERT_EQ(CorreCli({QStringLiteral("parametros"), QStringLiteral("--directorio"),
                        Sistema() + QStringLiteral("MODELO/")},
                       delModelo),
              0);
    // Sets the session directories again before the second run.
    PreparaSistema();
    ASSERT_EQ(CorreCli({QStringLiteral("parametros"), QStringLiteral("--directorio"), empresa->Directorio()},
                       deLaNueva),
              0);
    EXPECT_TRUE(delModelo.contains(QStringLiteral("DecimalesImporte = 2")));
    // The parameters listed for the new company match the model's, line for line.
    EXPECT_EQ(deLaNueva, delModelo);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AgregarEnServidor);

} // namespace
