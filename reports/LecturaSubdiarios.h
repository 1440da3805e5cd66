#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "data/Recordset.h"
#include "reports/OpcionesSubdiarios.h"
#include <QHash>
#include <QString>
#include <array>

class Conexion;

// The tax columns of a subledger line, in the order of the VAT accumulators after the total:
// net taxed, exempt, VAT, VAT of non-registered, gross-income perception, VAT perception,
// internal taxes, VAT withholding.
enum ColumnaIva { kNeto, kExento, kIva, kIvaNoIns, kPercIB, kPercIva, kInternos, kRetencion, kColumnasIva };

struct RenglonSubdiario {
    Fecha fecha = 0;
    Fecha emision = 0; // FECEMISION; 0 when blank
    QString codigo, casa, numero, rng, cuenta, dh, asiento, letra, clave, concepto;
    Importe local, extranjero;
    std::array<Importe, kColumnasIva> impuestos{};
};

// An ordered scan of entry lines. Ranges and codes reach SQL through the literal builders.
class CursorSubdiarios {
public:
    CursorSubdiarios(Conexion& cn, const DimensionListado& d) : cn_(cn), d_(d) {}
    // " WHERE ..." after "FROM <lines>" (conditions with a leading " AND ") and the order.
    void Abre(const QString& condiciones, const QString& orden);
    bool Eof() const { return rs_.Eof(); }
    const RenglonSubdiario& Actual() const { return actual_; }
    void Siguiente();

private:
    void Lee();
    Conexion& cn_;
    const DimensionListado& d_;
    Recordset rs_;
    RenglonSubdiario actual_;
};

// " AND <columna> >= 'desde' AND <columna> <= 'hasta'"; a blank "Desde" and an all-"z" "Hasta"
// leave their end open.
QString CondicionRangoSubd(const QString& columna, const QString& desde, const QString& hasta, Conexion& cn);
QString CondicionFechasSubd(Fecha desde, Fecha hasta, Conexion& cn);
// Order terms with blank (NULL) values first on every product, as the columns are listed.
QString OrdenNulosPrimero(const QStringList& columnas);

// A code's master row, read once per run.
struct FilaMaestro {
    bool existe = false;
    QString nombre, codimp, cuit;
};
class MaestroCodigos {
public:
    MaestroCodigos(Conexion& cn, const DimensionListado& d) : cn_(cn), d_(d) {}
    const FilaMaestro& Busca(const QString& codigo);
    // The master rows between the padded bounds, in code order.
    std::vector<std::pair<QString, FilaMaestro>> Lista(const QString& desde, const QString& hasta);

private:
    FilaMaestro Fila(const Recordset& rs) const;
    Conexion& cn_;
    const DimensionListado& d_;
    QHash<QString, FilaMaestro> cache_;
};
