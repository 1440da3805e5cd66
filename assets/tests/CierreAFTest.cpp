/*
 * Checks the fixed-asset period closing (CierraPeriodoAF) and its helpers: the default name and
 * validation of the table that copies BIENES before closing, the repeated-closing check, and the
 * listing of tables that can hold that copy. The CierrePeriodo fixture sets a 2006–2007 period
 * with both tracks last closed at the end of 2006. It writes assets through ProcesaBien with
 * current figures on both tracks. Each test then closes the book track (C) or the tax track (I)
 * and reads the assets and Sesion().Parametros back. Closings log through port, whose last text
 * tells success or cancellation, and take confirmation answers from port.respuestas in order.
 */
#include "assets/CierreAF.h"
#include "assets/DatosActivoFijo.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <memory>

namespace {
TEST(CierreAF, NombreDeLaCopia) {
    // The default name is B followed by day, month, year, hour and minute: 3 May 2007 at 09:07
    // gives B + 03052007 + 0907.
    EXPECT_EQ(NombreCopiaPorDefecto(QDateTime(QDate(2007, 5, 3), QTime(9, 7))),
              QStringLiteral("B030520070907"));
    const QString comienzo = QStringLiteral(
        "El nombre de la tabla para la copia de bienes debe comenzar con B y no debe ser BIENES.");
    // Each case gives the typed name, what RevisaNombreCopia leaves in it, whether it is accepted,
    // and whether the refusal is the B rule's message; an empty message means accepted.
    const struct {
        const char* tecleado;
        const char* queda;
        bool valido;
        bool reglaB; // refused by the "B" rule
    } casos[] = {
        {" b030520070907 ", "B030520070907", true, false},
        {"BCOPIA_1", "BCOPIA_1", true, false},
        {"BIENES", "BIENES", false, true},
        {"bienes", "BIENES", false, true},
        {"XCOPIA", "XCOPIA", false, true},
        {"B", "B", false, false},
        {"BX; DROP TABLE BIENES", "BX; DROP TABLE BIENES", false, false},
        {"BCOPIA-1", "BCOPIA-1", false, false},
        {"B1234567890123456789012345678901", "B1234567890123456789012345678901", false, false}, // 32 long
    };
    // A lone B, names with spaces, semicolons or a hyphen, and a 32-character name are refused
    // with a message other than the B rule's.
    for (const auto& k : casos) {
        QString nombre = QLatin1String(k.tecleado);
        // RevisaNombreCopia takes the name by reference and trims and upper-cases it in place
        // before judging it: " b030520070907 " ends as B030520070907 and "bienes" as BIENES, which
        // the B rule then refuses.
        const QString m = RevisaNombreCopia(nombre);
        EXPECT_EQ(nombre, QLatin1String(k.queda)) << k.tecleado;
        EXPECT_EQ(m.isEmpty(), k.valido) << k.tecleado;
        EXPECT_EQ(m == comienzo, k.reglaB) << k.tecleado;
    }
    // A name of blanks only trims to nothing and gets its own missing-name message instead of the
    // B rule.
    QString blanco = QStringLiteral("  ");
    EXPECT_EQ(RevisaNombreCopia(blanco),
              QStringLiteral("Falta ingresar el nombre de la tabla\npara la copia de bienes."));
}

TEST(CierreAF, CierrePorSegundaVez) {
    ParametrosGenerales p;
    p.PeriodoActualAF = F(2007, 12, 31);
    p.UltimoCierreContable = F(2007, 12, 31);
    p.UltimoCierreImpositivo = F(2006, 12, 31);
    // For track C the last book closing equals the period end, 31/12/2007, so the closing would
    // repeat; track I, last closed in 2006, gets an empty message.
    EXPECT_EQ(
        RevisaCierreRepetido(p, QStringLiteral("C")),
        QStringLiteral("La Fecha de Ultimo Cierre es igual a la Fecha Hasta del Procedimiento de Cálculo.\n"
                       "Verifique que no esté ejecutando el Cierre por 2da vez."));
    EXPECT_EQ(RevisaCierreRepetido(p, QStringLiteral("I")), QString());
}

class CierrePeriodo : public PruebaConBase {
protected:
    // CreaFaltantes must succeed before the settings are written, and GrabaDatosActivoFijo leaves
    // Sesion().Parametros holding them, which later checks read.
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ParametrosGenerales p = Sesion().Parametros;
        p.PeriodoAnteriorAF = F(2006, 12, 31);
        p.PeriodoActualAF = F(2007, 12, 31);
        p.UltimoCierreContable = F(2006, 12, 31);
        p.UltimoCierreImpositivo = F(2006, 12, 31);
        p.AmortizacionConAjuste = QStringLiteral("N");
        ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
    }
    // An asset as a calculation leaves it: current figures on both tracks.
    void Bien(const QString& numero, Fecha baja = 0, double vida = 60, double transcurridas = 12,
              double unidades = 0, Fecha amortizado = 0) {
        // Both tracks get the same figures except the ME columns, which are set only on the book
        // track; the previous-year columns such as AMACANMLC and AMEJANMLC are left as
        // NuevoRegistroBien makes them, so after a closing they show what the closing moved in.
        RegistroBien r = NuevoRegistroBien(QStringLiteral("I"), numero);
        r.DESCRIPCION = QStringLiteral("Bien ").leftJustified(50);
        r.UNIDVIDAUTILC = r.UNIDVIDAUTILI = vida;
        r.UNIDTRANSCC = r.UNIDTRANSCI = transcurridas;
        r.UNIDAMORTC = r.UNIDAMORTI = unidades;
        r.FECHABAJAC = r.FECHABAJAI = baja;
        r.FECHAAMORTC = r.FECHAAMORTI = amortizado;
        r.VALORACTANTC = r.VALORACTANTI = Monto("5000");
        r.VALORACTACTC = r.VALORACTACTI = Monto("6000.25");
        r.AMORTPERMLC = r.AMORTPERMLI = Monto("1200.5");
        r.AMORTPERMEC = Monto("12.75");
        r.AMORTACUMMLC = r.AMORTACUMMLI = Monto("2400.5");
        r.AMORTACUMMEC = Monto("24.75");
        r.VALORACANEAC = r.VALORACANEAI = Monto("4000");
        r.VALORACACEAC = r.VALORACACEAI = Monto("4500");
        r.INDICEAJUSTEC = r.INDICEAJUSTEI = 1.2;
        r.AJUSTEAMACC = r.AJUSTEAMACI = Monto("3.5");
        Recordset rs;
        // ASSERT inside a void helper only returns from the helper; the test goes on but is marked
        // failed.
        ASSERT_TRUE(ProcesaBien(rs, r, false, cn()));
    }
    // Dereferences LeeBien's result directly, so the asset must exist.
    RegistroBien Lee(const QString& numero) { return *LeeBien(numero, cn()); }
    PedidoCierreAF Pedido(const QString& libro = QStringLiteral("C"), const QString& copia = {}) {
        PedidoCierreAF p;
        p.libro = libro;
        p.copia = copia;
        return p;
    }
    // The table name is pasted straight into the SQL.
    int Filas(const QString& tabla) {
        QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla;
        Recordset rs;
        AbreRecordset(rs, sql, cn());
        return static_cast<int>(rs.Entero(QStringLiteral("N")));
    }
    // Drops the table only if present, so a copy left by an earlier run cannot change the outcome.
    void Elimina(const QString& tabla) {
        if (ExisteTabla(cn(), tabla)) EjecutaSQL(QStringLiteral("DROP TABLE ") + tabla, cn());
    }
};

