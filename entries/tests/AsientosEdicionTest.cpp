/*
 * Tests entry editing as a parameterised suite: account and centre checks, balancing with a
 * foreign-difference tolerance, reversal copies, renumbering, template and instant entries, line
 * commands, period-controlled bulk actions and the printed listing. The AsientosEdicion fixture
 * creates accounts 1101, 4101, 2101 and 5101 and four cost centres with different flags in SetUp.
 * Each test builds its own entries with CreaCabecera and Renglon, then checks account balances
 * with Saldo, audit rows with Auditorias and texts shown through port. Most tests end with
 * SinDiferencias.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/EdicionAsiento.h"
#include "entries/GeneraAsientos.h"
#include "entries/ListadoAsiento.h"
#include "entries/UnidadAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include "printing/tests/ListadoMuestra.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// Fixture for every test below: libros is the family of type AS, and f is the entry date most
// tests use.
class AsientosEdicion : public PruebaAsientos {
protected:
    const FamiliaAsiento& libros = *FamiliaDeTipo(QStringLiteral("AS"));
    const Fecha f = Dia(2024, 8, 30);

    void SetUp() override {
        PruebaAsientos::SetUp();
        // Accounts are created bare and then given names and flags by direct SQL.
        for (const char* c : {"1101", "4101", "2101", "5101"})
            CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
        // 1101 asks for a cost centre under "01"; 2101 cannot take lines; 5101 has no IMPUTABLE at all.
        Sql("UPDATE CUENTAS SET NOMCUENTA = 'CAJA', IMPUTABLE = 'S', GENCCOSTO = 'S', CCOSTO = '01' "
            "WHERE NROCUENTA = '1101'");
        Sql("UPDATE CUENTAS SET NOMCUENTA = 'VENTAS', IMPUTABLE = 'S' WHERE NROCUENTA = '4101'");
        Sql("UPDATE CUENTAS SET IMPUTABLE = 'N' WHERE NROCUENTA = '2101'");
        for (const char* c : {"0102", "0201", "0103", "0104"})
            CreaCCosto(QString::fromLatin1(c));
        // 0103 is made not imputable, and 0104 is bound by CTACONT 4; the cases below expect 0104
        // refused under 1101 and accepted under 4101.
        Sql("UPDATE CCOSTOS SET IMPUTABLE = 'N' WHERE CCOSTO = '0103'");
        Sql("UPDATE CCOSTOS SET CONTCTA = 'S', CTACONT = '4' WHERE CCOSTO = '0104'");
    }
    // An ASSERT in a void helper ends only the helper, not the calling test, so a failed statement
    // still lets the test run on.
    void Sql(const char* sql) { ASSERT_TRUE(EjecutaSQL(QString::fromLatin1(sql), cn())); }
    // D 1101 121 (CC 0102) / H 4101 121 under `asiento` dated f.
    void VentaContado(const QString& asiento) {
        CreaCabecera(QStringLiteral("AS"), f, asiento, QStringLiteral("VENTA CONTADO"));
        Renglon(QStringLiteral("AS"), f, asiento, QStringLiteral("0001"), QStringLiteral("1101"),
                QStringLiteral("D"), "121", QStringLiteral("0102"));
        Renglon(QStringLiteral("AS"), f, asiento, QStringLiteral("0002"), QStringLiteral("4101"),
                QStringLiteral("H"), "121");
    }
    // A record holding only the key: date f and the entry number, with every other field at its
    // default.
    RegistroAsiento Cabecera(const QString& asiento) {
        RegistroAsiento r;
        r.FECHA = f;
        r.ASIENTO = asiento;
        return r;
    }
};

TEST_P(AsientosEdicion, ReglasDeCuentaYCentroDeCosto) {
    // Each case validates the account and, only when that passes and a centre is given, the
    // centre; the first refusal text, or an empty one, is compared.
    const struct {
        const char *cuenta, *ccosto, *esperado;
    } casos[] = {
        {"1101", "0102", ""},
        {"1101", "0201", "El Centro de Costo No Coincide"},
        {"1101", "0199", "El Centro de Costo No existe"},
        {"1101", "0103", "Centro de Costo No Imputable"},
        {"1101", "0104", "No Coincide la Cuenta"},
        {"4101", "0104", ""},
        {"5101", "", ""}, // IMPUTABLE blank is accepted
        {"2101", "", "Cuenta No Imputable"},
        {"9999", "", "La Cuenta No Existe"},
        {"1101' OR '1'='1", "", "La Cuenta No Existe"},
        {" ", "", "Falta ingresar la Cuenta"},
    };
    // The quoted account text must be looked up as a literal number, so it is expected to be not
    // found like 9999.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cuenta) + " " + c.ccosto);
        CuentaRenglon cuenta;
        QString error = ValidaCuenta(cn(), libros, QString::fromLatin1(c.cuenta), cuenta);
        QString nombre;
        if (error.isEmpty() && *c.ccosto)
            error = ValidaCentro(cn(), libros, cuenta, QString::fromLatin1(c.ccosto), false, nombre);
        EXPECT_EQ(error, QString::fromUtf8(c.esperado));
    }
    // 1101 is validated again on its own to check its stored name and that it asks for a cost
    // centre.
    CuentaRenglon caja;
    ASSERT_EQ(ValidaCuenta(cn(), libros, QStringLiteral("1101"), caja), QString());
    EXPECT_TRUE(caja.NecesitaCCosto());
    EXPECT_EQ(caja.nombre, QStringLiteral("CAJA"));
}

// D 100 / H 99.99 cannot be accepted; a foreign difference within DiferenciaBalanceo is absorbed
// by the last line, and the stored balances follow.
TEST_P(AsientosEdicion, BalanceoYAsientoQueNoBalancea) {
    const QString n = QStringLiteral("000001");
    CreaCabecera(QStringLiteral("AS"), f, n);
    Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0001"), QStringLiteral("1101"), QStringLiteral("D"),
            "100", QStringLiteral("0102"), "50");
    Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0002"), QStringLiteral("4101"), QStringLiteral("H"),
            "99.99", {}, "49.99");
    // With 0.05 allowed, the foreign gap of 0.01 would fit, yet the local gap of 0.01 still
    // refuses the entry.
    Sesion().Parametros.DiferenciaBalanceo = QStringLiteral("0.05");
    RegistroAsiento r = Cabecera(n);
    r.TEXTO = QStringLiteral("COBRANZA");
    EXPECT_FALSE(AceptaAsiento(cn(), libros, r, QStringLiteral("N")));
    EXPECT_EQ(port.Textos().last(), QStringLiteral("El Asiento No Balancea"));
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("N")), 2); // only the lines

    // Fixing the credit line balances it; the header then takes the form's text.
    RegistroAsiento credito = Cabecera(n);
    credito.RNG = QStringLiteral("0002");
    credito.CUENTA = QStringLiteral("4101");
    credito.DH = QStringLiteral("H");
    credito.IMPLOCAL = Monto("100");
    credito.IMPEXTR = Monto("50");
    ASSERT_TRUE(GrabaRenglonAsiento(cn(), credito, QStringLiteral("AS"), true));
    EXPECT_TRUE(AceptaAsiento(cn(), libros, r, QStringLiteral("N")));
    EXPECT_EQ(r.TEXTO, QStringLiteral("COBRANZA"));
    // The accepted header adds a third N audit to the two from the lines.
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("N")), 3);
    // The credit of 100 shows as a balance of -100 on 4101.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).first, Monto("-100"));
    SinDiferencias();
}

TEST_P(AsientosEdicion, DiferenciaExtranjeraAbsorbidaOrechazada) {
    // The same shape, with a foreign gap of 0.01, is tried with two tolerances. 0.01 fits within
    // 0.05 and is absorbed, but exceeds 0.005 and is refused. Each limit uses its own entry
    // number, chosen by the limit's text length: 0.05 has four characters.
    for (const char* limite : {"0.05", "0.005"}) {
        SCOPED_TRACE(limite);
        const QString n =
            QString::fromLatin1(limite).size() == 4 ? QStringLiteral("000002") : QStringLiteral("000003");
        CreaCabecera(QStringLiteral("AS"), f, n);
        Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0001"), QStringLiteral("1101"),
                QStringLiteral("D"), "100", QStringLiteral("0102"), "50");
        Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0002"), QStringLiteral("4101"),
                QStringLiteral("H"), "100", {}, "49.99");
        Sesion().Parametros.DiferenciaBalanceo = QString::fromLatin1(limite);
        RegistroAsiento r = Cabecera(n);
        r.TEXTO = QStringLiteral("COBRANZA");
        const bool absorbe = QString::fromLatin1(limite) == u"0.05";
        EXPECT_EQ(AceptaAsiento(cn(), libros, r, QStringLiteral("N")), absorbe);
        const Diferencias d = DiferenciasAsiento(cn(), libros, f, n);
        EXPECT_EQ(d.Balancea(), absorbe);
        if (absorbe) {
            // After absorption 4101's foreign balance is -50, so the credit line went from 49.99
            // to 50.
            EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).second, Monto("-50"));
            EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '") + n +
                             QStringLiteral("' AND TEXTO = 'COBRANZA'")),
                      1);
        } else {
            EXPECT_EQ(port.Textos().last(), QStringLiteral("El Asiento No Balancea"));
        }
    }
    SinDiferencias();
}

// The last line takes the difference on its own side: a debit line cannot absorb an excess of
// debits, whichever way the difference goes.
TEST_P(AsientosEdicion, BalanceoRespetaElLadoDeLaUltimaLinea) {
    Sesion().Parametros.DiferenciaBalanceo = QStringLiteral("0.05");
    const struct {
        const char* numero;
        const char* primera; // foreign amount of the first debit line
        bool absorbe;
        const char* ultima; // foreign amount of the last (debit) line afterwards
    } casos[] = {{"000004", "0.01", false, "0"}, {"000005", "0", true, "0.01"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.numero);
        const QString n = QString::fromLatin1(k.numero);
        CreaCabecera(QStringLiteral("AS"), f, n);
        Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0001"), QStringLiteral("1101"),
                QStringLiteral("D"), "50", QStringLiteral("0102"), k.primera);
        Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0002"), QStringLiteral("4101"),
                QStringLiteral("H"), "100", {}, k.absorbe ? "0.01" : "0");
        Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0003"), QStringLiteral("1101"),
                QStringLiteral("D"), "50", QStringLiteral("0102"), "0");
        RegistroAsiento r = Cabecera(n);
        EXPECT_EQ(AceptaAsiento(cn(), libros, r, QStringLiteral("N")), k.absorbe);
        const Diferencias d = DiferenciasAsiento(cn(), libros, f, n);
        EXPECT_EQ(d.extranjero, k.absorbe ? Importe() : Monto("0.01"));
        const std::vector<RegistroAsiento> lineas = LeeRenglones(cn(), libros.renglones, f, n);
        ASSERT_EQ(lineas.size(), 3u);
        EXPECT_EQ(lineas.back().DH, QStringLiteral("D"));
        EXPECT_EQ(lineas.back().IMPEXTR, Monto(k.ultima));
    }
    SinDiferencias();
}

// Reversal of "VENTA CONTADO": the text, the sides swapped, the balances back by 121, audit "V";
// the same date and number is refused before anything is written.
TEST_P(AsientosEdicion, RevertirYCopiarSinCambios) {
    const QString n = QStringLiteral("A00057");
    VentaContado(n);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Monto("121"));
    // The same key as source and target is refused under command 6 as unchanged, while command 11
    // to a new number passes.
    EXPECT_EQ(ControlNumeracion(cn(), libros, QStringLiteral("6"), {f, n}, {f, n}),
              QStringLiteral("No se ha modificado."));
    EXPECT_EQ(ControlNumeracion(cn(), libros, QStringLiteral("11"), {f, n}, {f, QStringLiteral("A00058")}),
              QString());
    RegistroAsiento nueva = Cabecera(QStringLiteral("A00058"));
    // With the last argument true the copy is the reversal checked below: a prefixed text and each
    // line's side swapped.
    ASSERT_TRUE(CopiaAsiento(cn(), QStringLiteral("AS"), {f, n}, nueva, true));
    Recordset rs;
    QString sql = QStringLiteral("SELECT TEXTO FROM ASIENTOC WHERE ASIENTO = 'A00058'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Texto(QStringLiteral("TEXTO")), QStringLiteral("REVERSION VENTA CONTADO"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A00058' AND ("
                                    "(CUENTA = '1101' AND DH = 'H') OR (CUENTA = '4101' AND DH = 'D'))")),
              2);
    // After the reversal, both accounts and cost centre 0102 are back to zero.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Importe());
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).first, Importe());
    EXPECT_EQ(SaldoCentro(QStringLiteral("0102")).first, Importe());
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("V")), 3);
    SinDiferencias();
}

// Under ControlKVT "S" an entry may move to another date under its own number, never onto the
// number of another entry.
TEST_P(AsientosEdicion, RenumerarBajoControlKVT) {
    Sesion().Parametros.ControlKVT = QStringLiteral("S");
    VentaContado(QStringLiteral("A00057"));
    VentaContado(QStringLiteral("A00060"));
    const Fecha g = Dia(2024, 9, 2);
    const QString n = QStringLiteral("A00057");
    // Moving to date g under the same number passes under command 5 and is refused under command
    // 6; moving onto A00060's number is refused under 5.
    EXPECT_EQ(ControlNumeracion(cn(), libros, QStringLiteral("5"), {f, n}, {g, n}), QString());
    EXPECT_EQ(ControlNumeracion(cn(), libros, QStringLiteral("6"), {f, n}, {g, n}),
              QStringLiteral("Ya existe un Asiento con esa numeración."));
    EXPECT_EQ(ControlNumeracion(cn(), libros, QStringLiteral("5"), {f, n}, {g, QStringLiteral("A00060")}),
              QStringLiteral("Ya existe un Asiento con esa numeración."));
    // After the move, both lines of A00057 carry the new date g.
    ASSERT_TRUE(MueveAsiento(cn(), QStringLiteral("AS"), {f, n}, {g, n}));
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A00057' AND FECHA = ") +
               FechaSQL(g, cn().Config())),
        2);
    // Moving back onto another entry's number fails.
    EXPECT_FALSE(MueveAsiento(cn(), QStringLiteral("AS"), {g, n}, {f, QStringLiteral("A00060")}));
    SinDiferencias();
}

// Template 01, line 001: 1101 D 25% CC 0102 → 250.00 of a typed 1000.00; line 002: 4101 H 100%.
TEST_P(AsientosEdicion, AsientoTipoConPorcentajes) {
    QString linea1 = QString(100, u' ');
    // PoneCampo writes at 1-based columns of a 100-character line: account at 1 for 12, side at
    // 13, percentage at 15 for 10, a flag at 26 and cost centre at 27 for 12. The trimmed result
    // is checked just below.
    PoneCampo(linea1, 1, 12, QStringLiteral("1101"));
    PoneCampo(linea1, 13, 1, QStringLiteral("D"));
    PoneCampo(linea1, 15, 10, QStringLiteral("25"));
    PoneCampo(linea1, 26, 1, QStringLiteral("N"));
    PoneCampo(linea1, 27, 12, QStringLiteral("0102"));
    EXPECT_EQ(linea1.trimmed(), QStringLiteral("1101        D 25         N0102"));
    QString linea2 = QString(100, u' ');
    PoneCampo(linea2, 1, 12, QStringLiteral("4101"));
    PoneCampo(linea2, 13, 1, QStringLiteral("H"));
    PoneCampo(linea2, 15, 10, QStringLiteral("25"));
    // Template 01's header text is stored under suffix 000 and each line under its three-digit
    // number.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101000"),
                           QStringLiteral("COMPRA INSUMOS"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101001"), linea1, cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101002"), linea2, cn()));
    // A "_" in another code must not reach template 01.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0610_001"), linea1, cn()));

    // The code is matched as two digits: 1 finds template 01, and 7 finds nothing.
    EXPECT_FALSE(LeeModeloAsiento(cn(), QStringLiteral("7")).has_value());
    const auto tipo = LeeModeloAsiento(cn(), QStringLiteral("1"));
    ASSERT_TRUE(tipo.has_value());
    EXPECT_EQ(tipo->cabecera.Texto.trimmed(), QStringLiteral("COMPRA INSUMOS"));
    ASSERT_EQ(tipo->renglones.size(), 2u);

    const QString n = QStringLiteral("000010");
    CreaCabecera(QStringLiteral("AS"), f, n);
    RegistroAsiento base = Cabecera(n);
    base.RNG = QStringLiteral("0001");
    base.DH = QStringLiteral("D");
    base.IMPLOCAL = Monto("1000");
    base.IMPEXTR = Monto("10");
    base.CONCEPTO = QStringLiteral("INSUMOS");
    ASSERT_TRUE(AplicaAsientoTipo(cn(), libros, *tipo, base));
    // The base's line number moves past the written lines: 0001 becomes 0003 after two.
    EXPECT_EQ(base.RNG, QStringLiteral("0003"));
    const auto lineas = LeeRenglones(cn(), libros.renglones, f, n);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].CUENTA, QStringLiteral("1101"));
    EXPECT_EQ(lineas[0].CCOSTO, QStringLiteral("0102"));
    EXPECT_EQ(lineas[0].IMPLOCAL, Monto("250"));
    // 25% also applies to the foreign side: 2.5 of the typed 10.
    EXPECT_EQ(lineas[0].IMPEXTR, Monto("2.5"));
    EXPECT_EQ(lineas[1].DH, QStringLiteral("H"));
    EXPECT_EQ(lineas[1].IMPLOCAL, Monto("250")); // from the typed 1000, not from the line before
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Monto("250"));
    EXPECT_TRUE(DiferenciasAsiento(cn(), libros, f, n).Balancea());
    SinDiferencias();
}

// A template with an account that cannot take lines writes nothing at all.
TEST_P(AsientosEdicion, AsientoTipoFallidoNoDejaNada) {
    // The second line uses 2101, which cannot take lines, so the whole template must fail.
    QString buena = QString(100, u' '), mala = QString(100, u' ');
    PoneCampo(buena, 1, 12, QStringLiteral("4101"));
    PoneCampo(mala, 1, 12, QStringLiteral("2101"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06102000"), QStringLiteral("MAL"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06102001"), buena, cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06102002"), mala, cn()));
    const QString n = QStringLiteral("000011");
    CreaCabecera(QStringLiteral("AS"), f, n);
    RegistroAsiento base = Cabecera(n);
    base.RNG = QStringLiteral("0001");
    base.DH = QStringLiteral("D");
    base.IMPLOCAL = Monto("10");
    EXPECT_FALSE(AplicaAsientoTipo(cn(), libros, *LeeModeloAsiento(cn(), QStringLiteral("02")), base));
    // On failure neither the base's line number nor any table changes.
    EXPECT_EQ(base.RNG, QStringLiteral("0001"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).first, Importe());
}

// One line per chosen account; the cost centre stays only where the account asks for one.
TEST_P(AsientosEdicion, AsientoInstantaneo) {
    const QString n = QStringLiteral("000012");
    CreaCabecera(QStringLiteral("AS"), f, n);
    RegistroAsiento base = Cabecera(n);
    base.RNG = QStringLiteral("0005");
    base.DH = QStringLiteral("D");
    base.CCOSTO = QStringLiteral("0102");
    base.IMPLOCAL = Monto("30");
    ASSERT_TRUE(
        GeneraAsientoInstantaneo(cn(), libros, {QStringLiteral("1101"), QStringLiteral("4101")}, base));
    EXPECT_EQ(base.RNG, QStringLiteral("0007"));
    const auto lineas = LeeRenglones(cn(), libros.renglones, f, n);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].RNG, QStringLiteral("0005"));
    EXPECT_EQ(lineas[0].CCOSTO, QStringLiteral("0102"));
    // 4101 asks for no cost centre, so its line drops the base's 0102.
    EXPECT_EQ(lineas[1].CCOSTO, QString());
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("N")), 2);
    // An account that needs a cost centre and gets none is warned about, and still written.
    base.CCOSTO.clear();
    ASSERT_TRUE(GeneraAsientoInstantaneo(cn(), libros, {QStringLiteral("1101")}, base));
    EXPECT_TRUE(port.Textos().contains(QStringLiteral("Falta Centro de Costo.")));
    SinDiferencias();
}

// Generated lines pass the checks of typed ones: a cost centre or business area that does not
// exist, cannot take lines, lies outside the account's prefix or controls another account is
// refused, for template and instant entries alike, and nothing is written.
TEST_P(AsientosEdicion, LineasGeneradasControlanCentroYArea) {
    // 4101 now asks for a business area, so an unknown area 77 reaches the area check.
    Sql("UPDATE CUENTAS SET GENANEGOC = 'S' WHERE NROCUENTA = '4101'");
    const QString n = QStringLiteral("000013");
    CreaCabecera(QStringLiteral("AS"), f, n);
    const struct {
        const char *cuenta, *ccosto, *anegoc, *mensaje;
    } casos[] = {
        {"1101", "0199", "", "El Centro de Costo No existe: 0199"},
        {"1101", "0103", "", "Centro de Costo No Imputable: 0103"},
        {"1101", "0201", "", "El Centro de Costo No Coincide: 0201"},
        {"1101", "0104", "", "No Coincide la Cuenta: 0104"},
        {"4101", "", "77", "El Area de Negocio No existe: 77"},
    };
    for (const auto& k : casos) {
        for (const bool plantilla : {false, true}) {
            SCOPED_TRACE(std::string(k.mensaje) + (plantilla ? " tipo" : " instantaneo"));
            // Messages are cleared for each run, so exactly one refusal naming the rejected code
            // is expected.
            port.registros.clear();
            RegistroAsiento base = Cabecera(n);
            base.RNG = QStringLiteral("0001");
            base.DH = QStringLiteral("D");
            base.IMPLOCAL = Monto("10");
            bool ok = true;
            if (plantilla) {
                // A one-line template built in memory carries the same account, centre and area
                // that the instant case passes through base.
                ModeloAsiento m;
                RenglonTipo t;
                t.Cuenta = QString::fromLatin1(k.cuenta);
                t.CCosto = QString::fromLatin1(k.ccosto);
                t.ANegocio = QString::fromLatin1(k.anegoc);
                m.renglones = {t};
                ok = AplicaAsientoTipo(cn(), libros, m, base);
            } else {
                base.CCOSTO = QString::fromLatin1(k.ccosto);
                base.ANEGOC = QString::fromLatin1(k.anegoc);
                ok = GeneraAsientoInstantaneo(cn(), libros, {QString::fromLatin1(k.cuenta)}, base);
            }
            EXPECT_FALSE(ok);
            EXPECT_EQ(port.Textos(), QStringList{QString::fromLatin1(k.mensaje)});
            EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
        }
    }
    SinDiferencias();
}

// Lines: delete one, delete those in 0, cancel all keeping the header; differences follow.
TEST_P(AsientosEdicion, ComandosDeRenglones) {
    const QString n = QStringLiteral("000020");
    VentaContado(n);
    Renglon(QStringLiteral("AS"), f, n, QStringLiteral("0003"), QStringLiteral("4101"), QStringLiteral("H"),
            "0");
    ASSERT_TRUE(EliminaRenglonesEnCero(cn(), libros, f, n));
    EXPECT_EQ(LeeRenglones(cn(), libros.renglones, f, n).size(), 2u);
    RegistroAsiento r = Cabecera(n);
    r.RNG = QStringLiteral("0002");
    ASSERT_TRUE(EliminaRenglon(cn(), libros, r));
    const Diferencias d = DiferenciasAsiento(cn(), libros, f, n);
    // With the credit line gone, the debit of 121 is the whole local difference.
    EXPECT_EQ(d.local, Monto("121"));
    SinDiferencias();
    ASSERT_TRUE(CambiaFechasAjuste(cn(), libros, f, n, Dia(2024, 12, 31)));
    EXPECT_EQ(LeeRenglones(cn(), libros.renglones, f, n)[0].FAJUSTE, Dia(2024, 12, 31));
    // With false, the header stays and the lines go, as the two counts check.
    ASSERT_TRUE(EliminaTodo(cn(), libros, f, n, false));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000020'")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000020'")), 0);
    SinDiferencias();
}

// A user held to the period cannot delete or authorise entries dated outside it; a failure
// leaves every selected entry in place.
TEST_P(AsientosEdicion, EliminarYAutorizarVariosConControlDeFecha) {
    const PeriodoAsientos periodo{Dia(2024, 8, 1), Dia(2024, 8, 31)};
    // Twenty N flags; below, setting position 5 to S makes both bulk calls accept the
    // out-of-period entry.
    const QString control(20, u'N');
    CreaCabecera(QStringLiteral("AT"), f, QStringLiteral("T00001"));
    Renglon(QStringLiteral("AT"), f, QStringLiteral("T00001"), QStringLiteral("0001"), QStringLiteral("4101"),
            QStringLiteral("D"), "5");
    const Fecha fuera = Dia(2024, 9, 3);
    CreaCabecera(QStringLiteral("AT"), fuera, QStringLiteral("T00002"));
    const std::vector<AsientoGrilla> pendientes{{f, QStringLiteral("T00001"), QStringLiteral("CC")},
                                                {fuera, QStringLiteral("T00002"), QStringLiteral("CC")}};
    // T00002 is dated outside the period, so the whole selection fails and ASIENTOC stays empty,
    // even for the in-period T00001.
    EXPECT_FALSE(AutorizaSeleccion(cn(), pendientes, control, periodo));
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Fecha Fuera de Rango."));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 0);
    QString sinControl = control;
    sinControl[5] = u'S';
    ASSERT_TRUE(AutorizaSeleccion(cn(), pendientes, sinControl, periodo));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 2);
    // Authorising T00001 posts its line, so 4101 shows 5.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).first, Monto("5"));

    const std::vector<AsientoGrilla> libros2{{f, QStringLiteral("T00001"), QStringLiteral("CC")},
                                             {fuera, QStringLiteral("T00002"), QStringLiteral("CC")}};
    // Deleting under the control fails and leaves both entries; without it both go and 4101
    // returns to zero.
    EXPECT_FALSE(EliminaAsientos(cn(), libros, libros2, control, periodo));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 2);
    ASSERT_TRUE(EliminaAsientos(cn(), libros, libros2, sinControl, periodo));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("4101")).first, Importe());
    SinDiferencias();
}

// The listing: 131 columns, a carry-forward when the 66-line page runs out, a zero total.
TEST_P(AsientosEdicion, ListadoDelAsiento) {
    const QString n = QStringLiteral("A00057");
    VentaContado(n);
    // The first and the last of the new lines carry the big amount: the carry-forward shows it.
    for (int i = 3; i <= 62; ++i)
        Renglon(QStringLiteral("AS"), f, n, QString::number(i).rightJustified(4, u'0'),
                QStringLiteral("4101"), i % 2 ? QStringLiteral("D") : QStringLiteral("H"),
                i == 3 || i == 62 ? "1234567.891" : "10");
    // Sixty added lines plus the two of the sale give 62, enough to run past one page.
    const auto a = LeeAsientoListado(cn(), libros, f, n);
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->renglones.size(), 62u);
    const QString linea = LineaListadoAsiento(a->renglones[0], 2);
    EXPECT_EQ(linea.size(), 131);
    // The 121 of the first line sits right-aligned with comma decimals in the 18 characters from
    // offset 78, and the account name starts at offset 13.
    EXPECT_EQ(linea.mid(78, 18), QStringLiteral("            121,00"));
    EXPECT_EQ(linea.mid(13, 4), QStringLiteral("CAJA"));

    QTemporaryDir dir;
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("A");
    t.Archivo = dir.filePath(QStringLiteral("asiento.txt"));
    EntornoImpresion e;
    e.port = &port;
    RutinasImpresion motor(e);
    // Output type A writes the listing to the file in the temporary directory, which is then
    // compared with the golden asiento.txt.
    ASSERT_TRUE(ImprimeAsientos(motor, t, {*a}, QStringLiteral("EMPRESA MODELO"), QDate(2024, 9, 1), 2));
    QFile archivo(t.Archivo);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray texto = archivo.readAll();
    EXPECT_TRUE(IgualAlDorado(texto, QStringLiteral("asiento.txt")));
    EXPECT_TRUE(texto.contains(
        "TRANSPORTE                                                                          1.234.557,89"));
    EXPECT_TRUE(texto.contains("TOTAL ASIENTO"));
}

// Instantiates the parameterised suite through the project's macro.
QMT6_EN_TODOS_LOS_PRODUCTOS(AsientosEdicion);

} // namespace
