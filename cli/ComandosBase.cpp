#include "cli/ComandosBase.h"
#include "app/SesionEmpresa.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ErrorBD.h"
#include "data/ProductoBD.h"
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

const char ComandoTablasBDUso[] =
    "  qmt6-cli tablas-bd (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--tabla TABLA]\n"
    "      Lista en formato CSV las tablas de la base de la empresa; con --tabla, las columnas de esa\n"
    "      tabla (campo, tipo, longitud), los índices de cada una y si forma parte de la clave primaria.\n"
    "      El usuario necesita permiso para Consultas SQL.\n";

int ComandoDialecto(const ArgumentosCli& a, QTextStream& salida) {
    const QString motor = a.Opcion("motor").trimmed().toUpper();
    if (motor.isEmpty() || a.posicionales.size() != 1) return SalidaUso;
    salida << AdaptaSQL(a.posicionales.first(), motor) << '\n';
    return SalidaCorrecta;
}

int ComandoSql(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.size() != 1) return SalidaUso;
    const std::optional<QString> consulta = ConsultaUnica(a.posicionales.first());
    if (!consulta) {
        ErrorCli(TextoConsultaNoUnica());
        return SalidaRechazo;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    if (!PermisoMenuCli(QStringLiteral("FRMConsultaSQL"), {}, QStringLiteral("Consultas SQL")))
        return SalidaRechazo;
    Conexion& cn = *s.conexion;
    // What reaches the database is the statement rewritten for the product: it is checked too.
    QString sql = *consulta;
    if (!ConsultaUnica(AdaptaSQL(sql, cn.Motor()))) {
        ErrorCli(TextoConsultaNoUnica());
        return SalidaRechazo;
    }
    if (InicioSoloLectura(Producto(cn.Motor())).isEmpty()) {
        ErrorCli(TextoSinSoloLectura(cn.Motor()));
        return SalidaRechazo;
    }
    // A mode the product refuses to start leaves the read unrun.
    const LecturaProtegida lectura(cn, QStringLiteral("Consultas SQL"));
    if (!lectura.Activa()) return SalidaRechazo;
    Recordset rs;
    AbreRecordset(rs, sql, cn);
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
    return SalidaCorrecta;
}

int ComandoTablasBD(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    if (!PermisoMenuCli(QStringLiteral("FRMConsultaSQL"), {}, QStringLiteral("Consultas SQL")))
        return SalidaRechazo;
    Conexion& cn = *Sesion().conexion;
    ErrorBD error;
    const QStringList tablas = TablasDelCatalogo(cn, &error);
    if (!error.numero.isEmpty() || !error.descripcion.isEmpty()) {
        ErrorCli(TextoError(error));
        return SalidaRechazo;
    }
    if (!a.opciones.contains(QStringLiteral("tabla"))) {
        salida << LineaCsv({QStringLiteral("Tabla")});
        for (const QString& t : tablas)
            salida << LineaCsv({t});
        return SalidaCorrecta;
    }
    QString tabla;
    for (const QString& t : tablas)
        if (t.compare(a.Opcion("tabla").trimmed(), Qt::CaseInsensitive) == 0) tabla = t;
    if (tabla.isEmpty()) {
        ErrorCli(QStringLiteral("La tabla ") + a.Opcion("tabla") + QStringLiteral(" no existe en la base."));
        return SalidaRechazo;
    }
    std::vector<ColumnaCatalogo> columnas;
    std::vector<ColumnaIndice> indices;
    if (!ColumnasDelCatalogo(cn, tabla, columnas) || !IndicesDelCatalogo(cn, tabla, indices))
        return SalidaRechazo;
    salida << LineaCsv({QStringLiteral("Campo"), QStringLiteral("Tipo"), QStringLiteral("Longitud"),
                        QStringLiteral("Indices"), QStringLiteral("Primaria")});
    for (const ColumnaCatalogo& c : columnas) {
        QStringList suyos;
        bool primaria = false;
        for (const ColumnaIndice& i : indices) {
            if (i.campo.compare(c.nombre, Qt::CaseInsensitive) != 0) continue;
            suyos << i.indice;
            primaria = primaria || i.primaria;
        }
        salida << LineaCsv({c.nombre, c.tipo, c.longitud, suyos.join(u' '),
                            primaria ? QStringLiteral("Si") : QStringLiteral("No")});
    }
    return SalidaCorrecta;
}
