#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/Saldos.h"
#include "entries/Verificacion.h"
#include "entries/tests/PruebaAsientos.h"
#include <QSqlQuery>
#include <random>

namespace {

class IntegridadSaldos : public PruebaAsientos {
protected:
    // The stored balance exactly as the product keeps it: SQLite's REAL, the servers' decimal text.
    double SaldoGuardado(const QString& cuenta) {
        QSqlQuery q(cn().Base());
        EXPECT_TRUE(
            q.exec(QStringLiteral("SELECT SALDOLOCAL FROM CUENTAS WHERE NROCUENTA = '") + cuenta + u'\''));
        EXPECT_TRUE(q.next());
        return q.value(0).toDouble();
    }
    bool Posta(const QString& cuenta, const Importe& importe, const QString& dh = QStringLiteral("D")) {
        return ActualizaSaldo(cn(), QStringLiteral("A"), dh, importe, Importe(), cuenta, {},
                              QStringLiteral("AS"));
    }
    bool HayMensaje(const QString& texto) {
        for (const auto& r : port.registros)
            if (r.texto.contains(texto)) return true;
        return false;
    }
};

// A stored balance is the exact decimal sum of its postings, however many there are: the nearest
// double of that sum on SQLite (no binary drift), the decimal itself on the servers.
TEST_P(IntegridadSaldos, ElSaldoEsLaSumaDecimalExacta) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("GRANDE"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("CHICA"));
    ASSERT_TRUE(Posta(QStringLiteral("GRANDE"), Monto("90000000000.00")));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Posta(QStringLiteral("GRANDE"), Monto("0.07")));
    EXPECT_EQ(SaldoGuardado(QStringLiteral("GRANDE")), 90000000000.49);

    std::mt19937 azar(7);
    Importe exacto;
    for (int i = 0; i < 3000; ++i) {
        const Importe monto =
            Importe::DeDiezmilesimos(std::uniform_int_distribution<int>(1, 999999)(azar) * 100);
        const bool debe = i % 3 != 0;
        ASSERT_TRUE(Posta(QStringLiteral("CHICA"), monto, debe ? QStringLiteral("D") : QStringLiteral("H")));
        exacto += debe ? monto : -monto;
    }
    EXPECT_EQ(SaldoGuardado(QStringLiteral("CHICA")), exacto.Texto().toDouble())
        << exacto.Texto().toStdString();
}

// A total that an amount cannot hold, or a new balance beyond what the product keeps exactly, is
// refused with a message and nothing is written; a code without its row is an error, never a
// posting that silently went nowhere.
TEST_P(IntegridadSaldos, RechazaDesbordesYCodigosInexistentes) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("CAJA"));
    const Importe maximo = Importe::DeDiezmilesimos(Producto(cn().Motor()).maximoImporte);

    // Ten lines of the largest amount the interchange file carries, gathered in one unit.
    Contabilizacion c;
    for (int i = 0; i < 10; ++i)
        c.Agrega(QStringLiteral("A"), QStringLiteral("D"), Importe::DeDiezmilesimos(999999999999999900LL),
                 Importe(), QStringLiteral("CAJA"), {}, QStringLiteral("AS"));
    EXPECT_FALSE(c.Aplica(cn()));
    EXPECT_TRUE(HayMensaje(QStringLiteral("excede el máximo que puede guardarse")));
    EXPECT_TRUE(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first.EsCero());

    // A balance one unit short of the maximum takes a unit more, never two.
    const Importe casi = maximo - Importe::DeEntero(1);
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = ") + ImporteSQL(casi) +
                               QStringLiteral(" WHERE NROCUENTA = 'CAJA'"),
                           cn()));
    port.registros.clear();
    EXPECT_FALSE(Posta(QStringLiteral("CAJA"), Importe::DeEntero(2)));
    EXPECT_FALSE(port.registros.empty());
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first, casi);
    EXPECT_TRUE(Posta(QStringLiteral("CAJA"), Importe::DeEntero(1)));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first, maximo);
    // The negative side too.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET SALDOLOCAL = ") + ImporteSQL(-casi) +
                               QStringLiteral(" WHERE NROCUENTA = 'CAJA'"),
                           cn()));
    EXPECT_FALSE(Posta(QStringLiteral("CAJA"), Importe::DeEntero(2), QStringLiteral("H")));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first, -casi);

    port.registros.clear();
    EXPECT_FALSE(Posta(QStringLiteral("NOEXISTE"), Monto("10.00")));
    EXPECT_TRUE(HayMensaje(QStringLiteral("NOEXISTE no existe en CUENTAS")));
    Contabilizacion centro;
    centro.Agrega(QStringLiteral("A"), QStringLiteral("D"), Monto("10.00"), Importe(), QStringLiteral("CAJA"),
                  QStringLiteral("NOCENTRO"), QStringLiteral("AS"));
    EXPECT_FALSE(UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [&] { return centro.Aplica(cn()); }));
    // The unit is whole or nothing: the account's part was rolled back with the centre's failure.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("CAJA")).first, -casi);
}

// Entries whose lines do not add up to zero are listed by book, date and number.
TEST_P(IntegridadSaldos, ListaLosAsientosDesbalanceados) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    const Fecha f = Dia(2024, 3, 5);
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"));
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"), QStringLiteral("1"),
            QStringLiteral("D"), "100.00");
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0002"), QStringLiteral("2"),
            QStringLiteral("H"), "100.00");
    CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000002"));
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000002"), QStringLiteral("0001"), QStringLiteral("1"),
            QStringLiteral("D"), "100.01");
    Renglon(QStringLiteral("AS"), f, QStringLiteral("000002"), QStringLiteral("0002"), QStringLiteral("2"),
            QStringLiteral("H"), "100.00");
    bool ok = false;
    const std::vector<AsientoDesbalanceado> d = AsientosDesbalanceados(cn(), ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].libro, QStringLiteral("AS"));
    EXPECT_EQ(static_cast<qint64>(d[0].fecha), static_cast<qint64>(f));
    EXPECT_EQ(d[0].asiento, QStringLiteral("000002"));
    EXPECT_EQ(d[0].diferencia, Monto("0.01"));
    SinDiferencias();
}

QMT6_EN_TODOS_LOS_PRODUCTOS(IntegridadSaldos);

} // namespace
