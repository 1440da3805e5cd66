#pragma once
#include "ui/forms/Formulario.h"

class QListWidget;
class QPushButton;

// "Copias tabla bienes": the tables that can take the copy of the asset table at the closing.
// The chosen name is handed back in ModoFormulario, empty when nothing was chosen.
class FRMTablasBienes : public Formulario {
    Q_OBJECT
public:
    explicit FRMTablasBienes(QWidget* parent = nullptr);

    QListWidget* LSTTablas = nullptr;
    QPushButton* CMDAceptar = nullptr;
    QPushButton* CMDCancelar = nullptr;

private:
    void Devuelve(const QString& tabla);
};

// Opens the picker over `padre`'s window; the chosen table, empty when cancelled.
QString ElegirTablaBienes(QWidget* padre);
