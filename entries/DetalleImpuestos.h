#pragma once
#include "data/Importe.h"
#include <QString>
#include <array>

struct RegistroAsiento;

// The tax detail of an entry line: how its local amount (the total) splits into the amounts of
// the VAT books. The entry editor fills one from the line (DetalleDeRenglon), hands it to
// FRMImportes::Edita and, when that returns a value, writes it back (AplicaDetalle).
enum CampoImpuesto {
    NetoGravado, // NETOGRAVADO
    NoGravado,   // NOGRAVADO
    ImpInterno,  // IMPINTERNO
    Iva,         // IVA
    IvaNoIns,    // IVANOINS
    PrecIva,     // PRECIVA
    PercIbtos,   // PERCIBTOS
    RetIva,      // RETIVA
    kCamposImpuesto
};

struct DetalleImpuestos {
    QString clase; // voucher class: "F" invoice/debit/credit note, "P" payment/collection
    Importe total; // the line's local amount
    std::array<Importe, kCamposImpuesto> importes{};
    double tasaIva = 0; // TASAIVA, a percentage

    Importe& operator[](CampoImpuesto c) { return importes[c]; }
    const Importe& operator[](CampoImpuesto c) const { return importes[c]; }
};

DetalleImpuestos DetalleDeRenglon(const RegistroAsiento& r, const QString& clase);
void AplicaDetalle(const DetalleImpuestos& d, RegistroAsiento& r);

// Which fields the dialog offers and how it names VAT, by voucher class, country (Pais) and
// variant (CodigoVariante).
struct HabilitacionImpuestos {
    std::array<bool, kCamposImpuesto> habilitado{};
    QString etiquetaIva;
    QString etiquetaTasa;
};
HabilitacionImpuestos Habilitacion(const QString& clase, const QString& pais, const QString& variante);

// The rules of the split; `decimales` is the company's DecimalesImporte. Under the "AGRO"
// variant the withholding counts in the sum.
class ReglasImpuestos {
public:
    ReglasImpuestos(int decimales, const QString& variante);

    // On opening: a rate of 0 takes the company's VAT rate.
    void Prepara(DetalleImpuestos& d, double tasaEmpresa) const;
    // S: the rounded sum of the split amounts.
    Importe Suma(const DetalleImpuestos& d) const;
    // R: what the split lacks to reach the total.
    Importe Diferencia(const DetalleImpuestos& d) const;
    // Adds R to one field, so that the amounts add up to the total.
    void CompletaCampo(DetalleImpuestos& d, CampoImpuesto c) const;
    // Net taxed and VAT from the total at the rate; false (nothing changed) when net taxed is
    // already set.
    bool Sugiere(DetalleImpuestos& d) const;

    enum class Veredicto { Acepta, NoCoinciden, RetencionMayor };
    // A payment withholding more than the total is refused; an invoice that does not add up is
    // only a warning.
    Veredicto Verifica(const DetalleImpuestos& d) const;
    // A split made for another amount: the line holds one, and with the line's amount as it is
    // now it no longer passes Verifica (121 split into 100 + 21, then the line typed as 242).
    bool Desajustado(const DetalleImpuestos& d) const;

private:
    Importe Redondea(const Importe& x) const { return RedondeoDecimales(x, decimales_); }
    int decimales_;
    bool agro_;
};
