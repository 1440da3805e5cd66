// The grid functions of the pop-up "PopUpGrilla" and the commands behind them.
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ValoresNumericos.h"
#include "ui/ExportaGrilla.h"
#include "ui/GrillaFiltro.h"
#include "ui/GrillaFormato.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/FRMBuscar.h"
#include "ui/forms/FRMConfigurar.h"
#include "ui/forms/FRMExcel.h"
#include "ui/forms/FRMExportar.h"
#include "ui/forms/FRMFiltro.h"
#include "ui/forms/FRMOrdenar.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrillaImpresion.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Carries out the grid's pop-up menu commands. MenuGrilla builds the menu from ItemsMenuGrilla and
// enables each item against one snapshot taken by Estado. The chosen code goes through
// Sesion().ComandoMenu to EjecutaComando, which dispatches to sorting, searching, filtering,
// exporting, copying and printing. Several commands first check through HayFilasO that the model
// is readable and has rows, and tell the user when it is not. Sorting and filtering rewrite the
// query parts held in partes and either reload through CargaGrilla or, for a client-side model,
// sort or filter the rows in memory. Dialog commands hand the grid itself to their forms.
bool Grilla::HayFilasO(const QString& mensaje, const QString& titulo) const {
    if (modelo_->Legible() && modelo_->HayFilas()) return true;
    Sesion().Port().Mensaje(mensaje, Icono::Informacion, titulo);
    return false;
}

// Snapshot of the conditions the menu items' enabling depends on, taken once so every item is
// judged against the same state; conLayout treats a layout name made only of spaces as absent.
EstadoGrilla Grilla::Estado() const {
    EstadoGrilla e;
    e.hayFilas = modelo_->HayFilas();
    e.filasSeleccionadas = !FilasSeleccionadas().empty();
    e.enlazada = modelo_->Enlazada();
    e.rangoColumnas = RangoColumnas().has_value();
    e.barraFiltro = BarraFiltro();
    e.vistaGrupos = VistaGrupos();
    e.conLayout = !layout.trimmed().isEmpty();
    e.filaActual = FilaActual() >= 0;
    e.legible = modelo_->Legible();
    return e;
}

void Grilla::MenuGrilla(const QPoint& donde) {
    const EstadoGrilla estado = Estado();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopUpGrilla"));
    for (const ItemMenuGrilla& item : ItemsMenuGrilla()) {
        // An item with an empty command becomes a separator.
        if (item.comando.isEmpty()) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(item.titulo);
        a->setData(item.comando);
        a->setEnabled(ComandoHabilitado(estado, item.comando));
    }
    QAction* elegida = menu.exec(donde);
    // Dismissing the menu without a choice only returns the focus to the grid view.
    if (!elegida) {
        vista_->setFocus();
        return;
    }
    // The chosen code stays in Sesion().ComandoMenu after dispatch, where handlers such as
    // OrdenaPorGrupos read it.
    Sesion().ComandoMenu = elegida->data().toString();
    EjecutaComando(Sesion().ComandoMenu);
}

// An unknown code does nothing but refocus the view. F and L share AplicaFiltros, and L clears
// every column's filter text first.
void Grilla::EjecutaComando(const QString& comando) {
    if (comando == u"O")
        Ordenar();
    else if (comando == u"B")
        Buscar();
    else if (comando == u"F" || comando == u"L")
        AplicaFiltros(comando == u"L");
    else if (comando == u"R")
        RefrescaGrilla();
    else if (comando == u"I")
        OcultaColumnas();
    else if (comando == u"V")
        RestableceColumnas();
    else if (comando == u"C")
        Configurar();
    else if (comando == u"G")
        GuardaConfiguracionGrilla();
    else if (comando == u"E")
        ExportaExcel();
    else if (comando == u"T")
        ExportaArchivo();
    else if (comando == u"14")
        CopiaAlClipboard();
    else if (comando == u"15")
        Imprime();
    // Excel export leaves the focus where its dialog put it; every other command returns it to the
    // grid view.
    if (comando != u"E") vista_->setFocus();
}

