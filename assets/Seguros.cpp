/*
 * Manages insurance policies in SEGUROS, keyed by policy number plus company, and the POLIZA and
 * COMPANIA columns that BIENES uses to point at them. Policy numbers from the form pass through
 * NormalizaPoliza before a save or renumber. The same WHERE condition filters both tables, so a
 * delete, a renumber and an assignment reach the policy and its assets alike. Each write goes
 * through UnidadDeTrabajo, and when a step chains several statements with &&, the first failure
 * skips the rest and fails the unit. Audits go under menu "SE" with the key policy followed by
 * company.
 */
#include "assets/Seguros.h"
#include "assets/NumeroBien.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QRegularExpression>
#include <QSqlRecord>

namespace {
const QString kMenu = QStringLiteral("SE");
const QString kTabla = QStringLiteral("SEGUROS");

// BIENES carries columns with the same names, so this condition also selects the assets of a
// policy.
QString CondicionSeguro(const QString& poliza, const QString& compania, const ConfiguracionBD& c) {
    return QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("POLIZA"), poliza, c) +
           QStringLiteral(" AND ") + IgualSQL(QStringLiteral("COMPANIA"), compania, c);
}

QSqlRecord FilaSeguro(const QString& poliza, const QString& compania, Conexion& cn) {
    QString sql = QStringLiteral("SELECT * FROM SEGUROS") + CondicionSeguro(poliza, compania, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return {};
    return rs.Registro();
}

// True when at least one asset points at the policy; a failed query counts as none.
bool HayBienesConSeguro(const QString& poliza, const QString& compania, Conexion& cn) {
    QString sql =
        QStringLiteral("SELECT NUMERO FROM BIENES") + CondicionSeguro(poliza, compania, cn.Config());
    Recordset rs;
    return AbreRecordset(rs, sql, cn) && !rs.Eof();
}
} // namespace

QString NormalizaPoliza(const QString& texto) {
    // Accepts only 1 to 8 digits after trimming: "12345" passes, while "12a" or a nine-digit text
    // gives an empty result. The untrimmed text is what goes to PolizaConCeros.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,8}$"));
    return digitos.match(texto.trimmed()).hasMatch() ? PolizaConCeros(texto) : QString();
}

PartesSentencia PartesGrillaSeguros() {
    // A LEFT JOIN, so a policy with no assets still appears, with NUMERO null. A policy with
    // several assets gives one row per asset.
    return {
        QStringLiteral("SELECT SEGUROS.*,BIENES.NUMERO,BIENES.DESCRIPCION FROM SEGUROS LEFT JOIN BIENES ON "
                       "SEGUROS.POLIZA=BIENES.POLIZA AND SEGUROS.COMPANIA=BIENES.COMPANIA "),
        {},
        {},
        QStringLiteral("ORDER BY SEGUROS.POLIZA,SEGUROS.COMPANIA,NUMERO")};
}

std::optional<RegistroSeguro> LeeSeguro(const QString& poliza, const QString& compania, Conexion& cn) {
    // Either key part blank answers none without querying.
    if (poliza.trimmed().isEmpty() || compania.trimmed().isEmpty()) return std::nullopt;
    QString sql = QStringLiteral("SELECT * FROM SEGUROS") + CondicionSeguro(poliza, compania, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn) || rs.Eof()) return std::nullopt;
    return RegistroSeguro{
        rs.Texto(QStringLiteral("POLIZA")).trimmed(),    rs.Texto(QStringLiteral("COMPANIA")).trimmed(),
        rs.FechaDe(QStringLiteral("FECHACONTRATACION")), rs.FechaDe(QStringLiteral("FECHAINICIO")),
        rs.FechaDe(QStringLiteral("FECHAFINAL")),        rs.ImporteDe(QStringLiteral("MONTOASEGML")),
        rs.ImporteDe(QStringLiteral("MONTOASEGME")),     rs.ImporteDe(QStringLiteral("PRIMAML")),
        rs.ImporteDe(QStringLiteral("PRIMAME")),         rs.Texto(QStringLiteral("RIESGO")).trimmed()};
}

