/*
 * Prints one closed asset entry through a PaginaListado, which calls Encabezado whenever it starts
 * a page and takes each line as printed text plus optional spreadsheet cells. ListaAsientoAF
 * builds a Listado for a single call of Imprime. That call prints a detail line per renglon, a
 * rule, the totals, a blank line and the request's data at the foot. Each step returns false when
 * a line fails, and the chain stops there. The primera_ flag keeps the selection lines and the
 * spreadsheet column titles to the first page.
 */
#include "assets/ListadoAsientoAF.h"
#include "accounts/RutinasCCostos.h"
#include "accounts/RutinasCuentas.h"
#include "assets/AsientosAF.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include "printing/EditaImporte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"

namespace {

constexpr int kAncho = 132;
constexpr int kReserva = 6;

class Listado {
public:
    // pagina_ is declared last, so every field Encabezado reads through the lambda's this is set
    // before PaginaListado is built. local_ holds the local-currency decimals; foreign amounts
    // always use 2.
    Listado(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoAsientoAF& p,
            const QString& fechaListado, Conexion& cn)
        : t_(t), p_(p), fechaListado_(fechaListado), cn_(cn), local_(Sesion().Parametros.DecimalesImporte),
          pagina_(motor, t, kReserva, [this] { Encabezado(); }) {}

    bool Imprime(const AsientoCerradoAF& a) {
        for (const RenglonAF& r : a.renglones)
            if (!Detalle(r)) return false;
        // The 67 blanks put the rule, and the totals below it, under the amount columns of the
        // detail lines.
        if (!Linea(QString(67, u' ') +
                   QStringLiteral("================ =============== =============== ===============")))
            return false;
        FilaCeldas total;
        // Totals reach the spreadsheet only when ExportarTotales is 1. The 14 cells put TOTAL
        // under D/H (index 7) and the four sums under the debit and credit columns (10 to 13) of
        // the detail rows.
        if (t_.ExportarTotales == 1) {
            total.resize(14);
            total[7] = CeldaTexto(QStringLiteral("TOTAL"));
            total[10] = CeldaImporte(a.debeML, local_);
            total[11] = CeldaImporte(a.haberML, local_);
            total[12] = CeldaImporte(a.debeME, 2);
            total[13] = CeldaImporte(a.haberME, 2);
        }
        const QDate fecha = FechaADate(p_.fecha);
        return Linea(QString(67, u' ') + Monto(a.debeML, local_) + Monto(a.haberML, local_) +
                         Monto(a.debeME, 2) + Monto(a.haberME, 2),
                     total) &&
               Linea({}) &&
               Linea(QStringLiteral("FECHA: ") + fecha.toString(QStringLiteral("yyMMdd")) +
                     QStringLiteral("   NUMERO: ") + p_.asiento + QStringLiteral("   CODIGO: ") + p_.codigo +
                     QStringLiteral("   COMPROBANTE: ") + p_.numero + QStringLiteral("    ARCHIVO: ") +
                     p_.archivo) &&
               Linea(QStringLiteral("TEXTO: ") + p_.texto);
    }

private:
    static QString Monto(const Importe& x, int decimales) { return EditaImporte(decimales, x, 16, 0, false); }

    bool Detalle(const RenglonAF& r) {
        // Any dh other than "D" is a credit: with dh "H" and a local 100, the debit column shows 0
        // and the credit column shows 100.
        const bool debe = r.dh == u"D";
        const QString nombreCuenta = NombreCuenta(r.cuenta, cn_);
        // A blank cost centre skips the name lookup and leaves the name empty.
        const QString nombreCC = r.ccosto.trimmed().isEmpty() ? QString() : NombreCCosto(r.ccosto, cn_);
        const Importe cero;
        // Seventeen cells, in the order of the titles Encabezado exports; the last one, under
        // Concepto, is always blank.
        const FilaCeldas celdas{CeldaTexto(FechaDiaMesAnio(p_.fecha)),
                                CeldaTexto(p_.asiento),
                                CeldaTexto(p_.texto),
                                CeldaTexto(r.cuenta),
                                CeldaTexto(nombreCuenta),
                                CeldaTexto(r.ccosto),
                                CeldaTexto(nombreCC),
                                CeldaTexto(r.dh),
                                CeldaImporte(r.local, local_),
                                CeldaImporte(r.extranjero, 2),
                                CeldaImporte(debe ? r.local : cero, local_),
                                CeldaImporte(debe ? cero : r.local, local_),
                                CeldaImporte(debe ? r.extranjero : cero, 2),
                                CeldaImporte(debe ? cero : r.extranjero, 2),
                                CeldaTexto(p_.codigo),
                                CeldaTexto(p_.casa + p_.numero),
                                CeldaTexto({})};
        // Account 12, name 26, cost centre 12 and name 14, with their blanks, fill 68 columns
        // before the four amounts.
        return Linea(Columna(r.cuenta, 12) + u' ' + Columna(nombreCuenta, 26) + u' ' + Columna(r.ccosto, 12) +
                         u' ' + Columna(nombreCC, 14) + u' ' + Monto(debe ? r.local : cero, local_) +
                         Monto(debe ? cero : r.local, local_) + Monto(debe ? r.extranjero : cero, 2) +
                         Monto(debe ? cero : r.extranjero, 2),
                     celdas);
    }

