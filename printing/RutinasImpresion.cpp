/*
 * Runs one print job through an output object chosen by the job's target kind. AbreListado resets
 * the job and opens the output. SaltaHoja (FinHoja, then NuevaHoja) moves between pages,
 * ImprimeLinea writes each line or row of cells, and CierraListado closes the output and may copy
 * a temporary file where the person chooses. ErrorSalida and Cancelado in the TrabajoImpresion
 * carry a failure from one step to the later ones.
 */
#include "printing/RutinasImpresion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ValoresNumericos.h"
#include "printing/ImpresorasLogicas.h"
#include "printing/ImpresorasRegistro.h"
#include "printing/SalidaArchivo.h"
#include "printing/SalidaDocumento.h"
#include "printing/SalidaPantalla.h"
#include "printing/SalidaPdf.h"
#include "printing/SalidaPlanilla.h"
#include "printing/SalidaPuerto.h"
#include <QDateTime>
#include <QFile>

// The engine works from this copy of the session's port, connection, user, company, directory and
// separators.
EntornoImpresion EntornoDeSesion(AnfitrionImpresion* anfitrion) {
    ContextoSesion& s = Sesion();
    EntornoImpresion e;
    e.port = &s.Port();
    e.anfitrion = anfitrion;
    e.cn = s.conexion.get();
    e.usuario = s.UsuarioActual;
    e.empresa = s.EmpresaActual;
    e.directorioEmpresa = s.DirectorioEmpresa;
    e.formato.separadorDecimal = s.SeparadorDecimal;
    e.formato.separadorLista = s.SeparadorLista;
    return e;
}

namespace {
QString TextoError(int numero, const QString& descripcion) {
    return QStringLiteral("Error Nº: ") + QString::number(numero) + QStringLiteral("\r\n") + descripcion;
}
} // namespace

RutinasImpresion::RutinasImpresion(EntornoImpresion entorno) : e_(std::move(entorno)) {}
RutinasImpresion::~RutinasImpresion() = default;

bool RutinasImpresion::AbreListado(TrabajoImpresion& t) {
    // Counters and flags of a previous run are cleared, so one TrabajoImpresion can serve several
    // listings. The page number Hoja is left as the caller set it.
    t.Renglon = 0;
    t.HojasPantalla = 0;
    t.FilaPlanilla = 0;
    t.ErrorSalida = 0;
    t.Linea.clear();
    t.HojaAbierta = t.HuboHoja = t.Cancelado = t.LimiteAlcanzado = false;
    salida_.reset();
    const QString tipo = t.TipoSalida;
    // Kinds A, C, R and T all go to the plain file writer, which takes the decimal and list
    // separators.
    if (tipo == u"A" || tipo == u"C" || tipo == u"R" || tipo == u"T") {
        salida_ = std::make_unique<SalidaArchivo>(e_.formato);
    } else if (tipo == u"E") {
        salida_ = std::make_unique<SalidaPlanilla>();
    } else if (tipo == u"P") {
        salida_ = std::make_unique<SalidaPantalla>();
    } else if (tipo == u"I") {
        // For printers the definition is loaded first, because its class decides the output. A
        // failed load cancels the job without the wrong-kind message.
        if (!CargaImpresora(t)) {
            t.ErrorSalida = -1;
            t.Cancelado = true;
            return false;
        }
        // Class D writes to a port, and class F gets a base Salida. Any other class needs the host
        // to create the output; without a host, the job ends below as an unknown kind.
        if (t.Clase() == u'D')
            salida_ = std::make_unique<SalidaPuerto>();
        else if (t.Clase() == u'F')
            salida_ = std::make_unique<Salida>(); // fiscal printers are loaded, never printed to
        else if (e_.anfitrion)
            salida_ = e_.anfitrion->CreaSalida(t);
    } else if (tipo == u"W") {
        salida_ = std::make_unique<SalidaDocumento>();
    } else if (tipo == u"F") {
        salida_ = std::make_unique<SalidaPdf>();
    }
    if (!salida_) {
        e_.port->Mensaje(QStringLiteral("Tipo de salida [") + tipo + QStringLiteral("] erroneo."),
                         Icono::Informacion, QStringLiteral("Leer Tabla Impresora"));
        t.ErrorSalida = -1;
        t.Cancelado = true;
        return false;
    }
    // Opening is retried while the person accepts. On cancel the output is dropped; Reintenta has
    // already set Cancelado and ErrorSalida.
    while (!salida_->Abre(t))
        if (!Reintenta(t, QStringLiteral("Error en Impresora"), true)) {
            salida_.reset();
            return false;
        }
    if (tipo == u"I") CambiaLetra(t, QStringLiteral("N"));
    return true;
}

