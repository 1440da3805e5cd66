#include "accounts/VerificaCuit.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"

int DigitoVerificadorCuit(const QString& cuit) {
    static constexpr int kPesos[] = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6};
    int suma = 0, i = 0;
    for (const QChar c : cuit.left(12))
        if (c >= u'0' && c <= u'9') suma += (c.unicode() - u'0') * kPesos[i++];
    const int r = suma % 11;
    return r == 0 ? 0 : 11 - r;
}

bool CuitCorrecto(const QString& cuit) {
    const QString t = cuit.trimmed();
    const QChar ultimo = t.isEmpty() ? QChar() : t.back();
    const int leido = ultimo >= u'0' && ultimo <= u'9' ? ultimo.unicode() - u'0' : 0;
    return leido == DigitoVerificadorCuit(cuit);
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
