/*
 * Tests the rules that split an entry line's total into tax fields. It checks which fields a
 * class, country and variant enable and the VAT labels they get. It checks how net and VAT are
 * suggested from a total, and how the gap between the total and the sum of the fields is measured
 * and absorbed by one field. It also covers how a split is judged on accept and when it is out of
 * date, how a zero rate takes the company's, and the round trip between a `RegistroAsiento` line
 * and a `DetalleImpuestos`. `ReglasImpuestos` is built from the company's decimals and a variant,
 * and each table-driven test marks its failing case with SCOPED_TRACE.
 */
#include "data/tests/support/Valores.h"
#include "entries/DetalleImpuestos.h"
#include "entries/RegistroAsiento.h"
#include <gtest/gtest.h>

namespace {

// Builds a detail with only the class and the line total set; every other member keeps what
// default construction of DetalleImpuestos gives it.
DetalleImpuestos Detalle(const char* clase, const char* total) {
    DetalleImpuestos d;
    d.clase = QString::fromLatin1(clase);
    d.total = Monto(total);
    return d;
}

TEST(Importes, HabilitaPorClasePaisYVariante) {
    struct Caso {
        const char* clase;
        const char* pais;
        const char* variante;
        const char* habilitados; // one "1"/"0" per field, in CampoImpuesto order
        const char* iva;
        const char* tasa;
    };
    // Class F enables every field but the last, and AGRO adds that last one. Class P enables only
    // the last field. Country R switches both labels to IGV, while country Z behaves like a blank
    // country in these cases.
    const Caso casos[] = {
        {"F", " ", "    ", "11111110", "&I.V.A.", "&Tasa IVA"},
        {"F", " ", "AGRO", "11111111", "&I.V.A.", "&Tasa IVA"},
        {"N", "P", "    ", "11111110", "&I.V.A.", "&Tasa IVA"},
        {"P", " ", "    ", "00000001", "&I.V.A.", "&Tasa IVA"},
        {"P", " ", "AGRO", "00000001", "&I.V.A.", "&Tasa IVA"},
        // Peru and Bolivia have no internal taxes, perceptions or non-registered VAT.
        {"F", "R", "    ", "11010000", "&I.G.V.", "&Tasa IGV"},
        {"F", "B", "AGRO", "11010001", "&I.V.A.", "&Tasa IVA"},
        {"P", "R", "    ", "00000001", "&I.G.V.", "&Tasa IGV"},
        {"F", "Z", "    ", "11111110", "&I.V.A.", "&Tasa IVA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + "/" + c.pais + "/" + c.variante);
        const HabilitacionImpuestos h = Habilitacion(
            QString::fromLatin1(c.clase), QString::fromLatin1(c.pais), QString::fromLatin1(c.variante));
        QString habilitados;
        // Iterating h.habilitado in order means the string's length and positions follow the field
        // order the expected strings are written in.
        for (bool b : h.habilitado)
            habilitados += b ? u'1' : u'0';
        EXPECT_EQ(habilitados.toStdString(), c.habilitados);
        EXPECT_EQ(h.etiquetaIva.toStdString(), c.iva);
        EXPECT_EQ(h.etiquetaTasa.toStdString(), c.tasa);
    }
}

TEST(Importes, SugiereNetoEIvaDesdeElTotal) {
    struct Caso {
        const char* total;
        const char* noGravado;
        double tasa;
        int decimales;
        const char* neto;
        const char* iva;
    };
    // For example, 100 at 21% with two decimals gives 100/1.21 = 82.6446, and the net rounds to
    // 82.64. VAT then takes 100 - 82.64 = 17.36, so the two always add back to the total. With 10
    // not taxed out of 131, only 121 is split, giving 100 and 21.
    const Caso casos[] = {
        {"121", "0", 21, 2, "100", "21"},      {"131", "10", 21, 2, "100", "21"},
        {"100", "0", 21, 2, "82.64", "17.36"}, // 82.6446 rounds down, VAT takes the rest
        {"100", "0", 10.5, 2, "90.5", "9.5"},  // 90.49773 rounds up
        {"1000", "0", 21, 0, "826", "174"},    // whole-unit company
        {"-121", "0", 21, 2, "-100", "-21"},   // credit notes split the same way
        {"121", "121", 21, 2, "0", "0"},       // all exempt
        {"50", "0", 0, 2, "50", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.total) + " at " + std::to_string(c.tasa));
        // Rules are rebuilt for each case because the number of decimals differs; the variant is
        // four blanks, that is, not AGRO.
        const ReglasImpuestos r(c.decimales, QStringLiteral("    "));
        DetalleImpuestos d = Detalle("F", c.total);
        d[NoGravado] = Monto(c.noGravado);
        d.tasaIva = c.tasa;
        ASSERT_TRUE(r.Sugiere(d));
        EXPECT_EQ(d[NetoGravado], Monto(c.neto));
        EXPECT_EQ(d[Iva], Monto(c.iva));
        // Whatever the rounding, the suggestion adds up.
        EXPECT_EQ(r.Diferencia(d), Importe());
    }
}

TEST(Importes, SugerirRespetaUnNetoYaCargado) {
    const ReglasImpuestos r(2, QStringLiteral("    "));
    DetalleImpuestos d = Detalle("F", "121");
    d[NetoGravado] = Monto("90");
    d[Iva] = Monto("5");
    d.tasaIva = 21;
    // A net already loaded stops the suggestion: Sugiere reports false and leaves both fields as
    // they were, even though 90 + 5 does not reach 121.
    EXPECT_FALSE(r.Sugiere(d));
    EXPECT_EQ(d[NetoGravado], Monto("90"));
    EXPECT_EQ(d[Iva], Monto("5"));
}

TEST(Importes, DiferenciaYDobleClic) {
    // Class F, 120.00 split against 121.00: the difference goes to the field double-clicked.
    const ReglasImpuestos comun(2, QStringLiteral("    "));
    DetalleImpuestos d = Detalle("F", "121");
    d[NetoGravado] = Monto("100");
    d[Iva] = Monto("20");
    d[RetIva] = Monto("7"); // outside AGRO the withholding is not part of the split
    // Outside AGRO the sum is 100 + 20 = 120 with the withholding excluded, so the difference is
    // 121 - 120 = 1. CompletaCampo adds that difference to Iva, giving 21.
    EXPECT_EQ(comun.Suma(d), Monto("120"));
    EXPECT_EQ(comun.Diferencia(d), Monto("1"));
    comun.CompletaCampo(d, Iva);
    EXPECT_EQ(d[Iva], Monto("21"));
    EXPECT_EQ(comun.Diferencia(d), Importe());
    comun.CompletaCampo(d, Iva);
    EXPECT_EQ(d[Iva], Monto("21")) << "a split that adds up is left alone";

    const ReglasImpuestos agro(2, QStringLiteral("AGRO"));
    // With AGRO the withholding counts, so the sum is 100 + 21 + 7 = 128 and the difference is -7.
    // Completing RetIva takes the 7 back to zero.
    EXPECT_EQ(agro.Suma(d), Monto("128"));
    EXPECT_EQ(agro.Diferencia(d), Monto("-7"));
    agro.CompletaCampo(d, RetIva);
    EXPECT_EQ(d[RetIva], Importe());

    // A surplus is taken back from the field.
    DetalleImpuestos exceso = Detalle("F", "100");
    exceso[NetoGravado] = Monto("90");
    exceso[PercIbtos] = Monto("12.5");
    // 90 + 12.5 = 102.5 against a total of 100, so 2.5 comes off the net: 90 - 2.5 = 87.5.
    EXPECT_EQ(comun.Diferencia(exceso), Monto("-2.5"));
    comun.CompletaCampo(exceso, NetoGravado);
    EXPECT_EQ(exceso[NetoGravado], Monto("87.5"));
}

TEST(Importes, SumaRedondeadaALosDecimalesDeLaEmpresa) {
    // Amounts typed with more decimals than the company keeps: the sum is rounded, as is R.
    const ReglasImpuestos enteros(0, QStringLiteral("    "));
    DetalleImpuestos d = Detalle("F", "10");
    d[NetoGravado] = Monto("4.3");
    d[Iva] = Monto("4.3"); // 8.6 → 9
    // With no decimals, 4.3 + 4.3 = 8.6 rounds to 9, and the difference from 10 is then 1.
    EXPECT_EQ(enteros.Suma(d), Monto("9"));
    EXPECT_EQ(enteros.Diferencia(d), Monto("1"));
    // Exactness: a hundred cents are one unit, with no drift.
    const ReglasImpuestos centavos(2, QStringLiteral("    "));
    DetalleImpuestos e = Detalle("F", "0.3");
    e[NetoGravado] = Monto("0.1");
    e[NoGravado] = Monto("0.1");
    e[ImpInterno] = Monto("0.1");
    // Three tenths add to exactly 0.3 here, so the difference is zero and Verifica accepts.
    EXPECT_EQ(centavos.Diferencia(e), Importe());
    EXPECT_EQ(centavos.Verifica(e), ReglasImpuestos::Veredicto::Acepta);
}

TEST(Importes, VerificaAlAceptar) {
    using V = ReglasImpuestos::Veredicto;
    struct Caso {
        const char* clase;
        const char* neto;
        const char* iva;
        const char* retencion;
        V esperado;
    };
    // Every line totals 121. For class P only the withholding is judged: above 121 it is refused,
    // at or below it passes. For class F the split must equal the total. Class N is accepted with
    // a split that does not add up.
    const Caso casos[] = {
        {"P", "0", "0", "130", V::RetencionMayor}, {"P", "0", "0", "121", V::Acepta},
        {"P", "0", "0", "0", V::Acepta}, // a payment need not add up
        {"F", "100", "20", "0", V::NoCoinciden},   {"F", "100", "21", "0", V::Acepta},
        {"F", "100", "21", "500", V::Acepta}, // an invoice's withholding is not checked
        {"N", "1", "0", "0", V::Acepta},
    };
    const ReglasImpuestos r(2, QStringLiteral("    "));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.neto + "+" + c.iva + " ret " + c.retencion);
        DetalleImpuestos d = Detalle(c.clase, "121");
        d[NetoGravado] = Monto(c.neto);
        d[Iva] = Monto(c.iva);
        d[RetIva] = Monto(c.retencion);
        EXPECT_EQ(r.Verifica(d), c.esperado);
    }
}

