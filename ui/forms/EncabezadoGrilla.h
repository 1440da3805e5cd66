#pragma once
#include <QHeaderView>
#include <QPixmap>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;

// The column headings of a grid:
// - the sort picture of each group column at the right of its text;
// - headings dragged with the mouse: dropped on the headings they move the column, dropped on
//   the grouping area they become a group column;
// - the filter bar under the headings: one filter text per column ("TXTFiltro<n>") with its
//   filter button.
class EncabezadoGrilla : public QHeaderView {
    Q_OBJECT
public:
    explicit EncabezadoGrilla(QWidget* parent = nullptr);

    // column -> descending, for the group columns.
    void FijaFiguras(const std::map<int, bool>& figuras);
    const std::map<int, bool>& Figuras() const { return figuras_; }
    // The sort pictures, one resource each.
    static QPixmap Figura(bool descendente);
    // The drag's data: the column's index as text.
    static const QString kTipoColumna;

    // Lines of heading text (1 or 2).
    void FijaLineas(int lineas);
    void MuestraBarraFiltro(bool visible);
    void FijaLetraFiltro(const QFont& letra);
    bool BarraFiltroVisible() const { return barraFiltro_; }
    QLineEdit* EditorFiltro(int columna) const;
    // Follows the columns' places; the grid calls it when it scrolls.
    void UbicaFiltros();

    QSize sizeHint() const override;

Q_SIGNALS:
    // Enter in a filter text.
    void aplicarFiltros();
    void botonFiltro(int columna);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void AjustaEditores();
    int AltoBarra() const;
    bool EnBorde(int x) const;
    std::map<int, bool> figuras_;
    std::vector<QLineEdit*> editores_;
    bool barraFiltro_ = true;
    int altoEditor_ = 0;
    int lineas_ = 1;
    std::optional<QFont> letraFiltro_;
    QPoint inicio_;
    int arrastrada_ = -1;
};
