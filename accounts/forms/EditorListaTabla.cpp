/*
 * Implements the list-and-tabs editor: Recarga fills the list from the rows of the current tab's
 * prefix, and Elige passes a chosen line to the subclass's fields. Aceptar and Eliminar let the
 * subclass write or delete, then clear the fields and reload. The subclass adds its tabs and then
 * calls Inicia, which does the first load and from then on reloads on each tab change. The event
 * filter turns keys and the right button in the list into these same actions.
 */
#include "accounts/forms/EditorListaTabla.h"
#include "data/ContextoSesion.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

EditorListaTabla::EditorListaTabla(const QString& titulo, QWidget* parent) : Formulario(parent) {
    setModal(true);
    setWindowTitle(titulo);
    LSTTabla = new QListWidget(this);
    LSTTabla->setObjectName(QStringLiteral("LSTTabla"));
    // A fixed-pitch font keeps the padded columns of TextoFila aligned.
    LSTTabla->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LSTTabla->setMinimumHeight(160);
    LSTTabla->installEventFilter(this);
    // Mouse events such as the context menu reach the viewport, not the list itself, so both are
    // filtered.
    LSTTabla->viewport()->installEventFilter(this);
    TABTablas = new QTabWidget(this);
    TABTablas->setObjectName(QStringLiteral("TABTablas"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton* b : {CMDAceptar, CMDEliminar, CMDCancelar})
        botones->addWidget(b);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(LSTTabla, 1);
    principal->addWidget(TABTablas);
    principal->addLayout(botones);

    connect(CMDAceptar, &QPushButton::clicked, this, &EditorListaTabla::Aceptar);
    connect(CMDEliminar, &QPushButton::clicked, this, &EditorListaTabla::Eliminar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(LSTTabla, &QListWidget::currentRowChanged, this, &EditorListaTabla::Elige);
    // A click on the line already current fills the fields too (after a reload they are clear).
    connect(LSTTabla, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { Elige(LSTTabla->row(i)); });
    connect(LSTTabla, &QListWidget::itemDoubleClicked, this, &EditorListaTabla::VaACampos);
}

void EditorListaTabla::AgregaPestania(QWidget* panel, const QString& titulo) {
    TABTablas->addTab(panel, titulo);
}

void EditorListaTabla::Inicia() {
    // Connected only here, so tabs added before Inicia trigger no reload while the subclass is
    // still being built.
    connect(TABTablas, &QTabWidget::currentChanged, this, [this](int pestania) {
        CambiaPestania(pestania);
        LimpiaCampos(pestania);
        Recarga();
    });
    CambiaPestania(Pestania());
    LimpiaCampos(Pestania());
    Recarga();
}

void EditorListaTabla::CambiaPestania(int) {}

int EditorListaTabla::Pestania() const {
    return TABTablas->currentIndex();
}

void EditorListaTabla::Recarga() {
    const int p = Pestania();
    const int anterior = LSTTabla->currentRow();
    // clear and setCurrentRow emit currentRowChanged; the flag keeps Elige from filling the fields
    // during the reload.
    cargando_ = true;
    LSTTabla->clear();
    for (const FilaTabla& f : LeeFilasTabla(
             Prefijo(p), [this, p](const FilaTabla& fila) { return TextoFila(p, fila); },
             Sesion().ConexionPrincipal())) {
        if (!EnLista(p, f)) continue;
        auto* item = new QListWidgetItem(f.texto, LSTTabla);
        item->setData(RolClave, f.clave);
        item->setData(RolFuncion, f.funcion);
    }
    LSTTabla->setCurrentRow(IndiceTrasRecarga(anterior, LSTTabla->count()));
    cargando_ = false;
}

void EditorListaTabla::Elige(int fila) {
    // A row of -1 comes with an empty list or no selection.
    if (cargando_ || fila < 0) return;
    const QListWidgetItem* item = LSTTabla->item(fila);
    MuestraFila(Pestania(),
                {item->data(RolClave).toString(), item->data(RolFuncion).toString(), item->text()});
}

void EditorListaTabla::VaACampos() {
    PonerFoco(PrimerCampo(Pestania()));
}

void EditorListaTabla::Aceptar() {
    const int p = Pestania();
    // On refusal the fields, the list and the focus stay as they are, so the user can correct
    // them.
    if (!Acepta(p)) return;
    LimpiaCampos(p);
    Recarga();
    if (QWidget* w = FocoTrasGrabar()) PonerFoco(w);
}

void EditorListaTabla::Eliminar() {
    const int p = Pestania();
    if (!Elimina(p)) return;
    LimpiaCampos(p);
    Recarga();
    if (QWidget* w = FocoTrasGrabar()) PonerFoco(w);
}

bool EditorListaTabla::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LSTTabla && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        // Consumed here, so the list does not also act on the key.
        if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Period) {
            Eliminar();
            return true;
        }
        if (k->key() == Qt::Key_Insert || k->key() == Qt::Key_Minus) {
            VaACampos();
            return true;
        }
    }
    // Any right-button request on the list area goes to Eliminar, with no menu shown.
    if (objeto == LSTTabla->viewport() && evento->type() == QEvent::ContextMenu) {
        Eliminar();
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}
