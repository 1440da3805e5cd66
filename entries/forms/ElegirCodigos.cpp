/*
 * Opens the code and entry query forms as modal pickers over a control's window, and returns what
 * they leave in the session context. Each picker first sets the hand-over value its form reads
 * (ModoFormulario, TextoParametro, or the entry browser's kind and dates). It then runs the form
 * through Abre and reads the chosen codes or entry back from the session. ConectaPicker wires any
 * such picker to a line edit's context menu.
 */
#include "entries/forms/ElegirCodigos.h"
#include "accounts/Comprobantes.h"
#include "data/ContextoSesion.h"
#include "entries/ConsultaAsientos.h"
#include "entries/forms/FRMConsMov.h"
#include "entries/forms/FRMConsultaCCostos.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "entries/forms/FRMConsultaCtasP.h"
#include "entries/forms/FRMConsultaSubd.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/FRMConsulta.h"
#include <QGuiApplication>
#include <QLineEdit>

namespace {

// The modal form over the control's window, with the control disabled meanwhile.
template <class F> void Abre(QWidget* control) {
    // The control is disabled while the modal form runs and gets the focus back once the form is
    // destroyed.
    control->setFocus();
    control->setEnabled(false);
    {
        F formulario(control->window());
        formulario.exec();
    }
    control->setEnabled(true);
    control->setFocus();
}

// The codes are read only after Abre has destroyed the form.
template <class F> QStringList AbreConsulta(QWidget* control) {
    Abre<F>(control);
    return CodigosDeSlots(Sesion().ModoFormulario);
}

Fecha FechaDeCaja(const CampoFecha* caja, Fecha siVacia) {
    const QDate d = caja ? caja->ValorFecha() : QDate();
    return d.isValid() ? DateAFecha(d) : siVacia;
}

} // namespace

QStringList ElegirCuenta(QWidget* control, bool libros) {
    return libros ? AbreConsulta<FRMConsultaCtas>(control) : AbreConsulta<FRMConsultaCtasP>(control);
}

QStringList ElegirCCosto(QWidget* control, const QString& tipo) {
    // ModoFormulario carries the kind into FRMConsultaCCostos before it opens.
    Sesion().ModoFormulario = tipo;
    return AbreConsulta<FRMConsultaCCostos>(control);
}

QStringList ElegirSubdiario(QWidget* control, const QString& prefijo) {
    // TextoParametro carries the prefix into FRMConsultaSubd before it opens.
    Sesion().TextoParametro = prefijo;
    return AbreConsulta<FRMConsultaSubd>(control);
}

QStringList ElegirComprobante(QWidget* control) {
    ElegirCodigo(control, QString::fromLatin1(kFormatoComprobante.clave), 2, kCamposComprobante[0].largo);
    const QString codigo = Sesion().ModoFormulario.trimmed();
    return codigo.isEmpty() ? QStringList{} : QStringList{codigo};
}

std::optional<AsientoElegido> ElegirAsiento(QWidget* control, const CampoFecha* desde,
                                            const CampoFecha* hasta, const QString& tipo) {
    ContextoSesion& s = Sesion();
    s.ModoConsulta = tipo;
    s.TextoParametro.clear();
    // A null, empty or invalid box takes the kind's entry-period start, and on the next line its
    // end.
    s.FechaParametroDesde = FechaDeCaja(desde, InicioPeriodo(tipo, s.Parametros));
    s.FechaParametroHasta = FechaDeCaja(hasta, FinPeriodo(tipo, s.Parametros));
    // Aceptado is cleared first, so a browser closed without a choice gives std::nullopt.
    s.Aceptado = false;
    Abre<FRMConsMov>(control);
    if (!s.Aceptado) return std::nullopt;
    return AsientoElegido{s.FechaParametroDesde, s.TextoParametro.trimmed()};
}

void ConectaPicker(QLineEdit* campo, std::function<QStringList(QWidget*)> elegir) {
    campo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The lambda owns its own copy of elegir. The field is the connection's context, so the
    // connection ends when the field is destroyed.
    QObject::connect(campo, &QWidget::customContextMenuRequested, campo, [campo, elegir = std::move(elegir)] {
        // Holding Shift while the context menu is requested skips the picker.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) return;
        const QStringList codigos = elegir(campo);
        // The first code is written only if the field is still enabled and writable after the
        // modal picker returns.
        if (!codigos.isEmpty() && campo->isEnabled() && !campo->isReadOnly()) campo->setText(codigos.first());
    });
}
