/*
 * Browses the asset register and lets the user pick one asset. There are three grids in a vertical
 * splitter: all assets, the insurance policy of the current asset, and its repairs. On first show
 * the main grid is loaded from its configured columns. Each change of row refilters and reloads
 * the two lower grids. Elige passes the choice back through the session's ModoFormulario and
 * TextoParametro. done clears them unless the dialog was accepted and saves the window position
 * for the user.
 */
#include "assets/forms/FRMConsultaBienes.h"
#include "assets/forms/GrillaConsulta.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Registro.h"
#include "ui/forms/Grilla.h"
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// Key prefix under which the window position is read and saved, together with the short user name.
const QString kClave = QStringLiteral("Consulta Bienes\\");

QString Usuario() {
    return Sesion().UsuarioCorto();
}

} // namespace

FRMConsultaBienes::FRMConsultaBienes(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMConsultaBienes"));
    setWindowTitle(QStringLiteral("Consulta de Bienes"));
    using C = GrillaModelo::Columna;
    Tabla = NuevaGrillaConsulta(QStringLiteral("Tabla"), QStringLiteral("CONSULTA BIENES"),
                                {C{QStringLiteral("Número"), QStringLiteral("NUMERO")},
                                 C{QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")},
                                 C{QStringLiteral("Descripción Adicional"), QStringLiteral("DESCRIPCIONA")},
                                 C{QStringLiteral("Responsable"), QStringLiteral("RESPONSABLE")},
                                 C{QStringLiteral("Centro de Costos"), QStringLiteral("CENTROCOSTOS")},
                                 C{QStringLiteral("Ubicación"), QStringLiteral("UBICACION")},
                                 C{QStringLiteral("Póliza"), QStringLiteral("POLIZA")},
                                 C{QStringLiteral("Compañía"), QStringLiteral("COMPANIA")}});
    TablaSeguros =
        NuevaGrillaConsulta(QStringLiteral("TablaSeguros"), QStringLiteral("CONSULTA BIENESSEGUROS"),
                            {C{QStringLiteral("Póliza"), QStringLiteral("POLIZA")},
                             C{QStringLiteral("Compañía"), QStringLiteral("COMPANIA")},
                             C{QStringLiteral("Fecha Contratación"), QStringLiteral("FECHACONTRATACION")},
                             C{QStringLiteral("Fecha Inicio"), QStringLiteral("FECHAINICIO")},
                             C{QStringLiteral("Fecha Final"), QStringLiteral("FECHAFINAL")},
                             C{QStringLiteral("Monto Asegurado M.L."), QStringLiteral("MONTOASEGML")},
                             C{QStringLiteral("Monto Asegurado M.E."), QStringLiteral("MONTOASEGME")},
                             C{QStringLiteral("Riesgo"), QStringLiteral("RIESGO")}});
    TablaReparaciones = NuevaGrillaConsulta(
        QStringLiteral("TablaReparaciones"), QStringLiteral("CONSULTA BIENESREPARACIONES"),
        {C{QStringLiteral("Fecha"), QStringLiteral("FECHA")},
         C{QStringLiteral("Proveedor"), QStringLiteral("PROVEEDOR")},
         C{QStringLiteral("Observaciones"), QStringLiteral("OBSERVACIONES")},
         C{QStringLiteral("Importe M.L."), QStringLiteral("IMPORTEML")},
         C{QStringLiteral("Importe M.E."), QStringLiteral("IMPORTEME")}});
    // Only base and order are fixed for the lower grids; their WHERE part is set per row in
    // CambioDeFila.
    TablaSeguros->partes.base = QStringLiteral("SELECT * FROM SEGUROS ");
    TablaSeguros->partes.orden = QStringLiteral("ORDER BY POLIZA,COMPANIA");
    TablaReparaciones->partes.base = QStringLiteral("SELECT * FROM REPARACIONES ");
    TablaReparaciones->partes.orden = QStringLiteral("ORDER BY FECHA");

    auto* partes = new QSplitter(Qt::Vertical, this);
    partes->addWidget(Tabla);
    partes->addWidget(TablaSeguros);
    partes->addWidget(TablaReparaciones);
    // The asset grid takes the larger share of height, three parts against the default of the
    // others.
    partes->setStretchFactor(0, 3);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(partes);
    caja->addLayout(botones.fila);
    resize(760, 520);

    connect(Tabla, &Grilla::dobleClic, this, &FRMConsultaBienes::Elige);
    connect(Tabla, &Grilla::teclaEnter, this, &FRMConsultaBienes::Elige);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaBienes::Elige);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FRMConsultaBienes::CambioDeFila);
}

