#include "accounts/RegistroCuenta.h"
#include "printing/RutinasImpresion.h"
#include "printing/tests/ListadoMuestra.h"
#include "processes/CierreAjuste.h"
#include "processes/ListadoAjuste.h"
#include "processes/tests/PruebaAjuste.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// The cycle of the options and the start's checks, as a table.
TEST(AjusteReglas, EstadosYFechas) {
    struct Caso {
        int opcion;
        int estado;
        Fecha anterior;
        Fecha actual;
        QString mensaje;
        CampoAjuste foco;
    };
    const Fecha a = Dia(2006, 12, 31), b = Dia(2007, 12, 31);
    const QString incorrecto = QStringLiteral("Procedimiento Incorrecto");
    const Caso casos[] = {
        {1, 0, a, b, {}, CampoAjuste::Ninguno},
        {1, 1, a, b, {}, CampoAjuste::Ninguno},
        {1, 2, a, b, incorrecto, CampoAjuste::Ninguno},
        {2, 0, a, b, incorrecto, CampoAjuste::Ninguno},
        {2, 1, a, b, {}, CampoAjuste::Ninguno},
        {2, 2, a, b, {}, CampoAjuste::Ninguno},
        {3, 0, a, b, incorrecto, CampoAjuste::Ninguno},
        {3, 1, a, b, incorrecto, CampoAjuste::Ninguno},
        {3, 2, a, b, {}, CampoAjuste::Ninguno},
        {4, 0, a, b, {}, CampoAjuste::Ninguno},
        {2, 1, a, 0, QStringLiteral("Falta Fecha Actual"), CampoAjuste::Actual},
        {2, 1, b, a, QStringLiteral("Fecha Anterior Mayor a la Actual"), CampoAjuste::Anterior},
        {2, 1, 0, b, {}, CampoAjuste::Ninguno},
    };
    for (const Caso& c : casos) {
        DatosAjuste d;
        d.opcion = c.opcion;
        d.anterior = c.anterior;
        d.actual = c.actual;
        const RespuestaAjuste r = ControlaAjuste(d, c.estado);
        EXPECT_EQ(r.mensaje, c.mensaje) << c.opcion << " en " << c.estado;
        EXPECT_EQ(r.foco, c.foco) << c.opcion << " en " << c.estado;
    }
    DatosAjuste d;
    d.actual = b;
    ControlaAjuste(d, 1);
    EXPECT_EQ(d.anterior, Dia(1900, 1, 1));
    EXPECT_EQ(InicioPeriodo(Dia(2006, 12, 15)), Dia(2007, 1, 1));
    EXPECT_EQ(FinPeriodo(Dia(2008, 2, 3)), Dia(2008, 2, 29));
}

// The statement of a final closing: the values in plain decimals with a blank before the
// non-negative ones, the account through the literal builder.
TEST(AjusteReglas, SentenciaDelCierre) {
    ConfiguracionBD c;
    const Importe saldo = Importe::DeEntero(1100);
    EXPECT_EQ(SentenciaCierreAjuste(QStringLiteral("1101"), saldo, &saldo, c),
              QStringLiteral(" UPDATE CUENTAS SET SALAJUSANT= 1100,SALEJERANT= 1100,SALAJUSACT= 0 WHERE "
                             "NROCUENTA = '1101'"));
    const Importe negativo = -*Importe::DeTexto(QStringLiteral("12.5"));
    EXPECT_EQ(SentenciaCierreAjuste(QStringLiteral("O'1 "), negativo, nullptr, c),
              QStringLiteral(" UPDATE CUENTAS SET SALAJUSANT=-12.5,SALAJUSACT= 0 WHERE NROCUENTA = 'O''1'"));
}

class AjusteCierre : public PruebaAjuste {
protected:
    ControlProceso control;
};

