/*
 * Checks that CreaEmpresaModelo builds a company directory that can be opened and used at once,
 * and that running it again keeps what already exists. The fixture gives each test its own
 * temporary directory, and Modelo() names the MODELO subdirectory inside it. After creation, each
 * test points Sesion().DirectorioEmpresa at that directory and calls LeeConfiguracionBase, which
 * fills Sesion().conexion. The queries then run on that connection.
 */
#include "data/EmpresaModelo.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QFile>
#include <QTemporaryDir>

namespace {
class EmpresaModelo : public PruebaSinBase {
protected:
    QTemporaryDir dir;
    // The trailing slash lets file names such as Qmt6Base.ini be appended directly.
    QString Modelo() const { return dir.path() + QStringLiteral("/MODELO/"); }
};

TEST_F(EmpresaModelo, SeCreaUsableYSinUsuarios) {
    ASSERT_TRUE(CreaEmpresaModelo(Modelo()));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), Modelo() + "Qmt6Base.ini"),
              QStringLiteral("SQLite"));
    EXPECT_FALSE(QFile::exists(Modelo() + "Qmt6Pas.dat"));
    // Masking with the group and other read bits must give zero, so only the owner can read the
    // ini.
    EXPECT_EQ(QFile::permissions(Modelo() + "Qmt6Base.ini") & (QFile::ReadOther | QFile::ReadGroup), 0);

    Sesion().DirectorioEmpresa = Modelo();
    ASSERT_TRUE(LeeConfiguracionBase({}));
    const ParametrosGenerales p = CargaDatosGenerales(*Sesion().conexion);
    EXPECT_EQ(p.DecimalesImporte, 2);
    EXPECT_TRUE(p.GeneraAuditoria);
    // A new user has template entries ready.
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG06101000"), *Sesion().conexion).startsWith(u"VENTA CONTADO "));
    EXPECT_TRUE(
        LeeTabla(QStringLiteral("CG06101002"), *Sesion().conexion).startsWith(u"410101001   H 82.6446281"));
    // The fixed assets can be worked with at once: settings, code tables and a few assets.
    EXPECT_EQ(p.CriterioAF, QStringLiteral("M"));
    // The expected period is built from the current year, so this check follows the clock and
    // stays valid in any year.
    EXPECT_EQ(p.PeriodoActualAF, DateAFecha(QDate(QDate::currentDate().year(), 12, 31)));
    EXPECT_EQ(LeeTabla(QStringLiteral("AF061P"), *Sesion().conexion).left(11), QStringLiteral("Pesos     1"));
    {
        Recordset bienes;
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM BIENES WHERE FORMATOASTO='GRAL'");
        ASSERT_TRUE(AbreRecordset(bienes, sql, *Sesion().conexion));
        EXPECT_EQ(bienes.Entero(QStringLiteral("N")), 4);
    }
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC");
    ASSERT_TRUE(AbreRecordset(rs, sql, *Sesion().conexion));
    // GeneraAuditoria is on, yet AUDITC must be empty, so creating the company writes no audit
    // rows.
    EXPECT_EQ(rs.Entero(QStringLiteral("N")), 0);
}

TEST_F(EmpresaModelo, NoTocaLoQueYaExiste) {
    ASSERT_TRUE(CreaEmpresaModelo(Modelo()));
    Sesion().DirectorioEmpresa = Modelo();
    ASSERT_TRUE(LeeConfiguracionBase({}));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE TABLASC SET FUNCION='cambiada' WHERE CLAVE='CG00100'"),
                           *Sesion().conexion));
    // Both session connections are dropped before the second CreaEmpresaModelo, so no open handle
    // to the company's database remains.
    Sesion().conexion.reset();
    Sesion().conexionGrillas.reset();
    // A hand-edited ini value that the second creation must leave untouched.
    GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("CURSOR"), QStringLiteral("3"),
             Modelo() + "Qmt6Base.ini");
    ASSERT_TRUE(CreaEmpresaModelo(Modelo()));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("CURSOR"), Modelo() + "Qmt6Base.ini"),
              QStringLiteral("3"));
    ASSERT_TRUE(LeeConfiguracionBase({}));
    Recordset rs;
    QString sql = QStringLiteral("SELECT FUNCION FROM TABLASC WHERE CLAVE='CG00100'");
    ASSERT_TRUE(AbreRecordset(rs, sql, *Sesion().conexion));
    // The row edited through SQL keeps its value, so recreation does not reload TABLASC over
    // existing data.
    EXPECT_EQ(rs.Texto(QStringLiteral("FUNCION")), QStringLiteral("cambiada"));
}
} // namespace
