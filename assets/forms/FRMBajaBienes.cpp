/*
 * Runs the purge of disposed assets over a range of asset numbers up to a disposal date, with a
 * progress bar and a Cancel button that still works during the run. Aceptar checks the date, locks
 * the inputs, asks for confirmation and calls DepuraBajasAF. procesando_ and cancelarPedido_ are
 * shared with Cancelar, which during a run only raises the flag that the purge polls.
 */
#include "assets/forms/FRMBajaBienes.h"
#include "assets/BajasAF.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/BarraAvance.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

FRMBajaBienes::FRMBajaBienes(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMBajaBienes"));
    setWindowTitle(QString::fromUtf8(kTituloBajaBienes));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    FilasRangoBienes(this, f, TXTDesde, TXTHasta);
    TXTFecha = Nombrado(new CampoFecha(this), QStringLiteral("TXTFecha"));
    // The disposal date starts at the current fixed-asset period from the session parameters.
    TXTFecha->FijaFecha(FechaADate(Sesion().Parametros.PeriodoActualAF));
    f->addRow(Etiqueta(this, QStringLiteral("LBLFecha"), QStringLiteral("Hasta &Fecha de Baja"), TXTFecha),
              TXTFecha);
    v->addLayout(f);
    PRBAvance = Nombrado(new QProgressBar(this), QStringLiteral("PRBAvance"));
    v->addWidget(PRBAvance);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    v->addLayout(b.fila);
    ConectaRangoBienes(TXTDesde, TXTHasta);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMBajaBienes::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMBajaBienes::Cancelar);
}

void FRMBajaBienes::Cancelar() {
    // During a run the dialog stays open: the request is only recorded, and the poll passed to
    // DepuraBajasAF picks it up.
    if (procesando_)
        cancelarPedido_ = true;
    else
        reject();
}

void FRMBajaBienes::Aceptar() {
    // The poll calls processEvents, so clicks are delivered mid-run; this guard keeps a second
    // purge from starting inside the first.
    if (procesando_) return;
    const QDate fecha = TXTFecha->ValorFecha();
    if (!fecha.isValid()) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, windowTitle());
        TXTFecha->setFocus();
        return;
    }
    // Cancel is left out of the list so it stays usable while the purge runs.
    const auto bloquea = [this](bool si) {
        for (QWidget* w : std::initializer_list<QWidget*>{TXTDesde, TXTHasta, TXTFecha, CMDAceptar})
            w->setEnabled(!si);
    };
    bloquea(true);
    if (ConfirmaDepuracion({}, windowTitle())) {
        procesando_ = true;
        cancelarPedido_ = false;
        DepuraBajasAF(FormateaNumeroBien(TXTDesde->text()), FormateaNumeroBien(TXTHasta->text()),
                      DateAFecha(fecha), Sesion().ConexionPrincipal(), AvanceEnBarra(PRBAvance), [this] {
                          QCoreApplication::processEvents();
                          // std::exchange returns the pending request and clears it in one step,
                          // so one click is reported once.
                          return std::exchange(cancelarPedido_, false);
                      });
        procesando_ = false;
    }
    // The inputs unlock both when the confirmation is declined and when the purge ends.
    bloquea(false);
}
