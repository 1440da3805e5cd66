/*
 * Tests drive the modal form that keeps five tables of fixed-width records, one per tab, each
 * stored under a prefix plus the typed code: CG011 for voucher codes, CG021 for cost-centre
 * groupings, CG151 for cost-centre titles and CG221 for business-area groupings. The field arrays
 * TXTCodigo, TXTNombre, CHKCierra and TXTCuenta are indexed by tab, and LSTTabla lists the records
 * of the current tab. Elige loads a line into the fields, Aceptar writes and reloads, and Eliminar
 * asks before deleting. Records are checked by position after LeeTabla, and rows are seeded
 * beforehand with Inserta.
 */
#include "accounts/forms/FRMCompCostos.h"
#include "accounts/tests/forms/PruebaFormularioTablas.h"
#include "data/Ejecucion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/ConsultasFingidas.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Fixture whose SetUp fixes the code lengths that the grouping tabs take as their field widths.
class FRMCompCostosTest : public PruebaFormularioTablas<FRMCompCostos> {
protected:
    void SetUp() override {
        PruebaFormularioTablas::SetUp();
        // The lengths are strings: LongitudCCosto "2" becomes tab 1's max length and
        // LongitudANegocio "3" becomes tab 3's, as the case table in
        // PestaniasDeAgrupamientosYTitulos checks.
        Sesion().Parametros.LongitudCCosto = QStringLiteral("2");
        Sesion().Parametros.LongitudANegocio = QStringLiteral("3");
    }
};

TEST_P(FRMCompCostosTest, AltaModificacionYBajaDeUnComprobante) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Códigos de Comprobante/Centros de Costo/Areas de Negocio"));
    EXPECT_TRUE(f->isModal());
    ASSERT_EQ(f->TABTablas->count(), 5);
    EXPECT_EQ(f->TABTablas->tabText(0), QStringLiteral("Có&digos de Comprobante"));
    EXPECT_EQ(f->TABTablas->tabText(4), QStringLiteral("Títu&los A.Negoc."));
    EXPECT_EQ(f->OPTClase->Valor(), 0); // "N" until another is chosen
    EXPECT_EQ(f->LSTTabla->count(), 0);

    // The third character is dropped, so the stored key is CG011FC.
    Teclea(f->TXTCodigo[0], QStringLiteral("FCX")); // two characters at most
    Teclea(f->TXTNombre[0], QStringLiteral("Factura"));
    Teclea(f->TXTAjuste, QStringLiteral("F"));
    Pulsa(f->OPTClase->Opcion(1));
    Teclea(f->TXTCopias, QStringLiteral("2"));
    Pulsa(f->CHKSet[2]);
    Pulsa(f->CMDAceptar);

    QString fila = LeeTabla(QStringLiteral("CG011FC"), cn());
    ASSERT_FALSE(fila.isEmpty());
    EXPECT_EQ(fila.left(7), QStringLiteral("Factura"));
    // mid(29, 2) holds the adjustment letter typed above and the class letter chosen by option 1;
    // both are F here.
    EXPECT_EQ(fila.mid(29, 2), QStringLiteral("FF"));
    EXPECT_EQ(fila.mid(32, 1), QStringLiteral("2"));
    // Nine set flags start at index 34, and CHKSet[2] is the third of them, hence the S in third
    // place.
    EXPECT_EQ(fila.mid(34, 9), QStringLiteral("NNSNNNNNN"));
    // Cleared for the next code, and the list shows the new one.
    EXPECT_TRUE(f->TXTCodigo[0]->text().isEmpty());
    EXPECT_EQ(f->OPTClase->Valor(), 0);
    EXPECT_FALSE(f->CHKSet[2]->isChecked());
    ASSERT_EQ(f->LSTTabla->count(), 1);
    // Each list line is the code padded to three columns followed by the trimmed record.
    EXPECT_EQ(f->LSTTabla->item(0)->text(), QStringLiteral("FC ") + fila.trimmed());
    // RolClave carries the full key, so a picked line maps back to its record even when the code
    // is short.
    EXPECT_EQ(f->LSTTabla->item(0)->data(EditorListaTabla::RolClave).toString(), QStringLiteral("CG011FC"));

    // Another workstation put something beyond the form's positions; the update keeps it.
    PoneCampo(fila, 60, 3, QStringLiteral("XYZ"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG011FC"), fila, cn()));
    Elige(0);
    EXPECT_EQ(f->TXTCodigo[0]->text(), QStringLiteral("FC"));
    EXPECT_EQ(f->TXTNombre[0]->text(), QStringLiteral("Factura"));
    EXPECT_EQ(f->OPTClase->Valor(), 1);
    EXPECT_EQ(f->TXTCopias->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->CHKSet[2]->isChecked());
    Teclea(f->TXTNombre[0], QStringLiteral("Factura A"));
    Pulsa(f->CMDAceptar);
    fila = LeeTabla(QStringLiteral("CG011FC"), cn());
    // The trailing space shows the name is padded to its width and does not run into the next
    // field.
    EXPECT_EQ(fila.left(10), QStringLiteral("Factura A "));
    EXPECT_EQ(fila.mid(59, 3), QStringLiteral("XYZ"));
    // Still one line: saving an existing code updates its record and adds no new one.
    EXPECT_EQ(f->LSTTabla->count(), 1);

    // "&Eliminar": No keeps it, Yes deletes it; the question names the code.
    Elige(0);
    port.respuestas = {false};
    Pulsa(f->CMDEliminar);
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty());
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty());
    EXPECT_EQ(f->LSTTabla->count(), 0);
    EXPECT_EQ(Mensajes(),
              QStringList({QStringLiteral("Pregunta|Códigos de Comprobante|Confirma la eliminación ?\nFC"),
                           QStringLiteral("Pregunta|Códigos de Comprobante|Confirma la eliminación ?\nFC")}));
}