// A split made for 121 is out of date once the line says 242; no split at all never is.
TEST(Importes, DetalleDesajustadoConElImporteDelRenglon) {
    const ReglasImpuestos r(2, QStringLiteral("    "));
    const struct {
        const char *clase, *total, *neto, *iva, *retencion;
        bool desajustado;
    } casos[] = {
        {"F", "121", "100", "21", "0", false}, {"F", "242", "100", "21", "0", true},
        {"F", "242", "0", "0", "0", false}, // no split: nothing to redo
        {"P", "100", "0", "0", "121", true},   {"P", "200", "0", "0", "121", false},
        {"N", "242", "100", "21", "0", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.total);
        DetalleImpuestos d = Detalle(c.clase, c.total);
        d[NetoGravado] = Monto(c.neto);
        d[Iva] = Monto(c.iva);
        d[RetIva] = Monto(c.retencion);
        EXPECT_EQ(r.Desajustado(d), c.desajustado);
    }
}

TEST(Importes, TasaCeroTomaLaDeLaEmpresa) {
    const ReglasImpuestos r(2, QStringLiteral("    "));
    DetalleImpuestos d = Detalle("F", "1");
    // Prepara fills the rate from the company's only while it is zero, so the second call keeps
    // 10.5.
    r.Prepara(d, 10.5f);
    EXPECT_DOUBLE_EQ(d.tasaIva, 10.5);
    r.Prepara(d, 21.0f);
    EXPECT_DOUBLE_EQ(d.tasaIva, 10.5) << "a rate already set stays";
    DetalleImpuestos e = Detalle("F", "1");
    r.Prepara(e, 0.1f); // the float is 0.100000001...
    // A plain widening of 0.1f gives 0.100000001490116, which lies far outside EXPECT_DOUBLE_EQ's
    // tolerance. So this only passes if Prepara turns the float into the decimal 0.1.
    EXPECT_DOUBLE_EQ(e.tasaIva, 0.1);
}

