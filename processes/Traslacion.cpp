/*
 * Computes the translation entries at a date and, if asked, books them. It reads every account,
 * checks that the configured balancing accounts exist, and for each included account compares its
 * balance converted at a rate with its balance in the other currency. The non-zero differences
 * become lines of a local and a foreign entry, each balanced per slot by one of seven balancing
 * accounts. Balancing accounts are stored as two rows of seven under table keys per side. The
 * listing is opened before anything is booked; both entries are written in one unit of work, after
 * any missing cost centre or business area codes are created.
 */
#include "processes/Traslacion.h"
#include "accounts/RutinasCCostos.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/UnidadAsiento.h"
#include "printing/RutinasImpresion.h"
#include "processes/CierreEjercicio.h"
#include "processes/FilaSieteCuentas.h"
#include "processes/SaldosAgrupados.h"
#include <map>

namespace {

const QString kTitulo = QStringLiteral("Generar Traslación");

// The balancing account an account's NROCTATRAS chooses: 1 to 7, blank or anything else 1.
int Ranura(const QString& nroCtaTras) {
    // "3" gives slot 2; "0", "9" or blank give slot 0.
    const int n = nroCtaTras.trimmed().toInt();
    return n >= 1 && n <= 7 ? n - 1 : 0;
}

struct CuentaTraslacion {
    QString cuenta, nombre, moneda;
    int ranura = 0;
    bool cotizacion2 = false;
    QString ccosto, anegoc; // what a line on it as balancing account carries
};

// An explicit default column wins. Otherwise the genera flag "S" gives "XQJ", and anything else
// gives an empty code.
QString Defecto(const Recordset& rs, const char* genera, const char* defecto) {
    const QString d = rs.Texto(QString::fromLatin1(defecto)).trimmed();
    if (!d.isEmpty()) return d;
    return rs.Texto(QString::fromLatin1(genera)).trimmed() == u"S" ? QStringLiteral("XQJ") : QString();
}

// False when the accounts could not be read whole.
bool LeeCuentas(Conexion& cn, const FamiliaAsiento& f, std::vector<CuentaTraslacion>& cuentas) {
    // Accounts are read ordered by number, so the index positions and progress follow account
    // order.
    QString sql = QStringLiteral("SELECT * FROM ") + f.cuentas + QStringLiteral(" ORDER BY NROCUENTA");
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        cuentas.push_back(
            {rs.Texto(QStringLiteral("NROCUENTA")).trimmed(), rs.Texto(QStringLiteral("NOMCUENTA")),
             rs.Texto(QStringLiteral("CODMONEDA")).trimmed(), Ranura(rs.Texto(QStringLiteral("NROCTATRAS"))),
             rs.Texto(QStringLiteral("COTIZTRAS")).trimmed() == u"2", Defecto(rs, "GENCCOSTO", "CCOSTO"),
             Defecto(rs, "GENANEGOC", "ANEGOC")});
    return LecturaCompleta(rs);
}

// "E" accounts are left out only at level E and "L" accounts only at level L, so level A includes
// both. Any other currency is never included.
bool Incluida(const CuentaTraslacion& c, QChar nivel) {
    if (c.moneda == u"E") return nivel != u'E';
    if (c.moneda == u"L") return nivel != u'L';
    return false;
}

void Rechaza(const QString& texto) {
    Sesion().Port().Mensaje(texto, Icono::Exclamacion, kTitulo);
}

// Both rows, every account in them, and every slot an account of the run points to.
bool BalanceoCompleto(const PedidoTraslacion& p, const CuentasBalanceo& b,
                      const std::vector<CuentaTraslacion>& cuentas, const std::map<QString, size_t>& indice) {
    // Every non-empty account named in either row must be among the accounts read.
    for (const auto* fila : {&b.local, &b.extranjera})
        for (const QString& c : *fila)
            if (!c.isEmpty() && !indice.contains(c)) return false;
    for (const CuentaTraslacion& c : cuentas) {
        if (!Incluida(c, p.nivel)) continue;
        // A foreign account's difference is booked in local amounts, so the local row balances it;
        // a local account's difference is balanced by the foreign row.
        const auto& fila = c.moneda == u"E" ? b.local : b.extranjera;
        if (fila[size_t(c.ranura)].isEmpty()) return false;
    }
    return true;
}

// The differences and the entries, from the balances up to the date. False on interruption or a
// failed read.
bool Calcula(Conexion& cn, const LadoCierres& lado, const PedidoTraslacion& p, const CuentasBalanceo& b,
             const std::vector<CuentaTraslacion>& cuentas, const std::map<QString, size_t>& indice,
             ControlProceso& control, ResultadoTraslacion& r) {
    const auto saldos = SaldosAgrupados(cn, lado.familia->renglones, QStringLiteral("CUENTA"), p.hasta);
    if (!saldos) return false;
    std::array<Importe, 7> sumaLocal, sumaExtr;
    for (size_t i = 0; i < cuentas.size(); ++i) {
        const CuentaTraslacion& c = cuentas[i];
        control.Avance(p.hasta, c.cuenta, int(i) + 1, int(cuentas.size()));
        if (control.Interrumpido()) return false;
        if (!Incluida(c, p.nivel)) continue;
        const auto s = saldos->find(c.cuenta);
        // An account with no lines counts as a zero balance.
        const Importe B = s == saldos->end() ? Importe() : s->second.local;
        const Importe BF = s == saldos->end() ? Importe() : s->second.extranjero;
        // COTIZTRAS "2" selects the second rate, and anything else the first.
        const double tasa = c.cotizacion2 ? p.cotizacion2 : p.cotizacion1;
        DiferenciaCambio d{c.cuenta, c.nombre, c.moneda, {}, {}, {}, {}, c.moneda == u"E"};
        if (d.extranjera) {
            d.saldo = BF;
            // With a foreign balance of 100.00 at rate 1.5 the converted value is 150.00; a local
            // balance of 140.00 leaves a difference of 10.00 in the local entry and its slot.
            d.convertido = RedondeoImporte(BF.Por(tasa));
            d.otro = B;
            d.diferencia = d.convertido - B;
            // A zero difference adds no line and no listed account.
            if (d.diferencia.EsCero()) continue;
            r.local.Agrega(c.cuenta, d.diferencia, {});
            sumaLocal[size_t(c.ranura)] += d.diferencia;
        } else {
            d.saldo = B;
            // With a local balance of 300.00 at rate 1.5 the converted value is 200.00, to 2
            // decimals; a foreign balance of 190.00 leaves a difference of 10.00 in foreign
            // amounts.
            d.convertido = Importe::DeDouble(B.ADouble() / tasa, 2);
            d.otro = BF;
            d.diferencia = d.convertido - BF;
            if (d.diferencia.EsCero()) continue;
            r.extranjero.Agrega(c.cuenta, {}, d.diferencia);
            sumaExtr[size_t(c.ranura)] += d.diferencia;
        }
        r.cuentas.push_back(d);
    }
    for (bool extranjera : {false, true}) {
        const auto& sumas = extranjera ? sumaExtr : sumaLocal;
        const auto& fila = extranjera ? b.extranjera : b.local;
        AsientoArmado& a = extranjera ? r.extranjero : r.local;
        for (size_t i = 0; i < 7; ++i) {
            if (sumas[i].EsCero()) continue;
            // Each non-zero slot gets one total and one balancing line with the negated sum. Each
            // entry's account lines and balancing lines therefore add up to zero.
            r.totales.push_back({fila[i], sumas[i], extranjera});
            // A non-zero slot comes from an included account, and BalanceoCompleto already
            // required that slot's account to be present in the index.
            const CuentaTraslacion& cb = cuentas[indice.at(fila[i])];
            if (extranjera)
                a.Agrega(fila[i], {}, -sumas[i], cb.ccosto, cb.anegoc);
            else
                a.Agrega(fila[i], -sumas[i], {}, cb.ccosto, cb.anegoc);
        }
    }
    return true;
}

// The stand-in cost centre or business area of a balancing account that needs one and has no
// default is created when missing, as the import does, so its balance follows its lines.
bool AseguraCodigo(Conexion& cn, const QString& menu, const QString& codigo) {
    // Only "XQJ" codes are checked. The code is read first and inserted only when the read fails.
    if (codigo != u"XQJ") return true;
    Recordset rs;
    RegistroCCosto r = OperacionCCosto(QStringLiteral("R"), codigo);
    if (ABMCCosto(rs, r, menu, cn)) return true;
    r = OperacionCCosto(QStringLiteral("I"), codigo);
    r.IMPUTABLE = QStringLiteral("S");
    r.IMPUTABLEO = r.CONTCTA = r.CONTCTP = QStringLiteral("N");
    r.FECALTA = r.FECMODI = Ahora();
    r.USUARIO = r.USRMODI = UsuarioSello();
    return ABMCCosto(rs, r, menu, cn);
}

bool Graba(Conexion& cn, const LadoCierres& lado, const std::vector<const AsientoArmado*>& asientos) {
    // Every code of both entries is secured before any entry is written.
    for (const AsientoArmado* a : asientos)
        for (const RegistroAsiento& r : a->renglones)
            if (!AseguraCodigo(cn, QStringLiteral("CC"), r.CCOSTO) ||
                !AseguraCodigo(cn, QStringLiteral("AN"), r.ANEGOC))
                return false;
    return GrabaAsientosArmados(cn, lado, asientos);
}

} // namespace

