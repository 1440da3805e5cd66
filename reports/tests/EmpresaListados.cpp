/*
 * Builds the small company that the movement-listing tests run against, and produces listings from
 * it. SetUp fills the session parameters, then inserts accounts, a cost centre and key rows for
 * titles, voucher codes, an account group and indices. Last, it posts entries through Asiento,
 * which writes one header and then its numbered lines. Opciones covers the first quarter of 2026.
 * Produce runs ListadoMovimientos into a temporary file through ProduceListado, and Lineas turns
 * plain-text output into its non-blank lines. Cuenta, Asiento and GrabaClave all write through
 * cn(), so they only work once the base SetUp has run.
 */
#include "reports/tests/EmpresaListados.h"
#include "accounts/Cotizaciones.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/Valores.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "reports/ListadoMovimientos.h"

void PruebaListados::Ejecuta(const QString& sql) {
    // ASSERT_TRUE inside a void helper returns from this helper only, not from the calling test.
    // Streaming the statement puts the failing SQL in the report.
    ASSERT_TRUE(EjecutaSQL(sql, cn())) << sql.toStdString();
}

void PruebaListados::Cuenta(const char* numero, const char* nombre, const char* moneda) {
    // Inserts an imputable account with GENCCOSTO 'N' and every balance at zero. The number and
    // currency are read as Latin-1 and the name as UTF-8, so names such as "Banco cuenta en
    // dólares" keep their accents. Every value becomes an SQL literal through TextoSQL with the
    // connection's configuration.
    const ConfiguracionBD& c = cn().Config();
    Ejecuta(QStringLiteral(
                "INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, IMPUTABLE, CODMONEDA, GENCCOSTO, SALDOLOCAL, "
                "SALDOEXTR, SALAJUSANT, SALAJUSACT, SALEJERANT) VALUES (") +
            TextoSQL(QString::fromLatin1(numero), c) + u',' + TextoSQL(QString::fromUtf8(nombre), c) +
            QStringLiteral(", 'S', ") + TextoSQL(QString::fromLatin1(moneda), c) +
            QStringLiteral(", 'N', 0, 0, 0, 0, 0)"));
}

// Lines: account, "D"/"H", local amount, foreign amount.
void PruebaListados::Asiento(
    Fecha fecha, const char* numero, const char* texto,
    std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> renglones,
    const char* codigo, const char* ccosto) {
    // The header is saved first, with "I" into ASIENTOC. Each line copies cabecera.ASIENTO. If the
    // header fails, the ASSERT returns before any line is written.
    RegistroAsiento cabecera;
    cabecera.FECHA = fecha;
    cabecera.ASIENTO = QString::fromLatin1(numero);
    cabecera.TEXTO = QString::fromUtf8(texto);
    cabecera.ORIGEN = QStringLiteral("CC");
    cabecera.FECHAMOVC = fecha;
    cabecera.USUARIOC = QStringLiteral("CONTADOR");
    Recordset rs;
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), cabecera, QStringLiteral("ASIENTOC")));
    int rng = 0;
    for (const auto& [cuenta, dh, local, extranjero] : renglones) {
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = cabecera.ASIENTO;
        // Line numbers count from 1 and are padded to four digits, so the third line becomes
        // "0003".
        r.RNG = QStringLiteral("%1").arg(++rng, 4, 10, QChar(u'0'));
        r.CUENTA = QString::fromLatin1(cuenta);
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Monto(local);
        r.IMPEXTR = Monto(extranjero);
        r.CODIGO = QString::fromLatin1(codigo);
        r.NUMERO = *codigo ? QStringLiteral("%1").arg(rng * 111, 8, 10, QChar(u'0')) : QString();
        // The cost centre goes on the first line only. In the wages entry, ADM lands on the 51001
        // debit and not on the Caja credit.
        r.CCOSTO = rng == 1 ? QString::fromLatin1(ccosto) : QString();
        // The first line of the opening entry, for example, reads "Renglón 0001 de APERTURA".
        r.CONCEPTO = QStringLiteral("Renglón ") + r.RNG + QStringLiteral(" de ") + cabecera.TEXTO;
        r.FAJUSTE = fecha;
        // A failing line returns from the helper, so the entry's later lines are not written.
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }
}

