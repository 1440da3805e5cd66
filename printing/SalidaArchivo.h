#pragma once
#include "printing/CeldasListado.h"
#include "printing/Salida.h"
#include <QSaveFile>
#include <memory>

// The file targets: "A" plain text in pages of 66 lines (Windows-1252), and "C", "R", "T"
// delimited rows for spreadsheets (UTF-8 with a byte-order mark). The file is opened with the
// first page in range and replaces an older one only when the listing ends well.
class SalidaArchivo : public Salida {
public:
    explicit SalidaArchivo(const FormatoRegional& formato) : formato_(formato) {}
    bool Abre(TrabajoImpresion& t) override;
    bool EmpiezaHoja(TrabajoImpresion& t) override;
    bool UsaCeldas() const override { return celdas_; }
    bool RellenaHoja() const override { return !celdas_; }
    bool EscribeLinea(TrabajoImpresion& t, const QString& linea) override;
    bool EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;

protected:
    bool Escribe(const QByteArray& bytes);
    const FormatoRegional& Formato() const { return formato_; }

private:
    // Writes what is pending once it reaches `umbral` bytes.
    bool Descarga(qsizetype umbral);
    FormatoRegional formato_;
    bool celdas_ = false;
    bool tabulado_ = false;
    std::unique_ptr<QSaveFile> archivo_;
    // Bytes gather here and reach the file in large writes: a listing may write a million lines,
    // each through the device's own buffer otherwise. The file fails on a write all the same, and
    // a file with a failed write is never kept.
    QByteArray pendiente_;
};
