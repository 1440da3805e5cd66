#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include <QStringList>

namespace {

class NumeracionAsiento : public PruebaAsientos {
protected:
    // The entry numbers of a header table in date and number order.
    QStringList Numeros(const QString& tabla) {
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT FECHA, ASIENTO FROM ") + tabla +
                      QStringLiteral(" ORDER BY FECHA, ASIENTO");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << FechaADate(rs.FechaDe(QStringLiteral("FECHA"))).toString(QStringLiteral("ddMM")) + u' ' +
                     rs.Texto(QStringLiteral("ASIENTO"));
        return r;
    }
};

// The next number by prefix, month numbering and ControlKVT.
TEST_P(NumeracionAsiento, ProximoAsientoConPrefijoMesYControlKVT) {
    ContextoSesion& s = Sesion();
    s.Parametros.PrefijoAsiento = QStringLiteral("A  ");
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 1, 31), QStringLiteral("A00057"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 3, 5), QStringLiteral("A00003"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 1, 20), QStringLiteral("B00900"));
    // Closing groups sort above the digits and must not be continued.
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 1, 31), QStringLiteral("{C0001"));
    struct Caso {
        bool porMes;
        const char* kvt;
        Fecha fecha;
        const char* esperado;
    };
    const Caso casos[] = {
        {true, " ", Dia(2024, 2, 1), "A00001"},  {false, " ", Dia(2024, 2, 1), "A00058"},
        {true, " ", Dia(2024, 1, 31), "A00058"}, {true, " ", Dia(2023, 12, 1), "A00001"},
        {true, "S", Dia(2024, 2, 1), "A00058"},  {false, "S", Dia(2023, 12, 1), "A00058"},
    };
    for (const Caso& c : casos) {
        s.Parametros.NumeraPorMes = c.porMes;
        s.Parametros.ControlKVT = QString::fromLatin1(c.kvt);
        EXPECT_EQ(ProximoAsiento(cn(), c.fecha, QStringLiteral("ASIENTOC")), QString::fromLatin1(c.esperado))
            << c.porMes << c.kvt << FechaADate(c.fecha).toString().toStdString();
    }
    // ProximoNumero takes the prefix from the number it is given.
    s.Parametros.NumeraPorMes = false;
    s.Parametros.ControlKVT = QStringLiteral(" ");
    EXPECT_EQ(ProximoNumero(cn(), Dia(2024, 2, 1), QStringLiteral("B00001"), QStringLiteral("ASIENTOC")),
              QStringLiteral("B00901"));
    // Without a prefix the closing number is still left out.
    s.Parametros.PrefijoAsiento = QStringLiteral("   ");
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 1, 31), QStringLiteral("ASIENTOC")), QStringLiteral("A00058"));
    s.Parametros.ControlKVT = QStringLiteral("S");
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 1, 31), QStringLiteral("ASIENTOC")), QStringLiteral("B00901"));
}

// Pending entries continue the books' numbering until the pending table has numbers of its own.
TEST_P(NumeracionAsiento, PendientesSiguenALosLibros) {
    Sesion().Parametros.NumeraPorMes = false;
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 4, 1), QStringLiteral("000041"));
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 4, 2), QStringLiteral("ASIENTTC")), QStringLiteral("000042"));
    CreaCabecera(QStringLiteral("AT"), Dia(2024, 4, 2), QStringLiteral("000005"));
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 4, 2), QStringLiteral("ASIENTTC")), QStringLiteral("000006"));
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 4, 2), QStringLiteral("ASIENTPC")), QStringLiteral("000001"));
}

