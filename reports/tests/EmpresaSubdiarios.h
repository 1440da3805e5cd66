#pragma once
#include "reports/OpcionesSubdiarios.h"
#include "reports/tests/EmpresaListados.h"

// The listings' small company with a January of subledger vouchers: sales to a registered
// customer, a final consumer and a customer of an unknown tax category, a credit note, a
// withholding, a stored amount below its tax detail, supplier invoices and a credit note, a
// supplier whose number does not begin with "C", and a customer missing from its master. Cost
// centres of two levels with titles and section names, business areas, a foreign-currency line
// of a cost centre, a previous balance and a budget line.
class PruebaSubdiarios : public PruebaListados {
protected:
    void SetUp() override;
    // January 2026, local currency.
    static OpcionesSubdiarios OpcionesSubd(TipoSubdiario tipo, const char* modo = "SU");
    QByteArray ProduceSubd(const OpcionesSubdiarios& o, const QString& tipo = QStringLiteral("A"),
                           bool* terminado = nullptr, int exportarTotales = 0);
    QStringList LineasSubd(const OpcionesSubdiarios& o);

    // One line of a voucher: account, side, local and foreign amounts, subledger, cost centre,
    // business area and the tax columns NETOGRAVADO, NOGRAVADO, IVA, IVANOINS, PERCIBTOS, RETIVA.
    struct Renglon {
        const char* cuenta;
        const char* dh;
        const char* local;
        const char* extranjero = "0";
        const char* subdiario = "";
        const char* ccosto = "";
        const char* anegoc = "";
        const char* neto = "0";
        const char* exento = "0";
        const char* iva = "0";
        const char* ivaNoIns = "0";
        const char* percepcion = "0";
        const char* retencion = "0";
    };
    void Comprobante(Fecha fecha, const char* asiento, const char* codigo, const char* letra,
                     const char* numero, std::initializer_list<Renglon> renglones, const char* tipo = "AS");
};
