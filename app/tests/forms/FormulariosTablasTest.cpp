/*
 * Tests the Opciones items that open parameter forms, against a test company on SQLite that is
 * used as the session's connection. Each test starts the main window, makes the company and sets
 * it as the session's directory and connection, runs CreaFaltantes, enables the menu title and the
 * items it needs, and catches the forms it opens with AlAbrir. TearDown releases the session
 * connection before the company it was made from.
 */
#include "accounts/forms/FRMOtros.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "ui/forms/CampoTexto.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QDialog>
#include <QMenu>
#include <QPushButton>

namespace {

class FormulariosTablasTest : public PruebaVentana {
protected:
    void TearDown() override {
        Sesion().conexion.reset();
        empresa.reset();
        PruebaVentana::TearDown();
    }
    std::unique_ptr<EmpresaPrueba> empresa;
};

TEST_F(FormulariosTablasTest, OpcionesAbreLasTablasDeParametros) {
    MDIMenuPrincipal& v = Arranca();
    empresa = std::make_unique<EmpresaPrueba>(QStringLiteral("SQLITE"));
    Sesion().DirectorioEmpresa = empresa->Directorio();
    Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    ASSERT_TRUE(CreaFaltantes(Sesion().ConexionPrincipal()));
    v.Habilita(v.TituloMenu("Opciones"), true);

    const struct {
        int item;
        const char* formulario;
        const char* titulo;
    } casos[] = {
        {1, "FRMDatosGenerales", "Datos Generales"},
        {4, "FRMCompCostos", "Códigos de Comprobante/Centros de Costo/Areas de Negocio"},
        {7, "FRMAstosTipo", "Asientos Tipo"},
        {8, "FRMCotizacion", "Contabilidad"},
        {9, "FRMSelCtas", "Selección de Cuentas/Textos"},
        {11, "FRMOtros", "Varios"},
        {23, "FRMCotizacionAF", "Cotizaciones/Indices de Ajuste"},
    };
    // Items are addressed by their number in the Opciones menu, with gaps between them. Each must
    // open a modal dialog with the expected object name and title.
    for (const auto& c : casos) {
        QAction* item = v.Item("Opciones", c.item);
        v.Habilita(item, true);
        ASSERT_TRUE(item->isEnabled()) << c.formulario;
        QString abierto, titulo;
        bool modal = false;
        // modal is true only when the opened widget is a QDialog and is shown modal; a plain
        // widget leaves it false.
        AlAbrir<QWidget>([&](QWidget& w) {
            abierto = w.objectName();
            titulo = w.windowTitle();
            modal = qobject_cast<QDialog*>(&w) && w.isModal();
        });
        item->trigger();
        // The object name is compared as Latin-1 and the title as UTF-8, because the titles
        // contain accented letters.
        EXPECT_EQ(abierto, QString::fromLatin1(c.formulario));
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(modal) << c.formulario;
    }
}

TEST_F(FormulariosTablasTest, CerrarVariosTrasGrabarRehaceComplementos) {
    MDIMenuPrincipal& v = Arranca();
    empresa = std::make_unique<EmpresaPrueba>(QStringLiteral("SQLITE"));
    Sesion().DirectorioEmpresa = empresa->Directorio();
    Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    Conexion& cn = Sesion().ConexionPrincipal();
    ASSERT_TRUE(CreaFaltantes(cn));
    // A caption without a command line is no item.
    ASSERT_TRUE(GrabaTabla("I", "CG461 1", "Sin programa", cn));
    v.Habilita(v.TituloMenu("Opciones"), true);
    v.Habilita(v.TituloMenu("Complementos"), true);
    QAction* varios = v.Item("Opciones", 11);
    v.Habilita(varios, true);

    // Opened and closed without a change: the menu is left as it was.
    v.CargaComplementos({{"Anterior", "/bin/true"}});
    AlAbrir<FRMOtros>([](FRMOtros& f) { f.CMDCancelar->click(); });
    varios->trigger();
    EXPECT_EQ(v.Item("Complementos", 1)->text(), "Anterior");

    // Aceptar saves the row with sequence 2, and Cancelar then closes the form. Closing after a
    // save rebuilds the menu from the table.
    AlAbrir<FRMOtros>([](FRMOtros& f) {
        f.TXTSecuencia->setText("2");
        f.TXTDescripcion->setText("Planilla");
        f.TXTPrograma->setText("/usr/bin/hoja");
        f.CMDAceptar->click();
        f.CMDCancelar->click();
    });
    varios->trigger();
    // After the rebuild only "Planilla" remains. "Anterior" is gone, and the row that has a
    // caption but no command line adds nothing.
    ASSERT_EQ(v.Complementos().size(), 1u);
    EXPECT_EQ(v.Item("Complementos", 1)->text(), "Planilla");
    EXPECT_EQ(v.Complementos().front().lineaComando, "/usr/bin/hoja");
    // Exactly one action, so the rebuild leaves no other action in the menu.
    EXPECT_EQ(v.Menu("Complementos")->actions().size(), 1);
}

} // namespace
