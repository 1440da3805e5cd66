/*
 * Checks a line's account, cost centre, business area and subledger code, then works on whole
 * entries: sums, next line number, header numbering, creation, balancing, acceptance, deletions,
 * adjustment dates and authorisation. Each function takes the family, so table names come from
 * FamiliaAsiento. Writes run inside UnidadDeTrabajo, which commits only when the lambda returns
 * true. AceptaAsiento runs BalanceaAsiento and then re-reads DiferenciasAsiento as its gate.
 */
#include "entries/EdicionAsiento.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/Numeracion.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"

namespace {

// The audit key: the trimmed entry number followed by FechaClave of the date. Line audits put the
// trimmed RNG in front.
QString ClaveCabecera(Fecha fecha, const QString& asiento) {
    return asiento.trimmed() + FechaClave(fecha);
}

void Avisa(const QString& texto) {
    Sesion().Port().Mensaje(texto, Icono::Informacion, Sesion().TituloSistema);
}

} // namespace

// `c` is cleared first, so a refusal leaves nothing from an earlier account. On "Cuenta No
// Imputable" it is still filled, name included.
QString ValidaCuenta(Conexion& cn, const FamiliaAsiento& f, const QString& texto, CuentaRenglon& c) {
    c = {};
    if (texto.trimmed().isEmpty()) return QStringLiteral("Falta ingresar la Cuenta");
    Recordset rs;
    const QString numero = ResuelveCuenta(rs, texto.trimmed(), f.cuentas, cn);
    if (numero.isEmpty() || rs.Eof()) return QStringLiteral("La Cuenta No Existe");
    c.numero = numero.trimmed();
    c.nombre = rs.Texto(QStringLiteral("NOMCUENTA"));
    c.imputable = rs.Texto(QStringLiteral("IMPUTABLE")).trimmed();
    c.genCCosto = rs.Texto(QStringLiteral("GENCCOSTO")).trimmed();
    c.ccosto = rs.Texto(QStringLiteral("CCOSTO")).trimmed();
    c.genANegoc = rs.Texto(QStringLiteral("GENANEGOC")).trimmed();
    c.anegoc = rs.Texto(QStringLiteral("ANEGOC")).trimmed();
    c.moneda = rs.Texto(QStringLiteral("CODMONEDA")).trimmed();
    // Only books families read the subledger, so a budget account never asks for one.
    if (f.libros) c.subdiario = rs.Texto(QStringLiteral("SUBDIARIO")).trimmed();
    if (c.imputable == u"N") return QStringLiteral("Cuenta No Imputable");
    return {};
}

// The code is first matched against the account's own centre or area. Only then is the CCOSTO2
// (area) or CCOSTOS table read.
QString ValidaCentro(Conexion& cn, const FamiliaAsiento& f, const CuentaRenglon& c, const QString& codigo,
                     bool area, QString& nombre) {
    nombre.clear();
    const QString t = codigo.trimmed();
    if (!CoincideCodigo(area ? c.anegoc : c.ccosto, t))
        return area ? QStringLiteral("El Area de Negocio No Coincide")
                    : QStringLiteral("El Centro de Costo No Coincide");
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM ") +
                  (area ? QStringLiteral("CCOSTO2") : QStringLiteral("CCOSTOS")) +
                  QStringLiteral(" WHERE CCOSTO = ") + TextoSQL(t, cn.Config());
    if (!AbreRecordset(rs, sql, cn) || rs.Eof())
        return area ? QStringLiteral("El Area de Negocio No existe")
                    : QStringLiteral("El Centro de Costo No existe");
    // The name is set before the postable check, so a refused centre still shows it.
    nombre = rs.Texto(QStringLiteral("NOMBRE"));
    if (rs.Texto(QStringLiteral("IMPUTABLE")).trimmed() == u"N")
        return area ? QStringLiteral("Area de Negocio No Imputable")
                    : QStringLiteral("Centro de Costo No Imputable");
    // Books lines use CONTCTA/CTACONT and budget lines CONTCTP/CTAPRES. With control "S" and
    // account "11", line account "1101" passes and "2101" is refused.
    const QString controla =
        rs.Texto(f.libros ? QStringLiteral("CONTCTA") : QStringLiteral("CONTCTP")).trimmed();
    const QString cuenta =
        rs.Texto(f.libros ? QStringLiteral("CTACONT") : QStringLiteral("CTAPRES")).trimmed();
    if (controla == u"S" && !cuenta.isEmpty() && !c.numero.startsWith(cuenta))
        return QStringLiteral("No Coincide la Cuenta");
    return {};
}