void FRMConsultaBienes::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // Setup runs only on the first show, so showing the dialog again keeps the loaded grid and its
    // row.
    if (cargado_) return;
    cargado_ = true;
    ContextoSesion& s = Sesion();
    // Cleared up front so a dialog closed without a choice hands nothing back.
    s.ModoFormulario.clear();
    s.TextoParametro.clear();
    const PosicionForm p = LeePosicion(kClave, Usuario());
    // The window is moved only when both saved coordinates are zero or more.
    if (p.left >= 0 && p.top >= 0) move(p.left, p.top);
    for (Grilla* g : {Tabla, TablaSeguros, TablaReparaciones})
        g->LeeConfiguracionGrilla();
    Tabla->partes.base =
        QStringLiteral("SELECT ") + Tabla->CamposDeColumnas() + QStringLiteral(" FROM BIENES ");
    Tabla->partes.orden = QStringLiteral("ORDER BY NUMERO");
    Tabla->CargaGrilla();
    // With an empty register no row is set, and CambioDeFila returns early, leaving the lower
    // grids unloaded.
    if (Tabla->Modelo()->rowCount() > 0) Tabla->FijaFilaActual(0);
    CambioDeFila();
    Tabla->Vista()->setFocus();
}

QString FRMConsultaBienes::Numero() const {
    const int fila = Tabla->FilaActual();
    // Column 0 holds the asset number; no current row gives an empty string, which every caller
    // treats as nothing chosen.
    return fila < 0 ? QString() : Tabla->Modelo()->Texto(fila, 0).trimmed();
}

void FRMConsultaBienes::CambioDeFila() {
    const QString numero = Numero();
    if (numero.isEmpty()) return;
    const int fila = Tabla->FilaActual();
    const GrillaModelo& m = *Tabla->Modelo();
    // Policy and company are looked up by field name, since their column positions depend on the
    // grid's configuration.
    const QString poliza = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("POLIZA"))).trimmed();
    const QString compania = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("COMPANIA"))).trimmed();
    const ConfiguracionBD& c = Sesion().ConexionPrincipal().Config();
    // A policy is the number and the company together; an asset without one shows none.
    TablaSeguros->partes.condicion =
        poliza.isEmpty()
            ? QStringLiteral("WHERE 1=0 ")
            : QStringLiteral("WHERE ") + IgualSQL(QStringLiteral("POLIZA"), poliza, c) +
                  QStringLiteral(" AND ") + IgualSQL(QStringLiteral("COMPANIA"), compania, c) + u' ';
    // Repairs are matched on the BIEN field against the asset number, whether or not a policy
    // exists.
    TablaReparaciones->partes.condicion =
        QStringLiteral("WHERE ") + IgualSQL(QStringLiteral("BIEN"), numero, c) + u' ';
    TablaSeguros->CargaGrilla();
    TablaReparaciones->CargaGrilla();
}

void FRMConsultaBienes::Elige() {
    const QString numero = Numero();
    if (numero.isEmpty()) return;
    ContextoSesion& s = Sesion();
    s.ModoFormulario = numero;
    // Column 1 supplies the description handed back with the number.
    s.TextoParametro = Tabla->Modelo()->Texto(Tabla->FilaActual(), 1).trimmed();
    accept();
}

void FRMConsultaBienes::done(int resultado) {
    // Only an accepted choice survives; cancel or any other result clears the values Elige set.
    if (resultado != Accepted) {
        Sesion().ModoFormulario.clear();
        Sesion().TextoParametro.clear();
    }
    // Position and size are saved on every close, whatever the result.
    GrabaPosicion(kClave, Usuario(), {x(), y(), width(), height()});
    Sesion().ModoConsulta.clear();
    Formulario::done(resultado);
}
