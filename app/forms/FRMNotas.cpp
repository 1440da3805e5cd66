/*
 * Builds the dialog that picks whose notes or messages file to open. The constructor reads the
 * session's one-shot mode and fills the user list to suit it. Aceptar turns the chosen user into a
 * file through ArchivoNotas and stores it in archivo_ before accepting, so Archivo() only holds a
 * name after an accepted run.
 */
#include "app/forms/FRMNotas.h"
#include "app/AperturaArchivo.h"
#include "data/ContextoSesion.h"
#include "ui/forms/Controles.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FRMNotas::FRMNotas(const QStringList& usuarios, QWidget* parent)
    : Formulario(parent), LSTUsuarios(new QListWidget(this)),
      CMDAceptar(Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"))) {
    ContextoSesion& s = Sesion();
    // Any mode other than exactly "M", an empty one included, falls back to Notas.
    modo_ = s.ModoFormulario == u"M" ? u'M' : u'N';
    // Clearing the mode here makes it apply to this opening only; the next form reads an empty
    // mode.
    s.ModoFormulario.clear();
    setObjectName(QStringLiteral("FRMNotas"));
    EscapeCierra();
    setModal(true);
    setWindowTitle(modo_ == u'M' ? QStringLiteral("Mensajes") : QStringLiteral("Notas"));
    LSTUsuarios->setObjectName(QStringLiteral("LSTUsuarios"));

    // The current user is compared by its first 8 characters, trimmed, which is the form the list
    // entries are given in.
    const QString actual = s.UsuarioActual.left(8).trimmed();
    QStringList lista;
    // In Notas the list holds only the current user and is disabled below, so no other user's
    // notes can be chosen.
    if (modo_ == u'N') {
        lista << actual;
    } else {
        // Names are trimmed, blanks skipped and repeats dropped, so ADMIN, added last, appears
        // once even if the users file lists it too.
        for (const QString& u : usuarios + QStringList{QStringLiteral("ADMIN")})
            if (!u.trimmed().isEmpty() && !lista.contains(u.trimmed())) lista << u.trimmed();
    }
    LSTUsuarios->addItems(lista);
    const auto elegido = LSTUsuarios->findItems(actual, Qt::MatchExactly);
    // When the current user is not in the list, row 0 is made current instead.
    LSTUsuarios->setCurrentRow(elegido.isEmpty() ? 0 : LSTUsuarios->row(elegido.front()));
    LSTUsuarios->setEnabled(modo_ == u'M');

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMNotas::Aceptar);
    connect(LSTUsuarios, &QListWidget::itemDoubleClicked, this, &FRMNotas::Aceptar);

    auto* etiqueta = new QLabel(QStringLiteral("&Usuario"), this);
    etiqueta->setBuddy(LSTUsuarios);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(etiqueta);
    disposicion->addWidget(LSTUsuarios);
    disposicion->addLayout(botones);
    resize(280, 300);
}

void FRMNotas::Aceptar() {
    const QListWidgetItem* item = LSTUsuarios->currentItem();
    if (!item) return;
    // An empty name from ArchivoNotas leaves the dialog open without accepting.
    archivo_ = ArchivoNotas(Sesion().DirectorioEmpresa, item->text(), modo_);
    if (archivo_.isEmpty()) return;
    accept();
}
