#include "assets/ListadoAsientoAF.h"
#include "accounts/RutinasCCostos.h"
#include "accounts/RutinasCuentas.h"
#include "assets/AsientosAF.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include "printing/EditaImporte.h"
#include "printing/RutinasImpresion.h"

namespace {

constexpr int kAncho = 132;
constexpr int kReserva = 6;

QString Fija(const QString& s, int largo) {
    return s.leftJustified(largo, u' ', true);
}

QString CeldaNumero(const Importe& x, int decimales) {
    return u'#' + x.Texto(decimales);
}

class Listado {
public:
    Listado(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoAsientoAF& p,
            const QString& fechaListado, Conexion& cn)
        : motor_(motor), t_(t), p_(p), fechaListado_(fechaListado), cn_(cn),
          local_(Sesion().Parametros.DecimalesImporte) {}

    bool Imprime(const AsientoCerradoAF& a) {
        for (const RenglonAF& r : a.renglones)
            if (!Detalle(r)) return false;
        if (!Linea(QString(67, u' ') +
                   QStringLiteral("================ =============== =============== ===============")))
            return false;
        if (t_.ExportarTotales == 1) {
            t_.Celda(8, QStringLiteral("$TOTAL"));
            t_.Celda(11, CeldaNumero(a.debeML, local_));
            t_.Celda(12, CeldaNumero(a.haberML, local_));
            t_.Celda(13, CeldaNumero(a.debeME, 2));
            t_.Celda(14, CeldaNumero(a.haberME, 2));
        }
        const QDate fecha = FechaADate(p_.fecha);
        return Linea(QString(67, u' ') + Monto(a.debeML, local_) + Monto(a.haberML, local_) +
                     Monto(a.debeME, 2) + Monto(a.haberME, 2)) &&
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
        const bool debe = r.dh == u"D";
        const QString nombreCuenta = NombreCuenta(r.cuenta, cn_);
        const QString nombreCC = r.ccosto.trimmed().isEmpty() ? QString() : NombreCCosto(r.ccosto, cn_);
        const Importe cero;
        const QString celdas[] = {u'$' + FechaDiaMesAnio(p_.fecha),
                                  u'$' + p_.asiento,
                                  u'$' + p_.texto,
                                  u'$' + r.cuenta,
                                  u'$' + nombreCuenta,
                                  u'$' + r.ccosto,
                                  u'$' + nombreCC,
                                  u'$' + r.dh,
                                  CeldaNumero(r.local, local_),
                                  CeldaNumero(r.extranjero, 2),
                                  CeldaNumero(debe ? r.local : cero, local_),
                                  CeldaNumero(debe ? cero : r.local, local_),
                                  CeldaNumero(debe ? r.extranjero : cero, 2),
                                  CeldaNumero(debe ? cero : r.extranjero, 2),
                                  u'$' + p_.codigo,
                                  u'$' + p_.casa + p_.numero,
                                  QStringLiteral("$")};
        for (int i = 0; i < static_cast<int>(std::size(celdas)); ++i)
            t_.Celda(i + 1, celdas[i]);
        return Linea(Fija(r.cuenta, 12) + u' ' + Fija(nombreCuenta, 26) + u' ' + Fija(r.ccosto, 12) + u' ' +
                     Fija(nombreCC, 14) + u' ' + Monto(debe ? r.local : cero, local_) +
                     Monto(debe ? cero : r.local, local_) + Monto(debe ? r.extranjero : cero, 2) +
                     Monto(debe ? cero : r.extranjero, 2));
    }

    bool Linea(const QString& texto) {
        if (t_.Fin()) return false;
        if (RutinasImpresion::HojaLlena(t_, kReserva) && !Encabezado()) return false;
        motor_.Imprime(t_, texto);
        return !t_.Fin();
    }

    bool Encabezado() {
        // The cells of the detail line wait while the heading goes out.
        std::vector<QString> detalle;
        std::swap(detalle, t_.CeldasListado);
        if (!motor_.SaltaHoja(t_)) return false;
        motor_.Imprime(t_, Fija(Sesion().Parametros.NombreEmpresa, 40));
        motor_.Imprime(t_, (QStringLiteral("Fecha : ") + Fija(fechaListado_, 10)).leftJustified(116) +
                               QStringLiteral("Hoja Nro:") + QString::number(t_.Hoja).rightJustified(5));
        const QString titulo = QStringLiteral("Asiento Contable ") + DescripcionTipoAsientoAF(p_.tipo);
        motor_.Imprime(t_, QString((kAncho - titulo.size()) / 2, u' ') + titulo);
        if (!primera_) {
            primera_ = true;
            motor_.Imprime(t_, QStringLiteral("Desde-Hasta Bien      : ") + p_.bienDesde +
                                   QStringLiteral(" - ") + p_.bienHasta);
            if (p_.tipo == u"A" || p_.tipo == u"B")
                motor_.Imprime(t_, QStringLiteral("Desde-Hasta Fecha     : ") +
                                       FechaDiaMesAnio(p_.fechaDesde) + QStringLiteral(" - ") +
                                       FechaDiaMesAnio(p_.fechaHasta));
            const char* const titulos[] = {
                "Fecha",       "Numero",       "Texto",        "Cuenta",       "Descripcion", "Costos",
                "Descripcion", "D/H",          "Importe M.L.", "Importe M.E.", "Debito M.L.", "Credito M.L.",
                "Debito M.E.", "Credito M.E.", "Codigo",       "Numero",       "Concepto"};
            for (int i = 0; i < static_cast<int>(std::size(titulos)); ++i)
                t_.Celda(i + 1, QString::fromLatin1(titulos[i]));
        }
        const QString raya(kAncho - 1, u'-');
        motor_.Imprime(t_, raya);
        motor_.Imprime(t_,
                       QString(68, u' ') +
                           QStringLiteral("--------- Moneda Local -------- ------ Moneda Extanjera -------"));
        motor_.Imprime(t_,
                       QStringLiteral("Cuenta       Descripcion                Costos       Descripcion     "
                                      "       Debitos        Creditos         Debitos        Creditos"));
        motor_.Imprime(t_, raya);
        std::swap(detalle, t_.CeldasListado);
        return !t_.Fin();
    }

    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    const PedidoAsientoAF& p_;
    const QString fechaListado_;
    Conexion& cn_;
    const int local_;
    bool primera_ = false;
};

} // namespace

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
    return Listado(motor, t, p, fechaListado, cn).Imprime(a);
}
