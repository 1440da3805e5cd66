/*
 * Drives the asset lookup form through a line edit wired with ConectaElegirBien. A right click on
 * the edit opens FRMConsultaBienes, and the callback handed to AlAbrir acts on the open form
 * before the click returns. SetUp loads the 2008 model parameters and assets, plus one extra
 * repair on kBienEdificio, so each asset row brings its own policy and repair rows. The tests
 * check that Enter, double click or Aceptar hand back the chosen number and description. Escape or
 * Cancelar leave the edit as it was, and an apostrophe in a number or policy goes through the
 * queries with no failed statement.
 */
#include "assets/forms/FRMConsultaBienes.h"
#include "assets/OperacionesBien.h"
#include "assets/RegistroBien.h"
#include "assets/forms/ElegirBien.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloParametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kBienEdificio = QStringLiteral("00100100000100");
const QString kCamioneta = QStringLiteral("00200100000100");

class ConsultaBienes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        // Adds a repair with supplier P000001 on kBienEdificio; the model's own repair, with
        // P000002, belongs to kCamioneta, as the policy test expects.
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES "
                                      "('00100100000100','2008-02-01','P000001',100)"),
                       cn()));
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        // The edit sits inside ventana, and ventana is made the active window, so after the lookup
        // closes the test can check that focus is back on the edit.
        campo = new QLineEdit(&ventana);
        auto* caja = new QVBoxLayout(&ventana);
        caja->addWidget(campo);
        ConectaElegirBien(campo);
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    // Reads one column of a grid's model as trimmed text, one entry per row, so the rows can be
    // compared as a comma-joined list whatever their padding.
    static QStringList Columna(const Grilla& g, int columna = 0) {
        QStringList r;
        for (int i = 0; i < g.Modelo()->rowCount(); ++i)
            r << g.Modelo()->Texto(i, columna).trimmed();
        return r;
    }
    // Finds the row whose first column equals numero and makes it current; processEvents lets the
    // current-row handling refresh the policy and repair grids before the caller reads them. A
    // number not found fails the assertion and returns at once.
    static void VaAFila(Grilla& g, const QString& numero) {
        const int fila = int(Columna(g).indexOf(numero));
        ASSERT_GE(fila, 0) << numero.toStdString();
        g.FijaFilaActual(fila);
        QApplication::processEvents();
    }
    // Sends a mouse context-menu event at (5,5) straight to the widget, so its handler, and any
    // modal form it opens, runs within sendEvent; teclas adds keyboard modifiers when given.
    void ClicDerecho(QWidget* w, Qt::KeyboardModifiers teclas = {}) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, {5, 5}, w->mapToGlobal(QPoint(5, 5)), teclas);
        QApplication::sendEvent(w, &e);
    }
    QWidget ventana;
    QLineEdit* campo = nullptr;
};

TEST_P(ConsultaBienes, EligeElBienConEnterConDobleClicOConAceptar) {
    enum Modo { Enter, DobleClic, Aceptar };
    // Each mode reopens the lookup from a cleared edit and expects the same result, so all three
    // ways of accepting must agree.
    for (const Modo modo : {Enter, DobleClic, Aceptar}) {
        SCOPED_TRACE(modo);
        campo->clear();
        // A leftover ModoFormulario value is planted to show that opening the form clears it.
        Sesion().ModoFormulario = QStringLiteral("basura");
        AlAbrir<FRMConsultaBienes>([&](FRMConsultaBienes& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta de Bienes"));
            EXPECT_FALSE(campo->isEnabled());
            EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
            EXPECT_EQ(Columna(*f.Tabla).join(u','),
                      QStringLiteral("00100100000100,00200100000100,00300100000100,00300100000200"));
            // kCamioneta is second in the listed order, row 1, which is the index the double-click
            // branch uses for its cell rectangle.
            VaAFila(*f.Tabla, kCamioneta);
            if (modo == Enter) {
                QTest::keyClick(f.Tabla->Vista(), Qt::Key_Return);
            } else if (modo == DobleClic) {
                const QRect celda = f.Tabla->Vista()->visualRect(f.Tabla->Modelo()->index(1, 0));
                // A single click first makes the cell current, then the double click accepts it.
                QTest::mouseClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
                QTest::mouseDClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
            } else {
                f.CMDAceptar->click();
            }
            EXPECT_FALSE(f.isVisible());
        });
        // This right click is what opens the form; the callback queued above runs while it is
        // open, then the checks below see the handed-back values.
        ClicDerecho(campo);
        EXPECT_EQ(campo->text(), kCamioneta);
        EXPECT_EQ(Sesion().TextoParametro, QStringLiteral("Camioneta Toyota Hilux"));
        EXPECT_TRUE(campo->isEnabled());
        EXPECT_EQ(ventana.focusWidget(), campo);
    }
}

