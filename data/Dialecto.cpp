#include "data/Dialecto.h"
#include "data/ProductoBD.h"
#include "data/Recorte.h"
#include <QMetaType>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

QString RecortaDerecha(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString TextoGuardado(const QString& valor) {
    QString t = RecortaDerecha(valor);
    if (t.isEmpty()) return t;
    t.replace(QChar(0), u' ').replace(QChar(0xFF), u' ');
    return RecortaDerecha(t);
}

namespace {

// The body of a text literal, without its quotes.
QString Escapa(const QString& valor, const ConfiguracionBD& c) {
    QString t = TextoGuardado(valor);
    t.replace(u'\'', QStringLiteral("''"));
    // PostgreSQL reads standard strings: a doubled "\" would be stored doubled.
    if (Producto(c.MotorBase).barraEscapa) t.replace(u'\\', QStringLiteral("\\\\"));
    return t;
}

QString Comillas(const QString& cuerpo) {
    return u'\'' + cuerpo + u'\'';
}

// A date in a format written with YYYY, YY, MM, M, DD and D; anything else is copied.
QString FormateaFecha(const QDate& d, const QString& formato) {
    static const struct {
        const char16_t* marca;
        int ancho;
        int (QDate::*parte)() const;
    } marcas[] = {{u"YYYY", 4, &QDate::year}, {u"YY", 2, &QDate::year}, {u"MM", 2, &QDate::month},
                  {u"M", 1, &QDate::month},   {u"DD", 2, &QDate::day},  {u"D", 1, &QDate::day}};
    QString r;
    for (qsizetype i = 0; i < formato.size();) {
        bool hallada = false;
        for (const auto& m : marcas) {
            const QStringView marca(m.marca);
            if (!QStringView(formato).sliced(i).startsWith(marca, Qt::CaseInsensitive)) continue;
            int valor = (d.*m.parte)();
            if (marca == u"YY") valor %= 100;
            r += QString::number(valor).rightJustified(m.ancho, u'0');
            i += marca.size();
            hallada = true;
            break;
        }
        if (!hallada) r += formato[i++];
    }
    return r;
}

QString LiteralFecha(Fecha f, bool conHora, const QString& formatoConfigurado, const QString& delimitador,
                     const ConfiguracionBD& c) {
    const QString formato = formatoConfigurado.trimmed();
    // Rounded to the second. Only a stamp needs it: a local date and time costs a look at the
    // time zone, and a date literal drops the time, even a time that rounds up to midnight.
    const QDateTime momento = conHora ? FechaADateTime(f) : QDateTime();
    const QDate dia = conHora ? momento.date() : FechaADate(f);
    const QString hora = conHora ? momento.time().toString(QStringLiteral("HH:mm:ss")) : QString();
    if (formato.isEmpty())
        return conHora ? NumeroSQL(DateTimeAFecha(momento)) : NumeroSQL(static_cast<qint64>(std::floor(f)));
    const QString mayusculas = formato.toUpper();
    if (mayusculas == u"TO_DATE") {
        const QString fecha = FormateaFecha(dia, QStringLiteral("MM/DD/YYYY"));
        return conHora ? QStringLiteral("TO_DATE(%1,%2)")
                             .arg(TextoSQL(fecha + u' ' + hora, c),
                                  TextoSQL(QStringLiteral("MM/DD/YYYY HH24:MI:SS"), c))
                       : QStringLiteral("TO_DATE(%1,%2)")
                             .arg(TextoSQL(fecha, c), TextoSQL(QStringLiteral("MM/DD/YYYY"), c));
    }
    if (mayusculas == u"TS") {
        const QString fecha = FormateaFecha(dia, QStringLiteral("YYYY-MM-DD"));
        return conHora ? QStringLiteral("{ts ") + TextoSQL(fecha + u' ' + hora, c) + u'}'
                       : QStringLiteral("{d ") + TextoSQL(fecha, c) + u'}';
    }
    return delimitador + FormateaFecha(dia, formato) + (conHora ? u' ' + hora : QString()) + delimitador;
}

// ---- Rewriting of the house dialect ----

// Index just past the quoted text that opens at `i`; MySQL also escapes with "\".
qsizetype FinLiteral(const QString& s, qsizetype i, bool barraEscapa) {
    const QChar comilla = s[i];
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        if (barraEscapa && s[j] == u'\\') {
            ++j;
        } else if (s[j] == comilla) {
            if (j + 1 < s.size() && s[j + 1] == comilla)
                ++j;
            else
                return j + 1;
        }
    }
    return s.size();
}

// Tokens are looked for outside quoted texts only: a value typed by a user (a text
// holding "MID$(" or " AS ") must never change the statement.
qsizetype Busca(const QString& s, QStringView token, qsizetype desde, bool barraEscapa) {
    for (qsizetype i = desde; i < s.size();) {
        if (s[i] == u'\'' || s[i] == u'"') {
            i = FinLiteral(s, i, barraEscapa);
        } else if (QStringView(s).sliced(i).startsWith(token, Qt::CaseInsensitive)) {
            return i;
        } else {
            ++i;
        }
    }
    return -1;
}

struct Llamada {
    QStringList argumentos; // exactly as written
    qsizetype fin;          // just past its ")"
};

// The arguments of a call whose "(" ends before `i`, split at the commas of its own level,
// so that nested calls and quoted commas stay inside their argument.
std::optional<Llamada> LeeLlamada(const QString& s, qsizetype i, bool barraEscapa) {
    QStringList argumentos;
    qsizetype inicio = i;
    int nivel = 0;
    while (i < s.size()) {
        const QChar ch = s[i];
        if (ch == u'\'' || ch == u'"') {
            i = FinLiteral(s, i, barraEscapa);
            continue;
        }
        if (ch == u'(') {
            ++nivel;
        } else if (ch == u')' && nivel > 0) {
            --nivel;
        } else if (ch == u')' || (ch == u',' && nivel == 0)) {
            argumentos << s.mid(inicio, i - inicio);
            inicio = i + 1;
            if (ch == u')') return Llamada{argumentos, i + 1};
        }
        ++i;
    }
    return std::nullopt;
}

// %0 is the token as written, %1... the values.
QString Sustituye(const QString& plantilla, const QStringList& valores) {
    QString r;
    for (qsizetype i = 0; i < plantilla.size(); ++i) {
        if (plantilla[i] == u'%' && i + 1 < plantilla.size() && plantilla[i + 1].isDigit()) {
            r += valores.value(plantilla[++i].digitValue());
        } else {
            r += plantilla[i];
        }
    }
    return r;
}

// n − 1 after a blank; an n that is not a positive whole number is kept as an expression,
// since "LEN(x)--1" would start a comment.
QString MenosUno(const QString& n) {
    bool ok = false;
    const qint64 v = n.trimmed().toLongLong(&ok);
    return ok && v >= 1 ? u' ' + QString::number(v - 1) : QStringLiteral(" (%1-1)").arg(n);
}

constexpr QStringView kIzquierda = u"LEFT$(";
constexpr QStringView kMedio = u"MID$(";
constexpr QStringView kDerecha = u"RIGHT$(";

using Armado = std::function<std::optional<QString>(const QString& escrito, const QStringList& argumentos)>;

struct Regla {
    QStringView token; // always a literal
    // The replacement of the whole call (nullopt leaves it as written); none turns the token
    // itself into a blank.
    Armado arma;
};

Regla Renombra(QStringView token, const QString& nombre) {
    return {token, [nombre](const QString&, const QStringList& a) -> std::optional<QString> {
                return nombre + a.join(u',') + u')';
            }};
}

Regla Plantilla(QStringView token, const QString& plantilla, qsizetype argumentos) {
    return {token, [=](const QString& escrito, const QStringList& a) -> std::optional<QString> {
                if (a.size() != argumentos) return std::nullopt;
                return Sustituye(plantilla, QStringList{escrito} + a);
            }};
}

// RIGHT$(x,n): %1 x, %2 n − 1, %3 n.
Regla Derecha(const QString& plantilla) {
    return {kDerecha, [=](const QString& escrito, const QStringList& a) -> std::optional<QString> {
                if (a.size() != 2) return std::nullopt;
                return Sustituye(plantilla, {escrito, a[0], MenosUno(a[1]), a[1]});
            }};
}

QString AplicaRegla(QString s, const Regla& regla, bool barraEscapa) {
    qsizetype desde = 0;
    for (qsizetype p; (p = Busca(s, regla.token, desde, barraEscapa)) >= 0;) {
        if (!regla.arma) {
            s.replace(p, regla.token.size(), u' ');
            desde = p;
            continue;
        }
        const qsizetype abre = p + regla.token.size();
        const auto llamada = LeeLlamada(s, abre, barraEscapa);
        const auto nuevo =
            llamada ? regla.arma(s.mid(p, regla.token.size()), llamada->argumentos) : std::nullopt;
        if (nuevo) s.replace(p, llamada->fin - p, *nuevo);
        // Arguments are searched again, so nested calls are rewritten too.
        desde = p + 1;
    }
    return s;
}

std::vector<Regla> ReglasDe(ReglasDialecto reglas) {
    const Regla izquierda = Plantilla(kIzquierda, QStringLiteral(" SUBSTR(%1,1,%2)"), 2);
    const Regla medio = Renombra(kMedio, QStringLiteral(" SUBSTR("));
    switch (reglas) {
    case ReglasDialecto::Access:
    case ReglasDialecto::MySQL:
        return {Renombra(kIzquierda, QStringLiteral("LEFT(")), Renombra(kMedio, QStringLiteral("MID(")),
                Renombra(kDerecha, QStringLiteral("RIGHT("))};
    case ReglasDialecto::SqlServer:
        return {Plantilla(kIzquierda, QStringLiteral(" SUBSTRING(%1,1,%2)"), 2),
                Renombra(kMedio, QStringLiteral(" SUBSTRING(")),
                Derecha(QStringLiteral(" SUBSTRING(%1,LEN(%1)-%2,%3)"))};
    case ReglasDialecto::Firebird:
        return {Renombra(kIzquierda, QStringLiteral("LEFT(")),
                Plantilla(kMedio, QStringLiteral(" SUBSTRING(%1 FROM %2 FOR %3)"), 3),
                Renombra(kDerecha, QStringLiteral("RIGHT("))};
    case ReglasDialecto::Oracle:
        return {
            izquierda, medio, Derecha(QStringLiteral(" SUBSTR(%1,LENGTH(%1)-%2,%3)")), {u" AS ", nullptr}};
    case ReglasDialecto::PostgreSQL:
        // round(double precision, integer) does not exist on PostgreSQL.
        return {izquierda, medio, Derecha(QStringLiteral(" SUBSTR(%1,LENGTH(%1)-%2,%3)")),
                Plantilla(u"ROUND(", QStringLiteral("%0CAST(%1 AS NUMERIC),%2)"), 2)};
    case ReglasDialecto::SQLite:
        // SQLite counts a negative start from the right: a value shorter than n − 1 needs the floor.
        return {izquierda, medio, Derecha(QStringLiteral(" SUBSTR(%1,MAX(LENGTH(%1)-%2,1),%3)"))};
    case ReglasDialecto::Ninguna:
        break;
    }
    return {};
}

} // namespace

