#pragma once
#include "ui/forms/Formulario.h"

class Grilla;
class QPushButton;

// "Consulta General de Tablas": the codes and descriptions of one table of TABLASC, for the
// field a look-up started from. It reads the key prefix from TextoParametro; a chosen row
// leaves its code (trimmed) in ModoFormulario and its description in TextoParametro;
// "&Cancelar" or Escape leaves ModoFormulario empty. Its place on screen is kept per user.
class FRMConsulta : public Formulario {
    Q_OBJECT
public:
    FRMConsulta(int largoCodigo, int largoDescripcion, QWidget* parent = nullptr);
    ~FRMConsulta() override;

    Grilla* Tabla;
    QPushButton* CMDCancelar;

    void ArmaGrilla();
    void ProcesaSQL();
    // Adds the grid columns numbered 2 to n.
    void CantidadColumnas(int n);
    // The data fields of the grid's columns joined by ",".
    QString Campos() const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int resultado) override;

private:
    void Elige();
    int largoCodigo_;
    int largoDescripcion_;
    bool abierto_ = false;
};

// Opens the picker for `control` with the key prefix and the code and description lengths;
// the control is disabled meanwhile and gets the focus back. The caller reads ModoFormulario.
void ElegirCodigo(QWidget* control, const QString& prefijo, int largoCodigo, int largoDescripcion);
