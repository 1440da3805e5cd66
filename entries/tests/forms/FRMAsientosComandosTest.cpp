#include "entries/tests/forms/FormAsientos.h"

namespace {

// An entry "VENTA CONTADO" of 1 June 2024: 5101 D 121 / 4101 H 121, and two lines in 0.
class FormAsientosComandos : public FormAsientos {
protected:
    void VentaContado(const QString& tipo, const QString& asiento) {
        CreaCabecera(tipo, Dia(2024, 6, 1), asiento, QStringLiteral("VENTA CONTADO"));
        Renglon(tipo, Dia(2024, 6, 1), asiento, QStringLiteral("0001"), QStringLiteral("5101"),
                QStringLiteral("D"), "121");
        Renglon(tipo, Dia(2024, 6, 1), asiento, QStringLiteral("0002"), QStringLiteral("4101"),
                QStringLiteral("H"), "121");
    }
    // The entry command chosen from the list's pop-up (F6).
    void Comando(const char* comando) {
        f->Tabla->Vista()->setFocus();
        AlAbrirMenu(QString::fromLatin1(comando));
        Pulsa(Qt::Key_F6);
        Reactiva();
    }
};

// "Eliminar Renglones en 0" from the lines' pop-up: the lines in 0 go, each audited "E" under its
// own key, and the stored balances still equal the lines.
TEST_P(FormAsientosComandos, EliminarRenglonesEnCeroAuditaCadaUno) {
    VentaContado(QStringLiteral("AS"), QStringLiteral("A00001"));
    for (const char* rng : {"0003", "0004"})
        Renglon(QStringLiteral("AS"), Dia(2024, 6, 1), QStringLiteral("A00001"), QString::fromLatin1(rng),
                QStringLiteral("5101"), QStringLiteral("D"), "0");
    FRMAsientos& a = Abre();
    a.Tabla->Vista()->setFocus();
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Foco(), QStringLiteral("TablaRenglones"));
    const int antes = Auditorias(QStringLiteral("AS"), QStringLiteral("E"));
    port.respuestas.push_back(true);
    AlAbrirMenu(QStringLiteral("6"));
    Pulsa(Qt::Key_F6);
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Está seguro que desea eliminar los Renglones en 0?"));
    EXPECT_EQ(Lineas(QStringLiteral("A00001")),
              (QStringList{"0001|5101||D|121.00|RENGLON 0001", "0002|4101||H|121.00|RENGLON 0002"}));
    EXPECT_EQ(a.TablaRenglones->Modelo()->rowCount(), 2);
    EXPECT_EQ(Auditorias(QStringLiteral("AS"), QStringLiteral("E")), antes + 2);
    for (const char* clave : {"0003A0000120240601", "0004A0000120240601"})
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC WHERE OPERACION = 'E' AND TABLA = "
                                        "'ASIENTOI' AND CLAVE = '") +
                         QLatin1String(clave) + u'\''),
                  1)
            << clave;
    SinDiferencias();
}

