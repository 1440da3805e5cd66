/*
 * Draws a grid's horizontal header with a sort picture on the group columns, a bar of filter line
 * edits under the headings, and heading drag and drop. editores_ holds one editor per section;
 * AjustaEditores keeps their count equal to the sections, and UbicaFiltros places them whenever
 * sections resize, move or the header's geometry changes. The bar's height (AltoBarra) is added to
 * sizeHint and taken off the area each heading paints in. A left press away from a section edge
 * records the column, a move past the drag distance starts a QDrag carrying its logical index, and
 * a drop on the header moves that column.
 */
#include "ui/forms/EncabezadoGrilla.h"
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

// The drag's MIME type, checked on enter, move and drop so that other drags are refused.
const QString EncabezadoGrilla::kTipoColumna = QStringLiteral("application/x-qmt6-columna");

EncabezadoGrilla::EncabezadoGrilla(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(true);
    setAcceptDrops(true);
    // A default editor height from a throwaway line edit, used until FijaLetraFiltro sets a font.
    altoEditor_ = QLineEdit().sizeHint().height();
    // Position changes only re-place the editors; a change in section count (below) also creates
    // or deletes them.
    connect(this, &QHeaderView::sectionResized, this, &EncabezadoGrilla::UbicaFiltros);
    connect(this, &QHeaderView::sectionMoved, this, &EncabezadoGrilla::UbicaFiltros);
    connect(this, &QHeaderView::geometriesChanged, this, &EncabezadoGrilla::UbicaFiltros);
    connect(this, &QHeaderView::sectionCountChanged, this, &EncabezadoGrilla::AjustaEditores);
}

QPixmap EncabezadoGrilla::Figura(bool descendente) {
    return QPixmap(descendente ? QStringLiteral(":/grilla/SortDown.png")
                               : QStringLiteral(":/grilla/SortUp.png"));
}

void EncabezadoGrilla::FijaFiguras(const std::map<int, bool>& figuras) {
    figuras_ = figuras;
    // The pictures are drawn in paintSection, so a repaint is enough.
    viewport()->update();
}

int EncabezadoGrilla::AltoBarra() const {
    // Zero when the bar is hidden, so sizeHint and paintSection give the headings the full height.
    return barraFiltro_ ? altoEditor_ : 0;
}

QSize EncabezadoGrilla::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    // Each line past the first adds one line spacing; e.g. 2 lines with a 15 px spacing and a 24
    // px bar add 15 + 24 to the base height.
    s.setHeight(s.height() + (lineas_ - 1) * fontMetrics().lineSpacing() + AltoBarra());
    return s;
}

void EncabezadoGrilla::FijaLineas(int lineas) {
    lineas_ = lineas;
    // Qt::TextWordWrap is a text flag, cast into an alignment so it can be combined with the
    // default alignment.
    const Qt::Alignment ajuste = Qt::Alignment(int(Qt::TextWordWrap));
    setDefaultAlignment(lineas > 1 ? defaultAlignment() | ajuste : defaultAlignment() & ~ajuste);
    updateGeometry();
    UbicaFiltros();
}

void EncabezadoGrilla::MuestraBarraFiltro(bool visible) {
    barraFiltro_ = visible;
    updateGeometry();
    UbicaFiltros();
}

void EncabezadoGrilla::FijaLetraFiltro(const QFont& letra) {
    letraFiltro_ = letra;
    for (QLineEdit* e : editores_)
        e->setFont(letra);
    // With no editors yet the height is estimated as the font's height plus 8; otherwise it is the
    // first editor's size hint with the new font.
    altoEditor_ =
        editores_.empty() ? QFontMetrics(letra).height() + 8 : editores_.front()->sizeHint().height();
    updateGeometry();
    UbicaFiltros();
}

QLineEdit* EncabezadoGrilla::EditorFiltro(int columna) const {
    // An index outside the editors gives nullptr.
    return columna >= 0 && columna < int(editores_.size()) ? editores_[size_t(columna)] : nullptr;
}

void EncabezadoGrilla::AjustaEditores() {
    // While a reset empties the header, count() may read below zero.
    const int columnas = std::max(count(), 0);
    // Surplus editors are deleted from the end, so the remaining ones keep their column numbers.
    while (int(editores_.size()) > columnas) {
        delete editores_.back();
        editores_.pop_back();
    }
    while (int(editores_.size()) < columnas) {
        const int columna = int(editores_.size());
        auto* editor = new QLineEdit(this);
        editor->setObjectName(QStringLiteral("TXTFiltro%1").arg(columna));
        QAction* boton =
            editor->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        boton->setObjectName(QStringLiteral("CMDFiltro%1").arg(columna));
        boton->setToolTip(QStringLiteral("Filtrar"));
        // The column is captured when the editor is created, which matches its position in
        // editores_.
        connect(boton, &QAction::triggered, this, [this, columna] { Q_EMIT botonFiltro(columna); });
        connect(editor, &QLineEdit::returnPressed, this, &EncabezadoGrilla::aplicarFiltros);
        // New editors take the filter font if one was set.
        if (letraFiltro_) editor->setFont(*letraFiltro_);
        editores_.push_back(editor);
    }
    UbicaFiltros();
}

