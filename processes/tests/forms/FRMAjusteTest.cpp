#include "processes/forms/FRMAjuste.h"
#include "printing/forms/FRMSalida.h"
#include "processes/forms/FRMCtasREI.h"
#include "processes/forms/FRMIngDirecto.h"
#include "processes/tests/PruebaAjuste.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/FRMCalendario.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class FRMAjusteTest : public PruebaAjuste {
protected:
    void SetUp() override {
        PruebaAjuste::SetUp();
        ParametrosGenerales& p = Sesion().Parametros;
        p.AjusteDesde = Dia(2006, 12, 31);
        p.AjusteHasta = Dia(2007, 12, 31);
        p.IngresoDesde = Dia(2007, 1, 1);
        p.IngresoHasta = Dia(2007, 12, 31);
        Cuenta("1101", "AI", "1000");
        Linea(Dia(2006, 12, 31), "1101", "D", "1000");
        Cuenta("5901", "NO");
        port.registros.clear();
    }
    void Abre() {
        f = std::make_unique<FRMAjuste>();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    void TearDown() override {
        f.reset();
        PruebaAjuste::TearDown();
    }
    // On the button's circle: a radio button takes clicks only on its circle and caption.
    static void Marca(QRadioButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void Elige(int opcion) { Marca(f->OPTOpciones->Opcion(opcion - 1)); }
    std::unique_ptr<FRMAjuste> f;
};

// The stored dates at opening, each option's fields, the date and account aids.
TEST_P(FRMAjusteTest, HabilitacionYAyudas) {
    Abre();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ajuste por Inflación"));
    EXPECT_EQ(f->TXTFechaAnt->ValorFecha(), QDate(2006, 12, 31));
    EXPECT_EQ(f->TXTFechaAct->ValorFecha(), QDate(2007, 12, 31));
    struct Caso {
        int opcion;
        bool indice, procedimiento, cierre;
    };
    for (const Caso& c : {Caso{1, true, false, false}, Caso{2, true, true, false},
                          Caso{3, false, false, true}, Caso{4, true, false, false}}) {
        Elige(c.opcion);
        EXPECT_EQ(f->COMIndice->isEnabled(), c.indice) << c.opcion;
        EXPECT_EQ(f->FRAProcedimiento->isEnabled(), c.procedimiento) << c.opcion;
        EXPECT_EQ(f->FRACierre->isEnabled(), c.cierre) << c.opcion;
    }
    Elige(2);
    EXPECT_FALSE(f->TXTCuentaD->isEnabled());
    EXPECT_FALSE(f->CHKMovimientos->isEnabled());
    Marca(f->OPTSalida->Opcion(1));
    EXPECT_TRUE(f->TXTCuentaD->isEnabled());
    EXPECT_TRUE(f->CHKMovimientos->isEnabled());
    f->TXTCuentaD->setText(QStringLiteral("1101"));
    QTest::mouseDClick(f->TXTCuentaH, Qt::LeftButton);
    EXPECT_EQ(f->TXTCuentaH->text(), QStringLiteral("1101"));
    QTest::mouseDClick(f->TXTFechaAnt, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaAnt->ValorFecha(), QDate(2007, 1, 1));
    // QMT6_CAPTURAS=dir leaves a picture of the form there (docs/ajuste.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE")
        f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/ajuste.png");
}

// The right button on a closing date opens the calendar at the date it holds; the date chosen
// lands in the field, leaving the calendar keeps it. A double click on "Act&ual" puts the end of
// the entry window.
TEST_P(FRMAjusteTest, CalendarioConElBotonDerecho) {
    Abre();
    struct Caso {
        CampoFecha* campo;
        QDate inicial, elegida, queda;
    };
    const Caso casos[] = {
        {f->TXTFechaAnt, QDate(2006, 12, 31), QDate(2006, 6, 30), QDate(2006, 6, 30)},
        {f->TXTFechaAct, QDate(2007, 12, 31), QDate(2007, 9, 30), QDate(2007, 9, 30)},
        {f->TXTFechaAct, QDate(2007, 9, 30), QDate(), QDate(2007, 9, 30)},
    };
    for (const Caso& c : casos) {
        QDate vista;
        AlAbrir<FRMCalendario>([&vista, elegida = c.elegida](FRMCalendario& cal) {
            vista = cal.Fecha();
            if (!elegida.isValid()) {
                QTest::keyClick(cal.Calendario, Qt::Key_Escape);
                return;
            }
            cal.Calendario->setSelectedDate(elegida);
            QTest::mouseClick(cal.CMDAceptar, Qt::LeftButton);
        });
        Q_EMIT c.campo->customContextMenuRequested({});
        EXPECT_EQ(vista, c.inicial) << c.campo->objectName().toStdString();
        EXPECT_EQ(c.campo->ValorFecha(), c.queda) << c.campo->objectName().toStdString();
        EXPECT_TRUE(c.campo->isEnabled());
    }
    f->TXTFechaAct->FijaFecha(QDate(2007, 3, 31));
    QTest::mouseDClick(f->TXTFechaAct, Qt::LeftButton);
    EXPECT_EQ(f->TXTFechaAct->ValorFecha(), QDate(2007, 12, 31));
}

// The procedure through "&Aceptar": the confirmation, the R.E.I. accounts entered on the way
// (a missing one keeps the dialog and saves nothing), the balances, the totals and the status.
TEST_P(FRMAjusteTest, ProcedimientoConSusCuentasDeRei) {
    Abre();
    Elige(2);
    AlAbrir<FRMCtasREI>([this](FRMCtasREI& d) {
        d.TXTCuenta[0]->setText(QStringLiteral("5999"));
        port.respuestas = {false};
        QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(LeeTabla(QStringLiteral("CG00110"), cn()).isEmpty());
        d.TXTCuenta[0]->setText(QStringLiteral("5901"));
        QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(f->CMDCuentasREI, Qt::LeftButton);
    EXPECT_EQ(LeeCuentasREI(cn())[0], QStringLiteral("5901"));
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Cuenta 5999 No Existe")});
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Monto("1100"));
    EXPECT_EQ(Columna("5901", "SALAJUSACT"), Monto("-100"));
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Terminado"));
    EXPECT_EQ(f->LBLInicio->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(f->LBLCierre->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(Estado(), QStringLiteral("2"));
    // Now direct input is out of the cycle.
    Elige(1);
    port.registros.clear();
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Procedimiento Incorrecto")});
}

// The listing's output dialog comes after the dates are stored: cancelling it runs nothing but
// keeps them; accepted, the spreadsheet file gets the listing.
TEST_P(FRMAjusteTest, ListaConElDialogoDeSalida) {
    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("5901")}));
    Abre();
    Elige(2);
    Marca(f->OPTSalida->Opcion(2));
    f->TXTFechaAnt->FijaFecha(QDate(2006, 12, 31));
    f->TXTFechaAct->FijaFecha(QDate(2007, 11, 30));
    AlAbrir<FRMSalida>([](FRMSalida& s) { QTest::mouseClick(s.CMDCancelar, Qt::LeftButton); });
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("CG00107"), cn()), 41, 8), QStringLiteral("20071130"));
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Importe());

    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("ajuste.csv"));
    AlAbrir<FRMSalida>([archivo](FRMSalida& s) {
        s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("CC")));
        s.TXTArchivo->setText(archivo);
        QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
    });
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(Columna("1101", "SALAJUSACT"), Monto("1100"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("1101;CUENTA 1101;AI;1000"));
}

