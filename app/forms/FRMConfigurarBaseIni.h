#pragma once
#include "app/ConfiguradorBaseIni.h"
#include "app/ListaEmpresas.h"
#include "ui/forms/Formulario.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Configurar Qmt6Base.ini": picks a company of the list and edits the database section of its
// configuration file. It can run with no company open; the company sees the change when it is
// opened next.
class FRMConfigurarBaseIni : public Formulario {
    Q_OBJECT
public:
    explicit FRMConfigurarBaseIni(QWidget* parent = nullptr);

    QTabWidget* Pestanias;
    QTreeWidget* LSTEmpresas;
    QComboBox* CMBBase;
    QLineEdit* TXTArchivo;
    QPushButton* CMDArchivo;
    QLineEdit* TXTServidor;
    QLineEdit* TXTProveedor;
    QLineEdit* TXTUsuario;
    QLineEdit* TXTConexion;
    QCheckBox* CHKCursor;
    QCheckBox* CHKCursorDatos;
    QLineEdit* TXTComodin;
    QLineEdit* TXTFecha;
    QLineEdit* TXTConcatenacion;
    QLineEdit* TXTFormatoFecha;
    QLineEdit* TXTBorrado;
    QLineEdit* TXTComodinDatos;
    QLineEdit* TXTFechaDatos;
    QLineEdit* TXTConcatenacionDatos;
    QLineEdit* TXTFormatoFechaDatos;
    QCheckBox* CHKTransacciones;
    QCheckBox* CHKSeguridad;
    QLineEdit* TXTSeguridad;
    QLineEdit* TXTClaveAdmin;
    QPushButton* CMDProbar;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

private:
    QString Directorio() const;
    void MuestraEmpresa();
    void Muestra(const ValoresBaseIni& v);
    ValoresBaseIni Valores() const;
    void EligeProducto();
    void BuscaArchivo();
    void Habilita();
    void Aceptar();
    void Probar();

    std::vector<FilaEmpresa> filas_;
    ValoresBaseIni valores_;
    bool cargando_ = false;
};
