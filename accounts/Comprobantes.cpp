/*
 * Serves the five code tables of TABLASC and the session's lookup of voucher codes. Each
 * TablaCodigos entry supplies a key prefix, and a key is that prefix plus the trimmed code. Writes
 * and deletes go through GrabaFilaTabla and EliminaFilaTabla, with the tab caption stripped of its
 * ampersand as the message title. Voucher records are read and written through
 * kFormatoComprobante. LeeComprobante keeps the FUNCION texts it finds in the session, per company
 * directory, and GrabaCodigo and EliminaCodigo clear that cache whenever they touch voucher codes.
 */
#include "accounts/Comprobantes.h"
#include "accounts/ModoCCostos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include <QRegularExpression>

namespace {
// The negocio flag picks the mode: true gives the business-area mode "AN", false the cost-centre
// mode "CC", whose settings then size and guard the groupings.
const ModoCCostos& ModoDe(const TablaCodigos& t) {
    return ModoDeCCostos(t.negocio ? QStringLiteral("AN") : QStringLiteral("CC"));
}
} // namespace

const std::vector<TablaCodigos>& TablasCodigos() {
    // Function-local static, built once on the first call. The front entry must stay the voucher
    // table, because LeeComprobante takes its prefix from front().
    static const std::vector<TablaCodigos> tablas = {
        {TipoCodigo::Comprobante, QStringLiteral("CG011"), QStringLiteral("Có&digos de Comprobante"), false},
        {TipoCodigo::Agrupamiento, QStringLiteral("CG021"), QStringLiteral("Centr&os de Costo"), false},
        {TipoCodigo::Titulo, QStringLiteral("CG151"), QStringLiteral("&Títulos Centros de Costo"), false},
        {TipoCodigo::Agrupamiento, QStringLiteral("CG221"), QStringLiteral("Areas de &Negocio"), true},
        {TipoCodigo::Titulo, QStringLiteral("CG251"), QStringLiteral("Títu&los A.Negoc."), true},
    };
    return tablas;
}

int LargoCodigo(const TablaCodigos& t, const ParametrosGenerales& p) {
    switch (t.tipo) {
    case TipoCodigo::Comprobante:
        return 2;
    case TipoCodigo::Agrupamiento:
        // Without the setting the field still takes a whole code; writing is refused.
        if (const int n = LargoAgrupamiento(ModoDe(t), p); n > 0) return n;
        return 12;
    case TipoCodigo::Titulo:
        break;
    }
    // Titles leave the switch and reach this return, which also answers any value outside the
    // three enumerators.
    return 11;
}

QString ClaveCodigo(const TablaCodigos& t, const QString& codigo) {
    const QString c = codigo.trimmed();
    // A blank or all-space code gives an empty key, which GrabaCodigo and EliminaCodigo take as
    // nothing to do; for example, the prefix "CG011" and " 7 " give "CG0117".
    return c.isEmpty() ? QString() : t.prefijo + c;
}

QString CodigoDeClave(const TablaCodigos& t, const QString& clave) {
    // Drops exactly as many characters as the prefix has, without checking that the key starts
    // with it.
    return clave.mid(t.prefijo.size());
}

QString TextoFilaCodigo(const TablaCodigos& t, const FilaTabla& fila, int largoCodigo) {
    QString funcion = fila.funcion;
    while (funcion.endsWith(u' '))
        funcion.chop(1);
    // leftJustified pads but never cuts, so a code longer than largoCodigo pushes the text right;
    // code "A" with length 2 gives "A " plus a blank, then FUNCION.
    return CodigoDeClave(t, fila.clave).leftJustified(largoCodigo) + u' ' + funcion;
}

RegistroComprobante LeeRegistroComprobante(const QString& funcion) {
    RegistroComprobante r;
    LeeRegistroFijo(kFormatoComprobante, funcion, r);
    // Any class but "F" or "P", blank included, reads as "N", and every set flag other than 'S'
    // reads as 'N', so the form sees only those values.
    if (r.clase != u"F" && r.clase != u"P") r.clase = QStringLiteral("N");
    for (QChar& c : r.sets)
        if (c != u'S') c = u'N';
    return r;
}

