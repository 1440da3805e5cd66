#pragma once
#include "ui/forms/Formulario.h"
#include <functional>

class CampoTexto;
class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

// "Reportes - Renglones": every row and sequence of one report in key order; the one chosen is
// edited on its tab (rows, sequences), deleted, copied to another row number, or, with "....",
// multiplied into one sequence per account picked.
class FRMReportesReng : public Formulario {
    Q_OBJECT
public:
    FRMReportesReng(const QString& codigo, QWidget* parent = nullptr);

    QListWidget* LSTFilas;
    QTabWidget* TABDetalle;
    CampoTexto* TXTRenglon;
    CampoTexto* TXTDescripcion;
    CampoTexto* TXTMeses;
    CampoTexto* TXTRenglonSec;
    CampoTexto* TXTSecuencia;
    CampoTexto* TXTCuenta;
    CampoTexto* TXTCCosto;
    QCheckBox* CHKCtaPres;
    CampoTexto* TXTSuma;
    CampoTexto* TXTFormula[10];
    CampoTexto* TXTNuevo;
    QPushButton* CMDAceptar;
    QPushButton* CMDEliminar;
    QPushButton* CMDCopiar;
    QPushButton* CMDCuentas;
    QPushButton* CMDCancelar;

    // The accounts "...." takes; the account picker by default (tests give their own).
    std::function<QStringList(QWidget*, bool libros)> eligeCuentas;

private:
    void Carga(const QString& sufijo = {});
    void Muestra();
    void Aceptar();
    void Eliminar();
    void Copiar();
    void Cuentas();
    QString codigo_;
};
