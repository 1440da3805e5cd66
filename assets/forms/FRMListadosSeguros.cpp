/*
 * Builds the insurance listing form. The left column holds the listing kind (Maestro, Poliza,
 * Bienes, A Vencer) and the order. The right column holds the ranges of asset, insurer, policy,
 * responsible and final date. Habilita runs on every kind change and once at construction, and
 * enables only the ranges and order that kind uses. Aceptar then sends disabled text ranges as
 * empty strings and leaves the dates untouched when their fields are off. Policy range fields are
 * normalised each time editing finishes.
 */
#include "assets/forms/FRMListadosSeguros.h"
#include "assets/ListadosMaestrosAF.h"
#include "assets/NumeroBien.h"
#include "assets/Seguros.h"
#include "assets/forms/ElegirBien.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FRMListadosSeguros::FRMListadosSeguros(QWidget* parent) : FormListadoMaestroAF(parent) {
    setObjectName(QStringLiteral("FRMListadosSeguros"));
    setWindowTitle(QStringLiteral("Listado de Seguros"));
    OPTListado = new GrupoOpciones(QStringLiteral("OPTListado"),
                                   {QStringLiteral("Maestro"), QStringLiteral("Poliza"),
                                    QStringLiteral("Bienes"), QStringLiteral("A Vencer")},
                                   this);
    OPTListado->setTitle(QStringLiteral("Listado"));
    // Selects the first kind so Habilita and Aceptar start from a valid index.
    OPTListado->FijaValor(0);
    OPTOrden = new GrupoOpciones(
        QStringLiteral("OPTOrden"),
        {QStringLiteral("Póliza"), QStringLiteral("Compañia"), QStringLiteral("Fecha Final")}, this);
    OPTOrden->setTitle(QStringLiteral("Orden"));
    OPTOrden->FijaValor(0);
    TXTBienDesde = Texto(this, QStringLiteral("TXTBienDesde"), kLargoNumeroBien);
    TXTBienHasta = Texto(this, QStringLiteral("TXTBienHasta"), kLargoNumeroBien);
    TXTCompaniaDesde = Texto(this, QStringLiteral("TXTCompaniaDesde"), 3);
    TXTCompaniaHasta = Texto(this, QStringLiteral("TXTCompaniaHasta"), 3);
    TXTPolizaDesde = Texto(this, QStringLiteral("TXTPolizaDesde"), 8);
    TXTPolizaHasta = Texto(this, QStringLiteral("TXTPolizaHasta"), 8);
    TXTResponsableDesde = Texto(this, QStringLiteral("TXTResponsableDesde"), 6);
    TXTResponsableHasta = Texto(this, QStringLiteral("TXTResponsableHasta"), 6);
    TXTFechaDesde = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaHasta"));
    auto* f = new QFormLayout;
    // The caption/field table fixes the row order. Each label name is derived by swapping the
    // field's "TXT" prefix for "LBL".
    const std::pair<const char*, QWidget*> filas[] = {{"Bien Desde", TXTBienDesde},
                                                      {"Bien Hasta", TXTBienHasta},
                                                      {"Compañia Desde", TXTCompaniaDesde},
                                                      {"Compañia Hasta", TXTCompaniaHasta},
                                                      {"Póliza Desde", TXTPolizaDesde},
                                                      {"Póliza Hasta", TXTPolizaHasta},
                                                      {"Responsable Desde", TXTResponsableDesde},
                                                      {"Responsable Hasta", TXTResponsableHasta},
                                                      {"Fecha Final Desde", TXTFechaDesde},
                                                      {"Fecha Final Hasta", TXTFechaHasta}};
    for (const auto& [caption, campo] : filas)
        f->addRow(Etiqueta(this, QStringLiteral("LBL") + campo->objectName().mid(3),
                           QString::fromUtf8(caption), campo),
                  campo);
    // Connects the asset Desde/Hasta pair through ConectaRangoBienes.
    ConectaRangoBienes(TXTBienDesde, TXTBienHasta);
    // A policy number is digits only, kept with its zeros; anything else is emptied.
    for (CampoTexto* c : {TXTPolizaDesde, TXTPolizaHasta})
        connect(c, &QLineEdit::editingFinished, this, [c] { c->setText(NormalizaPoliza(c->text())); });
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(OPTListado);
    opciones->addWidget(OPTOrden);
    opciones->addStretch();
    auto* todo = DosColumnas(this, opciones, f);
    todo->addLayout(FilaBotonesListado());
    connect(OPTListado, &GrupoOpciones::Cambio, this, &FRMListadosSeguros::Habilita);
    // Sets the enabled state for the default kind before any Cambio signal.
    Habilita();
}

void FRMListadosSeguros::Habilita() {
    // Valor() is zero-based, so the first option maps to enum value 1.
    const auto tipo = static_cast<TipoListadoSeguros>(OPTListado->Valor() + 1);
    // The kinds switch fields as follows. Bienes enables the asset and responsible ranges and
    // disables insurer, policy, dates and order. Poliza enables every range and the order. Maestro
    // disables the asset and responsible ranges. A Vencer does the same and also disables the
    // order.
    const bool bienes = tipo == TipoListadoSeguros::Bienes;
    const bool conBienes = bienes || tipo == TipoListadoSeguros::Poliza;
    for (QWidget* w : std::initializer_list<QWidget*>{TXTBienDesde, TXTBienHasta, TXTResponsableDesde,
                                                      TXTResponsableHasta})
        w->setEnabled(conBienes);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTCompaniaDesde, TXTCompaniaHasta, TXTPolizaDesde,
                                                      TXTPolizaHasta, TXTFechaDesde, TXTFechaHasta})
        w->setEnabled(!bienes);
    // Policies to expire go by their final date.
    OPTOrden->setEnabled(!bienes && tipo != TipoListadoSeguros::AVencer);
}

void FRMListadosSeguros::Aceptar() {
    if (!FechasCompletas({TXTFechaDesde, TXTFechaHasta})) return;
    OpcionesListadoSeguros o;
    o.tipo = static_cast<TipoListadoSeguros>(OPTListado->Valor() + 1);
    // The order letter is chosen by position: Póliza→'P', Compañia→'C', Fecha Final→'F'. The index
    // is clamped to 0..2.
    o.orden = QStringLiteral("PCF").at(qBound(0, OPTOrden->Valor(), 2));
    // A disabled field contributes an empty string. This keeps text left in a range hidden by the
    // current kind from filtering the listing.
    const auto valor = [](CampoTexto* c) { return c->isEnabled() ? c->text() : QString(); };
    o.bienDesde = valor(TXTBienDesde);
    o.bienHasta = valor(TXTBienHasta);
    o.companiaDesde = valor(TXTCompaniaDesde);
    o.companiaHasta = valor(TXTCompaniaHasta);
    o.polizaDesde = valor(TXTPolizaDesde);
    o.polizaHasta = valor(TXTPolizaHasta);
    o.responsableDesde = valor(TXTResponsableDesde);
    o.responsableHasta = valor(TXTResponsableHasta);
    // Both date fields are enabled and disabled together, so only the Desde field is tested. When
    // they are off, the options keep whatever dates OpcionesListadoSeguros starts with.
    if (TXTFechaDesde->isEnabled()) {
        o.fechaDesde = DateAFecha(TXTFechaDesde->ValorFecha());
        o.fechaHasta = DateAFecha(TXTFechaHasta->ValorFecha());
    }
    Corre<ListadoSeguros>(o);
}
