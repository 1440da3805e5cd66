/*
 * Tests the dialog that edits the model company's base INI file: the values it proposes for each
 * database engine, the admin password it asks for before saving, and its connection probe. Guarda
 * keeps the bytes of each file a test is about to change, and TearDown writes them back once the
 * dialog is gone, because the model company lasts for the whole test program. Each test starts the
 * main window with Arranca, shows the dialog and waits until it is exposed. It then switches to
 * the file's tab by emitting the companies list's double-click, and only after that edits fields
 * or presses buttons. The texts of the messages the dialog raises are read back from port.
 */
#include "app/forms/FRMConfigurarBaseIni.h"
#include "app/tests/support/ApoyoVentanas.h"
#include "data/ContextoSesion.h"
#include "data/Ini.h"
#include "security/Claves.h"
#include "security/Usuarios.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class FRMConfigurarBaseIniTest : public PruebaVentana {
protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        CosteMinimoDeHashEnPruebas(true);
    }
    // The model company lives as long as the test program: it is left as it was found.
    void TearDown() override {
        // The dialog is destroyed before the restore, so the restored bytes are the last thing
        // written to those files during the test.
        f.reset();
        // Files are restored in the order they were saved. A file that Lee read as empty, because
        // it was missing or could not be opened, comes back as an empty file, since
        // WriteOnly|Truncate creates it.
        for (const auto& [ruta, contenido] : guardados) {
            QFile a(ruta);
            // Both the open and a write of the full length must succeed, so a partial restore
            // fails the test instead of passing unnoticed.
            EXPECT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                        a.write(contenido) == contenido.size());
        }
        PruebaVentana::TearDown();
    }
    // Returns an empty array when the file cannot be opened, so callers cannot tell a missing file
    // from an empty one.
    static QByteArray Lee(const QString& ruta) {
        QFile a(ruta);
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
    }
    // Reads the whole INI the dialog saves to, so a test can compare it before and after a
    // rejected save or a probe.
    QByteArray Ini() const { return Lee(Sesion().DirectorioModelo + Sesion().ArchivoBaseIni); }
    // The snapshot must be taken before the test touches the file; a snapshot taken afterwards
    // would restore the changed content.
    void Guarda(const QString& ruta) { guardados.emplace_back(ruta, Lee(ruta)); }
    std::vector<std::pair<QString, QByteArray>> guardados;
    std::unique_ptr<FRMConfigurarBaseIni> f;
};

