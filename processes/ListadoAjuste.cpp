/*
 * Lays out the adjustment listing on pages through PaginaListado, which is given Cabecera as its
 * header callback, and pairs every paper line with a row of spreadsheet cells. The procedure calls
 * Abre, then hands over account, movement and total lines in order, and ends with Cierra, which
 * discards the job when the run was incomplete. The same file gathers the sorted, distinct YYYYMM
 * months whose indices the adjustment reads, and prints those months with their index value in a
 * separate listing.
 */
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
// Width of the dash rules and of the header's layout.
constexpr int kAncho = 79;
constexpr int kReserva = 6;
// MesesIndices keeps only this many of the latest months.
constexpr int kMaximoMeses = 500;
const QString kTitulo = QStringLiteral("Procedimiento de Ajuste");
// Thirteen titles, one per cell column. Movimiento fills indexes 5 to 12 and Montos fills indexes
// 1 and 10 to 12, so their positions must match this order.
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
} // namespace

// The company name is trimmed once here. pagina_ is declared last, so the header lambda's `this`
// points at members that are already set.
ListadoAjuste::ListadoAjuste(RutinasImpresion& motor, TrabajoImpresion& t, const QString& empresa, int indice,
                             int decimales)
    : motor_(motor), t_(t), empresa_(empresa.trimmed()), indice_(indice), decimales_(decimales),
      pagina_(motor, t, kReserva, [this] { Cabecera(); }) {}

bool ListadoAjuste::Abre() {
    return motor_.AbreListado(t_);
}

bool ListadoAjuste::Detenido() const {
    return t_.Cancelado;
}

QString ListadoAjuste::Monto(const Importe& v) const {
    return EditaImporte(decimales_, v, 16, 0, true);
}

// The title is centred on 80 columns: "Procedimiento de Ajuste" has 23 characters, so (80 - 23) /
// 2 - 1 = 27 leading spaces.
void ListadoAjuste::Cabecera() {
    pagina_.Imprime(Columna(empresa_, 64) + QStringLiteral("Pag.Nro.:") + QString::number(t_.Hoja));
    pagina_.Imprime(Columna(QStringLiteral("Fecha : ") + t_.FechaListado, 64) + QStringLiteral("Indice :") +
                    QString::number(indice_));
    pagina_.Imprime(QString((80 - kTitulo.size()) / 2 - 1, u' ') + kTitulo);
    pagina_.Imprime(QString(kAncho, u'-'));
    pagina_.Imprime(
        QStringLiteral("NRO CUENTA   NOMBRE DE LA CUENTA          CA   SDO AJUST.INIC.  SDO AJ.INIC.AJ."));
    pagina_.Imprime(
        QStringLiteral("CC N.COMP FECHA  N.ASTO AAMM    IMP.HISTORICO     IMP.AJUSTADO       DIFERENCIA"));
    // The spreadsheet gets its column titles once, in the row the dashes take on paper.
    FilaCeldas titulos;
    // titulos_ lets the column titles go out only on the first page. Later pages pass an empty
    // cell row with the dash line.
    if (!titulos_)
        for (const QString& c : kColumnas)
            titulos.push_back(CeldaTexto(c));
    titulos_ = true;
    pagina_.Imprime(QString(kAncho, u'-'), titulos);
}

void ListadoAjuste::Imprime(const QString& linea, const FilaCeldas& celdas) {
    pagina_.Linea(linea, celdas);
}

void ListadoAjuste::Cuenta(const QString& numero, const QString& nombre, const QString& codigo,
                           const Importe& sant, const Importe& sre, bool conApertura) {
    FilaCeldas celdas{CeldaTexto(numero), CeldaTexto(nombre), CeldaTexto(codigo)};
    // Without an opening balance the row has only its three text cells.
    if (conApertura) celdas << CeldaImporte(sant, decimales_) << CeldaImporte(sre, decimales_);
    // 33 spaces fill the place of two 16-character amounts and the space between them.
    const QString apertura = conApertura ? Monto(sant) + u' ' + Monto(sre) : QString(33, u' ');
    Imprime(Columna(numero, 12) + u' ' + Columna(nombre, 28) + u' ' + Columna(codigo, 2) +
                QStringLiteral("  ") + apertura,
            celdas);
}

void ListadoAjuste::Movimiento(const MovimientoAjustado& m) {
    const QDate fecha = FechaADate(m.fecha);
    const QString numero = Columna(m.numero, 8);
    // Five empty leading cells put the voucher code under the "CC" title at index 5.
    FilaCeldas celdas(5);
    // mid(2) turns the YYYYMM origin month into YYMM, so 202403 becomes 2403. The cell keeps the
    // padded 8-character number, while paper shows only its last 6 characters.
    celdas << CeldaTexto(m.codigo) << CeldaTexto(numero) << CeldaFecha(fecha) << CeldaTexto(m.asiento)
           << CeldaTexto(m.periodo.mid(2)) << CeldaImporte(m.historico, decimales_)
           << CeldaImporte(m.ajustado, decimales_) << CeldaImporte(m.ajustado - m.historico, decimales_);
    Imprime(Columna(m.codigo, 2) + u' ' + numero.right(6) + u' ' + fecha.toString(QStringLiteral("yyMMdd")) +
                u' ' + Columna(m.asiento, 6) + u' ' + m.periodo.mid(2) + u' ' + Monto(m.historico) + u' ' +
                Monto(m.ajustado) + u' ' + Monto(m.ajustado - m.historico),
            celdas);
}

