#include "entries/AsientosTipo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/EdicionAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/UnidadAsiento.h"

namespace {

const QString kClaveTipo = QStringLiteral("CG061");

void Advierte(const QString& texto) {
    Sesion().Port().Mensaje(texto, Icono::Exclamacion, Sesion().TituloSistema);
}

// The account's needs warned about and its unused codes dropped; false when it does not exist.
bool AjustaACuenta(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r) {
    CuentaRenglon c;
    const QString refusal = ValidaCuenta(cn, f, r.CUENTA, c);
    if (!refusal.isEmpty()) {
        Sesion().Port().Mensaje(refusal + QStringLiteral(": ") + r.CUENTA.trimmed(), Icono::Informacion,
                                Sesion().TituloSistema);
        return false;
    }
    r.CUENTA = c.numero;
    if (!c.NecesitaCCosto())
        r.CCOSTO.clear();
    else if (r.CCOSTO.trimmed().isEmpty())
        Advierte(QStringLiteral("Falta Centro de Costo."));
    if (!c.NecesitaANegocio())
        r.ANEGOC.clear();
    else if (r.ANEGOC.trimmed().isEmpty())
        Advierte(QStringLiteral("Falta Area de Negocio."));
    if (c.subdiario.isEmpty()) r.SUBDIARIO.clear();
    return true;
}

bool Escribe(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r, RegistroAsiento& base) {
    if (!AjustaACuenta(cn, f, r) || !GrabaRenglonAsiento(cn, r, f.tipo, false)) return false;
    Sequence(base.RNG);
    return true;
}

} // namespace

std::optional<AsientoTipo> LeeAsientoTipo(Conexion& cn, const QString& codigo, bool libros) {
    AsientoTipo t;
    t.codigo = codigo.trimmed().rightJustified(2, u'0').right(2);
    Recordset rs;
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(kClaveTipo + t.codigo, cn.Config()) + QStringLiteral(" ORDER BY CLAVE");
    if (!AbreRecordset(rs, sql, cn)) return std::nullopt;
    bool cabecera = false;
    for (; !rs.Eof(); rs.Siguiente()) {
        const QString clave = rs.Texto(QStringLiteral("CLAVE")).trimmed();
        const QString funcion = rs.Texto(QStringLiteral("FUNCION")).leftJustified(100);
        if (clave.size() != 10) continue;
        if (clave.mid(7) == u"000") {
            cabecera = true;
            t.texto = TomaCampo(funcion, 1, 50).trimmed();
            t.presupuesto = TomaCampo(funcion, 52, 1) == u"S";
            continue;
        }
        RenglonTipo r;
        r.cuenta = TomaCampo(funcion, libros ? 1 : 41, 12).trimmed();
        r.dh = TomaCampo(funcion, 13, 1).trimmed();
        r.porcentaje = TomaCampo(funcion, 15, 10).trimmed().toDouble();
        r.ccosto = TomaCampo(funcion, libros ? 27 : 61, 12).trimmed();
        r.anegoc = TomaCampo(funcion, libros ? 76 : 89, 12).trimmed();
        t.renglones.push_back(r);
    }
    if (!cabecera) return std::nullopt;
    return t;
}

bool AplicaAsientoTipo(Conexion& cn, const FamiliaAsiento& f, const AsientoTipo& tipo,
                       RegistroAsiento& base) {
    const RegistroAsiento inicio = base;
    const bool ok = EnTransaccion(cn, [&] {
        base = inicio;
        for (const RenglonTipo& t : tipo.renglones) {
            // Every line scales the amounts as typed, not those of the line before.
            RegistroAsiento r = inicio;
            r.RNG = base.RNG;
            r.CUENTA = t.cuenta;
            r.CCOSTO = t.ccosto;
            r.ANEGOC = t.anegoc;
            if (!t.dh.isEmpty()) r.DH = t.dh;
            if (t.porcentaje != 0) {
                r.IMPLOCAL = RedondeoImporte(inicio.IMPLOCAL.Por(t.porcentaje / 100.0L));
                r.IMPEXTR = inicio.IMPEXTR.Por(t.porcentaje / 100.0L, 2);
            }
            if (!Escribe(cn, f, r, base)) return false;
        }
        return true;
    });
    if (!ok) base = inicio;
    return ok;
}

bool GeneraAsientoInstantaneo(Conexion& cn, const FamiliaAsiento& f, const QStringList& cuentas,
                              RegistroAsiento& base) {
    const RegistroAsiento inicio = base;
    const bool ok = EnTransaccion(cn, [&] {
        base = inicio;
        for (const QString& cuenta : cuentas) {
            RegistroAsiento r = inicio;
            r.RNG = base.RNG;
            r.CUENTA = cuenta.trimmed();
            if (!Escribe(cn, f, r, base)) return false;
        }
        return true;
    });
    if (!ok) base = inicio;
    return ok;
}