namespace {
// Firebird refuses string literals of more than 16383 characters: a long text goes as a
// concatenation of shorter literals, the first cast to a text blob so the result has no limit.
QString Literal(const QString& cuerpo, const ConfiguracionBD& c) {
    const qsizetype trozo = Producto(c.MotorBase).largoLiteral;
    if (trozo == 0 || cuerpo.size() <= trozo) return Comillas(cuerpo);
    QStringList trozos;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < cuerpo.size(); ++i) {
        if (cuerpo[i] == u'\'') ++i; // a doubled quote stays in one piece
        if (i + 1 - inicio >= trozo || i + 1 >= cuerpo.size()) {
            trozos << Comillas(cuerpo.mid(inicio, i + 1 - inicio));
            inicio = i + 1;
        }
    }
    trozos.first() = QStringLiteral("CAST(") + trozos.first() +
                     QStringLiteral(" AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8)");
    return trozos.join(QStringLiteral(" || "));
}
} // namespace

QString TextoSQL(const QString& valor, const ConfiguracionBD& c) {
    const QString cuerpo = Escapa(valor, c);
    return cuerpo.isEmpty() ? QStringLiteral("NULL") : Literal(cuerpo, c);
}

QString CadenaSQL(const QString& valor, const ConfiguracionBD& c) {
    return Literal(Escapa(valor, c), c);
}

