/*
 * Takes a directly entered adjusted balance for one account. The constructor shows the account's
 * number, name and adjustment code read-only, enables the valuation date only for code IA, and
 * shows the R.E.I. note only when the caller asks. Enter on a zero amount skips straight to the
 * accept button. Aceptar converts the amount and has IngresoAceptable check it against the closing
 * date; on success it stores the result that Ingreso() returns and accepts the dialog.
 */
#include "processes/forms/FRMIngDirecto.h"
#include "accounts/RegistroCuenta.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMIngDirecto::FRMIngDirecto(const RegistroCuenta& cuenta, Fecha cierre, bool cuentaREI, QWidget* parent)
    : Formulario(parent, SinCierre), cierre_(cierre) {
    setObjectName(QStringLiteral("FRMIngDirecto"));
    setWindowTitle(QStringLiteral("Ingreso Directo"));
    TXTCuenta = Linea(this, QStringLiteral("TXTCuenta"), 12);
    TXTNombre = Linea(this, QStringLiteral("TXTNombre"), 30);
    TXTCodigo = Linea(this, QStringLiteral("TXTCodigo"), 2);
    TXTCuenta->setText(cuenta.NROCUENTA);
    TXTNombre->setText(cuenta.NOMCUENTA);
    TXTCodigo->setText(cuenta.CODAJUSTE);
    // NoFocus keeps Tab and Enter from stopping on the three fields that only show the account.
    for (QLineEdit* l : {TXTCuenta, TXTNombre, TXTCodigo}) {
        l->setReadOnly(true);
        l->setFocusPolicy(Qt::NoFocus);
    }
    // The amount field uses the session's amount decimals, the same ones Aceptar uses to turn its
    // value into an Importe.
    TXTSaldo = Nombrado(new CampoNumero(Sesion().Parametros.DecimalesImporte, this), "TXTSaldo");
    TXTFecha = Nombrado(new CampoFecha(this), "TXTFecha");
    // Only code IA takes a valuation date; for any other code the field stays disabled.
    TXTFecha->setEnabled(cuenta.CODAJUSTE == u"IA");
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Cuenta"), TXTCuenta);
    campos->addRow(QStringLiteral("Nombre Cuenta"), TXTNombre);
    campos->addRow(QStringLiteral("Código Ajuste"), TXTCodigo);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLSaldo"), QStringLiteral("&Saldo Ajustado"), TXTSaldo),
                   TXTSaldo);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLFecha"), QStringLiteral("&Fecha Valuación"), TXTFecha),
                   TXTFecha);
    LBLNotaREI = new QLabel(QStringLiteral("Cuenta de R.E.I.: el Procedimiento de Ajuste toma su saldo "
                                           "histórico, no este importe."),
                            this);
    LBLNotaREI->setObjectName(QStringLiteral("LBLNotaREI"));
    LBLNotaREI->setWordWrap(true);
    // The note is built in every case and only hidden, so the layout holds it either way.
    LBLNotaREI->setVisible(cuentaREI);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addWidget(LBLNotaREI);
    todo->addLayout(botones.fila);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMIngDirecto::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts on the amount, the first editable field.
    TXTSaldo->setFocus();
}

void FRMIngDirecto::Enter(QWidget* control) {
    // An amount left at 0 needs no valuation date.
    if (control == TXTSaldo && TXTSaldo->Valor() == 0) {
        CMDAceptar->setFocus();
        return;
    }
    // Any other field, or a non-zero amount, gets Formulario's usual Enter handling.
    Formulario::Enter(control);
}

void FRMIngDirecto::Aceptar() {
    // The double from the field becomes an Importe at the session's decimals before any check, so
    // the check and the stored value see the same amount.
    const Importe saldo = Importe::DeDouble(TXTSaldo->Valor(), Sesion().Parametros.DecimalesImporte);
    const QDate fecha = TXTFecha->ValorFecha();
    // An empty or invalid date goes to the check as Fecha(0); a rejected entry shows the message,
    // returns the focus to the date and leaves ingreso_ unset, so Ingreso() stays empty.
    if (!IngresoAceptable(TXTCodigo->text(), {saldo, fecha.isValid() ? DateAFecha(fecha) : Fecha(0)},
                          cierre_)) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Mayor a la Fecha de Cierre o Inválida"),
                                Icono::Exclamacion, QStringLiteral("Ingreso Directo"));
        TXTFecha->setFocus();
        return;
    }
    // The stored date is 0 when the date field is disabled or invalid, so only an IA account can
    // keep a valuation date.
    ingreso_ = IngresoDirecto{saldo, TXTFecha->isEnabled() && fecha.isValid() ? DateAFecha(fecha) : 0};
    accept();
}
