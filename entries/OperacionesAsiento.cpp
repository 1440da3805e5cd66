/*
 * Writes, deletes, copies, moves and authorizes entries, each change with its effect on balances
 * and its audit record. The public operations other than EliminaAsiento wrap their steps in
 * UnidadDeTrabajo and return false from the first step that fails. Balance changes are collected
 * in a Contabilizacion, "B" for each old line and "A" for each new one, and applied once the rows
 * are written; auditing comes after. EliminaAsiento opens no unit of its own and checks for an
 * open transaction, so BorraAsiento and AutorizaAsientos call it from inside theirs.
 */
#include "entries/OperacionesAsiento.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"
#include <QSqlRecord>

namespace {

// The refusal shown when copy, move or authorization finds the target number already taken.
const QString kYaExiste = QStringLiteral("Ya existe un Asiento con esa numeración.");

// Audit key of a line: RNG, number and date run together, so RNG "003" and entry "000120" give
// "003000120" followed by FechaClave of the date.
QString ClaveRenglon(const RegistroAsiento& r) {
    return r.RNG.trimmed() + r.ASIENTO.trimmed() + FechaClave(r.FECHA);
}

// Audit key of a header: the trimmed number followed by FechaClave of the date.
QString ClaveCabecera(Fecha fecha, const QString& asiento) {
    return asiento.trimmed() + FechaClave(fecha);
}

} // namespace

bool GrabaRenglonAsiento(Conexion& cn, RegistroAsiento& r, const QString& tipo, bool modifica) {
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    if (!f) return false;
    QSqlRecord antes;
    // Kept apart from r so the caller's record changes only after the unit succeeded; on failure r
    // is untouched.
    RegistroAsiento nuevo = r;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Reset at the top of the body so a run of it always starts from the caller's record.
        nuevo = r;
        Contabilizacion contabilizacion;
        Recordset rs;
        const Fecha ahora = Ahora();
        if (modifica) {
            RegistroAsiento previo = r;
            // The old line is locked before it is read, so its amounts cannot change between the
            // read and their reversal.
            if (!BloqueaRenglones(cn, f->renglones, r.FECHA, r.ASIENTO, r.RNG)) return false;
            if (!ABMRenglonAsiento(cn, rs, QStringLiteral("R"), previo, f->renglones)) return false;
            antes = rs.Registro();
            LeeRenglonAsiento(rs, previo);
            // The old amounts go in under "B" and the new ones under "A" below, so the balances
            // are moved by the difference in one Aplica.
            contabilizacion.Agrega(QStringLiteral("B"), previo.DH, previo.IMPLOCAL, previo.IMPEXTR,
                                   previo.CUENTA, previo.CCOSTO, f->tipo);
            // Creation stamps are kept from the stored line; only the modification stamps change.
            nuevo.FECALTA = previo.FECALTA;
            nuevo.USUARIO = previo.USUARIO;
        } else {
            nuevo.FECALTA = ahora;
            nuevo.USUARIO = UsuarioSello();
        }
        nuevo.FECMODI = ahora;
        nuevo.USRMODI = UsuarioSello();
        // Prepared before the write, so the stored and the posted amounts are the same.
        PreparaImportes(nuevo);
        if (!ABMRenglonAsiento(cn, rs, modifica ? QStringLiteral("U") : QStringLiteral("I"), nuevo,
                               f->renglones))
            return false;
        contabilizacion.Agrega(QStringLiteral("A"), nuevo.DH, nuevo.IMPLOCAL, nuevo.IMPEXTR, nuevo.CUENTA,
                               nuevo.CCOSTO, f->tipo);
        // Balances move only after the line was written; a failure here ends the unit with false.
        if (!contabilizacion.Aplica(cn)) return false;
        // A changed line is read back for the audit's list of changes; a new one is as written.
        if (modifica) {
            if (!ABMRenglonAsiento(cn, rs, QStringLiteral("R"), nuevo, f->renglones)) return false;
            LeeRenglonAsiento(rs, nuevo);
        }
        Audita(cn, f->tipo, modifica ? QStringLiteral("M") : QStringLiteral("N"), ClaveRenglon(nuevo),
               modifica ? DetalleCambios(antes, rs.Registro()) : QString(), f->renglones);
        return true;
    });
    if (!ok) return false;
    // r receives the stamps and, for a change, the values read back.
    r = nuevo;
    return true;
}