// IN as typed; IA re-expressed from its valuation month (110/88), as typed when that month has
// no index; 0 stays 0. In Peru the coefficient 110/89.1 = 1.23456... is used as 1.235.
TEST_P(AjusteCierre, IngresoDirectoYCoeficientePeruano) {
    struct Caso {
        const char* codigo;
        const char* monto;
        Fecha valuacion;
        bool peru;
        const char* esperado;
    };
    const Caso casos[] = {
        {"IN", "1000", Dia(2007, 6, 30), false, "1000"},   {"IA", "1000", Dia(2007, 6, 30), false, "1250"},
        {"IA", "1000", Dia(2007, 8, 31), false, "1000"},   {"IA", "0", Dia(2007, 6, 30), false, "0"},
        {"IA", "1000", Dia(2007, 4, 1), false, "1234.57"}, {"IA", "1000", Dia(2007, 4, 1), true, "1235"},
    };
    for (const Caso& c : casos) {
        Sesion().Parametros.Pais = c.peru ? QStringLiteral("R") : QStringLiteral(" ");
        Coeficientes coef(cn(), 1, Dia(2007, 12, 31), c.peru);
        EXPECT_EQ(SaldoIngresoDirecto(QString::fromLatin1(c.codigo), {Monto(c.monto), c.valuacion}, coef),
                  Monto(c.esperado))
            << c.codigo << " " << c.monto << (c.peru ? " peru" : "");
    }
    Coeficientes peru(cn(), 1, Dia(2007, 12, 31), true);
    EXPECT_EQ(peru.De(QStringLiteral("200704")), 1.235);
    EXPECT_EQ(peru.De(QStringLiteral("200708")), 0);
}

// Each IN/IA account is asked in order and written at once; giving up on the third keeps the first
// two and the state. A complete run moves state 0 to 1.
TEST_P(AjusteCierre, IngresoDirectoCanceladoEnLaTercera) {
    Cuenta("1501", "IN");
    Cuenta("1502", "IA");
    Cuenta("1503", "IN", "0", "55");
    Cuenta("1504", "NO");
    Sesion().Parametros.AjusteInflacion = 0;
    QStringList preguntadas;
    auto pide = [&](const RegistroCuenta& c) -> std::optional<IngresoDirecto> {
        preguntadas << c.NROCUENTA;
        if (c.NROCUENTA == u"1503") return std::nullopt;
        return IngresoDirecto{Monto("1000"), Dia(2007, 6, 30)};
    };
    EXPECT_EQ(IngresosDirectos(cn(), Datos(1), control, pide), FinProceso::Interrumpido);
    EXPECT_EQ(preguntadas,
              (QStringList{QStringLiteral("1501"), QStringLiteral("1502"), QStringLiteral("1503")}));
    EXPECT_EQ(Columna("1501", "SALAJUSACT"), Monto("1000"));
    EXPECT_EQ(Columna("1502", "SALAJUSACT"), Monto("1250"));
    EXPECT_EQ(Columna("1503", "SALAJUSACT"), Monto("55"));
    EXPECT_EQ(Sesion().Parametros.AjusteInflacion, 0);
    EXPECT_EQ(Auditorias(QStringLiteral("ID"), QStringLiteral("M")), 2);

    EXPECT_EQ(IngresosDirectos(cn(), Datos(1), control,
                               [](const RegistroCuenta&) {
                                   return IngresoDirecto{Monto("10"), 0};
                               }),
              FinProceso::Terminado);
    EXPECT_EQ(Columna("1503", "SALAJUSACT"), Monto("10"));
    EXPECT_EQ(Estado(), QStringLiteral("1"));
}

// A final closing: result accounts (between CtaResultado1 and 2, compared blank-padded) go to
// zero and their sum into the unassigned-results account; the others roll SALAJUSACT into
// SALAJUSANT and SALEJERANT; a memorandum account above the range is not a result account.
TEST_P(AjusteCierre, CierreFinalYNoFinal) {
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1 = QStringLiteral("4");
    p.CtaResultado2 = QStringLiteral("5999");
    p.CtaResultadoNoAsig = QStringLiteral("3101");
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    Cuenta("1101", "AI", "1000", "1100");
    Cuenta("3101", "NO", "40", "200");
    Cuenta("4101", "HA", "0", "500");
    Cuenta("5901", "NO", "0", "-205");
    Cuenta("9101", "NO", "0", "30");
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Terminado);
    struct Fila {
        const char* cuenta;
        const char* ant;
        const char* ejer;
    };
    for (const Fila& f : {Fila{"1101", "1100", "1100"}, Fila{"3101", "495", "200"}, Fila{"4101", "0", "500"},
                          Fila{"5901", "0", "-205"}, Fila{"9101", "30", "30"}}) {
        EXPECT_EQ(Columna(f.cuenta, "SALAJUSANT"), Monto(f.ant)) << f.cuenta;
        EXPECT_EQ(Columna(f.cuenta, "SALEJERANT"), Monto(f.ejer)) << f.cuenta;
        EXPECT_EQ(Columna(f.cuenta, "SALAJUSACT"), Importe()) << f.cuenta;
    }
    EXPECT_EQ(Estado(), QStringLiteral("0"));
    EXPECT_EQ(Auditorias(QStringLiteral("IC"), QStringLiteral("M")), 6);

    // Not final: every account rolls over, SALEJERANT untouched.
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 7"), cn()));
    DatosAjuste d = Datos(3);
    d.final = false;
    EXPECT_EQ(CierreAjuste(cn(), d, control), FinProceso::Terminado);
    EXPECT_EQ(Columna("4101", "SALAJUSANT"), Monto("7"));
    EXPECT_EQ(Columna("4101", "SALEJERANT"), Monto("500"));
    EXPECT_EQ(Columna("3101", "SALAJUSANT"), Monto("7"));
}

