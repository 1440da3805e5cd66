/*
 * Reads, checks, writes, deletes and renumbers cost-centre rows for a form working in the mode
 * that `ModoCCostos` gives. That mode supplies the table, the line column, the menu, the title
 * keys and the caption. Balances come from the real and budget line tables. A delete first checks
 * those balances and then looks for any real, pending or budget line. A renumber rewrites the code
 * in all three line tables and then in the row itself, inside one unit of work. Each successful
 * write is then audited.
 */
#include "accounts/OperacionesCCosto.h"
#include "accounts/NivelesCuenta.h"
#include "accounts/RutinasCCostos.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"

namespace {
// Real entry lines and budget entry lines. These two tables hold the amounts summed into the
// balances.
const QString kReales = QStringLiteral("ASIENTOI");
const QString kPresupuesto = QStringLiteral("ASIENTPI");
// Pending entries post once authorised: their lines use the code as much as the real ones.
const QString kPendientes = QStringLiteral("ASIENTTI");

void Informa(const QString& texto, const ModoCCostos& modo, Icono icono = Icono::Informacion) {
    Sesion().Port().Mensaje(texto, icono, modo.caption);
}

// Adds the local and foreign amounts of every line in `renglones` whose mode column equals the
// code. When the query cannot be opened, both amounts are default-constructed.
std::pair<Importe, Importe> Sumas(const QString& renglones, const QString& codigo, const ModoCCostos& modo,
                                  Conexion& cn) {
    QString sql = QStringLiteral("SELECT SUM(IMPSLOCAL) AS SALDOLOC, SUM(IMPSEXTR) AS SALDOEXT FROM ") +
                  renglones + QStringLiteral(" WHERE ") + IgualSQL(modo.columnaRenglon, codigo, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return {};
    return {rs.ImporteDe(QStringLiteral("SALDOLOC")), rs.ImporteDe(QStringLiteral("SALDOEXT"))};
}

// Any line of these tables carries the code. EXISTS stops at the first: a code may have millions.
bool ConRenglones(const QString& codigo, const QStringList& tablas, const ModoCCostos& modo, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    QStringList existe;
    for (const QString& t : tablas)
        existe << QStringLiteral("EXISTS (SELECT 1 FROM ") + t + QStringLiteral(" WHERE ") +
                      IgualSQL(modo.columnaRenglon, codigo, c) + u')';
    // The EXISTS tests are joined with OR and tied to the cost centre's own row. So the result is
    // true only when that row exists and at least one listed table has a line for the code.
    // Whether a row came back is taken from AbreRecordset's result.
    QString sql = QStringLiteral("SELECT CCOSTO FROM ") + modo.tabla + QStringLiteral(" WHERE ") +
                  IgualSQL(QStringLiteral("CCOSTO"), codigo, c) + QStringLiteral(" AND (") +
                  existe.join(QStringLiteral(" OR ")) + u')';
    Recordset rs;
    return AbreRecordset(rs, sql, cn);
}
} // namespace

// A single non-zero amount, real or budget, is enough to make the balances count as non-zero.
bool SaldosCCosto::EsCero() const {
    return local.EsCero() && extranjero.EsCero() && localPresupuesto.EsCero() &&
           extranjeroPresupuesto.EsCero();
}

SaldosCCosto SaldosDeCCosto(const QString& codigo, const ModoCCostos& modo, Conexion& cn) {
    // The real amounts are read before the budget ones. Each call issues its own SUM query.
    const auto [local, extranjero] = Sumas(kReales, codigo, modo, cn);
    const auto [localP, extranjeroP] = Sumas(kPresupuesto, codigo, modo, cn);
    return {local, extranjero, localP, extranjeroP};
}

QSqlRecord LeeFilaCCosto(const QString& codigo, const ModoCCostos& modo, Conexion& cn) {
    Recordset rs;
    // A read request carries only the operation "R" and the code. ABMCCosto fills the recordset,
    // and a failed call gives an empty record.
    RegistroCCosto r = OperacionCCosto(QStringLiteral("R"), codigo);
    if (!ABMCCosto(rs, r, modo.menu, cn)) return {};
    return rs.Registro();
}

QString VerificaAgrupamiento(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                             Conexion& cn) {
    // A missing grouping-length setting is reported before anything is looked up. The grouping is
    // then the first LargoAgrupamiento characters of the trimmed code, and its key is the mode's
    // grouping key followed by those characters.
    if (QString falta = FaltaLongitudAgrupamiento(modo, p); !falta.isEmpty()) return falta;
    const QString grupo = codigo.trimmed().left(LargoAgrupamiento(modo, p));
    if (LeeTabla(modo.claveAgrupamiento + grupo, cn).isEmpty())
        return QStringLiteral("Código de Agrupamiento No Existe");
    return {};
}

QStringList TitulosInexistentes(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                                Conexion& cn) {
    const QString& estructura = modo.Estructura(p);
    const int niveles = estructura.isEmpty() ? 0 : estructura[0].digitValue();
    // Structures of one or two levels have no title level to check. Level 1 is the grouping and
    // level n is the code itself.
    if (niveles <= 2) return {};
    QStringList faltan;
    // mid(1) drops the level-1 prefix, because VerificaAgrupamiento already checks it. For a
    // structure of 4 levels, the prefixes of levels 2 and 3 are looked up.
    for (const QString& prefijo : PrefijosNivel(codigo, estructura).mid(1))
        if (LeeTabla(modo.claveTitulo + prefijo, cn).isEmpty()) faltan << prefijo;
    return faltan;
}

bool VerificaCodigoNuevo(const QString& codigo, const ModoCCostos& modo, const ParametrosGenerales& p,
                         Conexion& cn) {
    // The checks run in a fixed order: an existing row first, then the grouping. Both are refusals
    // and return false. Missing titles only produce warnings, and the code is still accepted.
    if (!LeeFilaCCosto(codigo, modo, cn).isEmpty()) {
        Informa(modo.sustantivo + QStringLiteral(" Existente"), modo);
        return false;
    }
    if (const QString rechazo = VerificaAgrupamiento(codigo, modo, p, cn); !rechazo.isEmpty()) {
        Informa(rechazo, modo);
        return false;
    }
    for (const QString& prefijo : TitulosInexistentes(codigo, modo, p, cn))
        Informa(MensajeNivelInexistente(prefijo), modo, Icono::Exclamacion);
    return true;
}

QString VerificaCCosto(const QString& codigo, const SaldosCCosto& saldos, const ModoCCostos& modo,
                       Conexion& cn) {
    // Balance is checked before any lines. Real and pending lines are checked together, and only
    // then are budget lines checked. So the first check that fails decides the message.
    if (!saldos.EsCero()) return modo.sustantivo + QStringLiteral(" con Saldo");
    if (ConRenglones(codigo, {kReales, kPendientes}, modo, cn))
        return modo.sustantivo + QStringLiteral(" con Movimientos");
    if (ConRenglones(codigo, {kPresupuesto}, modo, cn))
        return modo.sustantivo + QStringLiteral(" con Movimientos Pres.");
    return {};
}

bool EliminaCCosto(const QString& codigo, const SaldosCCosto& saldos, const ModoCCostos& modo, Conexion& cn) {
    Interaccion& port = Sesion().Port();
    if (const QString negativa = VerificaCCosto(codigo, saldos, modo, cn); !negativa.isEmpty()) {
        Informa(negativa, modo, Icono::Exclamacion);
        return false;
    }
    const QString n = codigo.trimmed();
    // The last argument preselects No. Declining the question leaves the row untouched, and no
    // audit row is written.
    if (!port.Pregunta(QStringLiteral("Desea eliminar el ") + modo.sustantivo + u'\n' + n, modo.caption,
                       false))
        return false;
    RegistroCCosto r = OperacionCCosto(QStringLiteral("D"), n);
    Recordset rs;
    // The delete goes through UnidadDeTrabajo. An audit row is written only when that unit of work
    // reports success.
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMCCosto(rs, r, modo.menu, cn); }))
        return false;
    GrabaAuditoria(modo.menu, QStringLiteral("E"), n, {}, modo.tabla);
    return true;
}

