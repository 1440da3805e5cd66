#pragma once
#include "data/ParametrosGenerales.h"
#include <QWidget>
#include <array>

class CampoFecha;
class CampoTexto;

// The dates, result accounts, currencies and balancing value tab's controls.
struct ControlesFechasCuentas {
    // Entry from, entry to and last purge: books, then budget.
    std::array<CampoFecha*, 6> TXTFecha{};
    // Result 1, result 2 and unassigned result: books, then budget.
    std::array<CampoTexto*, 6> TXTCuenta{};
    CampoTexto* TXTMonedaLocal = nullptr;
    CampoTexto* TXTMonedaExtranjera = nullptr;
    CampoTexto* TXTBalanceo = nullptr;
};

// F2 in a date opens the calendar, in an account the account look-up (books or budget, as the
// field is); the right button does the same. Leaving a date half typed says "Fecha Inválida" and
// goes back to it, on this tab.
class PanelFechasCuentas : public QWidget, public ControlesFechasCuentas {
    Q_OBJECT
public:
    explicit PanelFechasCuentas(QWidget* parent);
    void Muestra(const ParametrosGenerales& p);
    void Toma(ParametrosGenerales& p) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ControlaFecha(CampoFecha* campo);
    bool avisando_ = false;
};
