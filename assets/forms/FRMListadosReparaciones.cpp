/*
 * Builds the repairs listing dialog: an order group above a form with asset, supplier and date
 * ranges, followed by the listing buttons. Aceptar returns early unless both dates are complete.
 * Otherwise it packs the order letter and every range into an OpcionesListadoReparaciones and runs
 * Corre<ListadoReparaciones>. Every field takes part in each run, because nothing here enables or
 * disables them.
 */
#include "assets/forms/FRMListadosReparaciones.h"
#include "assets/ListadosMaestrosAF.h"
#include "assets/NumeroBien.h"
#include "assets/forms/ElegirBien.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

FRMListadosReparaciones::FRMListadosReparaciones(QWidget* parent) : FormListadoMaestroAF(parent) {
    setObjectName(QStringLiteral("FRMListadosReparaciones"));
    setWindowTitle(QStringLiteral("Listado de Reparaciones"));
    OPTOrden = new GrupoOpciones(
        QStringLiteral("OPTOrden"),
        {QStringLiteral("Bien"), QStringLiteral("Fecha"), QStringLiteral("Proveedor")}, this);
    OPTOrden->setTitle(QStringLiteral("Orden"));
    // The first order, "Bien", is selected so Valor() is never -1 by default.
    OPTOrden->FijaValor(0);
    auto* f = new QFormLayout;
    TXTBienDesde = Texto(this, QStringLiteral("TXTBienDesde"), kLargoNumeroBien);
    TXTBienHasta = Texto(this, QStringLiteral("TXTBienHasta"), kLargoNumeroBien);
    TXTProveedorDesde = Texto(this, QStringLiteral("TXTProveedorDesde"), 7);
    TXTProveedorHasta = Texto(this, QStringLiteral("TXTProveedorHasta"), 7);
    TXTFechaDesde = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaHasta"));
    // Pairs each caption with its field so the rows below are built in one loop, in this order.
    const std::pair<const char*, QWidget*> filas[] = {
        {"Bien Desde", TXTBienDesde},           {"Bien Hasta", TXTBienHasta},
        {"Proveedor Desde", TXTProveedorDesde}, {"Proveedor Hasta", TXTProveedorHasta},
        {"Fecha Desde", TXTFechaDesde},         {"Fecha Hasta", TXTFechaHasta}};
    // The label name is the field's object name with its three-letter prefix replaced. For
    // example, "TXTProveedorDesde" becomes "LBLProveedorDesde", so each field must keep a
    // TXT-style prefix.
    for (const auto& [caption, campo] : filas)
        f->addRow(Etiqueta(this, QStringLiteral("LBL") + campo->objectName().mid(3),
                           QString::fromUtf8(caption), campo),
                  campo);
    ConectaRangoBienes(TXTBienDesde, TXTBienHasta);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(OPTOrden);
    caja->addLayout(f);
    caja->addLayout(FilaBotonesListado());
}

void FRMListadosReparaciones::Aceptar() {
    if (!FechasCompletas({TXTFechaDesde, TXTFechaHasta})) return;
    OpcionesListadoReparaciones o;
    // The order letter comes from the option position: Bien→'B', Fecha→'F', Proveedor→'P'. The
    // index is clamped to 0..2.
    o.orden = QStringLiteral("BFP").at(qBound(0, OPTOrden->Valor(), 2));
    o.bienDesde = TXTBienDesde->text();
    o.bienHasta = TXTBienHasta->text();
    o.proveedorDesde = TXTProveedorDesde->text();
    o.proveedorHasta = TXTProveedorHasta->text();
    o.fechaDesde = DateAFecha(TXTFechaDesde->ValorFecha());
    o.fechaHasta = DateAFecha(TXTFechaHasta->ValorFecha());
    Corre<ListadoReparaciones>(o);
}