TEST(Importes, IdaYVueltaConElRenglon) {
    RegistroAsiento r;
    r.IMPLOCAL = Monto("121");
    // Distinct values 1 to 8 let the loop below prove that importes[i] maps to these members in
    // this order, from NETOGRAVADO through RETIVA.
    r.NETOGRAVADO = Monto("1");
    r.NOGRAVADO = Monto("2");
    r.IMPINTERNO = Monto("3");
    r.IVA = Monto("4");
    r.IVANOINS = Monto("5");
    r.PRECIVA = Monto("6");
    r.PERCIBTOS = Monto("7");
    r.RETIVA = Monto("8");
    r.TASAIVA = 21;
    DetalleImpuestos d = DetalleDeRenglon(r, QStringLiteral("F"));
    EXPECT_EQ(d.clase, QStringLiteral("F"));
    EXPECT_EQ(d.total, Monto("121"));
    for (int i = 0; i < kCamposImpuesto; ++i)
        EXPECT_EQ(d.importes[i], Importe::DeEntero(i + 1)) << i;
    for (int i = 0; i < kCamposImpuesto; ++i)
        d.importes[i] = Importe::DeEntero(10 * (i + 1));
    d.tasaIva = 10.5;
    AplicaDetalle(d, r);
    EXPECT_EQ(r.NETOGRAVADO, Monto("10"));
    EXPECT_EQ(r.IVA, Monto("40"));
    EXPECT_EQ(r.RETIVA, Monto("80"));
    EXPECT_DOUBLE_EQ(r.TASAIVA, 10.5);
    EXPECT_EQ(r.IMPLOCAL, Monto("121")) << "the dialog never changes the line's amount";
}

} // namespace