// Budget entries are numbered from the budget's own headers: neither the books nor the
// budget's closing numbers play a part, and month numbering restarts there too.
TEST_P(NumeracionAsiento, PresupuestoNumeraConSusPropiosAsientos) {
    ContextoSesion& s = Sesion();
    s.Parametros.NumeraPorMes = false;
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 3, 1), QStringLiteral("000030"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 4, 1), QStringLiteral("000041"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 4, 30), QStringLiteral("000099"));
    CreaCabecera(QStringLiteral("AP"), Dia(2024, 3, 31), QStringLiteral("000007"));
    CreaCabecera(QStringLiteral("AP"), Dia(2024, 3, 31), QStringLiteral("{C0001"));
    CreaCabecera(QStringLiteral("AP"), Dia(2024, 4, 20), QStringLiteral("000015"));
    struct Caso {
        bool porMes;
        Fecha fecha;
        const char* tabla;
        const char* esperado;
    };
    const Caso casos[] = {
        {false, Dia(2024, 4, 2), "ASIENTPC", "000008"}, {false, Dia(2024, 5, 2), "ASIENTPC", "000016"},
        {false, Dia(2024, 4, 2), "ASIENTOC", "000042"}, {true, Dia(2024, 4, 2), "ASIENTPC", "000001"},
        {true, Dia(2024, 4, 25), "ASIENTPC", "000016"}, {false, Dia(2024, 3, 30), "ASIENTPC", "000001"},
    };
    for (const Caso& c : casos) {
        s.Parametros.NumeraPorMes = c.porMes;
        EXPECT_EQ(ProximoAsiento(cn(), c.fecha, QString::fromLatin1(c.tabla)),
                  QString::fromLatin1(c.esperado))
            << c.tabla << ' ' << c.porMes << ' ' << FechaADate(c.fecha).toString().toStdString();
    }
    // A prefix taken from a budget number is looked for among the budget's numbers only.
    s.Parametros.NumeraPorMes = false;
    s.Parametros.PrefijoAsiento = QStringLiteral("P");
    CreaCabecera(QStringLiteral("AP"), Dia(2024, 4, 3), QStringLiteral("P00031"));
    CreaCabecera(QStringLiteral("AS"), Dia(2024, 4, 3), QStringLiteral("P00500"));
    EXPECT_EQ(ProximoNumero(cn(), Dia(2024, 4, 4), QStringLiteral("P00001"), QStringLiteral("ASIENTPC")),
              QStringLiteral("P00032"));
    EXPECT_EQ(ProximoAsiento(cn(), Dia(2024, 4, 4), QStringLiteral("ASIENTPC")), QStringLiteral("P00032"));
}

