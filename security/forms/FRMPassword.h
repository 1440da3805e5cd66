#pragma once
#include "security/ArbolPermisos.h"
#include "security/MantenimientoUsuarios.h"
#include "ui/forms/Formulario.h"
#include <vector>

class Grilla;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Definición de Usuarios y Contraseñas": the administrator's form for the users file and the
// operation locks of the open company. Everything stays in the working copy until "&Aceptar".
// The permission tree is built from the main window's menus as they stand (`menus`).
class FRMPassword : public Formulario {
    Q_OBJECT
public:
    explicit FRMPassword(const MenusVivos& menus, QWidget* parent = nullptr);

    // The commands of the users grid: "N", "C", "M", "E", and the listings "5" (the selected user)
    // and "6" (every user).
    void Comando(const QString& letra);

    QLineEdit* TXTMinimo;
    QLineEdit* TXTExpiracion;
    QLineEdit* TXTRepetibles;
    QLineEdit* TXTIntentos;
    QLineEdit* TXTClaveAdmin;
    QLineEdit* TXTConfAdmin;
    QLabel* LBLFechaAdmin;
    QCheckBox* CHKInhabilitar;
    QLabel* LBLUsuarios;
    Grilla* Tabla; // layout "Usuarios"
    QLineEdit* TXTNombre;
    QLineEdit* TXTNivel;
    QLineEdit* TXTClave;
    QLineEdit* TXTConfirmacion;
    QLabel* LBLFechaClave;
    QCheckBox* CHKDebeCambiar;
    QCheckBox* CHKNoPuedeCambiar;
    QCheckBox* CHKNuncaExpira;
    QCheckBox* CHKInhabilitado;
    QTreeWidget* Arbol;
    QPushButton* CMDAplicar;
    QPushButton* CMDCancelarUsuario;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;
    QLabel* LBLListado; // shown while a listing runs

    // The tree item of a node key ("M203", "B203CC01"); nullptr when there is none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConstruyeArbol();
    void LlenaGrilla();
    void ElijeUsuario(const QString& nombre);
    QString Seleccionado() const;
    void MuestraUsuario();
    void FijaEstado(const std::vector<bool>& estado);
    std::vector<bool> Estado() const;
    void Edita(ModoPanel modo);
    void Aplicar();
    void Aceptar();
    void Rama(bool permitido);
    void Todo(bool permitido);
    void ValoresAnteriores();
    void MenuGrilla();
    void MenuArbol(const QPoint& punto);
    void Listar(bool todos);

    std::vector<NodoPermiso> nodos_;
    std::vector<QTreeWidgetItem*> items_;
    CopiaUsuarios copia_;
    QString ruta_;
    ModoPanel modo_ = ModoPanel::Navegando;
    QString copiaDe_;
    bool listando_ = false;
    bool interrumpir_ = false;
};
