/*
 * Tests the repair and insurance maintenance of fixed assets: policy number normalization, key
 * checks, reads and writes, deletion with confirmation, purging, renumbering, and assigning
 * policies to assets. The fixture turns data auditing on and creates two assets, the first with
 * two repairs. It then empties AUDITC, so each test sees only the audit rows its own calls write.
 * Messages shown by the code under test are recorded in port.registros. Answers to questions come
 * from port.respuestas, and when none is queued the answer is No. Database failures are forced
 * with statements from ProhibeValor, to check that multi-row updates leave nothing behind.
 */
#include "assets/OperacionesBien.h"
#include "assets/Reparaciones.h"
#include "assets/Seguros.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "data/tests/support/ValorProhibido.h"
#include "data/tests/support/Valores.h"

namespace {

TEST(NormalizaPoliza, SoloDigitosHastaOcho) {
    // Spaces around the number are trimmed, and up to 8 digits are zero-padded on the left, so
    // "123" becomes "00000123". Nine digits, letters, a sign or an inner space give an empty
    // result.
    const struct {
        const char *tecleado, *poliza;
    } casos[] = {
        {"123", "00000123"}, {" 12345678 ", "12345678"},
        {"0", "00000000"},   {"", ""},
        {"   ", ""},         {"123456789", ""},
        {"12A", ""},         {"1' OR '1", ""},
        {"-12", ""},         {"1 2", ""},
    };
    for (const auto& k : casos)
        EXPECT_EQ(NormalizaPoliza(QString::fromLatin1(k.tecleado)), QString::fromLatin1(k.poliza))
            << k.tecleado;
}

// Two assets, 304 and 305, with audit of data on; 304 has repairs on 10/01 and 10/02/2008.
class ReparacionesSeguros : public PruebaConBase {
protected:
    // Both numbers are 14 characters long and differ only in the last three digits.
    const QString b304 = QStringLiteral("00100200000304"), b305 = QStringLiteral("00100200000305");
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // With auditing, data auditing and passwords on, every write of these tests adds rows to
        // AUDITC under this user.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().Parametros.AuditaDatos = true;
        Sesion().ContraseniasActivas = true;
        for (const QString& n : {b304, b305})
            ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO BIENES (NUMERO, DESCRIPCION) VALUES (") +
                                       TextoSQL(n, cn().Config()) + QStringLiteral(", 'Rodado')"),
                                   cn()));
        // The true flag inserts a new repair; the tests pass false to change an existing one.
        for (const Fecha f : {F(2008, 1, 10), F(2008, 2, 10)})
            ASSERT_TRUE(GrabaReparacion(
                {b304, f, QStringLiteral("P01"), QStringLiteral("Service"), Monto("100.5"), Monto("20.1")},
                true, cn()));
        // Emptying AUDITC after seeding means the fixture's own inserts never appear in Auditadas.
        Borra(QStringLiteral("AUDITC"));
    }
    void Borra(const QString& tabla) {
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ") + tabla, cn()));
    }
    QStringList Valores(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // One MENU|OPERACION|CLAVE string per audit row, in the order the rows were written.
    QStringList Auditadas() {
        return Valores(QStringLiteral(
            "SELECT MENU || '|' || OPERACION || '|' || CLAVE AS X FROM AUDITC ORDER BY SECUENCIA"));
    }
    QStringList Reparaciones() {
        return Valores(QStringLiteral("SELECT BIEN FROM REPARACIONES ORDER BY BIEN, FECHA"));
    }
    // FECHAFINAL is 0, the value read back for a missing date, and the two premiums have different
    // cents so a swap would show.
    RegistroSeguro Seguro(const QString& poliza, const QString& compania) {
        return {
            poliza,          compania,         F(2008, 1, 1),   F(2008, 1, 2),  0,
            Monto("5000.5"), Monto("1250.25"), Monto("120.75"), Monto("30.19"), QStringLiteral("Incendio")};
    }
    // The assets carrying policy `poliza` of `compania`.
    QStringList Asegurados(const QString& poliza, const QString& compania) {
        // The key values reach the SQL through IgualSQL with the connection's configuration rather
        // than by pasting them in.
        return Valores(QStringLiteral("SELECT NUMERO FROM BIENES WHERE ") +
                       IgualSQL(QStringLiteral("POLIZA"), poliza, cn().Config()) + QStringLiteral(" AND ") +
                       IgualSQL(QStringLiteral("COMPANIA"), compania, cn().Config()) +
                       QStringLiteral(" ORDER BY NUMERO"));
    }
};