// An interruption rolls everything back and says so; without the unassigned-results account
// nothing runs.
TEST_P(AjusteCierre, CierreCanceladoNoCambiaNada) {
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1 = QStringLiteral("4");
    p.CtaResultado2 = QStringLiteral("5999");
    p.CtaResultadoNoAsig = QStringLiteral("3101");
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    Cuenta("1101", "AI", "1000", "1100");
    Cuenta("4101", "HA", "0", "500");
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Interrumpido);
    Cuenta("3101", "NO", "40", "200");
    control.interrumpir = true;
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("El Cierre ha sido Cancelado")});
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Monto("1100"));
    EXPECT_EQ(Columna("1101", "SALAJUSANT"), Monto("1000"));
    EXPECT_EQ(Columna("3101", "SALAJUSANT"), Monto("40"));
    EXPECT_EQ(p.AjusteInflacion, 2);
}

// The state is read from the database inside the unit and written with the balances: a session
// that still holds state 2 after the closing ran (on another workstation, or a retry) is refused
// and rolls nothing into SALAJUSANT twice.
TEST_P(AjusteCierre, CierreDeAjusteUnaSolaVez) {
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1 = QStringLiteral("4");
    p.CtaResultado2 = QStringLiteral("5999");
    p.CtaResultadoNoAsig = QStringLiteral("3101");
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    Cuenta("1101", "AI", "1000", "1100");
    Cuenta("3101", "NO", "40", "200");
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Terminado);
    EXPECT_EQ(Estado(), QStringLiteral("0"));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 7"), cn()));
    p.AjusteInflacion = 2; // what a second workstation's session still holds
    port.registros.clear();
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Procedimiento Incorrecto")});
    EXPECT_EQ(Columna("1101", "SALAJUSANT"), Monto("1100"));
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Monto("7"));
    EXPECT_EQ(p.AjusteInflacion, 0);

    // Interrupted, the state stays where it was, with the balances.
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    control.interrumpir = true;
    EXPECT_EQ(CierreAjuste(cn(), Datos(3), control), FinProceso::Interrumpido);
    EXPECT_EQ(Estado(), QStringLiteral("2"));
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Monto("7"));
}

// The months of option 4: the closings' months and those between, the "F" voucher's month, the
// FAJUSTE month, once each and in order; a missing index prints dots.
TEST_P(AjusteCierre, ListadoDeIndices) {
    Cuenta("1401", "AI");
    Linea(Dia(2007, 11, 20), "1401", "D", "300", "FF", "AB062007");
    Linea(Dia(2007, 11, 21), "1401", "D", "300", "FF", "AB062007");
    Linea(Dia(2007, 12, 1), "1401", "D", "100", "FA", "", Dia(2007, 3, 10));
    Linea(Dia(2007, 12, 2), "1401", "D", "100", "FA", "", Dia(2007, 12, 2));
    Linea(Dia(2007, 6, 2), "1401", "D", "100", "FA", "", Dia(2006, 1, 2));
    const std::vector<QString> meses = MesesIndices(cn(), Dia(2007, 10, 31), Dia(2007, 12, 31));
    EXPECT_EQ(meses, (std::vector<QString>{QStringLiteral("200703"), QStringLiteral("200706"),
                                           QStringLiteral("200710"), QStringLiteral("200711"),
                                           QStringLiteral("200712")}));
    QTemporaryDir dir;
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("A");
    t.Archivo = dir.filePath(QStringLiteral("indices.txt"));
    EntornoImpresion e;
    e.port = &port;
    RutinasImpresion motor(e);
    EXPECT_TRUE(ListadoIndices(motor, t, meses, 1, cn()));
    QFile f(t.Archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IgualAlDorado(f.readAll(), QStringLiteral("ajuste-indices.txt")));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AjusteCierre);

} // namespace
