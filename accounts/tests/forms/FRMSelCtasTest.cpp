/*
 * Tests the account-selection and standard-texts form, then the add-on programs form, against
 * their stored settings rows. Each test opens the form, types into it or selects rows, presses its
 * buttons and reads the fixed-layout row back by key. List lines, messages and queued Yes/No
 * answers come from the shared table-form fixture. The selection tests check that bytes the form
 * does not show survive a save, that Generar asks one code query and numbers new rows after the
 * last sequence, and that texts are cut to fifty characters. The add-on tests check the stored
 * layout and which files are accepted as programs.
 */
#include "accounts/forms/FRMSelCtas.h"
#include "accounts/forms/FRMOtros.h"
#include "accounts/tests/forms/PruebaFormularioTablas.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/ConsultasFingidas.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using FRMSelCtasTest = PruebaFormularioTablas<FRMSelCtas>;

TEST_P(FRMSelCtasTest, UnGrupoDeClaveCortaSeMuestraYGrabaSinCorrerse) {
    // Group "1", sequence "5": the key is stored as "CG7211 5".
    QString almacenada =
        QString("110101").leftJustified(13) + "E" + QString(6, u' ') + "S" + QString(10, u' ') + "ajeno";
    // A second row, of group 01, comes first in the list.
    Inserta("CG7211 5", almacenada);
    Inserta("CG7210107", "2101");
    Abre();
    EXPECT_EQ(f->windowTitle(), "Selección de Cuentas/Textos");
    ASSERT_EQ(f->TABTablas->count(), 2);
    EXPECT_EQ(Lineas(), (QStringList{"0107 2101", "1 5  110101       E      S          ajeno"}));
    Elige(1);
    EXPECT_EQ(f->TXTGrupo->text(), "1");
    EXPECT_EQ(f->TXTSecuencia->text(), "5");
    EXPECT_EQ(f->TXTCuenta->text(), "110101");
    // The stored E shows as currency option 1, and S as the budget box checked.
    EXPECT_EQ(f->OPTMoneda->Valor(), 1);
    EXPECT_TRUE(f->CHKPresupuesto->isChecked());
    Captura("seleccion-cuentas.png");
    // Saved untouched: byte-exact, and no second row.
    Pulsa(f->CMDAceptar);
    // The row saved untouched equals the stored text padded to kLargoFuncion, including the
    // trailing ajeno.
    EXPECT_EQ(LeeTabla("CG7211 5", cn()), almacenada.leftJustified(kLargoFuncion));
    EXPECT_EQ(f->LSTTabla->count(), 2);
    EXPECT_TRUE(f->TXTGrupo->text().isEmpty()); // cleared after the save
    EXPECT_EQ(f->LSTTabla->currentRow(), 1);    // the same place selected again

    // A new row typed: local currency, books.
    Teclea(f->TXTGrupo, "1");
    Teclea(f->TXTSecuencia, "6");
    Teclea(f->TXTCuenta, "110102");
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla("CG7211 6", cn()).left(21), QString("110102").leftJustified(13) + "L      N");

    // "&Eliminar" asks, No preselected; Yes deletes the row the fields name.
    Elige(1);
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla("CG7211 5", cn()).isEmpty());
    EXPECT_EQ(Mensajes(), QStringList{"Pregunta|Selección de Cuentas|Confirma la eliminación ?"});
}

// Generar numbers new rows after the highest sequence of the typed group, using the currency and
// budget controls for every row.
TEST_P(FRMSelCtasTest, GenerarPideVariasCuentasYEscribeLasSecuenciasSiguientes) {
    Inserta("CG7210107", "OTRA");
    Abre();
    Teclea(f->TXTGrupo, "01");
    Pulsa(f->OPTMoneda->Opcion(1));
    Pulsa(f->CHKPresupuesto);
    ConsultasFingidas consultas;
    consultas.respuesta = {QString("P1").leftJustified(12), QString("P2").leftJustified(12),
                           QString("P3").leftJustified(12)};
    // The question answered No: nothing is asked of the query.
    port.respuestas = {false};
    // Answered No, Generar stops before any query.
    Pulsa(f->CMDGenera);
    EXPECT_TRUE(consultas.pedidos.empty());
    port.respuestas = {true};
    // durante runs while the query is open and checks that Generar is disabled meanwhile.
    consultas.durante = [&] { EXPECT_FALSE(f->CMDGenera->isEnabled()); };
    Pulsa(f->CMDGenera);
    ASSERT_EQ(consultas.pedidos.size(), 1u);
    // One query for budget accounts in mode SV, after which Generar is enabled again.
    EXPECT_EQ(consultas.pedidos[0].consulta, ConsultaCodigos::CuentasPresupuesto);
    EXPECT_EQ(consultas.pedidos[0].modo, "SV");
    EXPECT_TRUE(f->CMDGenera->isEnabled());
    // Sequence 07 already exists in group 01, so the three chosen accounts take 08, 09 and 10.
    // Each 12-character answer starts a 13-character slot, followed by E and S from the controls.
    const QString esperadas[][2] = {{"CG7210108", "P1"}, {"CG7210109", "P2"}, {"CG7210110", "P3"}};
    for (const auto& e : esperadas)
        EXPECT_EQ(LeeTabla(e[0], cn()).left(21), e[1].leftJustified(13) + "E      S") << e[0].toStdString();
    EXPECT_EQ(f->LSTTabla->count(), 4);
    // Two messages in all, one question for each Generar press.
    EXPECT_EQ(Mensajes().size(), 2);
}

