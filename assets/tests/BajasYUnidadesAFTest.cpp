/*
 * Tests the purge of disposed-of assets and the per-period units entry for assets depreciated by
 * units. The first test checks only the validation of the units typed for one row: an empty string
 * means accepted, any other text is the message shown. The fixture works on a real database. It
 * inserts assets through ProcesaBien and repairs through plain SQL, runs the purge or the units
 * load and save, and then reads back sorted column values to compare whole tables. Each test sets
 * up its own assets, so no state carries over between tests.
 */
#include "assets/BajasAF.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/UnidadesAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"

namespace {
// Pending units are life minus units used, so 100 − 95 leaves 5. For the fraction row, 94.6 leaves
// 5.4, which is still accepted at 5. Entered units are rounded before the comparison: 5.4 passes
// and 5.5 (rounding to 6) fails. Zero is allowed, while −1 and 1e16 fall outside the field's
// range.
TEST(UnidadesAF, PendientesYCapacidadDelCampo) {
    const FilaUnidades cinco{QStringLiteral("00100200000100"), {}, 100, 95, 0};
    const FilaUnidades fraccion{QStringLiteral("00100200000100"), {}, 100, 94.6, 0}; // 5 left after rounding
    const struct {
        const FilaUnidades* fila;
        double unidades;
        const char* mensaje;
    } casos[] = {
        {&cinco, 5, ""},
        {&cinco, 6, "Las unidades ingresadas superan a las pendientes de amortización"},
        {&cinco, 5.4, ""}, // compared rounded
        {&cinco, 5.5, "Las unidades ingresadas superan a las pendientes de amortización"},
        {&fraccion, 5, ""},
        {&cinco, 0, ""},
        {&cinco, -1, "Las unidades deben estar entre 0 y 999999999999999."},
        {&cinco, 1e16, "Las unidades deben estar entre 0 y 999999999999999."},
    };
    for (const auto& k : casos)
        EXPECT_EQ(RevisaUnidades(*k.fila, k.unidades), QString::fromUtf8(k.mensaje)) << k.unidades;
    // A life of 2e15 with nothing used leaves far more than 1e15 pending, yet 1e15 is still
    // refused. This shows the field-capacity limit of 999999999999999 is checked on its own, not
    // only through the pending count.
    const FilaUnidades enorme{QStringLiteral("1"), {}, 2e15, 0, 0};
    EXPECT_EQ(RevisaUnidades(enorme, 1e15),
              QStringLiteral("Las unidades deben estar entre 0 y 999999999999999."));
}

class BajasYUnidades : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        Sesion().Parametros.AmortizacionConAjuste = QStringLiteral("N");
    }
    // Both tracks, C and I, get the same method, life, used units and depreciation date. A zero
    // disposal date leaves the asset not disposed of.
    void Bien(const QString& numero, Fecha baja = 0, const char* metodo = "L", double vida = 100,
              double transcurridas = 0, Fecha amortizado = 0) {
        RegistroBien r = NuevoRegistroBien(QStringLiteral("I"), numero);
        r.DESCRIPCION = (QStringLiteral("Bien ") + numero).leftJustified(50);
        r.FECHABAJAC = baja;
        r.METODOAMC = r.METODOAMI = QLatin1String(metodo);
        r.UNIDVIDAUTILC = r.UNIDVIDAUTILI = vida;
        r.UNIDTRANSCC = r.UNIDTRANSCI = transcurridas;
        r.FECHAAMORTC = r.FECHAAMORTI = amortizado;
        Recordset rs;
        ASSERT_TRUE(ProcesaBien(rs, r, false, cn()));
    }
    void Reparacion(const QString& bien, Fecha f) {
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES (") +
                           TextoSQL(bien, cn().Config()) + u',' + FechaSQL(f, cn().Config()) +
                           QStringLiteral(",'P01',10)"),
                       cn()));
    }
    // Values are trimmed and ordered by the column, so the assertions ignore field padding and
    // insertion order.
    QStringList Numeros(const QString& tabla, const QString& columna) {
        QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla +
                      QStringLiteral(" ORDER BY ") + columna;
        QStringList n;
        Recordset rs;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            n << rs.Texto(0).trimmed();
        return n;
    }
};

