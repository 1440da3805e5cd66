/*
 * Reads a column's filter text into a typed criterion, tests row values against it in memory, and
 * turns it into an SQL condition for the grid's statement. PartesFiltro splits the text at " | ",
 * LeeCriterioFiltro reads each bound through LeeValor, Cumple tests a value through Compara, and
 * CondicionFiltroSQL writes the same bounds as literals through Literal. ParteFiltro then joins
 * the conditions, either after the grid's own WHERE or by opening one.
 */
#include "ui/GrillaFiltro.h"
#include "data/Dialecto.h"
#include "data/Fecha.h"
#include <QDate>
#include <QDateTime>

namespace {
const QString kSeparador = QStringLiteral(" | ");

// A bound must name a day: a blank one is refused like a wrong one.
std::optional<QDate> LeeFechaFiltro(const QString& texto) {
    // A text that reads as the zero day is refused along with one that does not read at all, so a
    // blank "from" or "to" makes the whole criterion fail.
    const std::optional<Fecha> f = LeeFechaDMA(texto);
    if (!f || *f == 0) return std::nullopt;
    return FechaADate(*f);
}

// A number bound never fails here, because whatever the reader returns for the text is kept. Only
// a date bound can make LeeCriterioFiltro return nullopt.
std::optional<QVariant> LeeValor(const QString& texto, TipoCampo tipo, LectorNumero lector) {
    switch (tipo) {
    case TipoCampo::Numero:
        return QVariant(lector(texto));
    case TipoCampo::Fecha:
        if (const auto d = LeeFechaFiltro(texto)) return QVariant(*d);
        return std::nullopt;
    case TipoCampo::Texto:
        return QVariant(texto.trimmed());
    }
    return std::nullopt;
}

QString Literal(const QVariant& v, TipoCampo tipo, const ConfiguracionBD& cfg) {
    switch (tipo) {
    case TipoCampo::Numero:
        return u' ' + NumeroSQL(v.toDouble());
    case TipoCampo::Fecha:
        return FechaSQLDatos(DateAFecha(v.toDate()), cfg);
    case TipoCampo::Texto:
        return CadenaSQL(v.toString(), cfg);
    }
    return {};
}

// Only blanks at the end are removed, so a stored "ABC  " equals a filter "ABC" while "  ABC" does
// not.
QString SinBlancosFinales(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// <0, 0, >0 as the value compares with the bound; the value is not null.
int Compara(const QVariant& valor, const QVariant& limite, TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::Numero: {
        const double a = valor.toDouble(), b = limite.toDouble();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    case TipoCampo::Fecha: {
        const QDate a = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        const QDate b = limite.toDate();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    case TipoCampo::Texto:
        // The bound was trimmed when it was read, and the value loses only its trailing blanks.
        // The comparison is case-sensitive.
        return SinBlancosFinales(valor.toString()).compare(limite.toString());
    }
    return 0;
}
} // namespace

PartesFiltroTexto PartesFiltro(const QString& texto) {
    const qsizetype i = texto.indexOf(kSeparador);
    // Without the separator, the whole text is the single value and `hasta` stays empty.
    if (i < 0) return {texto.trimmed(), {}};
    return {texto.left(i).trimmed(), texto.mid(i + kSeparador.size()).trimmed()};
}

QString TextoFiltro(const QString& desde, const QString& hasta) {
    // ("10", "10") gives "10", and ("10", "20") gives "10 | 20", which PartesFiltro splits back
    // into the same pair.
    return desde == hasta ? desde : desde + kSeparador + hasta;
}

bool CriterioFiltro::Cumple(const QVariant& valor) const {
    // A NULL or missing value never passes, not even a filter on an empty text.
    if (!valor.isValid() || valor.isNull()) return false;
    if (!hasta.isValid()) return Compara(valor, desde, tipo) == 0;
    return Compara(valor, desde, tipo) >= 0 && Compara(valor, hasta, tipo) <= 0;
}

std::optional<CriterioFiltro> LeeCriterioFiltro(const QString& texto, TipoCampo tipo, int columna,
                                                LectorNumero lector) {
    const PartesFiltroTexto partes = PartesFiltro(texto);
    CriterioFiltro c;
    c.columna = columna;
    c.tipo = tipo;
    const auto desde = LeeValor(partes.desde, tipo, lector);
    if (!desde) return std::nullopt;
    c.desde = *desde;
    // A blank "to" part, as in "5 | ", leaves `hasta` invalid, so the criterion asks for a value
    // equal to 5.
    if (!partes.hasta.isEmpty()) {
        const auto hasta = LeeValor(partes.hasta, tipo, lector);
        if (!hasta) return std::nullopt;
        c.hasta = *hasta;
    }
    return c;
}

QString CondicionFiltroSQL(const CriterioFiltro& c, const QString& campo, const ConfiguracionBD& cfg) {
    const QString desde = Literal(c.desde, c.tipo, cfg);
    if (!c.hasta.isValid()) return campo + QStringLiteral(" = ") + desde;
    return u'(' + campo + QStringLiteral(">=") + desde + QStringLiteral(" AND ") + campo +
           QStringLiteral("<=") + Literal(c.hasta, c.tipo, cfg) + u')';
}

QString ParteFiltro(const QStringList& condiciones, const QString& condicionGrilla) {
    if (condiciones.isEmpty()) return {};
    QStringList partes;
    for (const QString& c : condiciones)
        partes << c + u' ';
    // The search for WHERE ignores case and looks anywhere in the grid's condition text.
    const QString inicio = condicionGrilla.contains(QStringLiteral("WHERE "), Qt::CaseInsensitive)
                               ? QStringLiteral(" AND ")
                               : QStringLiteral(" WHERE ");
    return inicio + partes.join(QStringLiteral(" AND "));
}
