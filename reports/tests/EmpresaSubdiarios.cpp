/*
 * Extends the listings company with the subledger vouchers that ListadoSubdiarios reports on.
 * SetUp runs the parent SetUp and stops if it failed fatally. It then sets the cost-centre and
 * business-area structures, adds three accounts, subledger holders, cost centres in two tables,
 * key rows for titles and a credit-note code, and posts vouchers through Comprobante. Comprobante
 * writes one header, then one line per Renglon, each repeating the voucher's code, letter and
 * number and carrying its own tax columns. OpcionesSubd selects January 2026, and ProduceSubd and
 * LineasSubd run the listing the way the parent runs movements.
 */
#include "reports/tests/EmpresaSubdiarios.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/Valores.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "reports/ListadoSubdiarios.h"

void PruebaSubdiarios::Comprobante(Fecha fecha, const char* asiento, const char* codigo, const char* letra,
                                   const char* numero, std::initializer_list<Renglon> renglones,
                                   const char* tipo) {
    // Only the exact type "AP" counts as budget. It sends the header to ASIENTPC instead of
    // ASIENTOC, and tipo is also what the lines are saved with.
    const bool presupuesto = QLatin1String(tipo) == QLatin1String("AP");
    RegistroAsiento cabecera;
    cabecera.FECHA = fecha;
    cabecera.ASIENTO = QString::fromLatin1(asiento);
    // The header text is "COMPROBANTE " plus the number. Vouchers with no number keep just the
    // word and its trailing space.
    cabecera.TEXTO = QStringLiteral("COMPROBANTE ") + QString::fromLatin1(numero);
    cabecera.ORIGEN = QStringLiteral("CC");
    cabecera.FECHAMOVC = fecha;
    cabecera.USUARIOC = QStringLiteral("CONTADOR");
    Recordset rs;
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), cabecera,
                                   presupuesto ? QStringLiteral("ASIENTPC") : QStringLiteral("ASIENTOC")));
    int rng = 0;
    for (const Renglon& x : renglones) {
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = cabecera.ASIENTO;
        // Lines are numbered from 1 and padded to four digits, as in the parent's Asiento.
        r.RNG = QStringLiteral("%1").arg(++rng, 4, 10, QChar(u'0'));
        r.CUENTA = QString::fromLatin1(x.cuenta);
        r.DH = QString::fromLatin1(x.dh);
        r.IMPLOCAL = Monto(x.local);
        r.IMPEXTR = Monto(x.extranjero);
        r.CODIGO = QString::fromLatin1(codigo);
        // Unlike the parent's Asiento, every line of a voucher gets the same CASA, code, number
        // and letter, so the listing can group the lines as one voucher.
        r.CASA = QStringLiteral("0001");
        r.NUMERO = QString::fromLatin1(numero);
        r.LETRA = QString::fromLatin1(letra);
        // Members the initializer omits keep their defaults: "" for subledger, centre and area,
        // "0" for every amount. A line such as {"21002", "H", "210"} therefore carries no tax
        // detail.
        r.SUBDIARIO = QString::fromLatin1(x.subdiario);
        r.CCOSTO = QString::fromLatin1(x.ccosto);
        r.ANEGOC = QString::fromLatin1(x.anegoc);
        r.NETOGRAVADO = Monto(x.neto);
        r.NOGRAVADO = Monto(x.exento);
        r.IVA = Monto(x.iva);
        r.IVANOINS = Monto(x.ivaNoIns);
        r.PERCIBTOS = Monto(x.percepcion);
        r.RETIVA = Monto(x.retencion);
        r.FECEMISION = fecha;
        r.CONCEPTO =
            QStringLiteral("Comprobante ") + QString::fromLatin1(codigo) + u' ' + QString::fromLatin1(numero);
        r.FAJUSTE = fecha;
        // Each line is saved with the voucher type: "AS" by default, "AP" for the budget. A
        // failure returns from the helper and skips the remaining lines.
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QString::fromLatin1(tipo), false));
    }
}

