/*
 * Runs the inflation adjustment over the accounts, or over an account range when the output is a
 * listing. For each account it re-expresses the period's entry lines by their origin month's index
 * coefficient, derives the adjusted balance and the R.E.I., and, when the run records, writes the
 * adjusted balance. Each R.E.I. is added into one of seven slots, and after the last account every
 * non-zero slot is added to its R.E.I. account. The optional listing gets its lines in the same
 * order as the work, and the sums callback is given the running totals after each account. An
 * interruption, a failed read or write, or a stopped listing ends the run as interrupted and
 * closes the listing incomplete.
 */
#include "processes/ProcedimientoAjuste.h"
#include "accounts/Comprobantes.h"
#include "accounts/RegistroCuenta.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"
#include "processes/ListadoAjuste.h"
#include <QDate>
#include <map>
#include <set>
#include <vector>

namespace {

// Any account code outside these six stops the run with a warning.
const QStringList kCodigosAjuste{QStringLiteral("AI"), QStringLiteral("IN"), QStringLiteral("IA"),
                                 QStringLiteral("HA"), QStringLiteral("SC"), QStringLiteral("NO")};

struct CuentaAjuste {
    QString numero;
    QString nombre;
    QString codigo;
    QString rei;
    Importe sant;
    Importe salAjusAct;
};

// What one account leaves: its adjusted balance, historical balance and R.E.I.
struct ResultadoCuenta {
    Importe imp;
    Importe hist;
    Importe rei;
};

class Procedimiento {
public:
    Procedimiento(Conexion& cn, const DatosAjuste& d, ControlProceso& control, ListadoAjuste* listado,
                  const std::function<void(const SumasAjuste&)>& sumas)
        : cn_(cn), d_(d), control_(control), listado_(listado), sumas_(sumas),
          coef_(cn, d.indice, d.actual, Sesion().Parametros.Pais == u"R"), desde_(InicioPeriodo(d.anterior)),
          hasta_(FinPeriodo(d.actual)), titulo_(TituloAjuste(2)) {}

    FinProceso Ejecuta();

private:
    bool LeeCuentas(std::vector<CuentaAjuste>& cuentas);
    bool Ajusta(const CuentaAjuste& c, ResultadoCuenta& r);
    bool Apertura(const CuentaAjuste& c, Importe& sre);
    QString Clase(const QString& codigo, const QString& cuenta);
    bool Graba(const QString& cuenta, const Importe& antes, const Importe& imp);
    bool AplicaREI(const std::array<Importe, 7>& totales, Importe& totalREI);
    void Aviso(const QString& texto) { Sesion().Port().Mensaje(texto, Icono::Exclamacion, titulo_); }
    void Muestra() {
        if (sumas_) sumas_(sumas_actuales_);
    }

