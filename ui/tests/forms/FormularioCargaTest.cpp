/*
 * Checks what a Formulario does the first time it is shown, using the demo form on fixtures
 * without and with a database. It checks text fields for a length, resets bold fonts, painted
 * backgrounds, tooltips and spin buttons, and sets list selection and movable grid columns. It
 * also checks centering on the screen or in an MDI area, that a sub-window closes with its form,
 * the administrator's disable warnings, and the loading of a group's locks. Messages the form
 * shows are collected in port.registros, which the tests count and read.
 */
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Bloqueos.h"
#include "security/Inhabilitacion.h"
#include "security/Usuarios.h"
#include "ui/forms/RutinasGenerales.h"
#include "ui/tests/forms/FormularioDemo.h"
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FormularioCarga : public PruebaSinBase {
protected:
    // Enlaces is reset because a test's hooks capture its locals by reference, and those would
    // dangle in the next test.
    void TearDown() override {
        Enlaces() = {};
        PruebaSinBase::TearDown();
    }
};

TEST_F(FormularioCarga, PreparaLosControles) {
    // With MaxLength at "1" the load reports text fields of length 0; at "0" the same field is not
    // reported.
    Sesion().MaxLength = QStringLiteral("1");
    FormularioDemo d;
    // A length-0 field, the only one on the form: the demo's own text fields have lengths 30, 10
    // and 10.
    auto* sinLargo = new CampoTexto(0, &d);
    sinLargo->setObjectName(QStringLiteral("TXTSinLargo"));
    auto* panel = new QFrame(&d);
    panel->setAutoFillBackground(true);
    QPalette gris = panel->palette();
    // A painted gray background, which the load is expected to replace with the application's
    // Button color.
    gris.setColor(panel->backgroundRole(), QColor(0xC0, 0xC0, 0xC0));
    panel->setPalette(gris);
    QFont negrita = d.CHKActivo->font();
    negrita.setBold(true);
    d.CHKActivo->setFont(negrita);
    // The tooltip text and the hidden buttons are both expected to be undone by the load.
    d.SPNCopias->setToolTip(QStringLiteral("CSSpin"));
    d.SPNCopias->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Showing the form is what runs the load preparation checked below.
    d.show();

    ASSERT_EQ(port.registros.size(), 1u); // only the text field without a length
    EXPECT_EQ(port.registros[0].texto, "El objeto TXTSinLargo tiene longitud = 0 ");
    EXPECT_EQ(port.registros[0].titulo, "Error de Longitud");
    EXPECT_EQ(port.registros[0].icono, Icono::Informacion);
    EXPECT_FALSE(d.CHKActivo->font().bold());
    EXPECT_EQ(panel->palette().color(panel->backgroundRole()),
              QApplication::palette().color(QPalette::Button));
    // LSTCuentas is not touched above, so this selection mode comes from the load itself.
    EXPECT_EQ(d.LSTCuentas->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(d.SPNCopias->toolTip(), QString());
    EXPECT_EQ(d.SPNCopias->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    EXPECT_TRUE(d.Tabla->horizontalHeader()->sectionsMovable());

    // Once per form: showing it again prepares nothing.
    d.hide();
    d.show();
    EXPECT_EQ(port.registros.size(), 1u);
    // The second form has a length-0 field but the check is off, so the count stays at 1.
    Sesion().MaxLength = QStringLiteral("0");
    FormularioDemo otro;
    new CampoTexto(0, &otro);
    otro.show();
    EXPECT_EQ(port.registros.size(), 1u);
}

TEST_F(FormularioCarga, SeCentraEnLaPantallaOEnElArea) {
    FormularioDemo dialogo;
    dialogo.resize(300, 700);
    dialogo.show();
    const QRect pantalla = dialogo.screen()->availableGeometry();
    EXPECT_EQ(dialogo.pos(), QPoint(pantalla.x() + (pantalla.width() - dialogo.width()) / 2,
                                    pantalla.y() + (pantalla.height() - dialogo.height()) / 2));

    QMdiArea area;
    area.resize(700, 560);
    area.show();
    auto* hijo = new FormularioDemo;
    QMdiSubWindow* sub = area.addSubWindow(hijo);
    // Odd sizes make both halves round down, so the expected position uses the same integer
    // division over the viewport.
    sub->resize(301, 401);
    hijo->show();
    const QSize interior = area.viewport()->size();
    EXPECT_EQ(sub->pos(), QPoint((interior.width() - 301) / 2, (interior.height() - 401) / 2));

    // Cancelling or closing the form closes its window in the area.
    hijo->reject();
    // Pending events are processed so the sub-window's removal shows in subWindowList.
    QTest::qWait(0);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    auto* otro = new FormularioDemo;
    area.addSubWindow(otro);
    otro->show();
    ASSERT_EQ(area.subWindowList().size(), 1);
    otro->close();
    QTest::qWait(0);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(FormularioCarga, CadaFormularioAplicaLaInhabilitacionDelAdministrador) {
    QTemporaryDir dir;
    Sesion().DirectorioEmpresa = dir.path() + u'/';
    const QString ruta = RutaArchivoUsuarios(Sesion().DirectorioEmpresa);
    CabeceraUsuarios c;
    c.claveAdmin = QByteArrayLiteral("$argon2id$no-se-lee"); // logins in force
    c.ingresoInhabilitado = true;
    ASSERT_TRUE(CreaArchivoUsuarios(ruta, c));
    Sesion().ContraseniasActivas = true;
    Sesion().UsuarioActual = QStringLiteral("ANA     100000000");
    // The warning counter is global across forms, so it starts at 0 here and is reset again at the
    // end.
    AdvertenciasInhabilitacion() = 0;
    int pedidos = 0;
    // The hook must be asked for ADMIN and answers true only on its second call; across four forms
    // it is asked exactly twice.
    Enlaces().pideContrasenia = [&](const QString& usuario) {
        EXPECT_EQ(usuario, "ADMIN");
        return ++pedidos == 2;
    };

    for (int i = 0; i < 4; ++i) {
        FormularioDemo d;
        d.show();
        d.hide();
        d.show(); // a form warns once, as it loads
    }
    ASSERT_EQ(port.registros.size(), 4u);
    EXPECT_TRUE(port.registros[0].texto.contains(u"ADVERTENCIA Nº 1"));
    EXPECT_TRUE(port.registros[1].texto.contains(u"ADVERTENCIA Nº 2"));
    EXPECT_TRUE(port.registros[2].texto.contains(u"ULTIMA ADVERTENCIA"));
    EXPECT_TRUE(port.registros[3].texto.contains(u"ADVERTENCIA FINAL"));
    EXPECT_EQ(pedidos, 2);
    AdvertenciasInhabilitacion() = 0;
}

// Runs against a real database, once for each product from ProductosDePrueba.
class FormularioBloqueos : public PruebaConBase {};

TEST_P(FormularioBloqueos, LeeLosBloqueosDeSuGrupoAlCargar) {
    ASSERT_TRUE(CreaFaltantes(cn()));
    // Stores "NNS" as ANA's locks for group "CU".
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), ClaveBloqueos(QStringLiteral("ANA"), QStringLiteral("CU")),
                           QStringLiteral("NNS"), cn()));
    Sesion().UsuarioActual = QStringLiteral("ANA     100000000");
    FormularioDemo d;
    d.CargaBloqueos(QStringLiteral("CU"));
    // The stored string is padded with 'N' to 100 characters: 3 read plus 97 added.
    EXPECT_EQ(d.Bloqueos(), QStringLiteral("NNS") + QString(97, u'N'));
    EXPECT_FALSE(d.Bloqueado(2));
    // Positions count from 1: position 3 holds 'S', so it is locked; position 2 holds 'N'.
    EXPECT_TRUE(d.Bloqueado(3));
    EXPECT_TRUE(port.registros.empty());
    // Bloqueado only answers, while VerificaBloqueo on a locked position also shows one message.
    EXPECT_TRUE(d.VerificaBloqueo(3));
    EXPECT_EQ(port.registros.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Productos, FormularioBloqueos, ::testing::ValuesIn(ProductosDePrueba()),
                         NombreProducto);

} // namespace