// The account must have a subledger, and the code must begin with its first character: subledger
// "P" accepts "P123" and refuses "C123".
QString ValidaSubdiario(Conexion& cn, const CuentaRenglon& c, const QString& codigo, QString& nombre) {
    nombre.clear();
    const QString t = codigo.trimmed();
    if (c.subdiario.isEmpty() || !t.startsWith(c.subdiario.left(1)))
        return QStringLiteral("El Código No Coincide con la Cuenta");
    Recordset rs;
    QString sql = QStringLiteral("SELECT NOMBRE FROM SUBDIARI WHERE NUMERO = ") + TextoSQL(t, cn.Config());
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return QStringLiteral("El Código No Existe");
    nombre = rs.Texto(QStringLiteral("NOMBRE"));
    return {};
}

// A failed query or no row gives a default Diferencias. The foreign sum is rounded to 2 decimals
// whatever the company's setting.
Diferencias DiferenciasAsiento(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento) {
    Recordset rs;
    QString sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS T1, SUM(IMPSEXTR) AS T2 FROM ") + f.renglones +
                  CondicionAsiento(fecha, asiento, cn);
    Diferencias d;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return d;
    d.local = RedondeoImporte(rs.ImporteDe(QStringLiteral("T1")));
    d.extranjero = RedondeoDecimales(rs.ImporteDe(QStringLiteral("T2")), 2);
    return d;
}

QString ProximoRenglon(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento) {
    Recordset rs;
    QString sql =
        QStringLiteral("SELECT MAX(RNG) AS M FROM ") + f.renglones + CondicionAsiento(fecha, asiento, cn);
    QString rng =
        AbreRecordset(rs, sql, cn) && !rs.Eof() ? rs.Texto(QStringLiteral("M")).trimmed() : QString();
    // No lines, or a failed query, gives "0001". Otherwise Sequence works on the highest RNG.
    if (rng.isEmpty()) return QStringLiteral("0001");
    return Sequence(rng);
}

// Dates compare as qint64 and numbers trimmed. A command code that ComandoAsientoDeCodigo does not
// know skips both the unchanged-key check and the exemption of the source entry.
QString ControlNumeracion(Conexion& cn, const FamiliaAsiento& f, const QString& comando,
                          const ClaveAsiento& origen, const ClaveAsiento& nueva) {
    const bool mismaClave = static_cast<qint64>(origen.fecha) == static_cast<qint64>(nueva.fecha) &&
                            origen.asiento.trimmed() == nueva.asiento.trimmed();
    const auto c = ComandoAsientoDeCodigo(comando);
    if (c && Definicion(*c).otraClave && mismaClave) return QStringLiteral("No se ha modificado.");
    Recordset rs;
    if (!ExisteAsiento(cn, nueva.fecha, nueva.asiento, f.cabecera, rs)) return {};
    // Every header already found at the new key refuses. The only exception is Renumerar, when the
    // row is the source entry itself.
    for (; !rs.Eof(); rs.Siguiente()) {
        const bool esOrigen =
            c == ComandoAsiento::Renumerar &&
            static_cast<qint64>(rs.FechaDe(QStringLiteral("FECHA"))) == static_cast<qint64>(origen.fecha) &&
            rs.Texto(QStringLiteral("ASIENTO")).trimmed() == origen.asiento.trimmed();
        if (!esOrigen) return QStringLiteral("Ya existe un Asiento con esa numeración.");
    }
    return {};
}

