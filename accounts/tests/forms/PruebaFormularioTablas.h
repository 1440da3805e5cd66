#pragma once
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoNumero.h"
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>

// A parameter-table form on a fresh company of the product under test, driven by keys and clicks.
template <class F> class PruebaFormularioTablas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    void Abre() {
        f = std::make_unique<F>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void Inserta(const QString& clave, const QString& funcion) {
        ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), clave, funcion, cn())) << clave.toStdString();
    }
    // Home clears a text or date field, Ctrl+A selects a number's whole text; then the text is
    // typed as a person would.
    static void Teclea(QWidget* campo, const QString& texto) {
        campo->setFocus();
        QCoreApplication::processEvents();
        if (qobject_cast<CampoNumero*>(campo))
            QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClick(campo, Qt::Key_Home);
        QTest::keyClicks(campo, texto);
    }
    // On the button's left end: a check box or option button takes clicks on its box and caption only.
    static void Pulsa(QAbstractButton* boton) {
        QTest::mouseClick(boton, Qt::LeftButton, {},
                          QPoint(std::min(8, boton->width() / 2), boton->height() / 2));
    }
    void Elige(int fila) {
        QListWidget* l = f->LSTTabla;
        QListWidgetItem* item = l->item(fila);
        ASSERT_NE(item, nullptr) << fila;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    }
    QStringList Lineas() const {
        QStringList r;
        for (int i = 0; i < f->LSTTabla->count(); ++i)
            r << f->LSTTabla->item(i)->text();
        return r;
    }
    QStringList Mensajes() const {
        QStringList r;
        for (const auto& m : port.registros)
            r << m.tipo + u'|' + m.titulo + u'|' + m.texto;
        return r;
    }
    // With QMT6_CAPTURAS set to a directory, the form's picture is saved there.
    void Captura(const QString& archivo) {
        const QString dir = qEnvironmentVariable("QMT6_CAPTURAS");
        if (dir.isEmpty()) return;
        ASSERT_TRUE(f->grab().save(QDir(dir).filePath(archivo)));
    }
    std::unique_ptr<F> f;
};
