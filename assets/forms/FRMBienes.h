#pragma once
#include "accounts/forms/FormularioMaestro.h"
#include "assets/RegistroBien.h"
#include <QHash>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class CampoFecha;
class CampoTexto;

// The fixed-asset register ("BI", BIENES): the grid of all assets, then the asset's general data,
// its book and tax tracks and the previous year's figures, and its repairs. Each column of the
// asset that the form shows has one control, named after the column (TXT, COM or FEC + column).
class FRMBienes : public FormularioMaestro {
    Q_OBJECT
public:
    explicit FRMBienes(QWidget* parent = nullptr);

    // "Nuevo" before the form is shown opens it on a new asset.
    QString Tag;
    QTabWidget* TABDetalle; // " &Datos Generales", "&Contable", "&Impositivo", "&&Ejercicio anterior"
    Grilla* TablaReparaciones;
    // The control of a column; null when the form does not show it.
    QWidget* Control(const QString& columna) const { return controles_.value(columna); }

    void CamposPone(const RegistroBien& r);
    RegistroBien CamposLee() const;

protected:
    bool LeeRegistro(const QString& codigo) override;
    void CamposNuevos() override;
    QWidget* CampoCodigo() const override;
    QWidget* CampoNombre() const override;
    QString TextoCodigo() const override;
    QString TextoNombre() const override;
    void AjustaHabilitacion() override;
    void Elimina() override;
    bool Acepta() override;
    bool SaleDeCampo(QWidget* campo, QWidget* destino) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ConstruyeDetalle();
    // "Renumerar": the renumbering dialog over the current asset.
    void Renumera();
    // The first date field holding something that is not a date; null when none.
    CampoFecha* FechaInvalida() const;
    void AvisaFechaInvalida(CampoFecha* campo);
    void CargaCombos();
    void CargaReparaciones(const QString& numero);
    void CambiaTipoVida(const QString& pista);
    void Sugiere(QWidget* campo);
    bool Falta(const QString& columna, int tab);
    bool FechaEnRango(const QString& fecha, const QString& moneda, int tab, const QString& mensaje);
    QString Codigo(const QString& columna) const;
    void MuestraSeguro();
    void AjustaRevaluo(const QString& pista);

    QHash<QString, QWidget*> controles_;
    std::vector<std::pair<int, QWidget*>> grupos_; // lock group and the controls it locks
    RegistroBien guardado_;
    bool impositivoVisitado_ = false;
    bool copiando_ = false;
    bool cargado_ = false;
    std::array<QLabel*, 5> seguro_{};
};