TEST_P(CierrePeriodo, DesplazaLasColumnasDelLibroYRegistraElCierre) {
    Bien(QStringLiteral("00100200000300"));
    ASSERT_TRUE(CierraPeriodoAF(Pedido(), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    const RegistroBien c = Lee(QStringLiteral("00100200000300"));
    // Closing C moves each book column one year back: the current value 6000.25 becomes the
    // previous one, this period's depreciation 1200.5 and the accumulated 2400.5 (with their ME
    // pairs 12.75 and 24.75) move to the previous-year columns, and the current ones return to
    // zero.
    EXPECT_EQ(c.VALORACTANTC, Monto("6000.25"));
    EXPECT_EQ(c.AMEJANMLC, Monto("1200.5"));
    EXPECT_EQ(c.AMEJANMEC, Monto("12.75"));
    EXPECT_EQ(c.AMACANMLC, Monto("2400.5"));
    EXPECT_EQ(c.AMACANMEC, Monto("24.75"));
    EXPECT_EQ(c.VALORACANEAC, Monto("4500")); // one step: the year before moves back
    EXPECT_EQ(c.VALORACACEAC, Monto("6000.25"));
    for (const Importe& cero :
         {c.VALORACTACTC, c.AMORTPERMLC, c.AMORTPERMEC, c.AMORTACUMMLC, c.AMORTACUMMEC, c.AJUSTEAMACC})
        EXPECT_EQ(cero, Importe());
    EXPECT_EQ(c.INDICEAJUSTEC, 0);
    // Units consumed add this period's: 12 + 0 stays 12, and with life left FECHAAMORTC stays 0.
    EXPECT_EQ(c.UNIDTRANSCC, 12);
    EXPECT_EQ(c.FECHAAMORTC, 0);
    // The tax track is another closing.
    EXPECT_EQ(c.VALORACTACTI, Monto("6000.25"));
    EXPECT_EQ(c.VALORACACEAI, Monto("4500"));
    // Only the closed track's last-closing date moves to the period end.
    EXPECT_EQ(Sesion().Parametros.UltimoCierreContable, F(2007, 12, 31));
    EXPECT_EQ(Sesion().Parametros.UltimoCierreImpositivo, F(2006, 12, 31));
    // Right after closing, a second C closing is detected.
    EXPECT_FALSE(RevisaCierreRepetido(Sesion().Parametros, QStringLiteral("C")).isEmpty());

    ASSERT_TRUE(CierraPeriodoAF(Pedido(QStringLiteral("I")), cn()));
    const RegistroBien i = Lee(QStringLiteral("00100200000300"));
    EXPECT_EQ(i.VALORACTANTI, Monto("6000.25"));
    EXPECT_EQ(i.AMACANMLI, Monto("2400.5"));
    EXPECT_EQ(i.VALORACTACTI, Importe());
    EXPECT_EQ(i.VALORACANEAC, Monto("4500")); // the book track is not closed twice
    EXPECT_EQ(Sesion().Parametros.UltimoCierreImpositivo, F(2007, 12, 31));
}

// Each row gives the asset, disposal date, life, units consumed before and during the period, and
// the fully-amortised date, then the expected outcome: whether the book closing clears it, units
// consumed after and the amortised date after.
TEST_P(CierrePeriodo, UnidadesYBienesDadosDeBaja) {
    const struct {
        const char* numero;
        Fecha baja;
        double vida, transcurridas, unidades;
        Fecha amortizado;
        bool cerrado;
        double quedan;
        Fecha amortizadoDespues;
    } casos[] = {
        {"00100200000100", 0, 100, 95, 5, 0, true, 100, F(2007, 12, 31)},   // life used up
        {"00100200000200", 0, 100, 90, 5.4, 0, true, 95, 0},                // rounded
        {"00100200000300", 0, 100, 94, 5.5, 0, true, 100, F(2007, 12, 31)}, // halves go up
        {"00100200000400", F(2006, 6, 30), 60, 12, 0, 0, false, 12, 0},     // disposed of earlier
        {"00100200000500", F(2007, 6, 30), 60, 12, 0, 0, true, 12, 0},      // disposed of in the period
        {"00100200000600", F(2008, 1, 31), 60, 12, 0, 0, false, 12, 0},     // disposed of later
        {"00100200000700", F(2006, 6, 30), 60, 60, 0, F(2005, 12, 31), true, 60, F(2005, 12, 31)},
    };
    for (const auto& k : casos)
        Bien(QLatin1String(k.numero), k.baja, k.vida, k.transcurridas, k.unidades, k.amortizado);
    ASSERT_TRUE(CierraPeriodoAF(Pedido(), cn()));
    // Units consumed become previous plus this period's, rounded half up: 90 + 5.4 = 95.4 gives 95
    // and 94 + 5.5 = 99.5 gives 100. Reaching the 100-unit life stamps FECHAAMORTC with
    // 31/12/2007, while an asset stamped in 2005 keeps its date.
    for (const auto& k : casos) {
        const RegistroBien r = Lee(QLatin1String(k.numero));
        EXPECT_EQ(r.UNIDTRANSCC, k.quedan) << k.numero;
        EXPECT_EQ(r.FECHAAMORTC, k.amortizadoDespues) << k.numero;
        // Assets disposed of by the previous period end (30/06/2006) or after the current one
        // (31/01/2008) keep their figures. One disposed of within the period, or one already fully
        // amortised, is cleared.
        EXPECT_EQ(r.VALORACTACTC, k.cerrado ? Importe() : Monto("6000.25")) << k.numero;
        EXPECT_EQ(r.UNIDAMORTC, k.cerrado ? 0 : k.unidades) << k.numero;
    }
}

// The closing date is the track's: the period closes for every asset at once, so none is left
// that a second closing would have to reach.
TEST_P(CierrePeriodo, CierraTodoElRegistro) {
    for (const char* n : {"00100200000100", "00100200000200", "00100200000300"})
        Bien(QLatin1String(n));
    ASSERT_TRUE(CierraPeriodoAF(Pedido(), cn()));
    for (const char* n : {"00100200000100", "00100200000200", "00100200000300"})
        EXPECT_EQ(Lee(QLatin1String(n)).VALORACTACTC, Importe()) << n;
    EXPECT_FALSE(RevisaCierreRepetido(Sesion().Parametros, QStringLiteral("C")).isEmpty());
}

// The procedure dates as a calculation of the tax track leaves them (from its last closing, 2006)
// after the book track was closed for 2007: the book closing of 2008 does not close again an asset
// disposed of in 2007, whose figures are last year's already; the tax closing does close it.
TEST_P(CierrePeriodo, UnaBajaYaCerradaEnElLibroNoSeCierraOtraVez) {
    ParametrosGenerales p = Sesion().Parametros;
    p.PeriodoActualAF = F(2008, 12, 31);
    p.UltimoCierreContable = F(2007, 12, 31);
    // The period end moves to 2008 with the book track closed at 2007, while PeriodoAnteriorAF
    // stays 31/12/2006.
    ASSERT_TRUE(GrabaDatosActivoFijo(p, cn()));
    Bien(QStringLiteral("00100200000100"), F(2007, 6, 30));
    ASSERT_TRUE(CierraPeriodoAF(Pedido(), cn()));
    RegistroBien b = Lee(QStringLiteral("00100200000100"));
    EXPECT_EQ(b.VALORACTACTC, Monto("6000.25"));
    // AMACANMLC stays empty as Bien left it, showing the book closing moved nothing.
    EXPECT_EQ(b.AMACANMLC, Importe());
    ASSERT_TRUE(CierraPeriodoAF(Pedido(QStringLiteral("I")), cn()));
    b = Lee(QStringLiteral("00100200000100"));
    EXPECT_EQ(b.VALORACTACTI, Importe());
    // The tax closing did shift it: the accumulated 2400.5 moved to AMACANMLI.
    EXPECT_EQ(b.AMACANMLI, Monto("2400.5"));
}

TEST_P(CierrePeriodo, CancelarConfirmadoNoDejaNada) {
    for (const char* n : {"00100200000100", "00100200000200", "00100200000300"})
        Bien(QLatin1String(n));
    const QString copia = QStringLiteral("BCANCELADA");
    Elimina(copia);
    // The callback is asked whether a cancel is requested and answers true from its second call
    // on; each request is settled by the next answer in port.respuestas.
    int consultas = 0;
    // A cancel asked before the second and the third asset: No, then Yes.
    port.respuestas = {false, true};
    // Once a cancel is confirmed the closing returns false and logs the question and then Proceso
    // Cancelado.
    EXPECT_FALSE(
        CierraPeriodoAF(Pedido(QStringLiteral("C"), copia), cn(), {}, [&] { return ++consultas >= 2; }));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Cancelado"));
    EXPECT_EQ(port.registros[port.registros.size() - 2].texto,
              QStringLiteral("Está seguro que desea cancelar el proceso?"));
    // No asset keeps a change, the last closing date stays 2006, the repeated-closing check stays
    // quiet and the requested copy table is not left behind.
    for (const char* n : {"00100200000100", "00100200000200", "00100200000300"})
        EXPECT_EQ(Lee(QLatin1String(n)).VALORACTACTC, Monto("6000.25")) << n;
    EXPECT_EQ(Sesion().Parametros.UltimoCierreContable, F(2006, 12, 31));
    EXPECT_TRUE(RevisaCierreRepetido(Sesion().Parametros, QStringLiteral("C")).isEmpty());
    EXPECT_FALSE(ExisteTabla(cn(), copia));
    // A cancel answered No goes on.
    port.respuestas = {false};
    consultas = 0;
    // Here only the first call requests a cancel; answered No, the closing runs to the end and
    // clears the assets.
    EXPECT_TRUE(CierraPeriodoAF(Pedido(), cn(), {}, [&] { return ++consultas == 1; }));
    EXPECT_EQ(Lee(QStringLiteral("00100200000100")).VALORACTACTC, Importe());
}

TEST_P(CierrePeriodo, CopiaDeBienesAntesDelCierre) {
    Bien(QStringLiteral("00100200000100"));
    Bien(QStringLiteral("00100200000200"));
    const QString copia = QStringLiteral("BCOPIA_1");
    // Dropped first so the first run creates the copy fresh.
    Elimina(copia);
    ASSERT_TRUE(CierraPeriodoAF(Pedido(QStringLiteral("C"), copia), cn()));
    ASSERT_TRUE(ExisteTabla(cn(), copia));
    // The copy holds every asset, two rows.
    EXPECT_EQ(Filas(copia), 2);
    QString sql = QStringLiteral("SELECT VALORACTACTC FROM ") + copia +
                  QStringLiteral(" WHERE NUMERO='00100200000100'");
    Recordset rs;
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("VALORACTACTC")), Monto("6000.25")); // as it was before closing
    rs.Cierra(); // an open read would hold the table the next run replaces

    // The same name again: without agreeing to replace it the copy fails and nothing is closed.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE BIENES SET VALORACTACTI=7"), cn()));
    PedidoCierreAF p = Pedido(QStringLiteral("I"), copia);
    // The table already exists and reemplazaCopia is false, so the closing fails before touching
    // anything: VALORACTACTI keeps the 7 just written, the tax closing date stays 2006 and the
    // copy keeps its 2 rows.
    EXPECT_FALSE(CierraPeriodoAF(p, cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Cancelado"));
    EXPECT_EQ(Lee(QStringLiteral("00100200000100")).VALORACTACTI, Monto("7"));
    EXPECT_EQ(Sesion().Parametros.UltimoCierreImpositivo, F(2006, 12, 31));
    EXPECT_EQ(Filas(copia), 2);
    // Replacing it.
    p.reemplazaCopia = true;
    // With reemplazaCopia the copy is taken again from the current BIENES, so VALORACTACTC is zero
    // from the first book closing and VALORACTACTI is 7; then the tax closing clears VALORACTACTI
    // in BIENES.
    ASSERT_TRUE(CierraPeriodoAF(p, cn()));
    sql = QStringLiteral("SELECT VALORACTACTC,VALORACTACTI FROM ") + copia +
          QStringLiteral(" WHERE NUMERO='00100200000100'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("VALORACTACTC")), Importe());
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("VALORACTACTI")), Monto("7"));
    rs.Cierra();
    EXPECT_EQ(Lee(QStringLiteral("00100200000100")).VALORACTACTI, Importe());
    // Dropped so the table does not outlive the test.
    Elimina(copia);
}

TEST_P(CierrePeriodo, TablasParaLaCopia) {
    // Tables and a view with several initials and letter cases show what TablasCopiaBienes keeps.
    for (const char* sql : {"CREATE TABLE BCOPIA_2 (X INTEGER)", "CREATE TABLE bcopia_1 (X INTEGER)",
                            "CREATE TABLE XCOPIA (X INTEGER)", "CREATE TABLE ABIENES (X INTEGER)",
                            "CREATE VIEW BVISTA AS SELECT NUMERO FROM BIENES"})
        ASSERT_TRUE(EjecutaSQL(QLatin1String(sql), cn())) << sql;
    // error starts non-empty to show that a successful listing clears it.
    QString error = QStringLiteral("anterior");
    QStringList tablas = TablasCopiaBienes(cn(), error);
    EXPECT_TRUE(error.isEmpty());
    // Names come as each catalogue spells them; views and tables of other initials stay out.
    for (QString& t : tablas)
        t = t.toUpper();
    // Only base tables starting with B remain, BIENES among them, sorted by name; ABIENES, XCOPIA
    // and the view BVISTA are left out.
    EXPECT_EQ(tablas, (QStringList{QStringLiteral("BCOPIA_1"), QStringLiteral("BCOPIA_2"),
                                   QStringLiteral("BIENES")}));

    // On a closed connection the catalogue query fails: the list comes back empty and error holds
    // an "Error Nº: " text with a CRLF line break.
    const std::unique_ptr<Conexion> cerrada = empresa->NuevaConexion(QStringLiteral("Cerrada"));
    CierraConexion(*cerrada);
    EXPECT_TRUE(TablasCopiaBienes(*cerrada, error).isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error Nº: "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("\r\n"))) << error.toStdString();
}

// The TEST_P cases above run only through this instantiation.
QMT6_EN_TODOS_LOS_PRODUCTOS(CierrePeriodo);
} // namespace
