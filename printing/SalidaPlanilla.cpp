/*
 * Writes the listing's typed cells to a one-sheet .xlsx with libxlsxwriter in constant-memory
 * mode, inside a private temporary directory. The listing's thread fills a Lote with cells and
 * their texts. Once the Lote holds kCeldas cells, Entrega queues it for the writer thread started
 * in Abre, which writes the queued batches in order and records its first error. m_ guards
 * listos_, fin_ and error_, and cv_ wakes both sides. Cierra hands over the last batch, stops and
 * joins the thread through Termina, closes the book, then copies it to the destination or leaves
 * it as the provisional file.
 */
#include "printing/SalidaPlanilla.h"
#include <QFile>
#include <xlsxwriter.h>

// Cells of consecutive rows with their texts in one buffer: a batch is made on one thread and
// let go on the other in two allocations, not one per text.
struct SalidaPlanilla::Lote {
    // A batch is handed to the writer thread once it holds this many cells.
    static constexpr std::size_t kCeldas = 16384;
    struct Celda {
        CeldaTipada::Tipo tipo;
        lxw_row_t fila;
        lxw_col_t columna;
        double numero;
        lxw_datetime fecha;
        qsizetype texto; // where its NUL-terminated UTF-8 begins in `textos`
        bool resaltada;
    };
    std::vector<Celda> celdas;
    QByteArray textos;
};

namespace {
// At most this many batches wait for the book's thread.
constexpr std::size_t kLotesListos = 4;
} // namespace

SalidaPlanilla::SalidaPlanilla() = default;

SalidaPlanilla::~SalidaPlanilla() {
    Termina(true);
    if (libro_) workbook_close(libro_);
}

bool SalidaPlanilla::Abre(TrabajoImpresion& t) {
    temporal_ = std::make_unique<QTemporaryDir>();
    if (!temporal_->isValid()) return Falla(1, temporal_->errorString());
    const QString nombre = t.Archivo.trimmed();
    // Only a name ending in .xlsx, in any case, is taken as the destination. Any other name leaves
    // destino_ empty, and Cierra then keeps the book where it is and offers it through Provisorio.
    destino_ = nombre.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? nombre : QString();
    const QString ruta = temporal_->filePath(QStringLiteral("listado.xlsx"));
    // Both paths are kept in members, so the char pointers given to the library below remain valid
    // after Abre returns.
    ruta_ = QFile::encodeName(ruta);
    dirTemporal_ = QFile::encodeName(temporal_->path());
    lxw_workbook_options opciones{};
    // In constant-memory mode the library needs rows written in ascending order. The single writer
    // thread, consuming batches first in first out, keeps the order EscribeFila gives them.
    opciones.constant_memory = LXW_TRUE;
    opciones.tmpdir = dirTemporal_.data();
    libro_ = workbook_new_opt(ruta_.constData(), &opciones);
    if (!libro_) return Falla(1, QStringLiteral("No se pudo crear el libro ") + ruta);
    hoja_ = workbook_add_worksheet(libro_, nullptr);
    formato_ = workbook_add_format(libro_);
    format_set_font_size(formato_, 8);
    formatoFecha_ = workbook_add_format(libro_);
    format_set_font_size(formatoFecha_, 8);
    format_set_num_format(formatoFecha_, "dd/mm/yyyy");
    formatoResaltado_ = workbook_add_format(libro_);
    format_set_font_size(formatoResaltado_, 8);
    format_set_bold(formatoResaltado_);
    formatoFechaResaltada_ = workbook_add_format(libro_);
    format_set_font_size(formatoFechaResaltada_, 8);
    format_set_num_format(formatoFechaResaltada_, "dd/mm/yyyy");
    format_set_bold(formatoFechaResaltada_);
    // Rows are numbered from 0 and advance by one for each call to EscribeFila.
    t.FilaPlanilla = 0;
    lote_ = std::make_unique<Lote>();
    // The thread starts last, after the sheet and all four formats exist, because Escribe reads
    // them.
    escritor_ = std::thread(&SalidaPlanilla::Escribe, this);
    return true;
}

bool SalidaPlanilla::EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) {
    const lxw_row_t r = static_cast<lxw_row_t>(t.FilaPlanilla);
    t.FilaPlanilla += 1;
    for (size_t i = 0; i < fila.size(); ++i) {
        const CeldaTipada& c = fila[i];
        // Every cell starts as Vacia and takes its own type only when it has a value. An invalid
        // date or an all-blank text therefore becomes a blank cell that still carries the current
        // format.
        Lote::Celda celda{
            CeldaTipada::Tipo::Vacia, r, static_cast<lxw_col_t>(i), c.numero, {}, 0, resaltada_};
        switch (c.tipo) {
        case CeldaTipada::Tipo::Numero:
            celda.tipo = c.tipo;
            break;
        case CeldaTipada::Tipo::Fecha:
            if (c.fecha.isValid()) {
                celda.tipo = c.tipo;
                celda.fecha.year = c.fecha.year();
                celda.fecha.month = static_cast<uint8_t>(c.fecha.month());
                celda.fecha.day = static_cast<uint8_t>(c.fecha.day());
            }
            break;
        case CeldaTipada::Tipo::Texto:
            if (const QStringView texto = QStringView(c.texto).trimmed(); !texto.isEmpty()) {
                celda.tipo = c.tipo;
                // The offset is recorded before the append, so it points at the start of this
                // text; the NUL that follows lets the writer pass constData() plus the offset as a
                // C string.
                celda.texto = lote_->textos.size();
                lote_->textos.append(texto.toUtf8()).append('\0');
            }
            break;
        default:
            break;
        }
        lote_->celdas.push_back(celda);
    }
    // Returns false only when a full batch could not be handed over because the writer thread had
    // failed, which stops the listing.
    return lote_->celdas.size() < Lote::kCeldas || Entrega();
}