TEST_P(FRMCompCostosTest, LaFilaElegidaDaSuClaveAunqueElCodigoSeaCorto) {
    Inserta(QStringLiteral("CG011F"), QStringLiteral("Uno").leftJustified(30) + u'P');
    Inserta(QStringLiteral("CG011FC"), QStringLiteral("Dos").leftJustified(30) + u'F');
    Abre();
    ASSERT_EQ(Lineas(),
              QStringList({QStringLiteral("F  ") + QStringLiteral("Uno").leftJustified(30) + u'P',
                           QStringLiteral("FC ") + QStringLiteral("Dos").leftJustified(30) + u'F'}));
    Elige(0);
    EXPECT_EQ(f->TXTCodigo[0]->text(), QStringLiteral("F"));
    EXPECT_EQ(f->TXTNombre[0]->text(), QStringLiteral("Uno"));
    // P in position 30 maps to class option 2, just as F mapped to option 1 above.
    EXPECT_EQ(f->OPTClase->Valor(), 2);
    Captura(QStringLiteral("comprobantes.png"));
    // Saving the one-character code updates its row.
    Teclea(f->TXTNombre[0], QStringLiteral("Uno bis"));
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla(QStringLiteral("CG011F"), cn()).left(7), QStringLiteral("Uno bis"));
    EXPECT_TRUE(port.registros.empty());
    // After the reload the same line stays selected.
    EXPECT_EQ(f->LSTTabla->currentRow(), 0);
}

// Each line pads its code to the field's max length plus one: 2 gives "01 ", 3 gives "001 " and 11
// gives "0101" padded to 12.
TEST_P(FRMCompCostosTest, PestaniasDeAgrupamientosYTitulos) {
    Inserta(QStringLiteral("CG02101"),
            QStringLiteral("Administración").leftJustified(30) + QStringLiteral("S 110101"));
    Inserta(QStringLiteral("CG1510101"), QStringLiteral("Sucursal Norte"));
    Inserta(QStringLiteral("CG221001"), QStringLiteral("Comercial"));
    Abre();
    const struct {
        int pestania;
        int largoCodigo;
        QString linea;
    } casos[] = {
        {1, 2,
         QStringLiteral("01 ") + QStringLiteral("Administración").leftJustified(30) +
             QStringLiteral("S 110101")},
        {2, 11, QStringLiteral("0101").leftJustified(12) + QStringLiteral("Sucursal Norte")},
        {3, 3, QStringLiteral("001 Comercial")},
        {4, 11, QString()},
    };
    for (const auto& c : casos) {
        f->TABTablas->setCurrentIndex(c.pestania);
        EXPECT_EQ(f->TXTCodigo[size_t(c.pestania)]->maxLength(), c.largoCodigo) << c.pestania;
        EXPECT_EQ(Lineas().join(u'|'), c.linea) << c.pestania;
    }

    f->TABTablas->setCurrentIndex(1);
    Elige(0);
    EXPECT_EQ(f->TXTCodigo[1]->text(), QStringLiteral("01"));
    // S at index 30 of the grouping record sets the close check, and the account starting at index
    // 32 fills TXTCuenta and enables it.
    EXPECT_TRUE(f->CHKCierra[1]->isChecked());
    EXPECT_TRUE(f->TXTCuenta[1]->isEnabled());
    EXPECT_EQ(f->TXTCuenta[1]->text(), QStringLiteral("110101"));
    // Clearing the check disables the accounts, but what they hold is still saved.
    Pulsa(f->CHKCierra[1]);
    EXPECT_FALSE(f->TXTCuenta[1]->isEnabled());
    EXPECT_FALSE(f->TXTCuentaP[1]->isEnabled());
    Pulsa(f->CMDAceptar);
    const QString fila = LeeTabla(QStringLiteral("CG02101"), cn());
    // The close flag turns N while the disabled account text is written back unchanged.
    EXPECT_EQ(fila.mid(30, 1), QStringLiteral("N"));
    EXPECT_EQ(fila.mid(32, 6), QStringLiteral("110101"));

    // A new title under the cost centres' tab.
    f->TABTablas->setCurrentIndex(2);
    Teclea(f->TXTCodigo[2], QStringLiteral("010101"));
    Teclea(f->TXTNombre[2], QStringLiteral("Deposito"));
    Pulsa(f->CMDAceptar);
    // The key joins CG151 with the six-digit title, and the list now holds 0101 and 010101.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG151010101"), cn()).trimmed(), QStringLiteral("Deposito"));
    EXPECT_EQ(f->LSTTabla->count(), 2);
    // Switching tabs clears what was typed.
    Teclea(f->TXTCodigo[2], QStringLiteral("99"));
    f->TABTablas->setCurrentIndex(0);
    f->TABTablas->setCurrentIndex(2);
    EXPECT_TRUE(f->TXTCodigo[2]->text().isEmpty());
}