// The header is stored with placeholder text, origin "CC", movement date equal to the entry date
// and matching creation and modification stamps, through action "I".
bool CreaCabecera(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r) {
    r.TEXTO = QStringLiteral("ASIENTO EN PROCESO DE ALTA");
    r.CODTEXT.clear();
    r.REVERSION.clear();
    r.REPETICION.clear();
    r.ORIGEN = QStringLiteral("CC");
    r.LETRAC.clear();
    r.CLTEPROV.clear();
    r.FECHAMOVC = r.FECHA;
    r.FECALTAC = r.FECMODIC = Ahora();
    r.USUARIOC = r.USRMODIC = UsuarioSello();
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        Recordset rs;
        return ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), r, f.cabecera);
    });
}

// Only the last saved line is adjusted. AjusteBalanceo gets the sums, the session's limit, that
// line's IMPSEXTR and whether it is a debit, and its empty answer leaves everything as it is.
bool BalanceaAsiento(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento) {
    const Diferencias d = DiferenciasAsiento(cn, f, fecha, asiento);
    std::vector<RegistroAsiento> lineas = LeeRenglones(cn, f.renglones, fecha, asiento);
    if (lineas.empty()) return false;
    RegistroAsiento ultima = lineas.back();
    const std::optional<Importe> nuevo =
        AjusteBalanceo(d, LimiteBalanceo(Sesion().Parametros.DiferenciaBalanceo), ultima.IMPSEXTR,
                       ultima.DH.trimmed() == u"D");
    if (!nuevo) return false;
    ultima.IMPEXTR = *nuevo;
    return GrabaRenglonAsiento(cn, ultima, f.tipo, true);
}

bool AceptaAsiento(Conexion& cn, const FamiliaAsiento& f, RegistroAsiento& r, const QString& comando) {
    // Its result is ignored, because the gate re-reads the sums after it and judges the saved
    // lines either way.
    BalanceaAsiento(cn, f, r.FECHA, r.ASIENTO);
    if (!DiferenciasAsiento(cn, f, r.FECHA, r.ASIENTO).Balancea()) {
        Avisa(QStringLiteral("El Asiento No Balancea"));
        return false;
    }
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        Recordset rs;
        // The stored header is re-read, and only the seven form fields are copied over it. Date,
        // origin and creation stamps therefore come from the database, not from `r`.
        RegistroAsiento guardado = r;
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), guardado, f.cabecera)) return false;
        LeeCabeceraAsiento(rs, guardado);
        for (auto campo : {&RegistroAsiento::CODIGOC, &RegistroAsiento::CASAC, &RegistroAsiento::NUMEROC,
                           &RegistroAsiento::TEXTO, &RegistroAsiento::CODTEXT, &RegistroAsiento::REVERSION,
                           &RegistroAsiento::REPETICION})
            guardado.*campo = r.*campo;
        guardado.FECMODIC = Ahora();
        guardado.USRMODIC = UsuarioSello();
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("U"), guardado, f.cabecera)) return false;
        r = guardado;
        // Command "5" is audited as "R"; any other command uses its first character.
        Audita(cn, f.tipo, comando == u"5" ? QStringLiteral("R") : comando.left(1),
               ClaveCabecera(r.FECHA, r.ASIENTO), {}, f.cabecera);
        return true;
    });
}

