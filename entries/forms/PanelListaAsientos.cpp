/*
 * Runs the list tab, which shows the headers of the form's family between two dates and applies
 * entry commands to them. Menu picks, keys, Enter and double clicks all go through Procesar.
 * Procesar first checks the form's locks. For row commands it then reads the current row and runs
 * the prior control. Commands on the selection, deletions and renumbering run here and reload the
 * grid. Nuevo, Modificar, Renumerar, Copiar and Revertir hand the entry to the form's header panel
 * through Abre.
 */
#include "entries/forms/PanelListaAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/EdicionAsiento.h"
#include "entries/FechasAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/forms/ColumnasAsientos.h"
#include "entries/forms/FRMAsientos.h"
#include "entries/forms/ImpresionAsientos.h"
#include "entries/forms/MenuComandos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The date fields start at the form's period. The menu offers only the definitions that Ofrece
// allows for the family's type.
PanelListaAsientos::PanelListaAsientos(FRMAsientos& formulario) : f_(formulario) {
    const FamiliaAsiento& familia = f_.Familia();
    TXTFechaDesde = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaHasta"));
    const PeriodoAsientos periodo = f_.Periodo();
    TXTFechaDesde->FijaFecha(periodo.desde);
    TXTFechaHasta->FijaFecha(periodo.hasta);
    Tabla = Nombrado(new Grilla(this), QStringLiteral("Tabla"));
    Tabla->DefineColumnas(ColumnasCabecera());
    Tabla->layout = QString::fromLatin1(VarianteDe(familia.tipo).layout);
    // Extended selection lets the multiple-entry commands act on several rows at once.
    Tabla->Vista()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CMDCerrar = Boton(this, QStringLiteral("CMDCerrar"), QStringLiteral("&Cerrar"));
    auto* fechas = FilaPeriodo(this, TXTFechaDesde, TXTFechaHasta);
    fechas->addWidget(CMDCerrar);
    auto* v = new QVBoxLayout(this);
    v->addLayout(fechas);
    v->addWidget(Tabla, 1);

    PopUpAsientos = MenuComandos(&f_, QStringLiteral("PopUpAsientos"), ComandosAsiento(),
                                 [&familia](const DefinicionAsiento& d) { return Ofrece(d, familia.tipo); });
    connect(PopUpAsientos, &QMenu::triggered, this, [this](QAction* a) {
        if (const auto c = ComandoAsientoDeCodigo(a->data().toString())) Procesar(*c);
    });
    connect(Tabla, &Grilla::menuRegistro, this, &PanelListaAsientos::Menu);
    // Enter on an empty grid opens a new entry; with any rows it modifies the current one.
    connect(Tabla, &Grilla::teclaEnter, this, [this] {
        Procesar(Tabla->Modelo()->rowCount() > 0 ? ComandoAsiento::Modificar : ComandoAsiento::Nuevo);
    });
    connect(Tabla, &Grilla::dobleClic, this, [this] { Procesar(ComandoAsiento::Modificar); });
    connect(CMDCerrar, &QPushButton::clicked, &f_, &QDialog::reject);
    // The filter on the view sends Insert, Delete and Escape to eventFilter.
    Tabla->Vista()->installEventFilter(this);
    for (CampoFecha* c : {TXTFechaDesde, TXTFechaHasta})
        connect(c, &QLineEdit::editingFinished, this, &PanelListaAsientos::HabilitaGrilla);
}

// Rebuilds the query from the two date fields and reloads the grid. It runs each time either date
// field finishes editing, and after every command that changes entries.
void PanelListaAsientos::HabilitaGrilla() {
    const Fecha desde = TXTFechaDesde->Fecha(), hasta = TXTFechaHasta->Fecha();
    // Reversed dates, such as 10/03 to 01/03, leave the grid as it was, with no query.
    if (hasta < desde) return;
    const Conexion* cn = Tabla->ConexionActual();
    // The dates are formatted for the grid's own connection settings, or for the session's
    // database while the grid has none.
    const ConfiguracionBD& c = cn ? cn->Config() : Sesion().BD;
    // Clearing the parts keeps no earlier condition or order in the new query.
    Tabla->partes = {};
    Tabla->partes.base = QStringLiteral("SELECT * FROM ") + f_.Familia().cabecera;
    Tabla->partes.condicion = QStringLiteral(" WHERE FECHA >= ") + FechaSQLDesde(desde, c) +
                              QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(hasta, c);
    Tabla->partes.orden = QStringLiteral(" ORDER BY FECHA,ASIENTO");
    Tabla->CargaGrilla();
    // Selecting row 0 gives Enter and Modificar a row to act on right after loading.
    if (Tabla->Modelo()->rowCount() > 0 && Tabla->FilaActual() < 0) Tabla->FijaFilaActual(0);
}

bool PanelListaAsientos::AsientoActual(AsientoGrilla& a) const {
    const int fila = Tabla->FilaActual();
    if (fila < 0) return false;
    const GrillaModelo& m = *Tabla->Modelo();
    a.fecha = FechaDeValor(m.Valor(fila, m.ColumnaDeCampo(QStringLiteral("FECHA"))));
    a.asiento = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ASIENTO"))).trimmed();
    a.origen = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ORIGEN"))).trimmed();
    // A row whose FECHA converts to 0 or less counts as having no entry.
    return a.fecha > 0;
}

