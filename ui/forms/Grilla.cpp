/*
 * Implements the list grid: a VistaGrilla table over a GrillaModelo, with an EncabezadoGrilla
 * header carrying the filter bar and an AreaGrupos strip above it for the group columns. The group
 * order lives in grupos_, and MuestraGrupos mirrors it to the header's sort figures and to the
 * strip. Loading composes the statement from partes and runs it on the grid's connection, and
 * RefrescaGrilla reloads while keeping the position. The layout is read from and saved to the
 * registry section named by layout and the session user. The look setters write straight to the
 * view's palette, fonts and proxy style.
 */
#include "ui/forms/Grilla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/GrillaConfiguracion.h"
#include "ui/GrillaFormato.h"
#include "ui/forms/AreaGrupos.h"
#include "ui/forms/ColorGuardado.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a free static function that the
// constructor calls.
static void CargaRecursosGrilla() {
    Q_INIT_RESOURCE(grilla);
}

namespace {

// ADO's adUseClient: every row read at load, sorted and filtered in memory.
constexpr int kCursorCliente = 3;

// The row divider styles as line colours; 0 draws no lines.
QColor ColorDivisor(int estilo, const QPalette& p) {
    // Style 5, like any value not listed, takes gray. Style 0 also lands there, but
    // FijaEstiloDivisor turns the grid lines off for it.
    switch (estilo) {
    case 1:
        return Qt::black;
    case 2:
        return Qt::darkGray;
    case 3:
        return p.color(QPalette::Light);
    case 4:
        return p.color(QPalette::Dark);
    case 6:
        return Qt::lightGray;
    default:
        return Qt::gray;
    }
}

// The table draws its lines in the colour of the divider style.
class EstiloGrilla : public QProxyStyle {
public:
    // Set by FijaEstiloDivisor; the view asks for it through SH_Table_GridLineColor each time it
    // paints lines.
    QColor linea = Qt::darkGray;
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* w,
                  QStyleHintReturn* retorno) const override {
        // The colour travels through the int return of styleHint; rgba keeps its alpha.
        if (hint == SH_Table_GridLineColor) return int(linea.rgba());
        return QProxyStyle::styleHint(hint, opcion, w, retorno);
    }
};

} // namespace

VistaGrilla::VistaGrilla(Grilla& grilla) : QTableView(&grilla), grilla_(grilla) {}

void VistaGrilla::Buscar() {
    // Searching applies only when the model is Enlazada; a grid fed by CargaArreglo ignores F3.
    if (grilla_.Modelo()->Enlazada()) grilla_.Buscar();
}

void VistaGrilla::keyPressEvent(QKeyEvent* e) {
    // Ctrl alone stores "DESC" in the session's ComandoMenu, and the table then handles the key as
    // usual.
    if (e->key() == Qt::Key_Control) {
        Sesion().ComandoMenu = QStringLiteral("DESC");
        QTableView::keyPressEvent(e);
        return;
    }
    // Only a plain Enter becomes teclaEnter, and it is not passed on, so the table does not move
    // the current cell.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        Q_EMIT grilla_.teclaEnter();
        return;
    }
    // Outside a form the common keys arrive here.
    if (TeclasComunes(this, e)) return;
    QTableView::keyPressEvent(e);
}

void VistaGrilla::contextMenuEvent(QContextMenuEvent* e) {
    // The event is accepted first so it does not climb to a parent's context menu.
    e->accept();
    if (e->modifiers() & Qt::ShiftModifier)
        grilla_.MenuGrilla(e->globalPos());
    else
        Q_EMIT grilla_.menuRegistro();
}

