#pragma once
#include <QPixmap>

// The system's logo, drawn rather than stored so that it is sharp at any scale.
QPixmap ImagenLogo(qreal escala = 1.0);
