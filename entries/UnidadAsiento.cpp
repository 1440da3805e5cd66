/*
 * Helpers for operations that change several rows of an entry. They find the entry family from its
 * line table, then lock or read an entry's lines. Audit rows are written with the session user's
 * stamp, and a line's amounts are rounded and signed before it is stored.
 */
#include "entries/UnidadAsiento.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"

bool BloqueaRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha, const QString& asiento,
                      const QString& rng) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    // An unknown line table has no family, so the lock is reported as failed and callers stop
    // before reading anything.
    if (!f) return false;
    const QString donde =
        rng.isEmpty() ? CondicionAsiento(fecha, asiento, cn) : CondicionRenglon(fecha, asiento, rng, cn);
    // Setting RNG to itself changes no data but takes the row locks. The condition covers the
    // whole entry, or only the one line when rng is not empty.
    return EjecutaSQL(QStringLiteral("UPDATE ") + f->renglones + QStringLiteral(" SET RNG = RNG") + donde, cn,
                      true, QStringLiteral("Bloqueando Renglones"));
}

std::vector<RegistroAsiento> LeeRenglones(Conexion& cn, const QString& tablaRenglones, Fecha fecha,
                                          const QString& asiento, const QString& orden) {
    std::vector<RegistroAsiento> renglones;
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    // An unknown line table gives an empty vector, which looks the same as an entry with no lines.
    if (!f) return renglones;
    QString sql = QStringLiteral("SELECT * FROM ") + f->renglones + CondicionAsiento(fecha, asiento, cn) +
                  QStringLiteral(" ORDER BY ") + orden;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        RegistroAsiento r;
        LeeRenglonAsiento(rs, r);
        renglones.push_back(r);
    }
    return renglones;
}

void Audita(Conexion& cn, const QString& menu, const QString& operacion, const QString& clave,
            const QString& detalles, const QString& tabla) {
    GrabaAuditoriaEn(cn, UsuarioSello(), menu, operacion, clave, detalles, tabla);
}

QString FechaClave(Fecha f) {
    return FechaADate(f).toString(QStringLiteral("yyyyMMdd"));
}

QString UsuarioSello() {
    // left(8) keeps the first 8 characters; a shorter user name is returned whole.
    return Sesion().UsuarioActual.left(8);
}

void PreparaImportes(RegistroAsiento& r) {
    // Rounding comes first so that the signed amounts below are derived from the rounded values.
    r.IMPLOCAL = RedondeoImporte(r.IMPLOCAL);
    r.IMPEXTR = RedondeoDecimales(r.IMPEXTR, 2);
    const bool debe = r.DH == u"D";
    // Any DH other than exactly "D" is taken as credit and stored negated. For example, IMPLOCAL
    // 10.00 with DH "H" gives IMPSLOCAL -10.00.
    r.IMPSLOCAL = debe ? r.IMPLOCAL : -r.IMPLOCAL;
    r.IMPSEXTR = debe ? r.IMPEXTR : -r.IMPEXTR;
}
