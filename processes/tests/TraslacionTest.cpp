/*
 * Tests the exchange-difference restatement: first the report title on its own, then full runs
 * over a small chart. The chart holds foreign- and local-currency accounts, their balancing
 * accounts and one posted entry of 1 May 2024. Corre builds the request and a print job that
 * writes the listing to a temporary file. Lineas, Listado and Cabeceras then read back the entries
 * 000040 and 000041, the listing and the header count. Rejections are checked through the messages
 * collected in port, which is cleared before each run whose messages are compared.
 */
#include "processes/Traslacion.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "printing/tests/ListadoMuestra.h"
#include "processes/ReglasCierres.h"
#include "processes/tests/PruebaCierres.h"
#include <QTemporaryDir>

namespace {

// The title needs no database, so it uses the fixture without one.
class TraslacionSinBase : public PruebaSinBase {};

TEST_F(TraslacionSinBase, Titulo) {
    // The date is shown as dd/mm/yyyy and the two rates exactly as passed.
    EXPECT_EQ(TituloTraslacion(DateAFecha(QDate(2007, 12, 31)), 3.5, 3.6),
              QStringLiteral("Listado de Diferencias de Cambio al 31/12/2007 (Cotiz.= 3.5 / 3.6)"));
}

class Traslacion : public PruebaCierres {
protected:
    void SetUp() override {
        // The entry written here, 000001, is the only one in the books. 1101 holds 1000 local and
        // 100 foreign on the debit side, 1102 holds 300 and 20, and 2101 holds 1300 and 110 on the
        // credit side.
        PruebaCierres::SetUp();
        Sesion().Parametros.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        // 1101 and 1102 are kept in foreign currency, 2101 in local; 5101/5102 and 5201 balance them.
        Cuenta("1101", "E", "1", "");
        // 1102 points to balancing slot 2 and rate 2. 1101 uses slot 1 and the first rate.
        Cuenta("1102", "E", "2", "2");
        Cuenta("2101", "L", "", "");
        Cuenta("3101", "X", "", "");
        for (const char* c : {"5101", "5102", "5201"})
            Cuenta(c, "", "", "");
        // 5102 is marked as needing a cost centre, which is why its balancing line later carries
        // one.
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET GENCCOSTO = 'S' WHERE NROCUENTA = '5102'"), cn()));
        // Slot n maps to element n − 1: 5101 is slot 1 and 5102 is slot 2 for local differences,
        // and 5201 is slot 1 for foreign ones.
        Balanceo({"5101", "5102"}, {"5201"});
        CreaCabecera(QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001"));
        Renglon(QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001"), QStringLiteral("0001"),
                QStringLiteral("1101"), QStringLiteral("D"), "1000", {}, "100");
        Renglon(QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001"), QStringLiteral("0002"),
                QStringLiteral("1102"), QStringLiteral("D"), "300", {}, "20");
        Renglon(QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001"), QStringLiteral("0003"),
                QStringLiteral("2101"), QStringLiteral("H"), "1300", {}, "110");
        // Clearing port here means each test sees only the messages of its own runs.
        port.registros.clear();
    }
    // Declaring Cuenta here hides PruebaCierres::Cuenta, the counting query, in this fixture. The
    // balancing slot goes to NROCTATRAS and the rate number to COTIZTRAS.
    void Cuenta(const char* numero, const char* moneda, const char* ranura, const char* cotizacion) {
        const ConfiguracionBD& c = cn().Config();
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, SALDOLOCAL, SALDOEXTR, "
                                      "CODMONEDA, NROCTATRAS, COTIZTRAS) VALUES (") +
                           TextoSQL(QString::fromLatin1(numero), c) + QStringLiteral(", 'CUENTA ") +
                           QString::fromLatin1(numero) + QStringLiteral("', 0, 0, ") +
                           TextoSQL(QString::fromLatin1(moneda), c) + QStringLiteral(", ") +
                           TextoSQL(QString::fromLatin1(ranura), c) + QStringLiteral(", ") +
                           TextoSQL(QString::fromLatin1(cotizacion), c) + u')',
                       cn()));
    }
    // Names are stored from index 0 in the order given. An empty string leaves its slot blank, and
    // slots not given keep their default value.
    void Balanceo(std::initializer_list<const char*> local, std::initializer_list<const char*> extranjera) {
        CuentasBalanceo b;
        size_t i = 0;
        for (const char* c : local)
            b.local[i++] = QString::fromLatin1(c);
        i = 0;
        for (const char* c : extranjera)
            b.extranjera[i++] = QString::fromLatin1(c);
        ASSERT_TRUE(GrabaCuentasBalanceo(cn(), false, b));
    }
    // The listing date is fixed so that the output can match the stored reference file. The
    // request always targets 31/12/2024 with number "40" and code "07".
    FinProceso Corre(QChar nivel, double cotizacion1, double cotizacion2, bool genera = true,
                     const QString& archivo = {}) {
        PedidoTraslacion p;
        p.hasta = Dia(2024, 12, 31);
        p.asiento = QStringLiteral("40");
        p.codigo = QStringLiteral("07");
        p.cotizacion1 = cotizacion1;
        p.cotizacion2 = cotizacion2;
        p.nivel = nivel;
        p.genera = genera;
        p.fechaListado = QStringLiteral("13/12/2026");
        // The job is rebuilt on every run so that no output setting carries over from an earlier
        // call.
        t = TrabajoImpresion();
        t.TipoSalida = QStringLiteral("A");
        // archivo lets a test point the output at a path that cannot be created.
        t.Archivo = archivo.isEmpty() ? dir.filePath(QStringLiteral("traslacion.txt")) : archivo;
        EntornoImpresion e;
        // Messages from the printing engine go to the same port that the tests inspect.
        e.port = &port;
        RutinasImpresion motor(e);
        return ::Traslacion(cn(), LadoDeCierres(QStringLiteral("CI")), p, motor, t, control);
    }
    // Each line becomes "CUENTA DH IMPLOCAL IMPEXTR/CCOSTO", ordered by RNG, for example "5102 H
    // 20.00 0.00/XQJ". The result is empty when the entry does not exist. The query filters by
    // number only.
    QStringList Lineas(const char* asiento) {
        QString sql = QStringLiteral("SELECT * FROM ASIENTOI WHERE ASIENTO = ") +
                      CadenaSQL(QString::fromLatin1(asiento), cn().Config()) +
                      QStringLiteral(" ORDER BY RNG");
        QStringList l;
        Recordset rs;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            l << rs.Texto(QStringLiteral("CUENTA")).trimmed() + u' ' + rs.Texto(QStringLiteral("DH")) + u' ' +
                     rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(2) + u' ' +
                     rs.ImporteDe(QStringLiteral("IMPEXTR")).Texto(2) + u'/' +
                     rs.Texto(QStringLiteral("CCOSTO")).trimmed();
        return l;
    }
    QByteArray Listado() {
        QFile f(t.Archivo);
        // An unreadable file gives an empty array, so contains checks simply fail.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The base is named explicitly because the Cuenta declared above hides it.
    int Cabeceras() { return PruebaCierres::Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")); }
    // The directory and the listing are removed with the fixture, since QTemporaryDir removes its
    // directory by default when destroyed.
    QTemporaryDir dir;
    TrabajoImpresion t;
};

// Mode L at 12 (and 15 for the accounts on rate 2): 1101 (1000 local, 100 foreign) restates to
// 1200, a difference of 200 against balancing account 1; 1102 (300, 20) to 300, none. The local
// entry books it, the listing shows it, the foreign entry is not written.
TEST_P(Traslacion, ModoLocal) {
    // 1101 at rate 12 gives 100 × 12 = 1200 against 1000, so 200 is debited to 1101 and credited
    // to 5101. 1102 at rate 15 gives 20 × 15 = 300, its book value. 2101 is local currency and
    // gets no line in this mode.
    ASSERT_EQ(Corre(u'L', 12, 15), FinProceso::Terminado);
    EXPECT_EQ(Lineas("000040"), QStringList({"1101 D 200.00 0.00/", "5101 H 200.00 0.00/"}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 12, 31), "000040", "TEXTO"),
              QStringLiteral("ASIENTO DE TRASLACION"));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 12, 31), "000041", "ASIENTO"),
              QStringLiteral("<ninguna>"));
    const QByteArray listado = Listado();
    // The total line shows the label, the balancing account padded to 30 characters and the amount
    // with a comma decimal, right-justified in 15.
    EXPECT_TRUE(listado.contains(QString(QStringLiteral("TOTAL MON.LOCAL ") +
                                         QStringLiteral("5101").leftJustified(30) +
                                         QStringLiteral("-200,00").rightJustified(15))
                                     .toLatin1()));
    // The comparison with the reference file relies on the fixed listing date set in Corre.
    EXPECT_TRUE(IgualAlDorado(listado, QStringLiteral("traslacion-local.txt")));
    // The credit of 200 leaves 5101 at −200.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("5101")).first, Monto("-200"));
    SinDiferencias();

    // At the historic ratio now (1200 for 100): nothing to restate, no entry.
    ASSERT_EQ(Corre(u'L', 12, 15), FinProceso::Terminado);
    // Two headers remain, the setup entry and 000040, so the repeat run added none.
    EXPECT_EQ(Cabeceras(), 2);
}

