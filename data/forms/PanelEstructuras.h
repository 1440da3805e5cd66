#pragma once
#include "data/DatosGenerales.h"
#include <QWidget>
#include <array>

class QToolButton;

// The four code structures, 12 position panels each: accounts, budget accounts, cost centres,
// business areas.
struct ControlesEstructuras {
    std::array<std::array<QToolButton*, 12>, 4> CMDNivel{};
};

class PanelEstructuras : public QWidget, public ControlesEstructuras {
    Q_OBJECT
public:
    explicit PanelEstructuras(QWidget* parent);
    static constexpr int kEstructuras = 4;
    void Muestra(const ParametrosGenerales& p);
    void Toma(ParametrosGenerales& p) const;
    PanelesEstructura Paneles(int estructura) const;
    // The first structure that does not fit its slot, with its error; -1 when all do.
    std::pair<int, ErrorEstructura> PrimerError() const;

private:
    void Alterna(int estructura, int panel);
};
