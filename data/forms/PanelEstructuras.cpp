/*
 * Edits four code structures, each a row of twelve checkable position buttons. Each row maps to
 * one ParametrosGenerales string, in the same order as the row titles. Muestra turns each string
 * into the checked buttons, and Toma turns the checked buttons back into the string. Alterna caps
 * the number of checked buttons per row when one is clicked. PrimerError reports the first row
 * that fails VerificaEstructura.
 */
#include "data/forms/PanelEstructuras.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/Controles.h"
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {
// The order here must match kTitulos: row e is shown under kTitulos[e], and its value is read and
// written through kMiembros[e].
QString ParametrosGenerales::*const kMiembros[] = {
    &ParametrosGenerales::EstructuraCuentas, &ParametrosGenerales::EstructuraCuentasP,
    &ParametrosGenerales::EstructuraCCostos, &ParametrosGenerales::EstructuraANegocio};
const char* const kTitulos[] = {"Cuentas", "Cuentas Presupuesto", "Centros de Costo", "Areas de Negocio"};
} // namespace

PanelEstructuras::PanelEstructuras(QWidget* parent) : QWidget(parent) {
    auto* g = new QGridLayout(this);
    for (int e = 0; e < kEstructuras; ++e) {
        g->addWidget(Nombrado(new QLabel(QString::fromUtf8(kTitulos[e]), this),
                              QStringLiteral("LBLEstructura(%1)").arg(e)),
                     e, 0);
        for (int i = 0; i < 12; ++i) {
            // Object names count across rows. For example, structure 2, button 3 is named
            // "CMDNivel(27)", since 2 × 12 + 3 = 27.
            auto* b = Nombrado(new QToolButton(this), QStringLiteral("CMDNivel(%1)").arg(e * 12 + i));
            // The first panel is the first position; the others are captioned 2 to 12.
            b->setText(QString::number(i + 1));
            b->setCheckable(true);
            CMDNivel[size_t(e)][size_t(i)] = b;
            g->addWidget(b, e, i + 1);
            connect(b, &QToolButton::clicked, this, [this, e, i] { Alterna(e, i); });
        }
    }
    g->setRowStretch(kEstructuras, 1);
}

PanelesEstructura PanelEstructuras::Paneles(int estructura) const {
    PanelesEstructura p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = CMDNivel[size_t(estructura)][i]->isChecked();
    return p;
}

void PanelEstructuras::Alterna(int estructura, int panel) {
    QToolButton* b = CMDNivel[size_t(estructura)][size_t(panel)];
    // Unchecking is always allowed. Only a click that checks a button is counted against the
    // limit.
    if (!b->isChecked()) return;
    int niveles = 0;
    for (bool n : Paneles(estructura))
        niveles += n;
    // Up to nine checked buttons per row are accepted. A tenth check is undone at once and the
    // levels message is shown, so a row never holds more than nine.
    if (niveles <= 9) return;
    b->setChecked(false);
    Sesion().Port().Mensaje(MensajeEstructura(ErrorEstructura::Niveles), Icono::Exclamacion,
                            TituloEstructura(ErrorEstructura::Niveles));
}

void PanelEstructuras::Muestra(const ParametrosGenerales& p) {
    for (int e = 0; e < kEstructuras; ++e) {
        const PanelesEstructura paneles = PanelesDeEstructura(p.*kMiembros[e]);
        for (size_t i = 0; i < paneles.size(); ++i)
            CMDNivel[size_t(e)][i]->setChecked(paneles[i]);
    }
}

void PanelEstructuras::Toma(ParametrosGenerales& p) const {
    for (int e = 0; e < kEstructuras; ++e)
        p.*kMiembros[e] = EstructuraDePaneles(Paneles(e));
}

// Rows are checked from accounts to business areas, and the first failing row is returned. -1
// means every row passed.
std::pair<int, ErrorEstructura> PanelEstructuras::PrimerError() const {
    for (int e = 0; e < kEstructuras; ++e)
        if (const ErrorEstructura x = VerificaEstructura(Paneles(e)); x != ErrorEstructura::Ninguno)
            return {e, x};
    return {-1, ErrorEstructura::Ninguno};
}
