/*
 * Draws listing lines with a QPainter on a paged paint device it owns, handed in by a derived
 * class. Abre sets orientation, paper size and margins, starts the painter, and picks the font and
 * the line pitch. EmpiezaHoja opens every page after the first and switches to the compressed
 * font. EscribeLinea draws one line and moves down, and Cierra ends the painter, letting a derived
 * class throw the job away first, then releases the device. The font lives in letra_ and reaches
 * the painter only while it is active.
 */
#include "printing/SalidaPintada.h"
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>

SalidaPintada::SalidaPintada(std::unique_ptr<QPagedPaintDevice> dispositivo)
    : dispositivo_(std::move(dispositivo)) {}

SalidaPintada::~SalidaPintada() {
    if (pintor_.isActive()) pintor_.end();
}

bool SalidaPintada::Abre(TrabajoImpresion& t) {
    // Option 3 blank leaves the device's own orientation untouched; any other letter sets one, and
    // only P or 1 means portrait.
    QPageLayout::Orientation orientacion = t.Vertical() ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (t.Opcion(3) != u' ') dispositivo_->setPageOrientation(orientacion);
    if (t.TamanoHoja != 0) {
        // TamanoHoja is read as a Windows paper id; an id QPageSize does not know gives an invalid
        // size, and the device keeps its own.
        const QPageSize tamanio(QPageSize::id(t.TamanoHoja));
        if (tamanio.isValid()) dispositivo_->setPageSize(tamanio);
    }
    dispositivo_->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    if (!pintor_.begin(dispositivo_.get()))
        return Falla(1, QStringLiteral("No se pudo imprimir en ") + t.Dispositivo.trimmed());
    letra_ =
        QFont(t.LetraNormal.trimmed().isEmpty() ? QStringLiteral("Courier New") : t.LetraNormal.trimmed());
    letra_.setStyleHint(QFont::TypeWriter);
    // The configured normal size counts only under form T and when positive; otherwise the listing
    // starts at 8 points.
    letra_.setPointSizeF(t.FormaT() && t.SizeNormal > 0 ? t.SizeNormal : 8);
    AplicaLetra();
    // Under form T the pitch is fixed by lines per inch: a logical DPI of 600 at 6 lines per inch
    // gives 100 device units per line. Otherwise it stays 0, and each line advances by its font's
    // height.
    paso_ = t.FormaT() ? dispositivo_->logicalDpiY() / double(t.LineasPorPulgada()) : 0;
    const double alto = paso_ > 0 ? paso_ : QFontMetricsF(letra_, dispositivo_.get()).height();
    // With no line count in the job, it is how many lines fit the viewport: a viewport 6000 units
    // high at a pitch of 100 gives 60.
    if (t.LineasHoja == 0) t.LineasHoja = static_cast<int>(pintor_.viewport().height() / alto);
    return true;
}

void SalidaPintada::AplicaLetra() {
    if (pintor_.isActive()) pintor_.setFont(letra_);
}

void SalidaPintada::CambiaLetra(TrabajoImpresion& t, const QString& modos) {
    for (const QChar m : modos) {
        if (m == u'N' || m == u'C') {
            const bool normal = m == u'N';
            double tamanio = normal ? t.SizeNormal : t.SizeComprimida;
            if (t.FormaT() && tamanio < 8) tamanio = 8;
            const QString nombre = (normal ? t.LetraNormal : t.LetraComprimida).trimmed();
            if (!nombre.isEmpty()) letra_.setFamily(nombre);
            if (t.FormaT() && tamanio > 0) letra_.setPointSizeF(tamanio);
        } else if (m == u'B') {
            letra_.setBold(true);
        } else if (m == u'U') {
            letra_.setBold(false);
        }
    }
    AplicaLetra();
}

bool SalidaPintada::EmpiezaHoja(TrabajoImpresion& t) {
    // The device already holds a first page when the painter begins, so newPage runs before every
    // page except the first.
    if (paginas_ > 0 && !dispositivo_->newPage())
        return Falla(2, QStringLiteral("No se pudo expulsar la hoja"));
    ++paginas_;
    y_ = 0;
    // Every page starts in the compressed font and size.
    CambiaLetra(t, QStringLiteral("C"));
    return true;
}

bool SalidaPintada::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    const QFontMetricsF m(pintor_.font(), dispositivo_.get());
    pintor_.drawText(QPointF(0, y_ + m.ascent()), linea);
    // A line taller than the fixed pitch still takes its full font height, so consecutive lines
    // never overlap.
    y_ += paso_ > 0 ? qMax(paso_, m.height()) : m.height();
    return true;
}

bool SalidaPintada::Cierra(TrabajoImpresion& t, bool conserva) {
    if (pintor_.isActive()) {
        // Descarta runs while the painter is still active, so a derived class can drop the job
        // before end() completes it.
        if (!conserva) Descarta();
        pintor_.end();
    }
    dispositivo_.reset();
    t.Margen = 0;
    t.FechaHoraUsuario = 0;
    return true;
}
