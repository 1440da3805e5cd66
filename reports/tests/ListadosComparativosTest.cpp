/*
 * Tests the listing that compares books with budget, on a company built on the subledger fixture.
 * The fixture adds three budget accounts, ties books accounts to them through CTAPRESUP, stores
 * two group titles, one more books voucher and four budget vouchers. Comparativo builds January
 * options that a callback can adjust, and ProduceComparativo runs ListadoComparativo into plain
 * text. The tests compare whole listings with kept files, read the annual columns of row 511 for
 * several year ends, collect the first word of each body line for each level and detail setting,
 * and check ControlaComparativo's messages and its year-end flag.
 */
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "data/tests/support/Dorado.h"
#include "reports/ListadoComparativo.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include <QRegularExpression>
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
        // All three budget accounts are imputable. Only 511 has GENCCOSTO 'S', which is why
        // cost-centre lines appear under 511 alone in NivelYDetalle.
        for (const auto& [codigo, nombre, ccosto] : {std::tuple{"411", "Ventas presupuestadas", "N"},
                                                     std::tuple{"511", "Sueldos presupuestados", "S"},
                                                     std::tuple{"512", "Alquileres presupuestados", "N"}})
            Ejecuta(
                QStringLiteral("INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, GENCCOSTO, SALDOLOCAL, "
                               "SALDOEXTR) VALUES ('") +
                QLatin1String(codigo) + QStringLiteral("', '") + QLatin1String(nombre) +
                QStringLiteral("', 'S', '") + QLatin1String(ccosto) + QStringLiteral("', 0, 0)"));
        // Each books account points at its budget account, so 51001's postings are compared on row
        // 511, 41001's on 411 and 51002's on 512.
        for (const auto& [libros, presupuesto] :
             {std::pair{"41001", "411"}, std::pair{"51001", "511"}, std::pair{"51002", "512"}})
            Ejecuta(QStringLiteral("UPDATE CUENTAS SET CTAPRESUP = '") + QLatin1String(presupuesto) +
                    QStringLiteral("' WHERE NROCUENTA = '") + QLatin1String(libros) + u'\'');
        for (const auto& [clave, titulo] : {std::pair{"CG1314", "INGRESOS"}, std::pair{"CG1315", "EGRESOS"}})
            ASSERT_TRUE(GrabaClave(QString::fromLatin1(clave), QString::fromLatin1(titulo), cn()));
        // The books wages are split 300 on centre 101 and 200 on centre 102, on top of 51001's
        // earlier postings.
        Comprobante(Dia(2026, 1, 8), "000201", "", "", "",
                    {{"51001", "D", "300", "0", "", "101"},
                     {"51001", "D", "200", "0", "", "102"},
                     {"11001", "H", "500"}});
        // The January budget for 511 is 250 on 102 plus 100 on 201, 350 in all. This is the
        // January figure PresupuestoAnualHastaFinDeEjercicio relies on.
        Comprobante(
            Dia(2026, 1, 10), "000002", "", "", "",
            {{"511", "D", "250", "0", "", "102"}, {"511", "D", "100", "0", "", "201"}, {"411", "H", "350"}},
            "AP");
        // The December budget falls inside the 31/12/2026 year end that Comparativo uses by
        // default.
        Comprobante(Dia(2026, 12, 10), "000003", "", "", "",
                    {{"511", "D", "1000", "0", "", "102"}, {"411", "H", "1000"}}, "AP");
        // Dated 10/01/2027, this budget counts only when the year end reaches that day or is left
        // blank.
        Comprobante(Dia(2027, 1, 10), "000004", "", "", "",
                    {{"511", "D", "4000", "0", "", "102"}, {"411", "H", "4000"}}, "AP");
        // A budget voucher that also carries the code "AP": 70 to 512 on centre 201.
        Comprobante(Dia(2026, 1, 20), "000005", "AP", "", "",
                    {{"512", "D", "70", "0", "", "201"}, {"411", "H", "70"}}, "AP");
    }
    // January 2026 with the year ending 31/12/2026. An empty ajusta is skipped; otherwise it may
    // change any field before the options are returned.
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
    // Always plain text with no exported totals, so the output is the same text the golden files
    // and line parsing expect.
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
    // Every case must report that the listing ran to the end. The file name is streamed into the
    // message so a failing case can be told apart.
    for (const Caso& c : casos) {
        bool terminado = false;
        const QByteArray texto = ProduceComparativo(c.o, &terminado);
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
}

