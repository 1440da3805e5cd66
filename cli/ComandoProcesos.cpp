/*
 * Runs the batch processes over entries from the command line: purge, reversal, repetition,
 * year-end closing and translation. Each public command only builds a DatosCierres carrying its
 * option number (1, 5, 6, 2 or 7) and hands it to Ejecuta. Ejecuta parses and checks the options,
 * opens the company, checks that the option is enabled for the user and lets PreparaCierres
 * validate the data. It then asks for confirmation and runs either the translation with its
 * listing or the closing processes. Parsing comes before the company is opened, so malformed
 * options fail without touching the database.
 */
#include "cli/ComandoProcesos.h"
#include "cli/ComandoAjuste.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "printing/RutinasImpresion.h"
#include "processes/ReglasCierres.h"
#include <QDate>

const char ComandoDepuraUso[] =
    "  qmt6-cli depura (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--hasta DD/MM/AAAA]\n"
    "                  [--presupuesto] [--si]\n"
    "      Borra los asientos hasta la fecha (sin --hasta, todos, si la empresa permite la\n"
    "      depuración total) sin tocar los saldos. Sin --si no borra nada.\n";
const char ComandoRevierteUso[] =
    "  qmt6-cli revierte (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--desde DD/MM/AAAA]\n"
    "                    --hasta DD/MM/AAAA [--asiento-desde N] [--asiento-hasta N] --fecha DD/MM/AAAA\n"
    "                    [--asiento N] [--presupuesto] [--si]\n"
    "      Genera a --fecha, numerada desde --asiento (el próximo libre si falta), la reversión de\n"
    "      cada asiento marcado para revertir. Sin --si no genera nada.\n";
const char ComandoRepiteUso[] = "  qmt6-cli repite (las opciones de revierte)\n"
                                "      Genera la copia de cada asiento marcado para repetir.\n";
const char ComandoCierreUso[] =
    "  qmt6-cli cierre (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] --hasta DD/MM/AAAA\n"
    "                  --apertura DD/MM/AAAA --asiento N --comprobante-cierre XX\n"
    "                  --comprobante-apertura XX [--modo S|N|I] [--asiento-apertura N]\n"
    "                  [--presupuesto] [--si]\n"
    "      Genera los asientos de cierre del ejercicio a --hasta y los de apertura a --apertura,\n"
    "      numerados desde --asiento; --modo S también el ajuste por inflación y su reversión,\n"
    "      I sólo el ajuste, N (el valor por omisión) ninguno de los dos. La apertura lleva el\n"
    "      número --asiento-apertura (sin él: 000001, o el próximo libre con Control Astos KVT).\n"
    "      Sin --si no genera nada.\n";
const char ComandoTraslacionUso[] =
    "  qmt6-cli traslacion (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                  --hasta DD/MM/AAAA --asiento N --comprobante XX --cotizacion1 T1\n"
    "                  --cotizacion2 T2 [--nivel L|E|A] [--lista] --salida ARCHIVO [--presupuesto] [--si]\n"
    "      Generación de Traslación: reexpresa los saldos al cambio T1 (T2 en las cuentas con\n"
    "      cotización 2), lista las diferencias en ARCHIVO (.txt, .csv o .xlsx) y las asienta\n"
    "      contra las cuentas de balanceo (--lista: sólo el listado). --nivel L reexpresa las\n"
    "      cuentas en moneda extranjera (omisión), E las de moneda local, A ambas. Sin --si no\n"
    "      hace nada.\n";

