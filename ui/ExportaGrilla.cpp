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
        if (m.time() == QTime(0, 0)) return CeldaFecha(m.date());
        return CeldaTexto(m.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    }
    default:
        return CeldaTexto(v.toString());
    }
}

bool Vacia(const CeldaTipada& c) {
    return c.tipo == CeldaTipada::Tipo::Texto && c.texto.isEmpty();
}

} // namespace

std::vector<int> FilasAExportar(const GrillaExportada& g, FilasExportadas filas) {
    switch (filas) {
    case FilasExportadas::Seleccionadas:
        return g.seleccionadas;
    case FilasExportadas::Activa:
        return g.actual >= 0 ? std::vector<int>{g.actual} : std::vector<int>{};
    case FilasExportadas::Todas:
        break;
    }
    g.modelo->LeeTodo();
    std::vector<int> todas(size_t(g.modelo->rowCount()));
    for (int f = 0; f < int(todas.size()); ++f)
        todas[size_t(f)] = f;
    return todas;
}

QString BuscoNombre(const GrillaExportada& g, const QString& campo) {
    const QString buscado = campo.trimmed().toUpper();
    for (int c = 0; c < g.modelo->columnCount(); ++c) {
        const bool visible = std::find(g.columnas.begin(), g.columnas.end(), c) != g.columnas.end();
        if (visible && g.modelo->ColumnaN(c).campo.trimmed().toUpper() == buscado)
            return g.modelo->ColumnaN(c).titulo;
    }
    return campo;
}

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
    const QString nombre = archivo.chopped(extension.size() + 1);
    if (nombre.size() <= kLargoArchivoSalida) GrabaClave(clave, nombre, cn);
    return archivo;
}

bool ConfirmaExportacion(int n, const QString& titulo, Interaccion& port) {
    return port.Pregunta(QStringLiteral("Existe(n) %1 registro(s). Desea continuar?").arg(n), titulo, true);
}

FinExportacion ProcesoExcel(const GrillaExportada& g, const PedidoExcel& p, const EntornoImpresion& entorno,
                            const Avance& avance, const std::function<Interrupcion()>& interrupcion) {
    const bool planilla = p.salida == u'E';
    const std::vector<CampoExportado> campos = CamposExcel(g, p.marcadas);
    const std::vector<int> filas = FilasAExportar(g, p.filas);
    avance.Mensaje(planilla ? QStringLiteral("Creando un objeto Microsoft Excel")
                            : QStringLiteral("Generando archivo ") + p.archivo);
    RutinasImpresion motor(entorno);
    TrabajoImpresion t;
    t.TipoSalida = p.salida;
    t.Archivo = planilla ? QString() : p.archivo;
    if (!motor.AbreListado(t)) return FinExportacion::Fallida;
    motor.NuevaHoja(t);
    if (!planilla) avance.Mensaje(QStringLiteral("Encabezando Columnas"));
    if (!t.Cancelado) {
        for (size_t i = 0; i < campos.size(); ++i)
            t.Celda(int(i) + 1, CeldaTexto(campos[i].titulo));
        motor.ImprimeLinea(t);
    }
    Interrupcion pedido = Interrupcion::Ninguna;
    const int n = int(filas.size());
    for (int k = 0; k < n && !t.Cancelado; ++k) {
        if (interrupcion) pedido = interrupcion();
        if (pedido != Interrupcion::Ninguna) break;
        avance.Progreso(k + 1, n);
        std::vector<CeldaTipada> celdas;
        for (const CampoExportado& c : campos)
            celdas.push_back(CeldaDeValor(g.modelo->ValorCampo(filas[size_t(k)], c.campo)));
        // A line of a file that would be left empty is not written.
        if (!planilla && celdas.size() == 1 && Vacia(celdas.front())) continue;
        for (size_t i = 0; i < celdas.size(); ++i)
            t.Celda(int(i) + 1, celdas[i]);
        motor.ImprimeLinea(t);
    }
    const bool cancelada = pedido == Interrupcion::Cancelar;
    if (cancelada && planilla) t.Cancelado = true;
    motor.FinHoja(t);
    if (planilla && !t.Cancelado) avance.Mensaje(QStringLiteral("Grabando el objeto Microsoft Excel"));
    motor.CierraListado(t);
    if (!cancelada && t.Cancelado) return FinExportacion::Fallida;
    motor.Informa(cancelada ? QStringLiteral("Proceso Cancelado") : QStringLiteral("Proceso Terminado"),
                  QStringLiteral("Pasaje a Excel"));
    return cancelada ? FinExportacion::Cancelada : FinExportacion::Terminada;
}

int ProcesoArchivo(const GrillaExportada& g, const PedidoArchivo& p, Interaccion& port, const QString& titulo,
                   const Avance& avance) {
    avance.Mensaje(QStringLiteral("Generando archivo ") + p.archivo);
    // Every cell is the text the grid shows: only the separator and the quote matter.
    FormatoRegional formato;
    formato.separadorLista = p.separador;
    formato.comilla = p.comilla.isEmpty() ? QStringLiteral("\"") : p.comilla;
    formato.comillaSiempre = !p.comilla.isEmpty();
    std::unique_ptr<SalidaArchivo> salida = p.tipo == u'H' ? std::make_unique<SalidaHtml>(p.etiqueta, formato)
                                                           : std::make_unique<SalidaArchivo>(formato);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("C");
    t.Archivo = p.archivo;
    const auto fila = [&](int f) {
        std::vector<CeldaTipada> celdas;
        for (int c : g.columnas)
            celdas.push_back(CeldaTexto(f < 0 ? g.modelo->ColumnaN(c).titulo : g.modelo->Texto(f, c)));
        return salida->EscribeFila(t, celdas);
    };
    bool bien = salida->Abre(t) && salida->EmpiezaHoja(t);
    if (bien && (p.tipo == u'H' || p.encabezado)) {
        salida->CambiaLetra(t, QStringLiteral("B"));
        bien = fila(-1);
        salida->CambiaLetra(t, QStringLiteral("U"));
    }
    int n = 0;
    for (int f : FilasAExportar(g, p.filas)) {
        if (!bien) break;
        bien = fila(f);
        n += bien ? 1 : 0;
    }
    if (bien) {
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
