/*
 * Builds the modal about dialog. It shows the logo at the screen's pixel ratio, the system title
 * and version as rich text, and a selectable plain list with the operating system, the Qt version,
 * the system directory and the workstation's settings file. When a company is open, its name and
 * directory are listed as well.
 */
#include "app/forms/FRMAbout.h"
#include "app/forms/Logo.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "ui/forms/Controles.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

FRMAbout::FRMAbout(QWidget* parent)
    : Formulario(parent), LBLSistema(new QLabel(this)), LBLInformacion(new QLabel(this)),
      CMDAceptar(Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"))) {
    const ContextoSesion& s = Sesion();
    setObjectName(QStringLiteral("FRMAbout"));
    setModal(true);
    setWindowTitle(QStringLiteral("Acerca de ") + s.TituloSistema);

    auto* logo = new QLabel(this);
    logo->setPixmap(ImagenLogo(devicePixelRatioF()));
    logo->setAlignment(Qt::AlignCenter);

    LBLSistema->setObjectName(QStringLiteral("LBLSistema"));
    LBLSistema->setText(QStringLiteral("<b>%1</b><br>Versión %2<br>MORVALEN SOFTWARE")
                            .arg(s.TituloSistema.toHtmlEscaped(), s.Version.toHtmlEscaped()));
    LBLSistema->setAlignment(Qt::AlignCenter);

    QStringList filas{QStringLiteral("Sistema operativo: ") + QSysInfo::prettyProductName(),
                      QStringLiteral("Biblioteca Qt: ") + QString::fromLatin1(qVersion()),
                      QStringLiteral("Directorio del sistema: ") + s.DirectorioSistema,
                      QStringLiteral("Configuración del puesto: ") + ArchivoRegistro()};
    // The company line appears only while EmpresaActual is not empty.
    if (!s.EmpresaActual.isEmpty())
        filas << QStringLiteral("Empresa: ") + s.EmpresaActual + QStringLiteral(" (") + s.DirectorioEmpresa +
                     u')';
    LBLInformacion->setObjectName(QStringLiteral("LBLInformacion"));
    LBLInformacion->setText(filas.join(u'\n'));
    // Mouse selection lets the paths and versions be copied.
    LBLInformacion->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Nothing to cancel: Escape leaves as "&Aceptar" does.
    FijaBotonCancelar(CMDAceptar);
    connect(CMDAceptar, &QPushButton::clicked, this, &QDialog::accept);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(logo);
    disposicion->addWidget(LBLSistema);
    disposicion->addSpacing(8);
    disposicion->addWidget(LBLInformacion);
    disposicion->addLayout(botones);
}
