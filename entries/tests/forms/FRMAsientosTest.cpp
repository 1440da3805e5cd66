#include "entries/tests/forms/FormAsientos.h"

namespace {

// The whole day of an entry from the keyboard: header, three lines (one account from its
// picker), save, reopen, change a line, delete; the stored balances follow the lines.
TEST_P(FormAsientos, AsientoCompletoDesdeElTeclado) {
    FRMAsientos& a = Abre();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Asientos"));
    NuevoAsiento();
    EXPECT_EQ(a.LBLEstado->text(), QStringLiteral("NUEVO"));
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(a.TABAsientos->currentIndex(), 2);
    EXPECT_EQ(a.TXTRng->text(), QStringLiteral("0001"));
    Linea("1101", "0102", false, "121", "COBRO");
    EXPECT_EQ(a.TXTRng->text(), QStringLiteral("0002"));
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("121.00"));
    // The account of the second line comes from the picker (F6), chosen with the keyboard.
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTCuenta"));
    AlAbrir<FRMConsultaCtas>([](FRMConsultaCtas& c) {
        const GrillaModelo& m = *c.Tabla->Modelo();
        c.Tabla->Vista()->setFocus();
        for (int i = 0; i < 5 && m.Texto(c.Tabla->FilaActual(), 0).trimmed() != u"4101"; ++i)
            QTest::keyClick(c.Tabla->Vista(), Qt::Key_Down);
        QTest::keyClick(c.Tabla->Vista(), Qt::Key_Return);
    });
    Pulsa(Qt::Key_F6);
    Reactiva();
    EXPECT_EQ(a.TXTCuenta->text(), QStringLiteral("4101"));
    Pulsa(Qt::Key_Return);
    Lado(true);
    EnterHasta("TXTImporte");
    Escribe(QStringLiteral("100"));
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    Linea("5101", "", true, "21", "IVA");
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    EXPECT_EQ(
        Lineas(QStringLiteral("A00057")),
        (QStringList{"0001|1101|0102|D|121.00|COBRO", "0002|4101||H|100.00|", "0003|5101||H|21.00|IVA"}));
    SinDiferencias();

    // Escape leaves the empty fourth line; Tab reaches the closing fields, Enter walks them.
    Pulsa(Qt::Key_Escape);
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(Foco(), QStringLiteral("TXTTexto"));
    Escribe(QStringLiteral("VENTA CONTADO"));
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(a.TABAsientos->currentIndex(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = 'A00057' AND TEXTO = "
                                    "'VENTA CONTADO' AND REVERSION = 'N'")),
              1);
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("N")), 4); // three lines and the header
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Monto("121"));

    // Reopen with Enter, change the second line's concept and its amount with the third's.
    ASSERT_EQ(Foco(), QStringLiteral("Tabla"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(a.LBLEstado->text(), QStringLiteral("MODIFICAR"));
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    a.TablaRenglones->Vista()->setFocus();
    Pulsa(Qt::Key_Down);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(a.TABAsientos->currentIndex(), 2);
    EXPECT_EQ(a.TXTCuenta->text(), QStringLiteral("4101"));
    // While the line is open its amount is out of the differences: F5 proposes it back.
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("100.00"));
    EnterHasta("TXTImporte");
    Escribe(QStringLiteral("90"));
    EnterHasta("TXTConcepto");
    Escribe(QStringLiteral("MERCADERIA"));
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(a.TABAsientos->currentIndex(), 1);
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("10.00"));
    // Unbalanced: neither Aceptar nor Cancelar (Escape) leave the entry.
    port.registros.clear();
    Pulsa(Qt::Key_Escape);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("El Asiento No Balancea")});
    ASSERT_EQ(a.TABAsientos->currentIndex(), 1);
    // Back to 100 with the double-click shortcut of the amount (F5).
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_Down);
    Pulsa(Qt::Key_Return);
    EnterHasta("TXTImporte");
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTImporte->Valor(), 100.0);
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(Lineas(QStringLiteral("A00057"))[1], QStringLiteral("0002|4101||H|100.00|MERCADERIA"));
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    SinDiferencias();
    Pulsa(Qt::Key_Escape);
    ASSERT_EQ(a.TABAsientos->currentIndex(), 0);

    // Delete from the list, after the question.
    port.respuestas.push_back(true);
    a.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Delete);
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Está seguro que desea eliminar todo el Asiento?"));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(a.Tabla->Modelo()->rowCount(), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1101")).first, Importe());
    SinDiferencias();
}

