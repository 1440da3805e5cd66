#pragma once
#include "accounts/Cotizaciones.h"
#include "accounts/forms/EditorListaTabla.h"
#include <array>
#include <vector>

class CampoFecha;
class CampoNumero;
class CampoTexto;

// Exchange rates and adjustment indices. The accounting form (caption "Contabilidad") keeps two
// rates a day ("CGUS1") and three indices a month ("CG101"); the asset form one rate a day
// ("AFUS1") and three indices a month, quarter or year ("AF101"). "&Aceptar" and "&Eliminar"
// act on the key the entry fields give, not on the line selected.
class FRMCotizacion : public EditorListaTabla {
    Q_OBJECT
public:
    explicit FRMCotizacion(QWidget* parent = nullptr);

    CampoFecha* TXTFecha;
    std::vector<CampoNumero*> TXTCotizacion;
    CampoTexto* TXTMes;
    CampoTexto* TXTAnio;
    std::array<CampoNumero*, 3> TXTIndice{};

    bool ActivoFijo() const { return activoFijo_; }

protected:
    FRMCotizacion(bool activoFijo, QWidget* parent);

    QString Prefijo(int pestania) const override;
    QString TextoFila(int pestania, const FilaTabla& fila) const override;
    void MuestraFila(int pestania, const FilaTabla& fila) override;
    void LimpiaCampos(int pestania) override;
    QWidget* PrimerCampo(int pestania) const override;
    bool Acepta(int pestania) override;
    bool Elimina(int pestania) override;
    void CambiaPestania(int pestania) override;
    QWidget* FocoTrasGrabar() const override;

private:
    QWidget* PanelCotizaciones();
    QWidget* PanelIndices();
    // The key the entry fields give (after the message when they are wrong), and how the
    // question names it.
    bool ClaveTecleada(int pestania, QString& clave, QString& nombre);
    QString TituloPestania(int pestania) const;
    const RegistroFijo<RegistroCotizacion>& FormatoCotizaciones() const;
    const RegistroFijo<RegistroIndice>& FormatoIndices() const;

    bool activoFijo_;
    std::array<QWidget*, 2> paneles_{};
};

// The asset form: caption "Cotizaciones/Indices de Ajuste".
class FRMCotizacionAF : public FRMCotizacion {
    Q_OBJECT
public:
    explicit FRMCotizacionAF(QWidget* parent = nullptr);
};
