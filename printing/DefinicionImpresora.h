#pragma once
#include "printing/ImpresorasLogicas.h"
#include <QString>
#include <QStringList>
#include <vector>

// The printers' editor's rules, without widgets.

// The first missing datum of a definition, in the order the editor checks them: the message
// and the name of the control that takes the focus; empty when the definition can be saved.
struct FaltaDato {
    QString mensaje;
    QString control;
    bool Vacia() const { return control.isEmpty(); }
};
FaltaDato ValidaImpresora(const ImpresoraLogica& d);

// Fiscal printers: brands, models per brand, which models take the options and the logo.
QStringList MarcasFiscales();
QStringList ModelosFiscales(const QString& marca);
bool ModeloConOpciones(const QString& modelo);
bool ModeloConLogo(const QString& modelo);

// Paper bins by their code, and "Otra (No reconocido);" + code for one without a name.
QString NombreBandeja(int codigo);
const std::vector<int>& CodigosBandeja();
// The device files that can be raw printer ports on this computer.
QStringList PuertosDisponibles();

// A fiscal printer's driver. None is installed with this program: opening always fails and
// the editor says so.
class ImpresoraFiscal {
public:
    virtual ~ImpresoraFiscal() = default;
    virtual bool Abre(const QString& marca, const QString& modelo, const QString& puerto) = 0;
    virtual void Cierra() = 0;
    virtual bool EnviaLogo(const QString& archivo) = 0;
    virtual bool BorraLogo() = 0;
};
class FiscalSinControlador : public ImpresoraFiscal {
public:
    bool Abre(const QString&, const QString&, const QString&) override { return false; }
    void Cierra() override {}
    bool EnviaLogo(const QString&) override { return false; }
    bool BorraLogo() override { return false; }
};
inline const QString kSinControladorFiscal =
    QStringLiteral("No hay un controlador de impresoras fiscales instalado en esta terminal.");