bool RutinasImpresion::Reintenta(TrabajoImpresion& t, const QString& titulo, bool conImpresora) {
    QString texto = TextoError(salida_->NumeroError(), salida_->DescripcionError());
    if (conImpresora && t.TipoSalida == u"I")
        texto += QStringLiteral("\r\nImpresora: ") + t.Descripcion.trimmed() +
                 QStringLiteral("\r\nPuerto: ") + t.Puerto.trimmed();
    // Cancel is the default: an unattended run (command line) must end, not retry for ever.
    if (e_.port->CancelarAceptar(texto, Icono::Error, titulo)) return true;
    t.ErrorSalida = -1;
    t.Cancelado = true;
    return false;
}

void RutinasImpresion::NuevaHoja(TrabajoImpresion& t) {
    // The page number and line count advance even when EnRango says no, so skipped pages still
    // count; only the output calls are skipped.
    t.Hoja += 1;
    t.Renglon = 1;
    t.ErrorSalida = 0;
    t.HojaAbierta = t.HuboHoja = true;
    if (!EnRango(t) || !salida_) return;
    if (!salida_->EmpiezaHoja(t)) {
        e_.port->Mensaje(TextoError(salida_->NumeroError(), salida_->DescripcionError()), Icono::Error,
                         QStringLiteral("Encabezado Impresión"));
        t.ErrorSalida = -1;
        t.Cancelado = true;
        return;
    }
    if (t.FechaHoraUsuario == 1) {
        t.Linea = QStringLiteral("Fecha y Hora Actual : ") +
                  QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                  QStringLiteral(" Usuario : ") + e_.usuario.left(8);
        ImprimeLinea(t);
    }
}

void RutinasImpresion::ImprimeLinea(TrabajoImpresion& t) {
    if (!salida_) return;
    // Cell targets take the row from CeldasListado and neither write nor count a line when the row
    // is empty. Text targets discard the cells.
    if (salida_->UsaCeldas()) {
        const std::vector<CeldaTipada> fila = TomaCeldas(t.CeldasListado);
        if (fila.empty()) return;
        if (EnRango(t))
            while (!salida_->EscribeFila(t, fila))
                if (!Reintenta(t, QStringLiteral("Error en Salida"), false)) return;
    } else {
        t.CeldasListado.clear();
        if (EnRango(t)) {
            // The margin is added as leading spaces only where the output uses one, and a negative
            // margin counts as 0: Margen 3 turns "X" into "   X".
            const QString linea = salida_->UsaMargen() ? QString(qMax(0, t.Margen), u' ') + t.Linea : t.Linea;
            while (!salida_->EscribeLinea(t, linea))
                if (!Reintenta(t, QStringLiteral("Error en Salida"), salida_->UsaMargen())) return;
        }
    }
    t.Renglon += 1;
}

void RutinasImpresion::FinHoja(TrabajoImpresion& t) {
    // An output error cancelled inside ImprimeLinea stops the listing: it is read before reset.
    if (t.ErrorSalida != 0) t.Cancelado = true;
    t.ErrorSalida = 0;
    if (!t.HojaAbierta) return;
    t.HojaAbierta = false;
    if (!EnRango(t) || !salida_ || t.Cancelado) return;
    if (salida_->RellenaHoja()) {
        for (; t.Renglon <= t.LineasHoja; ++t.Renglon)
            while (!salida_->EscribeLinea(t, {}))
                if (!Reintenta(t, QStringLiteral("Error en Salida"), salida_->UsaMargen())) return;
    }
    while (!salida_->TerminaHoja(t))
        if (!Reintenta(t, QStringLiteral("Error en Salida"), salida_->UsaMargen())) return;
    // On screen, with PararPorHoja at 1, the host shows each page as it ends, and a false answer
    // cancels the rest.
    if (t.TipoSalida == u"P" && t.PararPorHoja == 1 && e_.anfitrion &&
        !e_.anfitrion->MuestraPantalla(t, false))
        t.Cancelado = true;
}

