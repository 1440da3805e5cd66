/*
 * Exports grid rows either to a spreadsheet or to a delimited or HTML file. Shared helpers choose
 * the rows (all, selected or active) and walk them. They also map the marked columns to result
 * fields with their visible titles, ask for the target file and confirm the count. ProcesoExcel
 * writes typed cells through the printing routines, with progress and interruption. ProcesoArchivo
 * writes the text the grid shows through a SalidaArchivo or a SalidaHtml. In both, a grid read
 * that stops short is reported as an incomplete export.
 */
#include "ui/ExportaGrilla.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "printing/OpcionesSalida.h"
#include "printing/SalidaHtml.h"
#include "ui/GrillaModelo.h"
#include <QDateTime>
#include <QFileInfo>
#include <QSet>

namespace {

// A value as the grid keeps it, as a typed cell: a timestamp with a time of day is written as
// the grid shows it, the cells having no time.
CeldaTipada CeldaDeValor(const QVariant& v) {
    // Invalid and null values both become an empty text cell.
    if (!v.isValid() || v.isNull()) return CeldaTexto({});
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return CeldaNumero(v.toDouble(), 0);
    case QMetaType::Double: {
        // As many decimals as the invariant text of the value has.
        const QString texto = NumeroSQL(v.toDouble());
        const qsizetype punto = texto.indexOf(u'.');
        return CeldaNumero(v.toDouble(), punto < 0 ? 0 : int(texto.size() - punto - 1));
    }
    case QMetaType::QDate:
        return CeldaFecha(v.toDate());
    case QMetaType::QDateTime: {
        const QDateTime m = v.toDateTime();
        // A timestamp at exactly midnight is written as a date cell.
        if (m.time() == QTime(0, 0)) return CeldaFecha(m.date());
        return CeldaTexto(m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    default:
        return CeldaTexto(v.toString());
    }
}

bool Vacia(const CeldaTipada& c) {
    // Only an empty text cell counts as empty. A zero number does not.
    return c.tipo == CeldaTipada::Tipo::Texto && c.texto.isEmpty();
}

} // namespace

int CantidadAExportar(const GrillaExportada& g, FilasExportadas filas) {
    switch (filas) {
    case FilasExportadas::Seleccionadas:
        return int(g.seleccionadas.size());
    case FilasExportadas::Activa:
        // The active row counts only when there is one; -1 gives 0.
        return g.actual >= 0 ? 1 : 0;
    case FilasExportadas::Todas:
        break;
    }
    return g.modelo->CantidadFilas();
}

// "Todas" hands the walk and its result to the model. The index lists skip rows out of range, stop
// when the callback returns false, and then report true.
bool RecorreExportadas(const GrillaExportada& g, FilasExportadas filas,
                       const std::function<bool(const GrillaModelo::Fila&)>& fila) {
    std::vector<int> indices;
    switch (filas) {
    case FilasExportadas::Todas:
        return g.modelo->RecorreFilas(fila);
    case FilasExportadas::Seleccionadas:
        indices = g.seleccionadas;
        break;
    case FilasExportadas::Activa:
        if (g.actual >= 0) indices.push_back(g.actual);
        break;
    }
    for (int f : indices)
        if (f >= 0 && f < g.modelo->rowCount() && !fila(g.modelo->ValoresFila(f))) break;
    return true;
}

QString TextoLecturaIncompleta() {
    return QStringLiteral("No se pudieron leer todos los registros de la grilla: la exportación quedó "
                          "incompleta.");
}

// Only columns listed in `g.columnas` are searched, matching trimmed and upper-cased. Without a
// match the field name comes back unchanged.
QString BuscoNombre(const GrillaExportada& g, const QString& campo) {
    const QString buscado = campo.trimmed().toUpper();
    for (int c = 0; c < g.modelo->columnCount(); ++c) {
        const bool visible = std::find(g.columnas.begin(), g.columnas.end(), c) != g.columnas.end();
        if (visible && g.modelo->ColumnaN(c).campo.trimmed().toUpper() == buscado)
            return g.modelo->ColumnaN(c).titulo;
    }
    return campo;
}

// The fields follow the result's order, not the order of the marks. Each index `i` is the field's
// position in the result row.
std::vector<CampoExportado> CamposExcel(const GrillaExportada& g, const std::vector<int>& marcadas) {
    QSet<QString> marcados;
    for (int c : marcadas)
        marcados.insert(g.modelo->ColumnaN(c).campo.trimmed().toUpper());
    std::vector<CampoExportado> campos;
    const std::vector<InfoCampo>& resultado = g.modelo->Campos();
    for (int i = 0; i < int(resultado.size()); ++i)
        if (marcados.contains(resultado[size_t(i)].nombre.toUpper()))
            campos.push_back({i, BuscoNombre(g, resultado[size_t(i)].nombre)});
    return campos;
}

QString ArchivoExportacion(const QString& escrito, const QString& extension, const QString& titulo,
                           const QString& clave, Conexion& cn, Interaccion& port) {
    // A blank name returns empty without a message, which the caller can treat as giving up.
    if (escrito.trimmed().isEmpty()) return {};
    const QString archivo = NombreArchivoSalida(escrito, extension);
    if (archivo.isEmpty()) {
        port.Mensaje(QStringLiteral("No se ha ingresado el nombre del archivo"), Icono::Informacion, titulo);
        return {};
    }
    if (QFileInfo::exists(archivo) && !port.Pregunta(QStringLiteral("El archivo ") + archivo +
                                                         QStringLiteral(" ya existe.\nDesea borrarlo ?."),
                                                     titulo, false))
        return {};
    // Removes the extension and its dot: "c:/x/lista.xls" with "xls" gives "c:/x/lista". The name
    // is stored under `clave` only when it fits kLargoArchivoSalida.
    const QString nombre = archivo.chopped(extension.size() + 1);
    if (nombre.size() <= kLargoArchivoSalida) GrabaClave(clave, nombre, cn);
    return archivo;
}

bool ConfirmaExportacion(int n, const QString& titulo, Interaccion& port) {
    return port.Pregunta(QStringLiteral("Existe(n) %1 registro(s). Desea continuar?").arg(n), titulo, true);
}

FinExportacion ProcesoExcel(const GrillaExportada& g, const PedidoExcel& p, const EntornoImpresion& entorno,
                            const Avance& avance, const std::function<Interrupcion()>& interrupcion) {
    // 'E' writes a spreadsheet. Any other output type writes a file named by `p.archivo`.
    const bool planilla = p.salida == u'E';
    const std::vector<CampoExportado> campos = CamposExcel(g, p.marcadas);
    avance.Mensaje(planilla ? QStringLiteral("Creando un objeto Microsoft Excel")
                            : QStringLiteral("Generando archivo ") + p.archivo);
    RutinasImpresion motor(entorno);
    TrabajoImpresion t;
    t.TipoSalida = p.salida;
    t.Archivo = planilla ? QString() : p.archivo;
    if (!motor.AbreListado(t)) return FinExportacion::Fallida;
    motor.NuevaHoja(t);
    if (!planilla) avance.Mensaje(QStringLiteral("Encabezando Columnas"));
    // The header row is written only if opening the sheet did not cancel the job.
    if (!t.Cancelado) {
        for (size_t i = 0; i < campos.size(); ++i)
            t.Celda(int(i) + 1, CeldaTexto(campos[i].titulo));
        motor.ImprimeLinea(t);
    }
    Interrupcion pedido = Interrupcion::Ninguna;
    // A `p.cantidad` of zero or more overrides the count taken from the rows.
    const int n = p.cantidad >= 0 ? p.cantidad : std::max(CantidadAExportar(g, p.filas), 0);
    int k = 0;
    std::vector<CeldaTipada> celdas(campos.size());
    // A job already cancelled skips reading and counts as read. The interruption is polled before
    // each row, and any request other than Ninguna stops the walk.
    const bool leidas = t.Cancelado || RecorreExportadas(g, p.filas, [&](const GrillaModelo::Fila& fila) {
                            if (interrupcion) pedido = interrupcion();
                            if (pedido != Interrupcion::Ninguna) return false;
                            ++k;
                            // Rows committed since they were counted stretch the bar rather than overflow it.
                            avance.Progreso(k, std::max(n, k));
                            for (size_t i = 0; i < campos.size(); ++i)
                                celdas[i] = CeldaDeValor(fila.value(campos[i].campo));
                            // A line of a file that would be left empty is not written.
                            if (!planilla && celdas.size() == 1 && Vacia(celdas.front())) return true;
                            for (size_t i = 0; i < celdas.size(); ++i)
                                t.Celda(int(i) + 1, celdas[i]);
                            motor.ImprimeLinea(t);
                            return !t.Cancelado;
                        });
    const bool cancelada = pedido == Interrupcion::Cancelar;
    // A cancel on a spreadsheet marks the job cancelled. A file keeps the rows written so far.
    if (!leidas || (cancelada && planilla)) t.Cancelado = true;
    motor.FinHoja(t);
    if (planilla && !t.Cancelado) avance.Mensaje(QStringLiteral("Grabando el objeto Microsoft Excel"));
    motor.CierraListado(t);
    if (!leidas) {
        if (entorno.port)
            entorno.port->Mensaje(TextoLecturaIncompleta(), Icono::Error, QStringLiteral("Pasaje a Excel"));
        return FinExportacion::Fallida;
    }
    // A job cancelled by the printing routines themselves, not by the user, ends as a failure
    // without a report.
    if (!cancelada && t.Cancelado) return FinExportacion::Fallida;
    motor.Informa(cancelada ? QStringLiteral("Proceso Cancelado") : QStringLiteral("Proceso Terminado"),
                  QStringLiteral("Pasaje a Excel"));
    return cancelada ? FinExportacion::Cancelada : FinExportacion::Terminada;
}

// Returns the number of rows written, or -1 after showing an error.
int ProcesoArchivo(const GrillaExportada& g, const PedidoArchivo& p, Interaccion& port, const QString& titulo,
                   const Avance& avance) {
    avance.Mensaje(QStringLiteral("Generando archivo ") + p.archivo);
    // Every cell is the text the grid shows: only the separator and the quote matter.
    FormatoRegional formato;
    formato.separadorLista = p.separador;
    // A supplied quote is applied to every cell. Without one, a double quote is used only where
    // the output needs it.
    formato.comilla = p.comilla.isEmpty() ? QStringLiteral("\"") : p.comilla;
    formato.comillaSiempre = !p.comilla.isEmpty();
    std::unique_ptr<SalidaArchivo> salida = p.tipo == u'H' ? std::make_unique<SalidaHtml>(p.etiqueta, formato)
                                                           : std::make_unique<SalidaArchivo>(formato);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("C");
    t.Archivo = p.archivo;
    std::vector<CeldaTipada> celdas(g.columnas.size());
    const auto escribe = [&](const GrillaModelo::Fila* fila) {
        for (size_t i = 0; i < g.columnas.size(); ++i)
            celdas[i] = CeldaTexto(fila ? g.modelo->TextoDe(*fila, g.columnas[i])
                                        : g.modelo->ColumnaN(g.columnas[i]).titulo);
        return salida->EscribeFila(t, celdas);
    };
    bool bien = salida->Abre(t) && salida->EmpiezaHoja(t);
    // HTML output always gets a header row. The text style is switched around that row.
    if (bien && (p.tipo == u'H' || p.encabezado)) {
        salida->CambiaLetra(t, QStringLiteral("B"));
        bien = escribe(nullptr);
        salida->CambiaLetra(t, QStringLiteral("U"));
    }
    int n = 0;
    bool leidas = true;
    if (bien)
        leidas = RecorreExportadas(g, p.filas, [&](const GrillaModelo::Fila& fila) {
            bien = escribe(&fila);
            n += bien ? 1 : 0;
            return bien;
        });
    // If the rows were written but the read stopped short, the file is closed without keeping it
    // and the incomplete export is reported.
    if (bien && !leidas) {
        salida->Cierra(t, false);
        port.Mensaje(TextoLecturaIncompleta(), Icono::Error, titulo);
        return -1;
    }
    if (bien) {
        // Closing can fail on its own, and its error number and text are then shown.
        bien = salida->Cierra(t, true);
    } else {
        salida->Cierra(t, false);
    }
    if (!bien) {
        port.Mensaje(QStringLiteral("Error Nº: ") + QString::number(salida->NumeroError()) +
                         QStringLiteral("\r   ") + salida->DescripcionError() + QStringLiteral("\r\r"),
                     Icono::Error, titulo);
        return -1;
    }
    port.Mensaje(QStringLiteral("Proceso terminado.\r\rSe ha(n) grabado ") + QString::number(n) +
                     QStringLiteral(" registro(s)."),
                 Icono::Informacion, titulo);
    return n;
}
