#pragma once
#include "printing/SalidaArchivo.h"

// A file holding an HTML page with one table: a row per row of cells, the rows written in bold
// ("B") as headings. Like every file target it replaces an older file only when it ends well.
class SalidaHtml : public SalidaArchivo {
public:
    // `tabla` names the table (its id and the page's title); blank for none.
    SalidaHtml(QString tabla, const FormatoRegional& formato)
        : SalidaArchivo(formato), tabla_(std::move(tabla)) {}
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool UsaCeldas() const override { return true; }
    bool RellenaHoja() const override { return false; }
    bool EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) override;
    void CambiaLetra(TrabajoImpresion& t, const QString& modos) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

private:
    QString tabla_;
    bool titulos_ = false;
};
