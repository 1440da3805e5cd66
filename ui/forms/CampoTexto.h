#pragma once
#include "ui/forms/CampoLinea.h"

// A text field. A maximum length of 0 means none was set: the form reports it at load when
// the workstation asks for it ("MaxLength").
class CampoTexto : public CampoLinea {
    Q_OBJECT
public:
    explicit CampoTexto(int largoMaximo = 0, QWidget* parent = nullptr);

    int LargoMaximo() const { return largo_; }
    void FijaLargoMaximo(int largo);

    TipoControl Tipo() const override { return TipoControl::Texto; }
    void Limpia() override { clear(); }

private:
    int largo_ = 0;
};