Grilla::Grilla(QWidget* parent) : QWidget(parent) {
    CargaRecursosGrilla();
    modelo_ = new GrillaModelo(this);
    vista_ = new VistaGrilla(*this);
    vista_->setObjectName(QStringLiteral("Vista"));
    encabezado_ = new EncabezadoGrilla(vista_);
    vista_->setHorizontalHeader(encabezado_);
    vista_->setModel(modelo_);
    vista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vista_->setSelectionBehavior(QAbstractItemView::SelectItems);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->verticalHeader()->setMinimumWidth(12);
    // The proxy style is parented to the grid so it is deleted with it, since QWidget::setStyle
    // does not take ownership.
    estilo_ = new EstiloGrilla;
    estilo_->setParent(this);
    vista_->setStyle(estilo_);
    area_ = new AreaGrupos(this);
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    caja->addWidget(area_);
    caja->addWidget(vista_);
    // Focus given to the grid goes to the table.
    setFocusProxy(vista_);

    connect(area_, &AreaGrupos::columnaSoltada, this, &Grilla::AgregaGrupo);
    connect(encabezado_, &EncabezadoGrilla::aplicarFiltros, this,
            [this] { EjecutaComando(QStringLiteral("F")); });
    connect(encabezado_, &EncabezadoGrilla::botonFiltro, this, &Grilla::FiltroColumna);
    connect(vista_, &QAbstractItemView::doubleClicked, this, &Grilla::dobleClic);
    // Keeps the filter editors under their columns when the table scrolls sideways.
    connect(vista_->horizontalScrollBar(), &QScrollBar::valueChanged, encabezado_,
            &EncabezadoGrilla::UbicaFiltros);
    // After every load, sort or filter the first row is the current one.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        // Uses the first visible column in display order rather than column 0, which may be hidden
        // or moved.
        const std::vector<int> visibles = ColumnasVisibles();
        if (modelo_->rowCount() > 0 && !visibles.empty())
            vista_->setCurrentIndex(modelo_->index(0, visibles.front()));
    });
    // Applies the initial estiloDivisor_ (2) so the line colour and the grid-line switch match it
    // from the start.
    FijaEstiloDivisor(estiloDivisor_);
}

Grilla::~Grilla() = default;

Conexion* Grilla::ConexionActual() const {
    // A connection set on the grid wins; otherwise the session's shared grid connection is used,
    // and if that is absent CargaGrilla returns false.
    return conexion ? conexion : Sesion().conexionGrillas.get();
}

QString Grilla::Usuario() const {
    // The layout section uses at most the first 8 characters of the session user name, trimmed.
    return Sesion().UsuarioActual.left(8).trimmed();
}

void Grilla::DefineColumnas(std::vector<GrillaModelo::Columna> columnas) {
    modelo_->DefineColumnas(std::move(columnas));
    // Saved hidden widths and groups refer to column indexes, so new columns discard them, and
    // MuestraGrupos clears the header figures and the strip.
    anchoOculto_.clear();
    grupos_.clear();
    MuestraGrupos();
}

bool Grilla::CargaGrilla() {
    Conexion* cn = ConexionActual();
    if (!cn) return false;
    Interaccion& port = Sesion().Port();
    // The hourglass goes off again after the load, whatever the result.
    port.RelojArena(true);
    QElapsedTimer reloj;
    reloj.start();
    const bool ok = modelo_->Carga(ComponeSentencia(partes), *cn,
                                   cn->Config().UbicacionCursorDatos == kCursorCliente, modo);
    if (ok && Sesion().Parametros.Tiempo) {
        // The caption of the form that owns the grid: an MDI child's, not the main window's.
        QWidget* formulario = FormularioDe(this);
        // Elapsed milliseconds become seconds; 1250 ms gives 1.25.
        formulario->setWindowTitle(TituloConTiempo(formulario->windowTitle(), reloj.elapsed() / 1000.0));
    }
    port.RelojArena(false);
    return ok;
}

void Grilla::RefrescaGrilla() {
    const int fila = FilaActual();
    const int columna = ColumnaActual();
    const int arriba = vista_->rowAt(0);
    // The row's distance from the top visible row is kept so it shows at the same height after the
    // reload. With row 40 current and row 30 at the top, enVista is 10, and the scroll bar is
    // later set to 30.
    const int enVista = fila >= 0 && arriba >= 0 ? fila - arriba : 0;
    if (CargaGrilla() && fila >= 0) {
        modelo_->AseguraFila(fila);
        // If the reload returned fewer rows, the last row becomes current; with no rows nothing is
        // selected.
        const int nueva = std::min(fila, modelo_->rowCount() - 1);
        if (nueva >= 0) {
            vista_->setCurrentIndex(modelo_->index(nueva, columna >= 0 ? columna : 0));
            // With the table scrolling per item, the scroll value is a row number, so this places
            // the top row again.
            vista_->verticalScrollBar()->setValue(std::max(0, nueva - enVista));
        }
    }
    // Focus returns to the table even when the load failed.
    vista_->setFocus();
}

