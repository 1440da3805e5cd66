/*
 * Writes a listing into one file, as text pages for kind "A" or as delimited rows for the other
 * kinds. Bytes gather in pendiente_ and reach a QSaveFile in large writes. Cierra commits the file
 * only when it is kept and fully written; otherwise it cancels it, so an older file stays.
 */
#include "printing/SalidaArchivo.h"
#include "printing/CodigosControl.h"

namespace {
// The write threshold: with 100-byte lines, the 656th line brings 65,600 bytes and triggers one
// write.
constexpr qsizetype kBloque = 64 * 1024;
} // namespace

bool SalidaArchivo::Abre(TrabajoImpresion& t) {
    const QString tipo = t.TipoSalida;
    // Every kind but "A" takes cells; only "T" separates them with tabs.
    celdas_ = tipo != u"A";
    tabulado_ = tipo == u"T";
    if (tipo == u"A") t.LineasHoja = 66;
    return true;
}

bool SalidaArchivo::EmpiezaHoja(TrabajoImpresion& t) {
    // The file opens once, when the first page begins; later pages continue it.
    if (archivo_) return true;
    archivo_ = std::make_unique<QSaveFile>(t.Archivo);
    if (!archivo_->open(QIODevice::WriteOnly)) {
        const QString error = archivo_->errorString();
        const int numero = archivo_->error();
        archivo_.reset();
        return Falla(numero, error);
    }
    if (celdas_) return Escribe(QByteArrayLiteral("\xEF\xBB\xBF"));
    return true;
}

bool SalidaArchivo::Escribe(const QByteArray& bytes) {
    if (!archivo_) return true;
    pendiente_.append(bytes);
    return Descarga(kBloque);
}

bool SalidaArchivo::Descarga(qsizetype umbral) {
    if (!archivo_ || pendiente_.size() < umbral) return true;
    const bool escrito = archivo_->write(pendiente_) == pendiente_.size();
    // Kept capacity: the next block fills the same memory.
    pendiente_.resize(0);
    return escrito || Falla(archivo_->error(), archivo_->errorString());
}

bool SalidaArchivo::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    // Trimmed without changing the caller's line, which would copy it first.
    qsizetype largo = linea.size();
    while (largo > 0 && linea[largo - 1] == u' ')
        --largo;
    if (!archivo_) return true;
    AgregaLineaTexto(pendiente_, QStringView(linea).first(largo));
    return Descarga(kBloque);
}

bool SalidaArchivo::EscribeFila(TrabajoImpresion& t, const std::vector<CeldaTipada>& fila) {
    return Escribe(FilaDelimitada(fila, tabulado_, formato_).toUtf8() + "\r\n");
}

bool SalidaArchivo::Cierra(TrabajoImpresion& t, bool conserva) {
    if (!archivo_) return true;
    // Descarga(1) writes whatever is still pending; a discarded file skips the write.
    const bool descargado = !conserva || Descarga(1);
    pendiente_.clear();
    std::unique_ptr<QSaveFile> archivo = std::move(archivo_);
    if (!conserva || !descargado) {
        // After cancelWriting, commit drops the temporary file without replacing the old one.
        archivo->cancelWriting();
        archivo->commit();
        return descargado;
    }
    if (!archivo->commit()) return Falla(archivo->error(), archivo->errorString());
    return true;
}
