#include "data/LecturaAnticipada.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/tests/support/EntornoPrueba.h"
#include <optional>

namespace {
// NUMEROS holds N = 1..10000 with V = "1.5", ten blocks of the read-ahead and more than it
// keeps waiting.
class LecturaAnticipadaTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("CREATE TABLE DIGITOS (D INTEGER NOT NULL)"), cn()));
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("CREATE TABLE NUMEROS (N INTEGER NOT NULL, V VARCHAR(10))"), cn()));
        for (int d = 0; d <= 9; ++d)
            ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO DIGITOS (D) VALUES (%1)").arg(d), cn()));
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO NUMEROS (N, V) SELECT A.D * 1000 + B.D * 100 + "
                                              "C.D * 10 + E.D + 1, '1.5' FROM DIGITOS A, DIGITOS B, "
                                              "DIGITOS C, DIGITOS E"),
                               cn()));
    }
    // Each row's N and V read as an amount (an unreadable V ends the program where it is read).
    static void Convierte(const Recordset& rs, std::pair<qint64, Importe>& fila) {
        fila = {rs.Texto(0).toLongLong(), rs.ImporteDe(1)};
    }
    using Lectura = LecturaAnticipada<std::pair<qint64, Importe>>;
    std::unique_ptr<Lectura> Lee(const QString& condicion, const ConfiguracionBD* config = nullptr) {
        return std::make_unique<Lectura>(config ? *config : cn().Config(),
                                         QStringLiteral("SELECT N, V FROM NUMEROS") + condicion +
                                             QStringLiteral(" ORDER BY N"),
                                         Convierte);
    }
    // The N of the rows up to the end or a failure.
    static std::vector<qint64> Todas(Lectura& l) {
        std::vector<qint64> n;
        while (const auto* f = l.Siguiente()) {
            EXPECT_EQ(f->second, Importe::DeDiezmilesimos(15000));
            n.push_back(f->first);
        }
        return n;
    }
};

TEST_P(LecturaAnticipadaTest, LeeEnOrdenCadaFilaUnaVez) {
    auto todas = Lee({});
    const std::vector<qint64> n = Todas(*todas);
    ASSERT_EQ(n.size(), 10000u);
    for (std::size_t i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], static_cast<qint64>(i + 1));
    EXPECT_FALSE(todas->Fallo());
    EXPECT_EQ(todas->Siguiente(), nullptr);

    auto vacia = Lee(QStringLiteral(" WHERE N < 0"));
    EXPECT_EQ(vacia->Siguiente(), nullptr);
    EXPECT_FALSE(vacia->Fallo());
    EXPECT_TRUE(port.registros.empty());
}

// A reader that stops early lets the thread go, even while it waits for room.
TEST_P(LecturaAnticipadaTest, DejarDeLeerAntesDelFinTerminaElHilo) {
    for (const int leidas : {0, 5, 3000}) {
        auto l = Lee({});
        for (int i = 1; i <= leidas; ++i) {
            const auto* f = l->Siguiente();
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->first, i);
        }
        l.reset();
    }
}

// What fails on the thread is told to nobody there: the reader learns it from Fallo() and has
// had only whole blocks of good rows.
TEST_P(LecturaAnticipadaTest, UnaFallaSeSabePorFalloYNoSeMuestra) {
    auto sinTabla =
        std::make_unique<Lectura>(cn().Config(), QStringLiteral("SELECT N, V FROM NO_EXISTE"), Convierte);
    EXPECT_EQ(sinTabla->Siguiente(), nullptr);
    EXPECT_TRUE(sinTabla->Fallo());

    ConfiguracionBD otra = cn().Config();
    (otra.ArchivoBase.isEmpty() ? otra.Servidor : otra.ArchivoBase) += QStringLiteral("_NO_EXISTE");
    auto sinBase = Lee({}, &otra);
    EXPECT_EQ(sinBase->Siguiente(), nullptr);
    EXPECT_TRUE(sinBase->Fallo());

    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE NUMEROS SET V = 'x' WHERE N = 5000"), cn()));
    auto ilegible = Lee({});
    const std::vector<qint64> n = Todas(*ilegible);
    EXPECT_TRUE(ilegible->Fallo());
    EXPECT_LT(n.size(), 5000u);
    EXPECT_EQ(n.size() % 1024, 0u);
    for (std::size_t i = 0; i < n.size(); ++i)
        ASSERT_EQ(n[i], static_cast<qint64>(i + 1));

    EXPECT_TRUE(port.registros.empty());
    // The session's connection is still there for the reader to go on with.
    EXPECT_TRUE(cn().Abierta());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(LecturaAnticipadaTest);
} // namespace