void Grilla::Ordenar() {
    if (!HayFilasO(QStringLiteral("No hay registros para ordenar"), QStringLiteral("Ordenar"))) return;
    // The current order goes to FRMOrdenar through Sesion().ModoFormulario and comes back the same
    // way; an order unchanged apart from surrounding spaces causes no reload.
    const QString anterior = partes.orden;
    Sesion().ModoFormulario = anterior;
    FRMOrdenar dialogo(*this, this);
    dialogo.exec();
    const QString nuevo = Sesion().ModoFormulario;
    if (nuevo.trimmed() == anterior.trimmed()) return;
    OrdenaConParte(nuevo);
}

// Stores the new order part. A server model reloads with it, while a client model maps each field
// of the order to its column and sorts in memory, skipping fields that have no column.
void Grilla::OrdenaConParte(const QString& orden) {
    partes.orden = orden;
    if (!modelo_->Cliente()) {
        CargaGrilla();
        return;
    }
    Orden claves;
    for (const ColumnaOrden& c : LeeOrden(orden))
        if (const int columna = modelo_->ColumnaDeCampo(c.campo); columna >= 0)
            claves.emplace_back(columna, c.descendente);
    modelo_->OrdenaEnMemoria(claves);
}

// Sorts by the grouped columns, all in one direction: descending when ComandoMenu is "DESC",
// ascending otherwise. Returns true only when there were no rows, and clears ComandoMenu once the
// sort is done.
bool Grilla::OrdenaPorGrupos() {
    if (!HayFilasO(QStringLiteral("No hay registros para ordenar"), QStringLiteral("Ordenar"))) return true;
    const bool descendente = Sesion().ComandoMenu == u"DESC";
    std::vector<ColumnaOrden> columnas;
    // Each group's stored direction is overwritten, so all groups end up sharing the same
    // direction.
    for (auto& [columna, desc] : grupos_) {
        desc = descendente;
        const InfoCampo* campo = modelo_->CampoDeColumna(columna);
        // A column without field info is qualified from its column's field name alone.
        columnas.push_back(
            {campo ? campo->Calificado() : CampoCalificado(modelo_->ColumnaN(columna).campo, {}), desc});
    }
    MuestraGrupos();
    // The new order keeps whatever PrefijoDeOrden takes from the current order part.
    OrdenaConParte(ArmaOrden(columnas, PrefijoDeOrden(partes.orden)));
    Sesion().ComandoMenu.clear();
    return false;
}

void Grilla::AgregaGrupo(int columna) {
    // Out-of-range columns and columns already grouped are ignored, so each column is grouped at
    // most once.
    if (columna < 0 || columna >= modelo_->columnCount()) return;
    for (const auto& g : grupos_)
        if (g.first == columna) return;
    grupos_.emplace_back(columna, false);
    OrdenaPorGrupos();
}

void Grilla::FiltroColumna(int columna) {
    if (!HayFilasO(QStringLiteral("No hay registros para filtrar"), QStringLiteral("Filtrar"))) return;
    FRMFiltro dialogo(*this, columna, this);
    dialogo.exec();
    // Aceptar only stores the column's filter text for a later apply; FiltrarAhora stores and
    // applies it at once; Anular clears it without reapplying; Cancelar changes nothing.
    switch (dialogo.Resultado()) {
    case FRMFiltro::Accion::Aceptar:
        FijaFiltroTexto(columna, dialogo.TextoFiltro());
        break;
    case FRMFiltro::Accion::FiltrarAhora:
        FijaFiltroTexto(columna, dialogo.TextoFiltro());
        AplicaFiltros(false);
        break;
    case FRMFiltro::Accion::Anular:
        FijaFiltroTexto(columna, {});
        break;
    case FRMFiltro::Accion::Cancelar:
        break;
    }
}

