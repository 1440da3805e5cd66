/*
 * Runs the four command-line options of the inflation adjustment: the adjustment procedure, direct
 * entry of adjusted balances from a file, the adjustment close and the listing of indices. Each
 * command sets DatosAjuste::opcion to its own number, refuses stray positional arguments and reads
 * the dates and index column through LeeDatos before the company is touched. Inicia then opens the
 * company, runs ControlaAjuste, warns about missing indices and stores the dates, and only when it
 * returns 0 does the command start its process. Fin turns the process's outcome into a message on
 * stderr and the exit status.
 */
#include "cli/ComandoAjuste.h"
#include "accounts/RegistroCuenta.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "printing/RutinasImpresion.h"
#include "processes/CierreAjuste.h"
#include "processes/ListadoAjuste.h"
#include "processes/ProcedimientoAjuste.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <optional>

const char ComandoAjusteUso[] =
    "  qmt6-cli ajuste-inflacion (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] --hasta DD/MM/AAAA [--indice 1|2|3] [--monetarias]\n"
    "                   [--salida ARCHIVO]\n"
    "      Ajusta los saldos de todas las cuentas al cierre --hasta desde el cierre anterior\n"
    "      --desde, con el R.E.I. de cada una (--monetarias: también de las cuentas monetarias).\n"
    "      Con --salida escribe además el listado (.txt, .csv o .xlsx).\n";
// The all-or-nothing rule stated here is kept by ComandoIngresoDirecto, which checks every account
// against the file before IngresosDirectos runs.
const char ComandoIngresoDirectoUso[] =
    "  qmt6-cli ingreso-directo (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] --hasta DD/MM/AAAA [--indice 1|2|3] ARCHIVO\n"
    "      Ingreso Directo: el saldo ajustado de cada cuenta IN o IA, de ARCHIVO con una línea\n"
    "      CUENTA,SALDO[,DD/MM/AAAA] por cuenta (IA: reexpresado desde el mes de valuación). Cada\n"
    "      cuenta IN o IA debe estar en el archivo, y sólo ellas: si no, no graba nada.\n";
const char ComandoCierreAjusteUso[] =
    "  qmt6-cli cierre-ajuste (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] --hasta DD/MM/AAAA [--no-final] [--si]\n"
    "      Cierre de Ajuste: pasa el saldo ajustado actual al anterior (y, salvo --no-final, al del\n"
    "      ejercicio anterior, con los resultados a la cuenta de resultados no asignados), en una\n"
    "      transacción. Sin --si no hace nada.\n";
const char ComandoIndicesAjusteUso[] =
    "  qmt6-cli indices-ajuste (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] --hasta DD/MM/AAAA [--indice 1|2|3] --salida ARCHIVO\n"
    "      Listado de Indices: los meses cuyos índices usará el ajuste del período y su índice\n"
    "      (.txt, .csv o .xlsx).\n";

std::optional<TrabajoImpresion> ListadoEnArchivo(const QString& archivo) {
    // "ACE".contains("") is true, so the empty kind has to be refused on its own; only a kind
    // contained in "ACE" passes, and anything else is a usage error after the message.
    const QString tipo = TipoSalidaDeArchivo(archivo);
    // These listings keep to the plain file targets.
    if (archivo.isEmpty() || tipo.isEmpty() || !QStringLiteral("ACE").contains(tipo)) {
        ErrorCli(QStringLiteral("El listado se escribe en archivos .txt, .csv o .xlsx: ") + archivo);
        return std::nullopt;
    }
    TrabajoImpresion t;
    t.TipoSalida = tipo;
    // The name is resolved against the current directory here, so a relative --salida names a file
    // beside where the command was run.
    t.Archivo = QFileInfo(archivo).absoluteFilePath();
    t.FechaListado = FechaDiaMesAnio(Hoy());
    return t;
}

