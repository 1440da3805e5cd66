#include "printing/RutinasImpresion.h"
#include "printing/tests/LeePlanilla.h"
#include "printing/tests/ListadoMuestra.h"
#include "processes/ListadoAjuste.h"
#include "processes/ProcedimientoAjuste.h"
#include "processes/tests/PruebaAjuste.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

class AjusteProcedimiento : public PruebaAjuste {
protected:
    // The accounts of the worked example, each with the lines that make its case.
    void Libros() {
        Cuenta("1101", "AI", "1000");
        Linea(Dia(2006, 12, 31), "1101", "D", "1000");
        Cuenta("1201", "HA");
        Linea(Dia(2006, 12, 31), "1201", "D", "800");
        Linea(Dia(2007, 3, 15), "1201", "D", "200");
        Cuenta("1301", "NO");
        Linea(Dia(2007, 6, 10), "1301", "D", "500");
        Linea(Dia(2008, 1, 5), "1301", "D", "70");
        Cuenta("1401", "AI");
        Linea(Dia(2007, 8, 1), "1401", "D", "300", "FF", "AB062007");
        Linea(Dia(2007, 9, 1), "1401", "D", "100", "FA", "", Dia(2007, 3, 10));
        Linea(Dia(2007, 10, 1), "1401", "D", "40", "NN");
        Linea(Dia(2007, 11, 1), "1401", "D", "60", "HH");
        Linea(Dia(2007, 11, 2), "1401", "D", "10", "BB");
        Linea(Dia(2007, 12, 10), "1401", "H", "50", "ZZ");
        Cuenta("1501", "IN", "0", "700");
        Linea(Dia(2007, 2, 1), "1501", "D", "650");
        Cuenta("1601", "SC", "0", "0", "2");
        Linea(Dia(2007, 5, 1), "1601", "D", "90");
        Cuenta("5901", "IN", "0", "0", "2");
        Cuenta("5902", "NO");
        ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("5901"), QStringLiteral("5902")}));
        port.registros.clear();
    }
    // Runs the procedure with its listing written as `tipo` into `archivo`.
    FinProceso ConListado(const QString& tipo, const QString& archivo, const DatosAjuste& d) {
        TrabajoImpresion t;
        t.TipoSalida = tipo;
        t.Archivo = archivo;
        t.FechaListado = QStringLiteral("13/12/2026");
        EntornoImpresion e;
        e.port = &port;
        RutinasImpresion motor(e);
        ListadoAjuste listado(motor, t, Sesion().Parametros.NombreEmpresa, 1, 2);
        return ProcedimientoAjuste(cn(), d, control, &listado);
    }
    std::map<QString, Importe> Ajustados() {
        std::map<QString, Importe> m;
        for (const char* c : {"1101", "1201", "1301", "1401", "1501", "1601", "5901", "5902"})
            m[QString::fromLatin1(c)] = Columna(c, "SALAJUSACT");
        return m;
    }
    static std::map<QString, Importe>
    Esperados(std::initializer_list<std::pair<const char*, const char*>> l) {
        std::map<QString, Importe> m;
        for (const auto& [c, v] : l)
            m[QString::fromLatin1(c)] = Monto(v);
        return m;
    }
    const std::map<QString, Importe> ejemplo = Esperados({{"1101", "1100"},
                                                          {"1201", "1020"},
                                                          {"1301", "500"},
                                                          {"1401", "495"},
                                                          {"1501", "700"},
                                                          {"1601", "0"},
                                                          {"5901", "-205"},
                                                          {"5902", "90"}});
    ControlProceso control;
};

