/*
 * Drives the account-structure editor. One tab shows the structures and the other shows the lines
 * of the selected structure. Both share the single list LSTTabla and the Aceptar, Copiar and
 * Eliminar buttons. The fixture opens a fresh form for each test: Lista reads the visible rows,
 * Elige clicks a row as a user would, and Teclea replaces a field's text by typing. The single
 * test runs in strict order, since each step depends on the structures and lines the previous one
 * left.
 */
#include "assets/forms/FRMEstrCtas.h"
#include "assets/FormatosAsientoAF.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/forms/CampoTexto.h"
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

class FormEstrCtas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        f = std::make_unique<FRMEstrCtas>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override {
        f.reset();
        PruebaConBase::TearDown();
    }
    QStringList Lista() {
        QStringList l;
        for (int i = 0; i < f->LSTTabla->count(); ++i)
            l << f->LSTTabla->item(i)->text();
        return l;
    }
    // A click on a line of the list, as the person chooses it.
    void Elige(int fila) {
        const QRect r = f->LSTTabla->visualItemRect(f->LSTTabla->item(fila));
        QTest::mouseClick(f->LSTTabla->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clearing first makes the typed text replace what a previous selection filled in, instead of
    // adding to it.
    void Teclea(CampoTexto* campo, const QString& texto) {
        campo->clear();
        QTest::keyClicks(campo, texto);
    }
    std::unique_ptr<FRMEstrCtas> f;
};

// A structure typed in with two lines is what the entries then read; the lines tab lists only
// the chosen structure's lines and coming back re-selects it; "C&opiar" makes a new structure
// with the same lines and refuses a code in use; "&Eliminar" takes a line, then a structure.
TEST_P(FormEstrCtas, EstructuraRenglonesCopiaYBaja) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Estructuras de Cuentas"));
    EXPECT_EQ(f->TABTablas->tabText(0), QStringLiteral("&Estructuras"));
    EXPECT_EQ(f->TABTablas->tabText(1), QStringLiteral("&Renglones"));
    // Structure 9 is entered before 1 to show that the list sorts by code, shown padded to three
    // digits.
    Teclea(f->TXTEstructura, QStringLiteral("9"));
    Teclea(f->TXTTexto, QStringLiteral("Otra"));
    f->CMDAceptar->click();
    Teclea(f->TXTEstructura, QStringLiteral("1"));
    Teclea(f->TXTTexto, QStringLiteral("Planta"));
    f->CMDAceptar->click();
    EXPECT_EQ(Lista(), QStringList({QStringLiteral("001 Planta"), QStringLiteral("009 Otra")}));
    // A stored structure empties the code field.
    EXPECT_TRUE(f->TXTEstructura->text().isEmpty());

    Elige(0);
    EXPECT_EQ(f->TXTEstructura->text(), QStringLiteral("001"));
    EXPECT_EQ(f->TXTTexto->text(), QStringLiteral("Planta"));
    f->TABTablas->setCurrentIndex(FRMEstrCtas::Renglones);
    // While on Renglones the structures tab is disabled, so the selected structure cannot change
    // under its lines.
    EXPECT_FALSE(f->TABTablas->widget(FRMEstrCtas::Estructuras)->isEnabled());
    EXPECT_TRUE(Lista().isEmpty());
    const std::pair<const char*, const char*> renglones[] = {{"1", "60"}, {"2", "30"}};
    for (const auto& [renglon, porcentaje] : renglones) {
        Teclea(f->TXTRenglon, QLatin1String(renglon));
        Teclea(f->TXTCuenta, QStringLiteral("5200"));
        Teclea(f->TXTCCosto, QLatin1String(*renglon == '1' ? "*" : "ADM"));
        Teclea(f->TXTPorcentaje, QLatin1String(porcentaje));
        f->CMDAceptar->click();
    }
    ASSERT_EQ(Lista().size(), 2);
    // Each line row is laid out as the three-digit line, the account padded to 19, the cost centre
    // padded to 20 and the percentage right-aligned in 6.
    EXPECT_EQ(Lista()[1], QStringLiteral("002 ") + QStringLiteral("5200").leftJustified(19) +
                              QStringLiteral("ADM").leftJustified(20) + QStringLiteral("    30"));
    const std::vector<LineaEstructuraAF> leidas = LeeEstructuraAF(QStringLiteral("001"), cn());
    ASSERT_EQ(leidas.size(), 2u);
    EXPECT_EQ(leidas[0].ccosto, QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(leidas[1].porcentaje, 30);
    // A percentage that is not a number is refused where it was typed.
    Teclea(f->TXTRenglon, QStringLiteral("3"));
    Teclea(f->TXTPorcentaje, QStringLiteral("x"));
    f->CMDAceptar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Porcentaje Invalido"));
    EXPECT_EQ(Lista().size(), 2);

    // Choosing a line fills the fields; "&Eliminar" asks and takes only that line.
    Elige(1);
    EXPECT_EQ(f->TXTRenglon->text(), QStringLiteral("002"));
    EXPECT_EQ(f->TXTCCosto->text(), QStringLiteral("ADM"));
    EXPECT_EQ(f->TXTPorcentaje->text(), QStringLiteral("30"));
    // The yes is queued before the click so that the confirmation question takes it.
    port.respuestas = {true};
    f->CMDEliminar->click();
    EXPECT_EQ(Lista().size(), 1);

    f->TABTablas->setCurrentIndex(FRMEstrCtas::Estructuras);
    // Coming back to the structures tab re-selects the structure whose lines were shown.
    EXPECT_EQ(f->LSTTabla->currentRow(), 0);
    EXPECT_EQ(f->TXTEstructura->text(), QStringLiteral("001"));

    // Code 9 is already in use, so the copy is refused and focus goes back to the code.
    Teclea(f->TXTEstructura, QStringLiteral("9"));
    f->CMDCopiar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Ya existe la estructura"));
    EXPECT_EQ(f->focusWidget(), f->TXTEstructura);
    Teclea(f->TXTEstructura, QStringLiteral("2"));
    Teclea(f->TXTTexto, QStringLiteral("Copia"));
    f->CMDCopiar->click();
    EXPECT_EQ(Lista(), QStringList({QStringLiteral("001 Planta"), QStringLiteral("002 Copia"),
                                    QStringLiteral("009 Otra")}));
    // The copy carries the single line left on structure 001.
    EXPECT_EQ(LeeEstructuraAF(QStringLiteral("002"), cn()).size(), 1u);

    Elige(0);
    port.respuestas = {true};
    f->CMDEliminar->click();
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Confirma la eliminación ?"));
    EXPECT_EQ(port.registros.back().titulo, QStringLiteral("Estructuras"));
    EXPECT_EQ(Lista(), QStringList({QStringLiteral("002 Copia"), QStringLiteral("009 Otra")}));
    // Removing a structure also removes its lines.
    EXPECT_TRUE(LeeEstructuraAF(QStringLiteral("001"), cn()).empty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormEstrCtas);
} // namespace
