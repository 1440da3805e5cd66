/*
 * Edits four balance-title tables, one tab and one list each, with each table described by
 * kTablasTitulos. Carga fills a list and keeps each item's code in UserRole. Muestra re-reads the
 * table of the tab in view and fills the fields for the selected code. Aceptar and Eliminar act on
 * the typed code in that table and then reload only its list. The sum, print and delete fields are
 * enabled only when the table's niveles is set.
 */
#include "reports/forms/FRMTitBce.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "reports/TitulosBalance.h"
#include "ui/forms/CampoTexto.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Títulos de Balance");
}

FRMTitBce::FRMTitBce(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMTitBce"));
    setWindowTitle(kTitulo);
    TABTablas = Nombrado(new QTabWidget(this), "TABTablas");
    // List i is built as tab i, so a tab index also indexes kTablasTitulos and LSTTitulos.
    for (int i = 0; i < 4; ++i) {
        LSTTitulos[i] = Nombrado(new QListWidget, QStringLiteral("LSTTitulos%1").arg(i + 1));
        LSTTitulos[i]->setFont(QFont(QStringLiteral("Monospace")));
        TABTablas->addTab(LSTTitulos[i], QString::fromUtf8(kTablasTitulos[i].caption));
        connect(LSTTitulos[i], &QListWidget::currentRowChanged, this, [this] { Muestra(); });
    }
    TXTCodigo = Texto(this, QStringLiteral("TXTCodigo"), 12);
    TXTNombre = Texto(this, QStringLiteral("TXTNombre"), 30);
    TXTSuma = Texto(this, QStringLiteral("TXTSuma"), 10);
    TXTImprime = Texto(this, QStringLiteral("TXTImprime"), 10);
    TXTBorra = Texto(this, QStringLiteral("TXTBorra"), 10);
    auto* campos = new QFormLayout;
    campos->addRow(Etiqueta(this, QStringLiteral("LBLCodigo"), QStringLiteral("Có&digo"), TXTCodigo),
                   TXTCodigo);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLNombre"), QStringLiteral("No&mbre"), TXTNombre),
                   TXTNombre);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLSuma"), QStringLiteral("&Suma"), TXTSuma), TXTSuma);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLImprime"), QStringLiteral("&Imprime"), TXTImprime),
                   TXTImprime);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLBorra"), QStringLiteral("&Borra"), TXTBorra), TXTBorra);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    botones.fila->insertWidget(1, CMDEliminar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(TABTablas);
    todo->addLayout(campos);
    todo->addLayout(botones.fila);
    connect(TABTablas, &QTabWidget::currentChanged, this, [this] { Muestra(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMTitBce::Aceptar);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMTitBce::Eliminar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (int i = 0; i < 4; ++i)
        Carga(i);
    Muestra();
}

// Clamping to 0..3 keeps a tab index of -1 (no tab) inside the four tables.
int FRMTitBce::Tabla() const {
    return qBound(0, TABTablas->currentIndex(), 3);
}

void FRMTitBce::Carga(int tabla, const QString& seleccion) {
    QListWidget* lista = LSTTitulos[tabla];
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    for (const FilaTitulo& f : LeeTitulos(kTablasTitulos[tabla], Sesion().ConexionPrincipal())) {
        // The code is padded to 13 characters and followed by the name. UserRole keeps the code
        // itself, for reselection and for Muestra.
        auto* item = new QListWidgetItem(f.codigo.leftJustified(13) + f.valores.nombre, lista);
        item->setData(Qt::UserRole, f.codigo);
        if (f.codigo == seleccion) lista->setCurrentItem(item);
    }
}

void FRMTitBce::Muestra() {
    const TablaTitulos& t = kTablasTitulos[Tabla()];
    for (CampoTexto* c : {TXTSuma, TXTImprime, TXTBorra})
        c->setEnabled(t.niveles);
    const QListWidgetItem* item = LSTTitulos[Tabla()]->currentItem();
    const QString codigo = item ? item->data(Qt::UserRole).toString() : QString();
    TituloBalance v;
    // Re-reads the whole table and keeps the last row whose code matches. With no current item, or
    // no match, the fields take the values of a default TituloBalance.
    for (const FilaTitulo& f : LeeTitulos(t, Sesion().ConexionPrincipal()))
        if (f.codigo == codigo) v = f.valores;
    TXTCodigo->setText(codigo);
    TXTNombre->setText(v.nombre);
    TXTSuma->setText(v.suma.trimmed());
    TXTImprime->setText(v.imprime.trimmed());
    TXTBorra->setText(v.borra.trimmed());
}

void FRMTitBce::Aceptar() {
    const TablaTitulos& t = kTablasTitulos[Tabla()];
    const QString codigo = TXTCodigo->text().trimmed();
    const TituloBalance v{TXTNombre->text().trimmed(), TXTSuma->text(), TXTImprime->text(), TXTBorra->text()};
    // An empty code and a failed save both show the same message and return focus to the code
    // field.
    if (codigo.isEmpty() || !GrabaTitulo(t, codigo, v, Sesion().ConexionPrincipal())) {
        Sesion().Port().Mensaje(QStringLiteral("Verifique el Código"), Icono::Exclamacion, kTitulo);
        TXTCodigo->setFocus();
        return;
    }
    Carga(Tabla(), codigo);
    TXTCodigo->setFocus();
}

void FRMTitBce::Eliminar() {
    const QString codigo = TXTCodigo->text().trimmed();
    if (codigo.isEmpty()) return;
    if (!Sesion().Port().Pregunta(QStringLiteral("Confirma la eliminación ?"), kTitulo, false)) return;
    EliminaTitulo(kTablasTitulos[Tabla()], codigo, Sesion().ConexionPrincipal());
    // The list is reloaded with nothing to reselect, and Muestra then refreshes the fields from
    // whatever item is current.
    Carga(Tabla());
    Muestra();
}
