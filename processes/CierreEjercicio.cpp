/*
 * Generates the year-end entries of the accounting or budget side: inflation adjustment, closing,
 * result consolidation (refundicion), opening, reversion, and a closing and an opening for each
 * cost-centre or business-area group. CierreEjercicio first checks the unassigned-results account.
 * Then, in one UnidadDeTrabajo, it numbers the entries and lets Arma read the balances up to the
 * day before the opening and build every entry in memory. AGrabar picks the entries for the mode,
 * NumerosLibres and CabenLosRenglones may refuse, and GrabaAsientosArmados writes them. Mode 'N'
 * makes no adjustment, 'I' makes only the adjustment, and 'S' adds the reversion and gives
 * refundicion its own number; the budget side always runs as 'N'.
 */
#include "processes/CierreEjercicio.h"
#include "accounts/Comprobantes.h"
#include "accounts/ListaTabla.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "processes/AsientosArmados.h"
#include "processes/SaldosAgrupados.h"
#include <deque>

QString NumeroConPrefijo(const QString& prefijo, const QString& tipeado) {
    const QString p = prefijo.trimmed().left(6);
    const qsizetype resto = 6 - p.size();
    // E.g. prefix "AB" with "12" typed gives "AB0012"; a prefix over 6 characters is cut to 6, and
    // extra typed digits keep only the rightmost ones ("12345" gives "AB2345").
    return p + (QString(resto, u'0') + tipeado.trimmed()).right(resto);
}

NumerosCierre NumerosDeCierre(const QString& prefijo, const QString& tipeado, QChar modo) {
    const QString p = prefijo.trimmed().left(6);
    const qsizetype resto = 6 - p.size();
    NumerosCierre n;
    n.ajuste = NumeroConPrefijo(prefijo, tipeado);
    n.refundicion = n.ajuste;
    // Outside mode 'S' refundicion shares the adjustment number; cierre is always one Sequence
    // step after refundicion.
    if (modo == u'S') Sequence(n.refundicion);
    n.cierre = n.refundicion;
    Sequence(n.cierre);
    // The opening is the prefix followed by "0001" filled out to 6, e.g. "AB0001"; the reversion
    // is the next number after it.
    n.apertura = p + QStringLiteral("000001").right(resto);
    n.reversion = n.apertura;
    Sequence(n.reversion);
    return n;
}

QString CuentaComparable(const QString& cuenta) {
    return cuenta.trimmed().leftJustified(12, u' ');
}

bool EsCuentaResultado(const QString& cuenta, const QString& desde, const QString& hasta) {
    const QString c = CuentaComparable(cuenta);
    // An empty upper bound sets no upper limit.
    return c >= CuentaComparable(desde) && (hasta.trimmed().isEmpty() || c <= CuentaComparable(hasta));
}

namespace {

const QString kTitulo = QStringLiteral("Generar Asientos");

bool ExisteCuentaEn(Conexion& cn, const LadoCierres& lado, const QString& cuenta) {
    // A blank account never exists; the budget side reads with "AP", the accounting side with
    // "AS".
    if (cuenta.trimmed().isEmpty()) return false;
    Recordset rs;
    RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), cuenta.trimmed());
    return ABMCuenta(rs, r, lado.presupuesto ? QStringLiteral("AP") : QStringLiteral("AS"), cn);
}

struct Cierre {
    AsientoArmado ajuste, cierre, refundicion, apertura, reversion;
    // Each group adds its closing and then its opening; AGrabar takes pointers to these only after
    // Arma has finished.
    std::deque<AsientoArmado> grupos; // closing and opening of each group, in that order
};

AsientoArmado Encabezado(const QString& texto, Fecha fecha, const QString& codigo, const QString& asiento) {
    AsientoArmado a;
    a.texto = texto;
    a.fecha = fecha;
    a.codigo = codigo.trimmed();
    a.asiento = asiento;
    return a;
}

