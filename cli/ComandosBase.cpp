#include "cli/ComandosBase.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include <QRegularExpression>

const char ComandoDialectoUso[] = "  qmt6-cli dialecto --motor MOTOR \"SENTENCIA\"\n"
                                  "      Muestra la sentencia tal como se ejecuta en ese motor (SQLITE, "
                                  "POSTGRESQL, MYSQL, FIREBIRD, ...).\n";

const char ComandoSqlUso[] =
    "  qmt6-cli sql (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] \"SELECT ...\"\n"
    "      Ejecuta una consulta en la base de la empresa y la escribe en formato CSV. Si la empresa\n"
    "      exige ingresar, la contraseña del usuario se toma de QMT6_CLAVE.\n"
    "      La contraseña de la base, si Qmt6Base.ini no la tiene, se toma de QMT6_CLAVE_BD.\n";

int ComandoDialecto(const ArgumentosCli& a, QTextStream& salida) {
    const QString motor = a.Opcion("motor").trimmed().toUpper();
    if (motor.isEmpty() || a.posicionales.size() != 1) return 2;
    salida << AdaptaSQL(a.posicionales.first(), motor) << '\n';
    return 0;
}

bool EsUnaSolaConsulta(const QString& sql) {
    QString t = sql.trimmed();
    while (t.endsWith(u';'))
        t = t.chopped(1).trimmed();
    QChar comilla;
    for (const QChar c : t) {
        if (!comilla.isNull()) {
            if (c == comilla) comilla = QChar();
        } else if (c == u'\'' || c == u'"') {
            comilla = c;
        } else if (c == u';') {
            return false;
        }
    }
    const QString inicio = t.section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
    return comilla.isNull() && (inicio == u"SELECT" || inicio == u"WITH");
}

int ComandoSql(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.size() != 1) return 2;
    QString sql = a.posicionales.first().trimmed();
    if (!EsUnaSolaConsulta(sql)) {
        ErrorCli(QStringLiteral("Sólo se admite una sentencia SELECT."));
        return 3;
    }
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    if (const int estado = AbreEmpresaCli(a)) return estado;
    Recordset rs;
    AbreRecordset(rs, sql, *Sesion().conexion);
    QStringList nombres;
    for (int i = 0; i < rs.CantidadCampos(); ++i)
        nombres << rs.NombreCampo(i);
    salida << LineaCsv(nombres);
    for (; !rs.Eof(); rs.Siguiente()) {
        QStringList valores;
        for (int i = 0; i < rs.CantidadCampos(); ++i)
            valores << TextoCsv(rs.Valor(i));
        salida << LineaCsv(valores);
    }
    return 0;
}
