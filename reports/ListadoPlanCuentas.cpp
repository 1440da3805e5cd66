/*
 * Prints the chart of accounts by merging two sorted sequences: the accounts in filas_ and the
 * level titles read from the table rows under a prefix that Presupuesto() chooses. A title prints
 * only when the next account's code begins with the title's code, so titles with no account under
 * them are dropped. The sentinel title appended after the real ones lets every remaining account
 * print once the real titles run out. A false from Linea ends the listing.
 */
#include "accounts/ListaTabla.h"
#include "data/RegistrosCodigos.h"
#include "reports/ListadoMaestros.h"

// The chart format: the accounts, in the order chosen (the merge expects number order), with the
// level titles that some listed account falls under interleaved before them.
bool ListadoMaestros::PlanCuentas() {
    columnas_ = QStringLiteral("Num.de Cta   Nombre de la Cuenta                      CA Equivaln.");
    celdasColumnas_ = {QStringLiteral("Numero"), QStringLiteral("Descripcion de la Cuenta"),
                       QStringLiteral("Cod.Aj."), QStringLiteral("Equivalencia")};
    const QString prefijo = Presupuesto() ? QStringLiteral("CG131") : QStringLiteral("CG031");
    struct Titulo {
        QString codigo, nombre;
    };
    std::vector<Titulo> titulos;
    for (const FilaTabla& f : LeeFilasTabla(
             prefijo, [](const FilaTabla&) { return QString(); }, cn_))
        titulos.push_back({f.clave.mid(prefijo.size()).trimmed(),
                           LeeCampoFijo(kFormatoTitulo, &RegistroTitulo::nombre, f.funcion)});
    // Past the last title every account prints.
    titulos.push_back({QStringLiteral("zzzzzzzzzz"), {}});
    std::size_t j = 0;
    bool cuentaDesdeTitulo = false;
    for (std::size_t i = 0; i < filas_.size();) {
        const Fila& a = filas_[i];
        // Skipping can move j past the sentinel; the clamp keeps the reference valid, and the
        // branch below then prints every account left.
        const Titulo& t = titulos[qMin(j, titulos.size() - 1)];
        const QString inicio = a.codigo.left(t.codigo.size());
        // The account sorts past this title, so no later account can fall under it and the title
        // is skipped. Example: title "1.1" and account "1.2.01" compare "1.2" > "1.1".
        if (inicio > t.codigo) {
            ++j;
        } else if (t.codigo > inicio || j >= titulos.size() - 1) {
            const QString codAjuste = Presupuesto() ? QString() : a.Campo("CODAJUSTE");
            const QString linea = Columna(Columna(a.codigo, 12) + u' ' + a.nombre, 53) + u' ' +
                                  Columna(codAjuste, 2) + u' ' + Columna(a.Campo("EQUIVALEN"), 9);
            if (!Linea(linea, {CeldaTexto(a.codigo), CeldaTexto(a.nombre), CeldaTexto(codAjuste),
                               CeldaTexto(a.Campo("EQUIVALEN"))}))
                return false;
            cuentaDesdeTitulo = true;
            ++i;
        } else {
            // A blank line separates a title from the accounts before it; titles in a row get only
            // the blank that follows each.
            if (cuentaDesdeTitulo) pagina_.Imprime({});
            if (!Linea(t.codigo + QString(t.codigo.size(), u' ') + t.nombre.left(30),
                       {CeldaTexto(t.codigo), CeldaTexto(t.nombre)}))
                return false;
            pagina_.Imprime({});
            cuentaDesdeTitulo = false;
            ++j;
        }
    }
    return true;
}
