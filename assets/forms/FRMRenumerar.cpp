/*
 * Dialog that renumbers an asset or a policy, taking its inputs from the session's text parameters
 * when it is constructed. The typed number is validated in three places: on Enter in the field,
 * when focus leaves it for another control of the dialog, and on Aceptar. Only after
 * RenumeraSeguro or RenumeraBien succeeds does it write the new number to TextoParametro3 and
 * accept. The flag validando_ is set around every validation. NumeroValido can show a message box
 * that takes focus, and the flag keeps that focus change from starting a second, nested check
 * through the event filter.
 */
#include "assets/forms/FRMRenumerar.h"
#include "assets/NumeroBien.h"
#include "assets/OperacionesBien.h"
#include "assets/Seguros.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMRenumerar::FRMRenumerar(QWidget* parent) : Formulario(parent) {
    ContextoSesion& s = Sesion();
    setObjectName(QStringLiteral("FRMRenumerar"));
    setWindowTitle(QStringLiteral("Renumerar ") + s.TextoParametro.trimmed());
    // Only the exact word "Seguro", after trimming, selects policy mode. Any other entity is
    // renumbered as an asset.
    seguro_ = s.TextoParametro.trimmed() == u"Seguro";
    compania_ = s.TextoParametro4.trimmed();
    anterior_ = s.TextoParametro2.trimmed();
    // The output parameter is cleared first, so cancelling or failing leaves it empty for the
    // caller.
    s.TextoParametro3.clear();
    // The field width is 8 characters for a policy number and 14 for an asset number.
    TXTNumero = Texto(this, QStringLiteral("TXTNumero"), seguro_ ? 8 : 14);
    auto* campos = new QGridLayout;
    campos->addWidget(Etiqueta(this, QStringLiteral("LBLNumero"), QStringLiteral("Nuevo Número"), TXTNumero),
                      0, 0);
    campos->addWidget(TXTNumero, 0, 1);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(campos);
    caja->addLayout(botones.fila);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMRenumerar::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    TXTNumero->installEventFilter(this);
}

bool FRMRenumerar::NumeroValido() {
    if (seguro_) {
        // An empty result means the text was not a valid policy. A valid one is written back in
        // its normalised form.
        const QString poliza = NormalizaPoliza(TXTNumero->text());
        if (!poliza.isEmpty()) {
            TXTNumero->setText(poliza);
            return true;
        }
        Sesion().Port().Mensaje(QStringLiteral("El Número de Póliza debe tener de 1 a 8 dígitos"),
                                Icono::Exclamacion, windowTitle());
        return false;
    }
    // The asset number is formatted and trimmed before the completeness check, so the check sees
    // what the user will see.
    TXTNumero->setText(FormateaNumeroBien(TXTNumero->text()).trimmed());
    if (NumeroBienCompleto(TXTNumero->text())) return true;
    Sesion().Port().Mensaje(QStringLiteral("El Número de Bien debe Tener 14 Digitos"), Icono::Exclamacion,
                            windowTitle());
    return false;
}

void FRMRenumerar::Enter(QWidget* control) {
    if (control == TXTNumero) {
        validando_ = true;
        const bool valido = NumeroValido();
        validando_ = false;
        if (!valido) return;
    }
    Formulario::Enter(control);
}

bool FRMRenumerar::eventFilter(QObject* objeto, QEvent* evento) {
    // This checks only a focus loss from the number field that did not happen during a validation
    // already in progress, and only while the dialog is shown.
    if (objeto == TXTNumero && evento->type() == QEvent::FocusOut && !validando_ && isVisible()) {
        // Leaving towards "&Cancelar" or out of the dialog checks nothing.
        QWidget* destino = QApplication::focusWidget();
        if (destino && destino != CMDCancelar && isAncestorOf(destino)) {
            validando_ = true;
            if (!NumeroValido())
                QMetaObject::invokeMethod(TXTNumero, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
            validando_ = false;
        }
    }
    return Formulario::eventFilter(objeto, evento);
}

void FRMRenumerar::Acepta() {
    validando_ = true;
    const bool valido = NumeroValido();
    validando_ = false;
    const QString nuevo = TXTNumero->text();
    Conexion& cn = Sesion().ConexionPrincipal();
    // Short-circuits, so no renumbering is tried for an invalid number. On either failure the
    // dialog stays open with focus on the number.
    if (!valido || !(seguro_ ? RenumeraSeguro(anterior_, nuevo, compania_, windowTitle(), cn)
                             : RenumeraBien(anterior_, nuevo, windowTitle(), cn))) {
        PonerFoco(TXTNumero);
        return;
    }
    Sesion().TextoParametro3 = nuevo;
    accept();
}
