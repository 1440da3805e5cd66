/*
 * Prints the exchange-difference listing of a translation result on 90-column pages. Each account
 * takes two lines: name, currency, balance and converted amount, then the other amount and the
 * difference. Each balancing total takes a blank line and a total line, with the sum shown
 * negated. Hoja wraps PaginaListado and draws the header from the request. ListadoTraslacion
 * returns false as soon as the page refuses a line.
 */
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "printing/EditaImporte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "processes/Traslacion.h"

namespace {

// Width of the rules and of the title centring.
constexpr int kAncho = 90;

QString Monto(int decimales, const Importe& valor) {
    return EditaImporte(decimales, valor, 15, 0, true);
}

// Keeps the request and job by reference, so both must outlive the Hoja. pagina_ comes last, so
// the header lambda sees t_ and p_ already set.
class Hoja {
public:
    Hoja(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoTraslacion& p)
        : t_(t), p_(p), pagina_(motor, t, 6, [this] { Encabezado(); }) {}
    bool Linea(const QString& texto) { return pagina_.Linea(texto); }

private:
    void Encabezado() {
        const QString titulo = TituloTraslacion(p_.hasta, p_.cotizacion1, p_.cotizacion2);
        pagina_.Imprime(Columna(Sesion().Parametros.NombreEmpresa, 74) + QStringLiteral("Pag.Nro.:") +
                        QString::number(t_.Hoja));
        pagina_.Imprime(QStringLiteral("Fecha : ") + p_.fechaListado);
        pagina_.Imprime(QString((kAncho - titulo.size()) / 2, u' ') + titulo);
        pagina_.Imprime(QString(kAncho, u'-'));
        pagina_.Imprime(QStringLiteral("NRO DE CTA   NOMBRE DE LA CTA              M SDO.M.OR./CONT.  SDO "
                                       "CONVERTIDO  DIFER.CAMBIO"));
        pagina_.Imprime(QString(kAncho, u'-'));
    }
    TrabajoImpresion& t_;
    const PedidoTraslacion& p_;
    PaginaListado pagina_;
};

} // namespace

QString TituloTraslacion(Fecha hasta, double cotizacion1, double cotizacion2) {
    return QStringLiteral("Listado de Diferencias de Cambio al ") + FechaDiaMesAnio(hasta) +
           QStringLiteral(" (Cotiz.= ") + QString::number(cotizacion1) + QStringLiteral(" / ") +
           QString::number(cotizacion2) + u')';
}

bool ListadoTraslacion(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoTraslacion& p,
                       const ResultadoTraslacion& r) {
    const int local = Sesion().Parametros.DecimalesImporte;
    Hoja hoja(motor, t, p);
    bool sigue = true;
    for (const DiferenciaCambio& d : r.cuentas) {
        // Each amount in its own currency's decimals.
        const int propio = d.extranjera ? 2 : local, otro = d.extranjera ? local : 2;
        // The && stops the account's second line from being printed when the page refused the
        // first.
        sigue =
            hoja.Linea(Columna(d.cuenta, 12) + u' ' + Columna(d.nombre, 29) + u' ' + Columna(d.moneda, 1) +
                       Monto(propio, d.saldo) + Monto(otro, d.convertido)) &&
            hoja.Linea(QString(45, u' ') + Monto(otro, d.otro).leftJustified(30) + Monto(otro, d.diferencia));
        if (!sigue) break;
    }
    for (const TotalBalanceo& b : r.totales) {
        // Once an account line was refused, no total line is tried.
        if (!sigue) break;
        sigue = hoja.Linea({}) &&
                hoja.Linea(
                    QString(45, u' ') +
                    (b.extranjera ? QStringLiteral("TOTAL MON.EXTR. ") : QStringLiteral("TOTAL MON.LOCAL ")) +
                    b.cuenta.leftJustified(30) + Monto(b.extranjera ? 2 : local, -b.suma));
    }
    return sigue;
}
