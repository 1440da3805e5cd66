/*
 * Converts between a record's fixed character positions and member values for the layout templates
 * of RegistroFijo.h. LeeValor reads a field into its member's type, TextoCampo builds the field's
 * exact-width text for writing or refuses a value that does not fit, and MuestraValor formats for
 * display. TomaCampo and PoneCampo cut and paste on 1-based positions: reads see a short record
 * padded with blanks, and writes grow it to at least kLargoFuncion. Dates pass through
 * FechaDeTexto and the Fecha conversions, and Numero fields through CodecNumero.
 */
#include "data/RegistroFijo.h"
#include "data/CodecNumero.h"
#include <algorithm>
#include <cmath>

namespace {

QString Campo(const FormatoCampo& c, const QString& funcion) {
    return TomaCampo(funcion, c.desde, c.largo);
}

QString SinRelleno(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

std::optional<QString> Ajustado(const FormatoCampo& c, const QString& t) {
    // Too long is refused rather than cut, so the whole record write fails.
    if (t.size() > c.largo) return std::nullopt;
    return t.leftJustified(c.largo);
}
} // namespace

QString TomaCampo(const QString& funcion, int desde, int largo) {
    // Past the end, mid gives fewer or no characters and the padding turns them into blanks: every
    // field reads exactly largo characters. For example, field 33,12 of a 30-character record
    // reads as 12 blanks.
    return funcion.mid(desde - 1, largo).leftJustified(largo);
}

void PoneCampo(QString& funcion, int desde, int largo, const QString& valor) {
    // Pads to the field's end or to kLargoFuncion, whichever is longer, so replace always has the
    // full span to overwrite.
    funcion = funcion.leftJustified(std::max(kLargoFuncion, desde - 1 + largo));
    // Truncating keeps the replaced span exactly largo wide, so the positions after the field keep
    // their places.
    funcion.replace(desde - 1, largo, valor.leftJustified(largo, u' ', true));
}

QString DescripcionTabla(const QString& funcion, int largo) {
    return funcion.left(largo).trimmed();
}

QString DescripcionTablaSQL(int largo) {
    return QStringLiteral("LEFT$(FUNCION,") + QString::number(largo) + u')';
}

QString CampoSQL(const FormatoCampo& c) {
    return QStringLiteral("MID$(FUNCION, %1, %2)").arg(c.desde).arg(c.largo);
}

int EnteroInicial(const QString& texto) {
    const QString t = texto.trimmed();
    qsizetype n = 0;
    // At most 9 digits keeps toInt within int; the first non-digit ends the number: "12A3" gives
    // 12.
    while (n < t.size() && n < 9 && t[n].isDigit())
        ++n;
    return t.left(n).toInt();
}

Fecha FechaDeTexto(const QString& texto, const QString& formato) {
    QString t = texto;
    t = t.remove(u'/').trimmed();
    // "__/__/____" is all "_" once the "/" are removed, so it holds no date.
    if (t.isEmpty() || t.count(u'_') == t.size()) return 0;
    int anio, mes, dia;
    if (formato.trimmed().toUpper() == u"D") {
        dia = EnteroInicial(t.left(2));
        mes = EnteroInicial(t.mid(2, 2));
        anio = EnteroInicial(t.right(4));
    } else {
        anio = EnteroInicial(t.left(4));
        mes = EnteroInicial(t.mid(4, 2));
        dia = EnteroInicial(t.right(2));
    }
    // There is no year 0: a text of zeros holds no date.
    if (anio == 0) return 0;
    // Months and days are added to 1 January, so out-of-range values carry over. For 30/02/2007, 1
    // Jan plus 1 month is 1 Feb, plus 29 days is 2 Mar.
    return DateAFecha(QDate(anio, 1, 1).addMonths(mes - 1).addDays(dia - 1));
}

void LeeValor(const FormatoCampo& c, const QString& funcion, QString& v) {
    v = Campo(c, funcion);
    if (c.clase == ClaseCampo::Recortado) v = v.trimmed();
}

void LeeValor(const FormatoCampo& c, const QString& funcion, int& v) {
    v = EnteroInicial(Campo(c, funcion));
}

void LeeValor(const FormatoCampo& c, const QString& funcion, bool& v) {
    // Campo always returns largo characters and largo is at least 1, so [0] exists.
    const QChar letra = Campo(c, funcion)[0];
    // A blank is false for Marca but true for MarcaSalvoNo.
    v = c.clase == ClaseCampo::Marca ? letra == QLatin1Char(c.opciones.si)
                                     : letra != QLatin1Char(c.opciones.no);
}

void LeeValor(const FormatoCampo& c, const QString& funcion, float& v) {
    v = static_cast<float>(LeeTextoNumero(Campo(c, funcion)));
}

void LeeValor(const FormatoCampo& c, const QString& funcion, double& v) {
    if (c.clase == ClaseCampo::Decimal || c.clase == ClaseCampo::Numero) {
        v = LeeTextoNumero(Campo(c, funcion));
        return;
    }
    const QString formato = c.clase == ClaseCampo::FechaDMA ? QStringLiteral("D") : QStringLiteral("A");
    // With no date, v keeps its prior value; LeeCampoFijo starts from 0.
    if (const Fecha leida = FechaDeTexto(Campo(c, funcion), formato); leida != 0) v = leida;
}

void LeeValor(const FormatoCampo& c, const QString& funcion, std::array<int, 3>& v) {
    const QString t = Campo(c, funcion);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = EnteroInicial(t.mid(static_cast<qsizetype>(i), 1));
}

std::optional<QString> TextoCampo(const FormatoCampo& c, const QString& v) {
    // The padding of a fixed-width member is not part of the value.
    return Ajustado(c, SinRelleno(v));
}

std::optional<QString> TextoCampo(const FormatoCampo& c, int v) {
    // 7 in a 2-wide field gives "07"; 123 does not fit and gives none.
    if (v < 0) return std::nullopt;
    const QString t = QString::number(v);
    if (t.size() > c.largo) return std::nullopt;
    return t.rightJustified(c.largo, u'0');
}

std::optional<QString> TextoCampo(const FormatoCampo& c, bool v) {
    return QString(QLatin1Char(v ? c.opciones.si : c.opciones.no));
}

std::optional<QString> TextoCampo(const FormatoCampo& c, float v) {
    return TextoCampo(c, static_cast<double>(v));
}

std::optional<QString> TextoCampo(const FormatoCampo& c, double v) {
    if (c.clase == ClaseCampo::Decimal) {
        if (!std::isfinite(v)) return std::nullopt;
        // The text is left-aligned; a number whose text exceeds largo gives none.
        return Ajustado(c, QString::number(v, 'f', c.opciones.decimales));
    }
    if (c.clase == ClaseCampo::Numero) return NumeroEnCampo(v, c.largo);
    // 0 is no date and is written as blanks, which reads back as no date.
    if (v == 0) return QString(c.largo, u' ');
    const QDate d = FechaADate(v);
    // The year is limited so that the pattern gives exactly 8 characters.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return std::nullopt;
    return d.toString(c.clase == ClaseCampo::FechaDMA ? QStringLiteral("ddMMyyyy")
                                                      : QStringLiteral("yyyyMMdd"));
}

std::optional<QString> TextoCampo(const FormatoCampo& c, const std::array<int, 3>& v) {
    QString t;
    for (const int digito : v) {
        if (digito < 0 || digito > 9) return std::nullopt;
        t += QChar(u'0' + digito);
    }
    return t;
}

QString MuestraValor(const FormatoCampo& c, const QString& v) {
    // A leading blank is part of the value.
    return c.clase == ClaseCampo::Recortado ? v : SinRelleno(v);
}

QString MuestraValor(const FormatoCampo&, int v) {
    return QString::number(v);
}

QString MuestraValor(const FormatoCampo&, bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

QString MuestraValor(const FormatoCampo&, float v) {
    return QString::number(static_cast<double>(v));
}

QString MuestraValor(const FormatoCampo& c, double v) {
    // 15 significant digits, without trailing zeros.
    if (c.clase == ClaseCampo::Decimal) return QString::number(v, 'g', 15);
    // A value CodecNumero cannot encode shows as blank.
    if (c.clase == ClaseCampo::Numero) return TextoNumeroFuncion(v).value_or(QString()).trimmed();
    return v == 0 ? QString() : FechaADate(v).toString(QStringLiteral("dd/MM/yyyy"));
}

QString MuestraValor(const FormatoCampo&, const std::array<int, 3>& v) {
    return QStringLiteral("%1, %2, %3").arg(v[0]).arg(v[1]).arg(v[2]);
}
