#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "processes/ReglasCierres.h"
#include "processes/SaldosAgrupados.h"
#include "processes/tests/PruebaCierres.h"
#include "security/Bloqueos.h"

namespace {

DatosCierres Datos(int opcion, Fecha desde = 0, Fecha hasta = 0, Fecha fechaGen = 0, const char* asiento = "",
                   const char* nroHasta = "") {
    DatosCierres d;
    d.opcion = opcion;
    d.desde = desde;
    d.hasta = hasta;
    d.fechaGen = fechaGen;
    d.asientoInicial = QString::fromLatin1(asiento);
    d.nroHasta = QString::fromLatin1(nroHasta);
    return d;
}

class CierresReglas : public PruebaCierres {
protected:
    void SetUp() override {
        PruebaCierres::SetUp();
        Sesion().Parametros.DepuracionTotal = QStringLiteral("S");
    }
    const LadoCierres libros = LadoDeCierres(QStringLiteral("CI"));
};

// The checks of "&Aceptar" in their order, with the field that gets the focus.
TEST_P(CierresReglas, Chequeos) {
    Plan(QStringLiteral("CUENTAS"));
    Asiento(QStringLiteral("AS"), Dia(2025, 1, 1), "000007", 2);
    struct Caso {
        const char* nombre;
        DatosCierres datos;
        QString mensaje;
        CampoCierres foco;
    };
    const Fecha h = Dia(2024, 12, 31);
    const Caso casos[] = {
        {"total", Datos(1), {}, CampoCierres::Ninguno},
        {"sin hasta", Datos(5, 0, 0, Dia(2025, 1, 1)), QStringLiteral("Falta Fecha Hasta"),
         CampoCierres::FechaH},
        {"desde mayor", Datos(1, Dia(2025, 1, 1), h), QStringLiteral("Fecha Desde Mayor a Hasta"),
         CampoCierres::FechaD},
        {"generacion", Datos(6, 0, h, h), QStringLiteral("Fecha Generación menor o igual a Fecha Hasta"),
         CampoCierres::FecGen},
        {"inicial existe", Datos(5, 0, h, Dia(2025, 1, 1), "7"),
         QStringLiteral("Fecha-Asiento Inicial Ya Existe"), CampoCierres::AstoI},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosCierres d = c.datos;
        const RespuestaCierres r = PreparaCierres(cn(), libros, d);
        EXPECT_EQ(r.mensaje, c.mensaje);
        EXPECT_EQ(r.foco, c.foco);
    }
    // A total purge the company does not allow is refused here, before "Está Seguro?"; a dated
    // purge is not affected.
    Sesion().Parametros.DepuracionTotal = QStringLiteral("N");
    DatosCierres total = Datos(1);
    const RespuestaCierres r = PreparaCierres(cn(), libros, total);
    EXPECT_EQ(r.mensaje, QStringLiteral("La Depuración Total No está permitida"));
    EXPECT_EQ(r.icono, Icono::Informacion);
    EXPECT_EQ(r.titulo, QStringLiteral("Depuración Total"));
    DatosCierres fechada = Datos(1, 0, h);
    EXPECT_TRUE(PreparaCierres(cn(), libros, fechada).Valida());
}

// On success the values the process runs with: Desde 01/01/1900 when blank, numbers zero-filled,
// an open upper bound; the blank Hasta of the purge stays blank (the total purge).
TEST_P(CierresReglas, Normaliza) {
    DatosCierres d = Datos(6, 0, Dia(2024, 12, 31), Dia(2025, 1, 1), "A5", "12");
    ASSERT_TRUE(PreparaCierres(cn(), libros, d).Valida());
    EXPECT_EQ(d.desde, Dia(1900, 1, 1));
    EXPECT_EQ(d.nroDesde, QStringLiteral("000000"));
    EXPECT_EQ(d.nroHasta, QStringLiteral("000012"));
    EXPECT_EQ(d.asientoInicial, QStringLiteral("0000A5"));
    DatosCierres p = Datos(1);
    ASSERT_TRUE(PreparaCierres(cn(), libros, p).Valida());
    EXPECT_EQ(p.hasta, 0);
    DatosCierres r = Datos(5, 0, Dia(2024, 12, 31), Dia(2025, 1, 1));
    ASSERT_TRUE(PreparaCierres(cn(), libros, r).Valida());
    EXPECT_EQ(r.nroHasta, QStringLiteral("zzzzzz"));
}

// Option n is locked by character n of the user's lock row of the menu code.
TEST_P(CierresReglas, Permiso) {
    EXPECT_TRUE(OpcionHabilitada(cn(), libros, 5));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"),
                           ClaveBloqueos(QStringLiteral("CONTADOR"), QStringLiteral("CI")),
                           QStringLiteral("NNNNS"), cn()));
    EXPECT_FALSE(OpcionHabilitada(cn(), libros, 5));
    EXPECT_TRUE(OpcionHabilitada(cn(), libros, 1));
    EXPECT_TRUE(OpcionHabilitada(cn(), LadoDeCierres(QStringLiteral("CJ")), 5));
}

// A read that failed is told from an empty result: the processes end their unit on the first
// instead of taking it for "no balances".
TEST_P(CierresReglas, LecturaFallidaNoEsVacia) {
    Recordset rs;
    QString vacia = QStringLiteral("SELECT * FROM CUENTAS WHERE NROCUENTA = 'NINGUNA'");
    AbreRecordset(rs, vacia, cn());
    EXPECT_TRUE(LecturaCompleta(rs));
    QString mala = QStringLiteral("SELECT * FROM NO_EXISTE");
    EXPECT_FALSE(AbreRecordsetSilencioso(rs, mala, cn()));
    EXPECT_FALSE(LecturaCompleta(rs));
    const auto saldos =
        SaldosAgrupados(cn(), QStringLiteral("ASIENTOI"), QStringLiteral("CUENTA"), Dia(2024, 12, 31));
    ASSERT_TRUE(saldos.has_value());
    EXPECT_TRUE(saldos->empty());
    EXPECT_FALSE(
        SaldosAgrupados(cn(), QStringLiteral("NO_EXISTE"), QStringLiteral("CUENTA"), Dia(2024, 12, 31))
            .has_value());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(CierresReglas);

} // namespace