// The listing opens before anything is booked: an output that cannot be written leaves the
// books as they were, and the run is interrupted.
TEST_P(Traslacion, SalidaQueFallaNoGraba) {
    const int antes = Cabeceras();
    // The subdirectory does not exist, so the listing cannot be opened and the run stops.
    EXPECT_EQ(Corre(u'L', 12, 15, true, dir.filePath(QStringLiteral("no-existe/traslacion.txt"))),
              FinProceso::Interrumpido);
    // The header count and the balance of 5101 are unchanged, which shows nothing was booked
    // before the output failed.
    EXPECT_EQ(Cabeceras(), antes);
    EXPECT_TRUE(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("5101")).first.EsCero());
    SinDiferencias();
}

// Mode A: the foreign entry takes the local accounts' differences; the balancing account that
// asks for a cost centre and has none gets "XQJ". "No Genera Asiento" only lists.
TEST_P(Traslacion, AmbasMonedas) {
    // With genera false only the listing is produced, so the setup entry stays the only header.
    ASSERT_EQ(Corre(u'A', 10, 15, false), FinProceso::Terminado);
    EXPECT_EQ(Cabeceras(), 1);
    EXPECT_TRUE(Listado().contains("TOTAL MON.EXTR. 5201"));
    // At rate 10, 1101 gives 100 × 10 = 1000, equal to its local balance. Entry 000040 therefore
    // gets no lines.
    ASSERT_EQ(Corre(u'A', 10, 15), FinProceso::Terminado);
    // 1102: 20 × 15 = 300, none; 2101: -1300 / 10 = -130 against -110, -20 foreign.
    EXPECT_EQ(Lineas("000040"), QStringList());
    EXPECT_EQ(Lineas("000041"), QStringList({"2101 H 0.00 20.00/", "5201 D 0.00 20.00/"}));
    EXPECT_EQ(Campo(QStringLiteral("ASIENTOC"), Dia(2024, 12, 31), "000041", "TEXTO"),
              QStringLiteral("ASIENTO DE TRASLACION MON.EXTR."));
    // Rates 11 and 16 now make both foreign accounts differ, so each one's difference goes to its
    // own balancing slot.
    ASSERT_EQ(Corre(u'L', 11, 16), FinProceso::Terminado);
    // 1101: 1100 - 1000 = 100 on 5101; 1102 on rate 2: 320 - 300 = 20 on 5102, which needs a centre.
    EXPECT_EQ(Lineas("000040"), QStringList({"1101 D 100.00 0.00/", "1102 D 20.00 0.00/",
                                             "5101 H 100.00 0.00/", "5102 H 20.00 0.00/XQJ"}));
    SinDiferencias();
}

