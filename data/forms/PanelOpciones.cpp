/*
 * Builds the options tab as two columns: a form on the left with numeric and text fields, a yearly
 * or monthly numbering choice and a group box holding the VAT rate, and a column of check boxes on
 * the right. Muestra copies a ParametrosGenerales into the controls and Toma copies them back.
 * Check boxes stand for "S"/"N" strings, except the two audit options, which are booleans. The
 * audit options can only be changed by a super user, and clearing the audit also clears the data
 * option, so Muestra sets them in that order. FijaPais only retitles the VAT box, and the
 * constructor calls it with a blank country.
 */
#include "data/forms/PanelOpciones.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
// Turns a check box into the "S"/"N" flag the parameter strings use; Muestra compares with "S", so
// any other stored value shows as unchecked.
QString Marca(const QCheckBox* c) {
    return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}
} // namespace

PanelOpciones::PanelOpciones(bool esSuper, QWidget* parent) : QWidget(parent) {
    auto* izquierda = new QFormLayout;
    // Adds a labelled text field to the left form and returns it so the member can be set. The
    // label is named "LBL" plus the field name after its three-letter prefix, so "TXTAjuste" gives
    // "LBLAjuste".
    const auto fila = [&](const char* nombre, int largo, const QString& etiqueta) {
        CampoTexto* c = Texto(this, QString::fromLatin1(nombre), largo);
        izquierda->addRow(
            Etiqueta(this, QStringLiteral("LBL") + QString::fromLatin1(nombre).mid(3), etiqueta, c), c);
        return c;
    };
    TXTDecimales = fila("TXTDecimales", 1, QStringLiteral("&Decimales"));
    // Index 0 is yearly numbering and index 1 monthly; Muestra and Toma map NumeraPorMes to and
    // from these indexes.
    OPTNumeracion =
        new GrupoOpciones(QStringLiteral("OPTNumeracion"),
                          {QStringLiteral("Numeración A&nual"), QStringLiteral("Numeración &Mensual")}, this);
    izquierda->addRow(OPTNumeracion);
    TXTAjuste = fila("TXTAjuste", 1, QStringLiteral("Dígito de A&juste"));
    TXTPrefijo = fila("TXTPrefijo", 3, QStringLiteral("&Prefijo Asientos"));
    TXTLongitudCCosto = fila("TXTLongitudCCosto", 1, QStringLiteral("Long. C.&Costo"));
    TXTTitulo = fila("TXTTitulo", 1, QStringLiteral("&Títulos en Listados"));
    // The VAT field has its own group box so that FijaPais can change the title without touching
    // the field.
    FRAIva = Nombrado(new QGroupBox(this), QStringLiteral("FRAIva"));
    auto* iva = new QVBoxLayout(FRAIva);
    TXTIva = Texto(FRAIva, QStringLiteral("TXTIva"), 5);
    iva->addWidget(TXTIva);
    izquierda->addRow(FRAIva);

    auto* derecha = new QVBoxLayout;
    const auto casilla = [&](const char* nombre, const QString& texto) {
        QCheckBox* c = Casilla(this, QString::fromLatin1(nombre), texto);
        derecha->addWidget(c);
        return c;
    };
    CHKDepuracion = casilla("CHKDepuracion", QStringLiteral("Depuración T&otal"));
    CHKDepuracionP = casilla("CHKDepuracionP", QStringLiteral("Depuración Total Pr&esupuesto"));
    CHKDiarioReducido = casilla("CHKDiarioReducido", QStringLiteral("Diario &Reducido"));
    CHKControlKVT = casilla("CHKControlKVT", QStringLiteral("&Control de Numeración"));
    CHKNoActualizaSaldos = casilla("CHKNoActualizaSaldos", QStringLiteral("No Act&ualiza Saldos"));
    CHKAuditoria = casilla("CHKAuditoria", QStringLiteral("&Generar Archivo de Auditoría"));
    CHKDatos = casilla("CHKDatos", QStringLiteral("G&uardar los datos modificados"));
    derecha->addStretch();
    // Users who are not super users see the audit options, set from the stored values, but cannot
    // change them.
    CHKAuditoria->setEnabled(esSuper);
    CHKDatos->setEnabled(esSuper);
    // Keeps the data option off while the audit is off; checking the audit again does not turn the
    // data option back on.
    connect(CHKAuditoria, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) CHKDatos->setChecked(false);
    });
    DosColumnas(this, izquierda, derecha);
    FijaPais(QStringLiteral(" "));
}

void PanelOpciones::FijaPais(const QString& pais) {
    // Only "P", "R" and "B" get a "normal rate" title, IGV for "R" and IVA for the other two; any
    // other value, including a blank one, gets the plain "Tasa de IVA".
    const bool otro = pais == u"P" || pais == u"R" || pais == u"B";
    FRAIva->setTitle(!otro          ? QStringLiteral("Tasa de IVA")
                     : pais == u"R" ? QStringLiteral("Tasa Normal de IGV")
                                    : QStringLiteral("Tasa Normal de IVA"));
}

void PanelOpciones::Muestra(const ParametrosGenerales& p) {
    TXTDecimales->setText(QString::number(p.DecimalesImporte));
    OPTNumeracion->FijaValor(p.NumeraPorMes ? 1 : 0);
    TXTAjuste->setText(QString::number(p.AjusteInflacion));
    // Stored text is trimmed for display, but Toma writes the field text back as typed.
    TXTPrefijo->setText(p.PrefijoAsiento.trimmed());
    TXTLongitudCCosto->setText(p.LongitudCCosto.trimmed());
    CHKDepuracion->setChecked(p.DepuracionTotal == u"S");
    CHKDepuracionP->setChecked(p.DepuracionTotalP == u"S");
    CHKDiarioReducido->setChecked(p.DiarioReducido == u"S");
    CHKControlKVT->setChecked(p.ControlKVT == u"S");
    TXTTitulo->setText(p.TituloListado.trimmed());
    CHKNoActualizaSaldos->setChecked(p.NoActualizaSaldos == u"S");
    TXTIva->setText(QString::number(p.TasaIva));
    // Set while enabled: the data option is only kept with the audit on.
    CHKAuditoria->setChecked(p.GeneraAuditoria);
    CHKDatos->setChecked(p.AuditaDatos);
}

void PanelOpciones::Toma(ParametrosGenerales& p) const {
    // toInt gives 0 for empty or non-numeric text, so a cleared field stores 0.
    p.DecimalesImporte = TXTDecimales->text().trimmed().toInt();
    p.NumeraPorMes = OPTNumeracion->Valor() == 1;
    p.AjusteInflacion = TXTAjuste->text().trimmed().toInt();
    p.PrefijoAsiento = TXTPrefijo->text();
    p.LongitudCCosto = TXTLongitudCCosto->text();
    p.DepuracionTotal = Marca(CHKDepuracion);
    p.DepuracionTotalP = Marca(CHKDepuracionP);
    p.DiarioReducido = Marca(CHKDiarioReducido);
    p.ControlKVT = Marca(CHKControlKVT);
    p.TituloListado = TXTTitulo->text();
    p.NoActualizaSaldos = Marca(CHKNoActualizaSaldos);
    // A comma is accepted as the decimal separator by turning it into a point before toFloat, so
    // "12,5" stores 12.5; text that toFloat cannot read stores 0.
    p.TasaIva = TXTIva->text().trimmed().replace(u',', u'.').toFloat();
    p.GeneraAuditoria = CHKAuditoria->isChecked();
    p.AuditaDatos = CHKDatos->isChecked();
}