// A range is renumbered consecutively after the entries before it; closing entries keep their
// numbers; the shift out of the way never merges two entries (28/02 and 29/02/2000 would both
// land on 28/02/2100 a hundred years ahead).
TEST_P(NumeracionAsiento, RenumeraUnRangoSinColisiones) {
    Sesion().Parametros.NumeraPorMes = false;
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCabecera(QStringLiteral("AS"), Dia(2000, 2, 10), QStringLiteral("000010"));
    const std::pair<Fecha, const char*> asientos[] = {
        {Dia(2000, 2, 28), "000005"}, {Dia(2000, 2, 29), "000005"}, {Dia(2000, 2, 29), "{C0001"},
        {Dia(2000, 3, 1), "000099"},  {Dia(2000, 3, 1), "000100"},
    };
    for (const auto& [f, n] : asientos) {
        CreaCabecera(QStringLiteral("AS"), f, QString::fromLatin1(n));
        Renglon(QStringLiteral("AS"), f, QString::fromLatin1(n), QStringLiteral("0001"), QStringLiteral("1"),
                QStringLiteral("D"), "1");
    }
    CreaCabecera(QStringLiteral("AS"), Dia(2000, 4, 1), QStringLiteral("000001"));
    ASSERT_TRUE(RenumeraAsientos(cn(), QStringLiteral("ASIENTOC"), Dia(2000, 2, 28), Dia(2000, 3, 31)));
    EXPECT_EQ(Numeros(QStringLiteral("ASIENTOC")),
              (QStringList{QStringLiteral("1002 000010"), QStringLiteral("2802 000011"),
                           QStringLiteral("2902 000012"), QStringLiteral("2902 {C0001"),
                           QStringLiteral("0103 000013"), QStringLiteral("0103 000014"),
                           QStringLiteral("0104 000001")}));
    // Lines travel with their headers.
    EXPECT_EQ(Numeros(QStringLiteral("ASIENTOI")),
              (QStringList{QStringLiteral("2802 000011"), QStringLiteral("2902 000012"),
                           QStringLiteral("2902 {C0001"), QStringLiteral("0103 000013"),
                           QStringLiteral("0103 000014")}));
    EXPECT_EQ(Auditorias(QStringLiteral("RP"), QStringLiteral("R")), 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC WHERE CLAVE = '2000022820000331'")), 1);
    SinDiferencias();
}

// Lines are ordered debits first, then credits, numbered from 0001; an entry already in order is
// left alone; more than 999 lines renumber too.
TEST_P(NumeracionAsiento, RenumeraRenglones) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    const Fecha f = Dia(2024, 7, 1);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("1"),
            QStringLiteral("D"), "1");
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0002"), QStringLiteral("1"),
            QStringLiteral("H"), "2");
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0003"), QStringLiteral("1"),
            QStringLiteral("D"), "3");
    ASSERT_TRUE(RenumeraRenglones(cn(), QStringLiteral("ASIENTOI"), f, QStringLiteral("000001")));
    auto orden = [&] {
        QStringList r;
        Recordset rs;
        QString sql = QStringLiteral("SELECT RNG, DH, IMPLOCAL FROM ASIENTOI ORDER BY RNG");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("RNG")) + rs.Texto(QStringLiteral("DH")) +
                     rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(0);
        return r;
    };
    EXPECT_EQ(orden(),
              (QStringList{QStringLiteral("0001D1"), QStringLiteral("0002D3"), QStringLiteral("0003H2")}));
    ASSERT_TRUE(RenumeraRenglones(cn(), QStringLiteral("ASIENTOI"), f, QStringLiteral("000001")));
    EXPECT_EQ(orden(),
              (QStringList{QStringLiteral("0001D1"), QStringLiteral("0002D3"), QStringLiteral("0003H2")}));

    // 1,200 lines, credits first: written in one transaction straight through the record routine.
    const Fecha g = Dia(2024, 7, 2);
    CreaCabecera(QStringLiteral("AS"), g, QStringLiteral("000002"));
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("B"), true));
    Recordset rs;
    for (int i = 1; i <= 1200; ++i) {
        RegistroAsiento r;
        r.FECHA = g;
        r.ASIENTO = QStringLiteral("000002");
        r.RNG = QString::number(i).rightJustified(4, u'0');
        r.CUENTA = QStringLiteral("1");
        r.DH = i <= 600 ? QStringLiteral("H") : QStringLiteral("D");
        r.IMPLOCAL = Importe::DeEntero(i);
        ASSERT_TRUE(ABMRenglonAsiento(cn(), rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOI")));
    }
    ASSERT_TRUE(ManejaTransaccion(cn(), QStringLiteral("C"), true));
    ASSERT_TRUE(RenumeraRenglones(cn(), QStringLiteral("ASIENTOI"), g, QStringLiteral("000002")));
    QString sql = QStringLiteral("SELECT RNG, DH, IMPLOCAL FROM ASIENTOI WHERE ASIENTO = '000002' AND RNG IN "
                                 "('0001', '0600', '0601', '1200')  ORDER BY RNG");
    QStringList r;
    for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
        r << rs.Texto(QStringLiteral("RNG")) + rs.Texto(QStringLiteral("DH")) +
                 rs.ImporteDe(QStringLiteral("IMPLOCAL")).Texto(0);
    EXPECT_EQ(r, (QStringList{QStringLiteral("0001D601"), QStringLiteral("0600D1200"),
                              QStringLiteral("0601H1"), QStringLiteral("1200H600")}));
}

// With ControlKVT "S" a number names one entry whatever its date. While another workstation's unit
// has taken a number, this one waits for it: then the same number on another date is refused, and
// the next number continues after the other's instead of repeating it.
TEST_P(NumeracionAsiento, DosTerminalesNuncaCompartenUnNumero) {
    if (GetParam() == u"FIREBIRD")
        GTEST_SKIP() << "Firebird waits on the server: the other workstation cannot commit from this thread";
    Sesion().Parametros.ControlKVT = QStringLiteral("S");
    port.relojSimulado = true;
    const auto otra = empresa->NuevaConexion(QStringLiteral("OtraTerminal"));
    // The other workstation ends its unit while this one waits for it.
    port.alEsperar = [&](int) {
        if (otra->profundidad > 0) ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("C"), true));
    };
    const auto tomaEnLaOtra = [&](Fecha fecha, const QString& numero) {
        ASSERT_TRUE(ManejaTransaccion(*otra, QStringLiteral("B"), true));
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = numero;
        Recordset rs;
        ASSERT_TRUE(ABMCabeceraAsiento(*otra, rs, QStringLiteral("I"), r, QStringLiteral("ASIENTOC")));
    };

    tomaEnLaOtra(Dia(2024, 3, 1), QStringLiteral("000001"));
    RegistroAsiento mio;
    mio.FECHA = Dia(2024, 4, 2);
    mio.ASIENTO = QStringLiteral("000001");
    EXPECT_FALSE(UnidadDeTrabajo(cn(), SinTransaccion::Rechaza, [&] {
        Recordset rs;
        return ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), mio, QStringLiteral("ASIENTOC"));
    }));
    EXPECT_EQ(otra->profundidad, 0);
    EXPECT_TRUE(
        port.Textos().join(u'\n').contains(QStringLiteral("Ya existe un Asiento con esa numeración.")));

    tomaEnLaOtra(Dia(2024, 3, 1), QStringLiteral("000002"));
    QString siguiente;
    ASSERT_TRUE(UnidadDeTrabajo(cn(), SinTransaccion::Rechaza, [&] {
        siguiente = ProximoAsiento(cn(), Dia(2024, 4, 2), QStringLiteral("ASIENTOC"));
        return !siguiente.isEmpty();
    }));
    EXPECT_EQ(siguiente, QStringLiteral("000003"));
    EXPECT_EQ(Numeros(QStringLiteral("ASIENTOC")),
              (QStringList{QStringLiteral("0103 000001"), QStringLiteral("0103 000002")}));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(NumeracionAsiento);

} // namespace
