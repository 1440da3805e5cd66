/*
 * Exercises the report editors over a company holding account 11001 "Caja", once per database
 * product: the header, row and sequence form, the separate row editor and the balance titles. Each
 * fixture types through the keyboard with Teclea and reads back fixed-width records keyed "CGRE1
 * 5" plus a suffix. That suffix is the three-digit row followed by the two-digit sequence, so
 * 00000 holds the header, 00100 row 1 and 00101 its first sequence. Questions take their answers
 * from port.respuestas, No when it is empty, and every shown message is kept in port.registros for
 * the checks.
 */
#include "reports/forms/FRMReportes.h"
#include "accounts/ListaTabla.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "reports/ReporteEdicion.h"
#include "reports/forms/FRMReportesReng.h"
#include "reports/forms/FRMTitBce.h"
#include "ui/forms/CampoTexto.h"
#include "ui/tests/support/PruebaFormulario.h"
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace formularios_reportes {

// The report editors over a company with the account 11001 "Caja".
template <class F> class PruebaEditorReportes : public PruebaFormulario<F> {
protected:
    // The asserts end SetUp on failure, so no test runs over a company missing its tables or its
    // account.
    void SetUp() override {
        PruebaFormulario<F>::SetUp();
        ASSERT_TRUE(CreaFaltantes(this->cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, "
                                      "SALDOEXTR) VALUES ('11001', 'Caja', 'S', 0, 0)"),
                       this->cn()));
    }
    // Types `texto` into `campo` from the keyboard, replacing what it held, and leaves it with Tab.
    void Teclea(QWidget* campo, const QString& texto) {
        // Ctrl+A then Delete empties the field; leaving by Tab lets the form react on exit as it
        // would for a user.
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
    // Report code "5" is kept as " 5", one character padded with a leading blank, so Fila("00100")
    // reads key "CGRE1 500100".
    QString Fila(const char* sufijo) {
        return LeeTabla(QStringLiteral("CGRE1 5") + QLatin1String(sufijo), this->cn());
    }
};

using EditorReportes = PruebaEditorReportes<FRMReportes>;
using EditorRenglones = PruebaEditorReportes<FRMTitBce>; // the company; the row editor is built apart

// Header, row and sequence from the keyboard, with their checks; then the deletions and the copy.
TEST_P(EditorReportes, EncabezadoRenglonYSecuencia) {
    FRMReportes& r = Abre();
    Teclea(r.TXTCodigo, QStringLiteral("5"));
    Teclea(r.TXTNombre, QStringLiteral("CINCO"));
    Teclea(r.TXTTitulo[0], QStringLiteral("BALANCE"));
    Teclea(r.TXTTitulo[4], QStringLiteral("RUBRO"));
    r.TablaColumnas->setFocus();
    r.TablaColumnas->setCurrentCell(0, 0);
    // F2 opens the cell's editor and gives it focus, hence the keys go to focusWidget;
    // processEvents lets the editor commit after Tab.
    QTest::keyClick(r.TablaColumnas, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "SALDO");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    // Neither side ticked: nothing is written.
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(Fila("00000").isEmpty());
    EXPECT_EQ(r.PanelActual(), FRMReportes::Panel::Encabezado);
    // Ticking one side by Space makes the header acceptable.
    r.CHKContable->setFocus();
    QTest::keyClick(r.CHKContable, Qt::Key_Space);
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    // The name padded to 24 columns, then "SN".
    EXPECT_EQ(Fila("00000").left(26), QStringLiteral("CINCO                   SN"));
    EXPECT_TRUE(Fila("00003").startsWith(QStringLiteral("RUBRO")));
    EXPECT_TRUE(Fila("00004").startsWith(QStringLiteral("SALDO")));
    // Nothing is written past the column title.
    EXPECT_TRUE(Fila("00005").isEmpty());
    EXPECT_EQ(r.PanelActual(), FRMReportes::Panel::Renglon);
    EXPECT_EQ(Foco(), QStringLiteral("TXTRenglon"));

    // A month out of 1-24 is refused; the groups are rewritten with two digits.
    Teclea(r.TXTRenglon, QStringLiteral("1"));
    Teclea(r.TXTDescripcion, QStringLiteral("CAJA"));
    // "25" lies outside 1-24: refused with focus back on the months and no row written.
    Teclea(r.TXTMeses, QStringLiteral("1 25"));
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Verifique los meses"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTMeses"));
    EXPECT_TRUE(Fila("00100").isEmpty());
    Teclea(r.TXTMeses, QStringLiteral("1 2"));
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    // "1 2" is rewritten as "0102"; the description fills 30 columns and the months 70, a record
    // of 100.
    EXPECT_EQ(Fila("00100"),
              QStringLiteral("CAJA").leftJustified(30) + QStringLiteral("0102").leftJustified(70));
    EXPECT_EQ(r.TXTMeses->text(), QStringLiteral("0102"));
    EXPECT_EQ(r.PanelActual(), FRMReportes::Panel::Secuencia);
    // A new row starts its sequences at 01.
    EXPECT_EQ(r.TXTSecuencia->text(), QStringLiteral("01"));

    // An account shows its name; a formula goes to its field.
    Teclea(r.TXTCuenta, QStringLiteral("11001"));
    EXPECT_EQ(r.LBLNombreCuenta->text(), QStringLiteral("Caja"));
    Teclea(r.TXTFormula[3], QStringLiteral("+1"));
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    // FormulaSecuencia counts formulas from 1, so TXTFormula[3] is formula 4.
    const SecuenciaReporte s = LeeRegistro(kSecuenciaReporte, Fila("00101"));
    EXPECT_EQ(s.codigo.trimmed(), QStringLiteral("11001"));
    EXPECT_EQ(FormulaSecuencia(s, 4).trimmed(), QStringLiteral("+1"));
    EXPECT_EQ(r.TXTSecuencia->text(), QStringLiteral("02"));

    // A row sum out of range is refused; in range it takes the signs.
    Teclea(r.TXTCuenta, QStringLiteral("R000-001"));
    EXPECT_FALSE(r.TXTFormula[0]->isEnabled());
    Teclea(r.TXTSuma, QStringLiteral("+-"));
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    // Two messages now: the months refusal and this one.
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[1].texto, QStringLiteral("Verifique el rango"));
    EXPECT_EQ(port.registros[1].titulo, QStringLiteral("Error en rango"));
    EXPECT_TRUE(Fila("00102").isEmpty());
    Teclea(r.TXTCuenta, QStringLiteral("R001"));
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(LeeRegistro(kSecuenciaReporte, Fila("00102")).signos.trimmed(), QStringLiteral("+-"));
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/reportes.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        r.grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + QStringLiteral("/reportes.png"));

    // Copying to a taken code is refused; to a free one it copies every row.
    Teclea(r.TXTCopia, QStringLiteral("5"));
    QTest::mouseClick(r.CMDCopiar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("El Reporte 5 ya existe."));
    Teclea(r.TXTCopia, QStringLiteral("C5"));
    QTest::mouseClick(r.CMDCopiar, Qt::LeftButton);
    // A one-character code is padded with a leading blank, hence " 5" against "C5".
    EXPECT_EQ(LeeFilasReporte(QStringLiteral("C5"), cn()).size(),
              LeeFilasReporte(QStringLiteral(" 5"), cn()).size());

    // Deletions ask first; "No", the default, keeps everything.
    Teclea(r.TXTSecuencia, QStringLiteral("01"));
    QTest::mouseClick(r.CMDEliminarSecuencia, Qt::LeftButton);
    EXPECT_FALSE(Fila("00101").isEmpty());
    port.respuestas.push_back(true);
    QTest::mouseClick(r.CMDEliminarSecuencia, Qt::LeftButton);
    EXPECT_TRUE(Fila("00101").isEmpty());
    // Only the chosen sequence goes; 02 stays.
    EXPECT_FALSE(Fila("00102").isEmpty());
    port.respuestas.push_back(true);
    // Deleting the row also takes its sequences 00101-gone and 00102, but never the header.
    QTest::mouseClick(r.CMDEliminarRenglon, Qt::LeftButton);
    EXPECT_EQ(
        port.registros.back().texto,
        QStringLiteral("Al borrar el Renglón tambien se borrarán\r\ntodas las Secuencias. Está Seguro ?"));
    EXPECT_TRUE(Fila("00100").isEmpty());
    EXPECT_TRUE(Fila("00102").isEmpty());
    EXPECT_FALSE(Fila("00000").isEmpty());
    port.respuestas.push_back(true);
    // Deleting the report removes every " 5" record and leaves the copy under C5.
    QTest::mouseClick(r.CMDEliminar, Qt::LeftButton);
    EXPECT_TRUE(LeeFilasReporte(QStringLiteral(" 5"), cn()).empty());
    EXPECT_FALSE(LeeFilasReporte(QStringLiteral("C5"), cn()).empty());
}