TEST_F(FRMConfigurarBaseIniTest, ProponeLosValoresDelProductoYGrabaConLaContraseniaDeAdmin) {
    Arranca();
    const QString usuarios = RutaArchivoUsuarios(Sesion().DirectorioModelo);
    Guarda(usuarios);
    Guarda(Sesion().DirectorioModelo + Sesion().ArchivoBaseIni);
    // Puts the hash of "4711" into the admin entry of the users file saved just before, so the
    // dialog's check has one known correct password and any other is refused.
    ASSERT_EQ(ModificaArchivoUsuarios(usuarios,
                                      [](ArchivoUsuarios& a) {
                                          a.cabecera.claveAdmin = HashClave("4711");
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    f = std::make_unique<FRMConfigurarBaseIni>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Configurar ") + Sesion().ArchivoBaseIni);
    // With nothing chosen yet, the dialog selects the model company and proposes SQLite as its
    // engine.
    ASSERT_GE(f->LSTEmpresas->topLevelItemCount(), 1);
    EXPECT_EQ(f->LSTEmpresas->currentItem()->text(0), QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(f->CMBBase->currentText(), QStringLiteral("SQLite"));
    // Aceptar stays disabled while the companies tab is shown. Moving to tab 1 through the
    // double-click enables it.
    EXPECT_FALSE(f->CMDAceptar->isEnabled()) << "only on the file's tab";
    Q_EMIT f->LSTEmpresas->itemDoubleClicked(f->LSTEmpresas->currentItem(), 0);
    EXPECT_EQ(f->Pestanias->currentIndex(), 1);
    EXPECT_TRUE(f->CMDAceptar->isEnabled());

    // Choosing an engine refills the SQL helper fields with that engine's values. "Sin Conexion"
    // also disables the server and cursor controls, and PostgreSQL enables the server field again.
    f->CMBBase->setCurrentText(QStringLiteral("Sin Conexion"));
    EXPECT_EQ(f->TXTComodin->text(), QStringLiteral("*"));
    EXPECT_EQ(f->TXTConcatenacion->text(), QStringLiteral("&"));
    EXPECT_EQ(f->TXTBorrado->text(), QStringLiteral("DELETE * FROM"));
    EXPECT_FALSE(f->TXTServidor->isEnabled());
    EXPECT_FALSE(f->CHKCursor->isEnabled());
    f->CMBBase->setCurrentText(QStringLiteral("MySQL"));
    EXPECT_EQ(f->TXTConcatenacion->text(), QStringLiteral("||"));
    f->CMBBase->setCurrentText(QStringLiteral("PostgreSQL"));
    EXPECT_TRUE(f->TXTServidor->isEnabled());
    EXPECT_EQ(f->TXTConcatenacion->text(), QStringLiteral("||"));
    EXPECT_EQ(f->TXTFormatoFecha->text(), QStringLiteral("YYYY-MM-DD"));
    // The spaces around this value are gone in the saved SERVER key, so the dialog trims what it
    // writes.
    f->TXTServidor->setText(QStringLiteral(" db.local:5432 "));
    f->TXTArchivo->setText(QStringLiteral("acme"));
    EXPECT_EQ(f->TXTClaveAdmin->echoMode(), QLineEdit::Password);
    // When the environment variable names a file, a picture of the dialog is saved there. Without
    // it, nothing is grabbed.
    if (const QString archivo = qEnvironmentVariable("QMT6_CAPTURA_CONFIGURAR"); !archivo.isEmpty())
        EXPECT_TRUE(f->grab().save(archivo));

    // Snapshot used to show that a refused save leaves the INI byte for byte unchanged.
    const QByteArray antes = Ini();
    QTest::keyClicks(f->TXTClaveAdmin, "1234");
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Contraseña incorrecta")});
    EXPECT_EQ(Ini(), antes);
    // setText replaces the wrong "1234". Typing with keyClicks would append to it, giving
    // "12344711".
    f->TXTClaveAdmin->setText(QStringLiteral("4711"));
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    // After a good save the dialog goes back to the companies tab rather than closing.
    EXPECT_EQ(f->Pestanias->currentIndex(), 0);
    EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
    const QString ini = Sesion().DirectorioModelo + Sesion().ArchivoBaseIni;
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), ini),
              QStringLiteral("PostgreSQL"));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("SERVER"), ini),
              QStringLiteral("db.local:5432"));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("CONCATENACION"), ini),
              QStringLiteral("||"));
    // The PWD key is empty after the save, even though a password was typed into the admin field.
    EXPECT_TRUE(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), ini).isEmpty());
}

// "Probar conexión" opens the database the edited values name, says how it went and writes
// nothing: the model company's own file opens, a file that is not there is not created.
TEST_F(FRMConfigurarBaseIniTest, ProbarConexionConLosValoresEditados) {
    Arranca();
    // The model directory stands in as the company directory, so the failed opening in the second
    // probe has a place to log to.
    Sesion().DirectorioEmpresa = Sesion().DirectorioModelo; // where the failed opening is logged
    f = std::make_unique<FRMConfigurarBaseIni>();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    Q_EMIT f->LSTEmpresas->itemDoubleClicked(f->LSTEmpresas->currentItem(), 0);
    ASSERT_EQ(f->CMBBase->currentText(), QStringLiteral("SQLite"));
    const QByteArray antes = Ini();

    // A probe with the values as loaded, SQLite on the model's own file, gives exactly one success
    // message.
    QTest::mouseClick(f->CMDProbar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("La conexión con la base de datos se estableció correctamente.")});

    // Clearing the messages makes the next probe's messages countable on their own.
    port.registros.clear();
    f->TXTArchivo->setText(QStringLiteral("no-existe.db"));
    QTest::mouseClick(f->CMDProbar, Qt::LeftButton);
    // A failed probe gives two messages: first the error from the opening itself, then the
    // dialog's general failure text. On a mismatch, the joined texts show what was actually
    // raised.
    ASSERT_EQ(port.registros.size(), 2u) << port.Textos().join(u'|').toStdString();
    EXPECT_EQ(port.registros[0].icono, Icono::Error); // the opening's own reason
    EXPECT_EQ(port.registros[1].texto,
              QStringLiteral("No se pudo establecer la conexión con la base de datos."));
    // The probe must not create the SQLite file it was given, and it must not write the INI.
    EXPECT_FALSE(QFile::exists(Sesion().DirectorioModelo + QStringLiteral("no-existe.db")));
    EXPECT_EQ(Ini(), antes);

    // An engine with no connection leaves nothing to probe, so the probe button is disabled.
    f->CMBBase->setCurrentText(QStringLiteral("Sin Conexion"));
    EXPECT_FALSE(f->CMDProbar->isEnabled());
}

} // namespace