void PruebaListados::SetUp() {
    PruebaConBase::SetUp();
    // CreaFaltantes must succeed before any insert below. If it fails, the ASSERT ends SetUp.
    ASSERT_TRUE(CreaFaltantes(cn()));
    ContextoSesion& s = Sesion();
    s.UsuarioActual = QStringLiteral("CONTADOR");
    ParametrosGenerales& p = s.Parametros;
    // leftJustified pads to fixed widths: the company name to 40 characters, the structure to 10
    // ("3113" plus six spaces) and the currency name to 9.
    p.NombreEmpresa = QStringLiteral("DISTRIBUIDORA EL ÑANDÚ S.A.").leftJustified(40);
    p.DecimalesImporte = 2;
    // The factor 100 is 10 to the power of DecimalesImporte, 2.
    p.FactorDecimales = 100;
    p.EstructuraCuentas = QStringLiteral("3113").leftJustified(10);
    p.MonedaExtranjera = QStringLiteral("DOLARES").leftJustified(9);
    p.CtaResultado1 = QStringLiteral("4");
    // The adjustment date is 31/03/2026, the same day Opciones uses as the end of the listing.
    p.AjusteHasta = Dia(2026, 3, 31);
    p.Direccion = QStringLiteral("Av. Pellegrini 1234");
    p.Localidad = QStringLiteral("Rosario");
    p.Provincia = QStringLiteral("Santa Fe");

    // Of these twelve accounts, only 11002 is in foreign currency ("E"). The rest take the default
    // "L".
    Cuenta("11001", "Caja");
    Cuenta("11002", "Banco cuenta en dólares", "E");
    Cuenta("12001", "Rodados");
    Cuenta("21001", "Proveedores");
    Cuenta("21002", "IVA Débito fiscal");
    Cuenta("31001", "Capital suscripto");
    Cuenta("31002", "Resultados no asignados");
    Cuenta("41001", "Ventas");
    Cuenta("41002", "Intereses ganados");
    Cuenta("51001", "Sueldos y jornales");
    Cuenta("51002", "Alquileres");
    Cuenta("52001", "Gastos bancarios");
    // Rodados is the only account whose SALAJUSANT, SALAJUSACT and SALEJERANT are not zero.
    Ejecuta(QStringLiteral("UPDATE CUENTAS SET SALAJUSANT = 1100, SALAJUSACT = 1200, SALEJERANT = 1000 WHERE "
                           "NROCUENTA = '12001'"));
    // 51001 is the only account flagged GENCCOSTO 'S'. It is the account the wages entry posts
    // with cost centre ADM, which is inserted next.
    Ejecuta(QStringLiteral("UPDATE CUENTAS SET GENCCOSTO = 'S' WHERE NROCUENTA = '51001'"));
    Ejecuta(
        QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, NOMBRE, SALDOML, SALDOME, SALDOMLP, SALDOMEP) VALUES "
                       "('ADM', 'ADMINISTRACION', 0, 0, 0, 0)"));

    // Titles of every group but "52".
    const char* const titulos[][2] = {{"1", "ACTIVO"},
                                      {"11", "ACTIVO CORRIENTE"},
                                      {"12", "BIENES DE USO"},
                                      {"2", "PASIVO"},
                                      {"21", "DEUDAS"},
                                      {"3", "PATRIMONIO NETO"},
                                      {"31", "CAPITAL Y RESULTADOS"},
                                      {"4", "INGRESOS"},
                                      {"41", "VENTAS E INTERESES"},
                                      {"5", "EGRESOS"},
                                      {"51", "GASTOS DE ADMINISTRACION"}};
    // Each title is stored under "CG031" plus its group code. No row is written for "52", so 52001
    // falls in an untitled group.
    for (const auto& t : titulos)
        ASSERT_TRUE(
            GrabaClave(QStringLiteral("CG031") + QString::fromLatin1(t[0]), QString::fromUtf8(t[1]), cn()));
    // Voucher codes: invoices in set 1, supplier invoices in none.
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG011FC"),
                           QStringLiteral("FACTURA").leftJustified(30) + QStringLiteral("N   SNNNNNNNN"),
                           cn()));
    ASSERT_TRUE(GrabaClave(
        QStringLiteral("CG011FP"),
        QStringLiteral("FACTURA PROVEEDOR").leftJustified(30) + QStringLiteral("N   NNNNNNNNN"), cn()));
    // Group 01: the results, and an account the chart lacks; a budget row is not listed.
    const char* const grupo[][2] = {{"01", "41001        L"},
                                    {"02", "41002        L"},
                                    {"03", "51001        L"},
                                    {"04", "59999        L"},
                                    {"05", "51002        L      S"}};
    // The keys are "CG72101" plus a two-digit row number. "01" is also the group Opciones selects
    // for TipoListado::Gestion.
    for (const auto& g : grupo)
        ASSERT_TRUE(GrabaClave(QStringLiteral("CG72101") + QString::fromLatin1(g[0]),
                               QString::fromLatin1(g[1]), cn()));
    // Index 1 of the closing month and of the same month a year before.
    for (const auto& [periodo, valor] : {std::pair{"202603", 200.0}, std::pair{"202503", 160.0}}) {
        // Only indice1 is set. The record is written by kFormatoIndice into a 100-space string and
        // stored under "CG101" plus the period. The two values give a ratio of 200 / 160 = 1.25
        // over the year.
        RegistroIndice r;
        r.indice1 = valor;
        // The string starts as spaces, so any position the format does not write stays blank.
        QString funcion(100, u' ');
        ASSERT_TRUE(EscribeRegistroFijo(kFormatoIndice, r, funcion));
        ASSERT_TRUE(GrabaClave(QStringLiteral("CG101") + QString::fromLatin1(periodo), funcion, cn()));
    }

    // This entry is dated 15/12/2025, before the listing's start, so it forms the previous
    // balance: Caja 10,000 and Rodados 1,000 against capital 11,000.
    Asiento(Dia(2025, 12, 15), "000001", "APERTURA",
            {{"11001", "D", "10000", "0"}, {"12001", "D", "1000", "0"}, {"31001", "H", "11000", "0"}});
    // Entry numbers restart in each month: January has 000001 to 000003, February 000001 to
    // 000004, and March 000001.
    Asiento(Dia(2026, 1, 5), "000001", "VENTA CONTADO",
            {{"11001", "D", "1210", "0"}, {"41001", "H", "1000", "0"}, {"21002", "H", "210", "0"}}, "FC");
    // Both lines carry 5 in foreign currency. With the 0.1 of the February interest, 11002 ends
    // the quarter at 5,100 local and 5.1 foreign on the debit side.
    Asiento(Dia(2026, 1, 10), "000002", "COMPRA DE DOLARES",
            {{"11002", "D", "5000", "5"}, {"11001", "H", "5000", "5"}});
    Asiento(Dia(2026, 1, 20), "000003", "SUELDOS DE DICIEMBRE",
            {{"51001", "D", "3000", "0"}, {"11001", "H", "3000", "0"}}, "", "ADM");
    Asiento(Dia(2026, 2, 2), "000001", "ALQUILER FEBRERO",
            {{"51002", "D", "800", "0"}, {"21001", "H", "800", "0"}}, "FP");
    Asiento(Dia(2026, 2, 15), "000002", "INTERESES PLAZO FIJO",
            {{"11002", "D", "100", "0.1"}, {"41002", "H", "100", "0.1"}});
    Asiento(Dia(2026, 2, 28), "000003", "COMISIONES BANCARIAS",
            {{"52001", "D", "100", "0"}, {"11001", "H", "100", "0"}});
    // Debits total 100 and credits 99.99, so this entry is off by 0.01.
    Asiento(Dia(2026, 2, 28), "000004", "GASTOS A REGULARIZAR",
            {{"52001", "D", "100", "0"}, {"11001", "H", "99.99", "0"}});
    // The first line has amount 0 on 51002. It comes before the real 500 debit to the same
    // account.
    Asiento(Dia(2026, 3, 10), "000001", "ALQUILER MARZO",
            {{"51002", "D", "0", "0"}, {"51002", "D", "500", "0"}, {"21001", "H", "500", "0"}}, "FP");
    // The closing entry, numbered "(00001" and dated on the last day of the range, moves the 1,000
    // of sales into Resultados no asignados.
    Asiento(Dia(2026, 3, 31), "(00001", "ASIENTO DE CIERRE",
            {{"41001", "D", "1000", "0"}, {"31002", "H", "1000", "0"}});
}