void Grilla::CargaArreglo(std::vector<QStringList> arreglo) {
    modelo_->CargaArreglo(std::move(arreglo));
    const std::vector<int> visibles = ColumnasVisibles();
    // Selects the first visible cell, the same way the modelReset handler does.
    if (modelo_->rowCount() > 0 && !visibles.empty())
        vista_->setCurrentIndex(modelo_->index(0, visibles.front()));
}

void Grilla::LeeConfiguracionGrilla() {
    const int n = modelo_->columnCount();
    const LayoutGrilla l =
        layout.trimmed().isEmpty() ? LayoutGrilla() : LeeLayoutRegistro(SeccionLayout(layout, Usuario()), n);
    if (!l.columnas.empty()) {
        std::vector<int> posiciones;
        for (int i = 0; i < int(l.columnas.size()); ++i) {
            const ColumnaLayout& c = l.columnas[size_t(i)];
            // A negative saved width keeps the current size.
            if (c.ancho >= 0) encabezado_->resizeSection(i, int(c.ancho));
            modelo_->FijaAlineacion(i, c.alineaTitulo, c.alineaItem);
            posiciones.push_back(c.posicion);
        }
        // Each move looks up the column's current visual index, because earlier moves shift the
        // others.
        for (const auto& [columna, destino] : MovimientosOrden(posiciones))
            encabezado_->moveSection(encabezado_->visualIndex(columna), destino);
        for (int i = 0; i < int(l.columnas.size()); ++i)
            if (l.columnas[size_t(i)].invisible) OcultaColumna(i);
        // The current fonts are the starting point; only the saved family or bold flag overrides
        // them.
        if (!l.headFont.isEmpty() || l.headBold) {
            QFont f = LetraEncabezado();
            if (!l.headFont.isEmpty()) f.setFamily(l.headFont);
            if (l.headBold) f.setBold(*l.headBold);
            FijaLetraEncabezado(f);
        }
        if (!l.rowsFont.isEmpty() || l.rowsBold) {
            QFont f = LetraFilas();
            if (!l.rowsFont.isEmpty()) f.setFamily(l.rowsFont);
            if (l.rowsBold) f.setBold(*l.rowsBold);
            FijaLetraFilas(f);
        }
        if (l.headLines) FijaLineasEncabezado(*l.headLines);
        // Negative colour numbers are ignored and leave the current colour.
        if (l.color && *l.color >= 0) FijaColorFondo(ColorDeNumero(*l.color));
        if (l.selectedBackColor && *l.selectedBackColor >= 0)
            FijaColorSeleccion(ColorDeNumero(*l.selectedBackColor));
        if (l.alternarEstilos) FijaAlternaEstilos(*l.alternarEstilos);
        if (l.dividerStyle) FijaEstiloDivisor(*l.dividerStyle);
    }
    for (int i = 0; i < n; ++i) {
        const GrillaModelo::Columna& c = modelo_->ColumnaN(i);
        // Number formats by caption apply to every column, whether or not a layout was found.
        const QString formato = FormatoPorTitulo(c.titulo, c.campo, Sesion().Parametros.FormatoImporte);
        if (!formato.isEmpty()) modelo_->FijaFormato(i, formato);
    }
}

