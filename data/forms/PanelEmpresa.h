#pragma once
#include "data/ParametrosGenerales.h"
#include <QWidget>

class CampoTexto;
class QLabel;
class QToolButton;

// The company tab's controls, named as the system names them.
struct ControlesEmpresa {
    CampoTexto* TXTEmpresa = nullptr;
    CampoTexto* TXTVariante = nullptr;
    QToolButton* CMDPais = nullptr; // the flag: its text is the country's name
    CampoTexto* TXTDireccion = nullptr;
    CampoTexto* TXTLocalidad = nullptr;
    CampoTexto* TXTCodigoPostal = nullptr;
    QLabel* LBLProvincia = nullptr;
    CampoTexto* TXTProvincia = nullptr;
    CampoTexto* TXTTelefonos = nullptr;
    QLabel* LBLCuit = nullptr;
    CampoTexto* TXTCuit = nullptr;
};

// Company data, the country and the address and tax data. A double click on the flag, or Ctrl+P
// in the variant code, moves to the next country; the labels follow it.
class PanelEmpresa : public QWidget, public ControlesEmpresa {
    Q_OBJECT
public:
    explicit PanelEmpresa(QWidget* parent);
    void Muestra(const ParametrosGenerales& p);
    void Toma(ParametrosGenerales& p) const;
    const QString& Pais() const { return pais_; }
    void FijaPais(const QString& pais);

Q_SIGNALS:
    void PaisCambiado(const QString& pais);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString pais_ = QStringLiteral(" ");
};
