#pragma once
#include "ui/GrillaModelo.h"
#include "ui/GrillaSentencia.h"
#include "ui/forms/Formulario.h"
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class Grilla;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

// What an editor of the asset module's dependent tables lists and where it keeps its locks.
struct DefinicionEditor {
    QString menu;          // lock group and audit menu: "RE", "SE"
    QString caption;       // the form's caption, title of its messages
    QString captionGrilla; // the grid tab
    QString layout;        // the grid's layout name
    PartesSentencia partes;
    std::vector<GrillaModelo::Columna> columnas;
    QStringList camposClave; // the two fields of a row's key
    bool renumera = false;   // the record pop-up offers "Renumerar"
};

// The repairs and policies editors: a grid tab and "&Propiedades" with a key panel (the key
// fields and "Continuar") and a data panel; "&Aceptar" and "&Cancelar" outside the tabs. Commands:
// "N" new, "E" delete, "M" modify, "V" show, "4" copy, "5" renumber; locks 1 new, 2 delete,
// 3 modify, 4 copy, 5 renumber refuse with the lock message.
class EditorDependiente : public Formulario {
    Q_OBJECT
public:
    QTabWidget* TABFicha;
    Grilla* Tabla;
    QWidget* PNLClave;
    QWidget* PNLDatos;
    QPushButton* CMDContinuar;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QMenu* PopUpABM;

    void Procesar(const QString& comando);
    const QString& Comando() const { return comando_; }

protected:
    EditorDependiente(DefinicionEditor definicion, QWidget* parent);
    const DefinicionEditor& Definicion() const { return definicion_; }

    // The key of the grid's current row; empty when there is none or a part of it is blank.
    QVariantList ClaveActual() const;
    // The code lists of the data panel, filled once while loading.
    virtual void CargaListas() = 0;
    // Reads the record of `clave` again into the fields; false when it is gone.
    virtual bool LeeRegistro(const QVariantList& clave) = 0;
    virtual void LimpiaDatos() = 0;
    // The first key field (for repairs also the asset's description): what a copy asks again; a
    // new record may also propose the rest of its key.
    virtual void LimpiaClave(bool copia) = 0;
    // "Continuar": the key may be used for a new record.
    virtual bool ClaveLibre() = 0;
    // "&Aceptar": the insert ("N") or the update ("M"); true when it was written.
    virtual bool Graba(bool nuevo) = 0;
    // After the lock check and the re-read of the current row.
    virtual void Elimina() = 0;
    virtual void Renumera() {}
    virtual QWidget* PrimerCampoClave() const = 0;
    virtual QWidget* PrimerCampoDatos() const = 0;
    // A data field gets the focus while a new record is typed: the proposals.
    virtual void Sugiere(QWidget* campo) {}

    // Double click in a date: today.
    void DobleClicFecha(CampoFecha& campo) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The right button on an amount field starts the workstation's calculator.
    void ConectaCalculadora(QWidget* campo);

private:
    void Carga();
    void Panel(bool clave, bool datos, bool aceptar);
    void EnEdicion(bool edicion);
    void Continuar();
    void AceptaClic();
    void CancelaClic();
    void VuelveALaGrilla();
    void MuestraPopUp();
    void CambioDeFila();
    // Nothing typed is lost when a date is not one: "Fecha Invalida" and the focus stays.
    bool FechasValidas();

    DefinicionEditor definicion_;
    QString comando_;
    bool cargado_ = false;
};
