/*
 * Writes the asset entry to the interchange file. GeneraAsientoAF truncates the file and runs a
 * Generacion. That object walks the selected assets in number order, turns each asset's figures
 * into lines through its entry format and its distribution structures, and feeds them to an
 * AcumuladorAF. The closed entry's lines are then written as records numbered from 1. Formats,
 * currency divisors and structures are cached for the run. On any failure, or when nothing is
 * written, the file is removed and the record count is 0.
 */
#include "assets/AsientosAF.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/RegistroBien.h"
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "processes/RegistroIntercambio.h"
#include <QDate>
#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

Importe Rnd(Importe x) {
    return RedondeoImporte(x);
}
Importe R2(Importe x) {
    return RedondeoDecimales(x, 2);
}
// Rnd(x · factor), rounded once.
Importe RndPor(Importe x, long double factor) {
    return Rnd(x.Por(factor, std::min(Sesion().Parametros.DecimalesImporte, Importe::kDecimales)));
}

// The figures of one track of an asset.
struct ValoresBien {
    Importe costML, costME, vAnt, vAct, perML, perME, acML, acME, ajAm, perSA;
    Fecha fBaja = 0, fAm = 0;
    QString moneda;
};

ValoresBien Valores(const RegistroBien& b, bool contable, bool conAjuste) {
    ValoresBien v;
    if (contable) {
        v = {b.COSTOORIGMLC, b.COSTOORIGMEC,
             b.VALORACTANTC, b.VALORACTACTC,
             b.AMORTPERMLC,  b.AMORTPERMEC,
             b.AMORTACUMMLC, b.AMORTACUMMEC,
             b.AJUSTEAMACC,  conAjuste ? b.AMORPERSAMLC : Importe(),
             b.FECHABAJAC,   b.FECHAAMORTC,
             b.MONEDAC};
    } else {
        v = {b.COSTOORIGMLI, {},
             b.VALORACTANTI, b.VALORACTACTI,
             b.AMORTPERMLI,  {},
             b.AMORTACUMMLI, {},
             b.AJUSTEAMACI,  conAjuste ? b.AMORPERSAMLI : Importe(),
             b.FECHABAJAI,   b.FECHAAMORTI,
             b.MONEDAI};
    }
    return v;
}

// Indexed by the CuentaFormato value; the names only appear in warnings.
const char* const kNombresCuentas[kCuentasFormato] = {"Valor Origen",
                                                      "Valor Orig. Ajuste por Inflación",
                                                      "Amortizaciones Acumuladas",
                                                      "Amortizaciones del Ejercicio",
                                                      "Ajuste de Capital",
                                                      "Asiento de Baja",
                                                      "Amortizaciones AJ. por Inflación",
                                                      "Amort.Acum. AJ. por Inflación"};

// Holds references to the request, the result and the connection, so it must not outlive them;
// GeneraAsientoAF builds it and runs it in one statement.
class Generacion {
public:
    Generacion(Conexion& cn, const PedidoAsientoAF& p, ResultadoAsientoAF& r)
        : cn_(cn), p_(p), r_(r), par_(Sesion().Parametros), port_(Sesion().Port()),
          contable_(p.libro != u"I"), conAjuste_(par_.AmortizacionConAjuste.trimmed() == u"S") {}