TEST_P(FRMSelCtasTest, TextosStandard) {
    Inserta("CG7311", "UNO");
    Abre();
    f->TABTablas->setCurrentIndex(1);
    // The code is listed padded ahead of its text.
    EXPECT_EQ(Lineas(), QStringList{"1   UNO"});
    Elige(0);
    EXPECT_EQ(f->TXTCodigo->text(), "1");
    EXPECT_EQ(f->TXTTexto->text(), "UNO");
    Teclea(f->TXTTexto, "UNO BIS");
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla("CG7311", cn()).trimmed(), "UNO BIS");

    // A blank code writes nothing.
    Teclea(f->TXTTexto, "SIN CODIGO");
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(f->LSTTabla->count(), 1);
    // Sixty characters typed, fifty kept.
    Teclea(f->TXTCodigo, "002");
    Teclea(f->TXTTexto, QString(60, u'X'));
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla("CG731002", cn()).trimmed(), QString(50, u'X'));
    EXPECT_EQ(f->LSTTabla->count(), 2);
    EXPECT_TRUE(port.registros.empty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMSelCtasTest);

using FRMOtrosTest = PruebaFormularioTablas<FRMOtros>;

// Saving a program marks the form modified. The row stores a 30-character description followed by
// the command line as typed, under the sequence right-justified to two places.
TEST_P(FRMOtrosTest, ProgramasDeComplementos) {
    Abre();
    EXPECT_EQ(f->windowTitle(), "Varios");
    EXPECT_FALSE(f->Modificado());
    Teclea(f->TXTSecuencia, "3");
    Teclea(f->TXTDescripcion, "Planilla");
    Teclea(f->TXTPrograma, "/usr/bin/hoja %P%datos");
    Pulsa(f->CMDAceptar);
    const QString fila = LeeTabla("CG461 3", cn());
    EXPECT_EQ(fila.left(30), QString("Planilla").leftJustified(30));
    EXPECT_EQ(fila.mid(30).trimmed(), "/usr/bin/hoja %P%datos");
    EXPECT_TRUE(f->Modificado());
    EXPECT_EQ(Lineas(),
              QStringList{" 3 " + QString("Planilla").leftJustified(30) + "/usr/bin/hoja %P%datos"});
    // Reselecting loads all three fields, and Eliminar answered Yes removes the row.
    Elige(0);
    EXPECT_EQ(f->TXTSecuencia->text(), "3");
    EXPECT_EQ(f->TXTDescripcion->text(), "Planilla");
    EXPECT_EQ(f->TXTPrograma->text(), "/usr/bin/hoja %P%datos");
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla("CG461 3", cn()).isEmpty());
    EXPECT_EQ(Mensajes(), QStringList{"Pregunta|Complementos|Confirma la eliminación ?"});
}

TEST_P(FRMOtrosTest, ElProgramaElegidoPasaALaLineaDeComando) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString texto = dir.filePath("notas.txt"), programa = dir.filePath("mi prog");
    for (const QString& a : {texto, programa}) {
        QFile arch(a);
        ASSERT_TRUE(arch.open(QIODevice::WriteOnly));
    }
    // Only the second file is made executable by its owner.
    ASSERT_TRUE(QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    Abre();
    // A file that is not executable is refused with a message titled Varios, and the field stays
    // empty.
    f->UsaPrograma(texto);
    EXPECT_TRUE(f->TXTPrograma->text().isEmpty());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, "Varios");
    f->UsaPrograma(programa);
    // An executable file is written in double quotes, and the focus moves to Aceptar.
    EXPECT_EQ(f->TXTPrograma->text(), QString("\"") + programa + "\"");
    EXPECT_EQ(QApplication::focusWidget(), f->CMDAceptar);

    // Through "E&xaminar...": any file may be picked in the dialog.
    f->TXTPrograma->clear();
    // AlAbrir answers the next file dialog by selecting the program and accepting it.
    AlAbrir<QFileDialog>([=](QFileDialog& d) {
        d.selectFile(programa);
        static_cast<QDialog&>(d).accept();
    });
    Pulsa(f->CMDExaminar);
    EXPECT_EQ(f->TXTPrograma->text(), QString("\"") + programa + "\"");
}

// Instantiates the parameterised suite; gtest runs TEST_P cases only once their suite is
// instantiated.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMOtrosTest);

} // namespace
