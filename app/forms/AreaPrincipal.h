#pragma once
#include <QMdiArea>
#include <QPixmap>

class QMdiSubWindow;
class QPropertyAnimation;

// The client area of the main window: the other windows open in it, and while nobody is
// logged in the logo stands in its middle, drawn in with a short transition.
class AreaPrincipal : public QMdiArea {
    Q_OBJECT
    Q_PROPERTY(qreal progreso READ Progreso WRITE FijaProgreso)
public:
    explicit AreaPrincipal(QWidget* parent = nullptr);

    void MuestraLogo(bool visible);
    bool LogoVisible() const { return logoVisible_; }
    // Draws the logo in again with a transition drawn at random (SorteaEfecto).
    void Transicion();
    int Efecto() const { return efecto_; }
    QRect RectanguloLogo() const;

    qreal Progreso() const { return progreso_; }
    void FijaProgreso(qreal p);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;

private:
    QPixmap logo_;
    bool logoVisible_ = true;
    int efecto_ = 18;
    qreal progreso_ = 1.0;
    QPropertyAnimation* animacion_;
};

// The program's own windows that stand for outside programs (the text editor of notes and of
// the company's INI, the help): they never keep the program busy.
void MarcaProgramaExterno(QWidget* ventana);
bool EsProgramaExterno(const QWidget* ventana);

// Opens `ventana` as a window of `area` at the size it was given, as far as the area allows.
QMdiSubWindow* AgregaVentana(QMdiArea* area, QWidget* ventana);
