/*
 * Checks the ListadoMaestros listings (accounts, budget accounts, CCostos, ANegocios and
 * subledgers) on every database product the suite is instantiated for. The fixture builds on the
 * subledger company and then edits accounts and cost centres, adds two budget accounts and five
 * title keys, so that each listing option has rows to print. Maestro builds the options,
 * ProduceMaestro runs the listing through the inherited ProduceListado, and Cuerpo cuts the output
 * down to its body lines. The tests compare whole outputs with golden files and check the SQL from
 * ArmaSentenciaMaestro, RangoInvertido, the additional condition, the totals and cancelling.
 */
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/Dorado.h"
#include "reports/ListadoMaestros.h"
#include "reports/tests/EmpresaSubdiarios.h"
#include <QFile>
#include <functional>

namespace {

// The small company with a budget chart of its own for the chart format, control accounts on the
// cost centres and the flags the listings print.
class ListadosMaestros : public PruebaSubdiarios {
protected:
    // Runs the base setup first and returns if it failed fatally, because the edits below need its
    // tables and rows. Accounts starting with 5 get an equivalence of '9' followed by their
    // number, so ordering by equivalence differs from ordering by number. Then 52001 is set to
    // '100', which sorts it before the '9…' ones. Every cost centre except 210 gets 51001 as its
    // control and budget account.
    void SetUp() override {
        PruebaSubdiarios::SetUp();
        if (HasFatalFailure()) return;
        Ejecuta(QStringLiteral(
            "UPDATE CUENTAS SET EQUIVALEN = '9' || NROCUENTA, CODAJUSTE = 'AJ', "
            "IMPUTABLEO = 'N', SUBDIARIO = 'S', CTAPRESUP = '51001' WHERE NROCUENTA LIKE '5%'"));
        Ejecuta(QStringLiteral("UPDATE CUENTAS SET EQUIVALEN = '100' WHERE NROCUENTA = '52001'"));
        Ejecuta(QStringLiteral("UPDATE CCOSTOS SET IMPUTABLE = 'S', IMPUTABLEO = 'N', CONTCTA = 'S', "
                               "CTACONT = '51001', CONTCTP = 'P', CTAPRES = '51001' WHERE CCOSTO <> '210'"));
        Ejecuta(QStringLiteral("INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, SALDOEXTR) "
                               "VALUES ('1110001', 'Caja presupuestada', 'S', 0, 0)"));
        Ejecuta(QStringLiteral("INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, SALDOEXTR) "
                               "VALUES ('1120001', 'Bancos presupuestados', 'S', 0, 0)"));
        // The 'SIN CUENTAS' title is not among the titles PlanDeCuentasIntercalaLosTitulos
        // expects, while the other four are. An ASSERT here returns from SetUp, so a failed key
        // stops the setup.
        for (const auto& [clave, titulo] :
             {std::pair{"CG1311", "ACTIVO"}, std::pair{"CG13111", "DISPONIBILIDADES"},
              std::pair{"CG131111", "CAJA"}, std::pair{"CG131112", "BANCOS"},
              std::pair{"CG1313", "SIN CUENTAS"}})
            ASSERT_TRUE(GrabaClave(QString::fromLatin1(clave), QString::fromLatin1(titulo), cn()));
    }
    // The listing date is fixed so that the golden files do not change from run to run. ajusta,
    // when given, edits the options after these defaults are set.
    static OpcionesMaestro Maestro(TipoMaestro tipo, std::function<void(OpcionesMaestro&)> ajusta = {}) {
        OpcionesMaestro o;
        o.tipo = tipo;
        o.fechaListado = QStringLiteral("31/01/2026");
        if (ajusta) ajusta(o);
        return o;
    }
    // Produces the listing text in format tipo ('A' unless given) and writes the finished flag
    // through terminado when a pointer is passed. exportarTotales decides whether the total's
    // cells are exported; Totales checks this with format 'C'.
    QByteArray ProduceMaestro(const OpcionesMaestro& o, bool* terminado = nullptr,
                              const QString& tipo = QStringLiteral("A"), int exportarTotales = 0) {
        return ProduceListado<ListadoMaestros>(o, tipo, terminado, exportarTotales);
    }
    // The body: the lines after the heading's second dashes line.
    QStringList Cuerpo(const OpcionesMaestro& o) {
        // Splits on CRLF and drops every line up to and including the second line that starts with
        // five dashes. It then drops trailing blank lines and lines starting with a form feed.
        // With fewer than two dash lines, the result is empty.
        QStringList lineas = QString::fromLatin1(ProduceMaestro(o)).split(QStringLiteral("\r\n"));
        int rayas = 0;
        while (!lineas.isEmpty() && rayas < 2)
            if (lineas.takeFirst().startsWith(QStringLiteral("-----"))) ++rayas;
        while (!lineas.isEmpty() && (lineas.last().trimmed().isEmpty() || lineas.last().startsWith(u'\f')))
            lineas.removeLast();
        return lineas;
    }
    // True when the product's read-only mode is anything but NoAdmitido; SqlAdicional expects a
    // sound condition to list only in that case.
    bool LeeSoloLectura() { return Producto(cn().Motor()).soloLectura != ModoSoloLectura::NoAdmitido; }
};

// Every listing kind, byte for byte, the same file on every product.
TEST_P(ListadosMaestros, IgualesALosDorados) {
    struct Caso {
        const char* archivo;
        OpcionesMaestro o;
    };
    const Caso casos[] = {
        {"maestro-cuentas.txt", Maestro(TipoMaestro::Cuentas)},
        {"maestro-cuentas-equivalencia.txt", Maestro(TipoMaestro::Cuentas,
                                                     [](OpcionesMaestro& o) {
                                                         o.orden = u'E';
                                                         o.codigoDesde = QStringLiteral("5");
                                                     })},
        {"maestro-plan-cuentas.txt",
         Maestro(TipoMaestro::Cuentas, [](OpcionesMaestro& o) { o.planCuentas = true; })},
        {"maestro-cuentas-presupuesto.txt", Maestro(TipoMaestro::CuentasPresupuesto)},
        {"maestro-ccostos.txt", Maestro(TipoMaestro::CCostos)},
        {"maestro-ccostos-presupuesto.txt", Maestro(TipoMaestro::CCostos,
                                                    [](OpcionesMaestro& o) {
                                                        o.presupuesto = true;
                                                        o.imputables = true;
                                                    })},
        {"maestro-anegocio.txt", Maestro(TipoMaestro::ANegocios, [](OpcionesMaestro& o) { o.orden = u'A'; })},
        {"maestro-subdiarios.txt", Maestro(TipoMaestro::Subdiarios)},
    };
    // Each case must finish and match its golden file; the file name in the failure message tells
    // which case failed.
    for (const Caso& c : casos) {
        bool terminado = false;
        const QByteArray texto = ProduceMaestro(c.o, &terminado);
        EXPECT_TRUE(terminado) << c.archivo;
        EXPECT_TRUE(IgualAlDorado(texto, QString::fromLatin1(c.archivo)));
    }
    // No message may have been recorded during any case; on failure, the recorded texts are
    // printed joined by '|'.
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'|').toStdString();
}

