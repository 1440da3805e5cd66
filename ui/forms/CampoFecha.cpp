/*
 * A date field that holds eight digit positions behind a "dd/mm/yyyy" mask. The date's content,
 * its QDate and its stored ::Fecha convert into one another through the ReglasFecha helpers, and
 * Mueve steps the date within the limits set by FijaRango.
 */
#include "ui/forms/CampoFecha.h"
#include "ui/ReglasFecha.h"

CampoFecha::CampoFecha(QWidget* parent) : CampoLinea(parent) {
    // Digits "permitted" rather than "required": a content with blanks before digits keeps its
    // positions when it is set.
    setInputMask(QStringLiteral("00/00/0000;_"));
}

QString CampoFecha::Contenido() const {
    // "01/02/2024" gives "01022024"; an empty field gives eight "_".
    return displayText().remove(u'/');
}

void CampoFecha::FijaContenido(const QString& contenido) {
    // Pads with "_", or cuts, to exactly eight positions: "0102" is shown as "01/02/____".
    const QString c = QString(contenido).remove(u'/').leftJustified(8, u'_', true);
    setText(c.left(2) + u'/' + c.mid(2, 2) + u'/' + c.mid(4));
}

QDate CampoFecha::ValorFecha() const {
    return FechaDeContenido(Contenido());
}

void CampoFecha::FijaFecha(const QDate& fecha) {
    FijaContenido(ContenidoDeFecha(fecha));
}

::Fecha CampoFecha::Fecha() const {
    return DateAFecha(ValorFecha());
}

void CampoFecha::FijaFecha(::Fecha fecha) {
    // 0 becomes an invalid QDate, which empties the field.
    FijaFecha(fecha == 0 ? QDate() : FechaADate(fecha));
}

void CampoFecha::FijaRango(const QDate& minimo, const QDate& maximo) {
    minimo_ = minimo;
    maximo_ = maximo;
}

void CampoFecha::Mueve(int dias) {
    const QDate actual = ValorFecha();
    const QDate nueva = MueveFecha(actual, dias, minimo_, maximo_);
    // The text is rewritten only when the date actually changes.
    if (nueva != actual) FijaFecha(nueva);
}

void CampoFecha::Limpia() {
    clear();
    setCursorPosition(0);
}

void CampoFecha::focusInEvent(QFocusEvent* evento) {
    CampoLinea::focusInEvent(evento);
    // Deselects after the base handler, which may select the text when the focus arrives.
    deselect();
}
