#include "cli/ComandoAjuste.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "processes/ListadoAjuste.h"
#include "processes/ProcedimientoAjuste.h"
#include "reports/RutinasImpresion.h"
#include <QDate>
#include <QFileInfo>
#include <optional>

const char ComandoAjusteUso[] =
    "  qmt6-cli ajuste-inflacion (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] --hasta DD/MM/AAAA [--indice 1|2|3] [--monetarias]\n"
    "                   [--salida ARCHIVO]\n"
    "      Ajusta los saldos de todas las cuentas al cierre --hasta desde el cierre anterior\n"
    "      --desde, con el R.E.I. de cada una (--monetarias: también de las cuentas monetarias).\n"
    "      Con --salida escribe además el listado (.txt, .csv o .xlsx).\n";

int ComandoAjuste(const ArgumentosCli& a, QTextStream&) {
    DatosAjuste d;
    d.opcion = 2;
    if (!a.posicionales.isEmpty() || !LeeFechaCli(a.Opcion("desde"), d.anterior) ||
        !LeeFechaCli(a.Opcion("hasta"), d.actual))
        return SalidaUso;
    if (!a.Opcion("indice").isEmpty()) {
        bool ok = false;
        d.indice = a.Opcion("indice").trimmed().toInt(&ok);
        if (!ok || d.indice < 1 || d.indice > 3) return SalidaUso;
    }
    d.reiMonetarias = a.opciones.contains(QStringLiteral("monetarias"));
    const QString archivo = a.Opcion("salida").trimmed();
    const QString tipoSalida = TipoSalidaDeArchivo(archivo);
    // The adjustment listing keeps to the plain file targets.
    if (!archivo.isEmpty() && (tipoSalida.isEmpty() || !QStringLiteral("ACE").contains(tipoSalida))) {
        ErrorCli(QStringLiteral("El listado se escribe en archivos .txt, .csv o .xlsx: ") + archivo);
        return SalidaUso;
    }
    if (!archivo.isEmpty()) d.salida = u'A';
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    const QString titulo = TituloAjuste(d.opcion);
    if (const RespuestaAjuste r = ControlaAjuste(d, s.Parametros.AjusteInflacion); !r.Valida()) {
        ErrorCli(titulo + QStringLiteral(": ") + r.mensaje);
        return SalidaRechazo;
    }
    {
        Coeficientes coef(cn, d.indice, d.actual, false);
        if (coef.Iact() == 0 || coef.Indice(PeriodoDe(d.anterior)) == 0)
            ErrorCli(titulo + QStringLiteral(": Indices Faltantes o Erróneos"));
    }
    // Nobody can retry a missing R.E.I. account here: the first prompt gives up.
    if (auto* port = dynamic_cast<InteraccionGuionada*>(&s.Port())) port->respuestas.assign(1, false);
    if (!GuardaFechasAjuste(cn, d.anterior, d.actual)) return SalidaRechazo;

    std::optional<RutinasImpresion> motor;
    std::optional<ListadoAjuste> listado;
    TrabajoImpresion t;
    if (d.Lista()) {
        t.TipoSalida = tipoSalida;
        t.Archivo = QFileInfo(archivo).absoluteFilePath();
        t.FechaListado = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        motor.emplace(EntornoDeSesion(nullptr));
        listado.emplace(*motor, t, s.Parametros.NombreEmpresa, d.indice, s.Parametros.DecimalesImporte);
    }
    ControlProceso control;
    const FinProceso fin = ProcedimientoAjuste(cn, d, control, listado ? &*listado : nullptr);
    ErrorCli(fin == FinProceso::Terminado ? QStringLiteral("Proceso Terminado")
                                          : QStringLiteral("Proceso Interrumpido"));
    return fin == FinProceso::Terminado ? SalidaCorrecta : SalidaRechazo;
}