void SalidaPlanilla::CambiaLetra(TrabajoImpresion& t, const QString& modos) {
    for (const QChar m : modos)
        if (m == u'B' || m == u'U') resaltada_ = m == u'B';
}

bool SalidaPlanilla::Entrega() {
    std::unique_lock l(m_);
    // Blocks while kLotesListos batches wait, which keeps memory bounded, but proceeds at once if
    // the writer thread has already failed.
    cv_.wait(l, [&] { return listos_.size() < kLotesListos || error_ != 0; });
    if (error_ != 0) return FallaLibro(error_);
    listos_.push_back(std::move(lote_));
    cv_.notify_all();
    l.unlock();
    // The new batch is made after unlocking, since the queue now owns the old one.
    lote_ = std::make_unique<Lote>();
    return true;
}

void SalidaPlanilla::Escribe() {
    for (;;) {
        std::unique_ptr<Lote> lote;
        {
            std::unique_lock l(m_);
            // With fin_ set, the thread still drains the queued batches and returns only once the
            // queue is empty.
            cv_.wait(l, [&] { return !listos_.empty() || fin_; });
            if (listos_.empty()) return;
            lote = std::move(listos_.front());
            listos_.pop_front();
            // Wakes an Entrega that was waiting for room in the queue.
            cv_.notify_all();
        }
        lxw_error e = LXW_NO_ERROR;
        for (const Lote::Celda& c : lote->celdas) {
            lxw_format* const formato = c.resaltada ? formatoResaltado_ : formato_;
            switch (c.tipo) {
            case CeldaTipada::Tipo::Numero:
                e = worksheet_write_number(hoja_, c.fila, c.columna, c.numero, formato);
                break;
            case CeldaTipada::Tipo::Fecha: {
                // The date is copied because the library takes a non-const pointer.
                lxw_datetime d = c.fecha;
                e = worksheet_write_datetime(hoja_, c.fila, c.columna, &d,
                                             c.resaltada ? formatoFechaResaltada_ : formatoFecha_);
                break;
            }
            case CeldaTipada::Tipo::Texto:
                e = worksheet_write_string(hoja_, c.fila, c.columna, lote->textos.constData() + c.texto,
                                           formato);
                break;
            default:
                e = worksheet_write_blank(hoja_, c.fila, c.columna, formato);
            }
            // Writing stops at the first failing cell, and the rest of the batch is dropped.
            if (e != LXW_NO_ERROR) break;
        }
        if (e != LXW_NO_ERROR) {
            std::lock_guard l(m_);
            error_ = e;
            // The queued batches are discarded, and error_ makes every later Entrega fail.
            listos_.clear();
            cv_.notify_all();
            return;
        }
    }
}

int SalidaPlanilla::Termina(bool descarta) {
    // Returns 0 at once when the thread was never started or has already been joined, so the
    // destructor's call after Cierra does nothing.
    if (!escritor_.joinable()) return 0;
    {
        std::lock_guard l(m_);
        // Discarding clears only the batches still queued; a batch already taken by the thread is
        // still written.
        if (descarta) listos_.clear();
        fin_ = true;
    }
    cv_.notify_all();
    escritor_.join();
    // error_ is read after the join, so the thread can no longer change it.
    return error_;
}

bool SalidaPlanilla::FallaLibro(int error) {
    return Falla(error, QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(error))));
}

bool SalidaPlanilla::Cierra(TrabajoImpresion& t, bool conserva) {
    if (!libro_) return true;
    // The last partial batch is handed over only when the output is kept and holds cells.
    const bool entregado = !conserva || lote_->celdas.empty() || Entrega();
    // The thread must be joined before workbook_close, since it writes through hoja_.
    const int errorFilas = Termina(!conserva);
    const lxw_error e = workbook_close(libro_);
    libro_ = nullptr;
    if (!conserva) {
        // A discarded book goes away with its temporary directory.
        temporal_.reset();
        return true;
    }
    if (!entregado || errorFilas != 0) return FallaLibro(errorFilas);
    if (e != LXW_NO_ERROR) return FallaLibro(e);
    const QString ruta = QFile::decodeName(ruta_);
    if (destino_.isEmpty()) {
        // With no destination, the book stays in the temporary directory for a later save as
        // chosen by the person.
        provisorio_ = ruta;
        return true;
    }
    // The old file is removed first because QFile::copy does not overwrite an existing one.
    QFile::remove(destino_);
    if (!QFile::copy(ruta, destino_)) return Falla(1, QStringLiteral("No se pudo grabar ") + destino_);
    return true;
}
