/*
 * Checks and reformats typed dates of the form DDMMYY or DDMMYYYY. Underscores in the raw text
 * mark empty positions, and ControlFecha then checks the visible text with '/' and spaces removed.
 * Two-digit years go through AnioCompleto.
 */
#include "entries/FechasAsiento.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"

namespace {
bool SoloDigitos(const QString& t) {
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

bool AnioCorto(const QString& crudo) {
    return crudo.size() == 6 || crudo.endsWith(QStringLiteral("__"));
}
} // namespace

// Only 6 or 8 digits pass, and the year itself has no range. February gets 29 days in any year
// divisible by 4. "29022024" passes and "31042024" fails.
bool FechaInvalida(const QString& crudo) {
    const QString& t = crudo;
    if ((t.size() != 6 && t.size() != 8) || !SoloDigitos(t)) return true;
    const int dia = t.mid(0, 2).toInt(), mes = t.mid(2, 2).toInt();
    const int anio = t.size() == 6 ? AnioCompleto(t.mid(4, 2).toInt()) : t.mid(4, 4).toInt();
    if (mes < 1 || mes > 12 || dia < 1) return true;
    static constexpr int largos[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int largo = mes == 2 && anio % 4 == 0 ? 29 : largos[mes - 1];
    return dia > largo;
}

// The year is short when the text has 6 characters or ends in "__". "150324" as DD/MM/YYYY becomes
// "15/03/" plus AnioCompleto(24). An unknown format returns the text unchanged.
QString ConvierteFecha(const QString& crudo, const QString& formato) {
    QString dd = crudo.mid(0, 2), mm = crudo.mid(2, 2), aaaa = crudo.mid(4, 4);
    if (AnioCorto(crudo)) {
        bool ok = false;
        const int corto = crudo.mid(4, 2).toInt(&ok);
        aaaa = ok ? QString::number(AnioCompleto(corto)) : crudo.mid(4, 2);
    }
    const QString aa = aaaa.right(2);
    const QString f = formato.trimmed().toUpper();
    if (f == u"YYYYMMDD") return aaaa + mm + dd;
    if (f == u"YYMMDD") return aa + mm + dd;
    if (f == u"DDMMYY") return dd + mm + aa;
    if (f == u"DD/MM/YYYY") return dd + u'/' + mm + u'/' + aaaa;
    if (f == u"DD/MM/YY") return dd + u'/' + mm + u'/' + aa;
    if (f == u"MM/DD/YYYY") return mm + u'/' + dd + u'/' + aaaa;
    return crudo;
}

// An empty or all-underscore field is not invalid. The result is true only after the "Fecha
// Inválida" message has been shown.
bool ControlFecha(const QString& crudo, const QString& visible) {
    if (crudo == QString(8, u'_') || crudo.trimmed().isEmpty()) return false;
    QString texto = crudo;
    if (texto.contains(u'_')) {
        texto = visible;
        texto.remove(u'/');
        texto.remove(u' ');
    }
    if (!FechaInvalida(texto)) return false;
    Sesion().Port().Mensaje(QStringLiteral("Fecha Inválida"), Icono::Exclamacion,
                            QStringLiteral("Control de Fecha"));
    return true;
}
