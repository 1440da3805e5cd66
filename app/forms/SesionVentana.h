#pragma once
#include "app/SesionEmpresa.h"
#include <QColor>
#include <QObject>
#include <optional>

class MDIMenuPrincipal;

// The company session on the main window: answers the Archivo items, shows the company and
// the user, applies the user's menus and colour, and ends the session when the window closes.
class SesionVentana : public QObject, public VentanaSesion {
    Q_OBJECT
public:
    explicit SesionVentana(MDIMenuPrincipal* ventana);

    void EstadoSinEmpresa() override;
    void EligeEmpresa() override;
    void MuestraEmpresa() override;
    void CargaComplementos(const std::vector<Complemento>& items) override;
    void FondoPais(bool paraguay) override;
    bool Login(int accionMenu) override;
    void MuestraUsuario() override;
    void AplicaColor(const QString& color) override;
    void HabilitaMenus(const EstadoMenus& estado) override;
    OpcionesApertura Apertura() override;

    // Archivo item n, once the busy guard let it through.
    void Archivo(int item);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A right click on the background: the user's colour.
    void EligeColor();
    void PintaFondo();
    std::optional<QColor> ColorUsuarioGuardado() const;

    MDIMenuPrincipal* ventana_;
    bool paraguay_ = false;
    QString color_;
};
