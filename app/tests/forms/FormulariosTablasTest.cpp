#include "app/tests/support/ApoyoVentanas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include <QDialog>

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
        {4, "FRMCompCostos", "Códigos de Comprobante/Centros de Costo/Areas de Negocio"},
        {7, "FRMAstosTipo", "Asientos Tipo"},
        {8, "FRMCotizacion", "Contabilidad"},
        {23, "FRMCotizacionAF", "Cotizaciones/Indices de Ajuste"},
    };
    for (const auto& c : casos) {
        QAction* item = v.Item("Opciones", c.item);
        v.Habilita(item, true);
        ASSERT_TRUE(item->isEnabled()) << c.formulario;
        QString abierto, titulo;
        bool modal = false;
        AlAbrir<QWidget>([&](QWidget& w) {
            abierto = w.objectName();
            titulo = w.windowTitle();
            modal = qobject_cast<QDialog*>(&w) && w.isModal();
        });
        item->trigger();
        EXPECT_EQ(abierto, QString::fromLatin1(c.formulario));
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(modal) << c.formulario;
    }
}

} // namespace
