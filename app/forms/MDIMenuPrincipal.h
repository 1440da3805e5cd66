#pragma once
#include "app/ArbolMenu.h"
#include "app/Complementos.h"
#include <QHash>
#include <QMainWindow>
#include <functional>
#include <vector>

class AreaPrincipal;
class QAction;
class QLabel;
class QMenu;

// The main window: the menus of the menu tree, the area where the other windows open, the
// status bar with the company and the user, and the logo while nobody is logged in.
//
// Menu items carry their place as properties: "menu" (the tree's menu name), "indice" (the
// item's number from 1, separators included; 0 for a title that is an item) and "destino".
// Other forms reach the two hidden pop-ups by object name ("PopUpABM", "PopUpGrilla") from
// the top-level window "MDIMenuPrincipal"; the chosen item leaves its command in ComandoMenu.
class MDIMenuPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // Makes the form a menu item opens; a modal item's form must be a QDialog.
    using FabricaFormulario = std::function<QWidget*(QWidget* padre)>;

    explicit MDIMenuPrincipal(QWidget* parent = nullptr);

    // Shows the window in its stored placement: maximised unless "Maximizado" is "N".
    void Muestra();

    AreaPrincipal* Area() const { return area_; }
    // nullptr for a name that is no menu with items (Ajte. por Inflación is an item itself).
    QMenu* Menu(const QString& nombre) const;
    // The menu bar's entry for a menu: its menu's action, or the item that the title is.
    QAction* TituloMenu(const QString& nombre) const;
    // Item `indice` (from 1, separators included) of a menu; nullptr when there is none.
    QAction* Item(const QString& menu, int indice) const;
    QMenu* PopUpABM() const { return popUpABM_; }
    QMenu* PopUpGrilla() const { return popUpGrilla_; }

    // The company session enables and disables items and menus through here: an item whose
    // form has not been registered yet stays disabled whatever the session allows.
    void Habilita(QAction* accion, bool permitido);
    // No company open: Archivo items 1, 2, 3, 8 and 10 and Ayuda but Notas and Mensajes.
    void EstadoSinEmpresa();
    // Each form, as it comes, is registered here; the items that open it follow the session.
    void RegistraFormulario(const QString& formulario, FabricaFormulario fabrica);

    // "Empresa:" and "Usuario:" followed by the company and the first 8 characters of
    // UsuarioActual.
    void MuestraEmpresa(const QString& empresa);
    void MuestraUsuario(const QString& usuarioActual);
    void MuestraLogo(bool visible);

    // Replaces the Complementos items (at most 24); item 1 stays, without a caption when there
    // are none.
    void CargaComplementos(const std::vector<Complemento>& complementos);
    const std::vector<Complemento>& Complementos() const { return complementos_; }

    // Any window open besides this one: a window in the area or another top-level window;
    // those that stand for outside programs (EsProgramaExterno) do not count.
    bool HayOtrasVentanas() const;

    // The users Mensajes offers besides "ADMIN": those of the company's users file.
    std::function<QStringList()> UsuariosDelArchivo;

public Q_SLOTS:
    // Brought forward maximised, as when a second copy of the program is started.
    void Activa();

Q_SIGNALS:
    // An Archivo item that is a routine of the session (1, 6 or 7) was chosen and no other
    // window is open: the company session acts on it. The items that are forms open as any.
    void ArchivoElegido(int item);
    // The window is about to close: the session ends before the placement is written.
    void Cerrando();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void ConstruyeMenus();
    QMenu* ConstruyePopUp(const QString& nombre);
    QAction* NuevoItem(QMenu* menu, const QString& nombreMenu, int indice, const ItemMenu& item);
    void RegistraFormulariosPropios();
    void Elige(QAction* accion);
    void AbreFormulario(const ItemMenu& item);
    bool Implementado(const QAction* accion) const;
    void ActualizaHabilitado(QAction* accion);
    // The busy guard: true, after the message, when another window is open.
    bool Ocupado(const QString& accion);
    void AbreNotas(const QString& archivo);

    AreaPrincipal* area_;
    QLabel* panelEmpresa_;
    QLabel* panelUsuario_;
    QMenu* popUpABM_;
    QMenu* popUpGrilla_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> titulos_;
    QHash<QString, FabricaFormulario> fabricas_;
    std::vector<Complemento> complementos_;
};