bool ClaveSeguroLibre(const QString& poliza, const QString& compania, const QString& titulo, Conexion& cn) {
    // The message appears only when the policy is already stored; a failed lookup counts as free.
    if (!LeeSeguro(poliza, compania, cn)) return true;
    Sesion().Port().Mensaje(QStringLiteral("Ya existe el Seguro"), Icono::Exclamacion, titulo);
    return false;
}

bool GrabaSeguro(const RegistroSeguro& s, bool nuevo, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // An invalid policy number or a blank company makes the save fail with no message. The
    // normalized number is used both for the before row and for the key written.
    const QString poliza = NormalizaPoliza(s.POLIZA), compania = s.COMPANIA.trimmed();
    if (poliza.isEmpty() || compania.isEmpty()) return false;
    const QSqlRecord antes = nuevo ? QSqlRecord() : FilaSeguro(poliza, compania, cn);
    if (!nuevo && antes.isEmpty()) {
        Sesion().Port().Mensaje(QStringLiteral("No se encontró el Seguro"), Icono::Exclamacion,
                                QStringLiteral("Seguros"));
        return false;
    }
    // The order here matches both the INSERT column list and the columnas array used for the
    // UPDATE, and the loop's 8 equals the array size. Reordering one without the others writes
    // values into the wrong columns.
    const QString datos[] = {FechaSQL(s.FECHACONTRATACION, c),
                             FechaSQL(s.FECHAINICIO, c),
                             FechaSQL(s.FECHAFINAL, c),
                             ImporteSQL(s.MONTOASEGML),
                             ImporteSQL(s.MONTOASEGME),
                             ImporteSQL(s.PRIMAML),
                             ImporteSQL(s.PRIMAME),
                             TextoSQL(s.RIESGO, c)};
    QString sql;
    if (nuevo) {
        sql = QStringLiteral(" INSERT INTO SEGUROS (POLIZA,COMPANIA,FECHACONTRATACION,FECHAINICIO,FECHAFINAL,"
                             "MONTOASEGML,MONTOASEGME,PRIMAML,PRIMAME,RIESGO) VALUES (") +
              TextoSQL(poliza, c) + u',' + TextoSQL(compania, c);
        for (const QString& d : datos)
            sql += u',' + d;
        sql += u')';
    } else {
        static const char* const columnas[] = {"FECHACONTRATACION", "FECHAINICIO", "FECHAFINAL",
                                               "MONTOASEGML",       "MONTOASEGME", "PRIMAML",
                                               "PRIMAME",           "RIESGO"};
        QStringList asignaciones;
        for (int i = 0; i < 8; ++i)
            asignaciones << QString::fromLatin1(columnas[i]) + QStringLiteral(" = ") + datos[i];
        sql = QStringLiteral(" UPDATE SEGUROS SET ") + asignaciones.join(u',') +
              CondicionSeguro(poliza, compania, c);
    }
    if (!UnidadDeTrabajo(
            cn, SinTransaccion::Sigue,
            [&] { return EjecutaSQL(sql, cn, true, QStringLiteral("Grabando Seguro")); }, 3,
            QStringLiteral("Grabando Seguro")))
        return false;
    // The row is re-read under the normalized key, and the audit is written only when that read
    // finds it. A new policy is audited with no detail.
    const QSqlRecord despues = FilaSeguro(poliza, compania, cn);
    if (!despues.isEmpty())
        GrabaAuditoria(kMenu, nuevo ? QStringLiteral("N") : QStringLiteral("M"), poliza + compania,
                       nuevo ? QString() : DetalleCambios(despues, antes), kTabla);
    return true;
}

