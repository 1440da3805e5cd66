/*
 * Lists the companies of the system directory's company list, where the user picks one for the
 * session or removes one. The rows live in filas_, and Llena rebuilds the tree from them after
 * loading and after each sort, so a top-level index in the tree is also an index into filas_.
 * Acepta stores the chosen company in the registry and the session, or in action 3 hands over to
 * Elimina, which checks the ADMIN password and rewrites the list. reject clears the session's
 * company outside action 3; every path sets the session's Aceptado flag.
 */
#include "app/forms/FRMSeleccionEmpresa.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "security/Usuarios.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Enter on the list accepts instead of walking to the next field.
class ListaEmpresasWidget : public QTreeWidget {
public:
    // Run on Return or Enter in place of the default key handling; while unset, those keys behave
    // as in any tree.
    std::function<void()> alAceptar;
    using QTreeWidget::QTreeWidget;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Both the main Return key and the keypad Enter are taken.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && alAceptar) {
            alAceptar();
            return;
        }
        QTreeWidget::keyPressEvent(e);
    }
};
} // namespace

FRMSeleccionEmpresa::FRMSeleccionEmpresa(int accionMenu, QWidget* parent)
    : Formulario(parent), accion_(accionMenu) {
    setObjectName(QStringLiteral("FRMSeleccionEmpresa"));
    // Action 3 is removal; any other value behaves as selection.
    setWindowTitle(accion_ == 3 ? QStringLiteral("Eliminación de Empresa")
                                : QStringLiteral("Selección de Empresa"));
    auto* lista = new ListaEmpresasWidget(this);
    lista_ = lista;
    lista_->setObjectName(QStringLiteral("LSTEmpresas"));
    lista_->setHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Directorio")});
    lista_->setRootIsDecorated(false);
    lista_->setAllColumnsShowFocus(true);
    lista_->header()->setSectionsClickable(true);
    lista_->header()->setSortIndicatorShown(true);
    lista_->setMinimumSize(520, 260);

    panelClave_ = new QWidget(this);
    panelClave_->setObjectName(QStringLiteral("PNLContrasenia"));
    auto* etiqueta = new QLabel(QStringLiteral("Contraseña del ADMIN"), panelClave_);
    clave_ = new QLineEdit(panelClave_);
    clave_->setObjectName(QStringLiteral("TXTContrasenia"));
    clave_->setEchoMode(QLineEdit::Password);
    etiqueta->setBuddy(clave_);
    auto* filaClave = new QHBoxLayout(panelClave_);
    filaClave->setContentsMargins(0, 0, 0, 0);
    filaClave->addWidget(etiqueta);
    filaClave->addWidget(clave_);
    // The password row is only shown for removal.
    panelClave_->setVisible(accion_ == 3);

    const FilaBotones botones = FilaAceptarCancelar();
    aceptar_ = botones.aceptar;
    QPushButton* cancelar = botones.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(lista_);
    caja->addWidget(panelClave_);
    caja->addLayout(botones.fila);

    connect(aceptar_, &QPushButton::clicked, this, &FRMSeleccionEmpresa::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FRMSeleccionEmpresa::reject);
    connect(lista_->header(), &QHeaderView::sectionClicked, this, &FRMSeleccionEmpresa::Ordena);
    // Choosing a row by double-click or Enter accepts at once when selecting, but in removal only
    // moves focus to the password, which must be typed first.
    auto alElegir = [this] {
        if (accion_ == 3)
            clave_->setFocus();
        else
            Acepta();
    };
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, alElegir);
    lista->alAceptar = alElegir;

    ContextoSesion& s = Sesion();
    const ListaEmpresas l = LeeListaEmpresas(
        s.DirectorioSistema, LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")));
    filas_ = l.filas;
    // A read error is reported and disables Aceptar; Acepta checks the button too, so Enter and
    // double-click cannot accept either.
    if (!l.error.isEmpty()) {
        s.Port().Mensaje(l.error, Icono::Exclamacion, windowTitle());
        aceptar_->setEnabled(false);
    }
    Llena();
}