// Under ControlKVT a number is taken once whatever its date: the group entries go on after the
// last ones made, "{" or "(", instead of starting again at "0001".
std::optional<QString> PrimerNumeroGrupo(Conexion& cn, const FamiliaAsiento& f, const QString& inicio) {
    // Without ControlKVT the group numbers start at inicio.
    if (Sesion().Parametros.ControlKVT != u"S") return inicio;
    QString ultimo;
    for (const QChar marca : {u'{', u'('}) {
        // Looks for the highest number beginning with the mark and inicio's second character, e.g.
        // "{C" or "(C".
        QString sql = QStringLiteral("SELECT MAX(ASIENTO) AS ASIENTO FROM ") + f.cabecera +
                      QStringLiteral(" WHERE ASIENTO") +
                      PrefijoLikeSQL(marca + inicio.mid(1, 1), cn.Config());
        Recordset rs;
        AbreRecordset(rs, sql, cn);
        if (!LecturaCompleta(rs)) return std::nullopt;
        // The mark is dropped so both families compare alike. E.g. "{C0007" and "(C0009" give
        // "C0009", and the first group number is "{C0009" stepped once.
        ultimo = std::max(ultimo, rs.Texto(QStringLiteral("ASIENTO")).trimmed().mid(1));
    }
    if (ultimo.isEmpty()) return inicio;
    QString numero = inicio.left(1) + ultimo;
    return Sequence(numero);
}

// Closes and reopens the balance of every cost centre (business area) of each group on the
// group's work account. False when a read failed.
bool Grupos(Conexion& cn, const LadoCierres& lado, const PedidoCierre& p, bool negocio, Cierre& c) {
    const FamiliaAsiento& f = *lado.familia;
    const QString tabla = negocio ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS");
    const QString nombre = negocio ? QStringLiteral("A.NEGOCIO ") : QStringLiteral("C.COSTO ");
    const auto saldos = SaldosAgrupados(
        cn, f.renglones, negocio ? QStringLiteral("ANEGOC") : QStringLiteral("CCOSTO"), p.apertura - 1);
    std::optional<QString> primero =
        PrimerNumeroGrupo(cn, f, negocio ? QStringLiteral("{A0001") : QStringLiteral("{C0001"));
    if (!saldos || !primero) return false;
    QString numero = *primero;
    const auto filas = LeeFilasTabla(
        negocio ? QStringLiteral("CG221") : QStringLiteral("CG021"),
        [](const FilaTabla&) { return QString(); }, cn);
    for (const FilaTabla& fila : filas) {
        // The group code is the table key from its sixth character on.
        const QString grupo = fila.clave.mid(5).trimmed();
        const RegistroAgrupamiento g = LeeRegistro(kFormatoAgrupamiento, fila.funcion);
        const QString trabajo = lado.presupuesto ? g.cuentaPresupuesto : g.cuenta;
        // A group without a work account is not closed on one; only a missing account is told.
        if (trabajo.trimmed().isEmpty()) continue;
        if (!ExisteCuentaEn(cn, lado, trabajo)) {
            Sesion().Port().Mensaje(
                QStringLiteral("No existe la Cuenta de Trabajo del ") +
                    (negocio ? QStringLiteral("A.Negocio ") : QStringLiteral("C.Costo ")) + grupo,
                Icono::Exclamacion, kTitulo);
            continue;
        }
        AsientoArmado cierre = Encabezado(QStringLiteral("ASIENTO DE CIERRE ") + nombre + grupo, p.hasta,
                                          p.codigoCierre, numero);
        AsientoArmado apertura = Encabezado(QStringLiteral("ASIENTO DE APERTURA ") + nombre + grupo,
                                            p.apertura, p.codigoApertura, u'(' + numero.mid(1));
        // Group entries are written only when they have lines.
        cierre.siempre = apertura.siempre = false;
        QString sql = QStringLiteral("SELECT CCOSTO FROM ") + tabla + QStringLiteral(" WHERE CCOSTO") +
                      PrefijoLikeSQL(grupo, cn.Config()) + QStringLiteral(" ORDER BY CCOSTO");
        Importe suma, sumaF;
        Recordset rs;
        // Every centre whose code begins with the group's code; centres with no balance are
        // skipped.
        for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
            const QString codigo = rs.Texto(QStringLiteral("CCOSTO")).trimmed();
            const auto s = saldos->find(codigo);
            if (s == saldos->end()) continue;
            const Importe l = s->second.local, e = s->second.extranjero;
            const QString cc = negocio ? QString() : codigo, an = negocio ? codigo : QString();
            // Each centre's balance is closed on the work account under that centre, and reopened
            // unless the group closes with the year.
            cierre.Agrega(trabajo, -l, -e, cc, an);
            if (!g.cierraEjercicio) apertura.Agrega(trabajo, l, e, cc, an);
            suma += l;
            sumaF += e;
        }
        if (!LecturaCompleta(rs)) return false;
        // The counter-line without a centre balances the entry: centres at 100 and -40 give
        // closing lines -100 and 40, then 60.
        cierre.Agrega(trabajo, suma, sumaF);
        if (!g.cierraEjercicio) apertura.Agrega(trabajo, -suma, -sumaF);
        // A group with an overflowed entry is kept so CabenLosRenglones can report it; the number
        // advances only for kept groups.
        if (cierre.renglones.empty() && apertura.renglones.empty() && !cierre.Desborda() &&
            !apertura.Desborda())
            continue;
        c.grupos.push_back(std::move(cierre));
        c.grupos.push_back(std::move(apertura));
        Sequence(numero);
    }
    return true;
}