TEST_P(ReparacionesSeguros, ReparacionAltaCambioYClave) {
    // "Continuar": a second repair of the same asset and day, an unknown asset.
    EXPECT_FALSE(ClaveReparacionLibre(b304, F(2008, 1, 10), QStringLiteral("Reparaciones"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe la reparacion"));
    EXPECT_FALSE(ClaveReparacionLibre(QStringLiteral("99999999999999"), F(2008, 1, 10), {}, cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Bien Inexistente"));
    EXPECT_TRUE(ClaveReparacionLibre(b304, F(2008, 1, 11), {}, cn()));

    const auto r = LeeReparacion(b304, F(2008, 1, 10), cn());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->PROVEEDOR, QStringLiteral("P01"));
    EXPECT_EQ(r->IMPORTEML, Monto("100.5"));
    EXPECT_EQ(r->IMPORTEME, Monto("20.1"));

    // The change starts from the stored record, so only the amount and the note differ from what
    // was read.
    RegistroReparacion cambio = *r;
    cambio.IMPORTEML = Monto("150");
    cambio.OBSERVACIONES.clear(); // blank is stored as NULL and reads back blank
    ASSERT_TRUE(GrabaReparacion(cambio, false, cn()));
    const auto g = LeeReparacion(b304, F(2008, 1, 10), cn());
    EXPECT_EQ(g->IMPORTEML, Monto("150"));
    EXPECT_EQ(g->OBSERVACIONES, QString());
    EXPECT_EQ(LeeReparacion(b304, F(2008, 2, 10), cn())->IMPORTEML, Monto("100.5")); // the other day kept
    // Audited with asset + date, and the change as now - before.
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("RE|M|00100200000304") + QStringLiteral("10/01/2008")});
    const QString detalle = Valores(QStringLiteral("SELECT DETALLES FROM AUDITC")).value(0);
    // The detail holds the new value and, after a dash, the old one, here 150 and 100.5.
    EXPECT_TRUE(detalle.contains(QStringLiteral("IMPORTEML = 150"))) << detalle.toStdString();
    EXPECT_TRUE(detalle.contains(QStringLiteral("- 100.5"))) << detalle.toStdString();

    // A change of a repair another workstation deleted meanwhile writes nothing.
    RegistroReparacion fantasma = *r;
    // Moving the key to a day with no repair makes the change find no row, so it fails with a
    // message and the row count stays at 2.
    fantasma.FECHA = F(2008, 3, 3);
    EXPECT_FALSE(GrabaReparacion(fantasma, false, cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("No se encontró la Reparacion"));
    EXPECT_EQ(Reparaciones().size(), 2);
}

TEST_P(ReparacionesSeguros, EliminarReparacionPreguntaYAudita) {
    // No answer is queued, so the question gets No and nothing is deleted.
    EXPECT_FALSE(EliminaReparacion(b304, F(2008, 1, 10), QStringLiteral("Reparaciones"), cn())); // No
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Esta seguro que desea eliminar la Reparación"));
    EXPECT_EQ(Reparaciones().size(), 2);
    port.respuestas = {true};
    ASSERT_TRUE(EliminaReparacion(b304, F(2008, 1, 10), QStringLiteral("Reparaciones"), cn()));
    EXPECT_FALSE(LeeReparacion(b304, F(2008, 1, 10), cn()));
    EXPECT_TRUE(LeeReparacion(b304, F(2008, 2, 10), cn()));
    // Deletion is audited as E, with the same asset-plus-date key as a change.
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("RE|E|0010020000030410/01/2008")});
}

// The purge: asset range (blank bounds, the upper one completed with "z") and dates, inclusive.
TEST_P(ReparacionesSeguros, DepuracionPorBienYFechas) {
    ASSERT_TRUE(
        GrabaReparacion({b305, F(2008, 1, 20), QStringLiteral("P02"), {}, Monto("1"), {}}, true, cn()));
    struct Caso {
        const char *desde, *hasta;
        Fecha fDesde, fHasta;
        const char* quedan; // the assets of the repairs left
    };
    // Starting each case from repairs of 304 on 10 Jan and 10 Feb and of 305 on 20 Jan: case 1
    // removes both January repairs; case 2 removes both of 304; case 3 removes all three; case 4
    // removes only 305's.
    const Caso casos[] = {
        {"", "", F(2008, 1, 1), F(2008, 1, 31), "00100200000304"},
        {"00100200000304", "00100200000304", F(2008, 1, 10), F(2008, 2, 10), "00100200000305"},
        {"", "0010020000030", F(2008, 1, 1), F(2008, 12, 31), ""}, // "0010020000030zz" covers both
        {"00100200000305", "", F(2008, 1, 20), F(2008, 1, 21), "00100200000304 00100200000304"},
    };
    for (const Caso& c : casos) {
        // Each case starts again from the same three repairs, so no case depends on the one before
        // it.
        Borra(QStringLiteral("REPARACIONES"));
        for (const auto& [bien, f] : {std::pair{b304, F(2008, 1, 10)}, std::pair{b304, F(2008, 2, 10)},
                                      std::pair{b305, F(2008, 1, 20)}})
            ASSERT_TRUE(GrabaReparacion({bien, f, QStringLiteral("P01"), {}, Monto("1"), {}}, true, cn()));
        const DepuracionReparaciones d{QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta), c.fDesde,
                                       c.fHasta};
        ASSERT_TRUE(DepuraReparaciones(d, QStringLiteral("Depuración de Reparaciones"), cn())) << c.desde;
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(Reparaciones().join(u' '), QString::fromLatin1(c.quedan)) << c.desde << " " << c.hasta;
    }
    // Equal dates are refused and nothing is deleted.
    const DepuracionReparaciones igual{{}, {}, F(2008, 1, 10), F(2008, 1, 10)};
    EXPECT_FALSE(DepuraReparaciones(igual, QStringLiteral("Depuración de Reparaciones"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("La fecha hasta no puede ser menor que la desde"));
    // The two repairs of 304 left by the last case are still there.
    EXPECT_EQ(Reparaciones().size(), 2);
    // The first purge audits its bounds as the key: the blank upper bound completed as 14 z's,
    // then both dates, after a blank lower bound.
    EXPECT_EQ(
        Valores(QStringLiteral("SELECT CLAVE FROM AUDITC WHERE OPERACION = 'D' ORDER BY SECUENCIA")).value(0),
        QStringLiteral(
            "- zzzzzzzzzzzzzz - 01/01/2008 - 31/01/2008")); // read trimmed: the blank lower bound leads
}

// Renumbering an asset moves its repairs in the same unit; when the asset's update fails, the
// repairs' update is undone and nothing is audited.
TEST_P(ReparacionesSeguros, RenumerarBienFallidoNoDejaNada) {
    // Makes the database reject any BIENES row with number 00100200000399, so the asset's own
    // update fails during the renumbering.
    for (const QString& sql : ProhibeValor(GetParam(), QStringLiteral("NO399"), QStringLiteral("BIENES"),
                                           {{QStringLiteral("NUMERO"), QStringLiteral("'00100200000399'")}}))
        ASSERT_TRUE(EjecutaSQL(sql, cn()));
    EXPECT_FALSE(
        RenumeraBien(b304, QStringLiteral("00100200000399"), QStringLiteral("Renumerar Bien"), cn()));
    // The repairs still belong to 304, so their update was undone along with the asset's.
    EXPECT_EQ(Reparaciones(), (QStringList{b304, b304}));
    EXPECT_TRUE(
        Valores(QStringLiteral("SELECT NUMERO FROM BIENES WHERE NUMERO = '00100200000399'")).isEmpty());
    EXPECT_TRUE(Auditadas().isEmpty());
}

TEST_P(ReparacionesSeguros, SeguroAltaCopiaCambioYClave) {
    // "123" is stored normalized, so it is read back under 00000123.
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("123"), QStringLiteral("001")), true, cn()));
    const auto s = LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->FECHACONTRATACION, F(2008, 1, 1));
    EXPECT_EQ(s->FECHAFINAL, 0); // no date is NULL
    EXPECT_EQ(s->PRIMAML, Monto("120.75"));
    EXPECT_EQ(s->PRIMAME, Monto("30.19")); // both premiums as typed
    EXPECT_EQ(s->RIESGO, QStringLiteral("Incendio"));
    EXPECT_FALSE(
        ClaveSeguroLibre(QStringLiteral("00000123"), QStringLiteral("001"), QStringLiteral("Seguros"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe el Seguro"));
    // The same number under another company is a free key.
    EXPECT_TRUE(ClaveSeguroLibre(QStringLiteral("00000123"), QStringLiteral("002"), {}, cn()));

    // A copy keeps everything but the number.
    RegistroSeguro copia = *s;
    copia.POLIZA = QStringLiteral("124");
    // The insert flag with a new number adds a second policy that keeps every other field of the
    // first.
    ASSERT_TRUE(GrabaSeguro(copia, true, cn()));
    const auto c = LeeSeguro(QStringLiteral("00000124"), QStringLiteral("001"), cn());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->MONTOASEGME, Monto("1250.25"));
    EXPECT_EQ(c->FECHAINICIO, F(2008, 1, 2));

    RegistroSeguro cambio = *s;
    cambio.RIESGO = QStringLiteral("Robo");
    ASSERT_TRUE(GrabaSeguro(cambio, false, cn()));
    // The change reaches only policy 00000123; the copy keeps its own risk.
    EXPECT_EQ(LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn())->RIESGO,
              QStringLiteral("Robo"));
    EXPECT_EQ(LeeSeguro(QStringLiteral("00000124"), QStringLiteral("001"), cn())->RIESGO,
              QStringLiteral("Incendio"));
    // Inserts are audited as N and the change as M, each keyed by policy number and then company.
    EXPECT_EQ(Auditadas(),
              (QStringList{QStringLiteral("SE|N|00000123001"), QStringLiteral("SE|N|00000124001"),
                           QStringLiteral("SE|M|00000123001")}));
    // A policy that is not digits never reaches the table.
    EXPECT_FALSE(GrabaSeguro(Seguro(QStringLiteral("1' OR '1"), QStringLiteral("001")), true, cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT POLIZA FROM SEGUROS ORDER BY POLIZA")),
              (QStringList{QStringLiteral("00000123"), QStringLiteral("00000124")}));
}

TEST_P(ReparacionesSeguros, AsignarYEliminarSeguroConBienes) {
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("123"), QStringLiteral("001")), true, cn()));
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("123"), QStringLiteral("002")), true, cn()));
    // The blank entry in the list assigns no asset of its own; only 304 and 305 end up under the
    // policy.
    ASSERT_TRUE(AsignaSeguro(QStringLiteral("00000123"), QStringLiteral("001"),
                             {b304, QStringLiteral(" "), b305}, QStringLiteral("Asignación de Pólizas"),
                             cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(Asegurados(QStringLiteral("00000123"), QStringLiteral("001")), (QStringList{b304, b305}));

    // Two questions, both default No: the first No, then the second No, keep everything.
    EXPECT_FALSE(
        EliminaSeguro(QStringLiteral("00000123"), QStringLiteral("001"), QStringLiteral("Seguros"), cn()));
    // Yes to the first question and No to the second also keeps the policy and both assignments;
    // the last message shown is the second question.
    port.respuestas = {true, false};
    EXPECT_FALSE(
        EliminaSeguro(QStringLiteral("00000123"), QStringLiteral("001"), QStringLiteral("Seguros"), cn()));
    EXPECT_EQ(port.registros.back().texto,
              QStringLiteral("Existen Bienes asignados a esta poliza.\r\n\r\nDesea eliminar el Seguro ?"));
    EXPECT_EQ(Asegurados(QStringLiteral("00000123"), QStringLiteral("001")).size(), 2);

    // Yes to both deletes the policy and clears POLIZA and COMPANIA on the assets that carried it.
    port.respuestas = {true, true};
    ASSERT_TRUE(
        EliminaSeguro(QStringLiteral("00000123"), QStringLiteral("001"), QStringLiteral("Seguros"), cn()));
    EXPECT_FALSE(LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn()));
    // The other company's policy with the same number stays.
    EXPECT_TRUE(LeeSeguro(QStringLiteral("00000123"), QStringLiteral("002"), cn()));
    EXPECT_EQ(
        Valores(QStringLiteral("SELECT NUMERO FROM BIENES WHERE POLIZA IS NULL AND COMPANIA IS NULL ORDER "
                               "BY NUMERO")),
        (QStringList{b304, b305}));
    EXPECT_EQ(Auditadas().last(), QStringLiteral("SE|E|00000123001"));
}

