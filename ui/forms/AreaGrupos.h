#pragma once
#include <QFrame>
#include <vector>

class QLabel;
class QHBoxLayout;

// The grouping area above a grid's headings: a heading dropped here becomes the next group
// column, and the grid sorts by its group columns.
class AreaGrupos : public QFrame {
    Q_OBJECT
public:
    explicit AreaGrupos(QWidget* parent = nullptr);
    // The captions of the group columns with their sort pictures.
    void MuestraGrupos(const QStringList& titulos, const std::vector<bool>& descendentes);

Q_SIGNALS:
    void columnaSoltada(int columna);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QLabel* leyenda_;
    QHBoxLayout* grupos_;
};
