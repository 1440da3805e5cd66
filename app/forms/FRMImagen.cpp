/*
 * Shows an image file in a modal, scrollable window sized to the image, or shows the reader's
 * error text when the file cannot be read.
 */
#include "app/forms/FRMImagen.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

FRMImagen::FRMImagen(const QString& ruta, QWidget* parent) : Formulario(parent), Imagen(new QLabel) {
    setObjectName(QStringLiteral("FRMImagen"));
    EscapeCierra();
    setModal(true);
    setWindowTitle(QFileInfo(ruta).fileName());
    Imagen->setObjectName(QStringLiteral("Imagen"));
    Imagen->setAlignment(Qt::AlignCenter);

    QImageReader lector(ruta);
    const QImage imagen = lector.read();
    if (imagen.isNull())
        Imagen->setText(QStringLiteral("No se puede mostrar la imagen: ") + lector.errorString());
    else
        Imagen->setPixmap(QPixmap::fromImage(imagen));

    auto* desplazamiento = new QScrollArea(this);
    // The label has no parent until this point; the scroll area takes ownership of it here.
    desplazamiento->setWidget(Imagen);
    desplazamiento->setWidgetResizable(true);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(desplazamiento);

    // The window size is the image plus a 24-pixel margin, capped at 90% of the primary screen and
    // no smaller than 240x160. For example, a 3000x2000 image on a 1920x1040 screen opens at
    // 1728x936.
    QSize tamanio = Imagen->sizeHint() + QSize(24, 24);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        tamanio = tamanio.boundedTo(pantalla->availableSize() * 9 / 10);
    resize(tamanio.expandedTo(QSize(240, 160)));
}
