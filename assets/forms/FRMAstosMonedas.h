#pragma once
#include "accounts/forms/EditorListaTabla.h"
#include "assets/FormatosAsientoAF.h"
#include <array>

class CampoFecha;
class CampoTexto;

// "Formato Asientos/Monedas": the entry formats of the asset entries (AF03, two rows per format)
// and the currencies of the asset costs (AF06).
class FRMAstosMonedas : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMAstosMonedas(QWidget* parent = nullptr);

    enum { Formatos, Monedas };
    // "Formato Asientos"
    CampoTexto* TXTAsiento;
    std::array<CampoTexto*, kCuentasFormato> TXTCuenta{};
    // "Monedas"
    CampoTexto* TXTMoneda;
    CampoTexto* TXTNombre;
    CampoTexto* TXTDivisor;
    CampoFecha* TXTDesde;
    CampoFecha* TXTHasta;

protected:
    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;
    QWidget* FocoTrasGrabar() const override;
};
