#pragma once
#include "ui/forms/Formulario.h"

class Grilla;
class QListWidget;
class QPushButton;

// "Ordenar": the grid's visible columns on the left, the order on the right. It receives the
// grid's order part in ModoFormulario and leaves the new one there on "&Aceptar" (the group
// columns and their pictures set to match); "&Cancelar" leaves it unchanged.
class FRMOrdenar : public Formulario {
    Q_OBJECT
public:
    FRMOrdenar(Grilla& grilla, QWidget* parent = nullptr);

    QListWidget* LSTColumnas;
    QListWidget* LSTOrden;
    QPushButton* CMDAscendente;
    QPushButton* CMDDescendente;
    QPushButton* CMDQuitar;
    QPushButton* CMDQuitarTodos;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    void Agrega(bool descendente);
    void Acepta();
    Grilla& grilla_;
};
