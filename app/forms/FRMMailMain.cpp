/*
 * Composes an e-mail and remembers the addresses it was sent to. Up to 20 addresses are kept as
 * registry values in the Emails section. DireccionesRecordadas reads them to feed the To field's
 * completer, and RecuerdaDirecciones rewrites them after a successful send. Mail collects the form
 * into a Correo, and Enviar sends it, reports the result and closes the dialog only on success.
 */
#include "app/forms/FRMMailMain.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "ui/forms/Controles.h"
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
const QString SeccionEmails = QStringLiteral("Emails");
constexpr int DireccionesGuardadas = 20;

QString ValorDireccion(int n) {
    return QStringLiteral("Direccion%1").arg(n);
}

} // namespace

QStringList DireccionesRecordadas() {
    QStringList d;
    // Values are named Direccion1 to Direccion20, and blank or missing ones are skipped, so gaps
    // do not produce empty entries.
    for (int n = 1; n <= DireccionesGuardadas; ++n) {
        const QString v = LeeRegistro(SeccionEmails, ValorDireccion(n)).trimmed();
        if (!v.isEmpty()) d << v;
    }
    return d;
}

void RecuerdaDirecciones(const QStringList& direcciones) {
    // The new addresses come first, followed by old ones not already present, ignoring case. With
    // a and b stored and b and c sent, the result is b, c, a.
    QStringList todas = direcciones;
    for (const QString& d : DireccionesRecordadas())
        if (!todas.contains(d, Qt::CaseInsensitive)) todas << d;
    for (int n = 1; n <= DireccionesGuardadas; ++n) {
        // Only the first 20 are kept, and slots past the list's end are deleted so no older
        // address lingers in them.
        if (n <= todas.size())
            GrabaRegistro(SeccionEmails, ValorDireccion(n), todas[n - 1]);
        else
            BorraValorRegistro(SeccionEmails, ValorDireccion(n));
    }
}

FRMMailMain::FRMMailMain(QWidget* parent)
    : Formulario(parent), TXTPara(new QLineEdit(this)), TXTAsunto(new QLineEdit(this)),
      TXTTexto(new QPlainTextEdit(this)), LSTAdjuntos(new QListWidget(this)),
      CMDAgregar(Boton(this, QStringLiteral("CMDAgregar"), QStringLiteral("A&gregar..."))),
      CMDQuitar(Boton(this, QStringLiteral("CMDQuitar"), QStringLiteral("&Quitar"))),
      CMDEnviar(Boton(this, QStringLiteral("CMDEnviar"), QStringLiteral("&Enviar"))),
      CMDCancelar(Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"))) {
    setObjectName(QStringLiteral("FRMMailMain"));
    setModal(true);
    setWindowTitle(QStringLiteral("Enviar e-mail"));
    TXTPara->setObjectName(QStringLiteral("TXTPara"));
    TXTAsunto->setObjectName(QStringLiteral("TXTAsunto"));
    TXTTexto->setObjectName(QStringLiteral("TXTTexto"));
    LSTAdjuntos->setObjectName(QStringLiteral("LSTAdjuntos"));
    LSTAdjuntos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TXTPara->setPlaceholderText(QStringLiteral("direccion@ejemplo.com; otra@ejemplo.com"));
    // The completer's list is read once, when the dialog is built.
    auto* completador = new QCompleter(DireccionesRecordadas(), TXTPara);
    completador->setCaseSensitivity(Qt::CaseInsensitive);
    TXTPara->setCompleter(completador);

    FijaBotonCancelar(CMDCancelar);

    auto* campos = new QFormLayout;
    const auto etiqueta = [this](const QString& texto, QWidget* campo) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(campo);
        return l;
    };
    campos->addRow(etiqueta(QStringLiteral("&Para:"), TXTPara), TXTPara);
    campos->addRow(etiqueta(QStringLiteral("&Asunto:"), TXTAsunto), TXTAsunto);
    campos->addRow(etiqueta(QStringLiteral("&Texto:"), TXTTexto), TXTTexto);
    auto* adjuntos = new QHBoxLayout;
    adjuntos->addWidget(LSTAdjuntos, 1, Qt::AlignTop);
    auto* botonesAdjuntos = new QVBoxLayout;
    botonesAdjuntos->addWidget(CMDAgregar);
    botonesAdjuntos->addWidget(CMDQuitar);
    botonesAdjuntos->addStretch();
    adjuntos->addLayout(botonesAdjuntos);
    campos->addRow(etiqueta(QStringLiteral("Ad&juntos:"), LSTAdjuntos), adjuntos);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDEnviar);
    botones->addWidget(CMDCancelar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(campos);
    disposicion->addLayout(botones);
    LSTAdjuntos->setMaximumHeight(90);
    resize(560, 460);

    connect(CMDAgregar, &QPushButton::clicked, this, &FRMMailMain::Agregar);
    // Deleting a QListWidgetItem removes it from its list, so this drops every selected
    // attachment.
    connect(CMDQuitar, &QPushButton::clicked, this, [this] { qDeleteAll(LSTAdjuntos->selectedItems()); });
    connect(CMDEnviar, &QPushButton::clicked, this, &FRMMailMain::Enviar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

Correo FRMMailMain::Mail() const {
    Correo c;
    for (const QString& d :
         TXTPara->text().split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        // An address never starts with "-": such a text would be read as an option.
        if (!d.trimmed().isEmpty() && !d.trimmed().startsWith(u'-')) c.destinatarios << d.trimmed();
    c.asunto = TXTAsunto->text();
    c.cuerpo = TXTTexto->toPlainText();
    for (int i = 0; i < LSTAdjuntos->count(); ++i)
        c.adjuntos << LSTAdjuntos->item(i)->text();
    return c;
}

void FRMMailMain::AgregaAdjunto(const QString& ruta) {
    // An exact duplicate path is not added a second time.
    if (LSTAdjuntos->findItems(ruta, Qt::MatchExactly).isEmpty()) LSTAdjuntos->addItem(ruta);
}

void FRMMailMain::Agregar() {
    // The file dialog starts in the open company's directory, or in the home directory when no
    // company is open.
    const QString inicio =
        Sesion().DirectorioEmpresa.isEmpty() ? QDir::homePath() : Sesion().DirectorioEmpresa;
    for (const QString& ruta :
         QFileDialog::getOpenFileNames(this, QStringLiteral("Adjuntar archivos"), inicio))
        AgregaAdjunto(ruta);
}

void FRMMailMain::Enviar() {
    const Correo c = Mail();
    QString resultado;
    const bool ok = EnviaCorreo(c, &resultado);
    // The result text is shown whether or not the send worked.
    Sesion().Port().Mensaje(resultado, ok ? Icono::Informacion : Icono::Exclamacion, windowTitle());
    // A failed send keeps the dialog open with its contents and remembers no address.
    if (!ok) return;
    RecuerdaDirecciones(c.destinatarios);
    accept();
}
