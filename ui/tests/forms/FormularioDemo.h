#pragma once
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

// A grid as the grid framework's views answer: F3 through Buscar, the pop-up menu with the
// modifiers of the right-button press.
class GrillaDemo : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;
    Q_INVOKABLE void Buscar() { ++busquedas; }
    int busquedas = 0;
    QList<Qt::KeyboardModifiers> menus;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override { menus << e->modifiers(); }
};

// Every field kind, in this tab order, with a hidden and a disabled field among them. Each
// control's pop-up requests are noted with the pending ComandoTecla ("TXTNombre|FN").
class FormularioDemo : public Formulario {
    Q_OBJECT
public:
    explicit FormularioDemo(QWidget* parent = nullptr);

    QLabel* LBLNombre;
    CampoTexto* TXTNombre;
    CampoTexto* TXTOculto;
    CampoNumero* TXTNumero;
    CampoImporte* TXTImporte;
    CampoTexto* TXTInhabilitado;
    CampoFecha* TXTFecha;
    QCheckBox* CHKActivo;
    GrupoOpciones* OPTTipo;
    QListWidget* LSTCuentas;
    QSpinBox* SPNCopias;
    GrillaDemo* Tabla;
    QPlainTextEdit* TXTNotas;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    QStringList menus;
};