bool GrabaCCosto(RegistroCCosto r, const QString& comando, const QSqlRecord& antes, const ModoCCostos& modo,
                 Conexion& cn) {
    // Only "N" counts as an insert. Any other command is written as an update "U".
    const bool alta = comando == u"N";
    r.Operacion = alta ? QStringLiteral("I") : QStringLiteral("U");
    r.CCOSTO = r.CCOSTO.trimmed();
    r.FILLER.clear();
    // Both the creation and the modification stamps get the same time and user. `r` is taken by
    // value, so the caller's record keeps its own values.
    r.FECALTA = r.FECMODI = Ahora();
    r.USUARIO = r.USRMODI = Sesion().UsuarioCorto();
    Recordset rs;
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMCCosto(rs, r, modo.menu, cn); }))
        return false;
    // The row is read again after saving. This way the audit compares the before image with what
    // the database actually holds.
    const QSqlRecord despues = LeeFilaCCosto(r.CCOSTO, modo, cn);
    GrabaAuditoria(modo.menu, alta ? QStringLiteral("N") : QStringLiteral("M"), r.CCOSTO,
                   alta ? QString() : DetalleCambios(antes, despues), modo.tabla);
    return true;
}

bool RenumeraCCosto(const QString& anterior, const QString& nuevo, const ModoCCostos& modo,
                    const ParametrosGenerales& p, Conexion& cn) {
    const QString viejo = anterior.trimmed(), n = nuevo.trimmed();
    // A blank new code, or a new code equal to the old one after trimming, returns false without
    // any message.
    if (viejo == n || n.isEmpty()) return false;
    // The new code's grouping is checked before its existence, so a code with neither gets the
    // grouping refusal.
    if (const QString rechazo = VerificaAgrupamiento(n, modo, p, cn); !rechazo.isEmpty()) {
        Informa(rechazo, modo);
        return false;
    }
    if (!LeeFilaCCosto(n, modo, cn).isEmpty()) {
        Informa(modo.sustantivo + QStringLiteral(" Existente"), modo);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        const std::pair<QString, const char*> renglones[] = {
            {kReales, "Renumerando Asientos"},
            {kPresupuesto, "Renumerando Asientos Presupuesto"},
            {kPendientes, "Renumerando Asientos Pendientes"}};
        // The line tables are rewritten in order: real, then budget, then pending. The first
        // failed UPDATE returns false, and the cost-centre row is not renamed.
        for (const auto& [t, captura] : renglones)
            if (!EjecutaSQL(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + modo.columnaRenglon +
                                QStringLiteral(" = ") + CadenaSQL(n, c) + QStringLiteral(" WHERE ") +
                                IgualSQL(modo.columnaRenglon, viejo, c),
                            cn, true, QLatin1String(captura)))
                return false;
        return EjecutaSQL(QStringLiteral("UPDATE ") + modo.tabla + QStringLiteral(" SET CCOSTO = ") +
                              CadenaSQL(n, c) + QStringLiteral(", FECMODI=") + FechaHoraActualSQL(c) +
                              QStringLiteral(", USRMODI=") + TextoSQL(Sesion().UsuarioCorto(), c) +
                              QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("CCOSTO"), viejo, c),
                          cn, true, QStringLiteral("Renumerando"));
    });
    // The old code is padded to 12 characters but not cut, and the new code follows it. For
    // example, "A1" becomes "A1" followed by ten blanks, then "B2".
    if (ok) GrabaAuditoria(modo.menu, QStringLiteral("R"), viejo.leftJustified(12) + n, {}, modo.tabla);
    return ok;
}
