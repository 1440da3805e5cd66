/*
 * Implements the entry of units consumed for a range of assets and a book. Aceptar loads every
 * matching row into filas_ and shows them one page at a time. Edits to the period column are
 * checked by RevisaUnidades and kept in filas_. Grabar saves only the shown page and then moves
 * on. The range, the book and Aceptar stay locked from the load until the last page is saved.
 */
#include "assets/forms/FRMUnidades.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoTexto.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Grid column order; Columnas is the count and sizes both the table and each row's value array.
enum Columna { Bien, Descripcion, Vida, Transcurridas, Periodo, Columnas };
} // namespace

FRMUnidades::FRMUnidades(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMUnidades"));
    setWindowTitle(QString::fromUtf8(kTituloUnidades));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    FilasRangoBienes(this, f, TXTDesde, TXTHasta);
    CBOTipo = ComboLibro(this, QStringLiteral("CBOTipo"));
    f->addRow(Etiqueta(this, QStringLiteral("LBLTipo"), QStringLiteral("&Tipo"), CBOTipo), CBOTipo);
    v->addLayout(f);
    GRDUnidades = Nombrado(new QTableWidget(0, Columnas, this), QStringLiteral("GRDUnidades"));
    GRDUnidades->setHorizontalHeaderLabels({QStringLiteral("Bien"), QStringLiteral("Descripción"),
                                            QStringLiteral("Vida Util"), QStringLiteral("Transcurridas"),
                                            QStringLiteral("Del Periodo")});
    GRDUnidades->horizontalHeader()->setSectionResizeMode(Descripcion, QHeaderView::Stretch);
    v->addWidget(GRDUnidades);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    CMDProximos = Boton(this, QStringLiteral("CMDProximos"), QStringLiteral("&Próximos"));
    CMDGrabar = Boton(this, QStringLiteral("CMDGrabar"), QStringLiteral("&Grabar"));
    // Each insert goes at Cancelar's current index, so the row ends Próximos, Grabar, Cancelar.
    b.fila->insertWidget(b.fila->indexOf(CMDCancelar), CMDProximos);
    b.fila->insertWidget(b.fila->indexOf(CMDCancelar), CMDGrabar);
    v->addLayout(b.fila);
    // Both stay off until a page is loaded.
    CMDProximos->setEnabled(false);
    CMDGrabar->setEnabled(false);
    ConectaRangoBienes(TXTDesde, TXTHasta);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMUnidades::Aceptar);
    connect(CMDProximos, &QPushButton::clicked, this, [this] {
        // Skips the shown page without saving it; its edits stay only in filas_, and Grabar writes
        // just the page it is on.
        inicio_ += kFilasPorPaginaUnidades;
        CargaPagina();
    });
    connect(CMDGrabar, &QPushButton::clicked, this, &FRMUnidades::Grabar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(GRDUnidades, &QTableWidget::itemChanged, this, &FRMUnidades::Edita);
    resize(640, 440);
}

// Locking the criteria keeps the loaded rows consistent with what Grabar saves under CBOTipo.
void FRMUnidades::Bloquea(bool si) {
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDesde, TXTHasta, CBOTipo, CMDAceptar})
        w->setEnabled(!si);
}

void FRMUnidades::Aceptar() {
    filas_ = BienesPorUnidades(FormateaNumeroBien(TXTDesde->text()), FormateaNumeroBien(TXTHasta->text()),
                               CBOTipo->currentData().toString(), Sesion().ConexionPrincipal());
    // An empty result leaves the form unlocked for new criteria.
    if (filas_.empty()) {
        Sesion().Port().Mensaje(QStringLiteral("No existen Bienes para los valores ingresados"),
                                Icono::Informacion, windowTitle());
        return;
    }
    Bloquea(true);
    inicio_ = 0;
    CargaPagina();
}

void FRMUnidades::CargaPagina() {
    // setItem fires itemChanged; the flag tells Edita to ignore it.
    cargando_ = true;
    // Page bounds: if the page size were 10 with 25 rows, inicio_ 20 gives fin 25 and a 5-row
    // page.
    const size_t fin = std::min(filas_.size(), inicio_ + kFilasPorPaginaUnidades);
    GRDUnidades->setRowCount(static_cast<int>(fin - inicio_));
    for (size_t i = inicio_; i < fin; ++i) {
        const FilaUnidades& r = filas_[i];
        // Units in full: the default format turns 1234567 into 1.23457e+06.
        const QString valores[Columnas] = {r.numero, r.descripcion, NumeroSQL(r.vida),
                                           NumeroSQL(r.transcurridas), NumeroSQL(r.periodo)};
        for (int c = 0; c < Columnas; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            // Only the period units can be edited.
            if (c != Periodo) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            GRDUnidades->setItem(static_cast<int>(i - inicio_), c, item);
        }
    }
    cargando_ = false;
    CMDGrabar->setEnabled(true);
    // Próximos only while rows remain past this page.
    CMDProximos->setEnabled(fin < filas_.size());
    GRDUnidades->setCurrentCell(0, Periodo);
    GRDUnidades->setFocus();
}

void FRMUnidades::Edita(QTableWidgetItem* item) {
    if (cargando_ || item->column() != Periodo) return;
    // Grid rows are page-relative, so the page start is added to reach the row in filas_.
    FilaUnidades& fila = filas_[inicio_ + static_cast<size_t>(item->row())];
    bool ok = false;
    double unidades = item->text().trimmed().toDouble(&ok);
    if (!ok) unidades = std::nan(""); // refused as out of range
    const QString m = RevisaUnidades(fila, unidades);
    // An empty message means the value is accepted and kept for saving.
    if (m.isEmpty()) {
        fila.periodo = unidades;
        return;
    }
    Sesion().Port().Mensaje(m, Icono::Error, windowTitle());
    // Putting the old value back would fire itemChanged again; the flag stops Edita from
    // rechecking it.
    cargando_ = true;
    item->setText(NumeroSQL(fila.periodo));
    cargando_ = false;
}

void FRMUnidades::Grabar() {
    // The same bounds as CargaPagina, so exactly the shown rows are saved.
    const size_t fin = std::min(filas_.size(), inicio_ + kFilasPorPaginaUnidades);
    const std::vector<FilaUnidades> pagina(filas_.begin() + static_cast<std::ptrdiff_t>(inicio_),
                                           filas_.begin() + static_cast<std::ptrdiff_t>(fin));
    // If saving fails, the page stays as it is for another try.
    if (!GrabaUnidades(pagina, CBOTipo->currentData().toString(), Sesion().ConexionPrincipal())) return;
    // After the last page the grid is emptied and the criteria unlocked for another run.
    if (fin >= filas_.size()) {
        Sesion().Port().Mensaje(QStringLiteral("Proceso terminado"), Icono::Exclamacion, windowTitle());
        GRDUnidades->setRowCount(0);
        CMDGrabar->setEnabled(false);
        CMDProximos->setEnabled(false);
        Bloquea(false);
        CMDCancelar->setFocus();
        return;
    }
    // The next page starts where the saved one ended.
    inicio_ = fin;
    CargaPagina();
}
