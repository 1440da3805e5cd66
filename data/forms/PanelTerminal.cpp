/*
 * Edits this workstation's settings, which LeeRegistro and GrabaRegistro keep in the "Varios"
 * section. The constructor lays out a form of labelled fields and a check box; three fields get a
 * "...." button that opens a file dialog. Muestra fills the controls from the stored values, and
 * Graba writes them all back. Graba reports failure only by reading the directory back. The
 * multiple-instances box is stored as "S" or "N".
 */
#include "data/forms/PanelTerminal.h"
#include "data/Registro.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kVarios = QStringLiteral("Varios");
} // namespace

PanelTerminal::PanelTerminal(QWidget* parent) : QWidget(parent) {
    auto* f = new QFormLayout(this);
    // Adds a labelled field. When boton is given, it also creates a button whose name starts with
    // "CMD", writes it through boton, and puts the field and the button on one row, with the field
    // taking the spare width. Rows passed nullptr leave no button member set.
    const auto fila = [&](CampoTexto*& campo, const char* nombre, int largo, const QString& etiqueta,
                          QPushButton** boton) {
        campo = Texto(this, QString::fromLatin1(nombre), largo);
        QLabel* l =
            Etiqueta(this, QStringLiteral("LBL") + QString::fromLatin1(nombre).mid(3), etiqueta, campo);
        if (!boton) {
            f->addRow(l, campo);
            return;
        }
        *boton =
            Boton(this, QStringLiteral("CMD") + QString::fromLatin1(nombre).mid(3), QStringLiteral("...."));
        auto* h = new QHBoxLayout;
        h->addWidget(campo, 1);
        h->addWidget(*boton);
        f->addRow(l, h);
    };
    fila(TXTDirectorio, "TXTDirectorio", 255, QStringLiteral("&Directorio del Sistema"), &CMDDirectorio);
    fila(TXTExcel, "TXTExcel", 4, QStringLiteral("Versión E&xcel"), nullptr);
    fila(TXTWord, "TXTWord", 4, QStringLiteral("Versión &Word"), nullptr);
    fila(TXTTiempo, "TXTTiempo", 1, QStringLiteral("&Tiempo"), nullptr);
    fila(TXTEditor, "TXTEditor", 255, QStringLiteral("&Editor de Textos"), &CMDEditor);
    fila(TXTAccess, "TXTAccess", 255, QStringLiteral("&Access"), &CMDAccess);
    CHKMultiplesInstancias =
        Casilla(this, QStringLiteral("CHKMultiplesInstancias"), QStringLiteral("&Múltiples Instancias"));
    f->addRow(CHKMultiplesInstancias);
    fila(TXTIdioma, "TXTIdioma", 20, QStringLiteral("&Idioma"), nullptr);

    // The buttons are connected only after every row is built, because CMDDirectorio, CMDEditor
    // and CMDAccess stay null until fila creates them.
    connect(CMDDirectorio, &QPushButton::clicked, this, [this] {
        const QString archivo =
            QFileDialog::getOpenFileName(this, QStringLiteral("Directorio del Sistema"),
                                         TXTDirectorio->text(), QStringLiteral("QMT6EMP.DAT"));
        // The dialog picks the company list file, but only its folder is kept, with a trailing
        // slash: choosing ".../emp/QMT6EMP.DAT" stores ".../emp/".
        if (!archivo.isEmpty()) TXTDirectorio->setText(QFileInfo(archivo).absolutePath() + u'/');
    });
    // Each lambda captures its own field, so one loop connects both buttons. A cancelled dialog
    // (an empty name) or a file that is not executable leaves the field as it was.
    for (auto [boton, campo] : {std::pair{CMDEditor, TXTEditor}, std::pair{CMDAccess, TXTAccess}})
        connect(boton, &QPushButton::clicked, this, [this, campo] {
            const QString archivo = QFileDialog::getOpenFileName(this, {}, campo->text());
            if (!archivo.isEmpty() && QFileInfo(archivo).isExecutable()) campo->setText(archivo);
        });
}

void PanelTerminal::Muestra() {
    const auto lee = [](const char* valor) { return LeeRegistro(kVarios, QString::fromLatin1(valor)); };
    TXTDirectorio->setText(lee("Directorio"));
    TXTExcel->setText(lee("ExcelVersion"));
    TXTWord->setText(lee("WordVersion"));
    TXTTiempo->setText(lee("Tiempo"));
    TXTEditor->setText(lee("Editor"));
    TXTAccess->setText(lee("Access"));
    // Any stored value ending in 'S' checks the box; a missing or empty value leaves it unchecked.
    CHKMultiplesInstancias->setChecked(lee("MultiplesInstancias").endsWith(u'S'));
    TXTIdioma->setText(lee("Idioma"));
}

bool PanelTerminal::Graba() const {
    const auto graba = [](const char* valor, const QString& dato) {
        GrabaRegistro(kVarios, QString::fromLatin1(valor), dato);
    };
    graba("Directorio", TXTDirectorio->text());
    graba("ExcelVersion", TXTExcel->text());
    graba("WordVersion", TXTWord->text());
    graba("Tiempo", TXTTiempo->text());
    graba("Editor", TXTEditor->text());
    graba("Access", TXTAccess->text());
    graba("MultiplesInstancias",
          CHKMultiplesInstancias->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    graba("Idioma", TXTIdioma->text());
    // Only "Directorio" is read back, so the return value does not show a failure to write any of
    // the other values.
    return LeeRegistro(kVarios, QStringLiteral("Directorio")) == TXTDirectorio->text();
}
