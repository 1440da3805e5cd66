/*
 * Builds and runs the SQL of the SUBDIARI table, one record at a time or by number. ABMSubdiario
 * takes the record's operation letter and gets its statement from SentenciaSubdiario. It then
 * either opens that statement into a recordset ("R") or executes it under a caption from Captura.
 * LeeSubdiario reads many rows through the WHERE text of CondicionSubdiarios, and every number
 * condition goes through DondeNumero, which trims the number first.
 */
#include "accounts/RutinasSubdiarios.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

namespace {
constexpr int kLargoNumero = 12;

QString DondeNumero(const QString& numero, const ConfiguracionBD& c) {
    return QStringLiteral(" WHERE NUMERO = ") + CadenaSQL(numero.trimmed(), c);
}

QString Captura(const QString& operacion) {
    // Only "I", "U" and "D" reach this caption: "R" opens a recordset and other letters stop
    // earlier, so every letter other than "I" and "U" gets the deletion caption.
    if (operacion == u"I") return QStringLiteral("Graba Subdiarios");
    if (operacion == u"U") return QStringLiteral("Actualiza Subdiarios");
    return QStringLiteral("Eliminar Subdiario");
}
} // namespace

QString SentenciaSubdiario(const RegistroSubdiario& r, const ConfiguracionBD& c) {
    auto t = [&](const QString& v) { return TextoSQL(v, c); };
    const QString op = r.Operacion.trimmed();
    if (op == u"I")
        return QStringLiteral(
                   " INSERT INTO SUBDIARI (NUMERO,NOMBRE,CODIMP,CUIT,FECALTA,USUARIO,FECMODI,USRMODI,"
                   "FILLER) VALUES (") +
               QStringList{t(r.NUMERO.trimmed()),
                           t(r.NOMBRE),
                           t(r.CODIMP),
                           t(r.CUIT),
                           FechaHoraSQL(r.FECALTA, c),
                           t(r.USUARIO),
                           FechaHoraSQL(r.FECALTA, c),
                           t(r.USUARIO),
                           t(r.FILLER)}
                   .join(u',') +
               u')';
    if (op == u"U")
        return QStringLiteral(" UPDATE SUBDIARI SET NOMBRE=") + t(r.NOMBRE) + QStringLiteral(",CODIMP=") +
               t(r.CODIMP) + QStringLiteral(",CUIT=") + t(r.CUIT) + QStringLiteral(",FECMODI=") +
               FechaHoraSQL(r.FECMODI, c) + QStringLiteral(",USRMODI=") + t(r.USRMODI) +
               QStringLiteral(",FILLER=") + t(r.FILLER) + DondeNumero(r.NUMERO, c);
    if (op == u"R") return QStringLiteral("SELECT * FROM SUBDIARI") + DondeNumero(r.NUMERO, c);
    // The deletion verb comes from the configuration, so the statement is that text followed by
    // the table and the number condition.
    if (op == u"D") return c.SentenciaBorrado + QStringLiteral(" SUBDIARI") + DondeNumero(r.NUMERO, c);
    return {};
}

bool ABMSubdiario(Recordset& rs, RegistroSubdiario& r, Conexion& cn) {
    const QString op = r.Operacion.trimmed();
    if (op == u"L") {
        r = OperacionSubdiario(QStringLiteral("L"));
        return true;
    }
    QString sql = SentenciaSubdiario(r, cn.Config());
    if (sql.isEmpty()) return false;
    if (op == u"R") return AbreRecordset(rs, sql, cn);
    return EjecutaSQL(sql, cn, true, Captura(op));
}

QString CondicionSubdiarios(const QString& numeroORango, const ConfiguracionBD& c) {
    if (numeroORango.trimmed().isEmpty()) return {};
    // The size counts blanks too, so a padded number of more than 12 characters is read as a
    // range.
    if (numeroORango.size() <= kLargoNumero) return DondeNumero(numeroORango, c) + u' ';
    // For a 24-character text, characters 1-12 are the lower bound and 13-24 the upper one.
    return RangoWhere(QStringLiteral("NUMERO"), numeroORango.left(kLargoNumero),
                      numeroORango.mid(kLargoNumero), {}, c) +
           u' ';
}

int LeeSubdiario(Recordset& rs, const QString& numeroORango, const QString& sufijo, Conexion& cn) {
    QString sql =
        QStringLiteral("SELECT * FROM SUBDIARI") + CondicionSubdiarios(numeroORango, cn.Config()) + sufijo;
    // A failed open reads as zero rows.
    if (!AbreRecordset(rs, sql, cn)) return 0;
    return rs.CantidadFilas();
}
