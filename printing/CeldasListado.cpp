#include "printing/CeldasListado.h"
#include "data/Fecha.h"
#include "data/ParametrosGenerales.h"

namespace {

CeldaTipada Lee(const QString& celda) {
    CeldaTipada c;
    if (celda.trimmed().isEmpty()) return c;
    const QChar marca = celda[0];
    const QString resto = celda.mid(1);
    if (marca == u'#') {
        c.tipo = CeldaTipada::Tipo::Numero;
        c.texto = resto.trimmed();
        bool ok = false;
        c.numero = c.texto.toDouble(&ok);
        if (!ok) {
            c.numero = 0;
            c.texto = QStringLiteral("0");
        }
    } else if (marca == u'|') {
        c.tipo = CeldaTipada::Tipo::Fecha;
        if (const Fecha f = LeeFechaDMA(resto).value_or(0); f != 0) c.fecha = FechaADate(f);
    } else {
        c.tipo = CeldaTipada::Tipo::Texto;
        c.texto = marca == u'$' ? resto : celda;
        while (!c.texto.isEmpty() && c.texto.back() == u' ')
            c.texto.chop(1);
    }
    return c;
}

QString Campo(const CeldaTipada& c, const QString& separador, const FormatoRegional& formato) {
    QString texto;
    switch (c.tipo) {
    case CeldaTipada::Tipo::Numero:
        texto = c.texto;
        texto.replace(u'.', formato.separadorDecimal);
        break;
    case CeldaTipada::Tipo::Fecha:
        texto = c.fecha.isValid() ? c.fecha.toString(formato.formatoFecha) : QString();
        break;
    default:
        texto = c.texto;
    }
    if (texto.contains(separador) || texto.contains(u'"') || texto.contains(u'\r') || texto.contains(u'\n')) {
        texto.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        texto = u'"' + texto + u'"';
    }
    return texto;
}

} // namespace

std::vector<CeldaTipada> TomaCeldas(std::vector<QString>& celdas) {
    int ultima = 0;
    for (int i = 1; i < static_cast<int>(celdas.size()); ++i)
        if (!celdas[i].trimmed().isEmpty()) ultima = i;
    std::vector<CeldaTipada> fila;
    for (int i = 1; i <= ultima; ++i)
        fila.push_back(Lee(celdas[i]));
    for (QString& c : celdas)
        c.clear();
    return fila;
}

QString FilaDelimitada(const std::vector<CeldaTipada>& celdas, bool tabulado,
                       const FormatoRegional& formato) {
    const QString separador = tabulado ? QStringLiteral("\t") : formato.separadorLista;
    QStringList campos;
    for (const CeldaTipada& c : celdas)
        campos << Campo(c, separador, formato);
    return campos.join(separador);
}