bool RutinasImpresion::CierraListado(TrabajoImpresion& t) {
    if (!salida_) return false;
    if (t.ErrorSalida != 0) t.Cancelado = true;
    // Output is kept only when at least one page began and nothing cancelled the job.
    const bool conserva = t.HuboHoja && !t.Cancelado;
    if (t.TipoSalida == u"P") {
        salida_->TerminaHoja(t);
        if (conserva && t.HojasPantalla > 0 && e_.anfitrion) e_.anfitrion->MuestraPantalla(t, true);
    }
    bool cerrado = salida_->Cierra(t, conserva);
    if (!cerrado)
        e_.port->Mensaje(TextoError(salida_->NumeroError(), salida_->DescripcionError()), Icono::Error,
                         QStringLiteral("Error en Salida"));
    // A non-empty Provisorio is a temporary file that the person saves. Type E is offered as a
    // spreadsheet and any other type as a document; a declined dialog leaves guardado false
    // without cancelling.
    const QString provisorio = salida_->Provisorio();
    bool guardado = conserva && cerrado && provisorio.isEmpty();
    if (conserva && !provisorio.isEmpty() && e_.anfitrion) {
        const bool planilla = t.TipoSalida == u"E";
        const QString nombre = e_.anfitrion->ArchivoGuardar(
            planilla ? QStringLiteral("Archivo Excel") : QStringLiteral("Archivo Word"),
            planilla ? QStringLiteral("Excel (*.xlsx)") : QStringLiteral("Documento (*.odt)"),
            e_.directorioEmpresa);
        if (!nombre.isEmpty()) {
            // An existing file at the chosen name is removed first, because QFile::copy does not
            // overwrite.
            QFile::remove(nombre);
            QFile destino(provisorio);
            if (destino.copy(nombre)) {
                t.Archivo = nombre;
                guardado = cerrado;
            } else {
                cerrado = false;
                e_.port->Mensaje(
                    TextoError(destino.error(), destino.errorString() + QStringLiteral(": ") + nombre),
                    Icono::Error, QStringLiteral("Error en Salida"));
            }
        }
    }
    salida_.reset();
    // Output that failed to be written where it was due did not end well; a save the person
    // declined is the person's choice.
    if (conserva && !cerrado) t.Cancelado = true;
    return guardado;
}

void RutinasImpresion::Informa(const QString& texto, const QString& titulo) {
    if (e_.port) e_.port->Mensaje(texto, Icono::Informacion, titulo);
}

void RutinasImpresion::CambiaLetra(TrabajoImpresion& t, const QString& modos) {
    // Letter modes are passed in upper case, so "b" and "B" are the same. With no output open, the
    // call does nothing.
    if (salida_) salida_->CambiaLetra(t, modos.toUpper());
}

bool RutinasImpresion::SaltaHoja(TrabajoImpresion& t) {
    FinHoja(t);
    if (t.Cancelado) return false;
    // After the page numbered HastaHoja, no new page begins: with HastaHoja 3, the listing ends
    // when page 3 closes.
    if (t.HuboHoja && t.Hoja >= t.HastaHoja) {
        t.LimiteAlcanzado = true;
        return false;
    }
    NuevaHoja(t);
    return !t.Cancelado;
}

bool RutinasImpresion::HojaLlena(const TrabajoImpresion& t, int reserva) {
    // Full when no page is open or fewer lines are left than the reserve. LineasHoja 66 with
    // reserva 5 breaks from Renglon 61.
    return !t.HojaAbierta || t.Renglon >= t.LineasHoja - reserva;
}

void RutinasImpresion::Imprime(TrabajoImpresion& t, const QString& linea) {
    t.Linea = linea;
    ImprimeLinea(t);
}