// Reads the same three columns as AsientoActual for each selected row. With no selection it warns
// and returns an empty vector, and every caller then stops.
std::vector<AsientoGrilla> PanelListaAsientos::Seleccionados() {
    std::vector<AsientoGrilla> r;
    const GrillaModelo& m = *Tabla->Modelo();
    for (int fila : Tabla->FilasSeleccionadas())
        r.push_back({FechaDeValor(m.Valor(fila, m.ColumnaDeCampo(QStringLiteral("FECHA")))),
                     m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ASIENTO"))).trimmed(),
                     m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("ORIGEN"))).trimmed()});
    if (r.empty())
        f_.Avisa(QStringLiteral("No Hay Asientos Seleccionados.\nSeleccione uno o mas asientos y vuelva a "
                                "ejecutar la opción."));
    return r;
}

void PanelListaAsientos::Menu() {
    MuestraMenu(*PopUpAsientos, BloqueosComando, f_.Bloqueos());
}

void PanelListaAsientos::Procesar(ComandoAsiento comando) {
    const DefinicionAsiento& d = Definicion(comando);
    // The locks hold whatever started the command: a key cannot do what the menu forbids.
    if (const int bloqueo = BloqueoQueImpide(d.bloqueos, f_.Bloqueos())) {
        f_.VerificaBloqueo(bloqueo);
        return;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    const PeriodoAsientos periodo = f_.Periodo();
    AsientoGrilla a;
    // Row commands need a current entry. A non-empty text from the prior control is the refusal
    // shown to the user.
    if (d.sobreFila) {
        if (!AsientoActual(a)) return;
        const QString refusal = ControlPrevio(comando, a, f_.Bloqueos(), periodo);
        if (!refusal.isEmpty()) {
            f_.Avisa(refusal);
            return;
        }
    }
    switch (comando) {
    case ComandoAsiento::Eliminar:
        // The entry is found by family type, date and number. The grid reloads whether or not the
        // deletion was confirmed.
        if (f_.Pregunta(QStringLiteral("Está seguro que desea eliminar todo el Asiento?")))
            BorraAsiento(cn, f_.Familia().tipo, a.fecha, a.asiento);
        HabilitaGrilla();
        return;
    case ComandoAsiento::EliminacionMultiple:
    case ComandoAsiento::Autorizar: {
        const std::vector<AsientoGrilla> sel = Seleccionados();
        if (sel.empty()) return;
        // Authorizing asks nothing, while multiple deletion needs confirmation. Both reload the
        // grid.
        if (comando == ComandoAsiento::Autorizar)
            AutorizaSeleccion(cn, sel, f_.Bloqueos(), periodo);
        else if (f_.Pregunta(
                     QStringLiteral("ADVERTENCIA: Esta opción ELIMINA todos los Asientos seleccionados "
                                    "de la grilla.\nEstá Seguro que desea Continuar?")))
            EliminaAsientos(cn, f_.Familia(), sel, f_.Bloqueos(), periodo);
        HabilitaGrilla();
        return;
    }
    case ComandoAsiento::ListarMultiple: {
        std::vector<ClaveAsiento> claves;
        for (const AsientoGrilla& s : Seleccionados())
            claves.push_back({s.fecha, s.asiento});
        // Listing changes no data, so the grid is not reloaded.
        if (!claves.empty()) ListaAsientos(&f_, f_.Familia(), claves, 1);
        return;
    }
    case ComandoAsiento::RenumerarPeriodo:
        RenumeraPeriodo();
        return;
    case ComandoAsiento::Nuevo:
        // A new entry is checked against today's date rather than against any row.
        if (const QString refusal = ControlNuevo(Hoy(), f_.Bloqueos(), periodo); !refusal.isEmpty()) {
            f_.Avisa(refusal);
            return;
        }
        break;
    case ComandoAsiento::Modificar:
    case ComandoAsiento::Renumerar:
    case ComandoAsiento::Copiar:
    case ComandoAsiento::Revertir:
        break;
    }
    // Commands that break out of the switch reach here. When the definition is not sobreFila, `a`
    // stays default-constructed.
    f_.Asiento().Abre(comando, a);
}

// The warning shows the date boxes' text as typed, while the renumbering uses their parsed dates
// on the main connection. Because of the short-circuit, declining skips RenumeraAsientos. The
// error message appears only when RenumeraAsientos returns false. The grid reloads in every case.
void PanelListaAsientos::RenumeraPeriodo() {
    const QString desde = TXTFechaDesde->text(), hasta = TXTFechaHasta->text();
    if (f_.Pregunta(QStringLiteral("NO ES CONVENIENTE EJECUTAR ESTA OPCION SI HAY USUARIOS OPERANDO EL "
                                   "SISTEMA.\n\nADVERTENCIA: Esta opción RENUMERA todos los Asientos de la "
                                   "grilla.\nDesde el ") +
                        desde + QStringLiteral(" hasta el ") + hasta +
                        QStringLiteral(".\nEstá Seguro que desea Continuar?"),
                    QStringLiteral("Renumerar Período")) &&
        !RenumeraAsientos(Sesion().ConexionPrincipal(), f_.Familia().cabecera, TXTFechaDesde->Fecha(),
                          TXTFechaHasta->Fecha()))
        Sesion().Port().Mensaje(
            QStringLiteral("La Renumeración NO pudo ser efectuada por errores en el Proceso."), Icono::Error,
            f_.windowTitle());
    HabilitaGrilla();
}

// Insert opens a new entry, Delete deletes the current one, and Escape closes the dialog; each of
// these keys is consumed. Every other event goes on to QWidget.
bool PanelListaAsientos::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto == Tabla->Vista()) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Insert || tecla == Qt::Key_Delete) {
            Procesar(tecla == Qt::Key_Insert ? ComandoAsiento::Nuevo : ComandoAsiento::Eliminar);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            f_.reject();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
