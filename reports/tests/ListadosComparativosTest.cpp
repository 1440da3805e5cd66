#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "data/tests/support/Dorado.h"
#include "reports/ListadoComparativo.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include <functional>

namespace {

// A budget chart of two levels ("4", "5" titled) tied to the books accounts, a January of books on
// cost centres A (101) and B (102), and a budget for B and C (201) in January, in December, the
// following year and under the voucher code "AP".
class ListadosComparativos : public PruebaSubdiarios {
protected:
    void SetUp() override {
        PruebaSubdiarios::SetUp();
        if (HasFatalFailure()) return;
        Sesion().Parametros.EstructuraCuentasP = QStringLiteral("212").leftJustified(10);
        for (const auto& [codigo, nombre, ccosto] : {std::tuple{"411", "Ventas presupuestadas", "N"},
                                                     std::tuple{"511", "Sueldos presupuestados", "S"},
                                                     std::tuple{"512", "Alquileres presupuestados", "N"}})
            Ejecuta(
                QStringLiteral("INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, GENCCOSTO, SALDOLOCAL, "
                               "SALDOEXTR) VALUES ('") +
                QLatin1String(codigo) + QStringLiteral("', '") + QLatin1String(nombre) +
                QStringLiteral("', 'S', '") + QLatin1String(ccosto) + QStringLiteral("', 0, 0)"));
        for (const auto& [libros, presupuesto] :
             {std::pair{"41001", "411"}, std::pair{"51001", "511"}, std::pair{"51002", "512"}})
            Ejecuta(QStringLiteral("UPDATE CUENTAS SET CTAPRESUP = '") + QLatin1String(presupuesto) +
                    QStringLiteral("' WHERE NROCUENTA = '") + QLatin1String(libros) + u'\'');
        for (const auto& [clave, titulo] : {std::pair{"CG1314", "INGRESOS"}, std::pair{"CG1315", "EGRESOS"}})
            ASSERT_TRUE(GrabaClave(QString::fromLatin1(clave), QString::fromLatin1(titulo), cn()));
        Comprobante(Dia(2026, 1, 8), "000201", "", "", "",
                    {{"51001", "D", "300", "0", "", "101"},
                     {"51001", "D", "200", "0", "", "102"},
                     {"11001", "H", "500"}});
        Comprobante(
            Dia(2026, 1, 10), "000002", "", "", "",
            {{"511", "D", "250", "0", "", "102"}, {"511", "D", "100", "0", "", "201"}, {"411", "H", "350"}},
            "AP");
        Comprobante(Dia(2026, 12, 10), "000003", "", "", "",
                    {{"511", "D", "1000", "0", "", "102"}, {"411", "H", "1000"}}, "AP");
        Comprobante(Dia(2027, 1, 10), "000004", "", "", "",
                    {{"511", "D", "4000", "0", "", "102"}, {"411", "H", "4000"}}, "AP");
        Comprobante(Dia(2026, 1, 20), "000005", "AP", "", "",
                    {{"512", "D", "70", "0", "", "201"}, {"411", "H", "70"}}, "AP");
    }
    static OpcionesComparativo Comparativo(TipoComparativo tipo,
                                           std::function<void(OpcionesComparativo&)> ajusta = {}) {
        OpcionesComparativo o;
        o.tipo = tipo;
        o.desde = Dia(2026, 1, 1);
        o.hasta = Dia(2026, 1, 31);
        o.finEjercicio = Dia(2026, 12, 31);
        o.fechaListado = QStringLiteral("31/01/2026");
        if (ajusta) ajusta(o);
        return o;
    }
    QByteArray ProduceComparativo(const OpcionesComparativo& o, bool* terminado = nullptr) {
        return ProduceListado<ListadoComparativo>(o, QStringLiteral("A"), terminado, 0);
    }
};

// The three kinds with their main options, byte for byte, the same on every product.
TEST_P(ListadosComparativos, IgualesALosDorados) {
    struct Caso {
        const char* archivo;
        OpcionesComparativo o;
    };
    const Caso casos[] = {
        {"comparativo-cuentas.txt",
         Comparativo(TipoComparativo::Cuentas, [](OpcionesComparativo& o) { o.detalle = true; })},
        {"comparativo-cuentas-miles.txt", Comparativo(TipoComparativo::Cuentas,
                                                      [](OpcionesComparativo& o) {
                                                          o.detalle = true;
                                                          o.miles = true;
                                                          o.separadores = false;
                                                          o.decimales = 3;
                                                      })},
        {"comparativo-cuentas-nivel.txt",
         Comparativo(TipoComparativo::Cuentas, [](OpcionesComparativo& o) { o.nivel = 2; })},
        {"comparativo-ccostos.txt",
         Comparativo(TipoComparativo::CCostos, [](OpcionesComparativo& o) { o.detalle = true; })},
        {"comparativo-anegocio.txt", Comparativo(TipoComparativo::ANegocios)},
        {"comparativo-ccostos-mascara.txt", Comparativo(TipoComparativo::CCostos,
                                                        [](OpcionesComparativo& o) {
                                                            o.ccostoDesde = QStringLiteral("/0");
                                                            o.extranjera = true;
                                                        })},
    };
    for (const Caso& c : casos) {
        bool terminado = false;
        const QByteArray texto = ProduceComparativo(c.o, &terminado);
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
}

// The date checks of "&Aceptar".
TEST_P(ListadosComparativos, ControlaFechas) {
    struct Caso {
        Fecha desde, hasta, fin;
        const char* rechazo;
        bool fin_;
    };
    const Caso casos[] = {
        {Dia(2026, 2, 1), Dia(2026, 1, 31), 0, "Fecha Desde Mayor a Hasta", false},
        {Dia(2026, 1, 1), Dia(2026, 1, 31), Dia(2026, 1, 30),
         "La fecha de Fin del Ejercicio debe ser Mayor o Igual a la fecha Hasta", true},
        {Dia(2026, 1, 1), 0, Dia(2026, 12, 31),
         "La fecha de Fin del Ejercicio debe ser Mayor o Igual a la fecha Hasta", true},
        {Dia(2026, 1, 1), Dia(2026, 1, 31), Dia(2026, 1, 31), "", false},
        {0, 0, 0, "", false},
    };
    for (const Caso& c : casos) {
        OpcionesComparativo o;
        o.desde = c.desde;
        o.hasta = c.hasta;
        o.finEjercicio = c.fin;
        bool fin = !c.fin_;
        EXPECT_EQ(ControlaComparativo(o, &fin), QString::fromUtf8(c.rechazo));
        EXPECT_EQ(fin, c.fin_);
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosComparativos);

} // namespace
