#pragma once
#include "ui/GrillaModelo.h"
#include "ui/forms/Formulario.h"
#include <QSqlRecord>
#include <QString>
#include <vector>

class Grilla;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

// What a master-data form lists and where it keeps its locks.
struct DefinicionMaestro {
    QString menu;           // menu code: the lock group and the audit's menu
    QString caption;        // the form's caption, title of its messages
    QString captionDetalle; // the detail tab
    QString layout;         // the grid's layout name
    QString tabla;          // "SELECT * FROM " table " ORDER BY " code column
    QString columnaCodigo;
    std::vector<GrillaModelo::Columna> columnas;
};

// The base of the master-data forms (accounts, cost centres, subledgers): tab 0 the grid,
// tab 1 the detail fields. Enter on the grid modifies (adds when empty), Insert adds, Delete
// deletes, the right button offers "Nuevo", "Eliminar", "Modificar" and "Renumerar". Locks 1-4
// refuse new, delete, modify and renumber; "&Aceptar" needs the code and the name; "&Cancelar"
// goes back to the grid, and on the grid closes the form.
class FormularioMaestro : public Formulario {
    Q_OBJECT
public:
    QTabWidget* TABFicha;
    Grilla* Tabla;
    QWidget* PNLDetalle;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QMenu* PopUpABM;

    // "N", "M", "E" or "5".
    void Procesar(const QString& comando);
    const QString& Comando() const { return comando_; }
    // The detail fields enabled as the current command allows, or all disabled.
    void CamposHabilita(bool habilitar);

protected:
    FormularioMaestro(DefinicionMaestro definicion, QWidget* parent);
    const DefinicionMaestro& Definicion() const { return definicion_; }

    // The code of the grid's current row; empty when there is none.
    QString CodigoActual() const;
    // Reads the row twice (before image and working row) and shows it; false when it is gone.
    virtual bool LeeRegistro(const QString& codigo) = 0;
    // New: the fields with the proposed values.
    virtual void CamposNuevos() = 0;
    virtual QWidget* CampoCodigo() const = 0;
    virtual QWidget* CampoNombre() const = 0;
    virtual QString TextoCodigo() const = 0;
    virtual QString TextoNombre() const = 0;
    // Further enabling rules of the form, applied after the command's.
    virtual void AjustaHabilitacion() {}
    // Delete, after the lock check; the grid is refreshed afterwards.
    virtual void Elimina() = 0;
    // "&Aceptar" once code and name are there; true when the work was done and the form goes
    // back to the grid.
    virtual bool Acepta() = 0;
    // The focus is leaving a detail field for `destino`; false keeps it there.
    virtual bool SaleDeCampo(QWidget* campo, QWidget* destino) { return true; }

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QSqlRecord antes_; // before image, for the audit trail
    QSqlRecord fila_;  // working row

private:
    void Carga();
    void CambioDeFila();
    void VuelveALaGrilla();
    void AceptaClic();
    void CancelaClic();
    void MuestraPopUp();

    DefinicionMaestro definicion_;
    QString comando_;
    bool cargado_ = false;
    bool validando_ = false;
};
