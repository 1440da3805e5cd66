#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "printing/EditaImporte.h"
#include "printing/RutinasImpresion.h"
#include "processes/Traslacion.h"

namespace {

constexpr int kAncho = 90;

QString Monto(int decimales, const Importe& valor) {
    return EditaImporte(decimales, valor, 15, 0, true);
}

class Hoja {
public:
    Hoja(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoTraslacion& p)
        : motor_(motor), t_(t), p_(p) {}
    bool Linea(const QString& texto) {
        if (RutinasImpresion::HojaLlena(t_, 6) && !Encabezado()) return false;
        motor_.Imprime(t_, texto);
        return !t_.Fin();
    }

private:
    bool Encabezado() {
        if (!motor_.SaltaHoja(t_)) return false;
        const QString titulo = TituloTraslacion(p_.hasta, p_.cotizacion1, p_.cotizacion2);
        motor_.Imprime(t_, Sesion().Parametros.NombreEmpresa.leftJustified(74, u' ', true) +
                               QStringLiteral("Pag.Nro.:") + QString::number(t_.Hoja));
        motor_.Imprime(t_, QStringLiteral("Fecha : ") + p_.fechaListado);
        motor_.Imprime(t_, QString((kAncho - titulo.size()) / 2, u' ') + titulo);
        motor_.Imprime(t_, QString(kAncho, u'-'));
        motor_.Imprime(t_, QStringLiteral("NRO DE CTA   NOMBRE DE LA CTA              M SDO.M.OR./CONT.  SDO "
                                          "CONVERTIDO  DIFER.CAMBIO"));
        motor_.Imprime(t_, QString(kAncho, u'-'));
        return !t_.Fin();
    }
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    const PedidoTraslacion& p_;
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
        sigue =
            hoja.Linea(d.cuenta.leftJustified(12, u' ', true) + u' ' +
                       d.nombre.leftJustified(29, u' ', true) + u' ' + d.moneda.leftJustified(1, u' ', true) +
                       Monto(propio, d.saldo) + Monto(otro, d.convertido)) &&
            hoja.Linea(QString(45, u' ') + Monto(otro, d.otro).leftJustified(30) + Monto(otro, d.diferencia));
        if (!sigue) break;
    }
    for (const TotalBalanceo& b : r.totales) {
        if (!sigue) break;
        sigue = hoja.Linea({}) &&
                hoja.Linea(
                    QString(45, u' ') +
                    (b.extranjera ? QStringLiteral("TOTAL MON.EXTR. ") : QStringLiteral("TOTAL MON.LOCAL ")) +
                    b.cuenta.leftJustified(30) + Monto(b.extranjera ? 2 : local, -b.suma));
    }
    return sigue;
}
