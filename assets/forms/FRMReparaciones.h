#pragma once
#include "assets/forms/EditorDependiente.h"

class CampoFecha;
class CampoImporte;
class CampoTexto;
class QComboBox;
class QLabel;

// "Reparaciones": the repairs of the assets, one per asset and day.
class FRMReparaciones : public EditorDependiente {
    Q_OBJECT
public:
    explicit FRMReparaciones(QWidget* parent = nullptr);

    CampoTexto* TXTBien;
    QLabel* LBLDescripcionBien;
    CampoFecha* TXTFecha;
    QComboBox* COMProveedor;
    CampoImporte* TXTImporteML;
    CampoImporte* TXTImporteME;
    CampoTexto* TXTObservaciones;

protected:
    void CargaListas() override;
    bool LeeRegistro(const QVariantList& clave) override;
    void LimpiaDatos() override;
    void LimpiaClave(bool copia) override;
    bool ClaveLibre() override;
    bool Graba(bool nuevo) override;
    void Elimina() override;
    QWidget* PrimerCampoClave() const override;
    QWidget* PrimerCampoDatos() const override;
    void Sugiere(QWidget* campo) override;
    void Enter(QWidget* control) override;

private:
    // The typed asset normalised and looked up: its description beside it, or "Bien Inexistente".
    bool ControlaBien();
};