// The entries of the run, from balances read before anything is written. False on interruption
// or a failed read.
bool Arma(Conexion& cn, const LadoCierres& lado, const PedidoCierre& p, ControlProceso& control, Cierre& c) {
    const ParametrosGenerales& par = Sesion().Parametros;
    const FamiliaAsiento& f = *lado.familia;
    const QString resultado1 = lado.presupuesto ? par.CtaResultado1P : par.CtaResultado1;
    const QString resultado2 = lado.presupuesto ? par.CtaResultado2P : par.CtaResultado2;
    const QString noAsignados =
        (lado.presupuesto ? par.CtaResultadoNoAsigP : par.CtaResultadoNoAsig).trimmed();
    const bool peru = par.Pais.trimmed() == u"R";
    const bool ajusta = p.modo != u'N';
    const auto saldos = SaldosAgrupados(cn, f.renglones, QStringLiteral("CUENTA"), p.apertura - 1);
    if (!saldos) return false;

    Importe R, RF, RA, U, UA, UF;
    QString sql = QStringLiteral("SELECT * FROM ") + f.cuentas + QStringLiteral(" ORDER BY NROCUENTA");
    Recordset rs;
    AbreRecordset(rs, sql, cn);
    // The whole read is checked before the loop, so the row count used for progress covers every
    // account.
    if (!LecturaCompleta(rs)) return false;
    const int total = rs.CantidadFilas();
    for (int i = 1; !rs.Eof(); rs.Siguiente(), ++i) {
        const QString cuenta = rs.Texto(QStringLiteral("NROCUENTA")).trimmed();
        control.Avance(p.hasta, cuenta, i, total);
        if (control.Interrumpido()) return false;
        const auto s = saldos->find(cuenta);
        const Importe B = s == saldos->end() ? Importe() : s->second.local;
        const Importe BF = s == saldos->end() ? Importe() : s->second.extranjero;
        // The adjustment is the stored adjusted balance minus the ledger balance, e.g. SALAJUSACT
        // 150 and B 120 give 30; it is always zero on the budget side or without adjustment.
        const Importe adj = ajusta && !lado.presupuesto
                                ? RedondeoImporte(rs.ImporteDe(QStringLiteral("SALAJUSACT")) - B)
                                : Importe();
        QString ca = lado.presupuesto ? QString() : rs.Texto(QStringLiteral("CTAAJUSTE")).trimmed();
        // An adjustment account equal to the account itself counts as none.
        if (ca == cuenta) ca.clear();
        if (ajusta) c.ajuste.Agrega(ca.isEmpty() ? cuenta : ca, adj, {});
        // Mode 'I' builds only the adjustment entry.
        if (p.modo == u'I') continue;
        if (cuenta == noAsignados) {
            // The unassigned-results account is held aside: its lines are added after the loop
            // from U, UA and UF.
            U = B + adj;
            UA = adj;
            UF = BF;
            continue;
        }
        const bool resultado = EsCuentaResultado(cuenta, resultado1, resultado2);
        AsientoArmado& cierre = resultado ? c.refundicion : c.cierre;
        // The closing brings B plus the adjustment to zero, split between the two accounts when a
        // separate adjustment account exists.
        if (!ca.isEmpty()) {
            cierre.Agrega(ca, -adj, {});
            cierre.Agrega(cuenta, -B, -BF);
        } else {
            cierre.Agrega(cuenta, -(B + adj), -BF);
        }
        if (resultado) {
            // Result accounts are not reopened; their totals go to the unassigned-results account.
            R += B + adj;
            RF += BF;
            RA += adj;
            continue;
        }
        // Peru carries the adjustment on the account itself into the new year.
        const bool separa = !ca.isEmpty() && !peru;
        if (separa) {
            c.apertura.Agrega(ca, adj, {});
            c.apertura.Agrega(cuenta, B, BF);
        } else {
            c.apertura.Agrega(cuenta, B + adj, BF);
        }
        // The reversion takes the adjustment back off the account on which the opening carried it.
        c.reversion.Agrega(separa ? ca : cuenta, -adj, {});
    }
    if (!LecturaCompleta(rs)) return false;
    if (p.modo == u'I') return true;
    // E.g. results R of 500 and an unassigned balance U of 200 reopen 700 and close -700, while
    // the consolidation moves 500.
    c.apertura.Agrega(noAsignados, R + U, RF + UF);
    c.reversion.Agrega(noAsignados, -(UA + RA), {});
    c.refundicion.Agrega(noAsignados, R, RF);
    c.cierre.Agrega(noAsignados, -(R + U), -(RF + UF));
    // Cost-centre groups first, then business-area groups, each appended to grupos in that order.
    return Grupos(cn, lado, p, false, c) && Grupos(cn, lado, p, true, c);
}

