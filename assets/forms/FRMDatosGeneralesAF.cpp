/*
 * Shows and edits the fixed-asset members of the session's general parameters. The constructor
 * builds one form row per setting, wires "Aceptar" to Acepta and "Cancelar" to reject, then calls
 * CargaDatosGenerales and Muestra, which fills every field from Sesion().Parametros. Acepta copies
 * those parameters, overwrites each asset member from the fields and checks the copy with
 * RevisaDatosActivoFijo. It writes with GrabaDatosActivoFijo, and closes only when that check
 * returns no error and the write returns true. Members the form doesn't show pass through the copy
 * untouched.
 */
#include "assets/forms/FRMDatosGeneralesAF.h"
#include "assets/DatosActivoFijo.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Used both as the window title and as the title of the validation error message in Acepta.
const QString kCaption = QStringLiteral("Datos Generales");

// Each item shows the UTF-8 text and carries the code as item data. For example, {"M", "Mes de
// Alta"} displays "Mes de Alta" and holds "M". Muestra selects items by that stored code, and
// Acepta reads it back.
QComboBox* Lista(QWidget* padre, const QString& nombre,
                 std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* c = Nombrado(new QComboBox(padre), nombre);
    for (const auto& [codigo, texto] : items)
        c->addItem(QString::fromUtf8(texto), QLatin1String(codigo));
    return c;
}

// Blank dates show as 01/01/1900.
QDate FechaOInicio(Fecha f) {
    // Only an exact 0 counts as blank. Every other value goes through FechaADate.
    return f == 0 ? QDate(1900, 1, 1) : FechaADate(f);
}
} // namespace

FRMDatosGeneralesAF::FRMDatosGeneralesAF(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMDatosGeneralesAF"));
    setWindowTitle(kCaption);
    auto* f = new QFormLayout;
    auto* decimales = new QHBoxLayout;
    // The index-decimal fields are named TXTDecimales1 to TXTDecimales3, while their labels are
    // named LBLIndice(0) to LBLIndice(2). The count of 3 matches the std::array and the loops in
    // Muestra and Acepta.
    for (int i = 0; i < 3; ++i) {
        TXTDecimales[i] = Nombrado(new CampoNumero(0, this), QStringLiteral("TXTDecimales%1").arg(i + 1));
        // One character, so each index keeps a single-digit decimal count.
        TXTDecimales[i]->setMaxLength(1);
        decimales->addWidget(Nombrado(new QLabel(QStringLiteral("Indice %1").arg(i + 1), this),
                                      QStringLiteral("LBLIndice(%1)").arg(i)));
        decimales->addWidget(TXTDecimales[i]);
    }
    f->addRow(Nombrado(new QLabel(QStringLiteral("Decimales"), this), QStringLiteral("LBLDecimales")),
              decimales);
    TXTUnidadesContable = Nombrado(new CampoNumero(0, this), QStringLiteral("TXTUnidadesContable"));
    TXTUnidadesImpositivo = Nombrado(new CampoNumero(0, this), QStringLiteral("TXTUnidadesImpositivo"));
    // Both unit fields accept at most two characters.
    TXTUnidadesContable->setMaxLength(2);
    TXTUnidadesImpositivo->setMaxLength(2);
    auto* unidades = new QHBoxLayout;
    unidades->addWidget(
        Nombrado(new QLabel(QStringLiteral("Contable"), this), QStringLiteral("LBLContable")));
    unidades->addWidget(TXTUnidadesContable);
    unidades->addWidget(
        Nombrado(new QLabel(QStringLiteral("Impositivo"), this), QStringLiteral("LBLImpositivo")));
    unidades->addWidget(TXTUnidadesImpositivo);
    f->addRow(
        Nombrado(new QLabel(QStringLiteral("Unidades de Amortización"), this), QStringLiteral("LBLUnidades")),
        unidades);
    COMCriterio = Lista(this, QStringLiteral("COMCriterio"), {{"M", "Mes de Alta"}, {"A", "Año de Alta"}});
    f->addRow(QStringLiteral("Criterio de Amortización"), COMCriterio);
    COMCentroCostos = Lista(this, QStringLiteral("COMCentroCostos"), {{"S", "Si"}, {"N", "No"}});
    f->addRow(QStringLiteral("Amortización por Centro Costos"), COMCentroCostos);
    CHKCopias =
        Casilla(this, QStringLiteral("CHKCopias"), QStringLiteral("Llevar copias de Bienes en el cierre"));
    f->addRow(CHKCopias);
    TXTFechaAnterior = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaAnterior"));
    TXTFechaActual = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaActual"));
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(Nombrado(new QLabel(QStringLiteral("Anterior"), this), QStringLiteral("LBLAnterior")));
    fechas->addWidget(TXTFechaAnterior);
    fechas->addWidget(Nombrado(new QLabel(QStringLiteral("Actual"), this), QStringLiteral("LBLActual")));
    fechas->addWidget(TXTFechaActual);
    f->addRow(
        Nombrado(new QLabel(QStringLiteral("Fechas de Procedimiento"), this), QStringLiteral("LBLFechas")),
        fechas);
    // Its width of 12 matches the width Acepta pads the account to before saving.
    TXTCuentaPuente = Texto(this, QStringLiteral("TXTCuentaPuente"), 12);
    f->addRow(QStringLiteral("Cuenta Puente"), TXTCuentaPuente);
    ConectaPicker(TXTCuentaPuente, [](QWidget* campo) { return ElegirCuenta(campo, true); });
    TXTCierreContable = Nombrado(new CampoFecha(this), QStringLiteral("TXTCierreContable"));
    TXTCierreImpositivo = Nombrado(new CampoFecha(this), QStringLiteral("TXTCierreImpositivo"));
    f->addRow(QStringLiteral("Ultimo Cierre Contable"), TXTCierreContable);
    f->addRow(QStringLiteral("Ultimo Cierre Impositivo"), TXTCierreImpositivo);
    CHKNoAjusta = Casilla(this, QStringLiteral("CHKNoAjusta"),
                          QStringLiteral("No ajustar bienes totalmente amortizados"));
    CHKConAjuste = Casilla(this, QStringLiteral("CHKConAjuste"),
                           QStringLiteral("Asientos de Amortizacion discriminando Ajuste por Inflación"));
    f->addRow(CHKNoAjusta);
    f->addRow(CHKConAjuste);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(f);
    caja->addLayout(b.fila);
    // Only Acepta decides whether to close. Cancel rejects without writing anything.
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMDatosGeneralesAF::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Muestra runs after CargaDatosGenerales, so the fields show the parameters as they stand once
    // that call has returned.
    CargaDatosGenerales();
    Muestra();
}