QString ClaveBalanceo(bool presupuesto, bool extranjera) {
    // Each key pairs a side (budget or not) with a currency.
    return presupuesto ? (extranjera ? QStringLiteral("CG00117") : QStringLiteral("CG00116"))
                       : (extranjera ? QStringLiteral("CG00112") : QStringLiteral("CG00111"));
}

bool LeeCuentasBalanceo(Conexion& cn, bool presupuesto, CuentasBalanceo& c) {
    bool existen = true;
    for (bool extranjera : {false, true}) {
        // An empty value for either key makes the result false, but both rows are still parsed.
        const QString funcion = LeeTabla(ClaveBalanceo(presupuesto, extranjera), cn);
        existen = existen && !funcion.isEmpty();
        (extranjera ? c.extranjera : c.local) = LeeSieteCuentas(kRegistroCuentasBalanceo, funcion);
    }
    return existen;
}

bool GrabaCuentasBalanceo(Conexion& cn, bool presupuesto, const CuentasBalanceo& c) {
    for (bool extranjera : {false, true}) {
        const QString clave = ClaveBalanceo(presupuesto, extranjera);
        // The stored text is read first, so EscribeSieteCuentas updates it in place before it is
        // saved. A failure on the foreign row leaves the local row already saved.
        QString funcion = LeeTabla(clave, cn);
        if (!EscribeSieteCuentas(kRegistroCuentasBalanceo, extranjera ? c.extranjera : c.local, funcion) ||
            !GrabaClave(clave, funcion, cn))
            return false;
    }
    return true;
}

