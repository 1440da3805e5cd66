/*
 * Implements a modal picker over the tables that TablasCopiaBienes returns for the main
 * connection. The chosen name travels back through Sesion().ModoFormulario rather than a return
 * value. The constructor clears it, so any way of closing except a choice leaves it empty.
 * ElegirTablaBienes opens the dialog and reads that field once the dialog is gone.
 */
#include "assets/forms/FRMTablasBienes.h"
#include "assets/CierreAF.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FRMTablasBienes::FRMTablasBienes(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMTablasBienes"));
    setWindowTitle(QString::fromUtf8(kTituloTablasBienes));
    // Cleared first so that closing by Cancel, Escape or an empty Aceptar reports no table.
    Sesion().ModoFormulario.clear();
    auto* v = new QVBoxLayout(this);
    LSTTablas = Nombrado(new QListWidget(this), QStringLiteral("LSTTablas"));
    QString error;
    LSTTablas->addItems(TablasCopiaBienes(Sesion().ConexionPrincipal(), error));
    // The error is only shown; the list keeps whatever names came back, possibly none.
    if (!error.isEmpty()) Sesion().Port().Mensaje(error, Icono::Error, QString::fromUtf8(kTituloCargaTablas));
    // With no tables the list cannot be used, and Aceptar then finds no selection and rejects.
    LSTTablas->setEnabled(LSTTablas->count() > 0);
    v->addWidget(LSTTablas);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    v->addLayout(b.fila);
    connect(LSTTablas, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Devuelve(item->text()); });
    connect(CMDAceptar, &QPushButton::clicked, this, [this] {
        const QList<QListWidgetItem*> elegidas = LSTTablas->selectedItems();
        // Aceptar with nothing selected behaves as Cancel.
        if (elegidas.isEmpty())
            reject();
        else
            Devuelve(elegidas.first()->text());
    });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMTablasBienes::Devuelve(const QString& tabla) {
    // Stored before accept() so the caller finds it as soon as exec() returns.
    Sesion().ModoFormulario = tabla;
    accept();
}

QString ElegirTablaBienes(QWidget* padre) {
    {
        FRMTablasBienes tablas(padre->window());
        tablas.exec();
    }
    return Sesion().ModoFormulario;
}
