#pragma once
#include "app/forms/AreaPrincipal.h"
#include "app/forms/InicioSistema.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "app/tests/support/RegistroTemporal.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

// Answers the modal window the next action opens, from inside its own event loop, and closes
// it if the answer left it open.
inline void AlAbrirModal(std::function<void(QWidget*)> responde) {
    QTimer::singleShot(0, [responde] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr) << "no se abrió ninguna ventana modal";
        responde(w);
        if (w->isVisible()) w->close();
    });
}

// A start of the program on a settings file of its own, with regional settings the system
// accepts whatever the machine's locale.
class PruebaVentana : public PruebaSinBase {
protected:
    void SetUp() override {
        PruebaSinBase::SetUp();
        const std::pair<const char*, const char*> intl[] = {
            {"sDecimal", ","}, {"sThousand", "."}, {"sList", ";"}, {"sCurrency", "$"}, {"iLZero", "1"}};
        for (const auto& [clave, valor] : intl)
            GrabaRegistro("Intl", clave, valor);
    }
    void TearDown() override {
        inicio.ventana.reset();
        PruebaSinBase::TearDown();
    }
    MDIMenuPrincipal& Arranca() {
        inicio = ArrancaSistema();
        if (!inicio.ventana) throw std::runtime_error("el programa no arrancó");
        if (!QTest::qWaitForWindowExposed(inicio.ventana.get()))
            throw std::runtime_error("la ventana no se mostró");
        return *inicio.ventana;
    }

    RegistroTemporal registro;
    Inicio inicio;
};