bool EliminaRenglon(Conexion& cn, const FamiliaAsiento& f, const RegistroAsiento& r) {
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        Recordset rs;
        // The lines are locked and the stored line re-read, so the balance is undone with the
        // saved DH, amounts, account and centre, not the caller's edited copy. ActualizaSaldo "B"
        // runs before the delete.
        RegistroAsiento previo = r;
        if (!BloqueaRenglones(cn, f.renglones, r.FECHA, r.ASIENTO, r.RNG)) return false;
        if (!ABMRenglonAsiento(cn, rs, QStringLiteral("R"), previo, f.renglones)) return false;
        LeeRenglonAsiento(rs, previo);
        if (!ActualizaSaldo(cn, QStringLiteral("B"), previo.DH, previo.IMPLOCAL, previo.IMPEXTR,
                            previo.CUENTA, previo.CCOSTO, f.tipo) ||
            !ABMRenglonAsiento(cn, rs, QStringLiteral("D"), previo, f.renglones))
            return false;
        Audita(cn, f.tipo, QStringLiteral("E"),
               previo.RNG.trimmed() + ClaveCabecera(previo.FECHA, previo.ASIENTO), {}, f.renglones);
        return true;
    });
}

bool EliminaRenglonesEnCero(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento) {
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // The lines are read once, before any deletion. The first failed EliminaRenglon returns
        // false out of the outer unit.
        for (const RegistroAsiento& r : LeeRenglones(cn, f.renglones, fecha, asiento))
            if (r.IMPLOCAL.EsCero() && r.IMPEXTR.EsCero() && !EliminaRenglon(cn, f, r)) return false;
        return true;
    });
}

bool CambiaFechasAjuste(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento,
                        Fecha ajuste) {
    // Budget families return false and change nothing. Books families update every line of the
    // entry in one UPDATE.
    if (!f.libros) return false;
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        if (!EjecutaSQL(QStringLiteral("UPDATE ") + f.renglones + QStringLiteral(" SET FAJUSTE = ") +
                            FechaSQL(ajuste, cn.Config()) + CondicionAsiento(fecha, asiento, cn),
                        cn, true, QStringLiteral("Cambiando Fecha de Ajuste")))
            return false;
        Audita(cn, f.tipo, QStringLiteral("M"), ClaveCabecera(fecha, asiento), {}, f.cabecera);
        return true;
    });
}

bool EliminaTodo(Conexion& cn, const FamiliaAsiento& f, Fecha fecha, const QString& asiento, bool cabecera) {
    // With the header, BorraAsiento does all the work. Otherwise EliminaAsiento removes only the
    // lines, and the audit goes on the header table.
    if (cabecera) return BorraAsiento(cn, f.tipo, fecha, asiento);
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        if (!EliminaAsiento(cn, fecha, asiento, {}, f.renglones)) return false;
        Audita(cn, f.tipo, QStringLiteral("E"), ClaveCabecera(fecha, asiento), {}, f.cabecera);
        return true;
    });
}

bool EliminaAsientos(Conexion& cn, const FamiliaAsiento& f, const std::vector<AsientoGrilla>& asientos,
                     const QString& bloqueos, const PeriodoAsientos& periodo) {
    // Every entry is checked before any is deleted. The first refusal is shown and returns with
    // nothing removed.
    for (const AsientoGrilla& a : asientos) {
        const QString refusal = ControlPrevio(ComandoAsiento::EliminacionMultiple, a, bloqueos, periodo);
        if (!refusal.isEmpty()) {
            Avisa(refusal);
            return false;
        }
    }
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        for (const AsientoGrilla& a : asientos)
            if (!EliminaTodo(cn, f, a.fecha, a.asiento, true)) return false;
        return true;
    });
}

bool AutorizaSeleccion(Conexion& cn, const std::vector<AsientoGrilla>& asientos, const QString& bloqueos,
                       const PeriodoAsientos& periodo) {
    std::vector<ClaveAsiento> claves;
    for (const AsientoGrilla& a : asientos) {
        // Only the date check: authorising is no change of the entry's origin or number.
        if (bloqueos.size() >= 6 && bloqueos[5] == u'N' && !periodo.Contiene(a.fecha)) {
            Avisa(QStringLiteral("Fecha Fuera de Rango."));
            return false;
        }
        claves.push_back({a.fecha, a.asiento});
    }
    return AutorizaAsientos(cn, claves);
}