bool RutinasImpresion::CargaImpresora(TrabajoImpresion& t) {
    const QStringList instaladas = e_.anfitrion ? e_.anfitrion->ImpresorasInstaladas() : QStringList();
    // Loops until a usable printer is set or the choice is given up. Each rejected code clears
    // Impresora or asks the host to choose again.
    for (;;) {
        const QString codigo = t.Impresora.trimmed().toUpper();
        if (!CodigoImpresoraValido(codigo) || !e_.cn || !ExisteImpresora(codigo, *e_.cn)) {
            // The loop ends when there is no host, the choice is declined, or the choice moved the
            // job off the printer target.
            if (!e_.anfitrion || !e_.anfitrion->EligeImpresora(t) || t.TipoSalida != u"I") return false;
            continue;
        }
        // A printer must carry this workstation's enabling mark. Without it, the host's printer
        // editor opens and the code is cleared, which sends the next pass to the choice.
        if (LeeImpresoraRegistro(e_.empresa, codigo, {}).isEmpty()) {
            e_.port->Mensaje(QStringLiteral("La impresora [") + codigo +
                                 QStringLiteral("] que desea utilizar no esta\r\n") +
                                 QStringLiteral("habilitada para esta terminal.\r\n") +
                                 QStringLiteral("Por favor seleccione una impresora habilitada."),
                             Icono::Informacion, QStringLiteral("Impresoras"));
            if (e_.anfitrion) e_.anfitrion->EditaImpresoras();
            t.Impresora.clear();
            continue;
        }
        const ImpresoraLogica d = LeeImpresora(codigo, e_.empresa, *e_.cn);
        t.Descripcion = d.descripcion;
        t.Dispositivo = d.clase == u"W" ? d.dispositivo : d.descripcion;
        t.Puerto = d.puerto;
        // Opciones packs class, form, orientation, automatic feed, carriage and lines per inch,
        // with defaults for blanks. A "W" printer with form "T", orientation "L", no feed,
        // carriage "A" and blank lines per inch gives "WTLNA ".
        t.Opciones = d.clase + (d.forma.isEmpty() ? QStringLiteral("M") : d.forma.left(1)) +
                     (d.orientacion.isEmpty() ? QStringLiteral(" ") : d.orientacion.left(1)) +
                     (d.saltoAutomatico ? u'S' : u'N') +
                     (d.carro.isEmpty() ? QStringLiteral("A") : d.carro.left(1)) +
                     (d.lineasPulgada.isEmpty() ? QStringLiteral(" ") : d.lineasPulgada.left(1));
        t.LineasHoja = d.lineas;
        t.Bandeja = d.bandeja.toInt();
        t.TamanoHoja = d.papel.toInt();
        if (d.clase == u"W") {
            t.LetraComprimida = d.fuenteComprimida;
            t.LetraNormal = d.fuenteNormal;
            // Sizes come only from the workstation, and only for the fixed-pitch form.
            t.SizeNormal = t.SizeComprimida = 0;
            if (t.FormaT()) {
                t.SizeNormal = ValorInvariante(
                    LeeImpresoraRegistro(e_.empresa, codigo, QStringLiteral("FontSizeNormal")));
                t.SizeComprimida = ValorInvariante(
                    LeeImpresoraRegistro(e_.empresa, codigo, QStringLiteral("FontSizeComprimida")));
            }
            // A system printer that is not among the installed ones is refused, and the loop asks
            // again.
            if (!instaladas.contains(d.dispositivo)) {
                e_.port->Mensaje(
                    QStringLiteral("La impresora [ ") + codigo + QStringLiteral(" - ") +
                        d.descripcion.trimmed() + QStringLiteral(" ] que desea utilizar\r\n") +
                        QStringLiteral("no está instalada en esta Terminal.\r\n") +
                        QStringLiteral("Por favor instale la impresora o seleccione otra impresora."),
                    Icono::Informacion, QStringLiteral("Impresoras"));
                t.Impresora.clear();
                continue;
            }
        } else if (d.clase == u"D") {
            t.LetraComprimida = d.reducidaOn;
            t.LetraNormal = d.reducidaOff;
            t.ResaltadaOn = d.resaltadaOn;
            t.ResaltadaOff = d.resaltadaOff;
            t.Salto8 = d.salto8;
            t.Salto6 = d.salto6;
        } else {
            t.Marca = d.marca;
            t.Modelo = d.modelo;
            t.PuntoVenta = d.puntoVenta;
            t.Recuadro = d.recuadro ? 1 : 0;
            // Any class other than W and D is loaded as fiscal, with receipt type "C".
            t.Comprobante = QStringLiteral("C");
        }
        t.Impresora = codigo;
        return true;
    }
}
