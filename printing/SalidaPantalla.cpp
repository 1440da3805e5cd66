/*
 * Writes the screen preview's pages as numbered text files, in UTF-8 with CRLF line ends, inside a
 * temporary directory made for each listing. The job's Archivo holds their base name, and Cierra
 * removes them all along with the directory.
 */
#include "printing/SalidaPantalla.h"
#include <QDateTime>

QString ArchivoHoja(const QString& archivo, int n) {
    // The page number is padded to three digits: page 7 of base ".../12153045" is
    // ".../12153045.007", and page 1000 gives ".1000".
    return archivo + u'.' + QString::number(n).rightJustified(3, u'0');
}

QString ArchivoTemporal(const QString& directorio) {
    return directorio + u'/' + QDateTime::currentDateTime().toString(QStringLiteral("ddHHmmss"));
}

bool SalidaPantalla::Abre(TrabajoImpresion& t) {
    directorio_ = std::make_unique<QTemporaryDir>();
    if (!directorio_->isValid()) return Falla(1, directorio_->errorString());
    t.Archivo = ArchivoTemporal(directorio_->path());
    return true;
}

bool SalidaPantalla::EmpiezaHoja(TrabajoImpresion& t) {
    hoja_.reset();
    // The counter rises before the name is made, so each page gets the next number; NewOnly
    // refuses a file that already exists.
    t.HojasPantalla += 1;
    hoja_ = std::make_unique<QFile>(ArchivoHoja(t.Archivo, t.HojasPantalla));
    if (!hoja_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const int numero = hoja_->error();
        const QString error = hoja_->errorString();
        hoja_.reset();
        return Falla(numero, error);
    }
    return true;
}

bool SalidaPantalla::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    if (!hoja_) return true;
    QString l = linea;
    while (!l.isEmpty() && l.back() == u' ')
        l.chop(1);
    const QByteArray bytes = l.toUtf8() + "\r\n";
    if (hoja_->write(bytes) != bytes.size()) return Falla(hoja_->error(), hoja_->errorString());
    return true;
}

bool SalidaPantalla::TerminaHoja(TrabajoImpresion& t) {
    // The file is flushed before closing, so a failed write reaches the listing as an error.
    if (hoja_ && !hoja_->flush()) return Falla(hoja_->error(), hoja_->errorString());
    hoja_.reset();
    return true;
}

bool SalidaPantalla::Cierra(TrabajoImpresion& t, bool conserva) {
    hoja_.reset();
    directorio_.reset();
    return true;
}
