/*
 * Builds the sort dialog over a Grilla. The constructor fills the left list with the grid's
 * visible columns in display order and the right list with the grid's current groups, and each
 * order line keeps its column number and direction as item data. Asc/Des and activating a left
 * item append the current column through Agrega, which skips columns already present; the remove
 * buttons drop the current line or all of them. Acepta reads the right list from top to bottom,
 * gives the pairs to the grid as its groups and stores the result of ArmaOrden in the session's
 * ModoFormulario before accepting.
 */
#include "ui/forms/FRMOrdenar.h"
#include "data/ContextoSesion.h"
#include "ui/GrillaSentencia.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The column of an order line and its direction.
constexpr int kColumna = Qt::UserRole;
constexpr int kDescendente = Qt::UserRole + 1;

// Makes one order line. The caption gets " DESC" or " ASC" appended for display, while the column
// and direction are stored under kColumna and kDescendente, so Agrega and Acepta read them back
// without parsing the text. For example, column 4 titled "Fecha", descending, shows "Fecha DESC".
QListWidgetItem* Linea(int columna, const QString& titulo, bool descendente) {
    auto* item =
        new QListWidgetItem(titulo + (descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    item->setData(kColumna, columna);
    item->setData(kDescendente, descendente);
    return item;
}
} // namespace

FRMOrdenar::FRMOrdenar(Grilla& grilla, QWidget* parent) : Formulario(parent), grilla_(grilla) {
    setObjectName(QStringLiteral("FRMOrdenar"));
    setWindowTitle(QStringLiteral("Ordenar"));
    LSTColumnas = new QListWidget(this);
    LSTColumnas->setObjectName(QStringLiteral("LSTColumnas"));
    LSTOrden = new QListWidget(this);
    LSTOrden->setObjectName(QStringLiteral("LSTOrden"));
    CMDAscendente = Boton(this, QStringLiteral("CMDAscendente"), QStringLiteral("Asc >"));
    CMDDescendente = Boton(this, QStringLiteral("CMDDescendente"), QStringLiteral("Des >"));
    CMDQuitar = Boton(this, QStringLiteral("CMDQuitar"), QStringLiteral("<"));
    CMDQuitarTodos = Boton(this, QStringLiteral("CMDQuitarTodos"), QStringLiteral("<<"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    // Escape presses Cancelar, which rejects and leaves ModoFormulario as it was.
    FijaBotonCancelar(CMDCancelar);

    auto* medio = new QVBoxLayout;
    medio->addStretch();
    for (QPushButton* b : {CMDAscendente, CMDDescendente, CMDQuitar, CMDQuitarTodos})
        medio->addWidget(b);
    medio->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(LSTColumnas);
    listas->addLayout(medio);
    listas->addWidget(LSTOrden);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(listas);
    caja->addLayout(botones);

    // Items carry the logical column index, so the order stays correct when display positions
    // differ from model positions; hidden columns are not offered.
    for (int c : grilla_.ColumnasVisibles()) {
        auto* item = new QListWidgetItem(grilla_.TituloColumna(c), LSTColumnas);
        item->setData(kColumna, c);
    }
    // Selecting the first row lets Asc/Des work at once; with no visible columns currentItem stays
    // null and Agrega returns early.
    if (LSTColumnas->count() > 0) LSTColumnas->setCurrentRow(0);
    // Pre-fills the order with the groups already in force, so reopening the dialog shows them.
    for (const auto& [columna, descendente] : grilla_.Grupos())
        LSTOrden->addItem(Linea(columna, grilla_.TituloColumna(columna), descendente));

    connect(CMDAscendente, &QPushButton::clicked, this, [this] { Agrega(false); });
    connect(CMDDescendente, &QPushButton::clicked, this, [this] { Agrega(true); });
    // Enter or a double click.
    connect(LSTColumnas, &QListWidget::itemActivated, this, [this] { Agrega(false); });
    // Deleting the item also removes it from the list; with no current item the pointer is null
    // and delete does nothing.
    connect(CMDQuitar, &QPushButton::clicked, this, [this] { delete LSTOrden->currentItem(); });
    connect(CMDQuitarTodos, &QPushButton::clicked, LSTOrden, &QListWidget::clear);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMOrdenar::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends the current left column with the given direction unless that column number is already in
// the order. It then moves the left selection one row down, stopping at the last row, so repeated
// presses walk the list. For example, with 5 columns and row 4 current, min(5, 4) keeps row 4.
void FRMOrdenar::Agrega(bool descendente) {
    QListWidgetItem* actual = LSTColumnas->currentItem();
    if (!actual) return;
    const int columna = actual->data(kColumna).toInt();
    bool esta = false;
    // A column may appear only once, so a second press keeps the first direction.
    for (int i = 0; i < LSTOrden->count(); ++i)
        esta = esta || LSTOrden->item(i)->data(kColumna).toInt() == columna;
    if (!esta) LSTOrden->addItem(Linea(columna, actual->text(), descendente));
    LSTColumnas->setCurrentRow(std::min(LSTColumnas->currentRow() + 1, LSTColumnas->count() - 1));
}

// Builds two parallel forms of the same order: (column, descending) pairs for the grid's group
// display, and ColumnaOrden entries for ArmaOrden. A column with no field info from CampoDeColumna
// falls back to a CampoCalificado made from the column's campo and an empty second argument.
void FRMOrdenar::Acepta() {
    Grilla::Orden grupos;
    std::vector<ColumnaOrden> columnas;
    for (int i = 0; i < LSTOrden->count(); ++i) {
        const int columna = LSTOrden->item(i)->data(kColumna).toInt();
        const bool descendente = LSTOrden->item(i)->data(kDescendente).toBool();
        grupos.emplace_back(columna, descendente);
        const InfoCampo* campo = grilla_.Modelo()->CampoDeColumna(columna);
        columnas.push_back(
            {campo ? campo->Calificado() : CampoCalificado(grilla_.Modelo()->ColumnaN(columna).campo, {}),
             descendente});
    }
    // An empty list clears the grid's groups.
    grilla_.FijaGrupos(grupos);
    Sesion().ModoFormulario = ArmaOrden(columnas);
    // accept goes through Formulario::done, which also closes an MDI parent window.
    accept();
}
