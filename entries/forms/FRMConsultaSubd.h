#pragma once
#include "entries/forms/FRMConsultaCodigos.h"

// The query of the subledger accounts, within the number prefix handed over in TextoParametro, with their
// ledger.
class FRMConsultaSubd : public FRMConsultaCodigos {
    Q_OBJECT
public:
    explicit FRMConsultaSubd(QWidget* parent = nullptr)
        : FRMConsultaCodigos(TomaTraspaso(TipoConsulta::Subdiarios), parent) {}
};
