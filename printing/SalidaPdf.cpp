#include "printing/SalidaPdf.h"
#include "printing/DisposicionHoja.h"
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr int kResolucion = 600;
// Marks the start of a page in the kept text; a listing line never holds a form feed.
constexpr char kSaltoHoja = '\f';

QFont LetraListado(double puntos) {
    QFont letra(QStringLiteral("Courier New"));
    letra.setStyleHint(QFont::TypeWriter);
    letra.setFixedPitch(true);
    // The font's own advances, not ones rounded to the device: the columns must not drift.
    letra.setHintingPreference(QFont::PreferNoHinting);
    letra.setPointSizeF(puntos);
    return letra;
}

// Each word at its column, so that a reader of the file finds the blanks between them.
void DibujaLinea(QPainter& pintor, const QString& linea, double avance, double y) {
    for (qsizetype i = 0; i < linea.size();) {
        if (linea[i] == u' ') {
            ++i;
            continue;
        }
        qsizetype fin = i;
        while (fin < linea.size() && linea[fin] != u' ')
            ++fin;
        pintor.drawText(QPointF(i * avance, y), linea.mid(i, fin - i));
        i = fin;
    }
}
} // namespace

bool SalidaPdf::Abre(TrabajoImpresion& t) {
    archivo_ = t.Archivo;
    parcial_ = archivo_ + QStringLiteral(".parcial");
    // The same pages as the text listing.
    t.LineasHoja = 66;
    // Written beside the final name, moved in place only when the listing ends well; a place
    // that cannot be written is told now, not after the whole listing.
    QFile prueba(parcial_);
    if (!prueba.open(QIODevice::WriteOnly)) return Falla(1, QStringLiteral("No se pudo crear ") + archivo_);
    paginas_ = std::make_unique<QTemporaryFile>();
    if (!paginas_->open()) {
        prueba.remove();
        return Falla(1, paginas_->errorString());
    }
    return true;
}

bool SalidaPdf::EmpiezaHoja(TrabajoImpresion& t) {
    renglon_ = 0;
    if (paginas_->write(QByteArray(1, kSaltoHoja) + '\n') < 0) return Falla(2, paginas_->errorString());
    return true;
}

bool SalidaPdf::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    qsizetype largo = linea.size();
    while (largo > 0 && linea[largo - 1] == u' ')
        --largo;
    columnas_ = qMax(columnas_, static_cast<int>(largo));
    renglones_ = qMax(renglones_, ++renglon_);
    if (paginas_->write(QStringView(linea).left(largo).toUtf8() + '\n') < 0)
        return Falla(2, paginas_->errorString());
    return true;
}

bool SalidaPdf::Dibuja(const TrabajoImpresion& t) {
    QPdfWriter pdf(parcial_);
    pdf.setResolution(kResolucion);
    pdf.setCreator(QStringLiteral("Qmt6"));
    // The font's own advance and pitch in ems, measured at 10 points.
    const QFontMetricsF patron(LetraListado(10), &pdf);
    const double em = 72.0 / kResolucion / 10;
    const DisposicionHoja d = DisponeHoja(columnas_, renglones_, t.TamanoHoja,
                                          patron.horizontalAdvance(u'M') * em, patron.lineSpacing() * em);
    pdf.setPageLayout(d.pagina);
    const QFont letra = LetraListado(d.puntos);
    QPainter pintor;
    if (!pintor.begin(&pdf)) return Falla(1, QStringLiteral("No se pudo crear ") + archivo_);
    pintor.setFont(letra);
    const QFontMetricsF m(letra, &pdf);
    const double paso = d.paso / em / 10;
    paginas_->seek(0);
    double y = 0;
    bool primera = true;
    while (!paginas_->atEnd()) {
        QByteArray linea = paginas_->readLine();
        linea.chop(1);
        if (linea.size() == 1 && linea[0] == kSaltoHoja) {
            if (!primera && !pdf.newPage()) return Falla(2, QStringLiteral("No se pudo expulsar la hoja"));
            primera = false;
            y = 0;
            continue;
        }
        DibujaLinea(pintor, QString::fromUtf8(linea), m.horizontalAdvance(u'M'), y + m.ascent());
        y += paso;
    }
    return pintor.end() || Falla(3, QStringLiteral("No se pudo grabar ") + archivo_);
}

bool SalidaPdf::Cierra(TrabajoImpresion& t, bool conserva) {
    t.Margen = 0;
    t.FechaHoraUsuario = 0;
    if (!paginas_) return true;
    bool guardado = !conserva || Dibuja(t);
    paginas_.reset();
    if (conserva && guardado) {
        QFile::remove(archivo_);
        guardado =
            QFile::rename(parcial_, archivo_) || Falla(3, QStringLiteral("No se pudo grabar ") + archivo_);
    }
    QFile::remove(parcial_);
    return guardado;
}