void FRMSeleccionEmpresa::Llena() {
    lista_->clear();
    for (const FilaEmpresa& f : filas_)
        lista_->addTopLevelItem(new QTreeWidgetItem({f.nombre, f.directorio}));
    // The first row is made current so Enter works at once; with no rows nothing is current and
    // FilaActual gives -1.
    if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
    lista_->resizeColumnToContents(0);
    lista_->setFocus();
}

int FRMSeleccionEmpresa::FilaActual() const {
    // Llena adds rows in filas_ order and the tree does no sorting of its own, so this index is
    // valid for filas_.
    return lista_->currentItem() ? lista_->indexOfTopLevelItem(lista_->currentItem()) : -1;
}

void FRMSeleccionEmpresa::Ordena(int columna) {
    // Clicking the same column again flips the direction and a new column starts ascending:
    // Empresa twice gives ascending then descending, then Directorio gives ascending.
    ascendente_ = columna == columnaOrden_ ? !ascendente_ : true;
    columnaOrden_ = columna;
    OrdenaEmpresas(filas_, columna, ascendente_);
    lista_->header()->setSortIndicator(columna, ascendente_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    // Marks the order as changed, so an accepted selection writes the reordered list back.
    ordenada_ = true;
    Llena();
}

void FRMSeleccionEmpresa::Acepta() {
    const int i = FilaActual();
    if (i < 0 || !aceptar_->isEnabled()) return;
    ContextoSesion& s = Sesion();
    // A copy, since Elimina erases this row from filas_ while still using it.
    const FilaEmpresa fila = filas_[static_cast<std::size_t>(i)];
    if (accion_ == 3) {
        Elimina(fila, i);
        return;
    }
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa"), fila.nombre);
    s.EmpresaActual = fila.nombre;
    s.DirectorioEmpresa = DirectorioDeFila(fila.directorio, s.DirectorioSistema);
    // The list file is rewritten only after a sort, keeping the new order for the next opening.
    if (ordenada_) GrabaListaEmpresas(s.DirectorioSistema, filas_);
    s.Aceptado = true;
    accept();
}

void FRMSeleccionEmpresa::Elimina(const FilaEmpresa& fila, int indice) {
    ContextoSesion& s = Sesion();
    const QString directorio = DirectorioDeFila(fila.directorio, s.DirectorioSistema);
    // On a wrong password the text is selected so the next attempt replaces it, and nothing is
    // removed.
    if (!ClaveEliminacionValida(directorio, clave_->text())) {
        s.Port().Mensaje(QStringLiteral("Contraseña incorrecta"), Icono::Exclamacion, windowTitle());
        clave_->selectAll();
        clave_->setFocus();
        return;
    }
    // Cleared as soon as it is accepted, so a refusal below needs the password typed again.
    clave_->clear();
    // The model company's directory is never removed from the list.
    if (EsDirectorioModelo(directorio, s.DirectorioSistema)) {
        s.Port().Mensaje(QStringLiteral("No se puede eliminar el directorio ") + s.DirectorioModelo,
                         Icono::Exclamacion, windowTitle());
        return;
    }
    // A negative answer leaves both the list and the dialog as they were.
    if (!s.Port().Pregunta(QStringLiteral("Desea eliminar la empresa:\n") + fila.nombre +
                               QStringLiteral("\n\nen el directorio:\n") + fila.directorio + u'\n',
                           windowTitle(), false))
        return;
    // Only the list entry is erased and the list file rewritten; the company's directory is not
    // touched here.
    filas_.erase(filas_.begin() + indice);
    GrabaListaEmpresas(s.DirectorioSistema, filas_);
    s.Aceptado = true;
    accept();
}

void FRMSeleccionEmpresa::reject() {
    ContextoSesion& s = Sesion();
    // Cancelling a removal keeps the session's current company, since removal never set it.
    if (accion_ != 3) {
        s.DirectorioEmpresa.clear();
        s.EmpresaActual.clear();
    }
    s.Aceptado = false;
    Formulario::reject();
}