void EncabezadoGrilla::UbicaFiltros() {
    const int alto = AltoBarra();
    for (int i = 0; i < int(editores_.size()); ++i) {
        QLineEdit* e = editores_[size_t(i)];
        // Editors past count() or under hidden sections are hidden.
        const bool visible = barraFiltro_ && i < count() && !isSectionHidden(i);
        e->setVisible(visible);
        // Each editor sits in the bottom strip of the header at its section's viewport position,
        // so it follows scrolling when UbicaFiltros is called.
        if (visible) e->setGeometry(sectionViewportPosition(i), height() - alto, sectionSize(i), alto);
    }
}

void EncabezadoGrilla::resizeEvent(QResizeEvent* e) {
    QHeaderView::resizeEvent(e);
    UbicaFiltros();
}

void EncabezadoGrilla::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QRect titulo = rect;
    // The heading text is painted above the filter bar.
    titulo.setHeight(rect.height() - AltoBarra());
    // The painter is saved and restored around the base painting so its state does not carry into
    // the picture drawing.
    painter->save();
    QHeaderView::paintSection(painter, titulo, logicalIndex);
    painter->restore();
    const auto it = figuras_.find(logicalIndex);
    if (it == figuras_.end()) return;
    const QPixmap figura = Figura(it->second);
    // The picture is drawn 4 px in from the heading's right edge and centred vertically.
    painter->drawPixmap(titulo.right() - figura.width() - 4, titulo.center().y() - figura.height() / 2,
                        figura);
}

// Near a heading's edge the mouse resizes the column instead of dragging it.
bool EncabezadoGrilla::EnBorde(int x) const {
    // The style's grip margin plus 2 px.
    const int margen = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this) + 2;
    const int seccion = logicalIndexAt(x);
    // Past the last section counts as an edge, so no drag starts there.
    if (seccion < 0) return true;
    const int izquierda = sectionViewportPosition(seccion);
    // E.g. a margin of 6 and a section at x 100 with width 80: x from 100 to 106 or from 174 to
    // 180 is on the edge.
    return x - izquierda <= margen || izquierda + sectionSize(seccion) - x <= margen;
}

void EncabezadoGrilla::mousePressEvent(QMouseEvent* e) {
    // Reset on every press so a right click or an edge press cannot start a drag.
    arrastrada_ = -1;
    if (e->button() == Qt::LeftButton && !EnBorde(e->position().toPoint().x())) {
        inicio_ = e->position().toPoint();
        arrastrada_ = logicalIndexAt(inicio_);
    }
    // The base class still gets the press, so clicking and resizing keep working.
    QHeaderView::mousePressEvent(e);
}

void EncabezadoGrilla::mouseMoveEvent(QMouseEvent* e) {
    // With no tracked column, no left button, or a move shorter than the drag distance, the base
    // class handles the move.
    if (arrastrada_ < 0 || !(e->buttons() & Qt::LeftButton) ||
        (e->position().toPoint() - inicio_).manhattanLength() < QApplication::startDragDistance()) {
        QHeaderView::mouseMoveEvent(e);
        return;
    }
    const int columna = arrastrada_;
    // Cleared so one press starts at most one drag.
    arrastrada_ = -1;
    auto* datos = new QMimeData;
    datos->setData(kTipoColumna, QByteArray::number(columna));
    auto* arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    // exec blocks until the drop; the QDrag takes ownership of the MIME data.
    arrastre->exec(Qt::MoveAction);
}

void EncabezadoGrilla::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(kTipoColumna)) e->acceptProposedAction();
}

void EncabezadoGrilla::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasFormat(kTipoColumna)) e->acceptProposedAction();
}

void EncabezadoGrilla::dropEvent(QDropEvent* e) {
    bool ok = false;
    const int columna = e->mimeData()->data(kTipoColumna).toInt(&ok);
    // Malformed or out-of-range data is ignored and the drop is not accepted.
    if (!ok || columna < 0 || columna >= count()) return;
    int destino = visualIndexAt(e->position().toPoint().x());
    // A drop past the last section sends the column to the end.
    if (destino < 0) destino = count() - 1;
    // moveSection works on visual indexes, so the logical column is converted first.
    moveSection(visualIndex(columna), destino);
    e->acceptProposedAction();
}