void Grilla::AplicaFiltros(bool eliminar) {
    // The current filter part and memory filter are kept so they can be put back if the reload
    // fails.
    const QString apartado = partes.filtro;
    const std::vector<CriterioFiltro> memoriaAnterior = modelo_->FiltroMemoria();
    if (eliminar)
        for (int i = 0; i < modelo_->columnCount(); ++i)
            FijaFiltroTexto(i, {});
    const bool filtrada = !apartado.trimmed().isEmpty() || !memoriaAnterior.empty();
    // Work goes on only for a readable model with a current row, or when clearing an existing
    // filter. Clearing an unreadable or unfiltered grid just sets the filter part to one space;
    // otherwise the user is told there is nothing to filter.
    if (!modelo_->Legible() || !(FilaActual() >= 0 || (eliminar && filtrada))) {
        if (eliminar) {
            partes.filtro = QStringLiteral(" ");
        } else {
            Sesion().Port().Mensaje(QStringLiteral("No hay registros para filtrar"), Icono::Informacion,
                                    QStringLiteral("Filtrar"));
        }
        return;
    }
    Conexion* cn = ConexionActual();
    const bool cliente = modelo_->Cliente();
    QStringList condiciones;
    std::vector<CriterioFiltro> todos, enMemoria;
    for (int i = 0; i < modelo_->columnCount(); ++i) {
        const QString texto = FiltroTexto(i).trimmed();
        const InfoCampo* campo = modelo_->CampoDeColumna(i);
        if (texto.isEmpty() || !campo) continue;
        const auto criterio = LeeCriterioFiltro(texto, campo->tipo, i, ValorNumerico);
        // A text LeeCriterioFiltro cannot parse stops the whole apply with the invalid-date
        // message, before partes or the memory filter are touched.
        if (!criterio) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Informacion,
                                    QStringLiteral("Filtrar"));
            return;
        }
        todos.push_back(*criterio);
        // Computed and aliased columns cannot be named in a WHERE: they are filtered here.
        if (!cliente && !campo->tabla.isEmpty() && cn)
            condiciones << CondicionFiltroSQL(*criterio, campo->Calificado(), cn->Config());
        else
            enMemoria.push_back(*criterio);
    }
    // A client model filters every criterion in memory and is not reloaded.
    if (cliente) {
        modelo_->FijaFiltroMemoria(todos);
        return;
    }
    // A server model gets the SQL conditions merged with the fixed condition part and keeps in
    // memory only the criteria SQL cannot carry; if CargaGrilla fails, both are restored.
    partes.filtro = ParteFiltro(condiciones, partes.condicion);
    modelo_->FijaFiltroMemoria(enMemoria);
    if (!CargaGrilla()) {
        partes.filtro = apartado;
        modelo_->FijaFiltroMemoria(memoriaAnterior);
    }
}

void Grilla::Buscar(int columna) {
    if (!HayFilasO(QStringLiteral("No hay registros para buscar"), QStringLiteral("Buscar"))) return;
    // A negative column means the search opens on the current column.
    FRMBuscar dialogo(*this, columna >= 0 ? columna : ColumnaActual(), this);
    dialogo.exec();
}

void Grilla::Configurar() {
    FRMConfigurar dialogo(*this, this);
    dialogo.exec();
}

void Grilla::CopiaAlClipboard() {
    const QString titulo = QStringLiteral("Exportar al Clipboard");
    // Only selected rows are copied; with none selected the user is told and the clipboard is left
    // alone.
    const std::vector<int> filas = FilasSeleccionadas();
    const int n = int(filas.size());
    Interaccion& port = Sesion().Port();
    if (n == 0) {
        port.Mensaje(QStringLiteral("No hay registros para exportar"), Icono::Informacion, titulo);
        return;
    }
    // ConfirmaExportacion can still let the user back out before anything is copied.
    if (!ConfirmaExportacion(n, titulo, port)) return;
    std::vector<int> columnas;
    // With a column range, visual positions from first to second are mapped to model columns, so
    // the copy follows the on-screen order; without one, all columns are taken in model order.
    // Hidden columns are skipped either way.
    if (const auto rango = RangoColumnas()) {
        for (int v = rango->first; v <= rango->second; ++v)
            if (const int c = encabezado_->logicalIndex(v); !encabezado_->isSectionHidden(c))
                columnas.push_back(c);
    } else {
        for (int c = 0; c < modelo_->columnCount(); ++c)
            if (!encabezado_->isSectionHidden(c)) columnas.push_back(c);
    }
    QStringList titulos;
    for (int c : columnas)
        titulos << TituloColumna(c);
    std::vector<QStringList> textos;
    for (int f : filas) {
        QStringList fila;
        for (int c : columnas)
            fila << modelo_->Texto(f, c);
        textos.push_back(fila);
    }
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    portapapeles->setText(TextoClipboard(titulos, textos));
    port.Mensaje(QStringLiteral("Se ha(n) copiado %1 Registro(s) al Clipboard.").arg(n), Icono::Informacion,
                 titulo);
}

