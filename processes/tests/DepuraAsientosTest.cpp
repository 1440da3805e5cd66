#include "processes/DepuraAsientos.h"
#include "data/ContextoSesion.h"
#include "data/Parametros.h"
#include "processes/tests/PruebaCierres.h"

namespace {

class DepuraAsientos : public PruebaCierres {
protected:
    // Three entries of seven lines up to the end of 2007, one of two lines after it.
    void Libros(const QString& tipo = QStringLiteral("AS")) {
        Plan(FamiliaDeTipo(tipo)->cuentas);
        Asiento(tipo, Dia(2007, 3, 1), "000001", 2);
        Asiento(tipo, Dia(2007, 6, 30), "000002", 2);
        Asiento(tipo, Dia(2007, 12, 31), "000003", 3);
        Asiento(tipo, Dia(2008, 1, 2), "000001", 2);
        port.registros.clear();
    }
    int Filas(const QString& tabla) { return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla); }
    const LadoCierres libros = LadoDeCierres(QStringLiteral("CI"));
    const LadoCierres presupuesto = LadoDeCierres(QStringLiteral("CJ"));
};

// The question shows the real counts; the entries up to Hasta go, lines and headers together,
// while the stored balances keep their amounts; the date is stored after the commit.
TEST_P(DepuraAsientos, FechadaBorraHastaLaFechaSinTocarSaldos) {
    Libros();
    const auto antes = Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    port.respuestas = {true};
    qint64 registros = 0;
    control.registros = [&](qint64 n) { registros = n; };
    EXPECT_EQ(::DepuraAsientos(cn(), libros, Dia(2007, 12, 31), control), FinProceso::Terminado);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Depuración Borrará 3 Asientos y 7 Renglones de "
                                                        "Asientos.\nDesea Continuar?")});
    EXPECT_EQ(port.registros.at(0).tipo, QStringLiteral("Pregunta"));
    EXPECT_EQ(registros, 10);
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOC")), 1);
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOI")), 2);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")), antes);
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("CG00107"), cn()), 21, 8), QStringLiteral("20071231"));
    EXPECT_EQ(TomaCampo(LeeTabla(QStringLiteral("CG00107"), cn()), 91, 8), QString(8, u' '));
    EXPECT_EQ(Sesion().Parametros.UltimaDepuracion, Dia(2007, 12, 31));
    EXPECT_EQ(Auditorias(QStringLiteral("CI"), QStringLiteral("D")), 1);
}

// The budget purges its own tables and stores its date at 91-98, leaving the books' date.
TEST_P(DepuraAsientos, PresupuestoGuardaSuFecha) {
    Libros(QStringLiteral("AP"));
    Libros();
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG00107"),
                           QStringLiteral("20000101  20001231  20050630"), cn()));
    port.respuestas = {true};
    EXPECT_EQ(::DepuraAsientos(cn(), presupuesto, Dia(2007, 6, 30), control), FinProceso::Terminado);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Depuración Borrará 2 Asientos y 4 Renglones de "
                                                        "Asientos.\nDesea Continuar?")});
    EXPECT_EQ(Filas(QStringLiteral("ASIENTPC")), 2);
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOC")), 4);
    const QString fila = LeeTabla(QStringLiteral("CG00107"), cn());
    EXPECT_EQ(fila.left(28), QStringLiteral("20000101  20001231  20050630"));
    EXPECT_EQ(TomaCampo(fila, 91, 8), QStringLiteral("20070630"));
    EXPECT_EQ(Auditorias(QStringLiteral("CJ"), QStringLiteral("D")), 1);
}

// Every way a purge stops leaves all the entries and no purge date: No to the question, no
// entry to purge, an interruption after the lines went (rolled back with the headers).
TEST_P(DepuraAsientos, LoQueNoTerminaNoBorraNada) {
    Libros();
    struct Caso {
        const char* nombre;
        Fecha hasta;
        bool interrumpe;
        QString mensaje;
    };
    const Caso casos[] = {
        {"no", Dia(2007, 12, 31), false,
         QStringLiteral("La Depuración Borrará 3 Asientos y 7 Renglones de Asientos.\nDesea Continuar?")},
        {"vacio", Dia(2006, 12, 31), false, QStringLiteral("No hay Asientos para Depurar")},
        {"interrumpida", Dia(2007, 12, 31), true, QStringLiteral("La Depuración ha sido Cancelada")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        port.registros.clear();
        port.respuestas = {c.interrumpe};
        ControlProceso control;
        control.leyenda = [&](const QString& l) {
            control.interrumpir = c.interrumpe && l == u"Depurando Renglones";
        };
        EXPECT_EQ(::DepuraAsientos(cn(), libros, c.hasta, control), FinProceso::Interrumpido);
        EXPECT_EQ(port.Textos().last(), c.mensaje);
        EXPECT_EQ(Filas(QStringLiteral("ASIENTOC")), 4);
        EXPECT_EQ(Filas(QStringLiteral("ASIENTOI")), 9);
    }
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00107"), cn()), QString());
    EXPECT_EQ(Auditorias(QStringLiteral("CI"), QStringLiteral("D")), 0);
}

// The total purge needs DepuracionTotal "S": refused before any question otherwise; allowed, it
// empties both tables, audits with the key 20991231 and stores no date.
TEST_P(DepuraAsientos, TotalSoloPermitida) {
    Libros();
    port.respuestas = {true};
    EXPECT_EQ(::DepuraAsientos(cn(), libros, 0, control), FinProceso::Interrumpido);
    EXPECT_EQ(port.Textos(), QStringList{QStringLiteral("La Depuración Total No está permitida")});
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOC")), 4);

    Sesion().Parametros.DepuracionTotal = QStringLiteral("S");
    port.registros.clear();
    port.respuestas = {false};
    EXPECT_EQ(::DepuraAsientos(cn(), libros, 0, control), FinProceso::Interrumpido);
    EXPECT_EQ(port.registros.at(0).titulo, QStringLiteral("Depuración Total"));
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOI")), 9);

    port.respuestas = {true};
    EXPECT_EQ(::DepuraAsientos(cn(), libros, 0, control), FinProceso::Terminado);
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOC")), 0);
    EXPECT_EQ(Filas(QStringLiteral("ASIENTOI")), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC WHERE MENU = 'CI' AND OPERACION = 'D' "
                                    "AND CLAVE = '20991231'")),
              1);
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00107"), cn()), QString());
    // The budget's own switch rules its side.
    EXPECT_EQ(::DepuraAsientos(cn(), presupuesto, 0, control), FinProceso::Interrumpido);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(DepuraAsientos);

} // namespace
