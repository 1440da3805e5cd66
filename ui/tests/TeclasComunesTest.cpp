/*
 * Checks which common action AccionDeTecla picks for a key, its modifiers and the decimal
 * separator on each kind of control. It also checks the two-letter key command that F7 to F12
 * carry and ComandoTeclaDe gives. Both tests are table-driven, with one row per key and control
 * case.
 */
#include "ui/TeclasComunes.h"
#include <gtest/gtest.h>

namespace {

using A = AccionTecla;
using T = TipoControl;

TEST(TeclasComunes, AccionPorTeclaYTipoDeCampo) {
    // The keypad's keys arrive with KeypadModifier. In these cases the +, - and decimal keys act
    // only from the keypad, and the same keys on the main keyboard are left to be typed.
    const Qt::KeyboardModifiers nada = Qt::NoModifier, numpad = Qt::KeypadModifier;
    const struct {
        T tipo;
        int tecla;
        Qt::KeyboardModifiers mod;
        const char* decimal;
        A accion;
    } casos[] = {
        {T::Numero, Qt::Key_Home, nada, ",", A::Limpia},
        {T::Importe, Qt::Key_Home, nada, ",", A::Limpia},
        {T::Texto, Qt::Key_Home, Qt::ShiftModifier, ",", A::Limpia},
        {T::Fecha, Qt::Key_Home, numpad, ",", A::Limpia},
        {T::Opcion, Qt::Key_Home, nada, ",", A::Ninguna},
        {T::Lista, Qt::Key_Home, nada, ",", A::Ninguna},
        {T::Grilla, Qt::Key_Home, nada, ",", A::Ninguna},
        {T::Texto, Qt::Key_Home, Qt::ControlModifier, ",", A::Ninguna},
        {T::Fecha, Qt::Key_Minus, numpad, ",", A::DiaAnterior},
        {T::Fecha, Qt::Key_Plus, numpad, ",", A::DiaSiguiente},
        {T::Fecha, Qt::Key_Plus, nada, ",", A::Ninguna}, // the main keyboard's + is typed
        {T::Numero, Qt::Key_Minus, numpad, ",", A::Ninguna},
        {T::Numero, Qt::Key_Period, numpad, ",", A::ComaDecimal},
        {T::Importe, Qt::Key_Comma, numpad, ",", A::ComaDecimal},
        {T::Desconocido, Qt::Key_Period, numpad, ",", A::ComaDecimal},
        {T::Importe, Qt::Key_Period, numpad, ".", A::Ninguna},
        {T::Importe, Qt::Key_Period, nada, ",", A::Ninguna},
        {T::Texto, Qt::Key_Period, numpad, ",", A::Ninguna},
        {T::Fecha, Qt::Key_Period, numpad, ",", A::Ninguna},
        {T::Fecha, Qt::Key_F2, nada, ",", A::Calendario},
        {T::Texto, Qt::Key_F2, nada, ",", A::Ninguna},
        {T::Grilla, Qt::Key_F3, nada, ",", A::BuscaGrilla},
        {T::Texto, Qt::Key_F3, nada, ",", A::Ninguna},
        {T::Grilla, Qt::Key_F4, nada, ",", A::MenuGrilla},
        {T::Lista, Qt::Key_F4, nada, ",", A::Ninguna},
        {T::Texto, Qt::Key_F5, nada, ",", A::DobleClic},
        {T::Numero, Qt::Key_F6, nada, ",", A::MenuContextual},
        {T::Texto, Qt::Key_F9, nada, ",", A::ComandoYMenu},
        {T::Texto, Qt::Key_F9, Qt::AltModifier, ",", A::Ninguna},
        {T::Texto, Qt::Key_F1, nada, ",", A::Ninguna},
        {T::Texto, Qt::Key_A, nada, ",", A::Ninguna},
    };
    // On a failure the row is named by the type's number, the key in hex and the modifier bits, so
    // it can be found in the table.
    for (const auto& c : casos)
        EXPECT_EQ(AccionDeTecla(c.tipo, c.tecla, c.mod, QString::fromLatin1(c.decimal)).accion, c.accion)
            << "tipo " << int(c.tipo) << " tecla " << std::hex << c.tecla << " mod " << c.mod.toInt();
}

// F7 to F12 on a grid all open the command menu, each with its own pending command text.
TEST(TeclasComunes, DeF7AF12ElComandoPendiente) {
    const char* comandos[] = {"FE", "BE", "FN", "FD", "BN", "BD"};
    for (int i = 0; i < 6; ++i) {
        // Qt's F-key codes are consecutive, so Key_F7 + i walks F7 to F12 in the order of the
        // comandos array.
        const Tecla t = AccionDeTecla(T::Grilla, Qt::Key_F7 + i, Qt::NoModifier, QStringLiteral(","));
        EXPECT_EQ(t.accion, A::ComandoYMenu);
        EXPECT_EQ(t.comandoTecla, QString::fromLatin1(comandos[i]));
    }
    // Keys on either side of the F7 to F12 range carry no command: ComandoTeclaDe gives an empty
    // string.
    EXPECT_EQ(ComandoTeclaDe(Qt::Key_F6), QString());
    EXPECT_EQ(ComandoTeclaDe(Qt::Key_F13), QString());
}

} // namespace
