#pragma once
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"
#include "ui/forms/ProcesoEnCurso.h"

class CampoFecha;
class CampoTexto;
class QCheckBox;
class QComboBox;
class QPushButton;
struct PedidoAsientoAF;

// "Asiento" (Activo Fijo → "Asie&ntos"): the accounting entry of the asset register for a kind,
// a track and a range of assets, written to the interchange file, optionally listed, and
// imported into the books when it balances.
class FRMAsientoAF : public Formulario {
    Q_OBJECT
public:
    explicit FRMAsientoAF(QWidget* parent = nullptr);

    QComboBox* COMTipo;
    QComboBox* COMLibro;
    CampoTexto* TXTDesde;
    CampoTexto* TXTHasta;
    CampoFecha* TXTFechaDesde;
    CampoFecha* TXTFechaHasta;
    CampoFecha* TXTFecha;
    CampoTexto* TXTAsiento;
    QComboBox* COMFormato;
    CampoTexto* TXTTexto;
    CampoTexto* TXTArchivo;
    CampoTexto* TXTCodigo;
    CampoTexto* TXTCasa;
    CampoTexto* TXTNumero;
    QCheckBox* CHKListar;
    QCheckBox* CHKRevertido;
    QCheckBox* CHKRenumera;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

    bool Procesando() const { return proceso_.Procesando(); }

protected:
    void DobleClicFecha(CampoFecha& campo) override;

private:
    void CamposHabilita();
    void Acepta();
    void Cancela();
    void ProponeAsiento();
    void EligeAsiento();
    // Generation, listing, balance check and import; the fields locked meanwhile.
    void Genera(PedidoAsientoAF& p, bool listar);
    bool interrumpir_ = false;
    TrabajoImpresion plantilla_;
    ProcesoEnCurso proceso_{*this, interrumpir_, [this] { CamposHabilita(); }};
};