bool EliminaAsiento(Conexion& cn, Fecha fecha, const QString& asiento, const QString& tablaCabecera,
                    const QString& tablaRenglones) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f) return false;
    // Both tables must belong to the same family; an empty header table deletes only the lines.
    if (!tablaCabecera.trimmed().isEmpty() && FamiliaDeTabla(tablaCabecera) != f) return false;
    // Needs a transaction already open; this function starts none.
    if (!EnTransaccionAbierta(cn)) return false;
    // With NoActualizaSaldos "S", the lines go in one statement and balances are left alone.
    if (Sesion().Parametros.NoActualizaSaldos == u"S") {
        if (!EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + f->renglones +
                            CondicionAsiento(fecha, asiento, cn),
                        cn, true, QStringLiteral("Eliminando Renglones")))
            return false;
    } else {
        // Otherwise the lines are locked and read first, so their amounts can be taken off the
        // balances before deletion.
        if (!BloqueaRenglones(cn, f->renglones, fecha, asiento)) return false;
        const std::vector<RegistroAsiento> renglones = LeeRenglones(cn, f->renglones, fecha, asiento);
        Contabilizacion contabilizacion;
        for (const RegistroAsiento& r : renglones)
            contabilizacion.Agrega(QStringLiteral("B"), r.DH, r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO,
                                   f->tipo);
        if (!contabilizacion.Aplica(cn)) return false;
        // Line by line: a line added meanwhile by another workstation is not deleted un-posted.
        for (const RegistroAsiento& r : renglones)
            if (!EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + f->renglones +
                                CondicionRenglon(fecha, asiento, r.RNG, cn),
                            cn, true, QStringLiteral("Eliminando Renglón")))
                return false;
    }
    // An empty header table leaves the header row in place.
    if (tablaCabecera.trimmed().isEmpty()) return true;
    return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + f->cabecera +
                          CondicionAsiento(fecha, asiento, cn),
                      cn, true, QStringLiteral("Eliminando Cabeza"));
}

bool BorraAsiento(Conexion& cn, const QString& tipo, Fecha fecha, const QString& asiento) {
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    if (!f) return false;
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        if (!EliminaAsiento(cn, fecha, asiento, f->cabecera, f->renglones)) return false;
        // Audited under the header table with key number plus date.
        Audita(cn, f->tipo, QStringLiteral("E"), ClaveCabecera(fecha, asiento), {}, f->cabecera);
        return true;
    });
}

