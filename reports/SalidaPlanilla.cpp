/*
 * Streams typed rows into a one-sheet workbook through libxlsxwriter. Abre creates the book in a
 * private temporary directory, and EscribeFila writes each cell by its type at the job's next row.
 * Cierra closes the book and then either copies it to the job's ".xlsx" file or leaves it in place
 * for Provisorio.
 */
#include "reports/SalidaPlanilla.h"
#include <QFile>
#include <xlsxwriter.h>

SalidaPlanilla::~SalidaPlanilla() {
    // A book that is still open, for example when Cierra was never called, is closed here so its
    // handle is released.
    if (libro_) workbook_close(libro_);
}

bool SalidaPlanilla::Abre(TrabajoImpresion& t) {
    temporal_ = std::make_unique<QTemporaryDir>();
    if (!temporal_->isValid()) return Falla(1, temporal_->errorString());
    const QString nombre = t.Archivo.trimmed();
    destino_ = nombre.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive) ? nombre : QString();
    const QString ruta = temporal_->filePath(QStringLiteral("listado.xlsx"));
    // The encoded paths are kept as members so their bytes stay valid while the book is open.
    ruta_ = QFile::encodeName(ruta);
    dirTemporal_ = QFile::encodeName(temporal_->path());
    lxw_workbook_options opciones{};
    // In constant-memory mode each row is written out as it is finished, so rows must arrive in
    // increasing order, and the FilaPlanilla counter gives them that order.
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
    t.FilaPlanilla = 0;
    return true;
}

bool SalidaPlanilla::EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) {
    const lxw_row_t r = static_cast<lxw_row_t>(t.FilaPlanilla);
    // The counter advances before the cells are written, so a row that fails part way still uses
    // up its row number.
    t.FilaPlanilla += 1;
    for (size_t i = 0; i < fila.size(); ++i) {
        const CeldaTipada& c = fila[i];
        const lxw_col_t col = static_cast<lxw_col_t>(i);
        lxw_error e = LXW_NO_ERROR;
        switch (c.tipo) {
        case CeldaTipada::Tipo::Numero:
            e = worksheet_write_number(hoja_, r, col, c.numero, formato_);
            break;
        case CeldaTipada::Tipo::Fecha:
            // An invalid date becomes a blank cell; only the year, month and day are passed.
            if (c.fecha.isValid()) {
                lxw_datetime d{};
                d.year = c.fecha.year();
                d.month = c.fecha.month();
                d.day = c.fecha.day();
                e = worksheet_write_datetime(hoja_, r, col, &d, formatoFecha_);
            } else {
                e = worksheet_write_blank(hoja_, r, col, formato_);
            }
            break;
        case CeldaTipada::Tipo::Texto:
            // Text is trimmed, and all-blank text falls through to a formatted blank cell.
            if (!c.texto.trimmed().isEmpty()) {
                e = worksheet_write_string(hoja_, r, col, c.texto.trimmed().toUtf8().constData(), formato_);
                break;
            }
            [[fallthrough]];
        default:
            e = worksheet_write_blank(hoja_, r, col, formato_);
        }
        if (e != LXW_NO_ERROR) return Falla(e, QString::fromUtf8(lxw_strerror(e)));
    }
    return true;
}

bool SalidaPlanilla::Cierra(TrabajoImpresion& t, bool conserva) {
    if (!libro_) return true;
    const lxw_error e = workbook_close(libro_);
    libro_ = nullptr;
    // A book that is not kept is discarded along with its temporary directory, even if closing it
    // failed.
    if (!conserva) {
        temporal_.reset();
        return true;
    }
    if (e != LXW_NO_ERROR) return Falla(e, QString::fromUtf8(lxw_strerror(e)));
    const QString ruta = QFile::decodeName(ruta_);
    if (destino_.isEmpty()) {
        provisorio_ = ruta;
        return true;
    }
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(destino_);
    if (!QFile::copy(ruta, destino_)) return Falla(1, QStringLiteral("No se pudo grabar ") + destino_);
    return true;
}
