/*
 * Writes generated entry lines. The template path and the instant path both hand a list and a
 * per-item lambda to EscribeTodas. EscribeTodas copies the typed panel into each line, lets the
 * lambda set account, side and amounts, and passes the line to Escribe. Escribe checks the account
 * through AjustaACuenta, writes the line with GrabaRenglonAsiento and moves base.RNG on with
 * Sequence. A refused account or centre shows its message through Rechaza and stops the run, while
 * a missing required centre only warns.
 */
#include "entries/GeneraAsientos.h"
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/AsientosTipo.h"
#include "entries/EdicionAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"

namespace {

void Advierte(const QString& texto) {
    Sesion().Port().Mensaje(texto, Icono::Exclamacion, Sesion().TituloSistema);
}

// Shows the refusal with the trimmed code and returns false, so a caller can write `return
// Rechaza(...)` or chain it with ||.
bool Rechaza(const QString& refusal, const QString& codigo) {
    Sesion().Port().Mensaje(refusal + QStringLiteral(": ") + codigo.trimmed(), Icono::Informacion,
                            Sesion().TituloSistema);
    return false;
}

// A generated line's cost centre or business area passes the checks of a typed one; a missing
// one is warned about.
bool AjustaCentro(Conexion& cn, const FamiliaAsiento& f, const CuentaRenglon& c, bool necesita, bool area,
                  QString& codigo) {
    if (!necesita) {
        codigo.clear();
        return true;
    }
    // A required but blank code only warns and the line is still written with it blank; only a
    // code that ValidaCentro refuses stops the line.
    if (codigo.trimmed().isEmpty()) {
        Advierte(area ? QStringLiteral("Falta Area de Negocio.") : QStringLiteral("Falta Centro de Costo."));
        return true;
    }
    QString nombre;
    const QString refusal = ValidaCentro(cn, f, c, codigo, area, nombre);
    return refusal.isEmpty() || Rechaza(refusal, codigo);
}

// The account's needs checked and its unused codes dropped; false when it cannot take the line.
bool AjustaACuenta(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r) {
    CuentaRenglon c;
    const QString refusal = ValidaCuenta(cn, f, r.CUENTA, c);
    if (!refusal.isEmpty()) return Rechaza(refusal, r.CUENTA);
    // The account as ValidaCuenta resolved it replaces the typed text, so the line stores
    // c.numero.
    r.CUENTA = c.numero;
    if (!AjustaCentro(cn, f, c, c.NecesitaCCosto(), false, r.CCOSTO) ||
        !AjustaCentro(cn, f, c, c.NecesitaANegocio(), true, r.ANEGOC))
        return false;
    // The subledger account is kept only when the account has a subdiario.
    if (c.subdiario.isEmpty()) r.SUBDIARIO.clear();
    return true;
}

bool Escribe(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r, RegistroAsiento& base) {
    if (!AjustaACuenta(cn, f, r) || !GrabaRenglonAsiento(cn, r, f.tipo, false)) return false;
    // Runs only after a successful write, so base.RNG is the next free number: "009" becomes "010"
    // (9 turns to 0, then 0 to 1).
    Sequence(base.RNG);
    return true;
}

// Runs `escribe` over the lines in one transaction; `base` moves on only when all were written.
template <class Lista, class Linea>
bool EscribeTodas(Conexion& cn, const FamiliaAsiento& f, const Lista& lista, RegistroAsiento& base,
                  Linea linea) {
    const RegistroAsiento inicio = base;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Resetting base at the top of the body means each run of it numbers from the panel's RNG.
        base = inicio;
        for (const auto& item : lista) {
            // Every line starts from the panel as typed, not from the line before.
            RegistroAsiento r = inicio;
            // Only the running number is carried over; every other field comes from inicio.
            r.RNG = base.RNG;
            linea(item, r);
            if (!Escribe(cn, f, r, base)) return false;
        }
        return true;
    });
    // On failure base returns to the panel's values, so the caller's RNG is not advanced past
    // lines that were not kept.
    if (!ok) base = inicio;
    return ok;
}

} // namespace

std::optional<ModeloAsiento> LeeModeloAsiento(Conexion& cn, const QString& codigo) {
    ModeloAsiento m;
    m.codigo = CodigoTipo(codigo);
    const QString cabecera = LeeTabla(ClaveTipo(m.codigo, kLineaCabecera), cn);
    if (cabecera.isEmpty()) return std::nullopt;
    m.cabecera = LeeRegistro(kCabeceraTipo, cabecera);
    m.renglones = LeeRenglonesTipo(m.codigo, cn);
    return m;
}

bool AplicaAsientoTipo(Conexion& cn, const FamiliaAsiento& f, const ModeloAsiento& modelo,
                       RegistroAsiento& base) {
    // Every percentage is taken of these typed amounts: with 1000.00 and template lines at 60 and
    // 40, the lines get 600.00 and 400.00.
    const Importe local = base.IMPLOCAL, extranjero = base.IMPEXTR;
    return EscribeTodas(cn, f, modelo.renglones, base, [&](const RenglonTipo& t, RegistroAsiento& r) {
        // The P columns are used for a family that is not of the books.
        r.CUENTA = (f.libros ? t.Cuenta : t.CuentaP).trimmed();
        r.CCOSTO = (f.libros ? t.CCosto : t.CCostoP).trimmed();
        r.ANEGOC = (f.libros ? t.ANegocio : t.ANegocioP).trimmed();
        if (!t.DH.trimmed().isEmpty()) r.DH = t.DH.trimmed();
        // A zero percentage leaves the panel's amounts on that line unchanged.
        if (const double porcentaje = PorcentajeTipo(t); porcentaje != 0) {
            // The local amount is rounded by RedondeoImporte; the foreign one instead gets 2 as
            // Por's second argument.
            r.IMPLOCAL = RedondeoImporte(local.Por(porcentaje / 100.0L));
            r.IMPEXTR = extranjero.Por(porcentaje / 100.0L, 2);
        }
    });
}

bool GeneraAsientoInstantaneo(Conexion& cn, const FamiliaAsiento& f, const QStringList& cuentas,
                              RegistroAsiento& base) {
    // Only the account changes per line; side and amounts are the panel's on every line.
    return EscribeTodas(cn, f, cuentas, base,
                        [](const QString& cuenta, RegistroAsiento& r) { r.CUENTA = cuenta.trimmed(); });
}
