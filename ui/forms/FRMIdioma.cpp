/*
 * Builds the editor for one language's text rows. The table stays disabled until Continuar accepts
 * a two-character code, and that code then stays fixed for the rest of the form's life. Carga
 * rebuilds the model from LeeFilasIdioma in the order orden_, storing each row's id on its first
 * cell. TextoCambiado writes each edited text with GrabaTextoFila, and Elimina deletes rows with
 * EliminaFilaIdioma, both through Cn(). The cargando_ flag keeps the model's change signals from
 * writing anything while rows are being rebuilt.
 */
#include "ui/forms/FRMIdioma.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// A role just past Qt::UserRole, so the id does not clash with the display or edit roles.
constexpr int kId = Qt::UserRole + 1;
} // namespace

FRMIdioma::FRMIdioma(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMIdioma"));
    setWindowTitle(QStringLiteral("Idioma"));
    setModal(true);
    // Room for a third character, so a code typed too long is refused rather than cut.
    TXTCodigo = Texto(this, QStringLiteral("TXTCodigo"), 3);
    LBLCodigo = Etiqueta(this, QStringLiteral("LBLCodigo"), QStringLiteral("&Idioma"), TXTCodigo);
    CMDContinuar = Boton(this, QStringLiteral("CMDContinuar"), QStringLiteral("&Continuar"));
    CMDFinalizar = Boton(this, QStringLiteral("CMDFinalizar"), QStringLiteral("&Finalizar"));
    // kTexto + 1 gives the seven columns named below.
    modelo_ = new QStandardItemModel(0, kTexto + 1, this);
    modelo_->setHorizontalHeaderLabels({QStringLiteral("Idioma"), QStringLiteral("Formulario"),
                                        QStringLiteral("Objeto"), QStringLiteral("Indice"),
                                        QStringLiteral("Elemento"), QStringLiteral("Propiedad"),
                                        QStringLiteral("Texto")});
    Tabla = Nombrado(new QTableView(this), QStringLiteral("Tabla"));
    Tabla->setModel(modelo_);
    Tabla->setEnabled(false);
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts an edit, but Carga makes only the text column editable.
    Tabla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Tabla->horizontalHeader()->setStretchLastSection(true);
    // The filter handles Delete and the right-button menu for the table.
    Tabla->installEventFilter(this);

    auto* fila = new QHBoxLayout;
    fila->addWidget(LBLCodigo);
    fila->addWidget(TXTCodigo);
    fila->addWidget(CMDContinuar);
    fila->addStretch();
    fila->addWidget(CMDFinalizar);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(fila);
    principal->addWidget(Tabla, 1);

    connect(CMDContinuar, &QPushButton::clicked, this, &FRMIdioma::Continuar);
    connect(CMDFinalizar, &QPushButton::clicked, this, &FRMIdioma::Finalizar);
    connect(modelo_, &QStandardItemModel::itemChanged, this, &FRMIdioma::TextoCambiado);
    // A double-click anywhere in a row jumps to that row's text cell and edits it.
    connect(Tabla, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        const QModelIndex texto = modelo_->index(i.row(), kTexto);
        Tabla->setCurrentIndex(texto);
        Tabla->edit(texto);
    });
    connect(Tabla->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        // Heading 1 orders by form, heading 2 by control, and any other heading by code; the
        // reload returns to the first row and happens only once a code has been accepted.
        orden_ = columna == kFormulario ? OrdenIdioma::Formulario
                 : columna == kObjeto   ? OrdenIdioma::Objeto
                                        : OrdenIdioma::Codigo;
        if (!codigo_.isEmpty()) Carga(0);
    });

    // The editor shows the workstation's language as the settings have it now.
    CargaDatosGenerales();
    // The code is only suggested here; nothing loads until Continuar is pressed.
    TXTCodigo->setText(Sesion().Parametros.Idioma.trimmed());
    resize(760, 480);
}

Conexion& FRMIdioma::Cn() const {
    ContextoSesion& s = Sesion();
    // Uses the grid connection when it exists and is open, otherwise the main connection.
    return s.conexionGrillas && s.conexionGrillas->Abierta() ? *s.conexionGrillas : s.ConexionPrincipal();
}

