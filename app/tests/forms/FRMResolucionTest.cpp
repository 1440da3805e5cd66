/*
 * Tests the modal message shown when a check of the workstation's international settings fails.
 * One test builds the form for each case key and checks its title, its text and its single Aceptar
 * button. The other test sets one failing value in the "Intl" registry section, starts the system,
 * answers the message through AlAbrir and writes the passing value back before the next case.
 */
#include "app/forms/FRMResolucion.h"
#include "app/tests/support/ApoyoVentanas.h"
#include <QLabel>
#include <QPushButton>

namespace {

class FRMResolucionTest : public PruebaVentana {};

TEST_F(FRMResolucionTest, TextosDeCadaCaso) {
    const std::pair<const char*, const char*> casos[] = {
        {"Internacional",
         "Ud. se encuentra utilizando dos caracteres similares para identificar el punto decimal, "
         "separador de miles o separador de listas.\n\nSe recomienda modificar dichos datos en el "
         "panel de control."},
        {"Currency",
         "El símbolo de la moneda que Ud. está utilizando no es el $.\n\nDebe modificar dicho símbolo en "
         "el panel de control para acceder al sistema."},
        {"iLZero", "Debe modificar el seteo Internacional del Panel de Control para que utilice ceros a la "
                   "izquierda."}};
    for (const auto& [caso, texto] : casos) {
        // The key given to the constructor picks the text. The title is "Internacional" in every
        // case.
        FRMResolucion f(caso);
        EXPECT_EQ(f.windowTitle(), "Internacional");
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(f.LBLMensaje->text(), texto) << caso;
        EXPECT_EQ(f.CMDAceptar->text(), "&Aceptar");
        // One push button only, so Aceptar is the only way out of the form.
        EXPECT_EQ(f.findChildren<QPushButton*>().size(), 1);
    }
}

// Each failing case shows its text and the program ends; the window never opens.
TEST_F(FRMResolucionTest, ElArranqueTerminaDespuesDelMensaje) {
    // key, failing value, value that passes, beginning of the text
    const std::tuple<const char*, const char*, const char*, const char*> casos[] = {
        {"sThousand", ",", ".", "Ud. se encuentra utilizando dos caracteres similares"},
        {"sCurrency", "U$S", "$", "El símbolo de la moneda"},
        {"iLZero", "0", "1", "Debe modificar el seteo Internacional"}};
    for (const auto& [clave, valor, bueno, comienzo] : casos) {
        // Only one key fails at a time. Each case writes back its passing value, so the next case
        // fails on its own key alone.
        GrabaRegistro("Intl", clave, valor);
        QString mostrado;
        // The handler runs when the form opens. It keeps the shown text and presses Aceptar with
        // Space so the start can run to its end.
        AlAbrir<FRMResolucion>([&mostrado](FRMResolucion& f) {
            mostrado = f.LBLMensaje->text();
            QTest::keyClick(f.CMDAceptar, Qt::Key_Space);
        });
        const Inicio r = ArrancaSistema();
        EXPECT_EQ(r.ventana, nullptr) << clave;
        // The start ends with status 1 and no main window.
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(mostrado.startsWith(comienzo)) << mostrado.toStdString();
        GrabaRegistro("Intl", clave, bueno);
    }
    // With every key back at a passing value, the start reaches its window.
    EXPECT_NE(ArrancaSistema().ventana, nullptr);
}

} // namespace
