#pragma once
#include "reports/Salida.h"
#include <QTemporaryDir>
#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The spreadsheet target: sheet 1 of a new .xlsx, numbers as numbers, dates as dates, text as
// text, every cell in font size 8. Rows are streamed, so memory stays flat whatever the size.
// Without a file name the book is written to a temporary place and saved where the person says.
class SalidaPlanilla : public Salida {
public:
    ~SalidaPlanilla() override;
    bool Abre(TrabajoImpresion& t) override;
    bool UsaCeldas() const override { return true; }
    bool EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;
    QString Provisorio() const override { return provisorio_; }

private:
    std::unique_ptr<QTemporaryDir> temporal_;
    QString destino_;
    QString provisorio_;
    QByteArray ruta_;
    QByteArray dirTemporal_;
    lxw_workbook* libro_ = nullptr;
    lxw_worksheet* hoja_ = nullptr;
    lxw_format* formato_ = nullptr;
    lxw_format* formatoFecha_ = nullptr;
};
