#include "app/forms/SesionVentana.h"
#include "app/AgregarEmpresa.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Ini.h"
#include "data/Recordset.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

namespace {
// Waits for a modal window of the given class, answers it from inside its event loop.
void AlAbrir(const QString& clase, std::function<void(QWidget*)> responde) {
    auto* reloj = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if ((!w || w->objectName() != clase) && ++*intentos < 250) return;
        reloj->stop();
        reloj->deleteLater();
        ASSERT_NE(w, nullptr) << clase.toStdString();
        ASSERT_EQ(w->objectName(), clase);
        responde(w);
    });
    reloj->start(20);
}

void EligeEmpresa(QWidget* w, const QString& nombre) {
    auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("LSTEmpresas"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0) == nombre) lista->setCurrentItem(lista->topLevelItem(i));
    w->findChild<QPushButton*>(QStringLiteral("CMDAceptar"))->click();
}

QString Panel(MDIMenuPrincipal& v, const QString& inicio) {
    for (QLabel* l : v.statusBar()->findChildren<QLabel*>())
        if (l->text().startsWith(inicio)) return l->text();
    return {};
}

QAction* ItemPorCaption(MDIMenuPrincipal& v, const QString& menu, const QString& caption) {
    for (QAction* a : v.Menu(menu)->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

class SesionVentanaTest : public PruebaVentana {
protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        CosteMinimoDeHashEnPruebas(true);
    }
    // Registers a stand-in for the budget accounts form (permission position 81).
    QAction* Presupuesto(MDIMenuPrincipal& v) {
        QAction* a = ItemPorCaption(v, QStringLiteral("Cuentas"), QStringLiteral("Cuentas de &Presupuesto"));
        EXPECT_NE(a, nullptr);
        v.RegistraFormulario(a->property("destino").toString(),
                             [](QWidget* padre) { return new QWidget(padre); });
        return a;
    }
};

TEST_F(SesionVentanaTest, LaEmpresaModeloAbreComoSuper) {
    MDIMenuPrincipal& v = Arranca();
    QAction* presupuesto = Presupuesto(v);
    EXPECT_FALSE(v.TituloMenu(QStringLiteral("Cuentas"))->isEnabled());
    AlAbrir(QStringLiteral("FRMSeleccionEmpresa"),
            [](QWidget* w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
    v.Item(QStringLiteral("Archivo"), 1)->trigger();
    EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral("SUPER   900000000"));
    EXPECT_TRUE(Panel(v, QStringLiteral("Empresa:")).contains(QStringLiteral("Empresa Modelo")));
    EXPECT_TRUE(Panel(v, QStringLiteral("Usuario:")).contains(QStringLiteral("SUPER")));
    for (const char* menu : {"Cuentas", "Asientos", "Listados", "Cierres", "Activo Fijo", "Opciones"})
        EXPECT_TRUE(v.TituloMenu(QString::fromUtf8(menu))->isEnabled()) << menu;
    EXPECT_TRUE(presupuesto->isEnabled());
    EXPECT_FALSE(v.Item(QStringLiteral("Archivo"), 2)->isEnabled());
    EXPECT_FALSE(v.Item(QStringLiteral("Archivo"), 3)->isEnabled());
    EXPECT_FALSE(v.Area()->LogoVisible());

    // The user's colour: kept in the company's INI and applied to the background.
    auto* sesion = v.findChild<SesionVentana*>();
    ASSERT_NE(sesion, nullptr);
    GrabaColorUsuario(QString::number(QColor(Qt::red).rgb() & 0xffffff));
    EXPECT_EQ(LeeIni(QStringLiteral("COLORDEFONDO"), QStringLiteral("SUPER"),
                     Sesion().DirectorioEmpresa + Sesion().ArchivoBaseIni),
              QStringLiteral("16711680"));
    sesion->AplicaColor(ColorUsuario());
    EXPECT_EQ(v.Area()->background().color(), QColor(Qt::red));
    sesion->FondoPais(true);
    EXPECT_FALSE(v.Area()->background().textureImage().isNull()) << "the Paraguay picture";
    sesion->FondoPais(false);
    EXPECT_EQ(v.Area()->background().color(), QColor(Qt::red));
    const QString destino = qEnvironmentVariable("QMT6_CAPTURA_SESION");
    if (!destino.isEmpty()) {
        v.setGeometry(v.screen()->geometry());
        QTest::qWait(200);
        EXPECT_TRUE(v.grab().save(destino));
    }
}

TEST_F(SesionVentanaTest, UnUsuarioSinPermisoNoVeElItemYElCambioDeEmpresaSeAudita) {
    MDIMenuPrincipal& v = Arranca();
    QAction* presupuesto = Presupuesto(v);
    ContextoSesion& s = Sesion();
    // A company of its own with logins in force: ADMIN "1234" and ANA "55", who may do nothing.
    PedidoAgregar p{QStringLiteral("Acme"),
                    s.DirectorioSistema + QStringLiteral("ACME") +
                        QString::number(QCoreApplication::applicationPid()),
                    {QStringLiteral("Empresa Modelo"), QStringLiteral("MODELO/")},
                    OpcionAgregar::CopiaExacta};
    ASSERT_FALSE(ValidaAgregar(p, s.DirectorioSistema).has_value());
    ASSERT_FALSE(AgregaEmpresa(p, s.DirectorioSistema, {}, {}).has_value());
    // The copy brought the model's users file; the administrator sets a password in it.
    ASSERT_EQ(ModificaArchivoUsuarios(RutaArchivoUsuarios(p.directorio),
                                      [](ArchivoUsuarios& a) {
                                          a.cabecera.claveAdmin =
                                              HashClave(*ClaveCanonica(QStringLiteral("1234")));
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    RegistroUsuario ana = NuevoRegistroUsuario(QStringLiteral("ANA"), QStringLiteral("5"));
    ana.clave = HashClave(*ClaveCanonica(QStringLiteral("55")));
    ASSERT_TRUE(AgregaUsuario(RutaArchivoUsuarios(p.directorio), ana));

    auto ingresa = [&](const QString& usuario, const QString& clave) {
        AlAbrir(QStringLiteral("FRMSeleccionEmpresa"), [=](QWidget* w) {
            AlAbrir(QStringLiteral("FRMLogin"), [=](QWidget* login) {
                auto* usuarios = login->findChild<QComboBox*>(QStringLiteral("COMUsuario"));
                usuarios->setCurrentIndex(usuarios->findText(usuario));
                login->findChild<QLineEdit*>(QStringLiteral("TXTContrasenia"))->setText(clave);
                login->findChild<QPushButton*>(QStringLiteral("CMDAceptar"))->click();
            });
            EligeEmpresa(w, QStringLiteral("Acme"));
        });
        v.Item(QStringLiteral("Archivo"), 1)->trigger();
    };
    ingresa(QStringLiteral("ANA"), QStringLiteral("55"));
    ASSERT_EQ(s.UsuarioActual.left(8), QStringLiteral("ANA     "));
    EXPECT_TRUE(v.TituloMenu(QStringLiteral("Cuentas"))->isEnabled());
    EXPECT_FALSE(presupuesto->isEnabled());

    ingresa(QStringLiteral("ADMIN"), QStringLiteral("1234"));
    ASSERT_EQ(s.UsuarioActual.left(8), QStringLiteral("ADMIN   "));
    Recordset rs;
    QString sql = QStringLiteral("SELECT USUARIO, OPERACION, CLAVE FROM AUDITC ORDER BY SECUENCIA");
    QStringList filas;
    for (AbreRecordset(rs, sql, *s.conexion); !rs.Eof(); rs.Siguiente())
        filas << rs.Texto(QStringLiteral("USUARIO")) + u'/' + rs.Texto(QStringLiteral("CLAVE"));
    EXPECT_EQ(filas,
              (QStringList{QStringLiteral("ANA/Ingreso al Sistema"), QStringLiteral("ANA/Egreso del Sistema"),
                           QStringLiteral("ADMIN/Ingreso al Sistema")}));
}
} // namespace