QString NumeroSQL(double valor) {
    if (!std::isfinite(valor)) return QStringLiteral("NULL");
    // 15 significant digits drop the binary noise (0.1 + 0.2 is 0.3); the shortest fixed
    // text of that value has no exponent and no superfluous zeros.
    char texto[400];
    auto r = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::general, 15);
    double limpio = 0;
    std::from_chars(texto, r.ptr, limpio);
    if (limpio == 0) return QStringLiteral("0");
    r = std::to_chars(texto, texto + sizeof texto, limpio, std::chars_format::fixed);
    return QString::fromLatin1(texto, r.ptr - texto);
}

QString NumeroSQL(qint64 valor) {
    return QString::number(valor);
}

QString IgualSQL(const QString& columna, const QString& valor, const ConfiguracionBD& c) {
    return columna + QStringLiteral(" = ") + CadenaSQL(valor.trimmed(), c);
}

QString ImporteSQL(const Importe& valor) {
    QString t = valor.Texto(Importe::kDecimales);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

QString SumaImportesSQL(const QString& a, const QString& b, const QString& motorBase) {
    if (Producto(motorBase).sumaExacta)
        return QStringLiteral("SUMA_IMPORTE(") + a + QStringLiteral(", ") + b + u')';
    return u'(' + a + QStringLiteral(" + ") + b + u')';
}

QString FechaSQL(Fecha f, const ConfiguracionBD& c) {
    if (f <= 0) return QStringLiteral("NULL");
    return LiteralFecha(f, false, c.FormatoFecha, c.DelimitadorFecha, c);
}

QString FechaSQLDesde(Fecha f, const ConfiguracionBD& c) {
    return LiteralFecha(f < 2 ? 2 : f, false, c.FormatoFecha, c.DelimitadorFecha, c);
}

QString FechaSQLDatos(Fecha f, const ConfiguracionBD& c) {
    return LiteralFecha(f < 2 ? 2 : f, false, c.FormatoFechaDatos, c.DelimitadorFechaDatos, c);
}

QString FechaHoraSQL(Fecha f, const ConfiguracionBD& c) {
    if (f <= 0) return QStringLiteral("NULL");
    return LiteralFecha(f, true, c.FormatoFecha, c.DelimitadorFecha, c);
}

QString FechaHoraActualSQL(const ConfiguracionBD& c) {
    return FechaHoraSQL(Ahora(), c);
}

QString LiteralSQL(const QVariant& valor, const ConfiguracionBD& c) {
    if (!valor.isValid() || valor.isNull()) return QStringLiteral("NULL");
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return NumeroSQL(valor.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(valor.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return NumeroSQL(valor.toDouble());
    case QMetaType::QDate:
        return FechaSQL(DateAFecha(valor.toDate()), c);
    case QMetaType::QDateTime:
        return FechaHoraSQL(DateTimeAFecha(valor.toDateTime()), c);
    default:
        return TextoSQL(valor.toString(), c);
    }
}

QString PrefijoLikeSQL(const QString& prefijo, const ConfiguracionBD& c) {
    QString patron;
    for (const QChar ch : Escapa(prefijo, c)) {
        if (ch == u'!' || ch == u'%' || ch == u'_') patron += u'!';
        patron += ch;
    }
    return QStringLiteral(" LIKE ") + Comillas(patron + c.Comodin) + QStringLiteral(" ESCAPE '!'");
}

QString AdaptaSQL(const QString& sentencia, const QString& motorBase) {
    const ProductoBD& producto = Producto(motorBase);
    const std::vector<Regla> reglas = ReglasDe(producto.reglas);
    if (reglas.empty()) return sentencia;
    const bool barraEscapa = producto.barraEscapa;
    QString s = sentencia;
    if (producto.reglas == ReglasDialecto::Access) {
        constexpr QStringView disparadores[] = {kIzquierda, kMedio, kDerecha, u" AS ", u"ROUND("};
        const bool dispara = std::any_of(std::begin(disparadores), std::end(disparadores),
                                         [&](QStringView t) { return Busca(s, t, 0, barraEscapa) >= 0; });
        if (!dispara) return sentencia;
        s = s.toUpper();
    }
    for (const Regla& regla : reglas)
        s = AplicaRegla(s, regla, barraEscapa);
    return s;
}

QString RangoWhere(const QString& columna, const QString& desde, const QString& hasta,
                   const QString& whereExistente, const ConfiguracionBD& c) {
    const QString d = desde.trimmed();
    const QString h = hasta.trimmed();
    QString fragmento;
    if (!d.isEmpty()) fragmento = u' ' + columna + QStringLiteral(">=") + CadenaSQL(d, c);
    // A bound of all "Z" means "up to the end".
    if (!h.isEmpty() && h.toUpper() != QString(h.size(), u'Z')) {
        if (!fragmento.isEmpty()) fragmento += QStringLiteral(" AND ");
        fragmento += u' ' + columna + QStringLiteral("<=") + CadenaSQL(h, c);
    }
    if (fragmento.isEmpty()) return {};
    return (whereExistente.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
           fragmento;
}
