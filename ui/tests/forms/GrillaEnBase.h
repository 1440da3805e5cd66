/*
 * SetUp seeds the repairs, then clears any stored layout under the same name the grid uses, so
 * each run starts from the default configuration. It then builds the Grilla inside an 800x400
 * window, defines its columns and query parts, reads its configuration, loads it, and waits until
 * the window is exposed. The helpers read a column's shown texts, list the messages shown, answer
 * the grid's F4 menu, and set the current cell.
 */
#pragma once
// A form holding a real grid over the repairs of asset 1, on a fresh company of the product
// under test, driven by keys as a person would.
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/GrillaConfiguracion.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/GrillaPruebas.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QStringList>
#include <QTest>
#include <QWidget>

class GrillaEnBase : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Set before loading so the amount column's texts use this format.
        Sesion().Parametros.FormatoImporte = QStringLiteral("##########,##0.00");
        CreaReparaciones(cn(), ReparacionesDePrueba());
        // The key must match the layout name set in Prepara, or a saved configuration would still
        // apply.
        BorraClaveRegistro(ProperName(QStringLiteral("Reparaciones ") + GetParam()));
        ventana.setWindowTitle(QStringLiteral("Reparaciones"));
        ventana.resize(800, 400);
        grilla = new Grilla(&ventana);
        grilla->setObjectName(QStringLiteral("Tabla"));
        grilla->resize(800, 400);
        Prepara(*grilla);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    }
    void Prepara(Grilla& g) {
        g.DefineColumnas({{QStringLiteral("Bien"), QStringLiteral("BIEN")},
                          {QStringLiteral("Renglón"), QStringLiteral("RENGLON")},
                          {QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                          {QStringLiteral("Importe M.L."), QStringLiteral("IMPORTE")},
                          {QStringLiteral("Detalle"), QStringLiteral("DETALLE")}});
        g.layout = QStringLiteral("Reparaciones ") + GetParam();
        // The query is given in four parts, with the third left empty.
        g.partes = {QStringLiteral("SELECT * FROM REPARACIONES "),
                    QStringLiteral("WHERE BIEN = '1'"),
                    {},
                    QStringLiteral("ORDER BY RENGLON")};
        // The configuration is read before loading, so the load uses it.
        g.LeeConfiguracionGrilla();
        ASSERT_TRUE(g.CargaGrilla());
    }
    // Reads shown texts only over rowCount, so only rows already loaded are included.
    QStringList Columna(int c) const {
        QStringList r;
        for (int f = 0; f < grilla->Modelo()->rowCount(); ++f)
            r << grilla->Modelo()->Texto(f, c);
        return r;
    }
    // Column 4 is DETALLE in the column order set by Prepara.
    QStringList Detalles() const { return Columna(4); }
    QStringList Mensajes() const {
        QStringList r;
        for (const auto& m : port.registros)
            r << m.titulo + u'|' + m.texto;
        return r;
    }
    void Menu(const QString& comando, QStringList* habilitados = nullptr) {
        // The answer is armed before F4 because F4 on a grid opens the menu; `habilitados` is
        // passed on to AlAbrirMenu.
        AlAbrirMenu(comando, habilitados);
        QTest::keyClick(grilla->Vista(), Qt::Key_F4);
    }
    // Makes `columna` the current cell of row `fila`.
    void Celda(int fila, int columna) {
        grilla->Vista()->setCurrentIndex(grilla->Modelo()->index(fila, columna));
    }
    QWidget ventana;
    Grilla* grilla = nullptr;
};
