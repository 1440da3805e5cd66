/*
 * Paints the logo in the middle of the MDI area and animates its appearance. Transicion draws an
 * effect number and restarts a 900 ms animation of the progreso property from 0 to 1. Each
 * animation step calls FijaProgreso, which repaints only the logo rectangle, and paintEvent clips
 * or fades the logo by that progress according to the effect. A double click on the logo starts a
 * new transition.
 */
#include "app/forms/AreaPrincipal.h"
#include "app/EfectoLogo.h"
#include "app/forms/Logo.h"
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

AreaPrincipal::AreaPrincipal(QWidget* parent)
    : QMdiArea(parent), animacion_(new QPropertyAnimation(this, "progreso", this)) {
    setObjectName(QStringLiteral("AreaPrincipal"));
    animacion_->setDuration(900);
    animacion_->setStartValue(0.0);
    animacion_->setEndValue(1.0);
    animacion_->setEasingCurve(QEasingCurve::OutCubic);
}

void AreaPrincipal::MuestraLogo(bool visible) {
    logoVisible_ = visible;
    // Stopping the animation keeps it from repainting a hidden logo; progreso keeps its last
    // value.
    if (!visible) animacion_->stop();
    viewport()->update();
}

void AreaPrincipal::Transicion() {
    if (!logoVisible_) return;
    efecto_ = SorteaEfecto();
    animacion_->stop();
    animacion_->start();
}

void AreaPrincipal::FijaProgreso(qreal p) {
    progreso_ = p;
    viewport()->update(RectanguloLogo());
}

// Centred in the area; drawn at the size of the picture, smaller when the area is smaller.
QRect AreaPrincipal::RectanguloLogo() const {
    const QSize natural(560, 300);
    // Example: a 280x400 viewport bounds 560x300 to 280x300, which KeepAspectRatio scales to
    // 280x150.
    const QSize tamanio = natural.scaled(viewport()->size().boundedTo(natural), Qt::KeepAspectRatio);
    QRect r(QPoint(0, 0), tamanio);
    r.moveCenter(viewport()->rect().center());
    return r;
}

void AreaPrincipal::paintEvent(QPaintEvent* evento) {
    QMdiArea::paintEvent(evento);
    if (!logoVisible_) return;
    const qreal escala = viewport()->devicePixelRatioF();
    // The pixmap is rebuilt only when it is missing or when the viewport's pixel ratio changes,
    // for example after moving to another screen.
    if (logo_.isNull() || !qFuzzyCompare(logo_.devicePixelRatio(), escala)) logo_ = ImagenLogo(escala);

    const QRect r = RectanguloLogo();
    const qreal t = progreso_;
    QRect visible = r;
    qreal opacidad = 1.0;
    // Effects 6 and 8 reveal from the left and the top, 7 and 13 from the right and the bottom,
    // and 14 and 17 grow from the centre. 18 and any other number fade in. Example: t = 0.5 on a
    // 560-wide rectangle shows 280 pixels.
    switch (efecto_) {
    case 6:
        visible.setWidth(int(r.width() * t));
        break;
    case 7:
        visible.setLeft(r.right() - int(r.width() * t));
        break;
    case 8:
        visible.setHeight(int(r.height() * t));
        break;
    case 13:
        visible.setTop(r.bottom() - int(r.height() * t));
        break;
    case 14:
        visible.setWidth(int(r.width() * t));
        visible.moveCenter(r.center());
        break;
    case 17:
        visible.setHeight(int(r.height() * t));
        visible.moveCenter(r.center());
        break;
    default:
        opacidad = t;
        break;
    }
    QPainter p(viewport());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipRect(visible);
    p.setOpacity(opacidad);
    p.drawPixmap(r, logo_);
}

bool AreaPrincipal::viewportEvent(QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonDblClick && logoVisible_ &&
        RectanguloLogo().contains(static_cast<QMouseEvent*>(evento)->position().toPoint()))
        Transicion();
    return QMdiArea::viewportEvent(evento);
}

QMdiSubWindow* AgregaVentana(QMdiArea* area, QWidget* ventana) {
    const QSize pedido = ventana->size();
    QMdiSubWindow* sub = area->addSubWindow(ventana);
    sub->show();
    // The frame is known once shown: what it adds to the window is kept on top of the size asked.
    sub->resize((sub->size() + pedido - ventana->size()).boundedTo(area->viewport()->size()));
    return sub;
}

void MarcaProgramaExterno(QWidget* ventana) {
    ventana->setProperty("programaExterno", true);
}

bool EsProgramaExterno(const QWidget* ventana) {
    return ventana && ventana->property("programaExterno").toBool();
}