namespace {

// The dates and the index column every option takes; false on a malformed one.
bool LeeDatos(const ArgumentosCli& a, DatosAjuste& d) {
    // Both dates must be readable by LeeFechaCli; a refused one makes the caller return SalidaUso
    // before any company is opened.
    if (!LeeFechaCli(a.Opcion("desde"), d.anterior) || !LeeFechaCli(a.Opcion("hasta"), d.actual))
        return false;
    // Without --indice the index column keeps whatever value DatosAjuste starts with.
    if (a.Opcion("indice").isEmpty()) return true;
    bool ok = false;
    // --indice must parse as an integer from 1 to 3: "2" is accepted, while "4" or "x" make the
    // command a usage error.
    d.indice = a.Opcion("indice").trimmed().toInt(&ok);
    return ok && d.indice >= 1 && d.indice <= 3;
}

// The company opened, the start's checks and the dates stored as the form does; 0 to go on.
int Inicia(const ArgumentosCli& a, DatosAjuste& d) {
    // A nonzero status from AbreEmpresaCli is passed through unchanged.
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    const QString titulo = TituloAjuste(d.opcion);
    // ControlaAjuste checks the dates against the company's adjustment parameters; its message is
    // prefixed with the title of this option, so the user sees which command refused.
    if (const RespuestaAjuste r = ControlaAjuste(d, s.Parametros.AjusteInflacion); !r.Valida()) {
        ErrorCli(titulo + QStringLiteral(": ") + r.mensaje);
        return SalidaRechazo;
    }
    {
        // Held in a block of its own, so the coefficients are gone before the dates are stored. A
        // zero current index, or a zero index for the period of --desde, only warns; the run goes
        // on.
        Coeficientes coef(cn, d.indice, d.actual, false);
        if (coef.Iact() == 0 || coef.Indice(PeriodoDe(d.anterior)) == 0)
            ErrorCli(titulo + QStringLiteral(": Indices Faltantes o Erróneos"));
    }
    // The dates are stored even after the index warning; a failed store refuses the whole command.
    return GuardaFechasAjuste(cn, d.anterior, d.actual) ? SalidaCorrecta : SalidaRechazo;
}

int Fin(FinProceso fin) {
    // Both outcomes are reported on stderr, leaving `salida` free for data; only Terminado exits
    // with 0.
    ErrorCli(fin == FinProceso::Terminado ? QStringLiteral("Proceso Terminado")
                                          : QStringLiteral("Proceso Interrumpido"));
    return fin == FinProceso::Terminado ? SalidaCorrecta : SalidaRechazo;
}

// "CUENTA,SALDO[,DD/MM/AAAA]" per line; none, after the message, when a line is not one.
std::optional<QHash<QString, IngresoDirecto>> LeeIngresos(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ErrorCli(QStringLiteral("No se pudo abrir el archivo ") + ruta);
        return std::nullopt;
    }
    QHash<QString, IngresoDirecto> ingresos;
    // n counts blank lines too, so the number in a message is the line's place in the file.
    for (int n = 1; !f.atEnd(); ++n) {
        const QString linea = QString::fromUtf8(f.readLine()).trimmed();
        if (linea.isEmpty()) continue;
        const QStringList campos = linea.split(u',');
        // value() lets a line with fewer fields reach the parsers with empty text instead of
        // indexing past the list.
        const std::optional<Importe> saldo = Importe::DeTexto(campos.value(1).trimmed());
        IngresoDirecto i;
        const QString cuenta = campos[0].trimmed();
        // A line with more than three fields, an empty account, an amount Importe::DeTexto
        // refuses, a date LeeFechaCli refuses or an account already seen stops the whole read; no
        // partial set is returned.
        if (campos.size() > 3 || cuenta.isEmpty() || !saldo ||
            !LeeFechaCli(campos.value(2).trimmed(), i.valuacion) || ingresos.contains(cuenta)) {
            ErrorCli(QStringLiteral("Línea %1 de %2 inválida: ").arg(n).arg(ruta) + linea);
            return std::nullopt;
        }
        i.saldo = *saldo;
        ingresos.insert(cuenta, i);
    }
    return ingresos;
}

} // namespace

int ComandoAjuste(const ArgumentosCli& a, QTextStream&) {
    DatosAjuste d;
    // Option 2 names the procedure to TituloAjuste, ControlaAjuste and the rest of the adjustment
    // code.
    d.opcion = 2;
    if (!a.posicionales.isEmpty() || !LeeDatos(a, d)) return SalidaUso;
    d.reiMonetarias = a.opciones.contains(QStringLiteral("monetarias"));
    const QString archivo = a.Opcion("salida").trimmed();
    std::optional<TrabajoImpresion> t;
    // The listing file is checked before the company is opened, so a bad extension is a usage
    // error with no work done; 'A' in d.salida sends the listing to that file.
    if (!archivo.isEmpty()) {
        t = ListadoEnArchivo(archivo);
        if (!t) return SalidaUso;
        d.salida = u'A';
    }
    if (const int estado = Inicia(a, d)) return estado;
    ContextoSesion& s = Sesion();
    // Nobody can retry a missing R.E.I. account here: the first prompt gives up.
    if (auto* port = dynamic_cast<InteraccionGuionada*>(&s.Port())) port->respuestas.assign(1, false);
    // Both exist only with --salida, and ProcedimientoAjuste gets a null listing otherwise. motor
    // is declared first so that it outlives listado, which is built from it.
    std::optional<RutinasImpresion> motor;
    std::optional<ListadoAjuste> listado;
    if (t) {
        motor.emplace(EntornoDeSesion(nullptr));
        listado.emplace(*motor, *t, s.Parametros.NombreEmpresa, d.indice, s.Parametros.DecimalesImporte);
    }
    ControlProceso control;
    return Fin(ProcedimientoAjuste(s.ConexionPrincipal(), d, control, listado ? &*listado : nullptr));
}

