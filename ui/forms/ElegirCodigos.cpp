/*
 * Runs the program's code queries for a field and returns the codes chosen. ElegirCuenta,
 * ElegirCCosto and ElegirSubdiario each pick a query kind, and the last two first pass their
 * argument through a session field. Consulta then runs the query through AbreSobre, which keeps
 * the calling control disabled while the modal query is open. ConectaPicker ties a chooser to a
 * line edit's right-click.
 */
#include "ui/forms/ElegirCodigos.h"
#include "data/ContextoSesion.h"
#include "ui/forms/RutinasGenerales.h"
#include <QGuiApplication>
#include <QLineEdit>

namespace {

QStringList Consulta(QWidget* control, ConsultaCodigos consulta) {
    QStringList codigos;
    // With no query hook installed the list stays empty and no window opens.
    if (!Enlaces().consultaCodigos) return codigos;
    // The lambda captures codigos by reference, so the query's result is written back before
    // AbreSobre returns.
    AbreSobre(control, [&](QWidget* ventana) { codigos = Enlaces().consultaCodigos(consulta, ventana); });
    return codigos;
}

} // namespace

void AbreSobre(QWidget* control, const std::function<void(QWidget* ventana)>& abre) {
    control->setFocus();
    control->setEnabled(false);
    // The query is shown over the control's top-level window.
    abre(control->window());
    control->setEnabled(true);
    control->setFocus();
}

QStringList ElegirCuenta(QWidget* control, bool libros) {
    return Consulta(control, libros ? ConsultaCodigos::Cuentas : ConsultaCodigos::CuentasPresupuesto);
}

QStringList ElegirCCosto(QWidget* control, const QString& tipo) {
    // The query reads its mode from the session, so it must be set before Consulta runs.
    Sesion().ModoFormulario = tipo;
    return Consulta(control, ConsultaCodigos::CCostos);
}

QStringList ElegirSubdiario(QWidget* control, const QString& prefijo) {
    Sesion().TextoParametro = prefijo;
    return Consulta(control, ConsultaCodigos::Subdiarios);
}

void ConectaPicker(QLineEdit* campo, std::function<QStringList(QWidget*)> elegir) {
    campo->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(campo, &QWidget::customContextMenuRequested, campo, [campo, elegir = std::move(elegir)] {
        // Shift held with the right button skips the picker.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) return;
        const QStringList codigos = elegir(campo);
        // The field may have been disabled or made read-only while the query was open, so both are
        // checked after it returns.
        if (!codigos.isEmpty() && campo->isEnabled() && !campo->isReadOnly()) campo->setText(codigos.first());
    });
}
