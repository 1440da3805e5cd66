/*
 * Checks the movement listings made by ListadoMovimientos (Diario, Mayor, SumasSaldos, Balance,
 * Ajuste and Gestion) on the PruebaListados company, on every product. Tests start from the
 * options Opciones gives for a kind and produce output through Produce with a format letter. They
 * then inspect lines from Lineas, or cells and styles read back from a workbook. The checks cover
 * golden files, column positions, headers, budget mode, masks, inflation adjustment, quoted input,
 * empty and interrupted runs, reading lines ahead on a second connection, entry texts, large
 * amounts and spreadsheet subtotals.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "printing/tests/LeePlanilla.h"
#include "printing/tests/ListadoMuestra.h"
#include "reports/ListadoMovimientos.h"
#include "reports/tests/EmpresaListados.h"
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>

namespace {

// Gives the TEST_P cases and the per-product instantiation at the end their own suite name on top
// of PruebaListados.
class ListadosMovimientos : public PruebaListados {};

// Every kind and its main options, byte for byte; the same files on every product.
TEST_P(ListadosMovimientos, IgualesALosDorados) {
    struct Caso {
        const char* archivo;
        TipoListado tipo;
        std::function<void(OpcionesListado&)> ajusta;
    };
    const Caso casos[] = {
        {"diario.txt", TipoListado::Diario, {}},
        {"diario-totales.txt", TipoListado::Diario, [](OpcionesListado& o) { o.nivel = 2; }},
        {"diario-renumerado-extranjera.txt", TipoListado::Diario,
         [](OpcionesListado& o) {
             o.renumera = true;
             o.asientoInicial = 41;
             o.extranjera = true;
         }},
        {"mayor.txt", TipoListado::Mayor, {}},
        {"mayor-meses-saldo.txt", TipoListado::Mayor,
         [](OpcionesListado& o) {
             o.totalMes = true;
             o.imprimeSaldo = true;
             o.cuentaDesde = QStringLiteral("11001");
             o.cuentaHasta = QStringLiteral("21999");
         }},
        {"sumas-saldos.txt", TipoListado::SumasSaldos, {}},
        {"sumas-saldos-nivel2.txt", TipoListado::SumasSaldos, [](OpcionesListado& o) { o.nivel = 2; }},
        {"sumas-saldos-extranjera.txt", TipoListado::SumasSaldos,
         [](OpcionesListado& o) { o.extranjera = true; }},
        {"sumas-saldos-set.txt", TipoListado::SumasSaldos, [](OpcionesListado& o) { o.set = 1; }},
        {"balance.txt", TipoListado::Balance, {}},
        {"balance-presentacion.txt", TipoListado::Balance,
         [](OpcionesListado& o) { o.formatoPresentacion = true; }},
        {"balance-ajustado-cierre.txt", TipoListado::Balance, [](OpcionesListado& o) { o.valuacion = 3; }},
        {"balance-ajustado-inicio.txt", TipoListado::Balance, [](OpcionesListado& o) { o.valuacion = 2; }},
        {"balance-convertido.txt", TipoListado::Balance,
         [](OpcionesListado& o) {
             o.convierte = true;
             o.cotizacion = 900;
         }},
        {"balance-ajustado-extranjera.txt", TipoListado::Balance,
         [](OpcionesListado& o) {
             o.valuacion = 5;
             o.cotizacion = 800;
         }},
        {"ajuste.txt", TipoListado::Ajuste, {}},
        {"gestion.txt", TipoListado::Gestion, {}},
    };
    // Each case starts from the kind's default options, applies its adjustments, must finish and
    // must match its golden file.
    for (const Caso& c : casos) {
        OpcionesListado o = Opciones(c.tipo);
        if (c.ajusta) c.ajusta(o);
        bool terminado = false;
        const QByteArray texto = Produce(o, QStringLiteral("A"), &terminado);
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
}

// The first line of `lineas` that begins with `inicio`; empty when none does.
QString LineaQueEmpieza(const QStringList& lineas, const QString& inicio) {
    for (const QString& l : lineas)
        if (l.startsWith(inicio)) return l;
    return {};
}

TEST_P(ListadosMovimientos, DiarioEncabezadoPieYColumnas) {
    const QStringList l = Lineas(Opciones(TipoListado::Diario));
    const QString raya(50, u'-');
    // Entry header: fifty dashes on each side of the date and number. The underline of the totals
    // is two runs of 21 '=' starting at column 59, under the debit and credit columns.
    EXPECT_TRUE(l.contains(raya + QStringLiteral("FECHA: 050126   ASIENTO: 000001") + raya));
    EXPECT_TRUE(l.contains(QString(59, u' ') + QString(21, u'=') + u' ' + QString(21, u'=')));
    // The debit of a line ends at column 80, the credit at 102.
    const QString debito = LineaQueEmpieza(l, QStringLiteral("FC 00000111 11001"));
    // Debits take columns 59 to 79 and credits 81 to 101, both right-justified. The account name
    // takes 33 columns from 25, and credit names are indented three spaces.
    EXPECT_EQ(debito.mid(59, 21), QStringLiteral("1.210,00").rightJustified(21));
    EXPECT_EQ(debito.mid(25, 33), QStringLiteral("Caja").leftJustified(33));
    const QString credito = LineaQueEmpieza(l, QStringLiteral("FC 00000222 41001"));
    EXPECT_EQ(credito.mid(25, 33), QStringLiteral("   Ventas").leftJustified(33));
    EXPECT_EQ(credito.mid(81, 21), QStringLiteral("1.000,00").rightJustified(21));
    // Cost centre before the concept, 28 characters printed.
    EXPECT_EQ(LineaQueEmpieza(l, QStringLiteral("            51001")).mid(103),
              QStringLiteral("ADM Renglón 0001 de SUELDOS DE DICIEMBRE").left(28).trimmed());
    // Closing entries and zero lines are not listed.
    EXPECT_FALSE(Produce(Opciones(TipoListado::Diario)).contains("(00001"));
    // The rent text appears on exactly two lines of the listing.
    EXPECT_EQ(l.filter(QStringLiteral("ALQUILER MAR")).size(), 2);
}

TEST_P(ListadosMovimientos, DiarioDeBrasilYReducido) {
    ParametrosGenerales& p = Sesion().Parametros;
    // With Pais 'Z', the entry header, the column headings and the closing total line change to
    // the texts expected below.
    p.Pais = QStringLiteral("Z");
    QStringList l = Lineas(Opciones(TipoListado::Diario));
    const QString raya(50, u'-');
    EXPECT_TRUE(l.contains(raya + QStringLiteral("DATA: 050126 LANÇAMENTO: 000001") + raya));
    EXPECT_TRUE(
        l.contains(QStringLiteral("TC N.COMPR. CONTA        NOME DA CONTA                                   "
                                  "DEBITOS              CREDITOS CONCEITO")));
    EXPECT_TRUE(l.last().startsWith(QStringLiteral("TOTAL DEBITOS E CREDITOS:")));
    // Pais is blanked before the reduced journal is tested, so the two settings are checked
    // separately.
    p.Pais = QStringLiteral(" ");
    p.DiarioReducido = QStringLiteral("S");
    l = Lineas(Opciones(TipoListado::Diario));
    // The header is a line of dashes, and the company's name is not printed.
    EXPECT_EQ(l.first(), QString(131, u'-'));
    EXPECT_TRUE(l.filter(QStringLiteral("Pag.N.:")).isEmpty());
}

TEST_P(ListadosMovimientos, PresupuestoUsaSusCabecerasYSuCuentaDeResultados) {
    ParametrosGenerales& p = Sesion().Parametros;
    // The budget structure is set to '212' padded to ten characters, and '2' becomes the budget
    // results account.
    p.EstructuraCuentasP = QStringLiteral("212").leftJustified(10);
    p.CtaResultado1P = QStringLiteral("2");
    // Two budget accounts and one balanced budget entry of 700, with its header text in ASIENTPC.
    Ejecuta(QStringLiteral(
        "INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, CODMONEDA) VALUES ('101', 'Caja "
        "presupuestada', 'S', 'L')"));
    Ejecuta(QStringLiteral(
        "INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, CODMONEDA) VALUES ('201', 'Ventas "
        "presupuestadas', 'S', 'L')"));
    // A books header with the same date and number must not lend its text.
    Ejecuta(QStringLiteral("INSERT INTO ASIENTPC (FECHA, ASIENTO, TEXTO) VALUES ('2026-01-05', '000001', "
                           "'PRESUPUESTO DE VENTAS')"));
    Ejecuta(
        QStringLiteral("INSERT INTO ASIENTPI (FECHA, ASIENTO, RNG, CUENTA, DH, IMPLOCAL, IMPSLOCAL, IMPEXTR, "
                       "IMPSEXTR) VALUES ('2026-01-05', '000001', '0001', '101', 'D', 700, 700, 0, 0)"));
    Ejecuta(
        QStringLiteral("INSERT INTO ASIENTPI (FECHA, ASIENTO, RNG, CUENTA, DH, IMPLOCAL, IMPSLOCAL, IMPEXTR, "
                       "IMPSEXTR) VALUES ('2026-01-05', '000001', '0002', '201', 'H', 700, -700, 0, 0)"));
    // Mode 'CP' with level 2 prints the entry text with its 700 totals. The books' entry text
    // VENTA CONTADO must not appear, even though a books header shares this date and number.
    OpcionesListado o = Opciones(TipoListado::Diario);
    o.modo = QStringLiteral("CP");
    o.nivel = 2;
    const QStringList diario = Lineas(o);
    EXPECT_TRUE(diario.contains(QStringLiteral("PRESUPUESTO DE VENTAS").leftJustified(59) +
                                QStringLiteral("700,00").rightJustified(21) + u' ' +
                                QStringLiteral("700,00").rightJustified(21)));
    EXPECT_TRUE(diario.filter(QStringLiteral("VENTA CONTADO")).isEmpty());
    o = Opciones(TipoListado::Balance);
    o.modo = QStringLiteral("CP");
    const QStringList balance = Lineas(o);
    // ASSERT_GT checks that the results heading was found and is not the first line. Account 201
    // must come after it and 101 before it.
    const qsizetype resultados =
        balance.indexOf(QRegularExpression(QStringLiteral(" *Estado de Resultados.*")));
    ASSERT_GT(resultados, 0) << balance.join(u'\n').toStdString();
    EXPECT_GT(balance.indexOf(QRegularExpression(QStringLiteral("201 .*"))), resultados);
    EXPECT_LT(balance.indexOf(QRegularExpression(QStringLiteral("101 .*"))), resultados);
}

TEST_P(ListadosMovimientos, SinBalanceoListaSoloLosQueNoBalancean) {
    OpcionesListado o = Opciones(TipoListado::Diario);
    // Only entry 000004 is listed, with debits of 100,00 and credits of 99,99; the balanced entry
    // 000003 and all others are left out.
    o.sinBalanceo = true;
    const QStringList l = Lineas(o);
    const QString raya(50, u'-');
    EXPECT_FALSE(l.contains(raya + QStringLiteral("FECHA: 280226   ASIENTO: 000003") + raya));
    EXPECT_TRUE(l.contains(raya + QStringLiteral("FECHA: 280226   ASIENTO: 000004") + raya));
    EXPECT_TRUE(l.contains(QStringLiteral("GASTOS A REGULARIZAR").leftJustified(59) +
                           QStringLiteral("100,00").rightJustified(21) + u' ' +
                           QStringLiteral("99,99").rightJustified(21)));
    EXPECT_EQ(l.filter(QStringLiteral("ASIENTO: ")).size(), 1);
}

TEST_P(ListadosMovimientos, SumasYSaldosTerminaCadaColumnaEnSuLugar) {
    const QStringList l = Lineas(Opciones(TipoListado::SumasSaldos));
    const QString caja = LineaQueEmpieza(l, QStringLiteral("11001 "));
    // Worked example for Caja: the name fills 44 columns and the previous balance 21, ending at
    // 65. Debits and credits take 22 each, ending at 87 and 109. A balance of zero or more ends at
    // 128, and a negative one at 131.
    EXPECT_EQ(caja.left(65), QStringLiteral("11001        Caja").leftJustified(44) +
                                 QStringLiteral("10.000,00").rightJustified(21)); // P ends at 65
    EXPECT_EQ(caja.mid(65, 22), QStringLiteral("1.210,00").rightJustified(22));   // D at 87
    EXPECT_EQ(caja.mid(87, 22), QStringLiteral("8.199,99").rightJustified(22));   // C at 109
    EXPECT_EQ(caja.mid(109), QStringLiteral("3.010,01").rightJustified(19));      // B >= 0 at 128
    EXPECT_EQ(LineaQueEmpieza(l, QStringLiteral("21001 ")).mid(109),
              QStringLiteral("-1.300,00").rightJustified(22)); // B < 0 at 131
    // Previous balance, debits and credits add up: the closing entry is left out.
    EXPECT_EQ(LineaQueEmpieza(l, QStringLiteral("TOTALES")).mid(65, 44),
              QStringLiteral("10.810,00").rightJustified(22) +
                  QStringLiteral("10.809,99").rightJustified(22));
}

TEST_P(ListadosMovimientos, MascaraDeCuentas) {
    for (const TipoListado tipo : {TipoListado::SumasSaldos, TipoListado::Balance}) {
        OpcionesListado o = Opciones(tipo);
        // '/1' works as a mask: the listed codes all have 1 as their second digit, and the omitted
        // ones have 2.
        o.cuentaDesde = QStringLiteral("/1");
        const QString texto = QString::fromLatin1(Produce(o));
        for (const char* listada : {"11001", "21001", "41002", "51002"})
            EXPECT_TRUE(texto.contains(QLatin1String(listada) + u' ')) << listada;
        for (const char* omitida : {"12001", "52001"})
            EXPECT_FALSE(texto.contains(QLatin1String(omitida))) << omitida;
    }
}

TEST_P(ListadosMovimientos, AjustadoAlCierreLlevaElSaldoAnteriorPorLaRazonDeIndices) {
    OpcionesListado o = Opciones(TipoListado::Balance);
    o.valuacion = 3;
    // At closing, 12001 shows 1.250,00 against its 1.000,00 when the ratio stays at 1, so the
    // company's indexes give a ratio of 1,25.
    EXPECT_TRUE(LineaQueEmpieza(Lineas(o), QStringLiteral("12001 ")).contains(QStringLiteral(" 1.250,00 ")));
    // An index that fell leaves the ratio at 1.
    Ejecuta(QStringLiteral("UPDATE TABLASC SET FUNCION = '200' WHERE CLAVE = 'CG101202503'"));
    Ejecuta(QStringLiteral("UPDATE TABLASC SET FUNCION = '160' WHERE CLAVE = 'CG101202603'"));
    EXPECT_TRUE(LineaQueEmpieza(Lineas(o), QStringLiteral("12001 ")).contains(QStringLiteral(" 1.000,00 ")));
}

TEST_P(ListadosMovimientos, AjustePorInflacionEnSuColumna) {
    const OpcionesListado o = Opciones(TipoListado::Ajuste);
    const QString arriba = LineaQueEmpieza(Lineas(o), QStringLiteral("12001 "));
    // For 12001, the columns from 43 hold 1.000,00, an adjustment of 200,00, 0,00 and 1.200,00.
    EXPECT_EQ(arriba.mid(43),
              QStringLiteral("1.000,00").rightJustified(22) + QStringLiteral("200,00").rightJustified(22) +
                  QStringLiteral("0,00").rightJustified(22) + QStringLiteral("1.200,00").rightJustified(22));
    // Setting SALAJUSACT to 900 moves the adjustment: the two middle columns become 0,00 and
    // 100,00.
    Ejecuta(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 900 WHERE NROCUENTA = '12001'"));
    const QString abajo = LineaQueEmpieza(Lineas(o), QStringLiteral("12001 "));
    EXPECT_EQ(abajo.mid(65, 44),
              QStringLiteral("0,00").rightJustified(22) + QStringLiteral("100,00").rightJustified(22));
}

TEST_P(ListadosMovimientos, ValoresTecleadosNoCambianLaConsulta) {
    OpcionesListado o = Opciones(TipoListado::Mayor);
    // Bounds holding quotes, SQL words and comment marks must not make the listing fail or record
    // a message. Afterwards, Sumas y Saldos still shows Caja exactly once.
    o.cuentaDesde = QStringLiteral("1' OR '1'='1");
    o.cuentaHasta = QStringLiteral("2'; DELETE FROM CUENTAS; --");
    bool terminado = false;
    Produce(o, QStringLiteral("A"), &terminado);
    EXPECT_TRUE(terminado) << port.Textos().join(u'|').toStdString();
    OpcionesListado diario = Opciones(TipoListado::Diario);
    diario.asientoDesde = QStringLiteral("1' OR '1'='1");
    Produce(diario, QStringLiteral("A"), &terminado);
    EXPECT_TRUE(terminado);
    EXPECT_TRUE(port.registros.empty());
    EXPECT_EQ(QString::fromLatin1(Produce(Opciones(TipoListado::SumasSaldos))).count(QStringLiteral("Caja")),
              1);
}

TEST_P(ListadosMovimientos, SinRenglonesNoDejaArchivoEInterrumpidoTampoco) {
    OpcionesListado vacio = Opciones(TipoListado::SumasSaldos);
    // No account starts at or after '9', so the output is empty but the listing still counts as
    // finished.
    vacio.cuentaDesde = QStringLiteral("9");
    bool terminado = false;
    EXPECT_TRUE(Produce(vacio, QStringLiteral("A"), &terminado).isEmpty());
    EXPECT_TRUE(terminado);
    // Stopped at the tenth line: nothing is kept.
    int lineas = 0;
    // interrumpe returns true on its tenth call. The output is empty, terminado is false and
    // exactly ten calls are made, so no check is made after the stop.
    interrumpe = [&] { return ++lineas == 10; };
    EXPECT_TRUE(Produce(Opciones(TipoListado::Mayor), QStringLiteral("A"), &terminado).isEmpty());
    EXPECT_FALSE(terminado);
    EXPECT_EQ(lineas, 10);
}

// Outside a transaction the lines are read ahead on a connection of their own; inside one, on
// the session's, which also sees the transaction's own entries. When reading ahead fails, the
// listing reads again on the session's connection from where it was. Every way gives the same
// listing, and nothing is told to the person.
TEST_P(ListadosMovimientos, LosRenglonesDanElMismoListadoLeidosDeCualquierModo) {
    const OpcionesListado mayor = Opciones(TipoListado::Mayor);
    const OpcionesListado diario = Opciones(TipoListado::Diario);
    const QByteArray m = Produce(mayor), d = Produce(diario);
    ASSERT_TRUE(m.contains("SUELDOS DE DICIEMBRE"));

    // A transaction is opened with 'B' at depth 1. The outputs must equal the ones made outside
    // it, and an entry added inside it must show in both kinds before the rollback with 'R'.
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_EQ(cn().profundidad, 1);
    EXPECT_EQ(Produce(mayor), m);
    EXPECT_EQ(Produce(diario), d);
    Asiento(Dia(2026, 3, 20), "000002", "ALQUILER DE COCHERA",
            {{"51002", "D", "50", "0"}, {"11001", "H", "50", "0"}});
    EXPECT_TRUE(Produce(mayor).contains("ALQUILER DE COCHERA"));
    EXPECT_TRUE(Produce(diario).contains("FECHA: 200326   ASIENTO: 000002"));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("R")));

    // A second connection that cannot be opened.
    ConfiguracionBD& c = cn().Config();
    // Appending a suffix to the file name, or to the server when there is no file, makes the
    // second connection impossible to open. The listing must still give the same output, and the
    // saved configuration is put back afterwards.
    const ConfiguracionBD guardada = c;
    (c.ArchivoBase.isEmpty() ? c.Servidor : c.ArchivoBase) += QStringLiteral("_NO_EXISTE");
    EXPECT_EQ(Produce(mayor), m);
    EXPECT_EQ(Produce(diario), d);
    c = guardada;
    EXPECT_TRUE(port.registros.empty());
}

// A read ahead that fails after whole blocks were delivered: the listing goes on from the next
// line. The second connection is pointed at a copy of the file whose last line cannot be read.
TEST_P(ListadosMovimientos, UnaLecturaAnticipadaCortadaSigueDesdeElRenglonSiguiente) {
    // Only SQLite can copy its database file with VACUUM INTO, so other products skip.
    if (empresa->Motor() != u"SQLITE") GTEST_SKIP() << "la copia del archivo es propia de SQLite";
    RegistroAsiento cabecera;
    cabecera.FECHA = Dia(2026, 3, 25);
    cabecera.ASIENTO = QStringLiteral("000003");
    cabecera.TEXTO = QStringLiteral("CAJA CHICA");
    cabecera.ORIGEN = QStringLiteral("CC");
    Recordset rs;
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B")));
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), cabecera, QStringLiteral("ASIENTOC")));
    // 1100 lines alternating D and H with amounts 1 to 1100 and 'Vale nnnn' concepts, committed
    // with 'C'. This gives enough lines for whole blocks to arrive before the last one.
    for (int i = 1; i <= 1100; ++i) {
        RegistroAsiento r;
        r.FECHA = cabecera.FECHA;
        r.ASIENTO = cabecera.ASIENTO;
        r.RNG = QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'));
        r.CUENTA = QStringLiteral("11001");
        r.DH = i % 2 ? QStringLiteral("D") : QStringLiteral("H");
        r.IMPLOCAL = Importe::DeEntero(i);
        r.CONCEPTO = QStringLiteral("Vale ") + r.RNG;
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C")));
    const OpcionesListado mayor = Opciones(TipoListado::Mayor);
    const OpcionesListado diario = Opciones(TipoListado::Diario);
    const QByteArray m = Produce(mayor), d = Produce(diario);
    ASSERT_TRUE(m.contains("Vale 1100"));

    const QString copia = empresa->Directorio() + QStringLiteral("Copia.db");
    Ejecuta(QStringLiteral("VACUUM INTO '") + copia + u'\'');
    ConfiguracionBD& c = cn().Config();
    const ConfiguracionBD guardada = c;
    c.Servidor = copia;
    {
        // The scope closes the extra connection before the listings read the copy.
        Conexion otra(QStringLiteral("Copia"));
        ASSERT_EQ(AbreBaseDatos(otra, c, {}), 0);
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("UPDATE ASIENTOI SET IMPLOCAL = 'x' WHERE RNG = '1100'"), otra));
    }
    // Both listings must equal the outputs read before the copy was broken, with no message
    // recorded.
    EXPECT_EQ(Produce(mayor), m);
    EXPECT_EQ(Produce(diario), d);
    c = guardada;
    EXPECT_TRUE(port.registros.empty());
}

// Entry numbers of digits go by one integer, any other by its text; neither may take another
// entry's text.
TEST(TextosAsientos, CadaAsientoDaSuTexto) {
    // Fecha is numeric, so dia + 1 is the next day and dia + 0.5 is a key distinct from dia.
    // Numbers differing only in leading zeros, letters, seven digits, the highest six-digit number
    // and an empty number each keep their own text.
    const Fecha dia = DateAFecha(QDate(2026, 3, 2));
    const struct {
        Fecha fecha;
        const char* asiento;
        const char* texto;
    } casos[] = {{dia, "000123", "CEROS"},       {dia, "123", "SIN CEROS"}, {dia + 1, "000123", "OTRO DIA"},
                 {dia, "A-0123", "CON LETRAS"},  {dia, "1234567", "SIETE"}, {dia + 0.5, "000123", "MEDIODIA"},
                 {dia, "999999", "EL MAS ALTO"}, {dia, "", "SIN NUMERO"}};
    TextosAsientos t;
    for (const auto& c : casos)
        t.Agrega(c.fecha, QString::fromLatin1(c.asiento), QString::fromLatin1(c.texto));
    for (const auto& c : casos)
        EXPECT_EQ(t.Texto(c.fecha, QString::fromLatin1(c.asiento)), QString::fromLatin1(c.texto))
            << c.asiento;
    // An unknown number or the previous day gives an empty text.
    EXPECT_TRUE(t.Texto(dia, QStringLiteral("000124")).isEmpty());
    EXPECT_TRUE(t.Texto(dia - 1, QStringLiteral("000123")).isEmpty());
}

// Amounts up to 99.999.999.999,99 and their totals fit every column of the movement listings:
// no kind prints stars.
TEST_P(ListadosMovimientos, ImportesGrandesSinEstrellas) {
    Ejecuta(QStringLiteral("UPDATE ASIENTOI SET IMPLOCAL = 99999999999.99, IMPSLOCAL = 99999999999.99 WHERE "
                           "CUENTA = '11001' AND DH = 'D'"));
    Ejecuta(QStringLiteral("UPDATE ASIENTOI SET IMPLOCAL = 99999999999.99, IMPSLOCAL = -99999999999.99 WHERE "
                           "CUENTA = '41001' AND DH = 'H'"));
    for (const TipoListado tipo : {TipoListado::Diario, TipoListado::Mayor, TipoListado::Balance,
                                   TipoListado::SumasSaldos, TipoListado::Ajuste, TipoListado::Gestion}) {
        const QString texto = QString::fromLatin1(Produce(Opciones(tipo)));
        static const QRegularExpression grande(QStringLiteral("\\d\\d\\.\\d{3}\\.\\d{3}\\.\\d{3},\\d\\d"));
        // Every kind but Gestion must print an amount of that form, and no kind may print a '*'.
        if (tipo != TipoListado::Gestion) EXPECT_TRUE(texto.contains(grande)) << static_cast<int>(tipo);
        EXPECT_FALSE(texto.contains(u'*')) << static_cast<int>(tipo);
    }
}

// "Desde Hoja" past the first page still gives the file its column headings, at the top.
TEST_P(ListadosMovimientos, EncabezadosDePlanillaDesdeHojaPosterior) {
    // Twenty lines per sheet spread the Mayor over several pages, and desdeHoja 2 starts the
    // output at the second one.
    lineasHoja = 20;
    const QByteArray completo = Produce(Opciones(TipoListado::Mayor), QStringLiteral("C"));
    desdeHoja = 2;
    const QByteArray desde2 = Produce(Opciones(TipoListado::Mayor), QStringLiteral("C"));
    ASSERT_FALSE(desde2.isEmpty());
    // The first line of the full CSV holds the column headings. The later output must start with
    // the same line, hold it only once and be shorter than the full one.
    const QByteArray encabezados = completo.left(completo.indexOf('\n'));
    EXPECT_TRUE(encabezados.contains("FECHA")) << encabezados.toStdString();
    EXPECT_EQ(desde2.left(desde2.indexOf('\n')), encabezados);
    EXPECT_EQ(desde2.count(encabezados), 1);
    EXPECT_LT(desde2.size(), completo.size());
}

// The style numbers of a workbook's cells in bold.
QSet<int> EstilosEnNegrita(const QString& archivo) {
    // Records, in order, whether each font has a <b> child. It then numbers the xf entries inside
    // cellXfs and keeps those whose fontId is a bold font. enXfs follows both the start and end
    // tags of cellXfs, since name() also matches end elements. An unknown fontId reads as not
    // bold.
    QXmlStreamReader x(LeeMiembroZip(archivo, QStringLiteral("xl/styles.xml")));
    QList<bool> fuentes;
    QSet<int> negritas;
    bool enXfs = false;
    int xf = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"font") fuentes << false;
        if (x.isStartElement() && x.name() == u"b" && !fuentes.isEmpty()) fuentes.back() = true;
        if (x.name() == u"cellXfs") enXfs = x.isStartElement();
        if (enXfs && x.isStartElement() && x.name() == u"xf") {
            if (fuentes.value(x.attributes().value(QStringLiteral("fontId")).toInt())) negritas << xf;
            ++xf;
        }
    }
    return negritas;
}

// Level subtotals are not accounts: in a spreadsheet they come only with the totals, in bold.
TEST_P(ListadosMovimientos, SubtotalesDeNivelEnPlanilla) {
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("x.xlsx"));
    // The level codes of the chart; a row whose first cell is one of them and has numbers is a
    // subtotal.
    const QStringList grupos{"1", "11", "12", "2", "21", "3", "31", "4", "41", "5", "51"};
    for (const TipoListado tipo : {TipoListado::SumasSaldos, TipoListado::Balance})
        for (const int totales : {0, 1}) {
            QFile f(archivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Each kind is written as a workbook ('E'), with and without totals, over the same
            // temporary file.
            f.write(Produce(Opciones(tipo), QStringLiteral("E"), nullptr, totales));
            f.close();
            const QSet<int> negritas = EstilosEnNegrita(archivo);
            const QString hoja =
                QString::fromUtf8(LeeMiembroZip(archivo, QStringLiteral("xl/worksheets/sheet1.xml")));
            ASSERT_FALSE(hoja.isEmpty());
            // Each row: its first cell's text and whether its numbers are in bold.
            double debitos = 0;
            int subtotales = 0, resaltadas = 0;
            for (const auto& fila : FilasPlanilla(archivo)) {
                if (fila.empty()) continue;
                const QString primera = fila.front().valor;
                // A row has numbers when any of its cells is not text.
                const bool conNumeros =
                    std::any_of(fila.begin(), fila.end(), [](const CeldaPlanilla& c) { return !c.texto; });
                if (grupos.contains(primera) && conNumeros) ++subtotales;
                for (const CeldaPlanilla& c : fila) {
                    // Finds the cell's style number in the sheet XML by its reference; a cell
                    // without a style is not bold.
                    const QRegularExpression estilo(QStringLiteral("<c r=\"") + c.referencia +
                                                    QStringLiteral("\" s=\"(\\d+)\""));
                    const auto m = estilo.match(hoja);
                    const bool negrita = m.hasMatch() && negritas.contains(m.captured(1).toInt());
                    // Bold must fall exactly on subtotal rows with numbers and on the TOTALES row.
                    EXPECT_EQ(negrita, (grupos.contains(primera) && conNumeros) || primera == u"TOTALES")
                        << c.referencia.toStdString() << " " << primera.toStdString();
                    if (negrita && !c.texto) ++resaltadas;
                    // Only account rows add to the debits, so their D column must sum to 10810,
                    // the same debit total as the text listing.
                    if (tipo == TipoListado::SumasSaldos && !c.texto && c.referencia.startsWith(u'D') &&
                        primera != u"TOTALES" && !grupos.contains(primera))
                        debitos += c.valor.toDouble();
                }
            }
            // Subtotals and bold numbers appear only when totals are exported.
            EXPECT_EQ(subtotales > 0, totales == 1) << static_cast<int>(tipo);
            EXPECT_EQ(resaltadas > 0, totales == 1) << static_cast<int>(tipo);
            if (tipo == TipoListado::SumasSaldos) EXPECT_DOUBLE_EQ(debitos, 10810.0) << totales;
        }
}

// Instantiates every TEST_P of this fixture once per database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosMovimientos);

} // namespace
