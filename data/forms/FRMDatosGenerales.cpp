/*
 * Edits the company's general parameters across five tab panels, plus this workstation's own
 * values. The form inherits every panel's control struct and copies the panels' pointers into it,
 * so its own code reaches any panel's controls directly. Loading sends the row read from the
 * database to each panel's Muestra. Aceptar checks in a fixed order: the directory, then the
 * dates, then the structures. It then starts from the loaded row, lets each panel's Toma overwrite
 * its own fields, writes the row, writes the workstation values, and reloads the settings.
 */
#include "data/forms/FRMDatosGenerales.h"
#include "data/ContextoSesion.h"
#include "data/DatosGenerales.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/FRMIdioma.h"
#include "ui/forms/RutinasGenerales.h"
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Datos Generales");
} // namespace

FRMDatosGenerales::FRMDatosGenerales(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMDatosGenerales"));
    setWindowTitle(kTitulo);
    setModal(true);
    TABDatos = Nombrado(new QTabWidget(this), QStringLiteral("TABDatos"));
    empresa_ = new PanelEmpresa(TABDatos);
    estructuras_ = new PanelEstructuras(TABDatos);
    fechas_ = new PanelFechasCuentas(TABDatos);
    // The options panel is told whether the session's short user name is SUPER, compared in upper
    // case, so "super" counts too.
    opciones_ = new PanelOpciones(Sesion().UsuarioCorto().toUpper() == u"SUPER", TABDatos);
    terminal_ = new PanelTerminal(TABDatos);
    TABDatos->addTab(empresa_, QStringLiteral("&Empresa"));
    TABDatos->addTab(estructuras_, QStringLiteral("E&structuras"));
    TABDatos->addTab(fechas_, QStringLiteral("&Fechas y Cuentas"));
    TABDatos->addTab(opciones_, QStringLiteral("&Opciones"));
    TABDatos->addTab(terminal_, QStringLiteral("&Terminal"));
    // The panels have already built their controls at this point. Copying each panel's control
    // struct into the matching base of the form lets Aceptar use TXTDirectorio, TXTFecha and
    // CMDNivel without going through the panel.
    static_cast<ControlesEmpresa&>(*this) = *empresa_;
    static_cast<ControlesEstructuras&>(*this) = *estructuras_;
    static_cast<ControlesFechasCuentas&>(*this) = *fechas_;
    static_cast<ControlesOpciones&>(*this) = *opciones_;
    static_cast<ControlesTerminal&>(*this) = *terminal_;

    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    CMDPersonalizar = Boton(this, QStringLiteral("CMDPersonalizar"), QStringLiteral("Personal&izar"));
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDPersonalizar);
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(TABDatos, 1);
    principal->addLayout(botones);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDatosGenerales::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CMDPersonalizar, &QPushButton::clicked, this, [this] {
        FRMIdioma editor(this);
        editor.exec();
    });
    // This connection is made before Muestra. When Muestra sets the loaded country, PaisCambiado
    // already reaches the options panel and it starts with that country.
    connect(empresa_, &PanelEmpresa::PaisCambiado, opciones_, &PanelOpciones::FijaPais);

    // The loaded row is kept so that Aceptar can send back unchanged any fields that no panel
    // edits.
    leidos_ = CargaDatosGenerales(Sesion().ConexionPrincipal());
    empresa_->Muestra(leidos_);
    estructuras_->Muestra(leidos_);
    fechas_->Muestra(leidos_);
    opciones_->Muestra(leidos_);
    terminal_->Muestra();
    resize(720, 480);
}

void FRMDatosGenerales::DobleClicFecha(CampoFecha& campo) {
    campo.FijaFecha(QDate::currentDate());
    focusNextChild();
}

void FRMDatosGenerales::Aceptar() {
    ContextoSesion& s = Sesion();
    // An empty directory, or one of only spaces, switches to the Terminal tab and focuses the
    // field. No message is shown, and nothing is written.
    if (TXTDirectorio->text().trimmed().isEmpty()) {
        TABDatos->setCurrentIndex(kTerminal);
        PonerFoco(TXTDirectorio);
        return;
    }
    // This only brings the dates tab forward when a date is partly typed. FechasCompletas then
    // makes the actual check for all six dates and decides whether to stop.
    for (const CampoFecha* f : TXTFecha)
        if (f->Incompleta()) TABDatos->setCurrentIndex(kFechas);
    if (!FechasCompletas({TXTFecha[0], TXTFecha[1], TXTFecha[2], TXTFecha[3], TXTFecha[4], TXTFecha[5]},
                         kTitulo))
        return;
    // Only the first structure in error is reported. Focus goes to its first position button. The
    // remaining structures are checked on the next Aceptar.
    if (const auto [estructura, error] = estructuras_->PrimerError(); estructura >= 0) {
        TABDatos->setCurrentIndex(kEstructuras);
        s.Port().Mensaje(MensajeEstructura(error), Icono::Exclamacion, TituloEstructura(error));
        PonerFoco(CMDNivel[size_t(estructura)][0]);
        return;
    }
    // What the form does not show (the adjustment period, the fixed-asset data) goes back as read.
    ParametrosGenerales p = leidos_;
    empresa_->Toma(p);
    estructuras_->Toma(p);
    fechas_->Toma(p);
    opciones_->Toma(p);
    // If the database write fails, the dialog stays open and the workstation values are not
    // written.
    if (!GrabaDatosGenerales(p, s.ConexionPrincipal())) {
        s.Port().Mensaje(QStringLiteral("Los Datos Generales no se grabaron: revise los valores."),
                         Icono::Exclamacion, kTitulo);
        return;
    }
    // A failure to write the workstation values only informs the user. The settings are still
    // reloaded and the dialog still closes, because the database row is already saved.
    if (!terminal_->Graba())
        s.Port().Mensaje(
            QStringLiteral("Los datos en la registry no fueron grabados correctamente, puede ser un "
                           "problema de permisos de Windows, consulte con el administrador de la red."),
            Icono::Informacion, kTitulo);
    CargaDatosGenerales();
    accept();
}
