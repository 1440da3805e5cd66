/*
 * Installs the code look-up queries into the shared Enlaces hook and offers voucher and entry
 * pickers. Each look-up runs its query form modally and reads the chosen codes back from
 * ModoFormulario. The entry picker seeds the session's hand-over values, opens FRMConsMov over the
 * control, and reads the result from Aceptado, FechaParametroDesde and TextoParametro.
 */
#include "entries/forms/ConsultasCodigos.h"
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
#include "ui/forms/RutinasGenerales.h"

namespace {

template <class F> QStringList Consulta(QWidget* ventana) {
    {
        // The inner block destroys the form before ModoFormulario is read, so the codes are taken
        // only once the form is gone.
        F formulario(ventana);
        formulario.exec();
    }
    return CodigosDeSlots(Sesion().ModoFormulario);
}

Fecha FechaDeCaja(const CampoFecha* caja, Fecha siVacia) {
    // A null box, an empty box or an invalid date gives siVacia.
    const QDate d = caja ? caja->ValorFecha() : QDate();
    return d.isValid() ? DateAFecha(d) : siVacia;
}

} // namespace

void InstalaConsultasCodigos() {
    Enlaces().consultaCodigos = [](ConsultaCodigos consulta, QWidget* ventana) {
        switch (consulta) {
        case ConsultaCodigos::Cuentas:
            return Consulta<FRMConsultaCtas>(ventana);
        case ConsultaCodigos::CuentasPresupuesto:
            return Consulta<FRMConsultaCtasP>(ventana);
        case ConsultaCodigos::CCostos:
            return Consulta<FRMConsultaCCostos>(ventana);
        case ConsultaCodigos::Subdiarios:
            return Consulta<FRMConsultaSubd>(ventana);
        }
        // An enum value not matched by the switch gives an empty list.
        return QStringList{};
    };
}

QStringList ElegirComprobante(QWidget* control) {
    // The choice comes back in ModoFormulario; blank after trimming means nothing was chosen, and
    // the list is empty.
    ElegirCodigo(control, QString::fromLatin1(kFormatoComprobante.clave), 2, kCamposComprobante[0].largo);
    const QString codigo = Sesion().ModoFormulario.trimmed();
    return codigo.isEmpty() ? QStringList{} : QStringList{codigo};
}

std::optional<AsientoElegido> ElegirAsiento(QWidget* control, const CampoFecha* desde,
                                            const CampoFecha* hasta, const QString& tipo) {
    ContextoSesion& s = Sesion();
    s.ModoConsulta = tipo;
    s.TextoParametro.clear();
    // A null, empty or invalid box falls back to the kind's entry-period start here, and to its
    // end on the next line.
    s.FechaParametroDesde = FechaDeCaja(desde, InicioPeriodo(tipo, s.Parametros));
    s.FechaParametroHasta = FechaDeCaja(hasta, FinPeriodo(tipo, s.Parametros));
    // Aceptado is cleared first, so a browser closed without a choice reads as no choice rather
    // than as an earlier acceptance.
    s.Aceptado = false;
    AbreSobre(control, [](QWidget* ventana) {
        FRMConsMov consulta(ventana);
        consulta.exec();
    });
    if (!s.Aceptado) return std::nullopt;
    return AsientoElegido{s.FechaParametroDesde, s.TextoParametro.trimmed()};
}
