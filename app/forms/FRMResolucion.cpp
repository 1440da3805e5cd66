/*
 * Shows, beside the style's warning icon, the text TextoResolucion gives for the regional-settings
 * case, with a single centred button whose only effect is to accept and close the dialog.
 */
#include "app/forms/FRMResolucion.h"
#include "app/Internacional.h"
#include "ui/forms/Controles.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

FRMResolucion::FRMResolucion(const QString& caso, QWidget* parent)
    : Formulario(parent), LBLMensaje(new QLabel(TextoResolucion(caso), this)),
      CMDAceptar(Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"))) {
    setObjectName(QStringLiteral("FRMResolucion"));
    setModal(true);
    setWindowTitle(QStringLiteral("Internacional"));
    LBLMensaje->setObjectName(QStringLiteral("LBLMensaje"));
    LBLMensaje->setWordWrap(true);
    // The minimum width keeps the wrapped text from folding into a narrow column.
    LBLMensaje->setMinimumWidth(380);
    // The only answer, whichever key: Escape too.
    FijaBotonCancelar(CMDAceptar);
    connect(CMDAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* icono = new QLabel(this);
    // The icon size is the style's message-box metric, so it matches the platform's own message
    // boxes.
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(lado, lado));
    icono->setAlignment(Qt::AlignTop);
    auto* texto = new QHBoxLayout;
    texto->addWidget(icono);
    texto->addWidget(LBLMensaje, 1);
    // Stretches on both sides centre the one button.
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addStretch();
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(texto);
    disposicion->addLayout(botones);
}
