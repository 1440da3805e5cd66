#include "data/ConsultaLectura.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include <QSet>
#include <vector>

namespace {

// The ways a product may read quoted text; the check runs under every combination, so a text
// that one product reads differently from another is judged as each of them would read it.
enum Lectura : unsigned {
    BarraEnTodo = 1, // a backslash escapes the next character in any quoted text
    BarraEnE = 2,    // only in E'...' texts
    Dolares = 4,     // $tag$ ... $tag$ quotes
    Acentos = 8,     // `name` quotes
    TodasLasLecturas = 16,
};

bool EsDePalabra(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The tokens of the text as one reading sees them: words upper-cased, a quoted text as "'",
// any other character by itself. Nothing when a quoted text is left open or a comment starts:
// a comment is where a second statement hides, and a single read needs none.
std::optional<std::vector<QString>> Fichas(const QString& t, unsigned lectura) {
    std::vector<QString> fichas;
    QString palabra;
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto corta = [&]() {
        if (!palabra.isEmpty()) fichas.push_back(palabra.toUpper());
        palabra.clear();
    };
    while (i < n) {
        const QChar c = t[i];
        const QChar sig = i + 1 < n ? t[i + 1] : QChar();
        if (EsDePalabra(c) || (c == u'$' && !palabra.isEmpty() && (lectura & Dolares))) {
            palabra += c;
            ++i;
            continue;
        }
        const bool textoE = c == u'\'' && palabra.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
        corta();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if ((c == u'-' && sig == u'-') || (c == u'/' && sig == u'*') || c == u'#') return std::nullopt;
        if (c == u'$' && (lectura & Dolares)) {
            qsizetype j = i + 1;
            while (j < n && EsDePalabra(t[j]))
                ++j;
            if (j < n && t[j] == u'$' && !(j > i + 1 && t[i + 1].isDigit())) {
                const QString marca = t.mid(i, j - i + 1);
                const qsizetype fin = t.indexOf(marca, j + 1);
                if (fin < 0) return std::nullopt;
                fichas.push_back(QStringLiteral("'"));
                i = fin + marca.size();
                continue;
            }
        }
        if (c == u'\'' || c == u'"' || (c == u'`' && (lectura & Acentos))) {
            const bool barra = (lectura & BarraEnTodo) || (textoE && (lectura & BarraEnE));
            bool cerrado = false;
            for (++i; i < n; ++i) {
                if (barra && t[i] == u'\\') {
                    ++i;
                } else if (t[i] == c) {
                    if (i + 1 < n && t[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    cerrado = true;
                    ++i;
                    break;
                }
            }
            if (!cerrado) return std::nullopt;
            fichas.push_back(QStringLiteral("'"));
            continue;
        }
        fichas.push_back(QString(c));
        ++i;
    }
    corta();
    return fichas;
}

// Words that make a statement write, or end the read-only transaction around it.
const QSet<QString>& PalabrasQueEscriben() {
    static const QSet<QString> p{
        QStringLiteral("INSERT"),   QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
        QStringLiteral("MERGE"),    QStringLiteral("INTO"),   QStringLiteral("TRUNCATE"),
        QStringLiteral("DROP"),     QStringLiteral("ALTER"),  QStringLiteral("CREATE"),
        QStringLiteral("GRANT"),    QStringLiteral("REVOKE"), QStringLiteral("COMMIT"),
        QStringLiteral("ROLLBACK"), QStringLiteral("CALL"),   QStringLiteral("COPY"),
        QStringLiteral("ATTACH"),   QStringLiteral("PRAGMA"),
    };
    return p;
}

bool UnaLectura(const std::vector<QString>& f) {
    if (f.empty() || (f.front() != u"SELECT" && f.front() != u"WITH")) return false;
    bool terminada = false;
    for (const QString& ficha : f) {
        if (ficha == u";") {
            terminada = true;
        } else if (terminada || PalabrasQueEscriben().contains(ficha)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<QString> ConsultaUnica(const QString& sql) {
    for (unsigned lectura = 0; lectura < TodasLasLecturas; ++lectura) {
        const auto f = Fichas(sql, lectura);
        if (!f || !UnaLectura(*f)) return std::nullopt;
    }
    QString t = sql.trimmed();
    while (t.endsWith(u';'))
        t = t.chopped(1).trimmed();
    return t;
}

QString TextoConsultaNoUnica() {
    return QStringLiteral(
        "Sólo se admite una consulta: un SELECT, sin comentarios, sin otra sentencia y sin modificar datos.");
}

QString TextoSinSoloLectura(const QString& motor) {
    return QStringLiteral("Con la base ") + motor +
           QStringLiteral(" no puede asegurarse que la consulta sólo lea: no se ejecuta.");
}

LecturaProtegida::LecturaProtegida(Conexion& cn, const QString& titulo) : cn_(cn), titulo_(titulo) {
    const ProductoBD& producto = Producto(cn.Motor());
    const QStringList inicio = InicioSoloLectura(producto);
    noAdmitida_ = inicio.isEmpty();
    if (noAdmitida_) return;
    for (const QString& sql : inicio) {
        if (!EjecutaSQL(sql, cn_, true, titulo_)) {
            // What did start is undone: a begun transaction or a connection left query-only.
            for (const QString& fin : FinSoloLectura(producto))
                EjecutaSQL(fin, cn_, false, titulo_);
            return;
        }
    }
    fin_ = FinSoloLectura(producto);
    activa_ = true;
}

LecturaProtegida::~LecturaProtegida() {
    for (const QString& sql : fin_)
        EjecutaSQL(sql, cn_, true, titulo_);
}