// The opening number: as typed, or "…0001"; under ControlKVT the next free number, past the
// numbers this run gives at the closing date, so that every year's closing finds its own.
QString NumeroApertura(Conexion& cn, const LadoCierres& lado, const PedidoCierre& p, const NumerosCierre& n) {
    const QString& prefijo = Sesion().Parametros.PrefijoAsiento;
    // A typed opening number is used as given, after the prefix.
    if (!p.asientoApertura.trimmed().isEmpty()) return NumeroConPrefijo(prefijo, p.asientoApertura);
    if (Sesion().Parametros.ControlKVT != u"S") return n.apertura;
    QString numero = ProximoAsiento(cn, p.apertura, lado.familia->cabecera);
    const QStringList propios{n.ajuste, n.refundicion, n.cierre};
    // The opening and the reversion after it take none of the run's numbers.
    const auto choca = [&](QString x) { return propios.contains(x) || propios.contains(Sequence(x)); };
    while (choca(numero))
        Sequence(numero);
    return numero;
}

// The entries to write, in the order they are written.
std::vector<const AsientoArmado*> AGrabar(const Cierre& c, QChar modo) {
    std::vector<const AsientoArmado*> a;
    // The order here is the order of writing.
    if (modo != u'N') a.push_back(&c.ajuste);
    if (modo == u'I') return a;
    a.insert(a.end(), {&c.cierre, &c.refundicion, &c.apertura});
    if (modo == u'S') a.push_back(&c.reversion);
    for (const AsientoArmado& g : c.grupos)
        a.push_back(&g);
    return a;
}

