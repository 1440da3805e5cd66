/*
 * A framed strip that takes drops of grid headings. dragEnterEvent accepts only data in the
 * heading-column format; dropEvent reads the column number from it and emits columnaSoltada.
 * MuestraGrupos rebuilds one label and one sort picture for each group column, and shows the hint
 * text only while there are no groups.
 */
#include "ui/forms/AreaGrupos.h"
#include "ui/forms/EncabezadoGrilla.h"
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>

AreaGrupos::AreaGrupos(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("AreaGrupos"));
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    auto* caja = new QHBoxLayout(this);
    caja->setContentsMargins(4, 2, 4, 2);
    leyenda_ = new QLabel(QStringLiteral("Para ordenar, arrastre la columna deseada y suéltela aquí"), this);
    leyenda_->setEnabled(false);
    caja->addWidget(leyenda_);
    grupos_ = new QHBoxLayout;
    caja->addLayout(grupos_);
    caja->addStretch();
}

void AreaGrupos::MuestraGrupos(const QStringList& titulos, const std::vector<bool>& descendentes) {
    // Every old label and picture is removed and deleted before the list is rebuilt, so repeated
    // calls do not pile up widgets.
    while (QLayoutItem* item = grupos_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < titulos.size(); ++i) {
        auto* grupo = new QLabel(this);
        grupo->setObjectName(QStringLiteral("Grupo%1").arg(i));
        grupo->setFrameShape(QFrame::Box);
        // When descendentes is shorter than titulos, each group without an entry is shown as
        // ascending.
        const bool descendente = size_t(i) < descendentes.size() && descendentes[size_t(i)];
        grupo->setText(titulos[i]);
        grupo->setToolTip(descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
        auto* figura = new QLabel(this);
        figura->setPixmap(EncabezadoGrilla::Figura(descendente));
        grupos_->addWidget(grupo);
        grupos_->addWidget(figura);
    }
    // The hint is shown only when there are no groups.
    leyenda_->setVisible(titulos.isEmpty());
}

void AreaGrupos::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasFormat(EncabezadoGrilla::kTipoColumna)) e->acceptProposedAction();
}

void AreaGrupos::dropEvent(QDropEvent* e) {
    bool ok = false;
    // The dragged payload is the column number as text; a payload that is not a number ignores the
    // drop without accepting it.
    const int columna = e->mimeData()->data(EncabezadoGrilla::kTipoColumna).toInt(&ok);
    if (!ok) return;
    e->acceptProposedAction();
    Q_EMIT columnaSoltada(columna);
}