FinProceso Traslacion(Conexion& cn, const LadoCierres& lado, const PedidoTraslacion& p,
                      RutinasImpresion& motor, TrabajoImpresion& t, ControlProceso& control) {
    // The rates divide: the form's checks refuse them, and so does the process.
    if (p.cotizacion1 <= 0 || p.cotizacion2 <= 0) {
        Rechaza(QStringLiteral("Datos Incompletos"));
        return FinProceso::Interrumpido;
    }
    const FamiliaAsiento& f = *lado.familia;
    const auto cancelada = [] {
        Sesion().Port().Mensaje(QStringLiteral("La Generación ha sido Cancelada"), Icono::Informacion,
                                kTitulo);
        return FinProceso::Interrumpido;
    };
    std::vector<CuentaTraslacion> cuentas;
    if (!LeeCuentas(cn, f, cuentas)) return cancelada();
    std::map<QString, size_t> indice;
    for (size_t i = 0; i < cuentas.size(); ++i)
        indice[cuentas[i].cuenta] = i;
    CuentasBalanceo b;
    if (!LeeCuentasBalanceo(cn, lado.presupuesto, b) || !BalanceoCompleto(p, b, cuentas, indice)) {
        Rechaza(QStringLiteral("No existen las Cuentas de Balanceo"));
        return FinProceso::Interrumpido;
    }
    ResultadoTraslacion r;
    // The foreign entry takes the number after the local one.
    const QString numero = NumeroConPrefijo(Sesion().Parametros.PrefijoAsiento, p.asiento);
    QString siguiente = numero;
    Sequence(siguiente);
    r.local.texto = QStringLiteral("ASIENTO DE TRASLACION");
    r.extranjero.texto = r.local.texto + QStringLiteral(" MON.EXTR.");
    r.local.asiento = numero;
    r.extranjero.asiento = siguiente;
    for (AsientoArmado* a : {&r.local, &r.extranjero}) {
        a->fecha = p.hasta;
        a->codigo = p.codigo.trimmed();
        // An entry without differences is not written.
        a->siempre = false;
    }
    if (!Calcula(cn, lado, p, b, cuentas, indice, control, r)) return cancelada();
    const std::vector<const AsientoArmado*> asientos{&r.local, &r.extranjero};
    if (p.genera) {
        for (const AsientoArmado* a : asientos) {
            Recordset rs;
            // Only entries that have lines are checked, since an empty entry is not written.
            if (!a->renglones.empty() && ExisteAsiento(cn, a->fecha, a->asiento, f.cabecera, rs)) {
                Rechaza(QStringLiteral("Fecha-Asiento ") +
                        FechaADate(a->fecha).toString(QStringLiteral("MM/dd/yyyy")) + u'-' + a->asiento +
                        QStringLiteral(" Ya Existe"));
                return FinProceso::Interrumpido;
            }
        }
        if (!CabenLosRenglones(asientos, kTitulo)) return FinProceso::Interrumpido;
    }
    // The listing comes first: what cannot be listed is not booked.
    if (!motor.AbreListado(t)) return FinProceso::Interrumpido;
    // An interrupted run discards its listing.
    const auto descarta = [&] {
        t.Cancelado = true;
        motor.CierraListado(t);
        return cancelada();
    };
    if (!ListadoTraslacion(motor, t, p, r)) return descarta();
    // Booking comes after the listing is written. A failed booking discards the listing.
    if (p.genera && !UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] { return Graba(cn, lado, asientos); }))
        return descarta();
    // A run without differences lists nothing, and that is no failure of the output.
    const bool vacio = !t.HuboHoja;
    // The run counts as done when the listing closes correctly, or when nothing was printed and
    // the run was not cancelled.
    if (motor.CierraListado(t) || (vacio && !t.Cancelado)) return FinProceso::Terminado;
    // The warning is shown only when entries were actually written.
    if (p.genera && (!r.local.renglones.empty() || !r.extranjero.renglones.empty()))
        Sesion().Port().Mensaje(
            QStringLiteral("Los asientos de traslación quedaron grabados; el listado no se "
                           "pudo completar."),
            Icono::Exclamacion, kTitulo);
    return FinProceso::Interrumpido;
}
