/*
 * Tests the general-data form against a real database on every product. SetUp creates any missing
 * tables, stores the model company's parameters for the current year and sets the terminal's
 * directory. Each test opens the form, works its controls with simulated clicks and keys, and
 * clicks Aceptar. It then reads the stored rows back through LeeTabla. A refused Aceptar must
 * leave every row in kFilas unchanged and the form still open.
 */
#include "data/forms/FRMDatosGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Fecha.h"
#include "data/ModeloParametros.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/FRMIdioma.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/ConsultasFingidas.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <map>

namespace prueba_datos_generales {

// Tables compared whole before and after each Aceptar.
const char* const kFilas[] = {"CG00100", "CG00101", "CG00103", "CG00107",
                              "CG00108", "CG00109", "CG00121", "CG00122"};

class FRMDatosGeneralesTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The model's dates follow the year given, which is why the first date is expected to be
        // January 1 of the current year.
        ASSERT_TRUE(GrabaParametrosModelo(cn(), QDate::currentDate().year()));
        // A non-empty directory is needed for Aceptar to write; SinDirectorioVaASuPestaniaYNoGraba
        // blanks it to show the refusal.
        GrabaRegistro("Varios", "Directorio", "/opt/qmt6/");
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    void Abre() {
        f = std::make_unique<FRMDatosGenerales>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // Reads each table into a map keyed by table name, so comparing two maps compares every table
    // at once.
    std::map<QString, QString> Filas() {
        std::map<QString, QString> r;
        for (const char* k : kFilas)
            r[k] = LeeTabla(k, cn());
        return r;
    }
    static void Clic(QAbstractButton* b) {
        // Clicks near the left edge, where a check box's indicator sits, at most half the width in
        // so narrow buttons are still hit inside.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
    }
    // Home clears the field; then the text typed.
    static void Teclea(QWidget* campo, const QString& texto) {
        // Focus comes first, so the keys go to this field.
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_Home);
        QTest::keyClicks(campo, texto);
    }
    // The panels of structure `e` set to the level ends `fines`.
    void Estructura(int e, std::initializer_list<int> fines) {
        // Clicking each checked panel unchecks it, which leaves the structure with no levels. Ends
        // are 1-based: fin 1 is CMDNivel[e][0]. For example, {1, 3, 6, 12} gives levels of 1, 2, 3
        // and 6 digits.
        for (QToolButton* b : f->CMDNivel[size_t(e)])
            if (b->isChecked()) Clic(b);
        for (int fin : fines)
            Clic(f->CMDNivel[size_t(e)][size_t(fin - 1)]);
    }
    // With QMT6_CAPTURAS set to a directory, the form's picture is saved there.
    void Captura() {
        // Without the variable this returns without saving anything.
        const QString dir = qEnvironmentVariable("QMT6_CAPTURAS");
        if (dir.isEmpty()) return;
        ASSERT_TRUE(f->grab().save(QDir(dir).filePath("datos-generales.png")));
    }
    std::unique_ptr<FRMDatosGenerales> f;
};

// Accepting the model company unchanged must rewrite every row exactly as it was, store "N" for
// multiple instances and leave no messages.
TEST_P(FRMDatosGeneralesTest, LaEmpresaModeloVuelveIgualAlAceptar) {
    const std::map<QString, QString> antes = Filas();
    Abre();
    EXPECT_EQ(f->windowTitle(), "Datos Generales");
    EXPECT_TRUE(f->CMDPersonalizar->isEnabled());
    EXPECT_EQ(f->TXTEmpresa->text(), "Empresa Modelo");
    EXPECT_TRUE(f->CMDNivel[0][0]->isChecked());
    EXPECT_FALSE(f->CMDNivel[0][2]->isChecked());
    EXPECT_TRUE(f->CMDNivel[0][8]->isChecked()); // "511223": levels end at 1, 2, 4, 6, 9
    EXPECT_EQ(f->TXTFecha[0]->Fecha(), DateAFecha(QDate(QDate::currentDate().year(), 1, 1)));
    EXPECT_EQ(f->TXTDirectorio->text(), "/opt/qmt6/");
    Captura();
    Clic(f->CMDAceptar);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(LeeRegistro("Varios", "MultiplesInstancias"), "N");
    EXPECT_EQ(Sesion().Parametros.NombreEmpresa.trimmed(), "Empresa Modelo");
    EXPECT_TRUE(port.registros.empty());
}

// The editor's handler is registered before the click. It reads the language code it was opened
// with and closes through Finalizar, and the data form must remain open.
TEST_P(FRMDatosGeneralesTest, PersonalizarAbreElEditorConElIdiomaDeLaTerminal) {
    GrabaRegistro("Varios", "Idioma", "EN");
    Abre();
    QString idioma;
    AlAbrir<FRMIdioma>([&](FRMIdioma& e) {
        idioma = e.TXTCodigo->text();
        e.CMDFinalizar->click();
    });
    Clic(f->CMDPersonalizar);
    EXPECT_EQ(idioma, "EN");
    EXPECT_TRUE(f->isVisible());
}

