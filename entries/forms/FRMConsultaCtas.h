#pragma once
#include "entries/forms/FRMConsultaCodigos.h"

// The query of the books accounts, with their ledger ("\&Mayor") and the budget lines of the budget account
// of the same number.
class FRMConsultaCtas : public FRMConsultaCodigos {
    Q_OBJECT
public:
    explicit FRMConsultaCtas(QWidget* parent = nullptr)
        : FRMConsultaCodigos(TomaTraspaso(TipoConsulta::Cuentas), parent) {}
};
