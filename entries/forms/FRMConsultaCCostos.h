#pragma once
#include "entries/forms/FRMConsultaCodigos.h"

// The query of cost centres (ModoFormulario "CC") or business areas ("AN"), with their books and budget
// lines.
class FRMConsultaCCostos : public FRMConsultaCodigos {
    Q_OBJECT
public:
    explicit FRMConsultaCCostos(QWidget* parent = nullptr)
        : FRMConsultaCodigos(TomaTraspaso(TipoConsulta::CCostos), parent) {}
};
