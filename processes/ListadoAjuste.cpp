#include "processes/ListadoAjuste.h"
#include "accounts/Comprobantes.h"
#include "accounts/Cotizaciones.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Fecha.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "printing/EditaImporte.h"
#include "printing/RutinasImpresion.h"
#include "processes/ReglasAjuste.h"
#include <QDate>
#include <set>

namespace {
constexpr int kAncho = 79;
constexpr int kReserva = 6;
constexpr int kMaximoMeses = 500;
const QString kTitulo = QStringLiteral("Procedimiento de Ajuste");
const QStringList kColumnas{QStringLiteral("NRO CUENTA"),
                            QStringLiteral("NOMBRE DE LA CUENTA"),
                            QStringLiteral("CA"),
                            QStringLiteral("SDO AJUST.INIC."),
                            QStringLiteral("SDO AJ.INIC.AJ."),
                            QStringLiteral("CC"),
                            QStringLiteral("N.COMP."),
                            QStringLiteral("FECHA"),
                            QStringLiteral("N.ASTO."),
                            QStringLiteral("AAMM"),
                            QStringLiteral("IMP.HISTORICO"),
                            QStringLiteral("IMP.AJUSTADO"),
                            QStringLiteral("DIFERENCIA")};

QString Ajusta(const QString& texto, int largo) {
    return texto.leftJustified(largo, u' ', true);
}
} // namespace

ListadoAjuste::ListadoAjuste(RutinasImpresion& motor, TrabajoImpresion& t, const QString& empresa, int indice,
                             int decimales)
    : motor_(motor), t_(t), empresa_(empresa.trimmed()), indice_(indice), decimales_(decimales) {}

bool ListadoAjuste::Abre() {
    return motor_.AbreListado(t_);
}

bool ListadoAjuste::Detenido() const {
    return t_.Cancelado;
}

QString ListadoAjuste::Monto(const Importe& v) const {
    return EditaImporte(decimales_, v, 16, 0, true);
}

void ListadoAjuste::Cabecera() {
    motor_.Imprime(t_, Ajusta(empresa_, 64) + QStringLiteral("Pag.Nro.:") + QString::number(t_.Hoja));
    motor_.Imprime(t_, Ajusta(QStringLiteral("Fecha : ") + t_.FechaListado, 64) + QStringLiteral("Indice :") +
                           QString::number(indice_));
    motor_.Imprime(t_, QString((80 - kTitulo.size()) / 2 - 1, u' ') + kTitulo);
    motor_.Imprime(t_, QString(kAncho, u'-'));
    motor_.Imprime(
        t_,
        QStringLiteral("NRO CUENTA   NOMBRE DE LA CUENTA          CA   SDO AJUST.INIC.  SDO AJ.INIC.AJ."));
    motor_.Imprime(
        t_,
        QStringLiteral("CC N.COMP FECHA  N.ASTO AAMM    IMP.HISTORICO     IMP.AJUSTADO       DIFERENCIA"));
    // The spreadsheet gets its column titles once, in the row the dashes take on paper.
    if (!titulos_)
        for (int i = 0; i < kColumnas.size(); ++i)
            t_.Celda(i + 1, u'$' + kColumnas[i]);
    titulos_ = true;
    motor_.Imprime(t_, QString(kAncho, u'-'));
}

void ListadoAjuste::Imprime(const QString& linea) {
    if (t_.Fin()) return;
    if (RutinasImpresion::HojaLlena(t_, kReserva)) {
        std::vector<QString> celdas;
        celdas.swap(t_.CeldasListado);
        if (t_.HojaAbierta ? !motor_.SaltaHoja(t_) : (motor_.NuevaHoja(t_), t_.Cancelado)) return;
        Cabecera();
        t_.CeldasListado.swap(celdas);
    }
    motor_.Imprime(t_, linea);
}

void ListadoAjuste::Cuenta(const QString& numero, const QString& nombre, const QString& codigo,
                           const Importe& sant, const Importe& sre, bool conApertura) {
    t_.Celda(1, u'$' + numero);
    t_.Celda(2, u'$' + nombre);
    t_.Celda(3, u'$' + codigo);
    if (conApertura) {
        t_.Celda(4, u'#' + sant.Texto(decimales_));
        t_.Celda(5, u'#' + sre.Texto(decimales_));
    }
    const QString apertura = conApertura ? Monto(sant) + u' ' + Monto(sre) : QString(33, u' ');
    Imprime(Ajusta(numero, 12) + u' ' + Ajusta(nombre, 28) + u' ' + Ajusta(codigo, 2) + QStringLiteral("  ") +
            apertura);
}

void ListadoAjuste::Movimiento(const MovimientoAjustado& m) {
    const QDate fecha = FechaADate(m.fecha);
    const QString numero = Ajusta(m.numero, 8);
    t_.Celda(6, u'$' + m.codigo);
    t_.Celda(7, u'$' + numero);
    t_.Celda(8, u'|' + FechaDiaMesAnio(fecha));
    t_.Celda(9, u'$' + m.asiento);
    t_.Celda(10, u'$' + m.periodo.mid(2));
    t_.Celda(11, u'#' + m.historico.Texto(decimales_));
    t_.Celda(12, u'#' + m.ajustado.Texto(decimales_));
    t_.Celda(13, u'#' + (m.ajustado - m.historico).Texto(decimales_));
    Imprime(Ajusta(m.codigo, 2) + u' ' + numero.right(6) + u' ' + fecha.toString(QStringLiteral("yyMMdd")) +
            u' ' + Ajusta(m.asiento, 6) + u' ' + m.periodo.mid(2) + u' ' + Monto(m.historico) + u' ' +
            Monto(m.ajustado) + u' ' + Monto(m.ajustado - m.historico));
}

