/*
 * Collects a range of asset numbers and a range of dates, then runs the repairs purge. The
 * constructor prefills both dates from the asset period in Sesion().Parametros, and DobleClicFecha
 * restores those same dates. Aceptar checks both dates, builds a DepuracionReparaciones with
 * normalised asset numbers and lets ControlaDepuracionReparaciones reject it. Only after
 * ConfirmaDepuracion does it call DepuraReparaciones, with the whole form disabled meanwhile.
 */
#include "assets/forms/FRMDepuracionReparaciones.h"
#include "assets/NumeroBien.h"
#include "assets/Reparaciones.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMDepuracionReparaciones::FRMDepuracionReparaciones(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMDepuracionReparaciones"));
    setWindowTitle(QStringLiteral("Depuración de Reparaciones"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // TXTDesde and TXTHasta come out of FilasRangoBienes. ConectaRangoBienes and Aceptar below
    // rely on them.
    FilasRangoBienes(this, f, TXTDesde, TXTHasta);
    const ParametrosGenerales& p = Sesion().Parametros;
    TXTFechaDesde = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaDesde"));
    TXTFechaDesde->FijaFecha(p.PeriodoAnteriorAF);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaDesde"), QStringLiteral("Fecha D&esde"), TXTFechaDesde),
              TXTFechaDesde);
    TXTFechaHasta = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaHasta"));
    TXTFechaHasta->FijaFecha(p.PeriodoActualAF);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaHasta"), QStringLiteral("Fecha H&asta"), TXTFechaHasta),
              TXTFechaHasta);
    v->addLayout(f);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    v->addLayout(b.fila);
    ConectaRangoBienes(TXTDesde, TXTHasta);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDepuracionReparaciones::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMDepuracionReparaciones::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    // The "Desde" field gets the previous period date, and any other field (here only
    // TXTFechaHasta) gets the current one.
    campo.FijaFecha(&campo == TXTFechaDesde ? p.PeriodoAnteriorAF : p.PeriodoActualAF);
}

void FRMDepuracionReparaciones::Aceptar() {
    // "Desde" is checked first, so with both dates invalid the message and the focus land on
    // "Desde".
    for (CampoFecha* campo : {TXTFechaDesde, TXTFechaHasta})
        if (!campo->ValorFecha().isValid()) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
            campo->setFocus();
            return;
        }
    // Both asset numbers go through FormateaNumeroBien before the control, so the check and the
    // purge see the same form of the numbers.
    const DepuracionReparaciones d{FormateaNumeroBien(TXTDesde->text()), FormateaNumeroBien(TXTHasta->text()),
                                   TXTFechaDesde->Fecha(), TXTFechaHasta->Fecha()};
    const QString rechazo = ControlaDepuracionReparaciones(d);
    if (!rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Error, windowTitle());
        TXTFechaHasta->setFocus();
        return;
    }
    // Disables every input and both buttons, so nothing can be edited or clicked again during
    // confirmation and the purge. They are re-enabled afterwards whether or not the user
    // confirmed.
    const auto bloquea = [this](bool si) {
        for (QWidget* w : std::initializer_list<QWidget*>{TXTDesde, TXTHasta, TXTFechaDesde, TXTFechaHasta,
                                                          CMDAceptar, CMDCancelar})
            w->setEnabled(!si);
    };
    bloquea(true);
    if (ConfirmaDepuracion({}, windowTitle()))
        DepuraReparaciones(d, windowTitle(), Sesion().ConexionPrincipal());
    bloquea(false);
}