    bool Ejecuta() {
        QString sql = Seleccion();
        Recordset rs;
        // No asset in the range is an empty entry, not a failure.
        for (AbreRecordset(rs, sql, cn_); !rs.Eof(); rs.Siguiente()) {
            if (Cancela()) {
                r_.cancelado = true;
                return false;
            }
            RegistroBien b = NuevoRegistroBien(QStringLiteral("T"));
            if (!ProcesaBien(rs, b, cn_)) return false;
            ++r_.bienes;
            if (!Bien(b)) return false;
        }
        // Closed with the company's decimals, and the warnings about split slots are appended to
        // those of the run.
        r_.asiento = acumulador_.Cierra(par_.DecimalesImporte);
        r_.avisos += r_.asiento.avisos;
        return true;
    }

private:
    QString Seleccion() const {
        const ConfiguracionBD& c = cn_.Config();
        // A blank upper bound becomes 14 'z' characters, so the range still has an upper end.
        const QString hasta = p_.bienHasta.trimmed().isEmpty() ? QString(14, u'z') : p_.bienHasta;
        QString where = RangoWhere(QStringLiteral("NUMERO"), p_.bienDesde, hasta, {}, c);
        const auto y = [&where](const QString& condicion) {
            where += (where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condicion;
        };
        const QString s = contable_ ? QStringLiteral("C") : QStringLiteral("I");
        // After the previous end, up to the current one: a date on the previous end belongs to last
        // period's entry, as it did to last period's calculation.
        const auto periodo = [&](const QString& columna) {
            y(columna + u'>' + FechaSQL(p_.fechaDesde, c));
            y(columna + QStringLiteral("<=") + FechaSQL(p_.fechaHasta, c));
        };
        // Type "A" takes incorporations in the period that have no amortisation date, and "B"
        // takes write-offs in the period. Other types take every asset in the number range.
        if (p_.tipo == u"A") {
            periodo(QStringLiteral("FECHAINCORP") + s);
            y(QStringLiteral("FECHAAMORT") + s + QStringLiteral(" IS NULL"));
        } else if (p_.tipo == u"B") {
            periodo(QStringLiteral("FECHABAJA") + s);
        }
        return QStringLiteral("SELECT * FROM BIENES") + where + QStringLiteral(" ORDER BY NUMERO");
    }

    bool Cancela() const {
        if (!p_.cancelar) return false;
        // The person's cancel arrives among the pending window events.
        port_.DejaPasarEventos();
        if (!*p_.cancelar) return false;
        // Only Yes stops the run. No clears the flag, so the run continues and can be cancelled
        // again.
        if (port_.Pregunta(QStringLiteral("Está seguro que desea cancelar el proceso?"), TituloAsientoAF(),
                           false))
            return true;
        *p_.cancelar = false;
        return false;
    }

    void Aviso(const QString& texto) {
        // Each distinct text is reported once per run, however many assets raise it.
        if (!avisados_.contains(texto)) r_.avisos << texto;
        avisados_.insert(texto);
    }

    // The format of the asset, read again only when it differs from the previous asset's.
    const std::optional<FormatoAsientoAF>& Formato(const QString& codigo) {
        // Assets arrive in number order, so consecutive assets with the same format reuse the
        // read. A format that was not found is cached as nullopt too.
        if (!formatoLeido_ || codigo != codigoFormato_) {
            formato_ = LeeFormatoAF(codigo, cn_);
            codigoFormato_ = codigo;
            formatoLeido_ = true;
        }
        return formato_;
    }

    // The divisor of a currency, 1 when it has no row; read once per run.
    double Divisor(const QString& moneda) {
        const QString codigo = moneda.trimmed();
        auto it = divisores_.constFind(codigo);
        if (it == divisores_.cend()) {
            const std::optional<MonedaAF> m = LeeMonedaAF(codigo, cn_);
            // A missing row caches 1. A zero divisor is cached as it is, and Bien rejects it.
            it = divisores_.insert(codigo, m ? m->divisor : 1);
        }
        return *it;
    }

    // The cost converted to the current currency.
    Importe CostoConvertido(const ValoresBien& v) { return RndPor(v.costML, 1.0L / Divisor(v.moneda)); }

    // False when the asset stops the run: the calculation refuses an asset whose currency has
    // divisor 0, so no entry is made from its figures either.
    bool Bien(const RegistroBien& b) {
        const std::optional<FormatoAsientoAF>& f = Formato(b.FORMATOASTO.trimmed());
        // An asset without a format is counted and skipped; it does not stop the run.
        if (!f) {
            ++r_.sinFormato;
            return true;
        }
        const ValoresBien v = Valores(b, contable_, conAjuste_);
        // Both the track's currency and its revaluation currency must have a non-zero divisor.
        for (const QString& moneda : {v.moneda, contable_ ? b.MONEDAREVTECC : b.MONEDAREVTECI})
            if (Divisor(moneda) == 0) {
                port_.Mensaje(ErrorDivisorMonedaAF(moneda, b.NUMERO), Icono::Error, TituloAsientoAF());
                return false;
            }
        costos_ = b.COSTOS.trimmed();
        // Points into formato_ and stays valid until Formato reads another code; Linea reads the
        // accounts through it.
        formatoActual_ = &*f;
        // The cost centre goes on amortisation lines only when CentroCostosAF is "S".
        const QString ccAmort = par_.CentroCostosAF.trimmed() == u"S" ? costos_ : QString();
        using C = CuentaFormato;
        if (p_.tipo == u"A") {
            const Importe vo = CostoConvertido(v);
            // The debit on the origin value and the credit on the unassigned account carry the
            // same amounts, so this pair balances.
            Linea(QStringLiteral("D"), C::VO, vo, v.costME);
            Distribuye(QStringLiteral("H"), par_.CtaNoAsigAF.trimmed(), {}, vo, v.costME,
                       QStringLiteral("Cta. no asignada"));
        } else if (p_.tipo == u"B") {
            const Importe vo = CostoConvertido(v);
            Linea(QStringLiteral("D"), C::AA, v.acML, v.acME);
            // Worked without an amortisation date: vo 1000, vAct 1200, acML 300. The debits are AA
            // 300 and AB 900, totalling 1200. The credits are VO 1000 and VOA 200, also 1200.
            if (v.fAm == 0) {
                const Importe valor = v.vAct.EsCero() ? vo : v.vAct;
                Linea(QStringLiteral("D"), C::AB, Rnd(valor - v.acML), R2(v.costME - v.acME));
                Linea(QStringLiteral("H"), C::VO, vo, v.costME);
                Linea(QStringLiteral("H"), C::VOA, Rnd(valor - vo), {});
            } else {
                Linea(QStringLiteral("H"), C::VO, vo, v.costME);
                // The debits total acML, and the credits total vo + (acML - vo) = acML.
                Linea(QStringLiteral("H"), C::VOA, Rnd(v.acML - vo), R2(v.acME - v.costME));
            }
        }
        // J and U adjust only assets not written off, or written off after the current period; the
        // debit and the credit are the same change vAct - vAnt.
        if ((p_.tipo == u"J" || p_.tipo == u"U") && (v.fBaja == 0 || v.fBaja > par_.PeriodoActualAF)) {
            const Importe ajuste = Rnd(v.vAct - v.vAnt);
            Linea(QStringLiteral("D"), C::VOA, ajuste, {});
            Linea(QStringLiteral("H"), C::AC, ajuste, {});
        }
        // The debits total perML plus ajAm and the credits total perML plus ajAm, whether or not
        // the adjusted accounts split off the part perSA.
        if (p_.tipo == u"M" || p_.tipo == u"U") {
            if (conAjuste_ && !f->Cuenta(C::AAI).isEmpty()) {
                Linea(QStringLiteral("D"), C::AE, v.perSA, v.perME, ccAmort);
                Linea(QStringLiteral("D"), C::AAI, Rnd(v.perML - v.perSA), {}, ccAmort);
            } else {
                Linea(QStringLiteral("D"), C::AE, v.perML, v.perME, ccAmort);
            }
            if (conAjuste_ && !f->Cuenta(C::AAAI).isEmpty()) {
                Linea(QStringLiteral("H"), C::AA, Rnd(v.perSA), v.perME);
                Linea(QStringLiteral("H"), C::AAAI, Rnd(v.perML + v.ajAm - v.perSA), {});
            } else {
                Linea(QStringLiteral("H"), C::AA, Rnd(v.perML + v.ajAm), v.perME);
            }
            Linea(QStringLiteral("D"), C::AC, v.ajAm, {});
        }
        return true;
    }

    void Linea(const QString& dh, CuentaFormato c, Importe ml, Importe me, const QString& ccosto = {}) {
        Distribuye(dh, formatoActual_->Cuenta(c), ccosto, ml, me,
                   QString::fromUtf8(kNombresCuentas[static_cast<int>(c)]));
    }

    void Distribuye(const QString& dh, const QString& campo, const QString& ccosto, Importe ml, Importe me,
                    const QString& nombre) {
        // Nothing is accumulated when both amounts are zero.
        if (ml.EsCero() && me.EsCero()) return;
        // A field that does not start with '*' is an account. A blank one is warned about but
        // still accumulated, with no account.
        if (!campo.startsWith(u'*')) {
            if (campo.isEmpty())
                Aviso(QStringLiteral("Formato ") + codigoFormato_ + QStringLiteral(": la cuenta \"") +
                      nombre + QStringLiteral("\" está en blanco; el renglón va sin cuenta."));
            acumulador_.Agrega(dh, campo, ccosto, ml, me);
            return;
        }
        const std::vector<LineaEstructuraAF>* lineas = Estructura(campo);
        if (!lineas || lineas->empty()) {
            // Nowhere to put it: the entry is left unbalanced, so it cannot be imported as is.
            Aviso(QStringLiteral("Formato ") + codigoFormato_ + QStringLiteral(": la estructura \"") + campo +
                  QStringLiteral("\" de \"") + nombre +
                  QStringLiteral("\" no tiene renglones; el importe no se asienta."));
            return;
        }
        Importe sumaML, sumaME;
        QString cuenta, cc;
        for (const LineaEstructuraAF& l : *lineas) {
            // A percentage becomes a factor, for example 25 becomes 0.25.
            const long double factor = static_cast<long double>(l.porcentaje) / 100;
            const Importe parteML = RndPor(ml, factor);
            const Importe parteME = R2(me.Por(factor, 2));
            sumaML = Rnd(sumaML + parteML);
            sumaME = R2(sumaME + parteME);
            cuenta = l.cuenta;
            cc = l.ccosto == u"*" ? costos_ : l.ccosto;
            // Zero parts are not accumulated, but the sums and the last account still move on.
            if (!parteML.EsCero() || !parteME.EsCero()) acumulador_.Agrega(dh, cuenta, cc, parteML, parteME);
        }
        // The rounding remainder goes to the last structure line's account and cost centre, so the
        // parts add up to the original. Worked: 100.00 over three lines of 33.33% gives 33.33
        // each, and the remaining 0.01 goes on the last line.
        const Importe restoML = Rnd(ml - sumaML);
        const Importe restoME = R2(me - sumaME);
        if (!restoML.EsCero() || !restoME.EsCero()) acumulador_.Agrega(dh, cuenta, cc, restoML, restoME);
    }

    // The lines of a structure, read once per run. None for a reference that is not "*" and three
    // digits.
    const std::vector<LineaEstructuraAF>* Estructura(const QString& campo) {
        // An invalid reference gives nullptr, which Distribuye treats the same as an empty
        // structure.
        if (!EsReferenciaEstructura(campo)) return nullptr;
        const QString codigo = campo.trimmed().mid(1);
        auto it = estructuras_.find(codigo);
        // Cached even when the structure has no lines, so it is read once per code.
        if (it == estructuras_.end()) it = estructuras_.emplace(codigo, LeeEstructuraAF(codigo, cn_)).first;
        return &it->second;
    }

    Conexion& cn_;
    const PedidoAsientoAF& p_;
    ResultadoAsientoAF& r_;
    const ParametrosGenerales& par_;
    Interaccion& port_;
    const bool contable_;
    const bool conAjuste_;
    AcumuladorAF acumulador_;
    std::optional<FormatoAsientoAF> formato_;
    QString codigoFormato_;
    bool formatoLeido_ = false;
    const FormatoAsientoAF* formatoActual_ = nullptr;
    QString costos_;
    std::map<QString, std::vector<LineaEstructuraAF>> estructuras_;
    QHash<QString, double> divisores_;
    QSet<QString> avisados_;
};

// Trims, then left-pads with zeros, so "12" with length 6 becomes "000012". Longer values are not
// cut.
QString Ceros(const QString& s, int largo) {
    return s.trimmed().rightJustified(largo, u'0');
}

// Version 5 keeps two digits of the year, read back by the century rule.
Fecha FechaVersion5(Fecha f) {
    // The year is cut to two digits and expanded again, so the date written is the one that the
    // stored year reads back as.
    const QDate d = FechaADate(f);
    return DateAFecha(QDate(AnioCompleto(d.year() % 100), d.month(), d.day()));
}

std::optional<QByteArray> Registro(const PedidoAsientoAF& p, const RenglonAF& l, int renglon,
                                   QString* campo) {
    RegistroAsiento r;
    r.FECHA = p.version == '5' ? FechaVersion5(p.fecha) : p.fecha;
    r.ASIENTO = Ceros(p.asiento, 6);
    r.RNG = QString::number(renglon).rightJustified(4, u'0');
    r.CUENTA = l.cuenta;
    r.CCOSTO = l.ccosto;
    r.CODIGO = r.CODIGOC = Ceros(p.codigo, 2);
    r.CASA = r.CASAC = Ceros(p.casa, 4);
    r.NUMERO = r.NUMEROC = Ceros(p.numero, 8);
    r.DH = l.dh;
    r.IMPLOCAL = l.local;
    r.IMPEXTR = l.extranjero;
    r.TEXTO = p.texto.left(50);
    r.REVERSION = p.revertido ? QStringLiteral("S") : QStringLiteral("N");
    if (p.version != '5') {
        // The rate is local over foreign, to four decimals, and 0 when there is no foreign amount.
        // Worked: 1500 over 100 gives 15.0000. Version 5 records carry no rate, adjustment date or
        // origin.
        r.COTIZACION =
            l.extranjero.EsCero()
                ? 0
                : RedondeoDecimales(static_cast<double>(l.local.ADouble() / l.extranjero.ADouble()), 4);
        r.FAJUSTE = r.FECHA;
        r.ORIGEN = QStringLiteral("AF");
    }
    // An empty result means a value does not fit its field, and the field's name is left in campo.
    return EscribeRegistroIntercambio(r, false, false, campo, p.version);
}

void Error(const QFile& f) {
    Sesion().Port().Mensaje(QStringLiteral("Error Nro.: ") + QString::number(f.error()) + u'\n' +
                                f.errorString(),
                            Icono::Error, TituloAsientoAF());
}

} // namespace