// With a business-area length of "0", tab 3 refuses to write, and its message names the missing
// parameter under the business-area title.
TEST_P(FRMCompCostosTest, SinLongitudDeAgrupamientoLoDiceYNoGraba) {
    Sesion().Parametros.LongitudANegocio = QStringLiteral("0");
    Abre();
    f->TABTablas->setCurrentIndex(3);
    Teclea(f->TXTCodigo[3], QStringLiteral("01"));
    Teclea(f->TXTNombre[3], QStringLiteral("Norte"));
    Pulsa(f->CMDAceptar);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG22101"), cn()).isEmpty());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("LongitudANegocio")));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Areas de Negocio"));
    EXPECT_EQ(f->TXTCodigo[3]->text(), QStringLiteral("01")); // kept, to try again
    // The cost centres' groupings have their length: written.
    f->TABTablas->setCurrentIndex(1);
    Teclea(f->TXTCodigo[1], QStringLiteral("01"));
    Teclea(f->TXTNombre[1], QStringLiteral("Admin"));
    Pulsa(f->CMDAceptar);
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG02101"), cn()).isEmpty());
}

TEST_P(FRMCompCostosTest, LasCuentasDelAgrupamientoAbrenSusConsultas) {
    Abre();
    f->TABTablas->setCurrentIndex(3);
    // Checking the close flag enables both account fields; clearing it disables them, as the
    // previous test shows.
    Pulsa(f->CHKCierra[3]);
    const struct {
        CampoTexto* campo;
        ConsultaCodigos consulta;
        const char* codigo;
    } casos[] = {{f->TXTCuenta[3], ConsultaCodigos::Cuentas, "110101"},
                 {f->TXTCuentaP[3], ConsultaCodigos::CuentasPresupuesto, "P1"}};
    for (const auto& c : casos) {
        ConsultasFingidas consultas;
        consultas.respuesta = {QString::fromLatin1(c.codigo)};
        Q_EMIT c.campo->customContextMenuRequested({});
        ASSERT_EQ(consultas.pedidos.size(), 1u);
        EXPECT_EQ(consultas.pedidos[0].consulta, c.consulta);
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.codigo));
    }
}

// Insert on the list moves the focus to the code field of the current tab, ready for a new entry.
TEST_P(FRMCompCostosTest, TeclasDeLaLista) {
    Inserta(QStringLiteral("CG011FC"), QStringLiteral("Factura"));
    Abre();
    Elige(0);
    f->LSTTabla->setFocus();
    QTest::keyClick(f->LSTTabla, Qt::Key_Insert);
    EXPECT_EQ(QApplication::focusWidget(), f->TXTCodigo[0]);
    // Delete in the list asks for the code the fields show.
    f->LSTTabla->setFocus();
    port.respuestas = {true};
    QTest::keyClick(f->LSTTabla, Qt::Key_Delete);
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Confirma la eliminación ?\nFC"));
    // A blank code writes nothing.
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(f->LSTTabla->count(), 0);
}

// Instantiates this parameterised suite for every product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMCompCostosTest);

} // namespace