// Bundles the model with the visible columns, selected rows and current row for the export
// dialogs.
GrillaExportada Grilla::Exportada() const {
    return {modelo_, ColumnasVisibles(), FilasSeleccionadas(), FilaActual()};
}

void Grilla::ExportaExcel() {
    // Excel export needs only a readable model with a current row, rather than the HayFilasO
    // check.
    if (!modelo_->Legible() || FilaActual() < 0) {
        Sesion().Port().Mensaje(QStringLiteral("No hay registros para exportar"), Icono::Informacion,
                                QStringLiteral("Exportar a Excel"));
        return;
    }
    FRMExcel dialogo(*this, this);
    dialogo.exec();
}

void Grilla::ExportaArchivo() {
    if (!HayFilasO(QStringLiteral("No hay registros para exportar"), QStringLiteral("Exportar a Archivo")))
        return;
    FRMExportar dialogo(*this, this);
    dialogo.exec();
}

// Collects the printable columns and rows into DatosImpresion, then prints through a preview
// dialog that calls ImprimeGrilla on each repaint.
void Grilla::Imprime() {
    DatosImpresion datos;
    datos.encabezado = layout;
    datos.letraEncabezado = LetraEncabezado();
    datos.letraFilas = LetraFilas();
    const auto rango = RangoColumnas();
    for (int c : ColumnasVisibles()) {
        const int v = encabezado_->visualIndex(c);
        // With a column range, visible columns whose visual position falls outside it are dropped.
        // Widths are on-screen section sizes, which ImprimeGrilla scales to the printer.
        if (rango && (v < rango->first || v > rango->second)) continue;
        datos.titulos << TituloColumna(c);
        datos.anchos.push_back(encabezado_->sectionSize(c));
        datos.alineaciones.push_back(
            modelo_->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>());
        datos.columnas.push_back(c);
    }
    std::vector<int> filas = FilasSeleccionadas();
    // The selected rows are printed only when there is both a selection and a column range;
    // otherwise every row is printed, after modelo_->LeeTodo().
    if (filas.empty() || !rango) {
        modelo_->LeeTodo();
        filas.clear();
        for (int f = 0; f < modelo_->rowCount(); ++f)
            filas.push_back(f);
    }
    for (int f : filas) {
        QStringList fila;
        for (int c : datos.columnas)
            fila << modelo_->Texto(f, c);
        datos.filas.push_back(fila);
    }
    // Each column's cell alignment is taken from its first row.
    for (int c : datos.columnas)
        datos.alineacionesFilas.push_back(
            modelo_->data(modelo_->index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>());

    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog vista(&impresora, this);
    vista.setObjectName(QStringLiteral("VistaPrevia"));
    vista.setWindowTitle(QStringLiteral("Exportar a la Impresora"));
    QString error;
    // Capturing datos and error by reference holds because vista.exec() runs within this frame;
    // each paint overwrites error, so only the last paint's error is shown.
    connect(&vista, &QPrintPreviewDialog::paintRequested, this,
            [&datos, &error](QPrinter* p) { error = ImprimeGrilla(*p, datos); });
    vista.exec();
    if (!error.isEmpty())
        Sesion().Port().Mensaje(error, Icono::Error, QStringLiteral("Exportar a la Impresora"));
}