    Conexion& cn_;
    const DatosAjuste& d_;
    ControlProceso& control_;
    ListadoAjuste* listado_;
    std::function<void(const SumasAjuste&)> sumas_;
    Coeficientes coef_;
    Fecha desde_;
    Fecha hasta_;
    QString titulo_;
    SumasAjuste sumas_actuales_;
    std::map<QString, QString> clases_;
    std::set<QString> rei_;
    // This run's adjusted balance of each account, so the R.E.I. is added to it and never to what
    // an earlier run left.
    std::map<QString, Importe> ajustadas_;
    Importe listadoHist_;
    Importe listadoImp_;
};

// An empty upper account makes the range open-ended. The result is false only when the read
// failed, and an empty account table gives true with no accounts.
bool Procedimiento::LeeCuentas(std::vector<CuentaAjuste>& cuentas) {
    const ConfiguracionBD& c = cn_.Config();
    QString sql = QStringLiteral("SELECT NROCUENTA, NOMCUENTA, CODAJUSTE, NROCTAREI, SALAJUSANT, SALAJUSACT "
                                 "FROM CUENTAS");
    if (d_.salida == u'L') {
        QStringList partes{QStringLiteral("NROCUENTA >= ") + CadenaSQL(d_.cuentaDesde.trimmed(), c)};
        if (!d_.cuentaHasta.trimmed().isEmpty())
            partes << QStringLiteral("NROCUENTA <= ") + CadenaSQL(d_.cuentaHasta.trimmed(), c);
        sql += QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    }
    sql += QStringLiteral(" ORDER BY NROCUENTA");
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    for (; !rs.Eof(); rs.Siguiente())
        cuentas.push_back({rs.Texto(0).trimmed(), rs.Texto(1).trimmed(), rs.Texto(2).trimmed(),
                           rs.Texto(3).trimmed(), rs.ImporteDe(4), rs.ImporteDe(5)});
    return !rs.Fallo();
}

// The kind of a voucher code (its adjustment character), read once per code.
QString Procedimiento::Clase(const QString& codigo, const QString& cuenta) {
    auto it = clases_.find(codigo);
    if (it != clases_.end()) return it->second;
    const QString funcion = LeeTabla(QString::fromLatin1(kFormatoComprobante.clave) + codigo, cn_);
    if (funcion.isEmpty())
        Aviso(QStringLiteral("Código de Comprobante Inválido: ") + codigo + QStringLiteral(" - Cuenta: ") +
              cuenta);
    return clases_.emplace(codigo, LeeCampoFijo(kFormatoComprobante, &RegistroComprobante::ajuste, funcion))
        .first->second;
}

// The opening balance re-expressed. Without an opening index there is no coefficient: an account
// with an opening balance cannot be adjusted then (a first adjustment has none to re-express).
bool Procedimiento::Apertura(const CuentaAjuste& c, Importe& sre) {
    sre = {};
    if (c.sant.EsCero()) return true;
    const double iant = coef_.Indice(PeriodoDe(d_.anterior));
    double k = 0;
    if (iant > 0 && coef_.Iact() > 0) {
        k = coef_.Iact() / iant;
        if (Sesion().Parametros.Pais == u"R") k = RedondeoDecimales(k, 3);
    }
    if (k <= 0) {
        // When the opening index exists, the missing one is the current index, so the warning
        // names actual's period; otherwise it names anterior's.
        Aviso(QStringLiteral("Indice Inválido: ") + PeriodoDe(iant > 0 ? d_.actual : d_.anterior));
        return false;
    }
    sre = Reexpresa(c.sant, k);
    return true;
}

bool Procedimiento::Ajusta(const CuentaAjuste& c, ResultadoCuenta& r) {
    Importe tot, extranjero;
    // The balance covers all dates. Lines after hasta_ are summed in despues and taken off below.
    if (!SaldoCuenta(cn_, FechaSinLimite(), c.numero, tot, extranjero, QStringLiteral("ASIENTOI")))
        return false;
    if (!kCodigosAjuste.contains(c.codigo)) {
        Aviso(QStringLiteral("Código de Ajuste Inválido: ") + c.codigo + QStringLiteral(" - Cuenta: ") +
              c.numero);
        return false;
    }
    Importe sre;
    if (!Apertura(c, sre)) return false;
    // Only "AI" and "HA" re-express line by line on their own; the other codes are processed only
    // when the monetary R.E.I. option is on.
    const bool indexada = c.codigo == u"AI" || c.codigo == u"HA";
    const bool procesa = indexada || d_.reiMonetarias;
    if (listado_) listado_->Cuenta(c.numero, c.nombre, c.codigo, c.sant, sre);

    const ConfiguracionBD& cfg = cn_.Config();
    Recordset rs;
    QString sql = QStringLiteral("SELECT FECHA, ASIENTO, CODIGO, NUMERO, DH, IMPLOCAL, FAJUSTE FROM ASIENTOI "
                                 "WHERE FECHA >= ") +
                  FechaSQLDesde(desde_, cfg) + QStringLiteral(" AND CUENTA = ") + CadenaSQL(c.numero, cfg) +
                  QStringLiteral(" ORDER BY FECHA, ASIENTO, RNG");
    AbreRecordset(rs, sql, cn_); // no rows: no lines in the period
    Importe despues, radj, imp, hmov, sumaH, sumaAdj;
    bool conMovimientos = false;
    for (; !rs.Eof(); rs.Siguiente()) {
        if (control_.Interrumpido()) return false;
        const Fecha fecha = rs.FechaDe(0);
        const Importe importe = rs.ImporteDe(5);
        // Debit lines count positive and credit lines negative.
        const Importe h = rs.Texto(4).trimmed() == u"D" ? importe : -importe;
        if (fecha > hasta_) {
            despues = Suma(despues, h);
            continue;
        }
        // The movements sum counts every in-period line, processed or not.
        sumas_actuales_.movimientos = Suma(sumas_actuales_.movimientos, h);
        if (!procesa) continue;
        const QString codigo = rs.Texto(2).trimmed();
        const QString clase = Clase(codigo, c.numero);
        if (clase == u"N") continue;
        const QString numero = rs.Texto(3);
        QString periodo = PeriodoDe(fecha);
        // A FAJUSTE in another month than the line's own date overrides even the month taken from
        // an "F" voucher.
        if (clase == u"F") periodo = numero.mid(4, 4) + numero.mid(2, 2);
        const Fecha fajuste = rs.FechaDe(6);
        if (fajuste != 0 && PeriodoDe(fajuste) != PeriodoDe(fecha)) periodo = PeriodoDe(fajuste);
        const double k = coef_.De(periodo);
        if (k <= 0) {
            Aviso(QStringLiteral("Indice Inválido: ") + periodo);
            return false;
        }
        const Importe adj = Reexpresa(h, k);
        radj = Suma(radj, adj);
        // Kind "B" lines add only to radj. Kind "H" lines enter the adjusted balance at their
        // historical value and are not listed.
        if (indexada && clase != u"B" && clase != u"H") {
            imp = Suma(imp, adj);
            hmov = Suma(hmov, h);
            sumaH = Suma(sumaH, h);
            sumaAdj = Suma(sumaAdj, adj);
            conMovimientos = true;
            if (listado_ && d_.movimientos)
                listado_->Movimiento({codigo, numero, fecha, rs.Texto(1).trimmed(), periodo, h, adj});
        } else if (clase == u"H") {
            imp = Suma(imp, h);
            hmov = Suma(hmov, h);
        }
    }
    if (rs.Fallo()) return false;
    // The historical balance up to hasta_: for example, a total of 1200 with 200 after the period
    // gives 1000.
    r.hist = tot - despues;
    // For "HA" and "NO", the processed lines are swapped for their adjusted values: with a
    // historical balance of 1000 and one line of 200 adjusted to 260, imp = 260 + 1000 - 200 =
    // 1060.
    if (c.codigo == u"HA" || c.codigo == u"NO")
        r.imp = Suma(Suma(imp, r.hist), -hmov);
    else if (c.codigo == u"IN" || c.codigo == u"IA")
        // An R.E.I. account's stored value already holds an earlier run's R.E.I.: a typed amount
        // cannot be told from it, so it counts at its historical balance.
        r.imp = rei_.contains(c.numero) ? r.hist : c.salAjusAct;
    else if (c.codigo == u"AI")
        r.imp = Suma(imp, sre);
    else
        r.imp = imp;
    // Without the monetary option the R.E.I. is historical minus adjusted, so 1000 - 1060 = -60.
    // With the option, "AI" accounts leave none.
    if (!d_.reiMonetarias)
        r.rei = Suma(r.hist, -r.imp);
    else if (c.codigo == u"AI")
        r.rei = {};
    else
        r.rei = Suma(Suma(radj, sre), -r.imp);
    if (listado_) {
        if (conMovimientos) listado_->Totales(sumaH, sumaAdj);
        listado_->Saldos(r.hist, r.imp);
        listado_->Separador();
    }
    // The sums grow only for accounts that were fully adjusted.
    sumas_actuales_.inicio = Suma(sumas_actuales_.inicio, c.sant);
    sumas_actuales_.cierre = Suma(sumas_actuales_.cierre, r.imp);
    return true;
}

// A run that does not record writes and audits nothing, yet reports success. The audit keeps the
// value before and after the write.
bool Procedimiento::Graba(const QString& cuenta, const Importe& antes, const Importe& imp) {
    if (!d_.Graba()) return true;
    if (!ActSaldoAct(cn_, cuenta, imp)) return false;
    AuditaAjuste(cn_, QStringLiteral("IG"), cuenta, {{"SALAJUSACT", antes, imp}});
    return true;
}

// Each non-zero slot needs a named, existing account, or the whole step fails. The base is this
// run's adjusted balance when the R.E.I. account was adjusted above, otherwise its stored value.
bool Procedimiento::AplicaREI(const std::array<Importe, 7>& totales, Importe& totalREI) {
    const CuentasREI cuentas = LeeCuentasREI(cn_);
    for (int k = 0; k < 7; ++k) {
        if (totales[k].EsCero()) continue;
        RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), cuentas[k]);
        Recordset rs;
        if (cuentas[k].isEmpty() || !ABMCuenta(rs, r, QStringLiteral("AS"), cn_) || rs.Eof()) return false;
        const RegistroCuenta cuenta = CuentaDeRecordset(rs);
        const auto propia = ajustadas_.find(cuenta.NROCUENTA);
        const Importe base = propia != ajustadas_.end() ? propia->second : cuenta.SALAJUSACT;
        if (!Graba(cuenta.NROCUENTA, cuenta.SALAJUSACT, Suma(base, totales[k]))) return false;
        // Remembering the new balance lets a second slot that names the same account add on top of
        // the first.
        ajustadas_[cuenta.NROCUENTA] = Suma(base, totales[k]);
        sumas_actuales_.cierre = Suma(sumas_actuales_.cierre, totales[k]);
        totalREI = Suma(totalREI, totales[k]);
        if (listado_) {
            listado_->Cuenta(cuenta.NROCUENTA, cuenta.NOMCUENTA, cuenta.CODAJUSTE, {}, {}, false);
            listado_->REI(cuenta.NROCUENTA, totales[k]);
            listado_->Separador();
        }
        Muestra();
    }
    return true;
}

