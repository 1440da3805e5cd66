#include "data/ModeloCuentas.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "processes/ProcedimientoAjuste.h"
#include "processes/tests/PruebaAjuste.h"

namespace {

class AjusteModelo : public PruebaAsientos {};

// The model company adjusts its year out of the box: its R.E.I. account, its indices (100 in the
// previous December, 2% a month: 106.1208 in March, 126.8242 in December) and its fixed assets
// coded AI. Furniture bought in March for 1000 ends at 1000 x 126.8242 / 106.1208 = 1195.09.
TEST_P(AjusteModelo, LaEmpresaModeloAjustaSuAnio) {
    ASSERT_TRUE(GrabaParametrosModelo(cn(), 2025));
    ASSERT_TRUE(GrabaCuentasModelo(cn()));
    ASSERT_TRUE(GrabaAjusteModelo(cn(), 2025));
    ContextoSesion& s = Sesion();
    const QString usuario = s.UsuarioActual;
    s.Parametros = CargaDatosGenerales(cn());
    ASSERT_TRUE(ActTablas(cn(), u'1'));
    CreaCabecera(QStringLiteral("AS"), Dia(2025, 3, 15), QStringLiteral("000001"));
    Renglon(QStringLiteral("AS"), Dia(2025, 3, 15), QStringLiteral("000001"), QStringLiteral("0001"),
            QStringLiteral("120101001"), QStringLiteral("D"), "1000");
    Renglon(QStringLiteral("AS"), Dia(2025, 3, 15), QStringLiteral("000001"), QStringLiteral("0002"),
            QStringLiteral("110101001"), QStringLiteral("H"), "1000");
    DatosAjuste d;
    d.anterior = Dia(2024, 12, 31);
    d.actual = Dia(2025, 12, 31);
    ControlProceso control;
    EXPECT_EQ(ProcedimientoAjuste(cn(), d, control), FinProceso::Terminado)
        << port.Textos().join(u'|').toStdString();
    auto ajustado = [&](const char* cuenta) {
        Recordset rs;
        QString sql = QStringLiteral("SELECT SALAJUSACT FROM CUENTAS WHERE NROCUENTA = '%1'")
                          .arg(QLatin1String(cuenta));
        AbreRecordset(rs, sql, cn());
        return rs.ImporteDe(QStringLiteral("SALAJUSACT"));
    };
    EXPECT_EQ(ajustado("120101001"), Monto("1195.09"));
    EXPECT_EQ(ajustado("110101001"), Monto("-1000"));
    EXPECT_EQ(ajustado("410201002"), Monto("-195.09"));
    EXPECT_EQ(s.UsuarioActual, usuario);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(AjusteModelo);

} // namespace