// A typed amount is read as typed: 87654321098765.43 has more digits than a double keeps (it
// would be stored as ...765.44).
TEST_P(FormAsientos, ImporteTecleadoSinPasarPorUnDouble) {
    if (GetParam() == u"SQLITE" || GetParam() == u"FIREBIRD")
        GTEST_SKIP()
            << "the exact range of the product refuses such an amount; within it a double loses no cent";
    FRMAsientos& a = Abre();
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    const QString importe =
        QStringLiteral("87654321098765") + Sesion().SeparadorDecimal + QStringLiteral("43");
    ASSERT_NO_FATAL_FAILURE(HastaImporte("1101", "0102", false, ""));
    Escribe(importe);
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(Lineas(QStringLiteral("A00057")), QStringList{"0001|1101|0102|D|87654321098765.43|"})
        << port.Textos().join(u'\n').toStdString();
    EXPECT_EQ(a.TABAsientos->currentIndex(), 2) << "the next line is open";
}

// A template entry: amounts typed once, lines from template 01 with its percentages.
TEST_P(FormAsientos, AsientoTipoDesdeElTeclado) {
    QString linea1(100, u' '), linea2(100, u' ');
    PoneCampo(linea1, 1, 12, QStringLiteral("1101"));
    PoneCampo(linea1, 13, 1, QStringLiteral("D"));
    PoneCampo(linea1, 15, 10, QStringLiteral("25"));
    PoneCampo(linea1, 27, 12, QStringLiteral("0102"));
    PoneCampo(linea2, 1, 12, QStringLiteral("4101"));
    PoneCampo(linea2, 13, 1, QStringLiteral("H"));
    PoneCampo(linea2, 15, 10, QStringLiteral("25"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101000"),
                           QStringLiteral("COMPRA INSUMOS"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101001"), linea1, cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG06101002"), linea2, cn()));
    FRMAsientos& a = Abre();
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTCuenta"));
    // No account: the template brings them; Tab passes over the empty field.
    for (int i = 0; i < 10 && Foco() != u"TXTImporte"; ++i)
        Pulsa(Qt::Key_Tab);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporte"));
    Escribe(QStringLiteral("1000"));
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Tab);
    Pulsa(Qt::Key_Tab);
    ASSERT_EQ(Foco(), QStringLiteral("CMDAsientosTipo"));
    AlAbrir<FRMConsulta>([](FRMConsulta& c) {
        c.Tabla->Vista()->setFocus();
        QTest::keyClick(c.Tabla->Vista(), Qt::Key_Return);
    });
    port.respuestas.push_back(true);
    Pulsa(Qt::Key_Return);
    Reactiva();
    EXPECT_EQ(Lineas(QStringLiteral("A00057")),
              (QStringList{"0001|1101|0102|D|250.00|", "0002|4101||H|250.00|"}));
    EXPECT_EQ(a.TXTTexto->text(), QStringLiteral("COMPRA INSUMOS"));
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_T, Qt::AltModifier);
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE TEXTO = 'COMPRA INSUMOS'")), 1);
    SinDiferencias();
}