// Flags stored as "S" check their boxes, and any other value leaves them unchecked. The account is
// trimmed here, and Acepta pads it back.
void FRMDatosGeneralesAF::Muestra() {
    const ParametrosGenerales& p = Sesion().Parametros;
    for (int i = 0; i < 3; ++i)
        TXTDecimales[i]->FijaValor(p.DecimalesIndice[i]);
    TXTUnidadesContable->FijaValor(p.UnidadesContable);
    TXTUnidadesImpositivo->FijaValor(p.UnidadesImpositivo);
    // The stored one-letter codes are matched against the codes Lista put in each item's data.
    SeleccionaCodigo(*COMCriterio, p.CriterioAF);
    SeleccionaCodigo(*COMCentroCostos, p.CentroCostosAF);
    CHKCopias->setChecked(p.CopiasEnCierre == u"S");
    TXTFechaAnterior->FijaFecha(FechaOInicio(p.PeriodoAnteriorAF));
    TXTFechaActual->FijaFecha(FechaOInicio(p.PeriodoActualAF));
    TXTCuentaPuente->setText(p.CtaNoAsigAF.trimmed());
    TXTCierreContable->FijaFecha(FechaOInicio(p.UltimoCierreContable));
    TXTCierreImpositivo->FijaFecha(FechaOInicio(p.UltimoCierreImpositivo));
    CHKNoAjusta->setChecked(p.NoAjustaAmortizados == u"S");
    CHKConAjuste->setChecked(p.AmortizacionConAjuste == u"S");
}

// The edits go into the copy p. Sesion().Parametros itself is never assigned in this method.
void FRMDatosGeneralesAF::Acepta() {
    ParametrosGenerales p = Sesion().Parametros;
    for (int i = 0; i < 3; ++i)
        p.DecimalesIndice[i] = static_cast<int>(TXTDecimales[i]->Valor());
    p.UnidadesContable = static_cast<int>(TXTUnidadesContable->Valor());
    p.UnidadesImpositivo = static_cast<int>(TXTUnidadesImpositivo->Valor());
    // leftJustified(1) pads an empty code to a single space and leaves "M" or "S" as it is, so the
    // stored code is never shorter than one character.
    p.CriterioAF = CodigoCombo(*COMCriterio).leftJustified(1);
    p.CentroCostosAF = CodigoCombo(*COMCentroCostos).leftJustified(1);
    // Maps checked to "S" and unchecked to "N", the inverse of the == "S" tests in Muestra.
    const auto marca = [](const QCheckBox* c) {
        return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    };
    p.CopiasEnCierre = marca(CHKCopias);
    p.PeriodoAnteriorAF = TXTFechaAnterior->Fecha();
    p.PeriodoActualAF = TXTFechaActual->Fecha();
    // Padded with spaces to 12 characters: "1105" becomes "1105" plus 8 spaces. Longer text is not
    // cut.
    p.CtaNoAsigAF = TXTCuentaPuente->text().leftJustified(12);
    p.UltimoCierreContable = TXTCierreContable->Fecha();
    p.UltimoCierreImpositivo = TXTCierreImpositivo->Fecha();
    p.NoAjustaAmortizados = marca(CHKNoAjusta);
    p.AmortizacionConAjuste = marca(CHKConAjuste);
    // On rejection nothing is written, the dialog stays open and focus goes to the current
    // procedure date.
    if (const QString error = RevisaDatosActivoFijo(p); !error.isEmpty()) {
        Sesion().Port().Mensaje(error, Icono::Error, kCaption);
        TXTFechaActual->setFocus();
        return;
    }
    // If GrabaDatosActivoFijo returns false, the dialog stays open with the entered values.
    if (GrabaDatosActivoFijo(p, Sesion().ConexionPrincipal())) accept();
}