void Grilla::GuardaConfiguracionGrilla() {
    LayoutGrilla l;
    for (int i = 0; i < modelo_->columnCount(); ++i) {
        ColumnaLayout c;
        c.posicion = encabezado_->visualIndex(i);
        c.invisible = encabezado_->isSectionHidden(i);
        // A hidden section reports size 0, so the width it had before hiding is saved instead, or
        // the default size when OcultaColumna did not record it.
        c.ancho = c.invisible ? anchoOculto_.count(i) ? anchoOculto_.at(i) : encabezado_->defaultSectionSize()
                              : encabezado_->sectionSize(i);
        c.alineaTitulo = modelo_->ColumnaN(i).alineaTitulo;
        c.alineaItem = modelo_->ColumnaN(i).alineaItem;
        l.columnas.push_back(c);
    }
    l.color = NumeroColor(ColorFondo());
    l.headFont = LetraEncabezado().family();
    l.headBold = LetraEncabezado().bold();
    l.rowsFont = LetraFilas().family();
    l.rowsBold = LetraFilas().bold();
    l.headLines = lineasEncabezado_;
    l.dividerStyle = estiloDivisor_;
    l.selectedBackColor = NumeroColor(ColorSeleccion());
    l.alternarEstilos = AlternaEstilos();
    GrabaLayoutRegistro(SeccionLayout(layout, Usuario()), l);
    Sesion().Port().Mensaje(MensajeLayoutGuardado(layout, Usuario()), Icono::Informacion,
                            QStringLiteral("Guardar Configuración"));
}

void Grilla::OcultaColumna(int columna) {
    // Hiding again would overwrite the recorded width with 0, so a column that is already hidden
    // is left alone.
    if (encabezado_->isSectionHidden(columna)) return;
    anchoOculto_[columna] = encabezado_->sectionSize(columna);
    encabezado_->setSectionHidden(columna, true);
}

void Grilla::OcultaColumnas() {
    const auto rango = RangoColumnas();
    if (!rango) return;
    std::vector<int> columnas;
    // Each display position in the range is turned into its logical column before any is hidden.
    for (int v = rango->first; v <= rango->second; ++v)
        columnas.push_back(encabezado_->logicalIndex(v));
    for (int c : columnas)
        OcultaColumna(c);
    vista_->clearSelection();
}

void Grilla::RestableceColumnas() {
    for (int i = 0; i < modelo_->columnCount(); ++i)
        encabezado_->setSectionHidden(i, false);
    // The header restores each section's earlier size when it is shown again, so the recorded
    // widths are dropped.
    anchoOculto_.clear();
}

QString Grilla::FiltroTexto(int columna) const {
    const QLineEdit* e = encabezado_->EditorFiltro(columna);
    // A column without a filter editor reads as empty text, and FijaFiltroTexto ignores it.
    return e ? e->text() : QString();
}

void Grilla::FijaFiltroTexto(int columna, const QString& texto) {
    if (QLineEdit* e = encabezado_->EditorFiltro(columna)) e->setText(texto);
}

void Grilla::FijaGrupos(Orden grupos) {
    grupos_ = std::move(grupos);
    MuestraGrupos();
}

void Grilla::MuestraGrupos() {
    // A column listed twice keeps its last direction in the figure map but appears twice in the
    // strip.
    std::map<int, bool> figuras;
    QStringList titulos;
    std::vector<bool> descendentes;
    for (const auto& [columna, descendente] : grupos_) {
        figuras[columna] = descendente;
        titulos << TituloColumna(columna);
        descendentes.push_back(descendente);
    }
    encabezado_->FijaFiguras(figuras);
    area_->MuestraGrupos(titulos, descendentes);
}

