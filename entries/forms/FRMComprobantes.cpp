/*
 * A small dialog that edits four voucher pairs, each a code and a number, pre-filled from the
 * entry with blanks trimmed. Edita runs it modally and returns the result Aceptar built, or an
 * empty optional when it was cancelled.
 */
#include "entries/forms/FRMComprobantes.h"
#include "entries/ReglasAsiento.h"
#include "ui/forms/CampoTexto.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMComprobantes::FRMComprobantes(const Comprobantes& entrada, QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMComprobantes"));
    setWindowTitle(QStringLiteral("Comprobantes"));
    auto* g = new QGridLayout;
    // Rows 1 to 4 get numbered names, such as TXTCodigo1 and LBLComprobante1, and one row each in
    // the grid.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        TXTCodigo[i] = Texto(this, QStringLiteral("TXTCodigo") + n, 2);
        TXTNumero[i] = Texto(this, QStringLiteral("TXTNumero") + n, 8);
        TXTCodigo[i]->setText(entrada.codigos[i].trimmed());
        TXTNumero[i]->setText(entrada.numeros[i].trimmed());
        g->addWidget(Etiqueta(this, QStringLiteral("LBLComprobante") + n, QStringLiteral("Comprobante &") + n,
                              TXTCodigo[i]),
                     i, 0);
        g->addWidget(TXTCodigo[i], i, 1);
        g->addWidget(TXTNumero[i], i, 2);
    }
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addLayout(botones.fila);
    // Focus starts on the first code field.
    TXTCodigo[0]->setFocus();
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMComprobantes::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<FRMComprobantes::Comprobantes> FRMComprobantes::Edita(const Comprobantes& entrada,
                                                                    QWidget* parent) {
    // Resultado is set only by Aceptar. Cancelling or closing the window leaves it empty.
    FRMComprobantes f(entrada, parent);
    f.exec();
    return f.Resultado();
}

void FRMComprobantes::Aceptar() {
    Comprobantes c;
    for (int i = 0; i < 4; ++i) {
        // Codes are stored uppercase, so a typed "fa" is stored as "FA".
        c.codigos[i] = TXTCodigo[i]->text().trimmed().toUpper();
        // Numbered as every voucher number of the line, so the pairs compare with them.
        c.numeros[i] = CeroIzquierda(TXTNumero[i]->text().trimmed(), 8);
    }
    // Set before accept() so that Edita, which reads it after exec returns, finds it.
    resultado_ = c;
    accept();
}