// AI re-expresses the opening (1000 at 110/100) and its lines from their origin month (the "F"
// voucher's number, the FAJUSTE month); HA adds the re-expression gain of its lines (220 for 200);
// NO and the later lines stay historical; IN keeps its direct input; SC ends at zero. R.E.I. =
// historical - adjusted, into the account's slot. Running it again gives the same balances: the
// R.E.I. is added to this run's value, not to the last run's result (5901, coded IN, would
// otherwise take -205 twice and send +205 to 5902).
TEST_P(AjusteProcedimiento, EjemploResueltoYRepeticion) {
    Libros();
    SumasAjuste sumas;
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(
            ProcedimientoAjuste(cn(), Datos(2), control, nullptr, [&](const SumasAjuste& s) { sumas = s; }),
            FinProceso::Terminado);
        EXPECT_EQ(Ajustados(), ejemplo) << "vez " << vez;
        // The unknown voucher code is told once per run and treated as ordinary.
        EXPECT_EQ(port.Textos(),
                  QStringList{QStringLiteral("Código de Comprobante Inválido: ZZ - Cuenta: 1401")});
        port.registros.clear();
    }
    EXPECT_EQ(sumas.movimientos, Monto("1900"));
    EXPECT_EQ(sumas.inicio, Monto("1000"));
    EXPECT_EQ(sumas.cierre, Monto("3700"));
    EXPECT_EQ(Estado(), QStringLiteral("2"));
    EXPECT_EQ(Sesion().Parametros.AjusteInflacion, 2);
    EXPECT_EQ(Auditorias(QStringLiteral("IG"), QStringLiteral("M")), 2 * 10);
}

// With the monetary R.E.I. the monetary accounts' lines are re-expressed too: R.E.I. = re-expressed
// lines + opening - adjusted (NO 625 - 500, IN 715 - 700, SC 99 - 0, HA 220 - 1020), none for AI.
TEST_P(AjusteProcedimiento, ReiDeCuentasMonetarias) {
    Libros();
    Indice(QStringLiteral("200702"), QStringLiteral("100"));
    Indice(QStringLiteral("200705"), QStringLiteral("100"));
    DatosAjuste d = Datos(2);
    d.reiMonetarias = true;
    EXPECT_EQ(ProcedimientoAjuste(cn(), d, control), FinProceso::Terminado);
    std::map<QString, Importe> esperados = ejemplo;
    esperados[QStringLiteral("5901")] = Monto("-660");
    esperados[QStringLiteral("5902")] = Monto("99");
    EXPECT_EQ(Ajustados(), esperados);
}

// Whatever stops the run leaves it interrupted, the state as it was, and what was written before
// in place; a missing index never divides by zero.
TEST_P(AjusteProcedimiento, LoQueDetieneElProcedimiento) {
    struct Caso {
        const char* nombre;
        std::function<void(DatosAjuste&)> prepara;
        QString mensaje;
        bool primeraEscrita;
    };
    const Caso casos[] = {
        {"mes sin indice", [this](DatosAjuste&) { Linea(Dia(2007, 8, 20), "1201", "D", "5"); },
         QStringLiteral("Indice Inválido: 200708"), true},
        {"indice de cierre cero",
         [this](DatosAjuste& d) {
             Indice(QStringLiteral("200801"), QStringLiteral("0"));
             d.actual = Dia(2008, 1, 31);
         },
         QStringLiteral("Indice Inválido: 200801"), false},
        {"codigo de ajuste", [this](DatosAjuste&) { Cuenta("1102", "XX"); },
         QStringLiteral("Código de Ajuste Inválido: XX - Cuenta: 1102"), true},
        {"sin cuentas de rei",
         [this](DatosAjuste&) {
             ASSERT_TRUE(GrabaTabla(QStringLiteral("D"), QStringLiteral("CG00110"), {}, cn()));
         },
         QStringLiteral("No existen las Cuentas de R.E.I."), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM CUENTAS"), cn()));
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOI"), cn()));
        Libros();
        DatosAjuste d = Datos(2);
        c.prepara(d);
        port.registros.clear();
        EXPECT_EQ(ProcedimientoAjuste(cn(), d, control), FinProceso::Interrumpido);
        EXPECT_TRUE(port.Textos().contains(c.mensaje)) << port.Textos().join(u'|').toStdString();
        EXPECT_EQ(Columna("1101", "SALAJUSACT"), c.primeraEscrita ? Monto("1100") : Importe());
        EXPECT_EQ(Columna("5901", "SALAJUSACT"), Importe());
        EXPECT_EQ(Sesion().Parametros.AjusteInflacion, 1);
    }
}

// A missing R.E.I. account: Retry asks again, Cancel gives up before anything is written.
TEST_P(AjusteProcedimiento, CuentaDeReiInexistente) {
    Libros();
    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("5901"), QStringLiteral("5903")}));
    port.respuestas = {true, false};
    EXPECT_EQ(ProcedimientoAjuste(cn(), Datos(2), control), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("La Cuenta 5903 No Existe"),
                                          QStringLiteral("La Cuenta 5903 No Existe"),
                                          QStringLiteral("No existen las Cuentas de R.E.I.")}));
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Importe());
}

