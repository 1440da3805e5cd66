#pragma once
#include "app/ListaEmpresas.h"
#include "ui/forms/Formulario.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// The company list: picks the company of a new session (AccionMenu 1) or removes a company
// from the list (AccionMenu 3, after the ADMIN password of its users file).
class FRMSeleccionEmpresa : public Formulario {
    Q_OBJECT
public:
    explicit FRMSeleccionEmpresa(int accionMenu, QWidget* parent = nullptr);
    const std::vector<FilaEmpresa>& Filas() const { return filas_; }
    // Cancel, Escape or the close box: no company.
    void reject() override;

private:
    void Llena();
    void Ordena(int columna);
    void Acepta();
    void Elimina(const FilaEmpresa& fila, int indice);
    int FilaActual() const;

    int accion_;
    std::vector<FilaEmpresa> filas_;
    bool ordenada_ = false;
    int columnaOrden_ = -1;
    bool ascendente_ = true;
    QTreeWidget* lista_;
    QWidget* panelClave_;
    QLineEdit* clave_;
    QPushButton* aceptar_;
};