void PruebaSubdiarios::SetUp() {
    PruebaListados::SetUp();
    // A failed ASSERT in the parent SetUp only returns from that function. This check keeps the
    // inserts below from running on a half-built company.
    if (HasFatalFailure()) return;
    ParametrosGenerales& p = Sesion().Parametros;
    // The structure strings are padded to ten characters, like the parent's account structure.
    // Both lengths are the single character "1".
    p.EstructuraCCostos = QStringLiteral("212").leftJustified(10);
    p.LongitudCCosto = QStringLiteral("1");
    p.EstructuraANegocio = QStringLiteral("211").leftJustified(10);
    p.LongitudANegocio = QStringLiteral("1");
    // These three accounts are the receivables, purchase VAT and perception accounts that the
    // vouchers below post to.
    Cuenta("11003", "Deudores por ventas");
    Cuenta("21003", "IVA Crédito fiscal");
    Cuenta("21004", "Percepciones sufridas");
    const ConfiguracionBD& c = cn().Config();
    // V004 gets no voucher. V003's category "ZZ" is the unknown one. P001 is the supplier whose
    // number does not begin with "C".
    const char* const subdiarios[][4] = {{"V001", "FERRETERIA LOS ANDES S.R.L.", "RI", "30-71234567-1"},
                                         {"V002", "GOMEZ JUAN CARLOS", "CF", ""},
                                         {"V003", "COOPERATIVA DEL SUR", "ZZ", "30-50001111-9"},
                                         {"V004", "CLIENTE SIN MOVIMIENTOS", "RI", ""},
                                         {"C001", "ACEROS DEL LITORAL S.A.", "RI", "30-60000002-3"},
                                         {"P001", "PRODUCTOR PEREZ", "RM", "20-12345678-9"}};
    for (const auto& s : subdiarios)
        Ejecuta(QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE, CODIMP, CUIT) VALUES (") +
                TextoSQL(QString::fromLatin1(s[0]), c) + u',' + TextoSQL(QString::fromUtf8(s[1]), c) + u',' +
                TextoSQL(QString::fromLatin1(s[2]), c) + u',' + TextoSQL(QString::fromLatin1(s[3]), c) +
                u')');
    // Five centres go into CCOSTOS and two into CCOSTO2. The two CCOSTO2 codes, A1 and B1, appear
    // as business areas on the sales lines.
    const char* const centros[][3] = {
        {"CCOSTOS", "101", "FABRICA"},        {"CCOSTOS", "102", "MANTENIMIENTO"},
        {"CCOSTOS", "201", "ADMINISTRACION"}, {"CCOSTOS", "202", "TESORERIA"},
        {"CCOSTOS", "210", "COMERCIAL"},      {"CCOSTO2", "A1", "MAYORISTA"},
        {"CCOSTO2", "B1", "MINORISTA"}};
    // The table name comes straight from the first column of each row; only the code and name go
    // through TextoSQL.
    for (const auto& x : centros)
        Ejecuta(QStringLiteral("INSERT INTO ") + QString::fromLatin1(x[0]) +
                QStringLiteral(" (CCOSTO, NOMBRE, SALDOML, SALDOME, SALDOMLP, SALDOMEP) VALUES (") +
                TextoSQL(QString::fromLatin1(x[1]), c) + u',' + TextoSQL(QString::fromLatin1(x[2]), c) +
                QStringLiteral(", 0, 0, 0, 0)"));
    // Section names and level titles; "2" has a section name but no level title.
    for (const auto& [clave, funcion] :
         {std::pair{"CG0211", "PLANTA INDUSTRIAL"}, std::pair{"CG0212", "ADMINISTRACION Y VENTAS"},
          std::pair{"CG1511", "PRODUCCION"}, std::pair{"CG2211", "CANAL ESPECIAL"},
          std::pair{"CG221A", "CANAL MAYORISTA"}, std::pair{"CG221B", "CANAL MINORISTA"},
          std::pair{"CG251A", "VENTAS MAYORISTAS"}})
        ASSERT_TRUE(GrabaClave(QString::fromLatin1(clave), QString::fromLatin1(funcion), cn()));
    // The credit-note code gets only its padded name, with nothing after the 30 characters, unlike
    // the FC and FP rows the parent stores.
    ASSERT_TRUE(
        GrabaClave(QStringLiteral("CG011NC"), QStringLiteral("NOTA DE CREDITO").leftJustified(30), cn()));

    // Dated 20/12/2025, before OpcionesSubd's range, so it forms a previous balance for centre
    // 101.
    Comprobante(Dia(2025, 12, 20), "000090", "FC", "A", "00000090",
                {{"51001", "D", "400", "0", "", "101"}, {"11001", "H", "400"}});
    // Sales: registered, final consumer, a credit note, an unknown category with a stored amount
    // below its detail, a withholding, and a customer missing from the master.
    Comprobante(Dia(2026, 1, 5), "000101", "FC", "A", "00000123",
                {{"11003", "D", "1210", "0", "V001", "", "A1", "1000", "0", "210"},
                 {"41001", "H", "1000", "0", "", "101", "A1"},
                 {"21002", "H", "210"}});
    // A letter-B sale to the final consumer V002: 500 net plus 105 VAT gives the 605 debit, with
    // business area B1 on both customer and sales lines.
    Comprobante(Dia(2026, 1, 5), "000102", "FC", "B", "00000124",
                {{"11003", "D", "605", "0", "V002", "", "B1", "500", "0", "105"},
                 {"41001", "H", "500", "0", "", "102", "B1"},
                 {"21002", "H", "105"}});
    // The credit note reverses part of the first V001 invoice, so the sides swap: 100 net and 21
    // VAT are debited, and the customer is credited 121.
    Comprobante(Dia(2026, 1, 12), "000103", "NC", "A", "00000007",
                {{"41001", "D", "100", "0", "", "101"},
                 {"21002", "D", "21"},
                 {"11003", "H", "121", "0", "V001", "", "", "100", "0", "21"}});
    // The customer line's detail says 1,000 net and 210 VAT, but sales store only 790. The voucher
    // still balances: 790 + 210 = 1,000.
    Comprobante(Dia(2026, 1, 12), "000104", "FC", "A", "00000125",
                {{"11003", "D", "1000", "0", "V003", "", "", "1000", "0", "210"},
                 {"41001", "H", "790", "0", "", "102"},
                 {"21002", "H", "210"}});
    // The sixth tax figure on the customer line is RETIVA 50, so the debit is 1,000 + 210 − 50 =
    // 1,160. All of it is credited to sales, with no VAT line.
    Comprobante(Dia(2026, 1, 15), "000105", "FC", "A", "00000126",
                {{"11003", "D", "1160", "0", "V001", "", "", "1000", "0", "210", "0", "0", "50"},
                 {"41001", "H", "1160", "0", "", "101"}});
    // V999 is not among the holders inserted above. Its line carries only a net of 300.
    Comprobante(Dia(2026, 1, 15), "000106", "FC", "B", "00000127",
                {{"11003", "D", "300", "0", "V999", "", "", "300"}, {"41001", "H", "300", "0", "", "210"}});
    // Purchases: an invoice with a perception, its credit note, and a supplier whose number
    // does not begin with "C".
    Comprobante(Dia(2026, 1, 20), "000107", "FP", "A", "00004501",
                {{"51002", "D", "1000", "0", "", "201", "B1"},
                 {"21003", "D", "210"},
                 {"21004", "D", "25"},
                 {"21001", "H", "1235", "0", "C001", "", "", "1000", "0", "210", "0", "25"}});
    // A supplier credit note from C001 for 200 net and 42 VAT: the supplier is debited 242 and the
    // purchase accounts are credited.
    Comprobante(Dia(2026, 1, 22), "000108", "NC", "A", "00000077",
                {{"21001", "D", "242", "0", "C001", "", "", "200", "0", "42"},
                 {"51002", "H", "200", "0", "", "201"},
                 {"21003", "H", "42"}});
    // A letter-C invoice from P001 with zero net and the whole 500 in the second tax column,
    // NOGRAVADO.
    Comprobante(
        Dia(2026, 1, 25), "000109", "FP", "C", "00000015",
        {{"51002", "D", "500", "0", "", "210"}, {"21001", "H", "500", "0", "P001", "", "", "0", "500"}});
    // Dollars bought for the treasury: 100 at 3.50.
    Comprobante(Dia(2026, 1, 28), "000110", "", "", "",
                {{"11002", "D", "350", "100", "", "202"}, {"11001", "H", "350", "100"}});
    // The budget posts to the budget chart, which needs the account too.
    Ejecuta(QStringLiteral("INSERT INTO CUENTAP (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, SALDOEXTR) "
                           "VALUES ('51001', 'Costo de ventas', 'S', 0, 0)"));
    // With type "AP", this voucher goes to ASIENTPC. Debit and credit are both on 51001 for 700,
    // and centre 101 is only on the debit.
    Comprobante(Dia(2026, 1, 10), "000001", "", "", "",
                {{"51001", "D", "700", "0", "", "101"}, {"51001", "H", "700"}}, "AP");
}

// January 1 to 31, 2026, with the printed date equal to the end of the range. The mode defaults to
// "SU".
OpcionesSubdiarios PruebaSubdiarios::OpcionesSubd(TipoSubdiario tipo, const char* modo) {
    OpcionesSubdiarios o;
    o.tipo = tipo;
    o.modo = QString::fromLatin1(modo);
    o.desde = Dia(2026, 1, 1);
    o.hasta = Dia(2026, 1, 31);
    o.fechaListado = QStringLiteral("31/01/2026");
    return o;
}

QByteArray PruebaSubdiarios::ProduceSubd(const OpcionesSubdiarios& o, const QString& tipo, bool* terminado,
                                         int exportarTotales) {
    // Same job settings as Produce, through the parent's template, with ListadoSubdiarios as the
    // listing.
    return ProduceListado<ListadoSubdiarios>(o, tipo, terminado, exportarTotales);
}

QStringList PruebaSubdiarios::LineasSubd(const OpcionesSubdiarios& o) {
    // Output in the default plain-text target, split by the parent's LineasDeTexto.
    return LineasDeTexto(ProduceSubd(o));
}