// Titles print only above the accounts that fall under them, each followed by an empty line, and an
// account printed since the last title puts an empty line before the next one.
TEST_P(ListadosMaestros, PlanDeCuentasIntercalaLosTitulos) {
    // Budget accounts up to code '2', printed as a chart. The expected body indents each title by
    // its level and puts an empty line after every title. The Caja account is followed by an empty
    // line before the BANCOS title.
    const QStringList cuerpo = Cuerpo(Maestro(TipoMaestro::CuentasPresupuesto, [](OpcionesMaestro& o) {
        o.planCuentas = true;
        o.codigoHasta = QStringLiteral("2");
    }));
    const QStringList esperado{
        QStringLiteral("1 ACTIVO"),
        QString(),
        QStringLiteral("11  DISPONIBILIDADES"),
        QString(),
        QStringLiteral("111   CAJA"),
        QString(),
        QStringLiteral("1110001      Caja presupuestada"),
        QString(),
        QStringLiteral("112   BANCOS"),
        QString(),
        QStringLiteral("1120001      Bancos presupuestados"),
    };
    EXPECT_EQ(cuerpo, esperado);
}

// The statement: bounds through the literal builders, "Hasta" padded with "z", an empty "Desde"
// dropped, the additional condition and the orders; what cannot be built is refused with its reason.
TEST_P(ListadosMaestros, Sentencias) {
    // The product's configuration is passed to ArmaSentenciaMaestro together with the session
    // parameters.
    const ConfiguracionBD& c = cn().Config();
    struct Caso {
        OpcionesMaestro o;
        const char* sql;
        const char* rechazo;
    };
    const Caso casos[] = {
        {Maestro(TipoMaestro::Cuentas),
         "SELECT * FROM CUENTAS WHERE  NROCUENTA <= 'zzzzzzzzzzzz' ORDER BY NROCUENTA", ""},
        {Maestro(TipoMaestro::Cuentas,
                 [](OpcionesMaestro& o) {
                     // Worked example: ' 1 ' is trimmed to '1'. '1'' is padded with ten 'z' to
                     // twelve characters, and its quote is doubled, giving '1''zzzzzzzzzz'. Order
                     // 'E' sorts by EQUIVALEN and then NROCUENTA, and the additional condition is
                     // trimmed before it is joined.
                     o.codigoDesde = QStringLiteral(" 1 ");
                     o.codigoHasta = QStringLiteral("1'");
                     o.nombreDesde = QStringLiteral("B");
                     o.equivalenciaHasta = QStringLiteral("9");
                     o.orden = u'E';
                     o.sqlAdicional = QStringLiteral(" IMPUTABLE = 'S' ");
                 }),
         "SELECT * FROM CUENTAS WHERE NROCUENTA >= '1' AND NROCUENTA <= '1''zzzzzzzzzz' AND  NOMCUENTA>='B' "
         "AND  "
         "EQUIVALEN<='9zzzzzzzz' AND IMPUTABLE = 'S' ORDER BY EQUIVALEN,NROCUENTA",
         ""},
        {Maestro(TipoMaestro::CuentasPresupuesto, [](OpcionesMaestro& o) { o.orden = u'A'; }),
         "SELECT * FROM CUENTAP WHERE  NROCUENTA <= 'zzzzzzzzzzzz' ORDER BY NOMCUENTA", ""},
        {Maestro(TipoMaestro::CCostos), "SELECT * FROM CCOSTOS ORDER BY CCOSTO", ""},
        {Maestro(TipoMaestro::CCostos,
                 [](OpcionesMaestro& o) {
                     // For CCostos, imputables adds IMPUTABLE = 'S'. Order 'X' groups by the first
                     // character with LEFT$ and then sorts by name. With no bound at all, CCostos
                     // gets no WHERE, unlike Cuentas.
                     o.imputables = true;
                     o.codigoDesde = QStringLiteral("1");
                     o.orden = u'X';
                 }),
         "SELECT * FROM CCOSTOS WHERE IMPUTABLE = 'S' AND  CCOSTO>='1' ORDER BY LEFT$(CCOSTO,1), NOMBRE", ""},
        {Maestro(TipoMaestro::ANegocios,
                 [](OpcionesMaestro& o) {
                     o.sqlAdicional = QStringLiteral("NOMBRE <> 'X'");
                     o.orden = u'A';
                 }),
         "SELECT * FROM CCOSTO2 WHERE NOMBRE <> 'X' ORDER BY NOMBRE", ""},
        {Maestro(TipoMaestro::Subdiarios,
                 [](OpcionesMaestro& o) {
                     // For Subdiarios, imputables adds no condition. The name bound is padded with
                     // 'z' like the code bounds.
                     o.imputables = true;
                     o.nombreHasta = QStringLiteral("M");
                     o.orden = u'X';
                 }),
         "SELECT * FROM SUBDIARI WHERE  NOMBRE<='Mzzzzzzzzzzzzzzzzzzzzzzzzzzzzz' ORDER BY LEFT$(NUMERO,1), "
         "NOMBRE",
         ""},
        {Maestro(TipoMaestro::CCostos,
                 [](OpcionesMaestro& o) { o.sqlAdicional = QStringLiteral("1=1; DELETE FROM CCOSTOS"); }),
         "", "Error en la sintaxis de SQL Adic."},
    };
    // An accepted statement has an empty rechazo, and a refused one has an empty sql; the case
    // with ';' is refused with the syntax message.
    for (const Caso& x : casos) {
        const SentenciaMaestro s = ArmaSentenciaMaestro(x.o, Sesion().Parametros, c);
        EXPECT_EQ(s.sql, QString::fromLatin1(x.sql));
        EXPECT_EQ(s.rechazo, QString::fromUtf8(x.rechazo));
    }
    // The group order needs the first level's length; the message names the setting.
    for (const auto& [tipo, nombre] : {std::pair{TipoMaestro::CCostos, "LongitudCCosto"},
                                       std::pair{TipoMaestro::ANegocios, "LongitudANegocio"}}) {
        // Both length settings are blanked, so each pass makes order 'X' impossible for its own
        // kind and checks that the message names the right setting.
        ParametrosGenerales p = Sesion().Parametros;
        p.LongitudCCosto = p.LongitudANegocio = QStringLiteral(" ");
        const SentenciaMaestro s =
            ArmaSentenciaMaestro(Maestro(tipo, [](OpcionesMaestro& o) { o.orden = u'X'; }), p, c);
        EXPECT_TRUE(s.sql.isEmpty());
        EXPECT_TRUE(s.rechazo.contains(QLatin1String(nombre))) << s.rechazo.toStdString();
    }
}

