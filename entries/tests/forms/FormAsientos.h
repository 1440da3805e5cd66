#pragma once
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Fecha.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/forms/FRMAsientos.h"
#include "entries/forms/FRMComprobantes.h"
#include "entries/forms/FRMConsMov.h"
#include "entries/forms/FRMConsultaCtas.h"
#include "entries/forms/FRMImportes.h"
#include "entries/tests/PruebaAsientos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/FRMConsulta.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

// The fixture of the entry editor's form tests, shared by the files that split them.

// The editor on a company with accounts 1101 (cost centre under "01"), 4101 and 5101, cost
// centre 0102, voucher "FA" and template 01; the entry period is 2024, so a new entry is
// dated 31/12/2024.
class FormAsientos : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        ContextoSesion& s = Sesion();
        s.UsuarioActual = QStringLiteral("CONTADOR900000000");
        s.SeparadorDecimal = QStringLiteral(",");
        s.SeparadorMiles = QStringLiteral(".");
        s.Parametros.IngresoDesde = Dia(2024, 1, 1);
        s.Parametros.IngresoHasta = Dia(2024, 12, 31);
        s.Parametros.PrefijoAsiento = QStringLiteral("A");
        for (const char* c : {"1101", "4101", "5101"})
            CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
        Sql("UPDATE CUENTAS SET NOMCUENTA = 'CAJA', IMPUTABLE = 'S', GENCCOSTO = 'S', CCOSTO = '01' "
            "WHERE NROCUENTA = '1101'");
        Sql("UPDATE CUENTAS SET NOMCUENTA = 'VENTAS' WHERE NROCUENTA = '4101'");
        CreaCCosto(QStringLiteral("0102"));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG011FA"), QStringLiteral("FACTURA"), cn()));
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG731001"), QStringLiteral("VENTAS"), cn()));
    }
    void TearDown() override {
        f.reset();
        PruebaAsientos::TearDown();
    }
    void Sql(const char* sql) { ASSERT_TRUE(EjecutaSQL(QString::fromLatin1(sql), cn())); }
    FRMAsientos& Abre(const char* modo = "AS") {
        Sesion().ModoFormulario = QLatin1String(modo);
        f = std::make_unique<FRMAsientos>();
        f->show();
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return *f;
    }
    void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mod = {}) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla, mod);
        QApplication::processEvents();
    }
    // Back to the form once a modal window closed (the offscreen platform does not reactivate it).
    void Reactiva() {
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }
    void Escribe(const QString& texto) {
        if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    // The focused control; a grid's table answers with the grid's name.
    QString Foco() const {
        QWidget* w = QApplication::focusWidget();
        if (w && qobject_cast<Grilla*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    // Enter until the focus reaches `nombre`; fails after 25 presses.
    void EnterHasta(const char* nombre) {
        QStringList camino;
        for (int i = 0; i < 25 && Foco() != QLatin1String(nombre); ++i) {
            Pulsa(Qt::Key_Return);
            camino << Foco();
        }
        SCOPED_TRACE(camino.join(u' ').toStdString());
        ASSERT_EQ(Foco(), QLatin1String(nombre));
    }
    // From the date of a header on screen: entry number `numero`, Casa 1, voucher number 123,
    // then "&Continuar".
    void CompletaCabecera(const QString& numero) {
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("TXTAsiento"));
        Escribe(numero);
        EnterHasta("TXTCasa");
        Escribe(QStringLiteral("1"));
        Pulsa(Qt::Key_Return);
        Escribe(QStringLiteral("123"));
        EnterHasta("CMDContinuar");
        Pulsa(Qt::Key_Return);
    }
    // Header of a new entry with Insert on the list: date proposed, number suggested, Casa 1,
    // voucher number 123, then "&Continuar".
    void NuevoAsiento() {
        f->Tabla->Vista()->setFocus();
        Pulsa(Qt::Key_Insert);
        ASSERT_EQ(f->TABAsientos->currentIndex(), 1);
        ASSERT_EQ(Foco(), QStringLiteral("TXTFecha"));
        EXPECT_EQ(f->TXTFecha->ValorFecha(), QDate(2024, 12, 31));
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("TXTAsiento"));
        EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("A00001"));
        Escribe(QStringLiteral("57"));
        Pulsa(Qt::Key_Return);
        EXPECT_EQ(f->TXTAsiento->text(), QStringLiteral("A00057"));
        EnterHasta("TXTCasa");
        Escribe(QStringLiteral("1"));
        Pulsa(Qt::Key_Return);
        Escribe(QStringLiteral("123"));
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("CMDContinuar"));
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
        EXPECT_EQ(f->TXTCasa->text(), QStringLiteral("0001"));
        EXPECT_EQ(f->TXTNumero->text(), QStringLiteral("00000123"));
    }
    // The side keeps the last line's: the arrows change it.
    void Lado(bool haber) {
        ASSERT_TRUE(Foco() == u"OPTDebe" || Foco() == u"OPTHaber") << Foco().toStdString();
        if (haber && Foco() == u"OPTDebe") Pulsa(Qt::Key_Right);
        if (!haber && Foco() == u"OPTHaber") Pulsa(Qt::Key_Left);
        EXPECT_EQ(f->OPTHaber->isChecked(), haber);
    }
    // A line from the line number on: account, cost centre when asked, side, amount, concept.
    void Linea(const char* cuenta, const char* ccosto, bool haber, const char* importe,
               const char* concepto) {
        ASSERT_NO_FATAL_FAILURE(HastaImporte(cuenta, ccosto, haber, importe));
        EnterHasta("TXTConcepto");
        Escribe(QString::fromLatin1(concepto));
        EnterHasta("CMDAceptarRng");
        Pulsa(Qt::Key_Return);
    }
    // From the line number up to the amount typed: account, cost centre when asked, side.
    void HastaImporte(const char* cuenta, const char* ccosto, bool haber, const char* importe) {
        ASSERT_EQ(Foco(), QStringLiteral("TXTRng"));
        Pulsa(Qt::Key_Return);
        ASSERT_EQ(Foco(), QStringLiteral("TXTCuenta"));
        if (*cuenta) Escribe(QString::fromLatin1(cuenta));
        Pulsa(Qt::Key_Return);
        if (*ccosto) {
            ASSERT_EQ(Foco(), QStringLiteral("TXTCCosto"));
            Escribe(QString::fromLatin1(ccosto));
            Pulsa(Qt::Key_Return);
        }
        Lado(haber);
        EnterHasta("TXTImporte");
        Escribe(QString::fromLatin1(importe));
    }
    QStringList Lineas(const QString& asiento) {
        QStringList r;
        Recordset rs;
        QString sql =
            QStringLiteral(
                "SELECT RNG, CUENTA, CCOSTO, DH, IMPLOCAL, CONCEPTO FROM ASIENTOI WHERE ASIENTO = '") +
            asiento + QStringLiteral("' ORDER BY RNG");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << QStringList{rs.Texto(QStringLiteral("RNG")),
                             rs.Texto(QStringLiteral("CUENTA")),
                             rs.Texto(QStringLiteral("CCOSTO")),
                             rs.Texto(QStringLiteral("DH")),
                             rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(2),
                             rs.Texto(QStringLiteral("CONCEPTO"))}
                     .join(u'|');
        return r;
    }
    std::unique_ptr<FRMAsientos> f;
};