// With the directory blank, Aceptar switches to the terminal tab and focuses the directory field.
// The typed company name is never written.
TEST_P(FRMDatosGeneralesTest, SinDirectorioVaASuPestaniaYNoGraba) {
    GrabaRegistro("Varios", "Directorio", "");
    const std::map<QString, QString> antes = Filas();
    Abre();
    Teclea(f->TXTEmpresa, "Otra Empresa");
    Clic(f->CMDAceptar);
    EXPECT_EQ(f->TABDatos->currentIndex(), FRMDatosGenerales::kTerminal);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTDirectorio);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Filas(), antes);
}

TEST_P(FRMDatosGeneralesTest, ElPaisCiclaYCambiaLasEtiquetas) {
    Abre();
    const struct {
        const char* pais;
        const char* provincia;
        const char* iva;
    } ciclo[] = {{"Paraguay", "De&partamento", "Tasa Normal de IVA"},
                 {"Perú", "De&partamento", "Tasa Normal de IGV"},
                 {"Bolivia", "De&partamento", "Tasa Normal de IVA"},
                 {"Brasil", "P&rovincia", "Tasa de IVA"},
                 {"Argentina", "P&rovincia", "Tasa de IVA"}};
    EXPECT_EQ(f->CMDPais->text(), "Argentina");
    // The loop switches between a double click on the flag and Ctrl+P in the variant field, and
    // five steps bring the country back to Argentina.
    bool teclado = false;
    for (const auto& c : ciclo) {
        // The double click on the flag and Ctrl+P in the variant code, in turn.
        if (teclado) {
            f->TXTVariante->setFocus();
            QTest::keyClick(f->TXTVariante, Qt::Key_P, Qt::ControlModifier);
        } else {
            QTest::mouseDClick(f->CMDPais, Qt::LeftButton);
        }
        teclado = !teclado;
        EXPECT_EQ(f->CMDPais->text(), QString::fromUtf8(c.pais));
        EXPECT_EQ(f->LBLProvincia->text(), c.provincia) << c.pais;
        EXPECT_EQ(f->FRAIva->title(), c.iva) << c.pais;
    }
    // Two more steps reach Perú, whose tax-id label is checked next.
    QTest::mouseDClick(f->CMDPais, Qt::LeftButton);
    QTest::mouseDClick(f->CMDPais, Qt::LeftButton);
    EXPECT_EQ(f->LBLCuit->text(), "Nº d&e R.U.C.");
    Clic(f->CMDAceptar);
    // The chosen country is stored as one character at offset 69 of CG00100.
    EXPECT_EQ(LeeTabla("CG00100", cn()).mid(69, 1), "R");
}

TEST_P(FRMDatosGeneralesTest, EstructurasVerificadasEnLasCuatro) {
    // The first Aceptar must find no structure stored, as the empty row checked below confirms.
    ASSERT_TRUE(GrabaTabla("D", "CG00103", {}, cn()));
    Abre();
    f->TABDatos->setCurrentIndex(FRMDatosGenerales::kEstructuras);
    // Nothing stored: no structure has a level, and that is refused.
    Clic(f->CMDAceptar);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, "Error en la Cantidad de Niveles");
    EXPECT_TRUE(LeeTabla("CG00103", cn()).isEmpty());

    // A tenth level is refused as it is clicked.
    port.registros.clear();
    // Structure 1 keeps these nine levels for the rest of the test, because the tenth click is
    // refused.
    Estructura(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_FALSE(f->CMDNivel[1][9]->isChecked());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, "La Cantidad de Niveles debe estar entre 1 y 9.");

    // A level of ten positions in the business areas has no one-digit slot.
    port.registros.clear();
    Estructura(0, {1, 3, 6, 12});
    Estructura(2, {2, 4});
    // The second level of structure 3 runs from position 3 to 12, which is ten digits, over the
    // limit of 9.
    Estructura(3, {2, 12});
    Clic(f->CMDAceptar);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, "La Cantidad de Dígitos de cada Nivel NO PUEDE ser MAYOR que 9.");
    EXPECT_EQ(port.registros[0].titulo, "Error en la Cantidad de Dígitos por Nivel");
    EXPECT_TRUE(LeeTabla("CG00103", cn()).isEmpty());

    // With {2, 5}, the levels are 2 and 3 digits, so the save goes through.
    Estructura(3, {2, 5});
    Clic(f->CMDAceptar);
    const QString fila = LeeTabla("CG00103", cn());
    // Each structure takes 10 characters: the level count, then each level's digits. For example,
    // {1, 3, 6, 12} becomes "4" followed by "1236", and the nine one-digit levels of structure 1
    // become "9111111111".
    EXPECT_EQ(fila.left(10), "41236     ");
    EXPECT_EQ(fila.mid(20, 10), "9111111111");
    EXPECT_EQ(fila.mid(40, 10), "222       ");
    EXPECT_EQ(fila.mid(60, 10), "223       ");
}