    bool Linea(const QString& texto, const FilaCeldas& celdas = {}) { return pagina_.Linea(texto, celdas); }

    // Runs for each page PaginaListado starts, through the lambda given in the constructor.
    void Encabezado() {
        pagina_.Imprime(Columna(Sesion().Parametros.NombreEmpresa, 40));
        pagina_.Imprime((QStringLiteral("Fecha : ") + Columna(fechaListado_, 10)).leftJustified(116) +
                        QStringLiteral("Hoja Nro:") + QString::number(t_.Hoja).rightJustified(5));
        const QString titulo = QStringLiteral("Asiento Contable ") + DescripcionTipoAsientoAF(p_.tipo);
        // The title is centred on 132 columns: "Asiento Contable Altas" has 22 characters, so 55
        // blanks go before it.
        pagina_.Imprime(QString((kAncho - titulo.size()) / 2, u' ') + titulo);
        // The spreadsheet's column titles go once, with the first page's dashes.
        FilaCeldas titulos;
        // primera_ starts false and is set on the first page only. Later pages pass an empty
        // titulos, so their dash line exports no cells.
        if (!primera_) {
            primera_ = true;
            pagina_.Imprime(QStringLiteral("Desde-Hasta Bien      : ") + p_.bienDesde +
                            QStringLiteral(" - ") + p_.bienHasta);
            // Only the Altas and Bajas kinds show the date range.
            if (p_.tipo == u"A" || p_.tipo == u"B")
                pagina_.Imprime(QStringLiteral("Desde-Hasta Fecha     : ") + FechaDiaMesAnio(p_.fechaDesde) +
                                QStringLiteral(" - ") + FechaDiaMesAnio(p_.fechaHasta));
            for (const char* titulo :
                 {"Fecha", "Numero", "Texto", "Cuenta", "Descripcion", "Costos", "Descripcion", "D/H",
                  "Importe M.L.", "Importe M.E.", "Debito M.L.", "Credito M.L.", "Debito M.E.",
                  "Credito M.E.", "Codigo", "Numero", "Concepto"})
                titulos.push_back(CeldaTexto(QString::fromLatin1(titulo)));
        }
        const QString raya(kAncho - 1, u'-');
        pagina_.Imprime(raya, titulos);
        pagina_.Imprime(QString(68, u' ') +
                        QStringLiteral("--------- Moneda Local -------- ------ Moneda Extanjera -------"));
        pagina_.Imprime(QStringLiteral("Cuenta       Descripcion                Costos       Descripcion     "
                                       "       Debitos        Creditos         Debitos        Creditos"));
        pagina_.Imprime(raya);
    }

    TrabajoImpresion& t_;
    const PedidoAsientoAF& p_;
    const QString fechaListado_;
    Conexion& cn_;
    const int local_;
    bool primera_ = false;
    PaginaListado pagina_;
};

} // namespace

// Unknown kinds give an empty caption. The literals are read as UTF-8 for the accented
// "Amortización".
QString DescripcionTipoAsientoAF(const QString& tipo) {
    static const std::pair<const char*, const char*> tipos[] = {{"A", "Altas"},
                                                                {"B", "Bajas"},
                                                                {"J", "Ajuste"},
                                                                {"M", "Amortización"},
                                                                {"U", "Ajuste y Amortización"}};
    for (const auto& [codigo, descripcion] : tipos)
        if (tipo == QLatin1String(codigo)) return QString::fromUtf8(descripcion);
    return {};
}

bool ListaAsientoAF(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoAsientoAF& p,
                    const AsientoCerradoAF& a, const QString& fechaListado, Conexion& cn) {
    // A fresh Listado per call means primera_ starts false, so each entry printed gets its
    // selection lines and column titles again.
    return Listado(motor, t, p, fechaListado, cn).Imprime(a);
}