TEST_P(ConsultaBienes, CancelarNoEntregaNadaYNoTocaElCampo) {
    campo->setText(QStringLiteral("lo tecleado"));
    AlAbrir<FRMConsultaBienes>([&](FRMConsultaBienes& f) {
        VaAFila(*f.Tabla, kBienEdificio);
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Escape);
    });
    // Calling ElegirBien directly while Escape closes the form gives an empty number and leaves
    // both session strings empty.
    EXPECT_TRUE(ElegirBien(campo).isEmpty());
    EXPECT_TRUE(Sesion().ModoFormulario.isEmpty());
    EXPECT_TRUE(Sesion().TextoParametro.isEmpty());

    AlAbrir<FRMConsultaBienes>([&](FRMConsultaBienes& f) { f.CMDCancelar->click(); });
    ClicDerecho(campo);
    // Cancelar from the right click keeps what was typed in the edit.
    EXPECT_EQ(campo->text(), QStringLiteral("lo tecleado"));
}

TEST_P(ConsultaBienes, MuestraLaPolizaYLasReparacionesDelBienActual) {
    AlAbrir<FRMConsultaBienes>([&](FRMConsultaBienes& f) {
        VaAFila(*f.Tabla, kCamioneta);
        EXPECT_EQ(Columna(*f.TablaSeguros).join(u','), QStringLiteral("00001234"));
        EXPECT_EQ(Columna(*f.TablaSeguros, 1).join(u','), QStringLiteral("001"));
        EXPECT_EQ(Columna(*f.TablaReparaciones, 1).join(u','),
                  QStringLiteral("P000002")); // the model's repair
        VaAFila(*f.Tabla, kBienEdificio);
        EXPECT_EQ(f.TablaSeguros->Modelo()->rowCount(), 0); // uninsured
        EXPECT_EQ(Columna(*f.TablaReparaciones, 1).join(u','), QStringLiteral("P000001"));
        // The right button alone offers the grid functions, not a record pop-up.
        AlAbrirNombre(QStringLiteral("PopUpGrilla"), [](QWidget& m) { m.close(); });
        // PopUpGrilla is closed as soon as it opens, so the context event returns and Cancelar can
        // close the form.
        ClicDerecho(f.TablaReparaciones->Vista()->viewport());
        f.CMDCancelar->click();
    });
    // Only opens the form so the callback's checks run; the result is not used.
    ElegirBien(campo);
}

TEST_P(ConsultaBienes, UnNumeroConApostrofoNoRompeLaConsulta) {
    // The apostrophe sits inside the asset number and the policy; the repair insert doubles it, as
    // SQL quoting requires.
    const QString raro = QStringLiteral("0010010000'100");
    RegistroBien r = NuevoRegistroBien(QStringLiteral("I"), raro);
    r.DESCRIPCION = QStringLiteral("Con apóstrofo").leftJustified(50);
    r.POLIZA = QStringLiteral("0000'123");
    r.COMPANIA = QStringLiteral("001");
    ASSERT_TRUE(GrabaBien(r, true, cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,IMPORTEML) VALUES "
                                          "('0010010000''100','2008-03-01','P000002',5)"),
                           cn()));
    AlAbrir<FRMConsultaBienes>([&](FRMConsultaBienes& f) {
        VaAFila(*f.Tabla, raro);
        EXPECT_EQ(f.TablaSeguros->Modelo()->rowCount(), 0);
        EXPECT_EQ(Columna(*f.TablaReparaciones, 1).join(u','), QStringLiteral("P000002"));
        f.CMDAceptar->click();
    });
    EXPECT_EQ(ElegirBien(campo), raro);
    EXPECT_TRUE(port.registros.empty()); // no statement failed
}

// Registers the parameter set for the TEST_P cases above; a parameterised suite with no
// instantiation runs nothing.
QMT6_EN_TODOS_LOS_PRODUCTOS(ConsultaBienes);
} // namespace
