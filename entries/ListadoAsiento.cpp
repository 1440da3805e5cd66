/*
 * Reads an entry with its lines and prints entries as a fixed-width listing. LeeAsientoListado
 * loads the header through ABMCabeceraAsiento and the lines joined to their account names.
 * ImprimeAsientos feeds each entry to a Hoja, which wraps PaginaListado with the page heading and
 * a footer that prints the running totals as a carry-forward. The totals live in Hoja::local and
 * Hoja::extranjero and are reset per entry. Both the carry-forward and TOTAL ASIENTO therefore
 * show sums of the current entry only.
 */
#include "entries/ListadoAsiento.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "printing/EditaImporte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"

namespace {

// Width of the dashed rules, matching LineaListadoAsiento:
// 12+1+30+1+12+1+2+1+4+1+8+2+1+2+18+1+18+1+15 = 131.
constexpr int kAncho = 131;
// Lines kept free at the foot of a page for the carry-forward.
constexpr int kReserva = 7;

QString Corto(Fecha f) {
    return FechaADate(f).toString(QStringLiteral("dd/MM/yy"));
}

class Hoja {
public:
    Hoja(RutinasImpresion& motor, TrabajoImpresion& t, const QString& empresa, const QDate& fecha,
         int decimales)
        : t_(t), empresa_(empresa), fecha_(fecha), decimales_(decimales),
          pagina_(motor, t, kReserva, [this] { Encabezado(); }) {
        // The footer prints TRANSPORTE only while the line being placed is an entry line. A page
        // broken at an entry's header or blank line therefore gets no carry-forward.
        pagina_.pie = [this] {
            if (transporte_) Suma(QStringLiteral("TRANSPORTE"));
        };
    }

    // A line of the entry; a page that runs out first gets the carry-forward when `conTransporte`.
    bool Linea(const QString& texto, bool conTransporte) {
        // The flag is set before the line goes to pagina_, so a footer set off by this very line
        // sees which kind of line it is.
        transporte_ = conTransporte;
        return pagina_.Linea(texto);
    }
    void Suma(const QString& rotulo) {
        // The rules start at column 78, the sum of the widths before the two 18-wide amount
        // columns of LineaListadoAsiento.
        pagina_.Imprime(QString(78, u' ') + QStringLiteral("================== =================="));
        pagina_.Imprime(rotulo.leftJustified(78) + EditaImporte(decimales_, local, 18, 0, true) + u' ' +
                        EditaImporte(2, extranjero, 18, 0, true));
    }
    void Imprime(const QString& texto) { pagina_.Imprime(texto); }
    Importe local, extranjero;

private:
    // Page heading: company and listing date, the title with the page number from t_.Hoja, then
    // the column captions between two rules and a blank line.
    void Encabezado() {
        pagina_.Imprime(Columna(empresa_.trimmed(), 105) + QStringLiteral("Fecha: ") +
                        fecha_.toString(QStringLiteral("dd/MM/yy")));
        pagina_.Imprime((QString(54, u' ') + QStringLiteral("LISTADO DEL ASIENTO")).leftJustified(105) +
                        QStringLiteral("Pagina:") + QString::number(t_.Hoja));
        pagina_.Imprime(QString(kAncho, u'-'));
        pagina_.Imprime(QStringLiteral("NRO.CUENTA   DESCRIPCION                    C.DE COSTO   CC SUC. "
                                       "N.COMPR. D/H            IMPORTE    IMPORTE M.EXTR. CONCEPTO  "));
        pagina_.Imprime(QString(kAncho, u'-'));
        pagina_.Imprime({});
    }
    TrabajoImpresion& t_;
    QString empresa_;
    QDate fecha_;
    int decimales_;
    bool transporte_ = false;
    // Declared last: members are built in declaration order, so every field Encabezado reads is
    // set before pagina_ receives its callback.
    PaginaListado pagina_;
};

} // namespace

