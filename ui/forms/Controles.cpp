/*
 * Small factories that create each control with its parent and objectName. Layouts are returned
 * without a parent for the caller to place, except DosColumnas, which installs its layout on
 * padre.
 */
#include "ui/forms/Controles.h"
#include "ui/forms/CampoTexto.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

QPushButton* Boton(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    // With auto-default off, Enter in a dialog does not press this button.
    boton->setAutoDefault(false);
    return boton;
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, QWidget* campo) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    // The buddy lets the label's access key, such as Alt+D for "&Desde", move the focus to its
    // field.
    etiqueta->setBuddy(campo);
    return etiqueta;
}

QHBoxLayout* FilaPeriodo(QWidget* padre, QWidget* desde, QWidget* hasta) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(Etiqueta(padre, QStringLiteral("LBLFechaDesde"), QStringLiteral("&Desde"), desde));
    fila->addWidget(desde);
    fila->addWidget(Etiqueta(padre, QStringLiteral("LBLFechaHasta"), QStringLiteral("&Hasta"), hasta));
    fila->addWidget(hasta);
    fila->addStretch();
    return fila;
}

QLineEdit* CampoClave(QWidget* padre, const QString& nombre) {
    auto* campo = new QLineEdit(padre);
    campo->setObjectName(nombre);
    campo->setEchoMode(QLineEdit::Password);
    return campo;
}

QLineEdit* CampoClaveNumerica(QWidget* padre, const QString& nombre) {
    QLineEdit* campo = CampoClave(padre, nombre);
    // The validator is owned by the field and accepts only digits, including an empty text.
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    return campo;
}

QLineEdit* Linea(QWidget* padre, const QString& nombre, int largo) {
    auto* l = Nombrado(new QLineEdit(padre), nombre);
    l->setMaxLength(largo);
    return l;
}

CampoTexto* Texto(QWidget* padre, const QString& nombre, int largo) {
    return Nombrado(new CampoTexto(largo, padre), nombre);
}

QCheckBox* Casilla(QWidget* padre, const QString& nombre, const QString& texto) {
    return Nombrado(new QCheckBox(texto, padre), nombre);
}

FilaBotones BotonesAceptarCancelar(QWidget* padre) {
    FilaBotones f;
    f.aceptar = Boton(padre, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    f.cancelar = Boton(padre, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    // The row has no parent; the layout it is added to takes ownership of it.
    f.fila = new QHBoxLayout;
    f.fila->addStretch();
    f.fila->addWidget(f.aceptar);
    f.fila->addWidget(f.cancelar);
    return f;
}

QVBoxLayout* DosColumnas(QWidget* padre, QLayout* izquierda, QLayout* derecha) {
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);
    // Becomes padre's top-level layout, so padre must not already have one.
    auto* todo = new QVBoxLayout(padre);
    todo->addLayout(columnas);
    return todo;
}
