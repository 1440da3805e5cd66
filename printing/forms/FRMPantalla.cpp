/*
 * Shows a screen listing one page at a time in a modal dialog, with a spin box to pick the page.
 * Each page is read from its own file, named by ArchivoHoja from the job's Archivo and the page
 * number. Continue stores "C" and Cancel stores "FIN", both in the session's ModoFormulario and in
 * the dialog's own answer, so the caller can read either. The text's colours, font and bold flag
 * are read from the registry on the first show and written back on every close, in one section per
 * user. A right-click menu changes those settings or prints the text on screen.
 */
#include "printing/forms/FRMPantalla.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "printing/SalidaPantalla.h"
#include "ui/forms/Controles.h"
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FRMPantalla::FRMPantalla(const TrabajoImpresion& trabajo, bool final, QWidget* parent)
    : Formulario(parent), trabajo_(trabajo) {
    setObjectName(QStringLiteral("FRMPantalla"));
    setWindowTitle(QStringLiteral("Listado por pantalla"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    TXTPantalla = new QPlainTextEdit(this);
    TXTPantalla->setObjectName(QStringLiteral("TXTPantalla"));
    TXTPantalla->setReadOnly(true);
    TXTPantalla->setLineWrapMode(QPlainTextEdit::NoWrap);
    TXTPantalla->setContextMenuPolicy(Qt::NoContextMenu);
    QFont letra(QStringLiteral("Courier New"), 9);
    letra.setStyleHint(QFont::TypeWriter);
    TXTPantalla->setFont(letra);
    CSPHojas = new QSpinBox(this);
    CSPHojas->setObjectName(QStringLiteral("CSPHojas"));
    LBLHojas = new QLabel(this);
    LBLHojas->setObjectName(QStringLiteral("LBLHojas"));
    CMDContinuar = Boton(this, QStringLiteral("CMDContinuar"), QStringLiteral("C&ontinuar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);

    auto* barra = new QHBoxLayout;
    barra->addWidget(LBLHojas);
    barra->addWidget(CSPHojas);
    barra->addStretch();
    barra->addWidget(CMDContinuar);
    barra->addWidget(CMDCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(TXTPantalla);
    principal->addLayout(barra);

    // Cleared before either button can set it, so a close that goes through neither button leaves
    // it empty rather than holding an earlier form's value.
    Sesion().ModoFormulario.clear();
    // A job with zero or negative HojasPantalla still gets the range 1..1; for example,
    // HojasPantalla 0 gives a single page.
    const int hojas = qMax(1, trabajo_.HojasPantalla);
    CSPHojas->setRange(1, hojas);
    // The form stops on each page only while the listing runs (final is false) and PararPorHoja is
    // 1; the final view hides Continuar and opens on page 1.
    const bool porHoja = trabajo_.PararPorHoja == 1 && !final;
    CMDContinuar->setVisible(porHoja);
    connect(CSPHojas, &QSpinBox::valueChanged, this, &FRMPantalla::MuestraHoja);
    connect(CMDContinuar, &QPushButton::clicked, this, [this] {
        respuesta_ = Sesion().ModoFormulario = QStringLiteral("C");
        accept();
    });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        respuesta_ = Sesion().ModoFormulario = QStringLiteral("FIN");
        reject();
    });
    // setRange has already clamped the value to 1, so setValue(1) emits nothing; the explicit
    // MuestraHoja call below covers that case.
    CSPHojas->setValue(porHoja ? hojas : 1);
    MuestraHoja(CSPHojas->value());
    resize(900, 650);
}

void FRMPantalla::showEvent(QShowEvent* evento) {
    Formulario::showEvent(evento);
    // The stored appearance is applied on the first show only, so later show events keep changes
    // made from the menu.
    if (apariencia_) return;
    apariencia_ = true;
    LeeApariencia();
}

void FRMPantalla::done(int resultado) {
    // Every close through accept or reject passes through done, so the appearance is saved before
    // the dialog finishes.
    GrabaApariencia();
    Formulario::done(resultado);
}

void FRMPantalla::MuestraHoja(int n) {
    LBLHojas->setText(QStringLiteral("Hoja ") + QString::number(n) + QStringLiteral(" de ") +
                      QString::number(CSPHojas->maximum()));
    QFile f(ArchivoHoja(trabajo_.Archivo, n));
    // A missing or unreadable page file shows as empty text.
    QString texto = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    // CRLF becomes LF and one trailing newline is dropped, so the view does not end on an empty
    // line.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (texto.endsWith(u'\n')) texto.chop(1);
    TXTPantalla->setPlainText(texto);
}

QString FRMPantalla::Seccion() const {
    // The section is "Pantalla\" followed by ProperName of the first 8 characters of the current
    // user name.
    return QStringLiteral("Pantalla\\") + ProperName(Sesion().UsuarioActual.left(8));
}

void FRMPantalla::LeeApariencia() {
    const QString s = Seccion();
    // With no stored BACK value there is no saved appearance, and the constructor's font and
    // palette stay.
    if (LeeRegistro(s, QStringLiteral("BACK")).isEmpty()) return;
    QPalette p = TXTPantalla->palette();
    bool ok = false;
    const uint fondo = LeeRegistro(s, QStringLiteral("BACK")).toUInt(&ok);
    // A value that does not parse leaves that colour as it was.
    if (ok) p.setColor(QPalette::Base, QColor::fromRgb(fondo));
    const uint frente = LeeRegistro(s, QStringLiteral("FORE")).toUInt(&ok);
    if (ok) p.setColor(QPalette::Text, QColor::fromRgb(frente));
    TXTPantalla->setPalette(p);
    QFont letra = TXTPantalla->font();
    const QString nombre = LeeRegistro(s, QStringLiteral("FONT"));
    if (!nombre.isEmpty()) letra.setFamily(nombre);
    const double tamanio = LeeRegistro(s, QStringLiteral("SIZE")).toDouble(&ok);
    if (ok && tamanio > 0) letra.setPointSizeF(tamanio);
    // Bold is always reset from the stored flag, so any value other than "1" turns bold off.
    letra.setBold(LeeRegistro(s, QStringLiteral("BOLD")) == u"1");
    TXTPantalla->setFont(letra);
}

void FRMPantalla::GrabaApariencia() {
    const QString s = Seccion();
    const QPalette p = TXTPantalla->palette();
    // Only the 24 RGB bits are stored and the alpha byte is masked off; for example, opaque white
    // 0xFFFFFFFF is saved as 16777215.
    GrabaRegistro(s, QStringLiteral("BACK"), QString::number(p.color(QPalette::Base).rgb() & 0xFFFFFF));
    GrabaRegistro(s, QStringLiteral("FORE"), QString::number(p.color(QPalette::Text).rgb() & 0xFFFFFF));
    GrabaRegistro(s, QStringLiteral("FONT"), TXTPantalla->font().family());
    GrabaRegistro(s, QStringLiteral("SIZE"), QString::number(TXTPantalla->font().pointSizeF()));
    GrabaRegistro(s, QStringLiteral("BOLD"),
                  TXTPantalla->font().bold() ? QStringLiteral("1") : QStringLiteral("0"));
}

void FRMPantalla::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("cambiar &Letra"), this, &FRMPantalla::CambiaLetra);
    menu.addAction(QStringLiteral("cambiar color de &Fondo"), this, [this] { CambiaColor(true); });
    menu.addAction(QStringLiteral("cambiar color de Fr&ente"), this, [this] { CambiaColor(false); });
    menu.addAction(QStringLiteral("&Imprimir página"), this, &FRMPantalla::ImprimePagina);
    menu.exec(evento->globalPos());
}

void FRMPantalla::CambiaLetra() {
    bool ok = false;
    const QFont letra = QFontDialog::getFont(&ok, TXTPantalla->font(), this);
    if (ok) TXTPantalla->setFont(letra);
}

void FRMPantalla::CambiaColor(bool fondo) {
    QPalette p = TXTPantalla->palette();
    const QPalette::ColorRole rol = fondo ? QPalette::Base : QPalette::Text;
    const QColor color = QColorDialog::getColor(p.color(rol), this);
    if (!color.isValid()) return;
    p.setColor(rol, color);
    TXTPantalla->setPalette(p);
}

void FRMPantalla::ImprimePagina() {
    QPrinter impresora;
    QPrintDialog dialogo(&impresora, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    QPainter pintor;
    if (!pintor.begin(&impresora)) return;
    QFont letra(QStringLiteral("Courier New"), 8);
    letra.setStyleHint(QFont::TypeWriter);
    pintor.setFont(letra);
    // The metrics are measured against the printer device, so positions are in printer units.
    const QFontMetricsF m(letra, &impresora);
    double y = m.ascent();
    // Drawing starts at the ascent so the first line's top meets the page top; each next line goes
    // one font height lower.
    for (const QString& linea : TXTPantalla->toPlainText().split(u'\n')) {
        pintor.drawText(QPointF(0, y), linea);
        y += m.height();
    }
    pintor.end();
}
