/*
 * Implements two commands: dialecto prints a statement as AdaptaSQL rewrites it for a named
 * product, and sql runs one read on an opened company and writes its rows as CSV. The sql path
 * checks the text with ConsultaUnica before opening the company, then opens it with
 * AbreEmpresaCli, checks the menu permission, checks the rewritten text again, and only then runs
 * it under a LecturaProtegida. Each refusal writes its message through ErrorCli and returns
 * SalidaRechazo. A wrong count of positional arguments returns SalidaUso, and EjecutaComandoCli
 * closes whatever company was opened.
 */
#include "cli/ComandosBase.h"
#include "app/SesionEmpresa.h"
#include "cli/ConsultaLectura.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/LecturaProtegida.h"
#include "data/Recordset.h"

const char ComandoDialectoUso[] = "  qmt6-cli dialecto --motor MOTOR \"SENTENCIA\"\n"
                                  "      Muestra la sentencia tal como se ejecuta en ese motor (SQLITE, "
                                  "POSTGRESQL, MYSQL, FIREBIRD, ...).\n";

const char ComandoSqlUso[] =
    "  qmt6-cli sql (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] \"SELECT ...\"\n"
    "      Ejecuta una consulta (un solo SELECT) en la base de la empresa, en una transacción de sólo\n"
    "      lectura que siempre se deshace, y la escribe en formato CSV. El usuario necesita permiso\n"
    "      para Consultas SQL. Si la empresa exige ingresar, la contraseña se toma de QMT6_CLAVE.\n"
    "      --espera N: segundos que espera a un registro bloqueado por otra terminal (60).\n"
    "      La contraseña de la base, si Qmt6Base.ini no la tiene, se toma de QMT6_CLAVE_BD.\n";

int ComandoDialecto(const ArgumentosCli& a, QTextStream& salida) {
    const QString motor = a.Opcion("motor").trimmed().toUpper();
    // The product name is trimmed and upper-cased, so "sqlite " and "SQLITE" are the same. A
    // missing --motor, or anything other than exactly one statement, is a usage error.
    if (motor.isEmpty() || a.posicionales.size() != 1) return SalidaUso;
    salida << AdaptaSQL(a.posicionales.first(), motor) << '\n';
    return SalidaCorrecta;
}

int ComandoSql(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.size() != 1) return SalidaUso;
    const QString rechazo = QStringLiteral(
        "Sólo se admite una consulta: un SELECT, sin comentarios, sin otra sentencia y sin modificar datos.");
    // The text is checked before the company is opened, so a refused text never reads the users
    // file or writes a login audit.
    const std::optional<QString> consulta = ConsultaUnica(a.posicionales.first());
    if (!consulta) {
        ErrorCli(rechazo);
        return SalidaRechazo;
    }
    // AbreEmpresaCli returns 0 on success, so any nonzero status is its refusal and is passed back
    // unchanged.
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    if (!PermisoMenuCli(QStringLiteral("FRMConsultaSQL"), {}, QStringLiteral("Consultas SQL")))
        return SalidaRechazo;
    Conexion& cn = *s.conexion;
    // What reaches the database is the statement rewritten for the product: it is checked too.
    QString sql = *consulta;
    if (!ConsultaUnica(AdaptaSQL(sql, cn.Motor()))) {
        ErrorCli(rechazo);
        return SalidaRechazo;
    }
    // This object stays alive until the function returns, so the read and every CSV line written
    // from it happen while it is in scope.
    const LecturaProtegida lectura(cn, QStringLiteral("Consultas SQL"));
    // Two outcomes are kept apart. A product where a read-only read cannot be ensured is reported
    // here with its name. A mode that fails to start, checked next, writes no message of its own
    // here.
    if (lectura.NoAdmitida()) {
        ErrorCli(QStringLiteral("Con la base ") + cn.Motor() +
                 QStringLiteral(" no puede asegurarse que la consulta sólo lea: no se ejecuta."));
        return SalidaRechazo;
    }
    // A mode the product refuses to start leaves the read unrun.
    if (!lectura.Activa()) return SalidaRechazo;
    Recordset rs;
    AbreRecordset(rs, sql, cn);
    QStringList nombres;
    // The header line comes from the field names, so it is written even when the result has no
    // rows.
    for (int i = 0; i < rs.CantidadCampos(); ++i)
        nombres << rs.NombreCampo(i);
    salida << LineaCsv(nombres);
    for (; !rs.Eof(); rs.Siguiente()) {
        QStringList valores;
        for (int i = 0; i < rs.CantidadCampos(); ++i)
            valores << TextoCsv(rs.Valor(i));
        salida << LineaCsv(valores);
    }
    return SalidaCorrecta;
}
