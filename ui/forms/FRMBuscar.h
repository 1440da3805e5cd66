#pragma once
#include "ui/GrillaBusqueda.h"
#include "ui/forms/Formulario.h"

class CampoFecha;
class Grilla;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;

// "Buscar": finds rows of the grid by one column; the row found becomes the grid's current
// row. The texts searched for are kept per user (21 of them) with the last comparison.
class FRMBuscar : public Formulario {
    Q_OBJECT
public:
    FRMBuscar(Grilla& grilla, int columna, QWidget* parent = nullptr);

    QComboBox* COMCampos;
    QComboBox* COMTexto; // the text, with the history
    CampoFecha* TXTFecha;
    QComboBox* COMCompara;
    QComboBox* COMDireccion;
    QCheckBox* CHKPrimero;
    QProgressBar* Animacion;
    QPushButton* CMDPrimero;
    QPushButton* CMDSiguiente;
    QPushButton* CMDCancelar;

protected:
    void DobleClicFecha(CampoFecha& campo) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void EligeCampo();
    void BuscaPrimero();
    void BuscaSiguiente();
    // Runs a search with the animation on and "&Cancelar" off.
    int Busca(const CriterioBusqueda& criterio, int desde, bool haciaAtras);
    CriterioBusqueda Criterio();
    QString TextoBuscado() const;
    void Cierra();
    Grilla& grilla_;
    QStringList historial_;
};