std::vector<qint64> FRMIdioma::Ids() const {
    std::vector<qint64> ids;
    for (int i = 0; i < modelo_->rowCount(); ++i)
        ids.push_back(modelo_->item(i, kCodigo)->data(kId).toLongLong());
    return ids;
}

void FRMIdioma::Continuar() {
    const QString codigo = TXTCodigo->text().trimmed();
    // Exactly two characters after trimming are needed; one or three send the focus back to the
    // code field.
    if (codigo.size() != 2) {
        PonerFoco(TXTCodigo);
        return;
    }
    codigo_ = codigo;
    TXTCodigo->setEnabled(false);
    CMDContinuar->setEnabled(false);
    Tabla->setEnabled(true);
    Carga(0);
    Tabla->setFocus();
}

void FRMIdioma::Carga(int fila) {
    std::vector<FilaIdioma> filas;
    LeeFilasIdioma(codigo_, orden_, Cn(), filas);
    // Set before the old rows are removed, so TextoCambiado ignores every itemChanged raised
    // during the rebuild.
    cargando_ = true;
    modelo_->removeRows(0, modelo_->rowCount());
    for (const FilaIdioma& f : filas) {
        QList<QStandardItem*> celdas;
        for (const QString& t : {f.codigo, f.formulario, f.texto.objeto, f.texto.indice, f.texto.elemento,
                                 f.texto.propiedad, f.texto.texto}) {
            auto* celda = new QStandardItem(t);
            celda->setEditable(false);
            celdas << celda;
        }
        celdas[kTexto]->setEditable(true);
        celdas[kCodigo]->setData(f.id, kId);
        modelo_->appendRow(celdas);
    }
    cargando_ = false;
    if (modelo_->rowCount() > 0)
        Tabla->setCurrentIndex(modelo_->index(std::clamp(fila, 0, modelo_->rowCount() - 1), kTexto));
}

void FRMIdioma::TextoCambiado(QStandardItem* item) {
    // Only edits to the text column are written.
    if (cargando_ || item->column() != kTexto) return;
    const qint64 id = modelo_->item(item->row(), kCodigo)->data(kId).toLongLong();
    // A text that could not be written shows the stored one again.
    if (!GrabaTextoFila(id, item->text(), Cn()))
        QMetaObject::invokeMethod(
            this, [this, fila = item->row()] { Carga(fila); }, Qt::QueuedConnection);
}

void FRMIdioma::Elimina() {
    const int fila = Tabla->currentIndex().row();
    // Nothing happens with no current row or before a code has enabled the table.
    if (fila < 0 || !Tabla->isEnabled()) return;
    if (!Sesion().Port().Pregunta(QStringLiteral("Desea eliminar el Renglón?"), windowTitle(), false)) return;
    // The grid reloads only when the delete succeeded, staying at the same position within the
    // clamp.
    if (EliminaFilaIdioma(modelo_->item(fila, kCodigo)->data(kId).toLongLong(), Cn())) Carga(fila);
}

void FRMIdioma::Finalizar() {
    // A cell editor has the focus (its access key pressed while typing): leaving it writes the
    // text and the form stays open.
    if (QWidget* foco = QApplication::focusWidget(); foco && Tabla->viewport()->isAncestorOf(foco)) {
        Tabla->setFocus();
        return;
    }
    accept();
}

bool FRMIdioma::eventFilter(QObject* objeto, QEvent* evento) {
    // While a cell is edited its editor takes these keys and clicks for itself.
    if (objeto == Tabla) {
        // Only a plain Delete removes a row; Delete with modifiers goes on to the table.
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete &&
            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
            Elimina();
            return true;
        }
        if (evento->type() == QEvent::ContextMenu) {
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("PopUpIdioma"));
            QAction* eliminar = menu.addAction(QStringLiteral("Eliminar"));
            eliminar->setObjectName(QStringLiteral("mnuEliminar"));
            // The menu runs modally; only choosing "Eliminar" deletes, and the event is consumed
            // either way.
            if (menu.exec(static_cast<QContextMenuEvent*>(evento)->globalPos()) == eliminar) Elimina();
            return true;
        }
    }
    return Formulario::eventFilter(objeto, evento);
}
