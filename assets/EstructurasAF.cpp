/*
 * Keeps account structures as rows of a parameter table, keyed by the table prefix, a 3-digit
 * structure code and a 3-digit line. Line "000" is the header holding the structure's name; other
 * lines hold an account, a cost centre and a percentage in fixed positions of FUNCION. Every entry
 * point normalises codes through NumeroEstructuraAF before building keys. Single rows go through
 * GrabaFilaTabla, while a copy reads the source rows and writes them under the new code in one
 * unit of work. Fixed offsets 5 and 8 in the key assume a 5-character table prefix.
 */
#include "assets/EstructurasAF.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/UnidadDeTrabajo.h"
#include <QRegularExpression>

namespace {

const QString kTabla = QString::fromLatin1(kCabeceraEstructuraAF.clave);
constexpr int kLargoPorcentaje = 6;

// Only trailing blanks go; leading ones are kept.
QString SinBlancosFinales(QString s) {
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// The plain decimal text of a percentage typed with "." or ","; empty when it is not a number
// or does not fit its 6 characters.
QString TextoPorcentaje(const QString& tecleado) {
    // For example "12,50" gives 12.5, then "12.5000", then "12.5". "100" gives "100.0000", then
    // "100." and finally "100". "12345.6" is 7 characters and is refused.
    bool ok = false;
    const double p = QString(tecleado).replace(u',', u'.').trimmed().toDouble(&ok);
    if (!ok) return {};
    QString texto = QString::number(p, 'f', 4);
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return texto.size() <= kLargoPorcentaje ? texto : QString();
}

// The name, cut to its field, into a header's FUNCION.
void EscribeCabecera(const QString& texto, QString& funcion) {
    // The text is trimmed, then cut to the header field before it is written into FUNCION.
    CabeceraEstructuraAF c{texto.trimmed()};
    CortaTextos(kCabeceraEstructuraAF, c);
    EscribeRegistroFijo(kCabeceraEstructuraAF, c, funcion);
}

// The message is always shown, and the result is always Rechazada.
Grabacion Rechazo(const QString& mensaje, const QString& titulo) {
    Sesion().Port().Mensaje(mensaje, Icono::Exclamacion, titulo);
    return Grabacion::Rechazada;
}

} // namespace

QString TituloEstructurasAF() {
    return QStringLiteral("Estructuras de Cuentas");
}

QString NumeroEstructuraAF(const QString& tecleado) {
    // One to three digits, zero-padded: "7" becomes "007" and " 12 " becomes "012". "0007" and
    // letters give empty.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,3}$"));
    const QString t = tecleado.trimmed();
    return re.match(t).hasMatch() ? t.rightJustified(3, u'0') : QString();
}

QString PrefijoEstructuraAF(const QString& codigo) {
    return kTabla + codigo;
}

QString ClaveEstructuraAF(const QString& codigo, const QString& renglon) {
    return PrefijoEstructuraAF(codigo) + renglon;
}

bool EsCabeceraEstructuraAF(const QString& clave) {
    // Positions 8 to 10 hold the line number, right after the 5-character prefix and the 3-digit
    // code.
    return clave.startsWith(kTabla) && clave.mid(8, 3) == u"000";
}

QString TextoFilaEstructuraAF(const FilaTabla& fila) {
    // A header shows its structure code and a line shows its line number, each followed by FUNCION
    // without trailing blanks.
    return fila.clave.mid(EsCabeceraEstructuraAF(fila.clave) ? 5 : 8, 3) + u' ' +
           SinBlancosFinales(fila.funcion);
}

Grabacion GrabaEstructuraAF(const QString& codigo, const QString& texto, const QString& titulo,
                            Conexion& cn) {
    // An empty code is refused without a message; an invalid one gets "Código Invalido".
    if (codigo.trimmed().isEmpty()) return Grabacion::Rechazada;
    const QString c = NumeroEstructuraAF(codigo);
    if (c.isEmpty()) return Rechazo(QStringLiteral("Código Invalido"), titulo);
    return GrabaFilaTabla(
        ClaveEstructuraAF(c),
        [&texto](QString& funcion) -> std::optional<QString> {
            EscribeCabecera(texto, funcion);
            return std::nullopt;
        },
        titulo, cn);
}

Grabacion GrabaRenglonEstructuraAF(const QString& codigo, const RenglonEstructuraTecleado& r,
                                   const QString& titulo, Conexion& cn) {
    if (r.renglon.trimmed().isEmpty()) return Grabacion::Rechazada;
    const QString c = NumeroEstructuraAF(codigo);
    if (c.isEmpty()) return Rechazo(QStringLiteral("Código Invalido"), titulo);
    const QString renglon = NumeroEstructuraAF(r.renglon);
    // "000" is kept for the header, so a line can never overwrite it.
    if (renglon.isEmpty() || renglon == u"000") return Rechazo(QStringLiteral("Renglón Invalido"), titulo);
    const QString porcentaje = TextoPorcentaje(r.porcentaje);
    if (porcentaje.isEmpty()) return Rechazo(QStringLiteral("Porcentaje Invalido"), titulo);
    return GrabaFilaTabla(
        ClaveEstructuraAF(c, renglon),
        [&](QString& funcion) -> std::optional<QString> {
            RenglonEstructuraAF renglonAF{r.cuenta.trimmed(), r.ccosto.trimmed(),
                                          porcentaje.rightJustified(kLargoPorcentaje)};
            CortaTextos(kRenglonEstructuraAF, renglonAF);
            EscribeRegistroFijo(kRenglonEstructuraAF, renglonAF, funcion);
            return std::nullopt;
        },
        titulo, cn);
}

CopiaEstructura CopiaEstructuraAF(const QString& origen, const QString& destino, const QString& texto,
                                  Conexion& cn) {
    const QString de = NumeroEstructuraAF(origen);
    const QString a = NumeroEstructuraAF(destino);
    if (de.isEmpty() || a.isEmpty()) return CopiaEstructura::Rechazada;
    const auto sinTexto = [](const FilaTabla&) { return QString(); };
    // Any row under the target code counts as existing, and nothing is written. Copying a
    // structure onto itself with rows ends here.
    if (!LeeFilasTabla(PrefijoEstructuraAF(a), sinTexto, cn).empty()) {
        Sesion().Port().Mensaje(QStringLiteral("Ya existe la estructura"), Icono::Informacion,
                                QStringLiteral("Copiar Estructura"));
        return CopiaEstructura::Existe;
    }
    // Source rows are read before the unit of work. With no source rows only the new header is
    // written.
    const std::vector<FilaTabla> filas = LeeFilasTabla(PrefijoEstructuraAF(de), sinTexto, cn);
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The header starts as a full-width blank FUNCION so the fixed positions have room to be
        // written.
        QString cabecera(kLargoFuncion, u' ');
        EscribeCabecera(texto, cabecera);
        if (!GrabaTabla(QStringLiteral("I"), ClaveEstructuraAF(a), cabecera, cn)) return false;
        for (const FilaTabla& f : filas)
            if (!EsCabeceraEstructuraAF(f.clave) &&
                !GrabaTabla(QStringLiteral("I"), ClaveEstructuraAF(a, f.clave.mid(8, 3)), f.funcion, cn))
                return false;
        return true;
    });
    return ok ? CopiaEstructura::Hecha : CopiaEstructura::Fallida;
}

bool EliminaEstructuraAF(const QString& codigo, const QString& titulo, Conexion& cn) {
    const QString c = NumeroEstructuraAF(codigo);
    if (c.isEmpty()) return false;
    // The question defaults to no; declining returns false with nothing deleted.
    if (!Sesion().Port().Pregunta(QStringLiteral("Confirma la eliminación ?"), titulo, false)) return false;
    return GrabaTabla(QStringLiteral("L"), PrefijoEstructuraAF(c), {}, cn);
}

bool EliminaRenglonEstructuraAF(const QString& codigo, const QString& renglon, const QString& titulo,
                                Conexion& cn) {
    const QString c = NumeroEstructuraAF(codigo);
    const QString r = NumeroEstructuraAF(renglon);
    // The header line cannot be deleted on its own.
    if (c.isEmpty() || r.isEmpty() || r == u"000") return false;
    return EliminaFilaTabla(ClaveEstructuraAF(c, r), {}, titulo, cn);
}