EscrituraFila EscrituraComprobante(const RegistroComprobante& r) {
    static const QRegularExpression digito(QStringLiteral("^[0-9]?$"));
    // After trimming, copies must be empty or one digit; otherwise the writer returned refuses
    // without touching FUNCION, and GrabaFilaTabla shows the text.
    if (!digito.match(r.copias.trimmed()).hasMatch())
        return [](QString&) -> std::optional<QString> {
            return QStringLiteral("Copias Impresión: un dígito, o nada para ninguna");
        };
    RegistroComprobante n = r;
    n.copias = r.copias.trimmed();
    // A blank class is stored as "N", the same value LeeRegistroComprobante shows for it.
    if (n.clase.trimmed().isEmpty()) n.clase = QStringLiteral("N");
    return EscrituraRegistro(kFormatoComprobante, n);
}

Grabacion GrabaCodigo(const TablaCodigos& t, const QString& codigo, const EscrituraFila& escribe,
                      Conexion& cn) {
    const QString clave = ClaveCodigo(t, codigo);
    if (clave.isEmpty()) return Grabacion::Rechazada;
    // The length check comes before any read, so a refused grouping costs no query.
    if (t.tipo == TipoCodigo::Agrupamiento)
        if (const QString falta = FaltaLongitudAgrupamiento(ModoDe(t), Sesion().Parametros);
            !falta.isEmpty()) {
            Sesion().Port().Mensaje(falta, Icono::Exclamacion, QuitaAmpersand(t.titulo));
            return Grabacion::Rechazada;
        }
    const Grabacion g = GrabaFilaTabla(clave, escribe, QuitaAmpersand(t.titulo), cn);
    // The cache is dropped whatever the outcome, refusal or failure included; the next lookup
    // simply reads the table again.
    if (t.tipo == TipoCodigo::Comprobante) OlvidaComprobantes();
    return g;
}

bool EliminaCodigo(const TablaCodigos& t, const QString& codigo, Conexion& cn) {
    const QString clave = ClaveCodigo(t, codigo);
    if (clave.isEmpty()) return false;
    const bool eliminado = EliminaFilaTabla(clave, codigo, QuitaAmpersand(t.titulo), cn);
    if (t.tipo == TipoCodigo::Comprobante) OlvidaComprobantes();
    return eliminado;
}

QString LeeComprobante(const QString& codigo, Conexion& cn) {
    ContextoSesion& s = Sesion();
    // Changing the company directory empties the cache, so codes of one company never answer for
    // another.
    if (s.EmpresaComprobantes != s.DirectorioEmpresa) {
        s.ComprobantesLeidos.clear();
        s.EmpresaComprobantes = s.DirectorioEmpresa;
    }
    const QString c = codigo.trimmed();
    QString funcion = s.ComprobantesLeidos.value(c);
    // Only what exists is remembered: a code another workstation adds is found at once.
    if (funcion.isEmpty() && !c.isEmpty()) {
        // front() is the voucher table, "CG011".
        funcion = LeeTabla(TablasCodigos().front().prefijo + c, cn);
        if (!funcion.isEmpty()) s.ComprobantesLeidos.insert(c, funcion);
    }
    // A blank code or a missing row leaves Aceptado false, and the current voucher fields keep
    // their previous values.
    s.Aceptado = !funcion.isEmpty();
    if (s.Aceptado) {
        RegistroComprobante r;
        LeeRegistroFijo(kFormatoComprobante, funcion, r);
        s.ComprobanteTexto = LeeCampoFijo(kVistaComprobante, &VistaComprobante::texto, funcion);
        s.ComprobanteClase = r.clase;
        s.ComprobanteAjuste = r.ajuste;
        s.ComprobanteCopias = EnteroInicial(r.copias);
    }
    return funcion;
}

void OlvidaComprobantes() {
    Sesion().ComprobantesLeidos.clear();
}
