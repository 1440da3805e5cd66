/*
 * Builds the column lists of the entry editor's grids and picks each entry family's captions and
 * saved-layout names. Plain columns and amount columns are appended in display order through two
 * helpers; the amount ones take the company's amount format and right alignment from
 * ColumnaImporte. Stamp columns are appended last, only for users whose level character allows
 * them. For the lines, the books variant adds document and tax columns that the other families do
 * not show.
 */
#include "entries/forms/ColumnasAsientos.h"
#include "data/ContextoSesion.h"
#include "entries/forms/ColumnaImporte.h"

namespace {

using C = GrillaModelo::Columna;

// Titles are converted from UTF-8 because some carry accented letters, as in "Cód."; field names
// are converted from Latin-1.
void Agrega(std::vector<C>& c, std::initializer_list<std::pair<const char*, const char*>> columnas) {
    for (const auto& [titulo, campo] : columnas)
        c.emplace_back(QString::fromUtf8(titulo), QString::fromLatin1(campo));
}

void AgregaImportes(std::vector<C>& c, std::initializer_list<std::pair<const char*, const char*>> columnas) {
    for (const auto& [titulo, campo] : columnas)
        c.push_back(ColumnaImporte(QString::fromUtf8(titulo), QString::fromLatin1(campo)));
}

// Stamp columns are shown to users of level 8 and above only.
void AgregaSellos(std::vector<C>& c) {
    // The level is the ninth character of the user string, compared as text. "8" and "9" pass and
    // any lower digit fails. A user string of eight characters or fewer gives an empty string,
    // which sorts before "8" and so hides the stamps.
    if (Sesion().UsuarioActual.mid(8, 1) >= u"8")
        Agrega(c, {{"Usuario", "USUARIO"},
                   {"Fecha Alta", "FECALTA"},
                   {"Usr.Modif.", "USRMODI"},
                   {"Fecha Modif.", "FECMODI"}});
}

} // namespace

// The variants are function-local statics, so the returned reference stays valid for the rest of
// the program.
const VarianteAsientos& VarianteDe(const QString& tipo) {
    static const VarianteAsientos libros{"Asientos", "Asientos", "Asientos Renglon"};
    static const VarianteAsientos presupuesto{"Asientos de Presupuesto", "Asientos Presup",
                                              "Asientos Presup Renglon"};
    static const VarianteAsientos pendientes{"Asientos Pendientes", "Asientos Pendtes",
                                             "Asientos Pendtes Renglon"};
    // Any kind other than "AP" or "AT", an empty one included, gets the books variant.
    return tipo == u"AP" ? presupuesto : tipo == u"AT" ? pendientes : libros;
}

// The header columns are the same for every family; only the stamps depend on the user.
std::vector<C> ColumnasCabecera() {
    std::vector<C> c;
    Agrega(c, {{"Fecha", "FECHA"},
               {"Asiento", "ASIENTO"},
               {"Texto", "TEXTO"},
               {"Rev.", "REVERSION"},
               {"Repet.", "REPETICION"},
               {"Cód.", "CODIGO"},
               {"Casa", "CASA"},
               {"Número", "NUMERO"},
               {"Letra", "LETRA"},
               {"Clte/Prov.", "CLTEPROV"},
               {"Fecha Mov.", "FECHAMOV"},
               {"Cód.Texto", "CODTEXT"},
               {"Origen", "ORIGEN"}});
    AgregaSellos(c);
    return c;
}

std::vector<C> ColumnasRenglon(bool libros) {
    std::vector<C> c;
    Agrega(c, {{"Rng.", "RNG"},
               {"Cuenta", "CUENTA"},
               {"Nombre de la Cuenta", "NOMCUENTA"},
               {"C.Costo", "CCOSTO"},
               {"A.Negocio", "ANEGOC"},
               {"DH", "DH"}});
    // The two amounts sit between DH and the concept columns, with the company's amount format.
    AgregaImportes(c, {{"Importe M. Local", "IMPLOCAL"}, {"Importe M. Extr.", "IMPEXTR"}});
    Agrega(c, {{"Concepto", "CONCEPTO"},
               {"Cód.", "CODIGO"},
               {"Casa", "CASA"},
               {"Número", "NUMERO"},
               {"Cotización", "COTIZACION"}});
    // Books lines add the letter, movement date, SUBDIARIO and issue date columns, then nine more
    // amount columns.
    if (libros) {
        Agrega(c, {{"Letra", "LETRA"},
                   {"Fecha Mov.", "FECHAMOV"},
                   {"Subdiario", "SUBDIARIO"},
                   {"Fecha Emisión", "FECEMISION"}});
        AgregaImportes(c, {{"Neto Gravado", "NETOGRAVADO"},
                           {"No Gravado", "NOGRAVADO"},
                           {"Imp. Internos", "IMPINTERNO"},
                           {"I.V.A.", "IVA"},
                           {"I.V.A. No Insc.", "IVANOINS"},
                           {"Percep. I.V.A.", "PRECIVA"},
                           {"Percep. Ib.", "PERCIBTOS"},
                           {"Ret. I.V.A.", "RETIVA"},
                           {"IMPORTE", "IMPORTE"}});
    }
    // Stamps always come last, after any family-specific columns.
    AgregaSellos(c);
    return c;
}
