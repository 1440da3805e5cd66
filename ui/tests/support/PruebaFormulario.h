#pragma once
#include "data/ContextoSesion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

// A master-data form (with its grid `Tabla`) on a fresh company of the product under test,
// driven by keys as a person would.
template <class Formulario> class PruebaFormulario : public PruebaConBase {
protected:
    // `modo`: the menu that opens the form, as ModoFormulario carries it; none leaves it as it is.
    explicit PruebaFormulario(const char* modo = nullptr) : modo_(modo) {}
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    Formulario& Abre(const char* modo = nullptr) {
        if (modo || modo_) Sesion().ModoFormulario = QLatin1String(modo ? modo : modo_);
        f = std::make_unique<Formulario>();
        f->show();
        Activa();
        return *f;
    }
    // Back to the form, also once a message box has closed.
    void Activa() {
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void Pulsa(Qt::Key tecla) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla);
        QApplication::processEvents();
    }
    void Escribe(const QString& texto) { QTest::keyClicks(QApplication::focusWidget(), texto); }
    // The name of the widget with the focus.
    QString Foco() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The first column of `sql`, trimmed.
    QStringList Columna(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // Row `n` of the grid, with the focus on it.
    void Fila(int n) {
        f->Tabla->FijaFilaActual(n);
        f->Tabla->Vista()->setFocus();
        QApplication::processEvents();
    }
    std::unique_ptr<Formulario> f;

private:
    const char* modo_;
};