// The listing alone writes nothing and leaves the state: it must not open the way to the closing,
// which would roll stale balances over. The range limits the accounts listed.
TEST_P(AjusteProcedimiento, ListaSinGrabarNiCambiarEstado) {
    Libros();
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("ajuste.txt"));
    DatosAjuste d = Datos(2);
    d.salida = u'L';
    d.cuentaDesde = QStringLiteral("1201");
    d.cuentaHasta = QStringLiteral("1401");
    EXPECT_EQ(ConListado(QStringLiteral("A"), archivo, d), FinProceso::Terminado);
    for (const auto& [cuenta, valor] : Ajustados())
        EXPECT_EQ(valor, cuenta == u"1501" ? Monto("700") : Importe()) << cuenta.toStdString();
    EXPECT_EQ(Sesion().Parametros.AjusteInflacion, 1);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_TRUE(IgualAlDorado(texto, QStringLiteral("ajuste-procedimiento.txt")));
    EXPECT_FALSE(texto.contains("1101 "));
    EXPECT_TRUE(texto.contains("     R.E.I.5901        :     "));
}

// The spreadsheet gets the 13 column titles once and the movement in columns 6 to 13.
TEST_P(AjusteProcedimiento, PlanillaDeTreceColumnas) {
    Libros();
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("ajuste.csv"));
    DatosAjuste d = Datos(2);
    d.salida = u'A';
    EXPECT_EQ(ConListado(QStringLiteral("C"), archivo, d), FinProceso::Terminado);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList filas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(filas.size(), 3);
    EXPECT_EQ(filas[0],
              QStringLiteral("NRO CUENTA;NOMBRE DE LA CUENTA;CA;SDO AJUST.INIC.;SDO AJ.INIC.AJ.;CC;N.COMP.;"
                             "FECHA;N.ASTO.;AAMM;IMP.HISTORICO;IMP.AJUSTADO;DIFERENCIA"));
    EXPECT_EQ(filas.filter(QStringLiteral("NRO CUENTA")).size(), 1);
    EXPECT_TRUE(filas.contains(QStringLiteral(";;;;;FF;AB062007;01/08/2007;000006;0706;300,00;375,00;75,00")))
        << filas.join(u'\n').toStdString();
    EXPECT_TRUE(filas.contains(QStringLiteral(";TOTAL GENERAL;;;;;;;;;3700,00;3700,00;0,00")));
    EXPECT_EQ(Columna("5901", "SALAJUSACT"), Monto("-205"));
}

// The same run to an .xlsx: the kept sheet, amounts in numeric cells.
TEST_P(AjusteProcedimiento, PlanillaXlsxIgualALaGuardada) {
    Libros();
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("ajuste.xlsx"));
    DatosAjuste d = Datos(2);
    d.salida = u'A';
    EXPECT_EQ(ConListado(QStringLiteral("E"), archivo, d), FinProceso::Terminado);
    const QByteArray hoja = TextoPlanilla(archivo);
    EXPECT_TRUE(IgualAlDorado(hoja, QStringLiteral("ajuste-planilla.txt")));
    // The line of 01/08/2007 as the .csv has it: the date a date cell, the amounts numbers.
    EXPECT_TRUE(hoja.contains("F11=\"FF\"\tG11=\"AB062007\"\tH11=39295\tI11=\"000006\"\tJ11=\"0706\"\t"
                              "K11=300\tL11=375\tM11=75\n"));
    EXPECT_TRUE(hoja.contains("B28=\"TOTAL GENERAL\"\tK28=3700\tL28=3700\tM28=0\n"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AjusteProcedimiento);

} // namespace
