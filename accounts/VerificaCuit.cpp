/*
 * Checks the check digit of an Argentine tax id and asks the user whether to go on when it fails;
 * Digitos strips the dashes and surrounding blanks and refuses any other character.
 */
#include "accounts/VerificaCuit.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"

namespace {
constexpr int kLargoCuit = 11;

// The digits of the tax id without its dashes; empty when anything else is in it.
QString Digitos(const QString& cuit) {
    QString d = cuit.trimmed();
    d.remove(u'-');
    for (const QChar c : d)
        if (c < u'0' || c > u'9') return {};
    return d;
}
} // namespace

int DigitoVerificadorCuit(const QString& cuit) {
    static constexpr int kPesos[kLargoCuit - 1] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    const QString d = Digitos(cuit);
    if (d.size() != kLargoCuit) return -1;
    int suma = 0;
    for (int i = 0; i < kLargoCuit - 1; ++i)
        suma += (d[i].unicode() - u'0') * kPesos[i];
    const int r = suma % 11;
    // For example, a weighted sum of 148 leaves 5 and gives 6; a remainder of 1 gives 10, which no
    // digit matches.
    return r == 0 ? 0 : 11 - r;
}

bool CuitCorrecto(const QString& cuit) {
    const int digito = DigitoVerificadorCuit(cuit);
    // The size test inside DigitoVerificadorCuit guarantees eleven digits before back() is read,
    // since -1 stops the chain first.
    return digito >= 0 && digito <= 9 && Digitos(cuit).back().unicode() - u'0' == digito;
}

bool PaisVerificaCuit(const QString& pais) {
    const QString p = pais.trimmed();
    return p.isEmpty() || p == u"A";
}

int VerificaCuit(const QString& cuit, const QString& pais) {
    if (cuit.trimmed().isEmpty() || !PaisVerificaCuit(pais) || CuitCorrecto(cuit)) return 1;
    return Sesion().Port().CancelarAceptar(QStringLiteral("Dígito Verificador Incorrecto"), Icono::Pregunta,
                                           QStringLiteral("Nro. de C.U.I.T."))
               ? 1
               : 2;
}