// Direct input: one dialog per IN/IA account; a valuation date after the closing is refused;
// cancelling the last keeps what was written and leaves the state.
TEST_P(FRMAjusteTest, IngresoDirectoPorCuenta) {
    Cuenta("1501", "IN");
    Cuenta("1502", "IA");
    Cuenta("1503", "IN");
    ASSERT_TRUE(GrabaCuentasREI(cn(), {QStringLiteral("1503")}));
    Sesion().Parametros.AjusteInflacion = 0;
    Abre();
    Elige(1);
    AlAbrir<FRMIngDirecto>([](FRMIngDirecto& d) {
        EXPECT_EQ(d.TXTCuenta->text(), QStringLiteral("1501"));
        EXPECT_TRUE(d.LBLNotaREI->isHidden());
        EXPECT_FALSE(d.TXTFecha->isEnabled());
        d.TXTSaldo->FijaValor(500);
        QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
        AlAbrir<FRMIngDirecto>([](FRMIngDirecto& d) {
            EXPECT_TRUE(d.TXTFecha->isEnabled());
            d.TXTSaldo->FijaValor(1000);
            d.TXTFecha->FijaFecha(QDate(2008, 1, 31));
            QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible());
            d.TXTFecha->FijaFecha(QDate(2007, 6, 30));
            QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
            AlAbrir<FRMIngDirecto>([](FRMIngDirecto& d) {
                // An R.E.I. account is told that the procedure takes its historical balance.
                EXPECT_FALSE(d.LBLNotaREI->isHidden());
                QTest::mouseClick(d.CMDCancelar, Qt::LeftButton);
            });
        });
    });
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Está Seguro?"),
                                          QStringLiteral("Fecha Mayor a la Fecha de Cierre o Inválida"),
                                          QStringLiteral("Proceso Interrumpido")}));
    EXPECT_EQ(Columna("1501", "SALAJUSACT"), Monto("500"));
    EXPECT_EQ(Columna("1502", "SALAJUSACT"), Monto("1250"));
    EXPECT_EQ(Sesion().Parametros.AjusteInflacion, 0);
    EXPECT_EQ(f->LBLProceso->text(), QStringLiteral("Interrumpido"));
}

// The closing of the adjustment from the form rolls the balances over and closes the cycle; the
// list of indices asks for its target first.
TEST_P(FRMAjusteTest, CierreEIndices) {
    ParametrosGenerales& p = Sesion().Parametros;
    p.CtaResultado1 = QStringLiteral("4");
    p.CtaResultado2 = QStringLiteral("5999");
    p.CtaResultadoNoAsig = QStringLiteral("3101");
    Cuenta("3101", "NO", "0", "40");
    ASSERT_TRUE(ActTablas(cn(), u'2'));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALAJUSACT = 1100 WHERE NROCUENTA = '1101'"), cn()));
    Abre();
    Elige(3);
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(),
              (QStringList{QStringLiteral("Está Seguro?"), QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(Columna("1101", "SALAJUSANT"), Monto("1100"));
    EXPECT_EQ(Columna("1101", "SALEJERANT"), Monto("1100"));
    EXPECT_EQ(Columna("3101", "SALAJUSANT"), Monto("40"));
    EXPECT_EQ(Estado(), QStringLiteral("0"));

    // The list of indices offers no spreadsheet; its dialog cancelled, nothing runs.
    Elige(4);
    AlAbrir<FRMSalida>([](FRMSalida& s) {
        EXPECT_EQ(s.COMImpresoras->findData(QStringLiteral("EE")), -1);
        EXPECT_NE(s.COMImpresoras->findData(QStringLiteral("WW")), -1);
        QTest::mouseClick(s.CMDCancelar, Qt::LeftButton);
    });
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAceptar, Qt::LeftButton);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("Está Seguro?")});
    EXPECT_EQ(Estado(), QStringLiteral("0"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FRMAjusteTest);

} // namespace