FinProceso Procedimiento::Ejecuta() {
    bool existe = false;
    const CuentasREI rei = LeeCuentasREI(cn_, &existe);
    // A non-negative check result is handled like missing accounts: the run stops before reading
    // or writing anything.
    if (!existe || ControlaCuentasREI(cn_, rei) >= 0) {
        Aviso(QStringLiteral("No existen las Cuentas de R.E.I."));
        return FinProceso::Interrumpido;
    }
    rei_ = {rei.begin(), rei.end()};
    std::vector<CuentaAjuste> cuentas;
    if (!LeeCuentas(cuentas)) return FinProceso::Interrumpido;
    if (listado_ && !listado_->Abre()) return FinProceso::Interrumpido;
    std::array<Importe, 7> totales{};
    bool completo = true;
    for (const CuentaAjuste& c : cuentas) {
        control_.Leyenda(c.numero);
        ResultadoCuenta r;
        // Checks run in this order: interruption, adjustment, write, then a stopped listing
        // output. The first that fails ends the loop without counting this account.
        if (control_.Interrumpido() || !Ajusta(c, r) || !Graba(c.numero, c.salAjusAct, r.imp) ||
            (listado_ && listado_->Detenido())) {
            completo = false;
            break;
        }
        ajustadas_[c.numero] = r.imp;
        listadoHist_ = Suma(listadoHist_, r.hist);
        listadoImp_ = Suma(listadoImp_, r.imp);
        // A blank or 0 slot is the first.
        const int n = c.rei.toInt();
        const int slot = (n >= 1 && n <= 7 ? n : 1) - 1;
        totales[slot] = Suma(totales[slot], r.rei);
        Muestra();
    }
    Importe totalREI;
    // R.E.I. is applied only after every account finished.
    if (completo) completo = AplicaREI(totales, totalREI);
    if (listado_) {
        // The general total adds the applied R.E.I. to the adjusted balances.
        if (completo) listado_->General(listadoHist_, Suma(listadoImp_, totalREI));
        listado_->Cierra(completo);
    }
    if (!completo) return FinProceso::Interrumpido;
    // A listing alone leaves the balances as they were: it must not open the way to the closing of
    // the adjustment, which would roll those stale balances over.
    if (d_.Graba() && !ActTablas(cn_, u'2')) return FinProceso::Interrumpido;
    return FinProceso::Terminado;
}

} // namespace

// Each call builds a fresh Procedimiento, so caches and sums never carry over between runs.
FinProceso ProcedimientoAjuste(Conexion& cn, const DatosAjuste& d, ControlProceso& control,
                               ListadoAjuste* listado, const std::function<void(const SumasAjuste&)>& sumas) {
    return Procedimiento(cn, d, control, listado, sumas).Ejecuta();
}