void ListadoAjuste::Montos(const QString& prefijo, const QString& rotulo, const Importe& historico,
                           const Importe& ajustado) {
    // Only the label, in the name column, and the three amount columns are filled. The difference
    // is always ajustado minus historico.
    FilaCeldas celdas(13);
    celdas[1] = CeldaTexto(rotulo);
    celdas[10] = CeldaImporte(historico, decimales_);
    celdas[11] = CeldaImporte(ajustado, decimales_);
    celdas[12] = CeldaImporte(ajustado - historico, decimales_);
    Imprime(prefijo + Monto(historico) + u' ' + Monto(ajustado) + u' ' + Monto(ajustado - historico), celdas);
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

// The historical amount is empty, so the printed difference equals the R.E.I. total.
void ListadoAjuste::REI(const QString& cuenta, const Importe& total) {
    Montos(QStringLiteral("     R.E.I.") + Columna(cuenta, 12) + QStringLiteral(":     "),
           QStringLiteral("R.E.I. ") + cuenta, {}, total);
}

void ListadoAjuste::General(const Importe& historico, const Importe& ajustado) {
    Montos(QStringLiteral("TOTAL GENERAL:               "), QStringLiteral("TOTAL GENERAL"), historico,
           ajustado);
}

// An incomplete run marks the job cancelled before closing it. A still-open sheet is finished
// first, so its lines are not lost before the listing closes.
void ListadoAjuste::Cierra(bool completo) {
    if (!completo) t_.Cancelado = true;
    if (t_.HojaAbierta) motor_.FinHoja(t_);
    motor_.CierraListado(t_);
}

// A std::set keeps the months sorted and without repeats. The loop compares year*100+month, so
// anterior in 2023-11 and actual in 2024-02 yield 202311, 202312, 202401 and 202402.
std::vector<QString> MesesIndices(Conexion& cn, Fecha anterior, Fecha actual) {
    std::set<QString> meses;
    const QDate fin = FechaADate(actual);
    for (QDate m = FechaADate(anterior); m.year() * 100 + m.month() <= fin.year() * 100 + fin.month();
         m = m.addMonths(1))
        meses.insert(m.toString(QStringLiteral("yyyyMM")));
    const ConfiguracionBD& c = cn.Config();
    // Both queries cover the entry lines from the start of anterior's period up to actual.
    const QString rango = QStringLiteral(" FROM ASIENTOI WHERE FECHA >= ") +
                          FechaSQLDesde(InicioPeriodo(anterior), c) + QStringLiteral(" AND FECHA <= ") +
                          FechaSQL(actual, c);
    Recordset rs;
    // Caches, per voucher code, whether its adjustment character is "F", so the voucher table is
    // read once per code.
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
            // For "F" vouchers the number carries the origin month: characters 4 to 7 are the year
            // and 2 to 3 the month. A number "AB032024" gives "202403".
            if (it->second) meses.insert(numero.mid(4, 4) + numero.mid(2, 2));
        }
    // Lines whose FAJUSTE falls on a different day than their FECHA add FAJUSTE's month as well.
    sql = QStringLiteral("SELECT DISTINCT FAJUSTE") + rango +
          QStringLiteral(" AND FAJUSTE IS NOT NULL AND FAJUSTE <> FECHA");
    if (AbreRecordset(rs, sql, cn))
        for (; !rs.Eof(); rs.Siguiente())
            meses.insert(PeriodoDe(rs.FechaDe(0)));
    std::vector<QString> lista(meses.begin(), meses.end());
    // The months are sorted ascending, so erasing from the front keeps the latest 500.
    if (lista.size() > kMaximoMeses) lista.erase(lista.begin(), lista.end() - kMaximoMeses);
    return lista;
}

bool ListadoIndices(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<QString>& meses,
                    int indice, Conexion& cn) {
    if (!motor.AbreListado(t)) return false;
    // The header lambda captures pagina by reference. It can only run once pagina exists, when the
    // page calls it.
    PaginaListado pagina(motor, t, kReserva, [&] {
        pagina.Imprime(QString(54, u'-'));
        pagina.Imprime(Columna(QStringLiteral(" Periodo"), 31) + QStringLiteral("Indice ") +
                       QString::number(indice) + QStringLiteral("     Hoja:") + QString::number(t.Hoja));
        pagina.Imprime(QString(54, u'-'));
    });
    for (const QString& mes : meses) {
        const double valor = LeeIndice(mes, indice, cn);
        // The cells go with the blank line that opens each month.
        if (!pagina.Linea({}, {CeldaTexto(mes), CeldaNumero(valor, 4)})) break;
        pagina.Imprime(Columna(QStringLiteral("  ") + mes, 19) +
                       (valor > 0 ? QString::number(valor, 'f', 4).rightJustified(20) : QString(20, u'.')));
    }
    // Completion is read before the sheet and listing are closed.
    const bool completo = !t.Cancelado;
    if (t.HojaAbierta) motor.FinHoja(t);
    motor.CierraListado(t);
    return completo;
}