std::optional<AsientoListado> LeeAsientoListado(Conexion& cn, const FamiliaAsiento& f, Fecha fecha,
                                                const QString& asiento) {
    AsientoListado a;
    a.cabecera.FECHA = fecha;
    a.cabecera.ASIENTO = asiento;
    Recordset rs;
    // When the header cannot be read, nothing is returned and the lines are never queried.
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), a.cabecera, f.cabecera)) return std::nullopt;
    LeeCabeceraAsiento(rs, a.cabecera);
    // The LEFT JOIN keeps a line whose account is missing from the accounts table.
    QString sql =
        QStringLiteral("SELECT I.*, C.NOMCUENTA FROM ") + f.renglones + QStringLiteral(" I LEFT JOIN ") +
        f.cuentas + QStringLiteral(" C ON I.CUENTA = C.NROCUENTA WHERE I.FECHA = ") +
        FechaSQLDesde(fecha, cn.Config()) + QStringLiteral(" AND I.ASIENTO = ") +
        CadenaSQL(asiento.trimmed(), cn.Config()) + QStringLiteral(" ORDER BY I.FECHA, I.ASIENTO, I.RNG");
    Recordset lineas;
    if (!AbreRecordset(lineas, sql, cn)) return std::nullopt;
    for (; !lineas.Eof(); lineas.Siguiente()) {
        RenglonListado r;
        LeeRenglonAsiento(lineas, r.renglon);
        r.nombreCuenta = lineas.Texto(QStringLiteral("NOMCUENTA"));
        a.renglones.push_back(r);
    }
    return a;
}

QString LineaListadoAsiento(const RenglonListado& l, int decimales) {
    const RegistroAsiento& r = l.renglon;
    return Columna(r.CUENTA.trimmed(), 12) + u' ' + Columna(l.nombreCuenta.trimmed(), 30) + u' ' +
           Columna(r.CCOSTO.trimmed(), 12) + u' ' + Columna(r.CODIGO.trimmed(), 2) + u' ' +
           Columna(r.CASA.trimmed(), 4) + u' ' + Columna(r.NUMERO.trimmed(), 8) + QStringLiteral("  ") +
           Columna(r.DH.trimmed(), 1) + QStringLiteral("  ") +
           EditaImporte(decimales, r.IMPLOCAL, 18, 0, true) + u' ' + EditaImporte(2, r.IMPEXTR, 18, 0, true) +
           u' ' + Columna(r.CONCEPTO.trimmed(), 15);
}

bool ImprimeAsientos(RutinasImpresion& motor, TrabajoImpresion& t,
                     const std::vector<AsientoListado>& asientos, const QString& empresa,
                     const QDate& fechaListado, int decimales) {
    if (!motor.AbreListado(t)) return false;
    Hoja h(motor, t, empresa, fechaListado, decimales);
    bool ok = true;
    for (const AsientoListado& a : asientos) {
        // Totals restart for each entry.
        h.local = h.extranjero = Importe();
        const RegistroAsiento& c = a.cabecera;
        // The entry's date, number and text, then a blank line, are placed without carry-forward.
        ok = h.Linea(Corto(c.FECHA) + u' ' + c.ASIENTO.trimmed() + u' ' + c.TEXTO.trimmed(), false) &&
             h.Linea({}, false);
        for (const RenglonListado& l : a.renglones) {
            // After a failed line the entry's remaining lines are skipped, and the check below
            // ends the whole listing.
            if (!ok) break;
            // The line is printed before its amounts are added, so a carry-forward it sets off
            // holds only the lines above it.
            ok = h.Linea(LineaListadoAsiento(l, decimales), true);
            // D adds and any other side subtracts: a debit of 100 and a credit of 100 total 0.
            const bool debe = l.renglon.DH == u"D";
            h.local += debe ? l.renglon.IMPLOCAL : -l.renglon.IMPLOCAL;
            h.extranjero += debe ? l.renglon.IMPEXTR : -l.renglon.IMPEXTR;
        }
        if (!ok) break;
        h.Suma(QStringLiteral("TOTAL ASIENTO"));
        h.Imprime({});
    }
    // Once opened, the listing is closed on every path, a failed one included.
    motor.CierraListado(t);
    // A cancelled print job counts as failure even when every line went out.
    return ok && !t.Cancelado;
}