TEST_P(FRMDatosGeneralesTest, LasOpcionesDeAuditoriaSonDeSuper) {
    // A user other than SUPER gets both audit check boxes disabled.
    Sesion().UsuarioActual = "JUAN    512345678";
    Abre();
    EXPECT_FALSE(f->CHKAuditoria->isEnabled());
    EXPECT_FALSE(f->CHKDatos->isEnabled());
    f.reset();
    Sesion().UsuarioActual = "SUPER";
    Abre();
    ASSERT_TRUE(f->CHKAuditoria->isEnabled());
    ASSERT_TRUE(f->CHKDatos->isChecked());
    f->TABDatos->setCurrentIndex(FRMDatosGenerales::kOpciones);
    // Unchecking auditing also unchecks the data option, and both parameters end false after
    // accepting.
    Clic(f->CHKAuditoria);
    EXPECT_FALSE(f->CHKDatos->isChecked());
    Clic(f->CMDAceptar);
    EXPECT_FALSE(Sesion().Parametros.GeneraAuditoria);
    EXPECT_FALSE(Sesion().Parametros.AuditaDatos);
}

TEST_P(FRMDatosGeneralesTest, F2BuscaCuentasYElDobleClicPoneHoy) {
    Abre();
    f->TABDatos->setCurrentIndex(FRMDatosGenerales::kFechas);
    const struct {
        int campo;
        ConsultaCodigos consulta;
    } casos[] = {{0, ConsultaCodigos::Cuentas}, {5, ConsultaCodigos::CuentasPresupuesto}};
    for (const auto& c : casos) {
        // A fresh fake for each case keeps its request list to the one F2 press.
        ConsultasFingidas consultas;
        // The fake answers with a code padded to 12. The field shows it trimmed, and it is stored
        // padded again.
        consultas.respuesta = {QString("410101001").leftJustified(12)};
        f->TXTCuenta[size_t(c.campo)]->setFocus();
        QTest::keyClick(f->TXTCuenta[size_t(c.campo)], Qt::Key_F2);
        ASSERT_EQ(consultas.pedidos.size(), 1u);
        EXPECT_EQ(consultas.pedidos[0].consulta, c.consulta);
        EXPECT_EQ(f->TXTCuenta[size_t(c.campo)]->text(), "410101001");
    }
    f->TXTFecha[2]->setFocus();
    QTest::mouseDClick(f->TXTFecha[2], Qt::LeftButton);
    EXPECT_EQ(f->TXTFecha[2]->ValorFecha(), QDate::currentDate());
    Clic(f->CMDAceptar);
    // The two account fields land at offsets 30 and 85 of CG00109, and the date double-clicked to
    // today at offset 20 of CG00107, as yyyyMMdd.
    EXPECT_EQ(LeeTabla("CG00109", cn()).mid(30, 12), QString("410101001").leftJustified(12));
    EXPECT_EQ(LeeTabla("CG00109", cn()).mid(85, 12), QString("410101001").leftJustified(12));
    EXPECT_EQ(LeeTabla("CG00107", cn()).mid(20, 8), QDate::currentDate().toString("yyyyMMdd"));
}

TEST_P(FRMDatosGeneralesTest, UnaFechaAMedioEscribirVuelveASuCampo) {
    const std::map<QString, QString> antes = Filas();
    Abre();
    f->TABDatos->setCurrentIndex(FRMDatosGenerales::kFechas);
    // "3112" is only part of a date, so leaving the field gives "Fecha Inválida" and sends focus
    // back to it.
    Teclea(f->TXTFecha[1], "3112");
    f->TXTCuenta[0]->setFocus();
    ASSERT_EQ(port.Textos(), QStringList{"Fecha Inválida"});
    EXPECT_EQ(QApplication::focusWidget(), f->TXTFecha[1]);
    // From another tab, "&Aceptar" comes back to it and writes nothing.
    f->TABDatos->setCurrentIndex(FRMDatosGenerales::kEmpresa);
    // Aceptar from the company tab returns to the dates tab and leaves every row as it was.
    Clic(f->CMDAceptar);
    EXPECT_EQ(f->TABDatos->currentIndex(), FRMDatosGenerales::kFechas);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Filas(), antes);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMDatosGeneralesTest);

} // namespace prueba_datos_generales
