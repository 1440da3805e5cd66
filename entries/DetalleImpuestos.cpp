/*
 * Copies a line's tax columns into a DetalleImpuestos and back through one member-pointer table
 * indexed by CampoImpuesto, and picks the dialog's fields and VAT labels. ReglasImpuestos holds
 * the company's decimals and the AGRO flag. Prepara sets the rate, Sugiere fills net and VAT,
 * Suma, Diferencia and CompletaCampo close the gap to the total, and Verifica and Desajustado
 * judge the result.
 */
#include "entries/DetalleImpuestos.h"
#include "entries/RegistroAsiento.h"
#include <algorithm>

namespace {
// The order of CampoImpuesto.
constexpr Importe RegistroAsiento::*kColumnas[kCamposImpuesto] = {
    &RegistroAsiento::NETOGRAVADO, &RegistroAsiento::NOGRAVADO, &RegistroAsiento::IMPINTERNO,
    &RegistroAsiento::IVA,         &RegistroAsiento::IVANOINS,  &RegistroAsiento::PRECIVA,
    &RegistroAsiento::PERCIBTOS,   &RegistroAsiento::RETIVA,
};
} // namespace

DetalleImpuestos DetalleDeRenglon(const RegistroAsiento& r, const QString& clase) {
    DetalleImpuestos d;
    d.clase = clase;
    d.total = r.IMPLOCAL;
    for (int i = 0; i < kCamposImpuesto; ++i)
        d.importes[i] = r.*kColumnas[i];
    d.tasaIva = r.TASAIVA;
    return d;
}

// Only the eight amounts and the rate are written back; class and total are not, so the line's
// IMPLOCAL stays as it is.
void AplicaDetalle(const DetalleImpuestos& d, RegistroAsiento& r) {
    for (int i = 0; i < kCamposImpuesto; ++i)
        r.*kColumnas[i] = d.importes[i];
    r.TASAIVA = d.tasaIva;
}

// Class P keeps only RetIva, and other classes keep every field but RetIva unless the variant is
// AGRO. Countries R and B then switch off four more fields, and only R changes the labels.
HabilitacionImpuestos Habilitacion(const QString& clase, const QString& pais, const QString& variante) {
    HabilitacionImpuestos h;
    h.habilitado.fill(true);
    const QString p = pais.trimmed();
    if (clase.trimmed() == u"P") {
        h.habilitado.fill(false);
        h.habilitado[RetIva] = true;
    } else {
        h.habilitado[RetIva] = variante.trimmed() == u"AGRO";
    }
    if (p == u"R" || p == u"B")
        for (CampoImpuesto c : {ImpInterno, PrecIva, PercIbtos, IvaNoIns})
            h.habilitado[c] = false;
    const bool peru = p == u"R";
    h.etiquetaIva = peru ? QStringLiteral("&I.G.V.") : QStringLiteral("&I.V.A.");
    h.etiquetaTasa = peru ? QStringLiteral("&Tasa IGV") : QStringLiteral("&Tasa IVA");
    return h;
}

ReglasImpuestos::ReglasImpuestos(int decimales, const QString& variante)
    : decimales_(decimales), agro_(variante.trimmed() == u"AGRO") {}

void ReglasImpuestos::Prepara(DetalleImpuestos& d, double tasaEmpresa) const {
    // The company's rate is a float: keep the decimals it was typed with, not its binary noise.
    if (d.tasaIva == 0) d.tasaIva = RedondeoDecimales(tasaEmpresa, 4);
}

// RetIva counts only under agro_: net 100 and VAT 21 give 121, and under AGRO a RetIva of 5 makes
// it 126.
Importe ReglasImpuestos::Suma(const DetalleImpuestos& d) const {
    Importe s;
    for (CampoImpuesto c : {NetoGravado, NoGravado, Iva, IvaNoIns, ImpInterno, PrecIva, PercIbtos})
        s += d[c];
    s = Redondea(s);
    if (agro_) s = Redondea(s + d[RetIva]);
    return s;
}

Importe ReglasImpuestos::Diferencia(const DetalleImpuestos& d) const {
    return Redondea(d.total - Suma(d));
}

// For a field Suma counts, R is 0 afterwards: a 121 split of a 242 total gets 121 added to that
// field.
void ReglasImpuestos::CompletaCampo(DetalleImpuestos& d, CampoImpuesto c) const {
    d[c] += Diferencia(d);
}

// VAT is the rounded remainder of the base, so net plus VAT equal it exactly: total 121, not taxed
// 0, rate 21 give 100 and 21.
bool ReglasImpuestos::Sugiere(DetalleImpuestos& d) const {
    if (!d[NetoGravado].EsCero()) return false;
    const Importe base = d.total - d[NoGravado];
    d[NetoGravado] =
        Importe::DeDouble(base.ADouble() / (1.0L + static_cast<long double>(d.tasaIva) / 100.0L), decimales_);
    d[Iva] = Redondea(base - d[NetoGravado]);
    return true;
}

// Classes other than P and F always pass, and a withholding equal to the total passes.
ReglasImpuestos::Veredicto ReglasImpuestos::Verifica(const DetalleImpuestos& d) const {
    const QString clase = d.clase.trimmed();
    if (clase == u"P" && d[RetIva] > d.total) return Veredicto::RetencionMayor;
    if (clase == u"F" && Suma(d) != d.total) return Veredicto::NoCoinciden;
    return Veredicto::Acepta;
}

// A detail whose eight amounts are all zero is never out of step, whatever the total.
bool ReglasImpuestos::Desajustado(const DetalleImpuestos& d) const {
    const bool hayDetalle =
        std::any_of(d.importes.begin(), d.importes.end(), [](const Importe& i) { return !i.EsCero(); });
    return hayDetalle && Verifica(d) != Veredicto::Acepta;
}
