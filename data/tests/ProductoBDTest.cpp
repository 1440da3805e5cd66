#include "data/ProductoBD.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QSqlRecord>

namespace {
// The asset closing makes its copy table inside the unit only where the descriptor says DDL is
// transactional: the table must then be usable in that same transaction and gone after a
// rollback. Asked of the product itself, so the descriptor cannot drift from what it does.
class DdlEnTransaccion : public PruebaConBase {
protected:
    bool Existe() { return !cn().Base().record(QStringLiteral("COPIADDL")).isEmpty(); }
};

TEST_P(DdlEnTransaccion, ElDescriptorDiceLoQueHaceElProducto) {
    ASSERT_FALSE(Existe());
    bool creada = false, usada = false;
    const bool confirmada = UnidadDeTrabajo(cn(), SinTransaccion::Sigue, [&] {
        creada = EjecutaSQL(QStringLiteral("CREATE TABLE COPIADDL (NUMERO VARCHAR(10))"), cn(), false);
        usada =
            creada && EjecutaSQL(QStringLiteral("INSERT INTO COPIADDL (NUMERO) VALUES ('1')"), cn(), false);
        if (usada) {
            Recordset rs;
            QString sql = QStringLiteral("SELECT NUMERO FROM COPIADDL");
            AbreRecordset(rs, sql, cn());
            usada = !rs.Eof() && rs.Texto(0).trimmed() == u"1";
        }
        return false; // the closing was cancelled
    });
    ASSERT_FALSE(confirmada);
    EXPECT_TRUE(creada) << "CREATE TABLE inside a transaction must be accepted";
    const bool queda = Existe();
    EXPECT_EQ(Producto(GetParam()).ddlEnTransaccion, usada && !queda)
        << "usable in its transaction: " << usada << ", left after the rollback: " << queda;
    if (queda) EXPECT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE COPIADDL"), cn(), false));
}
QMT6_EN_TODOS_LOS_PRODUCTOS(DdlEnTransaccion);
} // namespace