// A line with its tax detail: voucher class "F", an account with subledger accounts; the
// "&Importes" dialog splits the 121 typed, and again the 242 it becomes; a line without a
// subledger account keeps none.
TEST_P(FormAsientos, RenglonConDetalleDeImpuestos) {
    Sesion().Parametros.TasaIva = 21;
    QString factura = QStringLiteral("FACTURA C").leftJustified(100);
    PoneCampo(factura, 31, 1, QStringLiteral("F"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG011FC"), factura, cn()));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1301"));
    Sql("UPDATE CUENTAS SET NOMCUENTA = 'DEUDORES', SUBDIARIO = 'V' WHERE NROCUENTA = '1301'");
    Sql("INSERT INTO SUBDIARI (NUMERO, NOMBRE) VALUES ('V001', 'CLIENTE UNO')");
    FRMAsientos& a = Abre();
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    HastaImporte("1301", "", false, "121");
    EnterHasta("CMBCodigoRng");
    EXPECT_FALSE(a.TXTSubdiario->isEnabled()); // voucher "FA" has no class
    Pulsa(Qt::Key_Down);
    EXPECT_EQ(a.CMBCodigoRng->currentData().toString(), QStringLiteral("FC"));
    EnterHasta("TXTSubdiario");
    Escribe(QStringLiteral("V001"));
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(a.LBLSubdiario->text(), QStringLiteral("CLIENTE UNO"));
    ASSERT_EQ(Foco(), QStringLiteral("TXTFecEmision"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30122024"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("CMDImportes"));
    AlAbrir<FRMImportes>([](FRMImportes& d) {
        EXPECT_EQ(d.TXTTotal->ValorImporte(), Monto("121"));
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.CMDSugerir->setFocus();
        QTest::keyClick(d.CMDSugerir, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.CMDAceptar);
        QTest::keyClick(d.CMDAceptar, Qt::Key_Return);
    });
    Pulsa(Qt::Key_Return);
    Reactiva();
    ASSERT_EQ(Foco(), QStringLiteral("CMDImportes"));
    // The amount changes after the split (121 to 242): accepting the line warns and opens the
    // split again, so that the VAT books agree with the line.
    a.TXTImporte->setFocus();
    Escribe(QStringLiteral("242"));
    AlAbrir<FRMImportes>([](FRMImportes& d) {
        EXPECT_EQ(d.TXTTotal->ValorImporte(), Monto("242"));
        EXPECT_EQ(d.TXTImporte[NetoGravado]->ValorImporte(), Monto("100"));
        d.TXTImporte[NetoGravado]->FijaImporte(Monto("200"));
        d.TXTImporte[Iva]->FijaImporte(Monto("42"));
        d.CMDAceptar->click();
    });
    port.registros.clear();
    a.CMDAceptarRng->setFocus();
    Pulsa(Qt::Key_Return);
    Reactiva();
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("El Importe del Renglón cambió: revise el detalle de Importes.")});
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0) << "not written yet";
    a.CMDAceptarRng->setFocus();
    Pulsa(Qt::Key_Return);
    Linea("4101", "", true, "242", "VENTA");
    Recordset rs;
    QString sql = QStringLiteral(
        "SELECT RNG, SUBDIARIO, NETOGRAVADO, IVA, TASAIVA, FECEMISION FROM ASIENTOI ORDER BY RNG");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.Texto(QStringLiteral("SUBDIARIO")), QStringLiteral("V001"));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("NETOGRAVADO")), Monto("200"));
    EXPECT_EQ(rs.ImporteDe(QStringLiteral("IVA")), Monto("42"));
    EXPECT_DOUBLE_EQ(rs.Numero(QStringLiteral("TASAIVA")), 21);
    EXPECT_EQ(rs.FechaDe(QStringLiteral("FECEMISION")), Dia(2024, 12, 30));
    rs.Siguiente();
    ASSERT_FALSE(rs.Eof());
    EXPECT_TRUE(rs.EsNulo(QStringLiteral("NETOGRAVADO")));
    EXPECT_TRUE(rs.EsNulo(QStringLiteral("IVA")));
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    SinDiferencias();
}

// The operation locks hold for the keys too: lock 1 refuses Insert as it disables "Nuevo".
TEST_P(FormAsientos, LosBloqueosValenParaLasTeclas) {
    QString bloqueos(20, u'N');
    bloqueos[0] = u'S';
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG051CONTADORAS"), bloqueos, cn()));
    FRMAsientos& a = Abre();
    a.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Insert);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Inhabilitación del usuario"));
    // The record pop-up (F6) offers it disabled.
    QStringList habilitados;
    AlAbrirMenu({}, &habilitados);
    Pulsa(Qt::Key_F6);
    EXPECT_FALSE(habilitados.contains(QStringLiteral("N")));
    EXPECT_TRUE(habilitados.contains(QStringLiteral("M")));
    EXPECT_FALSE(habilitados.contains(QStringLiteral("12"))); // books: no "Autorizar"
}

// In the main window's area the window's close box leaves the form open; Escape closes it.
TEST_P(FormAsientos, LaCajaDeCierreNoCierraElFormulario) {
    QMdiArea area;
    Sesion().ModoFormulario = QStringLiteral("AT");
    auto* a = new FRMAsientos;
    QMdiSubWindow* sub = area.addSubWindow(a);
    area.show();
    sub->show();
    QApplication::setActiveWindow(&area);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Asientos Pendientes"));
    EXPECT_FALSE(sub->close());
    QApplication::processEvents();
    EXPECT_EQ(area.subWindowList().size(), 1);
    a->Tabla->Vista()->setFocus();
    QTest::keyClick(a->Tabla->Vista(), Qt::Key_Escape);
    QTRY_COMPARE(area.subWindowList().size(), 0);
}