int Grilla::FilaActual() const {
    const QModelIndex i = vista_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Grilla::FijaFilaActual(int fila) {
    modelo_->AseguraFila(fila);
    // Out-of-range rows, -1 included, change nothing.
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    int columna = ColumnaActual();
    // Keeps the current column; when there is none, uses the first visible one.
    if (columna < 0) {
        const std::vector<int> visibles = ColumnasVisibles();
        columna = visibles.empty() ? 0 : visibles.front();
    }
    const QModelIndex i = modelo_->index(fila, columna);
    vista_->setCurrentIndex(i);
    vista_->scrollTo(i);
}

int Grilla::ColumnaActual() const {
    const QModelIndex i = vista_->currentIndex();
    return i.isValid() ? i.column() : -1;
}

QString Grilla::CamposDeColumnas() const {
    QStringList campos;
    for (int i = 0; i < modelo_->columnCount(); ++i)
        campos << modelo_->ColumnaN(i).campo;
    return campos.join(u',');
}

std::vector<int> Grilla::FilasSeleccionadas() const {
    std::vector<int> filas;
    // selectedRows lists only rows whose every column is selected; a row already taken is skipped
    // and first-seen order is kept.
    for (const QModelIndex& i : vista_->selectionModel()->selectedRows())
        if (std::find(filas.begin(), filas.end(), i.row()) == filas.end()) filas.push_back(i.row());
    return filas;
}

std::optional<std::pair<int, int>> Grilla::RangoColumnas() const {
    const QModelIndexList columnas = vista_->selectionModel()->selectedColumns();
    if (columnas.isEmpty()) return std::nullopt;
    // These starting values are replaced by any selected column; columns at display positions 5
    // and 2 give (2, 5).
    int primera = INT_MAX, ultima = -1;
    for (const QModelIndex& i : columnas) {
        const int v = encabezado_->visualIndex(i.column());
        primera = std::min(primera, v);
        ultima = std::max(ultima, v);
    }
    return std::pair{primera, ultima};
}

std::vector<int> Grilla::ColumnasVisibles() const {
    std::vector<int> columnas;
    // Walks display positions, so the result follows the user's column order.
    for (int v = 0; v < encabezado_->count(); ++v) {
        const int c = encabezado_->logicalIndex(v);
        if (!encabezado_->isSectionHidden(c)) columnas.push_back(c);
    }
    return columnas;
}

QString Grilla::TituloColumna(int columna) const {
    // Out-of-range columns give an empty caption.
    return columna >= 0 && columna < modelo_->columnCount() ? modelo_->ColumnaN(columna).titulo : QString();
}

QFont Grilla::LetraEncabezado() const {
    return encabezado_->font();
}

void Grilla::FijaLetraEncabezado(const QFont& f) {
    encabezado_->setFont(f);
    FijaLineasEncabezado(lineasEncabezado_);
}

QFont Grilla::LetraFilas() const {
    return vista_->font();
}

void Grilla::FijaLetraFilas(const QFont& f) {
    // The headings keep their own font; the filter bar follows the rows.
    encabezado_->setFont(LetraEncabezado());
    vista_->setFont(f);
    encabezado_->FijaLetraFiltro(f);
}

QColor Grilla::ColorFondo() const {
    return vista_->palette().color(QPalette::Base);
}

void Grilla::FijaColorFondo(const QColor& c) {
    QPalette p = vista_->palette();
    p.setColor(QPalette::Base, c);
    vista_->setPalette(p);
}

QColor Grilla::ColorSeleccion() const {
    return vista_->palette().color(QPalette::Highlight);
}

void Grilla::FijaColorSeleccion(const QColor& c) {
    QPalette p = vista_->palette();
    p.setColor(QPalette::Highlight, c);
    vista_->setPalette(p);
}

bool Grilla::AlternaEstilos() const {
    return vista_->alternatingRowColors();
}

void Grilla::FijaAlternaEstilos(bool alterna) {
    vista_->setAlternatingRowColors(alterna);
}

void Grilla::FijaLineasEncabezado(int lineas) {
    // Heading lines are kept to 1 or 2: 3 becomes 2 and 0 becomes 1.
    lineasEncabezado_ = std::clamp(lineas, 1, 2);
    encabezado_->FijaLineas(lineasEncabezado_);
}

void Grilla::FijaEstiloDivisor(int estilo) {
    // Invalid styles are ignored and the current one stays.
    if (!EstiloDivisorValido(estilo)) return;
    estiloDivisor_ = estilo;
    vista_->setShowGrid(estilo != 0);
    // The colour is taken from the palette at this moment; a later palette change does not reach
    // it until a style is set again.
    static_cast<EstiloGrilla*>(estilo_)->linea = ColorDivisor(estilo, vista_->palette());
    vista_->viewport()->update();
}

bool Grilla::BarraFiltro() const {
    return encabezado_->BarraFiltroVisible();
}

void Grilla::FijaBarraFiltro(bool visible) {
    encabezado_->MuestraBarraFiltro(visible);
}

bool Grilla::VistaGrupos() const {
    // isHidden rather than isVisible, so the answer does not depend on whether the grid itself is
    // shown.
    return !area_->isHidden();
}

void Grilla::FijaVistaGrupos(bool visible) {
    area_->setVisible(visible);
}
