#pragma once
#include "printing/Salida.h"
#include <QTemporaryDir>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The spreadsheet target: sheet 1 of a new .xlsx, numbers as numbers, dates as dates, text as
// text, every cell in font size 8, totals in bold. Rows are streamed, so memory stays flat whatever the size.
// Without a file name the book is written to a temporary place and saved where the person says.
// The book writes its cells on a thread of its own, as long as making the rows takes: rows
// go to it in batches, and a failure there stops the listing at its next row.
class SalidaPlanilla : public Salida {
public:
    SalidaPlanilla();
    ~SalidaPlanilla() override;
    bool Abre(TrabajoImpresion& t) override;
    bool UsaCeldas() const override { return true; }
    bool EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) override;
    // "B" and "U": the rows that follow are in bold (totals) or not.
    void CambiaLetra(TrabajoImpresion& t, const QString& modos) override;
    bool Cierra(TrabajoImpresion& t, bool conserva) override;
    QString Provisorio() const override { return provisorio_; }

private:
    struct Lote;
    // The book's thread: writes the batches in order until told there are no more.
    void Escribe();
    // Hands the batch being filled to the book's thread; false once that thread failed.
    bool Entrega();
    // Tells the book's thread to end (dropping what it was not given yet when `descarta`),
    // waits for it, and returns the first error it met.
    int Termina(bool descarta);
    bool FallaLibro(int error);

    std::unique_ptr<QTemporaryDir> temporal_;
    QString destino_;
    QString provisorio_;
    QByteArray ruta_;
    QByteArray dirTemporal_;
    lxw_workbook* libro_ = nullptr;
    lxw_worksheet* hoja_ = nullptr;
    lxw_format* formato_ = nullptr;
    lxw_format* formatoFecha_ = nullptr;
    lxw_format* formatoResaltado_ = nullptr;
    lxw_format* formatoFechaResaltada_ = nullptr;
    bool resaltada_ = false;

    std::unique_ptr<Lote> lote_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::unique_ptr<Lote>> listos_;
    bool fin_ = false;
    int error_ = 0; // the first error of the book's thread
    std::thread escritor_;
};
