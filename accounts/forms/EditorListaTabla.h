#pragma once
#include "accounts/ListaTabla.h"
#include "ui/forms/Formulario.h"

class QListWidget;
class QPushButton;
class QTabWidget;

// The parameter-table list editor shared by the voucher-code and the rate and index forms: a
// fixed-pitch list of the current tab's rows above the tabs, then "&Aceptar", "&Eliminar" and
// "&Cancelar". Each list item keeps its row's key and FUNCION as item data. In the list, Delete,
// "." and the right button ask to delete; Insert, "-" and a double click go to the tab's fields.
// A subclass supplies, per tab, the key prefix, the line shown, filling and clearing the
// fields, and what "&Aceptar" and "&Eliminar" do.
class EditorListaTabla : public Formulario {
    Q_OBJECT
public:
    QListWidget* LSTTabla;
    QTabWidget* TABTablas;
    QPushButton* CMDAceptar;
    QPushButton* CMDEliminar;
    QPushButton* CMDCancelar;

    static constexpr int RolClave = Qt::UserRole;
    static constexpr int RolFuncion = Qt::UserRole + 1;

    // The current tab; the list shows its rows.
    int Pestania() const;
    // The list again from the database, the selection kept at its place (ListaTabla's rule).
    void Recarga();

protected:
    EditorListaTabla(const QString& titulo, QWidget* parent);
    // Adds a tab; call in tab order, then Inicia once.
    void AgregaPestania(QWidget* panel, const QString& titulo);
    void Inicia();

    virtual QString Prefijo(int pestania) const = 0;
    virtual QString TextoFila(int pestania, const FilaTabla& fila) const = 0;
    // Whether a row of the prefix belongs to the tab's list (all of them unless told).
    virtual bool EnLista(int, const FilaTabla&) const { return true; }
    virtual void MuestraFila(int pestania, const FilaTabla& fila) = 0;
    virtual void LimpiaCampos(int pestania) = 0;
    // The field "-", Insert and a double click in the list go to.
    virtual QWidget* PrimerCampo(int pestania) const = 0;
    // True when something was written or deleted: the fields are cleared and the list reloaded.
    virtual bool Acepta(int pestania) = 0;
    virtual bool Elimina(int pestania) = 0;
    // After a tab change, before the list is reloaded.
    virtual void CambiaPestania(int pestania);
    // Where the focus goes after a write or a deletion; none leaves it where it is.
    virtual QWidget* FocoTrasGrabar() const { return nullptr; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Aceptar();
    void Eliminar();
    void Elige(int fila);
    void VaACampos();
    bool cargando_ = false;
};
