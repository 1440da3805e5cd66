/*
 * Builds the demo form by adding each control in turn to a vertical layout, so layout order is
 * also tab order. Each control is named, and every control except the grid has its pop-up request
 * wired to append "name|ComandoTecla" to menus. After that the constructor sets the conditions the
 * tests rely on: a label buddy, one hidden and one disabled field, a 2024 date range, three list
 * rows, a spin range and a current grid cell.
 */
#include "ui/tests/forms/FormularioDemo.h"
#include "data/ContextoSesion.h"
#include <QVBoxLayout>

FormularioDemo::FormularioDemo(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FormularioDemo"));
    setWindowTitle(QStringLiteral("Demostración"));
    auto* d = new QVBoxLayout(this);
    auto agrega = [&](auto* control, const char* nombre) {
        control->setObjectName(QString::fromLatin1(nombre));
        d->addWidget(control);
        // The grid is left on the default policy: a CustomContextMenu policy would emit the signal
        // instead of calling contextMenuEvent, where GrillaDemo records the modifiers.
        if (!qobject_cast<GrillaDemo*>(control)) {
            control->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(control, &QWidget::customContextMenuRequested, this,
                    [this, control] { menus << control->objectName() + u'|' + Sesion().ComandoTecla; });
        }
        return control;
    };
    LBLNombre = agrega(new QLabel(QStringLiteral("&Nombre")), "LBLNombre");
    TXTNombre = agrega(new CampoTexto(30), "TXTNombre");
    TXTOculto = agrega(new CampoTexto(10), "TXTOculto");
    TXTNumero = agrega(new CampoNumero(0), "TXTNumero");
    TXTImporte = agrega(new CampoImporte, "TXTImporte");
    TXTInhabilitado = agrega(new CampoTexto(10), "TXTInhabilitado");
    TXTFecha = agrega(new CampoFecha, "TXTFecha");
    CHKActivo = agrega(new QCheckBox(QStringLiteral("&Activo")), "CHKActivo");
    OPTTipo = agrega(
        new GrupoOpciones(QStringLiteral("OPTTipo"), {QStringLiteral("Deudor"), QStringLiteral("Acreedor")}),
        "OPTTipo");
    LSTCuentas = agrega(new QListWidget, "LSTCuentas");
    SPNCopias = agrega(new QSpinBox, "SPNCopias");
    Tabla = agrega(new GrillaDemo(3, 2), "Tabla");
    TXTNotas = agrega(new QPlainTextEdit, "TXTNotas");
    CMDAceptar = agrega(new QPushButton(QStringLiteral("&Aceptar")), "CMDAceptar");
    CMDCancelar = agrega(new QPushButton(QStringLiteral("&Cancelar")), "CMDCancelar");

    // The buddy gives the "&Nombre" mnemonic a field to move the focus to.
    LBLNombre->setBuddy(TXTNombre);
    TXTOculto->hide();
    TXTInhabilitado->setEnabled(false);
    TXTFecha->FijaRango(QDate(2024, 1, 1), QDate(2024, 12, 31));
    LSTCuentas->addItems({QStringLiteral("Caja"), QStringLiteral("Bancos"), QStringLiteral("Ventas")});
    SPNCopias->setRange(1, 9);
    // A current cell gives F5 a valid index to double-click, which the key tests compare against.
    Tabla->setCurrentCell(1, 1);
}