// As the cases show, an empty bound on either side is never inverted, and surrounding spaces are
// ignored (' 2' against '2 '). '11' to '1' is inverted while '1' to '11' is not, and letters
// compare like digits ('B' to 'A').
TEST_P(ListadosMaestros, RangosInvertidos) {
    struct Caso {
        const char* desde;
        const char* hasta;
        bool invertido;
    };
    const Caso casos[] = {{"2", "1", true}, {"11", "1", true},   {"1", "11", false}, {"", "1", false},
                          {"5", "", false}, {" 2", "2 ", false}, {"B", "A", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(RangoInvertido(QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta), 12), c.invertido)
            << c.desde << " " << c.hasta;
}

// By first-level group (LEFT$ rewritten for each product), and by name within it.
TEST_P(ListadosMaestros, AgrupadoPorPrimerNivelYNombre) {
    QStringList codigos;
    // Keeps each body line that starts with neither a space nor a dash and takes its first twelve
    // characters as the code. In the expected order, 210 comes before 202 inside group 2, so names
    // and not codes order the rows within a group.
    for (const QString& l : Cuerpo(Maestro(TipoMaestro::CCostos, [](OpcionesMaestro& o) { o.orden = u'X'; })))
        if (!l.startsWith(u' ') && !l.startsWith(u'-')) codigos << l.left(12).trimmed();
    EXPECT_EQ(codigos, (QStringList{"101", "102", "201", "210", "202", "ADM"}));
}

// A bad condition tells so, leaves no file and ends the listing; a ";" never reaches the
// database; a sound one filters. A product that cannot read-only refuses any condition.
TEST_P(ListadosMaestros, SqlAdicional) {
    struct Caso {
        const char* condicion;
        bool lista;
    };
    const Caso casos[] = {
        {"CODIMP = 'RI'", true}, {"CODIMP = = 'RI'", false}, {"1=1; DELETE FROM SUBDIARI", false}};
    // Each case clears the recorded messages first, so the size check below counts only that
    // case's message.
    for (const Caso& c : casos) {
        port.registros.clear();
        bool terminado = true;
        const QByteArray texto = ProduceMaestro(
            Maestro(TipoMaestro::Subdiarios,
                    [&](OpcionesMaestro& o) { o.sqlAdicional = QString::fromLatin1(c.condicion); }),
            &terminado);
        // A sound condition is expected to list only where read-only is admitted; elsewhere every
        // condition is refused.
        const bool lista = c.lista && LeeSoloLectura();
        EXPECT_EQ(terminado, lista) << c.condicion;
        if (lista) {
            EXPECT_TRUE(texto.contains("FERRETERIA LOS ANDES")) << c.condicion;
            EXPECT_FALSE(texto.contains("GOMEZ JUAN CARLOS")) << c.condicion;
            continue;
        }
        // A refused condition leaves no text and exactly one message, titled for the subledger
        // listing. Its text is checked only where read-only is admitted or the condition holds a
        // ';'.
        EXPECT_TRUE(texto.isEmpty()) << c.condicion;
        ASSERT_EQ(port.registros.size(), 1u) << c.condicion;
        if (LeeSoloLectura() || QByteArray(c.condicion).contains(';'))
            EXPECT_EQ(port.registros[0].texto, QStringLiteral("Error en la sintaxis de SQL Adic."));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Listado de Subdiarios"));
    }
    // Six subledgers remain after all cases, so the DELETE after ';' did not run.
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM SUBDIARI");
    AbreRecordset(rs, sql, cn());
    EXPECT_EQ(rs.Entero(QStringLiteral("N")), 6);
}

// The subledgers have no total; the cost centres have one only when a page was printed.
TEST_P(ListadosMaestros, Totales) {
    const QStringList subdiarios = Cuerpo(Maestro(TipoMaestro::Subdiarios));
    EXPECT_FALSE(subdiarios.join(u'\n').contains(QStringLiteral("TOTAL")));
    bool terminado = true;
    // Code 'ADM' sorts before 'B' and digits sort before letters, so this bound selects no cost
    // centre, no page is printed and no TOTAL is expected.
    const QByteArray vacio = ProduceMaestro(
        Maestro(TipoMaestro::CCostos, [](OpcionesMaestro& o) { o.codigoDesde = QStringLiteral("B"); }),
        &terminado);
    EXPECT_FALSE(vacio.contains("TOTAL"));
    const QStringList ccostos = Cuerpo(Maestro(TipoMaestro::CCostos));
    ASSERT_GE(ccostos.size(), 2);
    // The total is the second-to-last body line, and it starts with thirteen spaces.
    EXPECT_TRUE(ccostos[ccostos.size() - 2].startsWith(QString(13, u' ') + QStringLiteral("TOTAL")));
    // The total's cells travel only when totals are exported.
    for (const int exporta : {0, 1}) {
        const QByteArray csv =
            ProduceMaestro(Maestro(TipoMaestro::CCostos), nullptr, QStringLiteral("C"), exporta);
        EXPECT_EQ(csv.contains("TOTAL"), exporta == 1) << exporta;
    }
}

// "&Cancelar" during the listing asks before the next row: No goes on, Yes stops it.
TEST_P(ListadosMaestros, CancelarPregunta) {
    // interrumpe returns true on its second call, so the question is asked once, before the next
    // row, and port.respuestas answers it. With No, the listing finishes and includes PRODUCTOR
    // PEREZ; with Yes, it stops without it and terminado is false.
    for (const bool si : {false, true}) {
        port.registros.clear();
        port.respuestas = {si};
        int pedidos = 0;
        interrumpe = [&pedidos] { return ++pedidos == 2; };
        bool terminado = !si;
        const QByteArray texto = ProduceMaestro(Maestro(TipoMaestro::Subdiarios), &terminado);
        EXPECT_EQ(terminado, !si);
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_EQ(port.registros[0].texto, QStringLiteral("Está seguro que desea\ncancelar el listado?"));
        EXPECT_EQ(texto.contains("PRODUCTOR PEREZ"), !si);
    }
}

// Instantiates every TEST_P of this fixture once per database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ListadosMaestros);

} // namespace