bool CopiaAsiento(Conexion& cn, const QString& tipo, const ClaveAsiento& origen, const RegistroAsiento& nueva,
                  bool reversion) {
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    if (!f) return false;
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        std::vector<RegistroAsiento> copiados;
        Recordset rs;
        // The new number must be free: by number and date, or by number alone under ControlKVT.
        if (ExisteAsiento(cn, nueva.FECHA, nueva.ASIENTO, f->cabecera, rs)) {
            Sesion().Port().Mensaje(kYaExiste, Icono::Exclamacion, Sesion().TituloSistema);
            return false;
        }
        RegistroAsiento fuente;
        fuente.FECHA = origen.fecha;
        fuente.ASIENTO = origen.asiento;
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), fuente, f->cabecera)) return false;
        LeeCabeceraAsiento(rs, fuente);
        RegistroAsiento cabecera = nueva;
        // ORIGEN, LETRAC, CLTEPROV and FECHAMOVC come from the source header; every other field
        // comes from `nueva`.
        cabecera.ORIGEN = fuente.ORIGEN;
        cabecera.LETRAC = fuente.LETRAC;
        cabecera.CLTEPROV = fuente.CLTEPROV;
        cabecera.FECHAMOVC = fuente.FECHAMOVC;
        // A reversal's text is "REVERSION " plus the source text, cut to 50 characters.
        if (reversion) cabecera.TEXTO = (QStringLiteral("REVERSION ") + fuente.TEXTO.trimmed()).left(50);
        const Fecha ahora = Ahora();
        cabecera.FECALTAC = ahora;
        cabecera.USUARIOC = UsuarioSello();
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), cabecera, f->cabecera)) return false;
        Contabilizacion contabilizacion;
        for (RegistroAsiento r : LeeRenglones(cn, f->renglones, origen.fecha, origen.asiento,
                                              QStringLiteral("FECHA, ASIENTO, RNG"))) {
            r.FECHA = cabecera.FECHA;
            r.ASIENTO = cabecera.ASIENTO;
            // An adjustment date equal to the source date follows the entry to its new date; any
            // other adjustment date is kept.
            if (static_cast<qint64>(r.FAJUSTE) == static_cast<qint64>(origen.fecha))
                r.FAJUSTE = cabecera.FECHA;
            // A reversal swaps sides: "D" becomes "H" and anything else becomes "D".
            if (reversion) r.DH = r.DH == u"D" ? QStringLiteral("H") : QStringLiteral("D");
            PreparaImportes(r);
            r.FECALTA = r.FECMODI = ahora;
            r.USUARIO = r.USRMODI = UsuarioSello();
            if (!ABMRenglonAsiento(cn, rs, QStringLiteral("I"), r, f->renglones)) return false;
            contabilizacion.Agrega(QStringLiteral("A"), r.DH, r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO,
                                   f->tipo);
            // Collected so each copied line is audited only after the balances were applied.
            copiados.push_back(r);
        }
        if (!contabilizacion.Aplica(cn)) return false;
        const QString operacion = reversion ? QStringLiteral("V") : QStringLiteral("C");
        Audita(cn, f->tipo, operacion, ClaveCabecera(nueva.FECHA, nueva.ASIENTO), {}, f->cabecera);
        for (const RegistroAsiento& r : copiados)
            Audita(cn, f->tipo, operacion, ClaveRenglon(r), {}, f->renglones);
        return true;
    });
}

bool MueveAsiento(Conexion& cn, const QString& tipo, const ClaveAsiento& desde, const ClaveAsiento& hacia) {
    const FamiliaAsiento* f = FamiliaDeTipo(tipo);
    if (!f) return false;
    const ConfiguracionBD& c = cn.Config();
    // Dates compared as whole numbers.
    const bool mismaFecha = static_cast<qint64>(desde.fecha) == static_cast<qint64>(hacia.fecha);
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        Recordset rs;
        // Under ControlKVT the number alone is looked up: the entry itself is no obstacle to its
        // own move to another date. The numbering is held meanwhile, so no one else takes it.
        if (!BloqueaNumeracion(cn)) return false;
        // Any row found for the target other than the source entry itself (same date and number)
        // refuses the move.
        if (ExisteAsiento(cn, hacia.fecha, hacia.asiento, f->cabecera, rs))
            for (; !rs.Eof(); rs.Siguiente())
                if (static_cast<qint64>(rs.FechaDe(QStringLiteral("FECHA"))) !=
                        static_cast<qint64>(desde.fecha) ||
                    rs.Texto(QStringLiteral("ASIENTO")).trimmed() != desde.asiento.trimmed()) {
                    Sesion().Port().Mensaje(kYaExiste, Icono::Exclamacion, Sesion().TituloSistema);
                    return false;
                }
        const QString nuevo = QStringLiteral(" SET FECHA = ") + FechaSQL(hacia.fecha, c) +
                              QStringLiteral(" , ASIENTO = ") + TextoSQL(hacia.asiento.trimmed().left(6), c);
        const QString viejo = QStringLiteral(" WHERE ASIENTO = ") + CadenaSQL(desde.asiento.trimmed(), c) +
                              QStringLiteral(" AND FECHA = ") + FechaSQLDesde(desde.fecha, c);
        if (!EjecutaSQL(QStringLiteral("UPDATE ") + f->renglones + nuevo + viejo, cn, true,
                        QStringLiteral("Renumerando Renglones")))
            return false;
        // Runs after the renumbering, so it selects lines by the new key and moves adjustment
        // dates that were the old entry date.
        if (!mismaFecha &&
            !EjecutaSQL(QStringLiteral("UPDATE ") + f->renglones + QStringLiteral(" SET FAJUSTE = ") +
                            FechaSQL(hacia.fecha, c) + CondicionAsiento(hacia.fecha, hacia.asiento, cn) +
                            QStringLiteral(" AND FAJUSTE = ") + FechaSQLDesde(desde.fecha, c),
                        cn, true, QStringLiteral("Renumerando Renglones F.Aj.")))
            return false;
        // Exactly one header must be renumbered; zero rows, meaning no such source entry, fail the
        // move.
        if (!EjecutaSQL(QStringLiteral("UPDATE ") + f->cabecera + nuevo + viejo, cn, true,
                        QStringLiteral("Renumerando Cabeza")) ||
            cn.filasAfectadas != 1)
            return false;
        // Audited under the new key with operation "R".
        Audita(cn, f->tipo, QStringLiteral("R"), ClaveCabecera(hacia.fecha, hacia.asiento), {}, f->cabecera);
        return true;
    });
}

