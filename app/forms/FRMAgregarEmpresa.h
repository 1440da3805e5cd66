#pragma once
#include "app/AgregarEmpresa.h"
#include "ui/forms/Formulario.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Agregar Empresa": registers an existing company directory or creates one by copying another
// company, emptying the tables the chosen option names.
class FRMAgregarEmpresa : public Formulario {
    Q_OBJECT
public:
    explicit FRMAgregarEmpresa(QWidget* parent = nullptr);
    // The chooser's answer: fills the directory and, with its last part, the name.
    void EligeDirectorio(const QString& directorio);

private:
    void EligeOrigen(int fila);
    void CambiaOpcion(int opcion);
    void Acepta();
    OpcionAgregar Opcion() const;

    std::vector<FilaEmpresa> origenes_;
    QLineEdit* nombre_;
    QLineEdit* directorio_;
    QListWidget* origen_;
    QListWidget* archivos_;
    QButtonGroup* opciones_;
    QProgressBar* avance_;
    QLabel* mensaje_;
    QPushButton* aceptar_;
};