// "VELK": "Co&mprobantes" on the line edits its four related vouchers from the keyboard; they are
// stored with the line, numbered as voucher numbers, and the next line starts without them.
// The budget entries never offer it.
TEST_P(FormAsientos, ComprobantesRelacionadosVELK) {
    Sesion().Parametros.CodigoVariante = QStringLiteral("VELK");
    EXPECT_TRUE(Abre("AP").CMDComprobantes->isHidden());
    f.reset();
    FRMAsientos& a = Abre();
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    HastaImporte("5101", "", false, "10");
    EnterHasta("CMDAceptarRng");
    for (int i = 0; i < 6 && Foco() != u"CMDComprobantes"; ++i)
        Pulsa(Qt::Key_Tab);
    ASSERT_EQ(Foco(), QStringLiteral("CMDComprobantes"));
    AlAbrir<FRMComprobantes>([](FRMComprobantes& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Comprobantes"));
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(d.focusWidget(), d.TXTCodigo[0]);
        QTest::keyClicks(d.focusWidget(), QStringLiteral("fa"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.TXTNumero[0]);
        QTest::keyClicks(d.focusWidget(), QStringLiteral("15"));
        // Enter walks the empty pairs 2 and 3.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.TXTCodigo[3]);
        QTest::keyClicks(d.focusWidget(), QStringLiteral("RE"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        QTest::keyClicks(d.focusWidget(), QStringLiteral("7"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(d.focusWidget(), d.CMDAceptar);
        QTest::keyClick(d.CMDAceptar, Qt::Key_Return);
    });
    Pulsa(Qt::Key_Return);
    Reactiva();
    for (int i = 0; i < 6 && Foco() != u"CMDAceptarRng"; ++i)
        Pulsa(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Foco(), QStringLiteral("CMDAceptarRng"));
    Pulsa(Qt::Key_Return);
    Linea("4101", "", true, "10", "");
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT RNG, CODIGO1, NUMERO1, CODIGO2, CODIGO4, NUMERO4 FROM ASIENTOI ORDER BY RNG");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    const auto pares = [&rs] {
        QStringList r;
        for (const char* c : {"CODIGO1", "NUMERO1", "CODIGO2", "CODIGO4", "NUMERO4"})
            r << rs.Texto(QString::fromLatin1(c)).trimmed();
        return r.join(u'|');
    };
    EXPECT_EQ(pares(), QStringLiteral("FA|00000015||RE|00000007"));
    rs.Siguiente();
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(pares(), QStringLiteral("||||"));
    Pulsa(Qt::Key_Escape);
    Pulsa(Qt::Key_Escape);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    SinDiferencias();
}

// Rates: a new line starts with rate 1 of the rates table; leaving the rate fills the empty
// amount (the foreign one for class "L", the local one otherwise), whichever field comes next.
TEST_P(FormAsientos, CotizacionAlSalirProponeElImporte) {
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CGUS120241201"),
                           QStringLiteral("         4         4.5"), cn()));
    for (const char* c : {"2101", "2102"})
        CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
    Sql("UPDATE CUENTAS SET CODMONEDA = 'L' WHERE NROCUENTA = '2101'");
    Sql("UPDATE CUENTAS SET CODMONEDA = 'E' WHERE NROCUENTA = '2102'");
    FRMAsientos& a = Abre();
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    EXPECT_EQ(a.TXTCotizacion->Valor(), 4.0);
    Pulsa(Qt::Key_Return);
    Escribe(QStringLiteral("2101"));
    Pulsa(Qt::Key_Return);
    Lado(false);
    EnterHasta("TXTImporte");
    Escribe(QStringLiteral("1000"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTCotizacion"));
    Escribe(QStringLiteral("5"));
    // Back to the local amount: the foreign one is proposed on leaving the rate.
    Pulsa(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporte"));
    EXPECT_EQ(a.TXTImporteExtr->Valor(), 200.0);
    // A foreign amount that holds a value is left alone.
    a.TXTImporteExtr->setFocus();
    Escribe(QStringLiteral("210"));
    Pulsa(Qt::Key_Tab, Qt::ShiftModifier);
    Pulsa(Qt::Key_Tab);
    EXPECT_EQ(a.TXTImporteExtr->Valor(), 210.0);
    Escribe(QStringLiteral("200"));
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);

    // Class "E": Enter goes to the foreign amount; the local one comes from the rate on leaving it.
    ASSERT_EQ(Foco(), QStringLiteral("TXTRng"));
    Pulsa(Qt::Key_Return);
    Escribe(QStringLiteral("2102"));
    Pulsa(Qt::Key_Return);
    Lado(true);
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporteExtr"));
    Escribe(QStringLiteral("200"));
    Pulsa(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Foco(), QStringLiteral("TXTCotizacion"));
    EXPECT_EQ(a.TXTCotizacion->Valor(), 5.0); // kept from the last line
    EXPECT_EQ(a.TXTImporte->Valor(), 0.0);
    Pulsa(Qt::Key_Tab);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporteExtr"));
    EXPECT_EQ(a.TXTImporte->Valor(), 1000.0);
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(
        Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE IMPLOCAL = 1000 AND IMPEXTR = 200")),
        2);
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    EXPECT_EQ(a.LBLDiferenciaExtr->text(), QStringLiteral("0.00"));
    Pulsa(Qt::Key_Escape);
    Pulsa(Qt::Key_Escape);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    SinDiferencias();
}

// The F5 (double-click) shortcuts of the dates, the line voucher number and the additional
// amount, and the magnifier of the header's date (F6 there): the chosen entry's date and number.
TEST_P(FormAsientos, AtajosDeFechasYLupa) {
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 3, 5), QStringLiteral("A00009"), QStringLiteral("APERTURA"));
    FRMAsientos& a = Abre();
    a.TXTFechaDesde->FijaFecha(QDate(2024, 6, 1));
    a.TXTFechaHasta->FijaFecha(QDate(2024, 6, 30));
    a.TXTFechaDesde->setFocus();
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFechaDesde->ValorFecha(), QDate(2024, 1, 1));
    a.TXTFechaHasta->setFocus();
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFechaHasta->ValorFecha(), QDate(2024, 12, 31));

    a.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(Foco(), QStringLiteral("TXTFecha"));
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFecha->ValorFecha(), QDate(2024, 1, 1));
    a.TXTFecha->FijaFecha(QDate(2024, 3, 1));
    AlAbrir<FRMConsMov>([](FRMConsMov& m) {
        EXPECT_EQ(m.TXTFechaDesde->ValorFecha(), QDate(2024, 3, 1));
        EXPECT_EQ(m.TXTFechaHasta->ValorFecha(), QDate(2024, 12, 31));
        ASSERT_EQ(m.TablaCabezas->Modelo()->rowCount(), 1);
        m.TablaCabezas->FijaFilaActual(0);
        QTest::keyClick(m.TablaCabezas->Vista(), Qt::Key_Return);
    });
    Pulsa(Qt::Key_F6);
    Reactiva();
    EXPECT_EQ(a.TXTFecha->ValorFecha(), QDate(2024, 3, 5));
    EXPECT_EQ(a.TXTAsiento->text(), QStringLiteral("A00009"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTFecha"));

    // A new entry on that date; its first line sets what the second one recalls.
    ASSERT_NO_FATAL_FAILURE(CompletaCabecera(QStringLiteral("57")));
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_Insert);
    HastaImporte("5101", "", false, "10");
    EnterHasta("TXTNumeroRng");
    Escribe(QStringLiteral("777"));
    EnterHasta("TXTFechaMov");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01032024"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTFAjuste"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("02032024"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporteAdicional"));
    Escribe(QStringLiteral("3"));
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);

    ASSERT_EQ(Foco(), QStringLiteral("TXTRng"));
    Pulsa(Qt::Key_Return);
    Escribe(QStringLiteral("4101"));
    Pulsa(Qt::Key_Return);
    Lado(true);
    EnterHasta("TXTImporte");
    Escribe(QStringLiteral("10"));
    EnterHasta("TXTNumeroRng");
    EXPECT_EQ(a.TXTNumeroRng->text(), QStringLiteral("00000123")); // the header's
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTNumeroRng->text(), QStringLiteral("00000777"));
    EnterHasta("TXTFechaMov");
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFechaMov->ValorFecha(), QDate(2024, 3, 1));
    Pulsa(Qt::Key_Return);
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFAjuste->ValorFecha(), QDate(2024, 3, 2));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TXTImporteAdicional"));
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTImporteAdicional->Valor(), 3.0);
    EnterHasta("CMDAceptarRng");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = 'A00057' AND "
                                    "NUMERO = '00000777' AND IMPORTE = 3")),
              2);
    Recordset rs;
    QString sql = QStringLiteral("SELECT FECHAMOV, FAJUSTE FROM ASIENTOI WHERE RNG = '0002'");
    ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
    EXPECT_EQ(rs.FechaDe(QStringLiteral("FECHAMOV")), Dia(2024, 3, 1));
    EXPECT_EQ(rs.FechaDe(QStringLiteral("FAJUSTE")), Dia(2024, 3, 2));

    // The general adjustment date: today.
    Pulsa(Qt::Key_Escape);
    Pulsa(Qt::Key_T, Qt::AltModifier);
    EnterHasta("TXTFAjusteGral");
    Pulsa(Qt::Key_F5);
    EXPECT_EQ(a.TXTFAjusteGral->ValorFecha(), FechaADate(Hoy()));
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAsientos);

} // namespace
