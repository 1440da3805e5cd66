#pragma once
#include "entries/ReglasAsiento.h"
#include <QWidget>
#include <vector>

class CampoFecha;
class FRMAsientos;
class Grilla;
class QMenu;
class QPushButton;

// The list tab's controls, named as the system names them.
struct ControlesLista {
    CampoFecha* TXTFechaDesde = nullptr;
    CampoFecha* TXTFechaHasta = nullptr;
    Grilla* Tabla = nullptr;
    QPushButton* CMDCerrar = nullptr;
    QMenu* PopUpAsientos = nullptr;
};

// Tab 0 of the entry editor: the entries between two dates and the commands on them. The
// commands on the selection run here; those that open an entry hand it to the header panel.
class PanelListaAsientos : public QWidget, public ControlesLista {
    Q_OBJECT
public:
    explicit PanelListaAsientos(FRMAsientos& formulario);

    // The entries of the date boxes, again.
    void HabilitaGrilla();
    void Procesar(ComandoAsiento comando);
    // The selected entries; none after telling so.
    std::vector<AsientoGrilla> Seleccionados();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Menu();
    // The grid's current entry; false when there is none.
    bool AsientoActual(AsientoGrilla& a) const;
    void RenumeraPeriodo();

    FRMAsientos& f_;
};
