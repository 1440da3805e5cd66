#include "app/ArbolMenu.h"
#include "app/forms/FormulariosPrograma.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "entries/forms/FRMAsientos.h"
#include "ui/forms/Grilla.h"
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTimer>

namespace {

// Opening every form of every menu of the model company, as a new user does first, shows no
// message at all: the company ships what the forms read (voucher codes, standard texts, rates).
class RecorridoMenus : public PruebaVentana {
protected:
    // Triggers the item; a modal form is closed as soon as it is up. The windows and messages
    // it showed are returned.
    QStringList Abre(QAction* item) {
        QStringList vistos;
        QTimer cierra;
        QPointer<QWidget> ultimo;
        QObject::connect(&cierra, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == ultimo) return;
            ultimo = modal;
            vistos << QString::fromLatin1(modal->metaObject()->className()) + u' ' + modal->windowTitle();
            modal->close();
        });
        cierra.start(20);
        item->trigger();
        QApplication::processEvents();
        cierra.stop();
        return vistos;
    }
    void AbreModelo(MDIMenuPrincipal& v) {
        RegistraFormulariosPrograma(v);
        AlAbrirNombre(QStringLiteral("FRMSeleccionEmpresa"),
                      [](QWidget& w) { EligeEmpresa(w, QStringLiteral("Empresa Modelo")); });
        v.Item(QStringLiteral("Archivo"), 1)->trigger();
        ASSERT_EQ(Sesion().UsuarioActual.left(8).trimmed(), QStringLiteral("SUPER"));
        port.registros.clear();
    }
    void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mod = {}) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mod);
        QApplication::processEvents();
    }
    void Escribe(const QString& texto) {
        if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    static QString Foco() {
        QWidget* w = QApplication::focusWidget();
        if (w && qobject_cast<Grilla*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    void EnterHasta(const char* nombre) {
        for (int i = 0; i < 25 && Foco() != QLatin1String(nombre); ++i)
            Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QLatin1String(nombre));
    }
    // A line from the line number on: account, side, amount.
    void Linea(FRMAsientos& a, const char* cuenta, bool haber, const char* importe) {
        ASSERT_EQ(Foco(), QStringLiteral("TXTRng"));
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("TXTCuenta"));
        Escribe(QString::fromLatin1(cuenta));
        // The side keeps the last line's: the arrows change it.
        for (int i = 0; i < 5 && Foco() != u"OPTDebe" && Foco() != u"OPTHaber"; ++i)
            Pulsa(Qt::Key_Return);
        if (haber && Foco() == u"OPTDebe") Pulsa(Qt::Key_Right);
        if (!haber && Foco() == u"OPTHaber") Pulsa(Qt::Key_Left);
        EXPECT_EQ(a.OPTHaber->isChecked(), haber);
        EnterHasta("TXTImporte");
        Escribe(QString::fromLatin1(importe));
        EnterHasta("CMDAceptarRng");
        Pulsa(Qt::Key_Return);
    }
};

TEST_F(RecorridoMenus, CadaFormularioDeLaEmpresaModeloAbreSinMensajes) {
    MDIMenuPrincipal& v = Arranca();
    ASSERT_NO_FATAL_FAILURE(AbreModelo(v));

    int abiertos = 0;
    for (const MenuPrincipal& m : ArbolMenu()) {
        // Archivo and Ayuda act on the program; Complementos runs outside programs.
        if (m.nombre == u"Archivo" || m.nombre == u"Ayuda" || m.nombre == u"Complementos") continue;
        for (QAction* item : ItemsElegibles(v, m)) {
            SCOPED_TRACE((m.nombre + QStringLiteral(" / ") + item->text()).toStdString());
            const QStringList vistos = Abre(item);
            ++abiertos;
            for (const QString& w : vistos)
                EXPECT_FALSE(w.startsWith(QStringLiteral("QMessageBox"))) << w.toStdString();
            // The workstation's printers are no data of the company: a machine without any says so.
            if (item->property("destino").toString() == u"FRMImpresoras" &&
                QPrinterInfo::availablePrinterNames().isEmpty())
                std::erase_if(port.registros, [](const auto& r) {
                    return r.texto == u"No hay impresoras definidas en el panel de control";
                });
            EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
            port.registros.clear();
            v.Area()->closeAllSubWindows();
        }
    }
    // The menus are there and their forms registered: most items opened something.
    EXPECT_GE(abiertos, 30);
}

// A new user's first entry in the model company, from the keyboard and without visiting Opciones:
// the header takes the voucher code FC from its list, three lines balance it.
TEST_F(RecorridoMenus, PrimerAsientoDeLaEmpresaModeloConCodigoDeComprobante) {
    MDIMenuPrincipal& v = Arranca();
    ASSERT_NO_FATAL_FAILURE(AbreModelo(v));
    v.Item(QStringLiteral("Asientos"), 1)->trigger();
    QMdiSubWindow* ventana = v.Area()->activeSubWindow();
    ASSERT_NE(ventana, nullptr);
    auto* a = qobject_cast<FRMAsientos*>(ventana->widget());
    ASSERT_NE(a, nullptr);
    ventana->resize(1000, 640);
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    a->Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Insert);
    ASSERT_EQ(Foco(), QStringLiteral("TXTFecha"));
    for (int i = 0; i < 25 && Foco() != u"CMDContinuar"; ++i) {
        if (Foco() == u"CMBCodigo") QTest::keyClicks(a->CMBCodigo, QStringLiteral("FC"));
        if (Foco() == u"TXTCasa") Escribe(QStringLiteral("1"));
        if (Foco() == u"TXTNumero") Escribe(QStringLiteral("1234"));
        Pulsa(Qt::Key_Return);
    }
    EXPECT_TRUE(a->CMBCodigo->currentText().startsWith(QStringLiteral("FACTURA")))
        << a->CMBCodigo->currentText().toStdString();
    ASSERT_EQ(Foco(), QStringLiteral("CMDContinuar"));
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_Insert);
    ASSERT_NO_FATAL_FAILURE(Linea(*a, "110101001", false, "121"));
    ASSERT_NO_FATAL_FAILURE(Linea(*a, "410101001", true, "100"));
    ASSERT_NO_FATAL_FAILURE(Linea(*a, "210201001", true, "21"));
    Pulsa(Qt::Key_Escape);
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    Pulsa(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(Foco(), QStringLiteral("TXTTexto"));
    Escribe(QStringLiteral("VENTA CONTADO"));
    // QMT6_CAPTURAS=dir leaves a picture of the entry there (docs/asientos.png).
    if (const QString dir = qEnvironmentVariable("QMT6_CAPTURAS"); !dir.isEmpty())
        EXPECT_TRUE(ventana->grab().save(QDir(dir).filePath(QStringLiteral("asientos.png"))));
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
    Recordset rs;
    QString sql = QStringLiteral("SELECT CODIGO, TEXTO FROM ASIENTOC");
    ASSERT_TRUE(AbreRecordset(rs, sql, *Sesion().conexion));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Texto(QStringLiteral("CODIGO")).trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(rs.Texto(QStringLiteral("TEXTO")).trimmed(), QStringLiteral("VENTA CONTADO"));
}

} // namespace