// The cut-off is 2007-12-31. 300 is purged together with its non-disposed subnumber 301 and both
// their repairs. 400 was disposed of after the date, so it stays with its repair. 501 stays
// because its main asset 500 stays. The stored number containing '_' and '%' goes, while 9900 does
// not.
TEST_P(BajasYUnidades, DepuraElBienPrincipalConSusSubnumerosYReparaciones) {
    Bien(QStringLiteral("00100200000300"), F(2007, 5, 31));
    Bien(QStringLiteral("00100200000301"));                 // not disposed of: goes with its main asset
    Bien(QStringLiteral("00100200000400"), F(2008, 1, 31)); // after the date
    Bien(QStringLiteral("00100200000501"), F(2007, 5, 31)); // a part whose main asset stays
    Bien(QStringLiteral("00100200000500"));
    // Stored numbers with LIKE wildcards match only themselves.
    Bien(QStringLiteral("0010020000_%00"), F(2007, 5, 31));
    Bien(QStringLiteral("00100200009900"));
    Reparacion(QStringLiteral("00100200000300"), F(2007, 1, 10));
    Reparacion(QStringLiteral("00100200000301"), F(2007, 2, 10));
    Reparacion(QStringLiteral("00100200000400"), F(2007, 2, 10));
    Reparacion(QStringLiteral("00100200009900"), F(2007, 2, 10));
    ASSERT_TRUE(DepuraBajasAF({}, {}, F(2007, 12, 31), cn()));
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(Numeros(QStringLiteral("BIENES"), QStringLiteral("NUMERO")),
              (QStringList{QStringLiteral("00100200000400"), QStringLiteral("00100200000500"),
                           QStringLiteral("00100200000501"), QStringLiteral("00100200009900")}));
    EXPECT_EQ(Numeros(QStringLiteral("REPARACIONES"), QStringLiteral("BIEN")),
              (QStringList{QStringLiteral("00100200000400"), QStringLiteral("00100200009900")}));
}

// The range limits the first purge to 200 alone. In the second run the cancel check answers true
// on its second call, and the confirmation answers yes. By then 100 has already been purged, 300
// remains, and the call still returns true.
TEST_P(BajasYUnidades, DepuracionDelRangoYCancelada) {
    Bien(QStringLiteral("00100200000100"), F(2007, 5, 31));
    Bien(QStringLiteral("00100200000200"), F(2007, 5, 31));
    Bien(QStringLiteral("00100200000300"), F(2007, 5, 31));
    ASSERT_TRUE(DepuraBajasAF(QStringLiteral("00100200000200"), QStringLiteral("00100200000200"),
                              F(2007, 12, 31), cn()));
    EXPECT_EQ(Numeros(QStringLiteral("BIENES"), QStringLiteral("NUMERO")),
              (QStringList{QStringLiteral("00100200000100"), QStringLiteral("00100200000300")}));
    // A confirmed cancel before the second asset keeps the first one's purge.
    port.respuestas = {true};
    int consultas = 0;
    EXPECT_TRUE(DepuraBajasAF({}, {}, F(2007, 12, 31), cn(), {}, [&] { return ++consultas == 2; }));
    EXPECT_EQ(Numeros(QStringLiteral("BIENES"), QStringLiteral("NUMERO")),
              (QStringList{QStringLiteral("00100200000300")}));
}

// Only method U assets with life left and no earlier depreciation date are listed. That excludes
// 200 (method L), 300 (life used up) and 400 (already depreciated). Starting the range at 200
// leaves only 500.
TEST_P(BajasYUnidades, UnidadesDelPeriodo) {
    Bien(QStringLiteral("00100200000100"), 0, "U", 100, 95);
    Bien(QStringLiteral("00100200000200"), 0, "L", 100, 95);                  // another method
    Bien(QStringLiteral("00100200000300"), 0, "U", 100, 100);                 // life used up
    Bien(QStringLiteral("00100200000400"), 0, "U", 100, 10, F(2006, 12, 31)); // already depreciated
    Bien(QStringLiteral("00100200000500"), 0, "U", 50, 10);
    std::vector<FilaUnidades> filas = BienesPorUnidades({}, {}, QStringLiteral("C"), cn());
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].numero, QStringLiteral("00100200000100"));
    EXPECT_EQ(filas[0].vida, 100);
    EXPECT_EQ(filas[0].transcurridas, 95);
    EXPECT_EQ(filas[1].numero, QStringLiteral("00100200000500"));
    EXPECT_EQ(BienesPorUnidades(QStringLiteral("00100200000200"), {}, QStringLiteral("C"), cn()).size(), 1u);
    filas[0].periodo = 5;
    filas[1].periodo = 12.5;
    // Saving for track C writes the period units to UNIDAMORTC alone. Listing again returns the
    // saved value in periodo.
    ASSERT_TRUE(GrabaUnidades(filas, QStringLiteral("C"), cn()));
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000100"), cn())->UNIDAMORTC, 5);
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000500"), cn())->UNIDAMORTC, 12.5);
    EXPECT_EQ(LeeBien(QStringLiteral("00100200000500"), cn())->UNIDAMORTI, 0); // the other track
    EXPECT_EQ(BienesPorUnidades({}, {}, QStringLiteral("C"), cn())[1].periodo, 12.5);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(BajasYUnidades);
} // namespace
