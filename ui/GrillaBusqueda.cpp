/*
 * Matches grid cells against a search criterion built from what the person typed, and keeps each
 * user's recent search texts and chosen comparison in a registry section. ArmaCriterioBusqueda
 * builds the criterion once, then Cumple is asked for each cell. The history is read, extended
 * with AgregaAlHistorial and written back whole.
 */
#include "ui/GrillaBusqueda.h"
#include "data/Registro.h"
#include <QDate>
#include <QDateTime>

namespace {
QString SinBlancosFinales(QString t) {
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}
QString NombreValor(int i) {
    return QString::number(i).rightJustified(2, u'0');
}
} // namespace

bool CriterioBusqueda::Cumple(const QVariant& celda) const {
    // A NULL cell never matches, whatever the criterion.
    if (!celda.isValid() || celda.isNull()) return false;
    switch (tipo) {
    case TipoCampo::Numero:
        // Numbers compare as doubles, so 5 and 5.0 match; a cell that does not convert to a number
        // reads as 0.
        return celda.toDouble() == valor.toDouble();
    case TipoCampo::Fecha: {
        // A timestamp cell matches on its date alone; the time of day is ignored.
        const QDate d = celda.typeId() == QMetaType::QDateTime ? celda.toDateTime().date() : celda.toDate();
        return d == valor.toDate();
    }
    case TipoCampo::Texto:
        break;
    }
    // Trailing blanks are dropped from the cell. For whole-field matches the sought text is
    // trimmed the same way, so "ABC  " equals "ABC". Prefix and contains searches keep the sought
    // text's blanks.
    const QString texto = SinBlancosFinales(celda.toString());
    const QString buscado = valor.toString();
    switch (comparacion) {
    case Comparacion::TodoElCampo:
        return texto == SinBlancosFinales(buscado);
    case Comparacion::PrimerasPosiciones:
        return texto.startsWith(buscado);
    case Comparacion::CualquierParte:
        return texto.contains(buscado);
    }
    return false;
}

CriterioBusqueda ArmaCriterioBusqueda(int columna, TipoCampo tipo, Comparacion comparacion,
                                      const QString& texto, const QDate& fecha, LectorNumero lectorNumero) {
    CriterioBusqueda c;
    c.columna = columna;
    c.tipo = tipo;
    c.comparacion = tipo == TipoCampo::Texto ? comparacion : Comparacion::TodoElCampo;
    switch (tipo) {
    case TipoCampo::Numero:
        c.valor = lectorNumero(texto);
        break;
    case TipoCampo::Fecha:
        c.valor = fecha;
        break;
    case TipoCampo::Texto:
        c.valor = texto;
        break;
    }
    return c;
}

QString SeccionBusqueda(const QString& usuario) {
    const QString u = ProperName(usuario);
    return u.isEmpty() ? QStringLiteral("Busqueda") : QStringLiteral("Busqueda\\") + u;
}

QStringList LeeHistorialBusqueda(const QString& usuario) {
    QStringList textos;
    const QString seccion = SeccionBusqueda(usuario);
    for (int i = 0; i < kHistorialBusqueda; ++i) {
        const QString t = LeeRegistro(seccion, NombreValor(i));
        if (!t.trimmed().isEmpty()) textos << t;
    }
    return textos;
}

int LeeComparacionBusqueda(const QString& usuario) {
    bool ok = false;
    const int c = LeeRegistro(SeccionBusqueda(usuario), QStringLiteral("Compara")).trimmed().toInt(&ok);
    // A missing or out-of-range stored value falls back to 0, the whole-field comparison.
    return ok && c >= 0 && c <= 2 ? c : 0;
}

void GrabaHistorialBusqueda(const QString& usuario, const QStringList& textos, int comparacion) {
    const QString seccion = SeccionBusqueda(usuario);
    int n = 0;
    for (const QString& t : textos) {
        if (n == kHistorialBusqueda) break;
        if (t.trimmed().isEmpty()) continue;
        GrabaRegistro(seccion, NombreValor(n++), t);
    }
    // Slots past the last text written are deleted, so a shorter history leaves no stale entries
    // from an earlier save.
    for (; n < kHistorialBusqueda; ++n)
        BorraValorRegistro(seccion, NombreValor(n));
    GrabaRegistro(seccion, QStringLiteral("Compara"), QString::number(comparacion));
}

QStringList AgregaAlHistorial(QStringList historial, const QString& texto) {
    if (!texto.trimmed().isEmpty() && !historial.contains(texto)) historial.prepend(texto);
    return historial;
}
