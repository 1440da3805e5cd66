/*
 * Tests the tax-breakdown dialog (FRMImportes) without a database, setting the company's decimals
 * and a 21% VAT rate before each test. A DetalleImpuestos carrying a class and total goes in; "F"
 * details must add up to the total or a warning is shown, while "P" details enable only the
 * VAT-withholding field and must not exceed the total. Resultado() is empty until the dialog
 * accepts, and Edita runs it modally, returning empty on Escape. Messages and modal answers pass
 * through `port`, so an empty record proves none appeared.
 */
#include "entries/forms/FRMImportes.h"
#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "ui/forms/CampoNumero.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class FRMImportesPrueba : public PruebaSinBase {
protected:
    // With a 21% rate a total of 121 splits into net 100 and VAT 21, the figures the tests expect
    // from Sugerir.
    void SetUp() override {
        PruebaSinBase::SetUp();
        ParametrosGenerales& p = Sesion().Parametros;
        p.DecimalesImporte = 2;
        p.FactorDecimales = 100;
        p.TasaIva = 21;
    }
    static DetalleImpuestos Detalle(const char* clase, const char* total) {
        DetalleImpuestos d;
        d.clase = QString::fromLatin1(clase);
        d.total = Monto(total);
        return d;
    }
    // The form, shown and active, as the entry editor leaves it.
    std::unique_ptr<FRMImportes> Abre(const DetalleImpuestos& d) {
        auto f = std::make_unique<FRMImportes>(d);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    // Types `texto` over the field's content and leaves it with Enter.
    static void Escribe(CampoImporte* campo, const QString& texto) {
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }
    static void DobleClic(QWidget* campo) { QTest::mouseDClick(campo, Qt::LeftButton); }
};

