/*
 * Carries out the subledger form's work on the SUBDIARI table: reading a row, deleting it, saving
 * it and renumbering it. Both the delete check and the renumber cover the books lines and the
 * pending lines. The same menu code and table name feed every audit row. Each write runs in one
 * unit of work, and its audit row follows only on success.
 */
#include "accounts/OperacionesSubdiario.h"
#include "accounts/RutinasSubdiarios.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"

namespace {
// Menu code and table name written on every audit row from this form.
const QString kMenu = QStringLiteral("SU");
const QString kTabla = QStringLiteral("SUBDIARI");
// Books lines and pending lines: both must keep naming an existing subledger account.
const QStringList kRenglones{QStringLiteral("ASIENTOI"), QStringLiteral("ASIENTTI")};
} // namespace

QSqlRecord LeeFilaSubdiario(const QString& numero, Conexion& cn) {
    Recordset rs;
    RegistroSubdiario r = OperacionSubdiario(QStringLiteral("R"), numero);
    if (!ABMSubdiario(rs, r, cn)) return {};
    return rs.Registro();
}

bool SubdiarioConMovimientos(const QString& numero, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // One query per table, and it returns at the first table with a matching line. So pending
    // lines are queried only when the books lines have none.
    for (const QString& t : kRenglones) {
        // One row is enough; the index on SUBDIARIO finds it.
        QString sql = QStringLiteral("SELECT SUBDIARIO FROM ") + t + QStringLiteral(" WHERE ") +
                      IgualSQL(QStringLiteral("SUBDIARIO"), numero, c);
        Recordset rs;
        if (AbreRecordset(rs, sql, cn)) return true;
    }
    return false;
}

bool EliminaSubdiario(const QString& numero, Conexion& cn) {
    Interaccion& port = Sesion().Port();
    const QString n = numero.trimmed();
    // The movement check uses the trimmed number, the same one that is deleted and audited.
    if (SubdiarioConMovimientos(n, cn)) {
        port.Mensaje(QStringLiteral("Tiene Movimientos"), Icono::Exclamacion, kCaptionSubdiarios);
        return false;
    }
    // No is preselected. Declining returns false with nothing written.
    if (!port.Pregunta(QStringLiteral("Desea eliminar la cuenta de Subdiario\n") + n, kCaptionSubdiarios,
                       false))
        return false;
    RegistroSubdiario r = OperacionSubdiario(QStringLiteral("D"), n);
    Recordset rs;
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMSubdiario(rs, r, cn); })) return false;
    GrabaAuditoria(kMenu, QStringLiteral("E"), n, {}, kTabla);
    return true;
}

bool GrabaSubdiario(RegistroSubdiario r, const QString& comando, const QSqlRecord& antes, Conexion& cn) {
    const bool alta = comando == u"N";
    r.Operacion = alta ? QStringLiteral("I") : QStringLiteral("U");
    r.NUMERO = r.NUMERO.trimmed();
    r.FILLER.clear();
    // Both stamps and both user fields are set on every save. The caller's record is not changed,
    // because `r` is a copy.
    r.FECALTA = r.FECMODI = Ahora();
    r.USUARIO = r.USRMODI = Sesion().UsuarioCorto();
    Recordset rs;
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return ABMSubdiario(rs, r, cn); })) return false;
    // The row is read back after the write so that the "M" audit lists the fields as stored.
    const QSqlRecord despues = LeeFilaSubdiario(r.NUMERO, cn);
    GrabaAuditoria(kMenu, alta ? QStringLiteral("N") : QStringLiteral("M"), r.NUMERO,
                   alta ? QString() : DetalleCambios(antes, despues), kTabla);
    return true;
}

bool RenumeraSubdiario(const QString& anterior, const QString& nuevo, Conexion& cn) {
    const QString viejo = anterior.trimmed(), n = nuevo.trimmed();
    // A blank or unchanged number returns false without any message.
    if (viejo == n || n.isEmpty()) return false;
    if (!LeeFilaSubdiario(n, cn).isEmpty()) {
        Sesion().Port().Mensaje(QStringLiteral("Ya existe una cuenta con ese número"), Icono::Informacion,
                                kCaptionSubdiarios);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // Books lines are rewritten first, then pending lines, then the SUBDIARI row. The first
        // failure stops the chain, and the unit of work reports false.
        for (const QString& t : kRenglones)
            if (!EjecutaSQL(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET SUBDIARIO = ") +
                                CadenaSQL(n, c) + QStringLiteral(" WHERE ") +
                                IgualSQL(QStringLiteral("SUBDIARIO"), viejo, c),
                            cn, true, QStringLiteral("Renumerando Asientos")))
                return false;
        return EjecutaSQL(QStringLiteral("UPDATE SUBDIARI SET NUMERO = ") + CadenaSQL(n, c) +
                              QStringLiteral(", FECMODI=") + FechaHoraActualSQL(c) +
                              QStringLiteral(", USRMODI=") + TextoSQL(Sesion().UsuarioCorto(), c) +
                              QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NUMERO"), viejo, c),
                          cn, true, QStringLiteral("Renumerando Subdiario"));
    });
    if (ok) GrabaAuditoria(kMenu, QStringLiteral("R"), viejo.leftJustified(12) + n, {}, kTabla);
    return ok;
}