bool EliminaSeguro(const QString& poliza, const QString& compania, const QString& titulo, Conexion& cn) {
    // Returns false silently when the policy does not exist.
    if (!LeeSeguro(poliza, compania, cn)) return false;
    Interaccion& port = Sesion().Port();
    if (!port.Pregunta(QStringLiteral("Esta seguro que desea eliminar el Seguro"), titulo, false))
        return false;
    // The second question appears only when some asset points at the policy. Both questions
    // default to No.
    if (HayBienesConSeguro(poliza, compania, cn) &&
        !port.Pregunta(
            QStringLiteral("Existen Bienes asignados a esta poliza.\r\n\r\nDesea eliminar el Seguro ?"),
            titulo, false))
        return false;
    const ConfiguracionBD& c = cn.Config();
    const QString p = poliza.trimmed(), k = compania.trimmed();
    return UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // Inside one unit: the audit row, then the delete of the policy, then the clearing of
            // POLIZA and COMPANIA on its assets. The clearing runs only after the delete succeeds.
            GrabaAuditoriaEn(cn, Sesion().UsuarioCorto(), kMenu, QStringLiteral("E"), p + k, {}, kTabla);
            return EjecutaSQL(c.SentenciaBorrado + QStringLiteral(" SEGUROS") + CondicionSeguro(p, k, c), cn,
                              true, QStringLiteral("Eliminar Seguro")) &&
                   EjecutaSQL(QStringLiteral(" UPDATE BIENES SET POLIZA=NULL,COMPANIA=NULL") +
                                  CondicionSeguro(p, k, c),
                              cn, true, QStringLiteral("Eliminar Poliza en Bienes"));
        },
        3, titulo);
}

bool RenumeraSeguro(const QString& anterior, const QString& nuevo, const QString& compania,
                    const QString& titulo, Conexion& cn) {
    const QString viejo = anterior.trimmed(), n = NormalizaPoliza(nuevo), k = compania.trimmed();
    // An invalid new number, or one equal to the trimmed old one, fails with no message.
    if (n.isEmpty() || n == viejo) return false;
    // The clash check looks for the new number under the same company, since the company does not
    // change in a renumber.
    if (LeeSeguro(n, k, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("Ya Existe un Seguro con ese numero"), Icono::Exclamacion,
                                titulo);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // The policy is updated first, then its assets, both selected by the old number. A
            // failure in either fails the whole unit.
            return EjecutaSQL(QStringLiteral(" UPDATE SEGUROS SET POLIZA=") + TextoSQL(n, c) +
                                  CondicionSeguro(viejo, k, c),
                              cn, true, QStringLiteral("Renumerar Seguros")) &&
                   EjecutaSQL(QStringLiteral(" UPDATE BIENES SET POLIZA=") + TextoSQL(n, c) +
                                  CondicionSeguro(viejo, k, c),
                              cn, true, QStringLiteral("Renumerar Seguro en Bienes"));
        },
        3, titulo);
    // The audit is written only on success. Its detail reads "Anterior " + old number + company +
    // " Actual " + new number + company.
    if (ok)
        GrabaAuditoria(kMenu, QStringLiteral("R"), n + k,
                       QStringLiteral("Anterior ") + viejo + k + QStringLiteral(" Actual ") + n + k, kTabla);
    return ok;
}

bool AsignaSeguro(const QString& poliza, const QString& compania, const QStringList& bienes,
                  const QString& titulo, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            // Blank entries in the list are skipped. The policy and company are written trimmed
            // but not normalized.
            for (const QString& bien : bienes) {
                if (bien.trimmed().isEmpty()) continue;
                // The first failed update returns false from the lambda, which fails the unit for
                // every asset in the list.
                if (!EjecutaSQL(QStringLiteral(" UPDATE BIENES SET POLIZA=") + TextoSQL(poliza.trimmed(), c) +
                                    QStringLiteral(",COMPANIA=") + TextoSQL(compania.trimmed(), c) +
                                    QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NUMERO"), bien, c),
                                cn, true, QStringLiteral("Asignacion Seguro en Bienes")))
                    return false;
            }
            return true;
        },
        3, titulo);
    // The outcome is always reported under titulo, whether the unit succeeded or failed.
    Sesion().Port().Mensaje(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Cancelado"),
                            ok ? Icono::Informacion : Icono::Exclamacion, titulo);
    return ok;
}
