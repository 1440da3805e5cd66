/*
 * Tests the "bienes asientos" command, which builds one accounting entry from the fixed assets'
 * depreciation and can import it into the books. The fixture saves entry format F1 with accounts
 * 1300 and 5200, then saves two assets that use it, with depreciations of 100 and 25. Each test
 * runs the command through Ejecuta, which collects the printed lines, and then checks the output
 * file, the ASIENTOI rows or the books' integrity check. The macro at the end instantiates the
 * parameterized tests.
 */
#include "assets/FormatosAsientoAF.h"
#include "assets/RegistroBien.h"
#include "cli/ComandosCli.h"
#include "cli/tests/support/PruebaComandoCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/Verificacion.h"
#include "security/Usuarios.h"
#include <QDate>
#include <QFile>

namespace {

class ComandoBienesAsientos : public PruebaComandoCli {
protected:
    ComandoBienesAsientos()
        : PruebaComandoCli({QStringLiteral("bienes"), QStringLiteral("asientos")}, 2024) {}
    void SetUp() override {
        PruebaComandoCli::SetUp();
        FormatoAsientoAF f;
        // AE is printed as the debit line and AA as the credit line, as the expected "D,5200" and
        // "H,1300" rows show.
        f.campos[static_cast<int>(CuentaFormato::AA)] = QStringLiteral("1300");
        f.campos[static_cast<int>(CuentaFormato::AE)] = QStringLiteral("5200");
        ASSERT_TRUE(GrabaFormatoAF(QStringLiteral("F1"), f, cn()));
        for (const auto& [numero, amortizacion] :
             {std::pair{"00100100000101", 100}, {"00100100000102", 25}}) {
            RegistroBien b = NuevoRegistroBien(QStringLiteral("I"), QLatin1String(numero));
            b.DESCRIPCION = QStringLiteral("Bien").leftJustified(50);
            b.FORMATOASTO = QStringLiteral("F1");
            b.FECHAINCORPC = DateAFecha(QDate(2020, 1, 1));
            // These two amounts add to the 125.00 that the first test expects on each side of the
            // entry.
            b.AMORTPERMLC = Importe::DeEntero(amortizacion);
            Recordset rs;
            ASSERT_TRUE(ProcesaBien(rs, b, false, cn()));
        }
    }
};

// The depreciation of both assets as one entry, imported and posted: the books pass the
// integrity check.
TEST_P(ComandoBienesAsientos, GeneraEImporta) {
    QStringList l;
    ASSERT_EQ(Ejecuta({"--libro", "C", "--tipo", "M", "--hasta", "31/12/2024", "--archivo", "TRAVEC.DAT",
                       "--asiento", "7", "--importa", "--si"},
                      l),
              0)
        << l.join(u'\n').toStdString();
    // There is one header, one debit line and one credit line, because both assets share an
    // account pair and are summed: 100 + 25 = 125.00.
    EXPECT_EQ(l, QStringList({QStringLiteral("DH,CUENTA,CCOSTO,IMPLOCAL,IMPEXTR"),
                              QStringLiteral("D,5200,,125.00,0.00"), QStringLiteral("H,1300,,125.00,0.00")}));
    // The file holds 582 bytes for each of the entry's two lines.
    EXPECT_EQ(QFile(empresa->Directorio() + QStringLiteral("TRAVEC.DAT")).size(), 2 * 582);
    Recordset rs;
    // Entry number 7 from --asiento is stored zero-padded to six digits.
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000007'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Entero(QStringLiteral("N")), 2);
    bool ok = false;
    // VerificaSaldos returns the problems it finds, so an empty list together with ok set to true
    // means the imported entry kept the books balanced.
    EXPECT_TRUE(VerificaSaldos(cn(), ok).empty());
    EXPECT_TRUE(ok);
}

// The asset range is honoured: only the second asset goes into the entry and into the books.
TEST_P(ComandoBienesAsientos, SoloLosBienesDelRango) {
    QStringList l;
    ASSERT_EQ(
        Ejecuta({"--libro", "C", "--tipo", "M", "--hasta", "31/12/2024", "--archivo", "TRAVEC.DAT",
                 "--asiento", "8", "--desde-bien", "1.1.1.2", "--hasta-bien", "1.1.1.2", "--importa", "--si"},
                l),
        0)
        << l.join(u'\n').toStdString();
    // Only the 25 of asset 00100100000102 appears, not 125.
    EXPECT_EQ(l, QStringList({QStringLiteral("DH,CUENTA,CCOSTO,IMPLOCAL,IMPEXTR"),
                              QStringLiteral("D,5200,,25.00,0.00"), QStringLiteral("H,1300,,25.00,0.00")}));
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT SUM(IMPLOCAL) AS S FROM ASIENTOI WHERE ASIENTO = '000008' AND DH = 'D'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("S")), Importe::DeEntero(25));
}

TEST_P(ComandoBienesAsientos, ArgumentosMalFormados) {
    QStringList l;
    // Each malformed run exits with 2: an unknown book, a missing --hasta, an unknown --tipo and
    // an unknown --version.
    EXPECT_EQ(Ejecuta({"--libro", "X", "--hasta", "31/12/2024", "--archivo", "A.DAT"}, l), 2);
    EXPECT_EQ(Ejecuta({"--libro", "C", "--archivo", "A.DAT"}, l), 2);
    EXPECT_EQ(Ejecuta({"--libro", "C", "--hasta", "31/12/2024", "--archivo", "A.DAT", "--tipo", "Z"}, l), 2);
    EXPECT_EQ(Ejecuta({"--libro", "C", "--hasta", "31/12/2024", "--archivo", "A.DAT", "--version", "3"}, l),
              2);
    // Options of other subcommands are refused, not ignored.
    EXPECT_EQ(Ejecuta({"--libro", "C", "--hasta", "31/12/2024", "--archivo", "A.DAT", "--copia", "BX"}, l),
              2);
    EXPECT_EQ(
        Ejecuta({"--libro", "C", "--hasta", "31/12/2024", "--archivo", "A.DAT", "--anterior", "31/12/2023"},
                l),
        2);
    // None of the refused runs creates the output file.
    EXPECT_FALSE(QFile::exists(empresa->Directorio() + QStringLiteral("A.DAT")));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ComandoBienesAsientos);

} // namespace