bool AutorizaAsientos(Conexion& cn, const std::vector<ClaveAsiento>& asientos) {
    const FamiliaAsiento& libros = FamiliaLibros();
    // Entries of family type "AT" are moved into the books family.
    const FamiliaAsiento* pendientes = FamiliaDeTipo(QStringLiteral("AT"));
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        Recordset rs;
        // All numbers are checked against the books first, so one clash refuses the whole batch
        // before anything moves.
        for (const ClaveAsiento& a : asientos)
            if (ExisteAsiento(cn, a.fecha, a.asiento, libros.cabecera, rs)) {
                Sesion().Port().Mensaje(kYaExiste, Icono::Exclamacion, Sesion().TituloSistema);
                return false;
            }
        Contabilizacion contabilizacion;
        for (const ClaveAsiento& a : asientos) {
            RegistroAsiento cabecera;
            cabecera.FECHA = a.fecha;
            cabecera.ASIENTO = a.asiento;
            if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), cabecera, pendientes->cabecera))
                return false;
            LeeCabeceraAsiento(rs, cabecera);
            // The header is copied into the books as read, date and number included.
            if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), cabecera, libros.cabecera)) return false;
            if (!BloqueaRenglones(cn, pendientes->renglones, a.fecha, a.asiento)) return false;
            for (RegistroAsiento r : LeeRenglones(cn, pendientes->renglones, a.fecha, a.asiento)) {
                PreparaImportes(r);
                // Only books lines are posted here; EliminaAsiento then takes the pending lines
                // off the pending family's balances, unless NoActualizaSaldos is "S".
                if (!ABMRenglonAsiento(cn, rs, QStringLiteral("I"), r, libros.renglones)) return false;
                contabilizacion.Agrega(QStringLiteral("A"), r.DH, r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO,
                                       libros.tipo);
            }
            if (!EliminaAsiento(cn, a.fecha, a.asiento, pendientes->cabecera, pendientes->renglones))
                return false;
        }
        // The books postings of all entries are applied together after every entry was moved.
        if (!contabilizacion.Aplica(cn)) return false;
        for (const ClaveAsiento& a : asientos) {
            // Each entry is audited twice with "U": under the pending header table and under the
            // books one.
            Audita(cn, pendientes->tipo, QStringLiteral("U"), ClaveCabecera(a.fecha, a.asiento), {},
                   pendientes->cabecera);
            Audita(cn, libros.tipo, QStringLiteral("U"), ClaveCabecera(a.fecha, a.asiento), {},
                   libros.cabecera);
        }
        return true;
    });
}