// The annual budget runs to "Fin Ejercicio" (blank: no end), whatever the period; the remainder and
// the fulfilment follow from it. Row 511: books 3,900 at Hasta, budget 350 in January, 1,000 in
// December and 4,000 the year after.
TEST_P(ListadosComparativos, PresupuestoAnualHastaFinDeEjercicio) {
    struct Caso {
        Fecha fin;
        const char *anual, *restante, *cumplido;
    };
    // The annual budget is the budget up to the year end: 350 + 1,000 = 1,350. The remainder is
    // that minus the 350 up to Hasta, giving 1,000. Fulfilment is books over annual: 3,900 / 1,350
    // = 2.8889, shown as 288,89. A blank end (0) counts all 5,350, and 3,900 / 5,350 gives 72,90.
    const Caso casos[] = {
        {Dia(2026, 12, 31), "1.350,00", "1.000,00", "288,89"},
        {Dia(2026, 1, 31), "350,00", "0,00", "1114,29"},
        {Dia(2027, 1, 10), "5.350,00", "5.000,00", "72,90"},
        {0, "5.350,00", "5.000,00", "72,90"},
    };
    for (const Caso& c : casos) {
        const QStringList lineas =
            QString::fromLatin1(
                ProduceComparativo(Comparativo(TipoComparativo::Cuentas,
                                               [&](OpcionesComparativo& o) { o.finEjercicio = c.fin; })))
                .split(QStringLiteral("\r\n"));
        // If no line starts with "511 ", value(0) gives an empty row. Its split then has fewer
        // than three words, and ASSERT_GE stops the test, naming the year end.
        const QString fila = lineas.filter(QRegularExpression(QStringLiteral("^511 "))).value(0);
        const QStringList v = fila.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(v.size(), 3) << FechaDiaMesAnio(c.fin).toStdString();
        // The three rightmost words are compared: the annual budget, the remainder and the
        // fulfilment.
        EXPECT_EQ(v.mid(v.size() - 3),
                  (QStringList{QString::fromLatin1(c.anual), QString::fromLatin1(c.restante),
                               QString::fromLatin1(c.cumplido)}))
            << fila.toStdString();
    }
}

// The level of detail: level 1 lists every budget account under its titled group; the top level (or
// any above it) only the groups' totals; cost centres appear under an account only with "Detalle"
// and only where the account asks for them.
TEST_P(ListadosComparativos, NivelYDetalle) {
    struct Caso {
        int nivel;
        bool detalle;
        const char* codigos; // first word of each line below the headings; "+" marks a detail line
    };
    const Caso casos[] = {
        {1, false, "4 411 4 5 511 512 5 TOTAL"},
        {1, true, "4 411 4 5 511 +101 +102 +201 +ADM 512 5 TOTAL"},
        {2, false, "4 5 TOTAL"},
        {2, true, "4 5 TOTAL"},
        {9, false, "4 5 TOTAL"},
    };
    for (const Caso& c : casos) {
        const QStringList lineas =
            QString::fromLatin1(ProduceComparativo(Comparativo(TipoComparativo::Cuentas,
                                                               [&](OpcionesComparativo& o) {
                                                                   o.nivel = c.nivel;
                                                                   o.detalle = c.detalle;
                                                               })))
                .split(QStringLiteral("\r\n"));
        QStringList codigos;
        // Body lines start after the second dashed line. Lines before it, and blank lines, are
        // skipped.
        int guiones = 0;
        for (const QString& l : lineas) {
            if (l.startsWith(QStringLiteral("----"))) {
                ++guiones;
                continue;
            }
            if (guiones < 2 || l.trimmed().isEmpty()) continue;
            const QString primera = l.trimmed().section(u' ', 0, 0);
            // A line that starts with a space is a detail line and gets "+" before its first word,
            // except the TOTAL line. In case {1, true}, the centres 101, 102, 201 and ADM under
            // 511 become "+101 +102 +201 +ADM".
            codigos << (l.startsWith(u' ') && primera != u"TOTAL" ? u'+' + primera : primera);
        }
        EXPECT_EQ(codigos.join(u' '), QString::fromLatin1(c.codigos))
            << "nivel " << c.nivel << " detalle " << c.detalle;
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
        // fin starts as the opposite of the expected value, so the test only passes if
        // ControlaComparativo writes the flag in every case.
        bool fin = !c.fin_;
        // An empty expected message means the options are accepted. Both the all-zero dates and a
        // year end equal to Hasta pass, while a blank Hasta with a year end set is rejected.
        EXPECT_EQ(ControlaComparativo(o, &fin), QString::fromUtf8(c.rechazo));
        EXPECT_EQ(fin, c.fin_);
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosComparativos);

} // namespace