void ListadoAjuste::Montos(const QString& prefijo, const QString& rotulo, const Importe& historico,
                           const Importe& ajustado) {
    t_.Celda(2, u'$' + rotulo);
    t_.Celda(11, u'#' + historico.Texto(decimales_));
    t_.Celda(12, u'#' + ajustado.Texto(decimales_));
    t_.Celda(13, u'#' + (ajustado - historico).Texto(decimales_));
    Imprime(prefijo + Monto(historico) + u' ' + Monto(ajustado) + u' ' + Monto(ajustado - historico));
}

void ListadoAjuste::Totales(const Importe& historico, const Importe& ajustado) {
    Montos(QStringLiteral("     TOTALES:                "), QStringLiteral("TOTALES"), historico, ajustado);
}

void ListadoAjuste::Saldos(const Importe& historico, const Importe& ajustado) {
    Montos(QStringLiteral("     SALDOS:                 "), QStringLiteral("SALDOS"), historico, ajustado);
}

void ListadoAjuste::Separador() {
    Imprime(QString(kAncho, u'-'));
}

void ListadoAjuste::REI(const QString& cuenta, const Importe& total) {
    Montos(QStringLiteral("     R.E.I.") + Ajusta(cuenta, 12) + QStringLiteral(":     "),
           QStringLiteral("R.E.I. ") + cuenta, {}, total);
}

void ListadoAjuste::General(const Importe& historico, const Importe& ajustado) {
    Montos(QStringLiteral("TOTAL GENERAL:               "), QStringLiteral("TOTAL GENERAL"), historico,
           ajustado);
}

void ListadoAjuste::Cierra(bool completo) {
    if (!completo) t_.Cancelado = true;
    if (t_.HojaAbierta) motor_.FinHoja(t_);
    motor_.CierraListado(t_);
}

std::vector<QString> MesesIndices(Conexion& cn, Fecha anterior, Fecha actual) {
    std::set<QString> meses;
    const QDate fin = FechaADate(actual);
    for (QDate m = FechaADate(anterior); m.year() * 100 + m.month() <= fin.year() * 100 + fin.month();
         m = m.addMonths(1))
        meses.insert(m.toString(QStringLiteral("yyyyMM")));
    const ConfiguracionBD& c = cn.Config();
    const QString rango = QStringLiteral(" FROM ASIENTOI WHERE FECHA >= ") +
                          FechaSQLDesde(InicioPeriodo(anterior), c) + QStringLiteral(" AND FECHA <= ") +
                          FechaSQL(actual, c);
    Recordset rs;
    std::map<QString, bool> deNumero;
    QString sql = QStringLiteral("SELECT DISTINCT CODIGO, NUMERO") + rango;
    if (AbreRecordset(rs, sql, cn))
        for (; !rs.Eof(); rs.Siguiente()) {
            const QString codigo = rs.Texto(0).trimmed();
            auto it = deNumero.find(codigo);
            if (it == deNumero.end())
                it = deNumero
                         .emplace(
                             codigo,
                             LeeCampoFijo(kFormatoComprobante, &RegistroComprobante::ajuste,
                                          LeeTabla(QString::fromLatin1(kFormatoComprobante.clave) + codigo,
                                                   cn)) == u"F")
                         .first;
            const QString numero = rs.Texto(1);
            if (it->second) meses.insert(numero.mid(4, 4) + numero.mid(2, 2));
        }
    sql = QStringLiteral("SELECT DISTINCT FAJUSTE") + rango +
          QStringLiteral(" AND FAJUSTE IS NOT NULL AND FAJUSTE <> FECHA");
    if (AbreRecordset(rs, sql, cn))
        for (; !rs.Eof(); rs.Siguiente())
            meses.insert(PeriodoDe(rs.FechaDe(0)));
    std::vector<QString> lista(meses.begin(), meses.end());
    if (lista.size() > kMaximoMeses) lista.erase(lista.begin(), lista.end() - kMaximoMeses);
    return lista;
}

bool ListadoIndices(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<QString>& meses,
                    int indice, Conexion& cn) {
    if (!motor.AbreListado(t)) return false;
    for (const QString& mes : meses) {
        if (RutinasImpresion::HojaLlena(t, kReserva)) {
            if (t.HojaAbierta ? !motor.SaltaHoja(t) : (motor.NuevaHoja(t), t.Cancelado)) break;
            motor.Imprime(t, QString(54, u'-'));
            motor.Imprime(t, QStringLiteral(" Periodo").leftJustified(31) + QStringLiteral("Indice ") +
                                 QString::number(indice) + QStringLiteral("     Hoja:") +
                                 QString::number(t.Hoja));
            motor.Imprime(t, QString(54, u'-'));
        }
        const double valor = LeeIndice(mes, indice, cn);
        t.Celda(1, u'$' + mes);
        t.Celda(2, u'#' + QString::number(valor, 'f', 4));
        motor.Imprime(t, QString());
        motor.Imprime(
            t, (QStringLiteral("  ") + mes).leftJustified(19) +
                   (valor > 0 ? QString::number(valor, 'f', 4).rightJustified(20) : QString(20, u'.')));
    }
    const bool completo = !t.Cancelado;
    if (t.HojaAbierta) motor.FinHoja(t);
    motor.CierraListado(t);
    return completo;
}
