/*
 * Shows and edits the company's name, variant code, country, address and tax id. The country is
 * kept as a single letter in pais_. FijaPais sets it, shows the country's name on CMDPais, and
 * relabels the province and tax-id rows. It then emits PaisCambiado so that other panels can
 * follow. Muestra fills the fields from the parameters and Toma writes them back. A double click
 * on CMDPais or Ctrl+P in the variant field steps to the next country through the event filter.
 */
#include "data/forms/PanelEmpresa.h"
#include "data/DatosGenerales.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {
QString NombrePais(const QString& pais) {
    // Only the first letter counts. Any letter not listed, a blank included, shows Argentina. For
    // example, "RX" shows Perú and " " shows Argentina.
    const QString p = pais.left(1);
    return p == u"P"   ? QStringLiteral("Paraguay")
           : p == u"R" ? QStringLiteral("Perú")
           : p == u"B" ? QStringLiteral("Bolivia")
           : p == u"Z" ? QStringLiteral("Brasil")
                       : QStringLiteral("Argentina");
}
} // namespace

PanelEmpresa::PanelEmpresa(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    const auto fila = [&](CampoTexto*& campo, const char* nombre, int largo, const QString& etiqueta) {
        campo = Texto(this, QString::fromLatin1(nombre), largo);
        QLabel* l =
            Etiqueta(this, QStringLiteral("LBL") + QString::fromLatin1(nombre).mid(3), etiqueta, campo);
        f->addRow(l, campo);
        return l;
    };
    fila(TXTEmpresa, "TXTEmpresa", 40, QStringLiteral("&Empresa"));
    fila(TXTVariante, "TXTVariante", 4, QStringLiteral("Código &Variante"));
    CMDPais = Nombrado(new QToolButton(this), QStringLiteral("CMDPais"));
    CMDPais->setToolTip(QStringLiteral("Doble click o Ctrl+P en el Código Variante: próximo país"));
    f->addRow(QStringLiteral("País"), CMDPais);
    fila(TXTDireccion, "TXTDireccion", 35, QStringLiteral("&Dirección"));
    fila(TXTLocalidad, "TXTLocalidad", 20, QStringLiteral("&Localidad"));
    fila(TXTCodigoPostal, "TXTCodigoPostal", 5, QStringLiteral("Código P&ostal"));
    LBLProvincia = fila(TXTProvincia, "TXTProvincia", 30, QStringLiteral("P&rovincia"));
    fila(TXTTelefonos, "TXTTelefonos", 20, QStringLiteral("Te&léfonos"));
    LBLCuit = fila(TXTCuit, "TXTCuit", 15, QStringLiteral("C.U.I.&T."));
    CMDPais->installEventFilter(this);
    TXTVariante->installEventFilter(this);
    // This must follow the rows above, since FijaPais relabels LBLProvincia and LBLCuit, which
    // only exist once their rows are built.
    FijaPais(QStringLiteral(" "));
}

void PanelEmpresa::FijaPais(const QString& pais) {
    // An empty country is stored as one blank, so pais_ always holds exactly one character. Both
    // NombrePais and Toma rely on that.
    pais_ = pais.left(1).isEmpty() ? QStringLiteral(" ") : pais.left(1);
    CMDPais->setText(NombrePais(pais_));
    // Paraguay, Perú and Bolivia switch the labels to Departamento and R.U.C. Brasil, Argentina
    // and the blank keep Provincia and C.U.I.T.
    const bool otro = pais_ == u"P" || pais_ == u"R" || pais_ == u"B";
    LBLProvincia->setText(otro ? QStringLiteral("De&partamento") : QStringLiteral("P&rovincia"));
    LBLCuit->setText(otro ? QStringLiteral("Nº d&e R.U.C.") : QStringLiteral("C.U.I.&T."));
    Q_EMIT PaisCambiado(pais_);
}

void PanelEmpresa::Muestra(const ParametrosGenerales& p) {
    // Only the name and the variant code are trimmed. The other fields are shown as stored.
    TXTEmpresa->setText(p.NombreEmpresa.trimmed());
    TXTVariante->setText(p.CodigoVariante.trimmed());
    FijaPais(p.Pais);
    TXTDireccion->setText(p.Direccion);
    TXTLocalidad->setText(p.Localidad);
    TXTCodigoPostal->setText(p.CodigoPostal);
    TXTProvincia->setText(p.Provincia);
    TXTTelefonos->setText(p.Telefonos);
    TXTCuit->setText(p.Cuit);
}

void PanelEmpresa::Toma(ParametrosGenerales& p) const {
    p.NombreEmpresa = TXTEmpresa->text();
    p.CodigoVariante = TXTVariante->text();
    p.Pais = pais_;
    p.Direccion = TXTDireccion->text();
    p.Localidad = TXTLocalidad->text();
    p.CodigoPostal = TXTCodigoPostal->text();
    p.Provincia = TXTProvincia->text();
    p.Telefonos = TXTTelefonos->text();
    p.Cuit = TXTCuit->text();
}

bool PanelEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
    // Ctrl+P counts only with Control alone, so Ctrl+Shift+P passes through. The matching event is
    // consumed so that the button and the field never see it.
    const bool siguiente = (objeto == CMDPais && evento->type() == QEvent::MouseButtonDblClick) ||
                           (objeto == TXTVariante && evento->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(evento)->key() == Qt::Key_P &&
                            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::ControlModifier);
    if (siguiente) {
        FijaPais(SiguientePais(pais_));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}