// The commands that take the open entry to a new number from the header: the new number is
// typed, "&Continuar" runs the command, the list shows the result and the balances follow.
TEST_P(FormAsientosComandos, RenumerarCopiarYRevertirDesdeElMenu) {
    const struct {
        const char* comando;
        const char* auditoria;
        int auditados; // rows audited: the move its header, a copy its header and each line
        bool quedaOrigen;
        QStringList lineas;
        const char* texto;
    } casos[] = {
        {"5",
         "R",
         1,
         false,
         {"0001|5101||D|121.00|RENGLON 0001", "0002|4101||H|121.00|RENGLON 0002"},
         "VENTA CONTADO"},
        {"6",
         "C",
         3,
         true,
         {"0001|5101||D|121.00|RENGLON 0001", "0002|4101||H|121.00|RENGLON 0002"},
         "VENTA CONTADO"},
        {"11",
         "V",
         3,
         true,
         {"0001|5101||H|121.00|RENGLON 0001", "0002|4101||D|121.00|RENGLON 0002"},
         "REVERSION VENTA CONTADO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        Sql("DELETE FROM ASIENTOI");
        Sql("DELETE FROM ASIENTOC");
        Sql("UPDATE CUENTAS SET SALDOLOCAL = 0, SALDOEXTR = 0");
        VentaContado(QStringLiteral("AS"), QStringLiteral("A00001"));
        FRMAsientos& a = Abre();
        const int auditorias = Auditorias(QStringLiteral("AS"), QString::fromLatin1(c.auditoria));
        Comando(c.comando);
        ASSERT_EQ(a.TABAsientos->currentIndex(), 1);
        ASSERT_EQ(Foco(), QStringLiteral("TXTFecha"));
        EXPECT_EQ(a.TXTAsiento->text(), QStringLiteral("A00001"));
        ASSERT_NO_FATAL_FAILURE(CompletaCabecera(QStringLiteral("2")));
        ASSERT_EQ(a.TABAsientos->currentIndex(), 0) << port.Textos().join(u'/').toStdString();
        EXPECT_EQ(a.Tabla->Modelo()->rowCount(), c.quedaOrigen ? 2 : 1);
        EXPECT_EQ(Lineas(QStringLiteral("A00002")), c.lineas);
        EXPECT_EQ(Lineas(QStringLiteral("A00001")).size(), c.quedaOrigen ? 2 : 0);
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = 'A00002' AND "
                                        "TEXTO = '") +
                         QLatin1String(c.texto) + u'\''),
                  1);
        EXPECT_EQ(Auditorias(QStringLiteral("AS"), QString::fromLatin1(c.auditoria)),
                  auditorias + c.auditados);
        SinDiferencias();
        f.reset();
    }
}

// The commands on the selected entries: multiple delete (books) and authorise (pending entries
// into the books). Ctrl+A selects the list, the question is answered yes.
TEST_P(FormAsientosComandos, EliminacionMultipleYAutorizarDesdeElMenu) {
    const struct {
        const char* tipo;
        const char* comando;
        bool pregunta;
        int librosDespues;
    } casos[] = {{"AS", "7", true, 0}, {"AT", "12", false, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        for (const char* n : {"A00001", "A00002"})
            VentaContado(QString::fromLatin1(c.tipo), QString::fromLatin1(n));
        FRMAsientos& a = Abre(c.tipo);
        ASSERT_EQ(a.Tabla->Modelo()->rowCount(), 2);
        a.Tabla->Vista()->setFocus();
        Pulsa(Qt::Key_A, Qt::ControlModifier);
        if (c.pregunta) port.respuestas.push_back(true);
        Comando(c.comando);
        EXPECT_EQ(a.Tabla->Modelo()->rowCount(), 0);
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")), c.librosDespues);
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 2 * c.librosDespues);
        EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTC")), 0);
        EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("5101")).first,
                  c.librosDespues ? Monto("242") : Importe());
        SinDiferencias();
        f.reset();
    }
}

// The budget variant: the same keyboard path writes the budget tables and posts to the budget
// accounts, and leaves the books untouched.
TEST_P(FormAsientosComandos, AsientoDePresupuestoDesdeElTeclado) {
    Sesion().Parametros.IngresoDesdeP = Dia(2024, 1, 1);
    Sesion().Parametros.IngresoHastaP = Dia(2024, 12, 31);
    for (const char* c : {"5101", "4101"})
        CreaCuenta(QStringLiteral("CUENTAP"), QString::fromLatin1(c));
    FRMAsientos& a = Abre("AP");
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Asientos de Presupuesto"));
    NuevoAsiento();
    Pulsa(Qt::Key_Insert);
    Linea("5101", "", false, "300", "GASTOS");
    Linea("4101", "", true, "300", "INGRESOS");
    EXPECT_EQ(a.LBLDiferencia->text(), QStringLiteral("0.00"));
    Pulsa(Qt::Key_Escape);
    Pulsa(Qt::Key_T, Qt::AltModifier);
    EnterHasta("CMDAceptar");
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(a.TABAsientos->currentIndex(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTPI WHERE ASIENTO = 'A00057'")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTPC WHERE ASIENTO = 'A00057'")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")), 0);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAP"), QStringLiteral("5101")).first, Monto("300"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("5101")).first, Importe());
    EXPECT_EQ(Auditorias(QStringLiteral("AP"), QStringLiteral("N")), 3);
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormAsientosComandos);

} // namespace
