/*
 * Checks InteraccionGui, the port that shows modal questions and waits. A scripted reply to the
 * next message box reports the box's default button and text. The questions must return the button
 * chosen, and the wait must run timers while dropping keys typed during it.
 */
#include "ui/forms/InteraccionGui.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Answers the next message box with the given button, or reports which button is the default.
void ContestaCaja(QMessageBox::StandardButton boton, QString* porDefecto = nullptr,
                  QString* texto = nullptr) {
    // The handler runs when the next QMessageBox opens. It copies the pointers, fills them if they
    // are given, and then clicks the chosen button.
    AlAbrir<QMessageBox>([=](QMessageBox& caja) {
        if (porDefecto) *porDefecto = caja.defaultButton()->text();
        if (texto) *texto = caja.text();
        caja.button(boton)->click();
    });
}

TEST(InteraccionGui, PreguntasConElBotonPorDefectoPedido) {
    InteraccionGui port;
    QString porDefecto, texto;
    ContestaCaja(QMessageBox::Yes, &porDefecto, &texto);
    // The third argument picks the default button: false makes No the default, true makes Yes the
    // default.
    EXPECT_TRUE(port.Pregunta(QStringLiteral("¿Borrar?"), QStringLiteral("T"), false));
    EXPECT_EQ(porDefecto, QStringLiteral("&No"));
    EXPECT_EQ(texto, QStringLiteral("¿Borrar?"));
    ContestaCaja(QMessageBox::No, &porDefecto);
    EXPECT_FALSE(port.Pregunta(QStringLiteral("x"), QStringLiteral("T"), true));
    EXPECT_EQ(porDefecto, QStringLiteral("&Sí"));
    ContestaCaja(QMessageBox::Cancel, &porDefecto);
    // AceptarCancelar defaults to Aceptar and CancelarAceptar to Cancelar. Each returns true only
    // for Ok.
    EXPECT_FALSE(port.AceptarCancelar(QStringLiteral("x"), Icono::Informacion, QStringLiteral("T")));
    EXPECT_EQ(porDefecto, QStringLiteral("&Aceptar"));
    ContestaCaja(QMessageBox::Ok, &porDefecto);
    EXPECT_TRUE(port.CancelarAceptar(QStringLiteral("x"), Icono::Pregunta, QStringLiteral("T")));
    EXPECT_EQ(porDefecto, QStringLiteral("&Cancelar"));
}

TEST(InteraccionGui, LaEsperaPintaPeroNoAceptaAccionesNuevas) {
    InteraccionGui port;
    QLineEdit campo;
    campo.show();
    campo.activateWindow();
    campo.setFocus();
    bool temporizador = false;
    // During the wait, timers (and painting) go on, but typed keys are held back.
    QTimer::singleShot(100, [&] {
        temporizador = true;
        QTest::keyClicks(&campo, QStringLiteral("abc"));
    });
    // The timer fires during the 400 ms wait, but its keys never reach the field. Typing after the
    // wait works normally.
    port.Espera(400);
    EXPECT_TRUE(temporizador);
    EXPECT_EQ(campo.text(), QString());
    QTest::keyClicks(&campo, QStringLiteral("ok"));
    EXPECT_EQ(campo.text(), QStringLiteral("ok"));
}
} // namespace
