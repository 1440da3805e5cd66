/*
 * Holds six dates and six accounts laid out in two columns: the first three for accounting and the
 * last three for the budget. It also holds the local and foreign currency codes and a balancing
 * value. Muestra and Toma move the dates and accounts through the member-pointer tables, indexed 0
 * to 5 in the same order as the grid. The event filter checks a date whenever it loses the focus,
 * and opens the date picker or the account chooser on F2.
 */
#include "data/forms/PanelFechasCuentas.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/RutinasGenerales.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>

namespace {
using P = ParametrosGenerales;
// Indexes 0 to 2 belong to the Contabilidad column and 3 to 5 to the Presupuesto column. Within
// each column the order is from, to, last purge, matching the row labels.
Fecha P::*const kFechas[] = {&P::IngresoDesde,  &P::IngresoHasta,  &P::UltimaDepuracion,
                             &P::IngresoDesdeP, &P::IngresoHastaP, &P::UltimaDepuracionP};
QString P::*const kCuentas[] = {&P::CtaResultado1,  &P::CtaResultado2,  &P::CtaResultadoNoAsig,
                                &P::CtaResultado1P, &P::CtaResultado2P, &P::CtaResultadoNoAsigP};
const char* const kFilasFechas[] = {"Ingreso &Desde", "Ingreso &Hasta", "Última De&puración"};
const char* const kFilasCuentas[] = {"Resultado &1", "Resultado &2", "Resultado &No Asignado"};

// True for the first column's fields. This is what ElegirCuenta receives to choose which accounts
// it offers.
bool Libros(int i) {
    return i < 3;
}
} // namespace

PanelFechasCuentas::PanelFechasCuentas(QWidget* parent) : QWidget(parent) {
    auto* g = new QGridLayout(this);
    g->addWidget(
        Nombrado(new QLabel(QStringLiteral("Contabilidad"), this), QStringLiteral("LBLContabilidad")), 0, 1);
    g->addWidget(Nombrado(new QLabel(QStringLiteral("Presupuesto"), this), QStringLiteral("LBLPresupuesto")),
                 0, 2);
    for (int i = 0; i < 6; ++i) {
        auto* fecha = Nombrado(new CampoFecha(this), QStringLiteral("TXTFecha(%1)").arg(i));
        TXTFecha[size_t(i)] = fecha;
        fecha->installEventFilter(this);
        // Field i goes to row 1 + i % 3 and column 1 + i / 3. For example, i = 4 lands on row 2,
        // column 2: the budget column's Ingreso Hasta.
        g->addWidget(fecha, 1 + i % 3, 1 + i / 3);
        auto* cuenta = Texto(this, QStringLiteral("TXTCuenta(%1)").arg(i), 12);
        TXTCuenta[size_t(i)] = cuenta;
        cuenta->installEventFilter(this);
        // Every account field can open the chooser. The chooser learns from Libros(i) which column
        // the field belongs to.
        ConectaPicker(cuenta, [i](QWidget* c) { return ElegirCuenta(c, Libros(i)); });
        g->addWidget(cuenta, 4 + i % 3, 1 + i / 3);
    }
    for (int i = 0; i < 3; ++i) {
        // Each row label's access key focuses the accounting column's field. The budget fields are
        // reached only by moving on from there.
        g->addWidget(Etiqueta(this, QStringLiteral("LBLFecha(%1)").arg(i), QString::fromUtf8(kFilasFechas[i]),
                              TXTFecha[size_t(i)]),
                     1 + i, 0);
        g->addWidget(Etiqueta(this, QStringLiteral("LBLCuenta(%1)").arg(i),
                              QString::fromUtf8(kFilasCuentas[i]), TXTCuenta[size_t(i)]),
                     4 + i, 0);
    }
    auto* f = new QFormLayout;
    TXTMonedaLocal = Texto(this, QStringLiteral("TXTMonedaLocal"), 9);
    TXTMonedaExtranjera = Texto(this, QStringLiteral("TXTMonedaExtranjera"), 9);
    TXTBalanceo = Texto(this, QStringLiteral("TXTBalanceo"), 5);
    f->addRow(
        Etiqueta(this, QStringLiteral("LBLMonedaLocal"), QStringLiteral("Moneda &Local"), TXTMonedaLocal),
        TXTMonedaLocal);
    f->addRow(Etiqueta(this, QStringLiteral("LBLMonedaExtranjera"), QStringLiteral("Moneda E&xtranjera"),
                       TXTMonedaExtranjera),
              TXTMonedaExtranjera);
    f->addRow(
        Etiqueta(this, QStringLiteral("LBLBalanceo"), QStringLiteral("&Valor de Balanceo"), TXTBalanceo),
        TXTBalanceo);
    // The currency form spans all three columns below the six account rows. The stretch on the
    // next row keeps everything at the top.
    g->addLayout(f, 7, 0, 1, 3);
    g->setRowStretch(8, 1);
}