int ComandoIngresoDirecto(const ArgumentosCli& a, QTextStream&) {
    DatosAjuste d;
    d.opcion = 1;
    // The single positional argument is the balances file. It is read before the company is
    // opened, so a malformed file fails without touching the company.
    if (a.posicionales.size() != 1 || !LeeDatos(a, d)) return SalidaUso;
    const std::optional<QHash<QString, IngresoDirecto>> ingresos = LeeIngresos(a.posicionales[0]);
    if (!ingresos) return SalidaRechazo;
    if (const int estado = Inicia(a, d)) return estado;
    Conexion& cn = Sesion().ConexionPrincipal();
    // The whole file is checked before the first balance is written: no run stops half done.
    const std::optional<std::vector<RegistroCuenta>> cuentas = CuentasIngresoDirecto(cn);
    if (!cuentas) return Fin(FinProceso::Interrumpido);
    QStringList faltan, malas;
    QHash<QString, QString> codigos;
    // codigos holds every IN or IA account by trimmed number, trimmed on both sides so padding
    // never hides a match; the second loop uses it to find file entries that are not such
    // accounts.
    for (const RegistroCuenta& c : *cuentas) {
        codigos.insert(c.NROCUENTA.trimmed(), c.CODAJUSTE);
        const auto i = ingresos->constFind(c.NROCUENTA.trimmed());
        if (i == ingresos->cend())
            faltan << c.NROCUENTA.trimmed();
        else if (!IngresoAceptable(c.CODAJUSTE, *i, d.actual))
            malas << c.NROCUENTA.trimmed();
    }
    for (auto i = ingresos->cbegin(); i != ingresos->cend(); ++i)
        if (!codigos.contains(i.key())) malas << i.key();
    if (!faltan.isEmpty())
        ErrorCli(QStringLiteral("Faltan en el archivo las cuentas IN o IA: ") + faltan.join(u' '));
    if (!malas.isEmpty())
        ErrorCli(QStringLiteral("Cuentas que no son IN ni IA, o con Fecha Mayor a la Fecha de Cierre o "
                                "Inválida: ") +
                 malas.join(u' '));
    // Both lists are printed before refusing, so one run names every problem at once.
    if (!faltan.isEmpty() || !malas.isEmpty()) return SalidaRechazo;
    ControlProceso control;
    return Fin(
        IngresosDirectos(cn, d, control, [&](const RegistroCuenta& c) -> std::optional<IngresoDirecto> {
            return ingresos->value(c.NROCUENTA.trimmed());
        }));
}

int ComandoCierreAjuste(const ArgumentosCli& a, QTextStream&) {
    DatosAjuste d;
    d.opcion = 3;
    if (!a.posicionales.isEmpty() || !LeeDatos(a, d)) return SalidaUso;
    // The run is final unless --no-final is given.
    d.final = !a.opciones.contains(QStringLiteral("no-final"));
    if (const int estado = Inicia(a, d)) return estado;
    ContextoSesion& s = Sesion();
    // The scripted interaction's only answer is whether --si was given, so the question below is
    // answered yes only with --si; without it the command refuses and nothing is closed.
    if (auto* port = dynamic_cast<InteraccionGuionada*>(&s.Port()))
        port->respuestas.assign(1, a.opciones.contains(QStringLiteral("si")));
    if (!s.Port().Pregunta(QStringLiteral("Está Seguro?"), TituloAjuste(3), false)) return SalidaRechazo;
    ControlProceso control;
    return Fin(CierreAjuste(s.ConexionPrincipal(), d, control));
}

int ComandoIndicesAjuste(const ArgumentosCli& a, QTextStream&) {
    DatosAjuste d;
    d.opcion = 4;
    if (!a.posicionales.isEmpty() || !LeeDatos(a, d)) return SalidaUso;
    // --salida is required here: an empty name fails in ListadoEnArchivo and is a usage error.
    std::optional<TrabajoImpresion> t = ListadoEnArchivo(a.Opcion("salida").trimmed());
    if (!t) return SalidaUso;
    if (const int estado = Inicia(a, d)) return estado;
    Conexion& cn = Sesion().ConexionPrincipal();
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    // The months between --desde and --hasta are looked up first and then listed with the chosen
    // index column; a failed listing reports Interrumpido.
    const bool ok = ListadoIndices(motor, *t, MesesIndices(cn, d.anterior, d.actual), d.indice, cn);
    return Fin(ok ? FinProceso::Terminado : FinProceso::Interrumpido);
}
