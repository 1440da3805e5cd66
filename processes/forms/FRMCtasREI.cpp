/*
 * Edits the seven R.E.I. accounts. The constructor loads them from the main connection into seven
 * fields. The event filter copies a field from the one above on a double click. Aceptar trims,
 * checks and saves them, and closes the dialog only when the save succeeds.
 */
#include "processes/forms/FRMCtasREI.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "processes/ReglasAjuste.h"
#include "ui/forms/ElegirCodigos.h"
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMCtasREI::FRMCtasREI(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMCtasREI"));
    setWindowTitle(QStringLiteral("Cuentas de R.E.I."));
    const CuentasREI cuentas = LeeCuentasREI(Sesion().ConexionPrincipal());
    auto* campos = new QFormLayout;
    for (int k = 0; k < 7; ++k) {
        const QString n = QString::number(k + 1);
        TXTCuenta[k] = Linea(this, QStringLiteral("TXTCuenta") + n, 12);
        TXTCuenta[k]->setText(cuentas[k]);
        // Double clicks on each field reach eventFilter through this filter; the right-button
        // picker is connected separately.
        TXTCuenta[k]->installEventFilter(this);
        ConectaPicker(TXTCuenta[k], [](QWidget* w) { return ElegirCuenta(w, true); });
        campos->addRow(Etiqueta(this, QStringLiteral("LBLCuenta") + n,
                                QStringLiteral("Cuenta de R.E.I. &") + n, TXTCuenta[k]),
                       TXTCuenta[k]);
    }
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones.fila);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCtasREI::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool FRMCtasREI::eventFilter(QObject* objeto, QEvent* evento) {
    // Field 0 has no field above, so the loop starts at 1; the event still goes on to
    // Formulario::eventFilter afterwards, so the copy does not consume the double click.
    if (evento->type() == QEvent::MouseButtonDblClick)
        for (int k = 1; k < 7; ++k)
            if (objeto == TXTCuenta[k]) TXTCuenta[k]->setText(TXTCuenta[k - 1]->text());
    return Formulario::eventFilter(objeto, evento);
}

void FRMCtasREI::Aceptar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    CuentasREI cuentas;
    for (int k = 0; k < 7; ++k)
        cuentas[k] = TXTCuenta[k]->text().trimmed();
    // ControlaCuentasREI gives the index of the first field that fails, or a negative number when
    // all pass; a result of 2 puts the focus on the third field and nothing is saved.
    if (const int falta = ControlaCuentasREI(cn, cuentas); falta >= 0) {
        TXTCuenta[falta]->setFocus();
        return;
    }
    // If the save fails, the dialog stays open with the accounts as typed.
    if (GrabaCuentasREI(cn, cuentas)) accept();
}