QString TituloAsientoAF() {
    return QStringLiteral("Asiento");
}

bool GeneraAsientoAF(Conexion& cn, const PedidoAsientoAF& p, ResultadoAsientoAF& r) {
    // The result is reset so that counts from an earlier run never carry over.
    r = {};
    QFile archivo(p.archivo);
    // Every run starts from an empty file.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Error(archivo);
        return false;
    }
    bool ok = Generacion(cn, p, r).Ejecuta();
    // Stops at the first record that fails; lines are numbered from 1 in the closed entry's order.
    for (size_t i = 0; ok && i < r.asiento.renglones.size(); ++i) {
        QString campo;
        const std::optional<QByteArray> b =
            Registro(p, r.asiento.renglones[i], static_cast<int>(i) + 1, &campo);
        if (!b) {
            Sesion().Port().Mensaje(QStringLiteral("El valor de ") + campo +
                                        QStringLiteral(" no cabe en el registro."),
                                    Icono::Error, TituloAsientoAF());
            ok = false;
        } else if (archivo.write(*b) != b->size()) {
            Error(archivo);
            ok = false;
        } else {
            ++r.registros;
        }
    }
    archivo.close();
    // After any failure the count is set to 0, so a file that was partly written is removed along
    // with one that has no records.
    if (!ok) r.registros = 0;
    if (r.registros == 0) archivo.remove();
    return ok;
}
