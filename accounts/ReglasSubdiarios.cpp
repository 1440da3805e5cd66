/*
 * Implements the subledger form's checks as plain functions: a static VAT category table with its
 * combo item text, the tax-id label chosen by country code, and the ordered validation of Aceptar,
 * whose last step is NumeroSubdiarioValido.
 */
#include "accounts/ReglasSubdiarios.h"

const std::vector<OpcionCodigo>& CategoriasIva() {
    static const std::vector<OpcionCodigo> c{{QStringLiteral("Responsable Inscripto"), QStringLiteral("RI")},
                                             {QStringLiteral("Responsable No Inscr."), QStringLiteral("RN")},
                                             {QStringLiteral("No Responsable"), QStringLiteral("NR")},
                                             {QStringLiteral("Sujeto Exento"), QStringLiteral("EX")},
                                             {QStringLiteral("Consumidor Final"), QStringLiteral("CF")},
                                             {QStringLiteral("Monotributista"), QStringLiteral("RM")},
                                             {QStringLiteral("No Categorizado"), QStringLiteral("NC")}};
    return c;
}

QString ItemCategoria(const OpcionCodigo& categoria) {
    return categoria.codigo + u';' + categoria.caption;
}

QString EtiquetaCuit(const QString& pais) {
    const QString p = pais.trimmed();
    // Only the exact codes "P", "R" and "B", after trimming, choose the R.U.C. label; anything
    // else, blank included, gets CUIT.
    return p == u"P" || p == u"R" || p == u"B" ? QStringLiteral("Nº d&e R.U.C.")
                                               : QStringLiteral("Nro. d&e CUIT");
}

bool NumeroSubdiarioValido(const QString& numero) {
    const QString n = numero.trimmed();
    // The test runs on the trimmed text and is case-sensitive, so "v123" and an empty number both
    // fail.
    return n.startsWith(u'V') || n.startsWith(u'C');
}

PasoAceptar RevisaAceptar(const QString& numero, const QString& nombre) {
    if (numero.trimmed().isEmpty()) return PasoAceptar::FocoNumero;
    if (nombre.trimmed().isEmpty()) return PasoAceptar::FocoNombre;
    if (!NumeroSubdiarioValido(numero)) return PasoAceptar::NumeroInvalido;
    return PasoAceptar::Graba;
}
