/*
 * Dialog that assigns one insurance policy to a set of assets. The upper grid lists policies from
 * SEGUROS, the lower grid lists assets from BIENES, and both select whole rows. The grids read
 * their configuration and load on the first show. Aceptar requires exactly one selected policy and
 * at least one selected asset, and passes the policy, its company and the asset numbers to
 * AsignaSeguro with the form's title. It then reloads both grids.
 */
#include "assets/forms/FRMAsignacion.h"
#include "assets/Seguros.h"
#include "assets/forms/GrillaConsulta.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/Grilla.h"
#include <QAbstractItemView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Rows are chosen whole here: one policy and the assets it goes to.
Grilla* NuevaGrilla(const QString& nombre, const QString& layout,
                    std::vector<GrillaModelo::Columna> columnas) {
    Grilla* g = NuevaGrillaConsulta(nombre, layout, std::move(columnas));
    g->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}
} // namespace

FRMAsignacion::FRMAsignacion(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMAsignacion"));
    setWindowTitle(QStringLiteral("Asignación de Pólizas"));
    using C = GrillaModelo::Columna;
    // Aceptar looks up POLIZA, COMPANIA and NUMERO by field name, so these field names must stay
    // in the columns.
    TablaSeguros = NuevaGrilla(QStringLiteral("TablaSeguros"), QStringLiteral("ASIGNACIONSEGUROS"),
                               {C{QStringLiteral("Póliza"), QStringLiteral("POLIZA")},
                                C{QStringLiteral("Compañía"), QStringLiteral("COMPANIA")},
                                C{QStringLiteral("Riesgo"), QStringLiteral("RIESGO")},
                                C{QStringLiteral("Monto Asegurado M.L."), QStringLiteral("MONTOASEGML")},
                                C{QStringLiteral("Fecha Inicio"), QStringLiteral("FECHAINICIO")},
                                C{QStringLiteral("Fecha Final"), QStringLiteral("FECHAFINAL")}});
    TablaBienes = NuevaGrilla(QStringLiteral("TablaBienes"), QStringLiteral("ASIGNACIONBIENES"),
                              {C{QStringLiteral("Número"), QStringLiteral("NUMERO")},
                               C{QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")},
                               C{QStringLiteral("Descripción Adicional"), QStringLiteral("DESCRIPCIONA")},
                               C{QStringLiteral("Responsable"), QStringLiteral("RESPONSABLE")},
                               C{QStringLiteral("Centro de Costos"), QStringLiteral("CENTROCOSTOS")},
                               C{QStringLiteral("Póliza"), QStringLiteral("POLIZA")},
                               C{QStringLiteral("Compañía"), QStringLiteral("COMPANIA")}});
    // Only the order of the assets query is fixed here. Its select list is built in Carga from the
    // grid's columns, after the saved layout has been read.
    TablaSeguros->partes.base = QStringLiteral("SELECT * FROM SEGUROS ");
    TablaSeguros->partes.orden = QStringLiteral("ORDER BY POLIZA,COMPANIA");
    TablaBienes->partes.orden = QStringLiteral("ORDER BY NUMERO");
    auto* partes = new QSplitter(Qt::Vertical, this);
    partes->addWidget(TablaSeguros);
    partes->addWidget(TablaBienes);
    // The asset grid gets twice the stretch of the policy grid.
    partes->setStretchFactor(1, 2);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(partes);
    caja->addLayout(botones.fila);
    resize(760, 520);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAsignacion::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMAsignacion::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // showEvent runs on every show, so the flag keeps configuration and loading to the first one.
    if (cargado_) return;
    cargado_ = true;
    // ModoFormulario and TextoParametro belong to the session, so values left there by another
    // form are cleared before loading.
    Sesion().ModoFormulario.clear();
    Sesion().TextoParametro.clear();
    for (Grilla* g : {TablaSeguros, TablaBienes})
        g->LeeConfiguracionGrilla();
    Carga();
}

void FRMAsignacion::Carga() {
    TablaBienes->partes.base =
        QStringLiteral("SELECT ") + TablaBienes->CamposDeColumnas() + QStringLiteral(" FROM BIENES ");
    TablaSeguros->CargaGrilla();
    TablaBienes->CargaGrilla();
}

void FRMAsignacion::Aceptar() {
    Interaccion& port = Sesion().Port();
    const std::vector<int> seguros = TablaSeguros->FilasSeleccionadas();
    // Exactly one policy is required. None and several give different messages, and the focus
    // returns to the policy grid.
    if (seguros.size() != 1) {
        port.Mensaje(
            seguros.empty()
                ? QStringLiteral("No se ha seleccionado ningún seguro debe seleccionar un seguro.")
                : QStringLiteral("Se ha seleccionado mas de un seguro debe seleccionar solamente un seguro."),
            Icono::Informacion, windowTitle());
        TablaSeguros->Vista()->setFocus();
        return;
    }
    const std::vector<int> filas = TablaBienes->FilasSeleccionadas();
    if (filas.empty()) {
        port.Mensaje(QStringLiteral("No se ha seleccionado ningún Bien"), Icono::Informacion, windowTitle());
        TablaBienes->Vista()->setFocus();
        return;
    }
    const GrillaModelo& s = *TablaSeguros->Modelo();
    // Columns are found by field name, so the grid's column order does not matter.
    const QString poliza = s.Texto(seguros[0], s.ColumnaDeCampo(QStringLiteral("POLIZA")));
    const QString compania = s.Texto(seguros[0], s.ColumnaDeCampo(QStringLiteral("COMPANIA")));
    const GrillaModelo& b = *TablaBienes->Modelo();
    QStringList bienes;
    // One asset number per selected row, in the order FilasSeleccionadas returns them.
    for (int fila : filas)
        bienes << b.Texto(fila, b.ColumnaDeCampo(QStringLiteral("NUMERO")));
    const auto habilita = [this](bool si) {
        // Both grids and both buttons stay disabled while AsignaSeguro runs, so a second
        // assignment cannot start meanwhile. The grids are reloaded afterwards whatever the call
        // did.
        for (QWidget* w : std::initializer_list<QWidget*>{TablaSeguros, TablaBienes, CMDAceptar, CMDCancelar})
            w->setEnabled(si);
    };
    habilita(false);
    AsignaSeguro(poliza, compania, bienes, windowTitle(), Sesion().ConexionPrincipal());
    habilita(true);
    Carga();
    CMDCancelar->setFocus();
}
