/*
 * Turns local and foreign amounts into debit/credit lines and writes built entries.
 * RenglonDeImportes makes a line from a pair of amounts, and AsientoArmado::Agrega appends it to
 * an entry while counting against kMaxRenglones. CabenLosRenglones refuses a set with an
 * overflowed entry before anything is written. GrabaAsientosArmados then inserts each header and
 * its lines numbered from "0001", audits each, and collects every line in one Contabilizacion that
 * is applied only after all entries are written.
 */
#include "processes/AsientosArmados.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"
#include <cmath>

std::optional<RegistroAsiento> RenglonDeImportes(const Importe& local, const Importe& extranjero) {
    const Importe l = RedondeoImporte(local);
    const Importe f = RedondeoDecimales(extranjero, 2);
    if (l.EsCero() && f.EsCero()) return std::nullopt;
    RegistroAsiento r;
    // E.g. local -100 with foreign 50 gives "H", IMPLOCAL 100 and IMPEXTR -50 because the signs
    // differ, so the rate is 100 / -50 = -2. Local 0 with foreign -30 gives "H", IMPEXTR 30 and no
    // rate.
    const bool haber = l < Importe() || (l.EsCero() && f < Importe());
    r.DH = haber ? QStringLiteral("H") : QStringLiteral("D");
    r.IMPLOCAL = l < Importe() ? -l : l;
    r.IMPEXTR = f < Importe() ? -f : f;
    if (!l.EsCero() && (l < Importe()) != (f < Importe())) r.IMPEXTR = -r.IMPEXTR;
    // The rate is computed only when both amounts are non-zero, which avoids a division by zero;
    // it is rounded to 4 decimals.
    if (!r.IMPLOCAL.EsCero() && !r.IMPEXTR.EsCero())
        r.COTIZACION = RedondeoDecimales(static_cast<double>(r.IMPLOCAL.ADouble() / r.IMPEXTR.ADouble()), 4);
    PreparaImportes(r);
    return r;
}

bool AsientoArmado::Agrega(const QString& cuenta, const Importe& local, const Importe& extranjero,
                           const QString& ccosto, const QString& anegoc) {
    std::optional<RegistroAsiento> r = RenglonDeImportes(local, extranjero);
    // A line of two zeros adds nothing but still reports whether the entry has already overflowed.
    if (!r) return !desborda_;
    // The size is checked before adding, so the 10000th non-zero line is dropped and marks the
    // entry; every later call then returns false, even for zero lines.
    if (renglones.size() >= kMaxRenglones) {
        desborda_ = true;
        return false;
    }
    r->CUENTA = cuenta.trimmed();
    r->CCOSTO = ccosto.trimmed();
    r->ANEGOC = anegoc.trimmed();
    renglones.push_back(*r);
    return !desborda_;
}

bool CabenLosRenglones(const std::vector<const AsientoArmado*>& asientos, const QString& titulo) {
    for (const AsientoArmado* a : asientos)
        if (a->Desborda()) {
            Sesion().Port().Mensaje(QStringLiteral("El Asiento ") + a->asiento +
                                        QStringLiteral(" Supera los 9999 Renglones"),
                                    Icono::Exclamacion, titulo);
            return false;
        }
    return true;
}

namespace {

QString Clave(Fecha fecha, const QString& asiento) {
    // The header's audit key; each line's key appends its RNG to it.
    return FechaClave(fecha) + asiento.trimmed();
}

bool Graba(Conexion& cn, const LadoCierres& lado, const AsientoArmado& a, Contabilizacion& contabilizacion) {
    const FamiliaAsiento& f = *lado.familia;
    const Fecha ahora = Ahora();
    // Header and lines share this number: the entry number followed by "00".
    const QString numero = a.asiento + QStringLiteral("00");
    RegistroAsiento c;
    c.FECHA = a.fecha;
    c.ASIENTO = a.asiento;
    c.CODIGOC = a.codigo;
    c.CASAC = QStringLiteral("0000");
    c.NUMEROC = numero;
    c.TEXTO = a.texto;
    c.REVERSION = QStringLiteral("N");
    c.ORIGEN = QStringLiteral("CC");
    c.FECHAMOVC = a.fecha;
    c.FECALTAC = c.FECMODIC = ahora;
    c.USUARIOC = c.USRMODIC = UsuarioSello();
    Recordset rs;
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), c, f.cabecera)) return false;
    Audita(cn, lado.menuAltas, QStringLiteral("N"), Clave(a.fecha, a.asiento), {}, f.cabecera);
    int rng = 0;
    // Each line is copied, so filling in its date, number and RNG leaves the built entry
    // untouched.
    for (RegistroAsiento r : a.renglones) {
        r.FECHA = r.FECHAMOV = a.fecha;
        r.ASIENTO = a.asiento;
        r.RNG = QString::number(++rng).rightJustified(4, u'0');
        r.CODIGO = a.codigo;
        r.CASA = QStringLiteral("0000");
        r.NUMERO = numero;
        r.FECALTA = r.FECMODI = ahora;
        r.USUARIO = r.USRMODI = UsuarioSello();
        if (!ABMRenglonAsiento(cn, rs, QStringLiteral("I"), r, f.renglones)) return false;
        // Lines without a cost centre are posted under "Z", those with one under "A".
        contabilizacion.Agrega(r.CCOSTO.isEmpty() ? QStringLiteral("Z") : QStringLiteral("A"), r.DH,
                               r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO, f.tipo);
        Audita(cn, lado.menuAltas, QStringLiteral("N"), Clave(a.fecha, a.asiento) + r.RNG, {}, f.renglones);
    }
    return true;
}

} // namespace

bool GrabaAsientosArmados(Conexion& cn, const LadoCierres& lado,
                          const std::vector<const AsientoArmado*>& asientos) {
    Contabilizacion contabilizacion;
    for (const AsientoArmado* a : asientos)
        if ((a->siempre || !a->renglones.empty()) && !Graba(cn, lado, *a, contabilizacion)) return false;
    return contabilizacion.Aplica(cn);
}