// The second asset's update fails: the first one's is undone and the run says so.
TEST_P(ReparacionesSeguros, AsignacionFallidaNoDejaNada) {
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("123"), QStringLiteral("001")), true, cn()));
    // Makes the database reject 00100200000305 carrying policy 00000123, so the second asset's
    // update fails after the first one's has run.
    for (const QString& sql : ProhibeValor(GetParam(), QStringLiteral("NO305"), QStringLiteral("BIENES"),
                                           {{QStringLiteral("NUMERO"), QStringLiteral("'00100200000305'")},
                                            {QStringLiteral("POLIZA"), QStringLiteral("'00000123'")}}))
        ASSERT_TRUE(EjecutaSQL(sql, cn()));
    EXPECT_FALSE(AsignaSeguro(QStringLiteral("00000123"), QStringLiteral("001"), {b304, b305},
                              QStringLiteral("Asignación de Pólizas"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Cancelado"));
    // 304's assignment is undone too, so no asset carries the policy.
    EXPECT_TRUE(Asegurados(QStringLiteral("00000123"), QStringLiteral("001")).isEmpty());
}

TEST_P(ReparacionesSeguros, RenumerarSeguroLlevaSusBienes) {
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("123"), QStringLiteral("001")), true, cn()));
    ASSERT_TRUE(GrabaSeguro(Seguro(QStringLiteral("555"), QStringLiteral("001")), true, cn()));
    // Assigned with an empty title; the audit table is then emptied so only the renumbering is
    // checked.
    ASSERT_TRUE(AsignaSeguro(QStringLiteral("00000123"), QStringLiteral("001"), {b304}, {}, cn()));
    Borra(QStringLiteral("AUDITC"));
    // 555 is stored as 00000555, which already exists for company 001, so the renumbering is
    // refused.
    EXPECT_FALSE(RenumeraSeguro(QStringLiteral("00000123"), QStringLiteral("555"), QStringLiteral("001"),
                                QStringLiteral("Renumerar Seguro"), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya Existe un Seguro con ese numero"));
    // The new number 777 is normalized to 00000777, and 304 moves with its policy.
    ASSERT_TRUE(RenumeraSeguro(QStringLiteral("00000123"), QStringLiteral("777"), QStringLiteral("001"),
                               QStringLiteral("Renumerar Seguro"), cn()));
    EXPECT_FALSE(LeeSeguro(QStringLiteral("00000123"), QStringLiteral("001"), cn()));
    EXPECT_TRUE(LeeSeguro(QStringLiteral("00000777"), QStringLiteral("001"), cn()));
    EXPECT_EQ(Asegurados(QStringLiteral("00000777"), QStringLiteral("001")), QStringList{b304});
    // Renumbering is audited once, as R under the new key, with the old and the new key in the
    // detail.
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("SE|R|00000777001")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT DETALLES FROM AUDITC")).value(0),
              QStringLiteral("Anterior 00000123001 Actual 00000777001"));
}

// Instantiates every TEST_P of this fixture for each parameter the macro supplies, and each value
// reaches ProhibeValor through GetParam.
QMT6_EN_TODOS_LOS_PRODUCTOS(ReparacionesSeguros);

} // namespace
