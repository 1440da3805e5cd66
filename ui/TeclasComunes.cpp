/*
 * Maps a key and the kind of control holding the focus to the shared action it triggers. F7 to F12
 * also give a command text.
 */
#include "ui/TeclasComunes.h"

namespace {
Tecla Solo(AccionTecla accion) {
    return {accion, {}};
}
} // namespace

QString ComandoTeclaDe(int tecla) {
    static const char* const comandos[] = {"FE", "BE", "FN", "FD", "BN", "BD"};
    // Relies on Qt's F7 to F12 codes being consecutive: F7 takes the first entry and F12 the
    // sixth.
    if (tecla < Qt::Key_F7 || tecla > Qt::Key_F12) return {};
    return QString::fromLatin1(comandos[tecla - Qt::Key_F7]);
}

Tecla AccionDeTecla(TipoControl tipo, int tecla, Qt::KeyboardModifiers modificadores,
                    const QString& separadorDecimal) {
    // Any Ctrl, Alt or Meta chord gives the default Tecla before any key is looked at; Shift and
    // the keypad flag do not count.
    if (modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    const bool numpad = modificadores & Qt::KeypadModifier;
    const bool fecha = tipo == TipoControl::Fecha;
    const bool grilla = tipo == TipoControl::Grilla;

    if (tecla == Qt::Key_Home) {
        // Home clears number, amount, text and date controls; on any other kind it gives Ninguna.
        const bool limpiable = tipo == TipoControl::Numero || tipo == TipoControl::Importe ||
                               tipo == TipoControl::Texto || fecha;
        return Solo(limpiable ? AccionTecla::Limpia : AccionTecla::Ninguna);
    }
    if (numpad && tecla == Qt::Key_Minus)
        return Solo(fecha ? AccionTecla::DiaAnterior : AccionTecla::Ninguna);
    if (numpad && tecla == Qt::Key_Plus)
        return Solo(fecha ? AccionTecla::DiaSiguiente : AccionTecla::Ninguna);
    // The keypad's period or comma becomes a decimal comma only when separadorDecimal is ",";
    // otherwise it gives Ninguna.
    if (numpad && (tecla == Qt::Key_Period || tecla == Qt::Key_Comma)) {
        // A field whose kind cannot be told is taken for a number.
        const bool numero =
            tipo == TipoControl::Numero || tipo == TipoControl::Importe || tipo == TipoControl::Desconocido;
        return Solo(numero && separadorDecimal == u"," ? AccionTecla::ComaDecimal : AccionTecla::Ninguna);
    }
    switch (tecla) {
    case Qt::Key_F2:
        return Solo(fecha ? AccionTecla::Calendario : AccionTecla::Ninguna);
    case Qt::Key_F3:
        return Solo(grilla ? AccionTecla::BuscaGrilla : AccionTecla::Ninguna);
    case Qt::Key_F4:
        return Solo(grilla ? AccionTecla::MenuGrilla : AccionTecla::Ninguna);
    // F5 and F6 act on every kind of control, unlike F2 to F4.
    case Qt::Key_F5:
        return Solo(AccionTecla::DobleClic);
    case Qt::Key_F6:
        return Solo(AccionTecla::MenuContextual);
    default:
        break;
    }
    // Keys not matched above reach the F7 to F12 lookup; any other key gives the default Tecla.
    const QString comando = ComandoTeclaDe(tecla);
    if (!comando.isEmpty()) return {AccionTecla::ComandoYMenu, comando};
    return {};
}
