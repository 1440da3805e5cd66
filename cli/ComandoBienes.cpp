#include "cli/ComandoBienes.h"
#include "assets/RegistroBien.h"
#include "cli/ComandoBienesAsientos.h"
#include "cli/ComandoBienesCalcula.h"
#include "cli/ComandoBienesCierre.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"

const char ComandoBienesUso[] =
    "  qmt6-cli bienes (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "      Los bienes de activo fijo en CSV por número: descripción y, para el libro contable y el\n"
    "      impositivo, fechas de incorporación y de baja, costo de origen, valor actualizado y\n"
    "      amortizaciones acumuladas (moneda local).\n"
    "  qmt6-cli bienes calcula (--directorio DIR | --empresa NOMBRE) --libro C|I --hasta DD/MM/AAAA\n"
    "      [--desde-bien N] [--hasta-bien N]\n"
    "      Cálculo de amortizaciones y actualización por índices del libro hasta la fecha, desde el\n"
    "      fin del período anterior de los datos de activo fijo; los mensajes van a "
    "stderr.\n"
    "  qmt6-cli bienes cierre (--directorio DIR | --empresa NOMBRE) --libro C|I [--copia BNOMBRE]\n"
    "                   [--desde-bien N] [--hasta-bien N]\n"
    "      Cierra el período de activo fijo del libro contable (C) o impositivo (I); con copias en\n"
    "      el cierre copia antes la tabla de bienes en BNOMBRE (por omisión B + "
    "DDMMAAAAHHMM).\n" USO_BIENES_ASIENTOS;

namespace {
QString TextoFecha(Fecha f) {
    return f == 0 ? QString() : FechaADate(f).toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

int ComandoBienes(const ArgumentosCli& a, QTextStream& salida) {
    if (a.posicionales.value(0) == u"calcula") return ComandoBienesCalcula(a, salida);
    if (a.posicionales.value(0) == u"asientos") return ComandoBienesAsientos(a, salida);
    if (a.posicionales.value(0) == u"cierre") return ComandoBienesCierre(a, salida);
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const int d = Sesion().Parametros.DecimalesImporte;
    salida << LineaCsv(
        {QStringLiteral("NUMERO"), QStringLiteral("DESCRIPCION"), QStringLiteral("FECHAINCORPC"),
         QStringLiteral("FECHABAJAC"), QStringLiteral("COSTOORIGMLC"), QStringLiteral("VALORACTACTC"),
         QStringLiteral("AMORTACUMMLC"), QStringLiteral("FECHAINCORPI"), QStringLiteral("FECHABAJAI"),
         QStringLiteral("COSTOORIGMLI"), QStringLiteral("VALORACTACTI"), QStringLiteral("AMORTACUMMLI")});
    Conexion& cn = Sesion().ConexionPrincipal();
    Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM BIENES ORDER BY NUMERO");
    AbreRecordset(rs, sql, cn);
    RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
    for (; ProcesaBien(rs, b, cn); rs.Siguiente())
        salida << LineaCsv({b.NUMERO.trimmed(), b.DESCRIPCION.trimmed(), TextoFecha(b.FECHAINCORPC),
                            TextoFecha(b.FECHABAJAC), b.COSTOORIGMLC.Texto(d), b.VALORACTACTC.Texto(d),
                            b.AMORTACUMMLC.Texto(d), TextoFecha(b.FECHAINCORPI), TextoFecha(b.FECHABAJAI),
                            b.COSTOORIGMLI.Texto(d), b.VALORACTACTI.Texto(d), b.AMORTACUMMLI.Texto(d)});
    return SalidaCorrecta;
}