// A code with a LIKE wildcard is no report code: nothing is written.
TEST_P(EditorReportes, CodigoConComodinRechazado) {
    FRMReportes& r = Abre();
    // "%" would match every code in a LIKE, so it must be refused.
    Teclea(r.TXTCodigo, QStringLiteral("%"));
    r.CHKContable->setChecked(true);
    QTest::mouseClick(r.CMDAceptar, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("El código del Reporte es de una o dos letras o dígitos."));
    // No key at all under CGRE1 was written.
    EXPECT_TRUE(PrimeraColumna(QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE LIKE 'CGRE1%'"), cn())
                    .isEmpty());
}

// The row editor: a row edited and copied, "...." making one sequence per account picked, and a
// row deleted with its sequences.
TEST_P(EditorRenglones, RenglonesYSecuencias) {
    // Ten blanks put "+1" in the third formula: each formula takes five columns, formula n
    // starting at 5*(n-1).
    ASSERT_TRUE(GrabaRenglon(QStringLiteral(" 5"), 1, {QStringLiteral("CAJA"), {}}, cn()));
    SecuenciaReporte s;
    s.codigo = QStringLiteral("11001");
    s.formulas = QStringLiteral("          +1");
    ASSERT_TRUE(GrabaSecuencia(QStringLiteral(" 5"), 1, 1, s, cn()));
    // Built for report " 5" over the records just written, not through the fixture's form.
    FRMReportesReng g(QStringLiteral(" 5"));
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // Two items: row 1 and its one sequence.
    ASSERT_EQ(g.LSTFilas->count(), 2);
    g.LSTFilas->setCurrentRow(1);
    // Choosing a sequence shows the second tab, choosing a row the first.
    EXPECT_EQ(g.TABDetalle->currentIndex(), 1);
    EXPECT_EQ(g.TXTFormula[2]->text(), QStringLiteral("+1"));
    g.LSTFilas->setCurrentRow(0);
    EXPECT_EQ(g.TABDetalle->currentIndex(), 0);
    Teclea(g.TXTDescripcion, QStringLiteral("CAJA Y BANCOS"));
    QTest::mouseClick(g.CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(Fila("00100").startsWith(QStringLiteral("CAJA Y BANCOS")));

    Teclea(g.TXTNuevo, QStringLiteral("1"));
    QTest::mouseClick(g.CMDCopiar, Qt::LeftButton);
    // Row 1 exists, so the copy is refused.
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("El Renglón 001 ya existe."));
    g.LSTFilas->setCurrentRow(0);
    Teclea(g.TXTNuevo, QStringLiteral("2"));
    QTest::mouseClick(g.CMDCopiar, Qt::LeftButton);
    // Copying row 1 to 2 also copies its sequence to 00201.
    EXPECT_EQ(LeeRegistro(kSecuenciaReporte, Fila("00201")).codigo.trimmed(), QStringLiteral("11001"));
    // Four items: two rows with one sequence each.
    ASSERT_EQ(g.LSTFilas->count(), 4);

    // "....": after the question, one sequence per account, after the row's highest.
    g.LSTFilas->setCurrentRow(1);
    Teclea(g.TXTCCosto, QStringLiteral("ADM"));
    // Stands in for the account picker; it returns the two accounts only when called with libros
    // true.
    g.eligeCuentas = [](QWidget*, bool libros) {
        return libros ? QStringList{QStringLiteral("11002"), QStringLiteral("12001")} : QStringList{};
    };
    QTest::mouseClick(g.CMDCuentas, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Genera Cuentas"));
    // The row's highest sequence was 02, so the two accounts become 02-after ones, 12001 landing
    // at 03, with the typed filter and the formula +1 the selected sequence holds.
    const SecuenciaReporte s3 = LeeRegistro(kSecuenciaReporte, Fila("00103"));
    EXPECT_EQ(s3.codigo.trimmed(), QStringLiteral("12001"));
    EXPECT_EQ(s3.filtro.trimmed(), QStringLiteral("ADM"));
    EXPECT_EQ(FormulaSecuencia(s3, 3).trimmed(), QStringLiteral("+1"));
    // Six items: the four before plus the two new sequences.
    EXPECT_EQ(g.LSTFilas->count(), 6);

    g.LSTFilas->setCurrentRow(0);
    port.respuestas.push_back(true);
    // Deleting row 1 takes all its sequences, leaving row 2 and its sequence.
    QTest::mouseClick(g.CMDEliminar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Renglones"));
    EXPECT_TRUE(Fila("00100").isEmpty());
    EXPECT_TRUE(Fila("00103").isEmpty());
    EXPECT_EQ(g.LSTFilas->count(), 2);
}

// The balance titles by tab: the per-level fields only where the table keeps them.
TEST_P(EditorRenglones, TitulosDeBalance) {
    FRMTitBce& t = Abre();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Títulos de Balance"));
    // Four title tables, one per tab.
    ASSERT_EQ(t.TABTablas->count(), 4);
    Teclea(t.TXTCodigo, QStringLiteral("4"));
    Teclea(t.TXTNombre, QStringLiteral("INGRESOS"));
    // Kept at column 30, right after the 30-column name.
    Teclea(t.TXTSuma, QStringLiteral("SN"));
    QTest::mouseClick(t.CMDAceptar, Qt::LeftButton);
    // Code 4 on tab 0 is kept under CG0314; the same code on tab 1 goes to CG0414, so each tab
    // deletes only its own.
    const QString fila = LeeTabla(QStringLiteral("CG0314"), cn());
    EXPECT_EQ(fila.left(8), QStringLiteral("INGRESOS"));
    EXPECT_EQ(fila.mid(30, 2), QStringLiteral("SN"));
    EXPECT_EQ(t.LSTTitulos[0]->count(), 1);
    t.TABTablas->setCurrentIndex(1);
    // The second tab has no sum field.
    EXPECT_FALSE(t.TXTSuma->isEnabled());
    Teclea(t.TXTCodigo, QStringLiteral("4"));
    Teclea(t.TXTNombre, QStringLiteral("TEXTO DE INGRESOS"));
    QTest::mouseClick(t.CMDAceptar, Qt::LeftButton);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG0414"), cn()).startsWith(QStringLiteral("TEXTO DE INGRESOS")));
    t.TABTablas->setCurrentIndex(0);
    t.LSTTitulos[0]->setCurrentRow(0);
    EXPECT_EQ(t.TXTNombre->text(), QStringLiteral("INGRESOS"));
    QTest::mouseClick(t.CMDEliminar, Qt::LeftButton);
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG0314"), cn()).isEmpty()) << "No is the default";
    port.respuestas.push_back(true);
    QTest::mouseClick(t.CMDEliminar, Qt::LeftButton);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG0314"), cn()).isEmpty());
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG0414"), cn()).isEmpty());
}

// Runs both fixtures' tests once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(EditorReportes);
QMT6_EN_TODOS_LOS_PRODUCTOS(EditorRenglones);

} // namespace formularios_reportes