TEST_F(FRMImportesPrueba, SugerirDesdeElTecladoYAceptar) {
    auto f = Abre(Detalle("F", "121"));
    EXPECT_DOUBLE_EQ(f->TXTTasaIva->Valor(), 21) << "a rate of 0 takes the company's";
    EXPECT_EQ(f->TXTTotal->ValorImporte(), Monto("121"));
    f->CMDSugerir->setFocus();
    // Sugerir derives net as 121 / 1.21 = 100 and VAT as the remaining 21, then moves focus to the
    // accept button.
    QTest::keyClick(f->CMDSugerir, Qt::Key_Return);
    EXPECT_EQ(f->TXTImporte[NetoGravado]->ValorImporte(), Monto("100"));
    EXPECT_EQ(f->TXTImporte[Iva]->ValorImporte(), Monto("21"));
    EXPECT_EQ(QApplication::focusWidget(), f->CMDAceptar);
    // QMT6_CAPTURAS=dir leaves a picture of the dialog there (docs/importes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS"))
        EXPECT_TRUE(f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/importes.png"));
    // The focused accept button takes Enter, accepting the dialog with the suggested amounts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(f->Resultado());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ((*f->Resultado())[NetoGravado], Monto("100"));
    EXPECT_EQ((*f->Resultado())[Iva], Monto("21"));
    EXPECT_DOUBLE_EQ(f->Resultado()->tasaIva, 21);
    EXPECT_EQ(f->Resultado()->total, Monto("121"));
    EXPECT_TRUE(port.registros.empty());
}

TEST_F(FRMImportesPrueba, FacturaQueNoSumaAvisaYDevuelveLosImportes) {
    auto f = Abre(Detalle("F", "121"));
    Escribe(f->TXTImporte[NetoGravado], QStringLiteral("100"));
    // Net 100 plus VAT 20 gives 120, one short of the 121 total.
    Escribe(f->TXTImporte[Iva], QStringLiteral("20"));
    // "&Sugerir" leaves a typed net alone.
    QTest::mouseClick(f->CMDSugerir, Qt::LeftButton);
    EXPECT_EQ(f->TXTImporte[Iva]->ValorImporte(), Monto("20"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // The mismatch only warns: the dialog still accepts and returns the amounts as typed.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Los Importes No Coinciden con el Total"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Importes"));
    EXPECT_EQ(port.registros[0].icono, Icono::Exclamacion);
    ASSERT_TRUE(f->Resultado());
    EXPECT_EQ((*f->Resultado())[Iva], Monto("20"));
    EXPECT_EQ((*f->Resultado())[NetoGravado], Monto("100"));
}

TEST_F(FRMImportesPrueba, DobleClicCompletaElCampo) {
    auto f = Abre(Detalle("F", "121"));
    Escribe(f->TXTImporte[NetoGravado], QStringLiteral("100"));
    Escribe(f->TXTImporte[Iva], QStringLiteral("20"));
    // A double-click fills the field with what the total still lacks: 121 − 100 = 21.
    DobleClic(f->TXTImporte[Iva]);
    EXPECT_EQ(f->TXTImporte[Iva]->ValorImporte(), Monto("21"));
    // A disabled field takes nothing.
    ASSERT_FALSE(f->TXTImporte[RetIva]->isEnabled());
    DobleClic(f->TXTImporte[RetIva]);
    // The disabled withholding field stays at the default Importe().
    EXPECT_EQ(f->TXTImporte[RetIva]->ValorImporte(), Importe());
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // With 100 + 21 matching 121 no warning is shown.
    EXPECT_TRUE(port.registros.empty());
    ASSERT_TRUE(f->Resultado());
    EXPECT_EQ((*f->Resultado())[Iva], Monto("21"));
}

TEST_F(FRMImportesPrueba, PagoConRetencionMayorQueElTotalNoDevuelveNada) {
    DetalleImpuestos d = Detalle("P", "121");
    d[NetoGravado] = Monto("5"); // kept, though a payment cannot edit it
    auto f = Abre(d);
    for (int i = 0; i < kCamposImpuesto; ++i)
        EXPECT_EQ(f->TXTImporte[i]->isEnabled(), i == RetIva) << i;
    EXPECT_TRUE(f->TXTTasaIva->isEnabled());
    // A withholding of 130 exceeds the 121 total.
    Escribe(f->TXTImporte[RetIva], QStringLiteral("130"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Importe Mayor al Total"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Retención de I.V.A."));
    // This check rejects: no result, the dialog stays open and focus returns to the offending
    // field.
    EXPECT_FALSE(f->Resultado());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f->TXTImporte[RetIva]);
    // Corrected, it goes through without a word: a payment need not add up.
    Escribe(f->TXTImporte[RetIva], QStringLiteral("12"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.registros.size(), 1u);
    ASSERT_TRUE(f->Resultado());
    EXPECT_EQ((*f->Resultado())[RetIva], Monto("12"));
    // The net of 5 passed in comes back unchanged even though the field could not be edited.
    EXPECT_EQ((*f->Resultado())[NetoGravado], Monto("5"));
}

TEST_F(FRMImportesPrueba, EtiquetasYCamposPorPais) {
    // Country "R" relabels the VAT captions and leaves only net, non-taxed and VAT editable.
    Sesion().Pais = QStringLiteral("R");
    auto f = Abre(Detalle("F", "118"));
    EXPECT_EQ(f->LBLIva->text(), QStringLiteral("&I.G.V."));
    EXPECT_EQ(f->LBLTasaIva->text(), QStringLiteral("&Tasa IGV"));
    for (CampoImpuesto c : {ImpInterno, PrecIva, PercIbtos, IvaNoIns, RetIva})
        EXPECT_FALSE(f->TXTImporte[c]->isEnabled()) << c;
    for (CampoImpuesto c : {NetoGravado, NoGravado, Iva})
        EXPECT_TRUE(f->TXTImporte[c]->isEnabled()) << c;
}

TEST_F(FRMImportesPrueba, EditaDevuelveVacioAlCancelar) {
    DetalleImpuestos d = Detalle("F", "121");
    d[Iva] = Monto("3");
    d.tasaIva = 10.5;
    // Escape from a field closes the dialog without a result, so Edita returns empty.
    AlAbrir<FRMImportes>([](FRMImportes& f) {
        EXPECT_DOUBLE_EQ(f.TXTTasaIva->Valor(), 10.5) << "a rate of its own is kept";
        EXPECT_EQ(f.TXTImporte[Iva]->ValorImporte(), Monto("3"));
        f.TXTImporte[NetoGravado]->setFocus();
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_FALSE(FRMImportes::Edita(d));

    // The second run adds 11 non-taxed to the 3 of VAT; 14 does not reach 121, so the one warning
    // is recorded yet the amounts are returned.
    AlAbrir<FRMImportes>([](FRMImportes& f) {
        Escribe(f.TXTImporte[NoGravado], QStringLiteral("11"));
        QTest::mouseClick(f.CMDAceptar, Qt::LeftButton);
    });
    const auto r = FRMImportes::Edita(d);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[NoGravado], Monto("11"));
    EXPECT_EQ((*r)[Iva], Monto("3"));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Los Importes No Coinciden con el Total")});
}

} // namespace