// Every number the run writes, at its date; the first that exists is told.
bool NumerosLibres(Conexion& cn, const LadoCierres& lado, const std::vector<const AsientoArmado*>& asientos) {
    for (const AsientoArmado* a : asientos) {
        // Same skip rule as GrabaAsientosArmados, so only the entries that will be written are
        // checked.
        if (!a->siempre && a->renglones.empty()) continue;
        Recordset rs;
        if (ExisteAsiento(cn, a->fecha, a->asiento, lado.familia->cabecera, rs)) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha-Asiento ") +
                                        FechaADate(a->fecha).toString(QStringLiteral("MM/dd/yyyy")) + u'-' +
                                        a->asiento + QStringLiteral(" Ya Existe"),
                                    Icono::Exclamacion, kTitulo);
            return false;
        }
    }
    return true;
}

} // namespace

FinProceso CierreEjercicio(Conexion& cn, const LadoCierres& lado, const PedidoCierre& pedido,
                           ControlProceso& control) {
    const ParametrosGenerales& par = Sesion().Parametros;
    // The budget side is always run as 'N', with no adjustment.
    const QChar modo = lado.presupuesto ? QChar(u'N') : pedido.modo;
    PedidoCierre p = pedido;
    p.modo = modo;
    // Checked before the unit, so a missing account ends the run before anything is read.
    if (!ExisteCuentaEn(cn, lado, lado.presupuesto ? par.CtaResultadoNoAsigP : par.CtaResultadoNoAsig)) {
        Sesion().Port().Mensaje(QStringLiteral("No existe la Cuenta de Resultados No Asignados"),
                                Icono::Exclamacion, kTitulo);
        return FinProceso::Interrumpido;
    }
    bool rechazado = false;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Only the number and line checks set this, so a failed read or an interruption leaves it
        // false and brings the cancellation message.
        rechazado = false;
        NumerosCierre n = NumerosDeCierre(par.PrefijoAsiento, p.asiento, modo);
        n.apertura = NumeroApertura(cn, lado, p, n);
        // The reversion follows the opening number actually chosen.
        n.reversion = n.apertura;
        Sequence(n.reversion);
        Cierre c;
        c.ajuste = Encabezado(QStringLiteral("AJUSTE POR INFLACION"), p.hasta, p.codigoCierre, n.ajuste);
        c.refundicion =
            Encabezado(QStringLiteral("REFUNDICION DE RESULTADOS"), p.hasta, p.codigoCierre, n.refundicion);
        c.cierre = Encabezado(QStringLiteral("ASIENTO DE CIERRE"), p.hasta, p.codigoCierre, n.cierre);
        c.apertura =
            Encabezado(QStringLiteral("ASIENTO DE APERTURA"), p.apertura, p.codigoApertura, n.apertura);
        c.reversion = Encabezado(QStringLiteral("REVERSION AJUSTE POR INFLACION"), p.apertura,
                                 p.codigoApertura, n.reversion);
        if (!Arma(cn, lado, p, control, c)) return false;
        const auto asientos = AGrabar(c, modo);
        // The number check comes first; when it refuses, the line check is not reached.
        rechazado = !NumerosLibres(cn, lado, asientos) || !CabenLosRenglones(asientos, kTitulo);
        return !rechazado && GrabaAsientosArmados(cn, lado, asientos);
    });
    if (ok) return FinProceso::Terminado;
    // When the checks already showed their own message, no cancellation message is added.
    if (!rechazado)
        Sesion().Port().Mensaje(QStringLiteral("La Generación ha sido Cancelada"), Icono::Informacion,
                                kTitulo);
    return FinProceso::Interrumpido;
}