void PanelFechasCuentas::Muestra(const ParametrosGenerales& p) {
    for (size_t i = 0; i < 6; ++i) {
        TXTFecha[i]->FijaFecha(p.*kFechas[i]);
        TXTCuenta[i]->setText(p.*kCuentas[i]);
    }
    TXTMonedaLocal->setText(p.MonedaLocal.trimmed());
    TXTMonedaExtranjera->setText(p.MonedaExtranjera.trimmed());
    // Currencies and the balancing value are trimmed when shown but not when taken, whereas
    // accounts are trimmed when taken.
    TXTBalanceo->setText(p.DiferenciaBalanceo.trimmed());
}

void PanelFechasCuentas::Toma(ParametrosGenerales& p) const {
    for (size_t i = 0; i < 6; ++i) {
        p.*kFechas[i] = TXTFecha[i]->Fecha();
        p.*kCuentas[i] = TXTCuenta[i]->text().trimmed();
    }
    p.MonedaLocal = TXTMonedaLocal->text();
    p.MonedaExtranjera = TXTMonedaExtranjera->text();
    p.DiferenciaBalanceo = TXTBalanceo->text();
}

void PanelFechasCuentas::ControlaFecha(CampoFecha* campo) {
    // The message takes the focus too: it must not check the field again.
    if (avisando_ || !campo->Incompleta()) return;
    avisando_ = true;
    Sesion().Port().Mensaje(QStringLiteral("Fecha Inválida"), Icono::Exclamacion, window()->windowTitle());
    // The panel's tab is brought forward before the focus returns to the field, so the field being
    // focused is visible even if the user had moved to another tab.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* pestanias = qobject_cast<QTabWidget*>(w)) pestanias->setCurrentWidget(this);
    campo->setFocus();
    avisando_ = false;
}

bool PanelFechasCuentas::eventFilter(QObject* objeto, QEvent* evento) {
    // The focus-out is not consumed, so the field still handles losing the focus normally after
    // the check.
    if (evento->type() == QEvent::FocusOut)
        for (CampoFecha* f : TXTFecha)
            if (objeto == f) ControlaFecha(f);
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        for (CampoFecha* f : TXTFecha)
            if (objeto == f) {
                ElegirFecha(*window(), *f);
                return true;
            }
        for (int i = 0; i < 6; ++i)
            if (objeto == TXTCuenta[size_t(i)]) {
                const QStringList elegidas = ElegirCuenta(TXTCuenta[size_t(i)], Libros(i));
                // Only the first chosen account is used, trimmed. An empty choice leaves the field
                // as it was, and F2 is consumed either way.
                if (!elegidas.isEmpty()) TXTCuenta[size_t(i)]->setText(elegidas.first().trimmed());
                return true;
            }
    }
    return QWidget::eventFilter(objeto, evento);
}