namespace {

// The confirmation the form asks and the process's own question.
constexpr int kPreguntasProceso = 2;

int Ejecuta(const ArgumentosCli& a, DatosCierres d) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    // All three dates are read for every option; any one that LeeFechaCli rejects is a usage
    // error.
    if (!LeeFechaCli(a.Opcion("desde"), d.desde) || !LeeFechaCli(a.Opcion("hasta"), d.hasta) ||
        !LeeFechaCli(a.Opcion("fecha"), d.fechaGen))
        return SalidaUso;
    d.nroDesde = a.Opcion("asiento-desde");
    d.nroHasta = a.Opcion("asiento-hasta");
    d.asientoInicial = a.Opcion("asiento");
    // Option 2 is the closing. --modo, trimmed and upper-cased, must be empty, S, N or I, and
    // defaults to N, so " i " becomes I. Closing numbers start at --asiento, which is why
    // nroCierre copies asientoInicial.
    if (d.opcion == 2) {
        const QString modo = a.Opcion("modo").trimmed().toUpper();
        if (!modo.isEmpty() && modo != u"S" && modo != u"N" && modo != u"I") return SalidaUso;
        if (!LeeFechaCli(a.Opcion("apertura"), d.fechaApertura)) return SalidaUso;
        d.modoAjuste = modo.isEmpty() ? u'N' : modo.at(0);
        d.nroCierre = d.asientoInicial;
        d.codigoCierre = a.Opcion("comprobante-cierre");
        d.codigoApertura = a.Opcion("comprobante-apertura");
        d.asientoApertura = a.Opcion("asiento-apertura");
    }
    std::optional<TrabajoImpresion> t;
    if (d.opcion == 7) {
        const QString nivel = a.Opcion("nivel").trimmed().toUpper();
        if (!nivel.isEmpty() && nivel != u"L" && nivel != u"E" && nivel != u"A") return SalidaUso;
        d.nivel = nivel.isEmpty() ? u'L' : nivel.at(0);
        d.nroCierre = a.Opcion("asiento");
        d.codigoCierre = a.Opcion("comprobante");
        bool ok1 = false, ok2 = false;
        d.cotizacion1 = a.Opcion("cotizacion1").trimmed().toDouble(&ok1);
        d.cotizacion2 = a.Opcion("cotizacion2").trimmed().toDouble(&ok2);
        if (!ok1 || !ok2) return SalidaUso;
        // With --lista the entries are not generated. A --salida name that ListadoEnArchivo
        // rejects yields no job and so a usage error.
        d.generaTraslacion = !a.opciones.contains(QStringLiteral("lista"));
        t = ListadoEnArchivo(a.Opcion("salida").trimmed());
        if (!t) return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    // --presupuesto selects the CJ side; without it the CI side is used.
    const LadoCierres lado = LadoDeCierres(
        a.opciones.contains(QStringLiteral("presupuesto")) ? QStringLiteral("CJ") : QStringLiteral("CI"));
    const QString titulo = TituloOpcion(d.opcion);
    if (!OpcionHabilitada(cn, lado, d.opcion)) {
        ErrorCli(titulo + QStringLiteral(": Opción No habilitada para el usuario."));
        return SalidaRechazo;
    }
    // The form's double click on "A&siento": the next free number at the date.
    if (d.opcion != 2 && d.opcion != 7 && d.asientoInicial.trimmed().isEmpty() && d.fechaGen)
        d.asientoInicial = ProximoAsiento(cn, d.fechaGen, lado.familia->cabecera);
    if (const RespuestaCierres r = PreparaCierres(cn, lado, d); !r.Valida()) {
        // A response with an empty title of its own is reported under the option's title.
        ErrorCli((r.titulo.isEmpty() ? titulo : r.titulo) + QStringLiteral(": ") + r.mensaje);
        return SalidaRechazo;
    }
    // With --si and a scripted interaction port, both expected answers are preloaded as yes: the
    // confirmation below and the process's own question. Without --si nothing is preloaded.
    if (auto* port = dynamic_cast<InteraccionGuionada*>(&s.Port());
        port && a.opciones.contains(QStringLiteral("si")))
        port->respuestas.assign(kPreguntasProceso, true);
    // A declined confirmation returns the rejection status before the process runs.
    if (!s.Port().Pregunta(QStringLiteral("Está Seguro?"), titulo, false)) return SalidaRechazo;
    ControlProceso control;
    FinProceso fin;
    // Only option 7 builds a print job, so t also selects the translation path. Its listing is
    // dated today before Traslacion runs.
    if (t) {
        t->FechaListado = FechaDiaMesAnio(Hoy());
        RutinasImpresion motor(EntornoDeSesion(nullptr));
        fin = Traslacion(cn, lado, PedidoDeTraslacion(d), motor, *t, control);
    } else {
        fin = EjecutaCierres(cn, lado, d, control);
    }
    // The end message goes through ErrorCli either way; only FinProceso::Terminado counts as
    // success.
    ErrorCli(fin == FinProceso::Terminado ? QStringLiteral("Proceso Terminado")
                                          : QStringLiteral("Proceso Interrumpido"));
    return fin == FinProceso::Terminado ? SalidaCorrecta : SalidaRechazo;
}

// Default data carrying only the process number, which is what selects the branches in Ejecuta.
DatosCierres Opcion(int opcion) {
    DatosCierres d;
    d.opcion = opcion;
    return d;
}

} // namespace

int ComandoDepura(const ArgumentosCli& a, QTextStream&) {
    return Ejecuta(a, Opcion(1));
}

int ComandoRevierte(const ArgumentosCli& a, QTextStream&) {
    return Ejecuta(a, Opcion(5));
}

int ComandoRepite(const ArgumentosCli& a, QTextStream&) {
    return Ejecuta(a, Opcion(6));
}

int ComandoCierre(const ArgumentosCli& a, QTextStream&) {
    return Ejecuta(a, Opcion(2));
}

// The output stream is unused; the translation listing goes to the file named by --salida.
int ComandoTraslacion(const ArgumentosCli& a, QTextStream&) {
    return Ejecuta(a, Opcion(7));
}
