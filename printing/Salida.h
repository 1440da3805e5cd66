#pragma once
#include "printing/CeldasListado.h"
#include "printing/TrabajoImpresion.h"
#include <QString>
#include <vector>

// One output target. The engine keeps the pages, the lines and the page range; a target only
// writes what it is handed and says why it could not.
class Salida {
public:
    virtual ~Salida() = default;
    // AbreListado: prepares the target.
    virtual bool Abre(TrabajoImpresion& t) { return true; }
    // A page inside the requested range begins.
    virtual bool EmpiezaHoja(TrabajoImpresion& t) { return true; }
    // Spreadsheet and delimited targets take cells; the others take text lines.
    virtual bool UsaCeldas() const { return false; }
    virtual bool EscribeLinea(TrabajoImpresion& t, const QString& linea) { return true; }
    virtual bool EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) { return true; }
    // Targets whose pages are filled with blank lines up to LineasHoja when they end.
    virtual bool RellenaHoja() const { return false; }
    // Printer targets receive the left margin.
    virtual bool UsaMargen() const { return false; }
    // The page ends: eject, close the page file.
    virtual bool TerminaHoja(TrabajoImpresion& t) { return true; }
    virtual void CambiaLetra(TrabajoImpresion& t, const QString& modos) {}
    // The listing ends; `conserva` false discards whatever was written.
    virtual bool Cierra(TrabajoImpresion& t, bool conserva) { return true; }
    // A document written to a temporary place, to be saved where the person chooses (E, W
    // without a file name); empty otherwise.
    virtual QString Provisorio() const { return {}; }

    int NumeroError() const { return numeroError_; }
    const QString& DescripcionError() const { return descripcionError_; }

protected:
    bool Falla(int numero, const QString& descripcion) {
        numeroError_ = numero;
        descripcionError_ = descripcion;
        return false;
    }

private:
    int numeroError_ = 0;
    QString descripcionError_;
};