// Every listing type gets the whole quarter, 1 January to 31 March 2026, and a printed date equal
// to the end of the range. Only Gestion also gets group "01".
OpcionesListado PruebaListados::Opciones(TipoListado tipo) {
    OpcionesListado o;
    o.tipo = tipo;
    o.desde = Dia(2026, 1, 1);
    o.hasta = Dia(2026, 3, 31);
    o.fechaListado = QStringLiteral("31/03/2026");
    if (tipo == TipoListado::Gestion) o.grupo = QStringLiteral("01");
    return o;
}

QByteArray PruebaListados::Produce(const OpcionesListado& o, const QString& tipo, bool* terminado,
                                   int exportarTotales) {
    // The fixture's interrumpe, desdeHoja and lineasHoja are applied inside ProduceListado.
    return ProduceListado<ListadoMovimientos>(o, tipo, terminado, exportarTotales);
}

QStringList PruebaListados::LineasDeTexto(const QByteArray& texto) {
    QStringList lineas;
    // The bytes are read as Latin-1 and split on CR LF. Blank lines are dropped, and so is any
    // line that begins with a form feed, together with whatever text follows the feed on that
    // line.
    for (const QString& l : QString::fromLatin1(texto).split(QStringLiteral("\r\n")))
        if (!l.trimmed().isEmpty() && !l.startsWith(u'\f')) lineas << l;
    return lineas;
}

QStringList PruebaListados::Lineas(const OpcionesListado& o) {
    // Uses Produce's default target "A", plain text, since the lines are only split correctly from
    // plain-text output.
    return LineasDeTexto(Produce(o));
}
