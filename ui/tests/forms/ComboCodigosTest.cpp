/*
 * Checks filling a QComboBox from one option's code rows, reading the chosen code and selecting by
 * code. The fixture writes three type-I rows: a header for option "01" and the codes FC and R. The
 * second test shows the combo emptied with one message naming the option when no rows are found.
 * Each case runs on every product.
 */
#include "ui/forms/ComboCodigos.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QComboBox>
#include <QTest>

namespace {

class ComboCodigos : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Creates the tables a fresh database lacks before writing rows.
        ASSERT_TRUE(CreaFaltantes(cn()));
        for (const auto& [clave, funcion] :
             {std::pair{"CG01000000000", "Comprobantes        02"}, std::pair{"CG011FC", "Factura"},
              std::pair{"CG011R", "Recibo de cobranza"}})
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave),
                                   QString::fromLatin1(funcion), cn()));
        combo.show();
    }
    QComboBox combo;
};

TEST_P(ComboCodigos, MuestraLaDescripcionYDevuelveElCodigo) {
    combo.addItem(QStringLiteral("de antes"), QStringLiteral("XX"));
    // With code length 2 and width 6 the earlier item is dropped. Descriptions are cut to six
    // characters ("Factur"), and codes are padded to two ("R ").
    CargaCombo(combo, QStringLiteral("01"), 2, 6);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Factur"));
    EXPECT_EQ(CodigoCombo(combo), QStringLiteral("FC"));

    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Recibo"));
    EXPECT_EQ(CodigoCombo(combo), QStringLiteral("R "));

    EXPECT_TRUE(SeleccionaCodigo(combo, QStringLiteral("FC")));
    EXPECT_EQ(combo.currentIndex(), 0);
    // "R" matches the padded "R ".
    EXPECT_TRUE(SeleccionaCodigo(combo, QStringLiteral("R")));
    EXPECT_EQ(combo.currentIndex(), 1);
    // An unknown code returns false and keeps the current item.
    EXPECT_FALSE(SeleccionaCodigo(combo, QStringLiteral("ZZ")));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(ComboCodigos, SinDatosQuedaVacioYLoAvisa) {
    // The first load finds rows and shows no message.
    CargaCombo(combo, QStringLiteral("01"), 2, 25);
    ASSERT_TRUE(GrabaTabla(QStringLiteral("L"), QStringLiteral("CG011"), {}, cn()));
    CargaCombo(combo, QStringLiteral("01"), 2, 25);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(CodigoCombo(combo), QString());
    // Only the second load, after the L row, shows the message.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Carga de Combos"));
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("No existen datos para la opción Comprobantes.\n"
                             "Cargue los datos dentro del menú de Opciones correspondiente."));
}

// Runs both cases on every database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ComboCodigos);

} // namespace
