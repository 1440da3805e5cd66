#pragma once
#include "entries/forms/FRMConsultaCodigos.h"

// The query of the budget accounts, with their budget lines and the books lines of the accounts tied to them.
class FRMConsultaCtasP : public FRMConsultaCodigos {
    Q_OBJECT
public:
    explicit FRMConsultaCtasP(QWidget* parent = nullptr)
        : FRMConsultaCodigos(TomaTraspaso(TipoConsulta::CuentasP), parent) {}
};
