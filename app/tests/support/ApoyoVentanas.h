#pragma once
#include "app/ArbolMenu.h"
#include "app/forms/AreaPrincipal.h"
#include "app/forms/InicioSistema.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "app/tests/support/RegistroTemporal.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <tuple>

// In the company list: chooses `nombre` and accepts.
inline void EligeEmpresa(QWidget& w, const QString& nombre) {
    auto* lista = w.findChild<QTreeWidget*>(QStringLiteral("LSTEmpresas"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == nombre) lista->setCurrentItem(lista->topLevelItem(i));
    w.findChild<QPushButton*>(QStringLiteral("CMDAceptar"))->click();
}

// The items of menu `m` that a person can choose: visible, enabled, no separators.
inline QList<QAction*> ItemsElegibles(MDIMenuPrincipal& v, const MenuPrincipal& m) {
    QList<QAction*> items;
    if (m.tituloEsItem)
        items << v.TituloMenu(m.nombre);
    else
        items = v.Menu(m.nombre)->actions();
    items.removeIf([](QAction* a) { return a->isSeparator() || !a->isVisible() || !a->isEnabled(); });
    return items;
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