// A balancing account that an account points to is blank, or one that does not exist: refused
// before anything; so is a number already taken.
TEST_P(Traslacion, Rechazos) {
    // Slot 3 is blank in the balancing rows, because only 5101 and 5102 were given, so the local
    // run is refused.
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET NROCTATRAS = '3' WHERE NROCUENTA = '1101'"), cn()));
    EXPECT_EQ(Corre(u'L', 12, 15), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("No existen las Cuentas de Balanceo")});
    // The foreign run does not use the local slot 3.
    EXPECT_EQ(Corre(u'E', 10, 15, false), FinProceso::Terminado);
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET NROCTATRAS = '1' WHERE NROCUENTA = '1101'"), cn()));
    // Slot 2 now names 5999, which has no account row, and that gives the same refusal.
    Balanceo({"5101", "5999"}, {"5201"});
    port.registros.clear();
    EXPECT_EQ(Corre(u'L', 12, 15), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("No existen las Cuentas de Balanceo")});
    Balanceo({"5101", "5102"}, {"5201"});
    // Taking 000040 at 31/12/2024 beforehand makes the number unavailable. The message shows the
    // date month first.
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 12, 31), QStringLiteral("000040"));
    port.registros.clear();
    EXPECT_EQ(Corre(u'L', 12, 15), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Fecha-Asiento 12/31/2024-000040 Ya Existe")});
    // Two headers remain, the setup entry and the one just created, so the refused run wrote
    // nothing.
    EXPECT_EQ(Cabeceras(), 2);
    port.registros.clear();
    // A zero second rate counts as missing data.
    EXPECT_EQ(Corre(u'L', 12, 0), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Datos Incompletos")});
}

// The balancing rows keep the rest of their FUNCION.
TEST_P(Traslacion, CuentasBalanceoConservanElResto) {
    // Row CG00111 is seeded with 90 blanks followed by "RESTO" at offsets 90 to 94. That text must
    // survive the save of the balancing accounts.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG00111"),
                           QString(90, u' ') + QStringLiteral("RESTO"), cn()));
    // The empty middle name leaves slot 2 blank while slot 3 still holds 5102.
    Balanceo({"5101", "", "5102"}, {});
    CuentasBalanceo b;
    ASSERT_TRUE(LeeCuentasBalanceo(cn(), false, b));
    EXPECT_EQ(b.local[2], QStringLiteral("5102"));
    EXPECT_EQ(b.local[1], QString());
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00111"), cn()).mid(90, 5), QStringLiteral("RESTO"));
    // Slot 3 is stored in the four characters at offset 26 of the same row.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00111"), cn()).mid(26, 4), QStringLiteral("5102"));
}

// The form's checks of option 7.
TEST_P(Traslacion, ChequeosDeLaOpcion) {
    DatosCierres d;
    d.opcion = 7;
    d.hasta = Dia(2024, 12, 31);
    d.nroCierre = QStringLiteral("40");
    d.codigoCierre = QStringLiteral("07");
    d.cotizacion1 = 12;
    const LadoCierres libros = LadoDeCierres(QStringLiteral("CI"));
    // Only rate 1 is set, so the check reports incomplete data.
    EXPECT_EQ(PreparaCierres(cn(), libros, d).mensaje, QStringLiteral("Datos Incompletos"));
    d.cotizacion2 = 15;
    ASSERT_TRUE(PreparaCierres(cn(), libros, d).Valida());
    // A valid check pads the closing number to six digits, so "40" becomes "000040".
    EXPECT_EQ(d.nroCierre, QStringLiteral("000040"));
    // The request built from the form carries the second rate through unchanged.
    EXPECT_EQ(PedidoDeTraslacion(d).cotizacion2, 15);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Traslacion);

} // namespace
