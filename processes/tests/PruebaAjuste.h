/*
 * Builds the fixture for the inflation-adjustment tests on top of the entry fixture. SetUp
 * switches adjustment on, stores the monthly indices as CG101 rows and the adjustment-code classes
 * as CG011 rows. Tests then add accounts with Cuenta and single-line entries with Linea, and read
 * results back with Columna and Estado. Datos supplies the fixed pair of periods, 31/12/2006 and
 * 31/12/2007, with only the option left to each test.
 */
#pragma once
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "entries/OperacionesAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include "processes/ReglasAjuste.h"

// The worked example of the adjustment: the year 2007 adjusted to its December index (110), the
// previous closing in December 2006 (100). Every figure the tests expect was computed by hand.
class PruebaAjuste : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        Sesion().Parametros.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA S.A.");
        // Adjustment is enabled before any index or account row is written, so every test of this
        // fixture runs with it on.
        Sesion().Parametros.AjusteInflacion = 1;
        const std::pair<const char*, const char*> indices[] = {
            {"200612", "100"}, {"200703", "100"}, {"200704", "89.1"},
            {"200706", "88"},  {"200711", "110"}, {"200712", "110"},
        };
        for (const auto& [mes, valor] : indices)
            Indice(QString::fromLatin1(mes), QString::fromLatin1(valor));
        const std::pair<const char*, char> clases[] = {
            {"FA", ' '}, {"FF", 'F'}, {"NN", 'N'}, {"HH", 'H'}, {"BB", 'B'}};
        // Each adjustment code is a 100-character row whose only non-blank character is its class,
        // at index 29. FA keeps a blank class.
        for (const auto& [codigo, clase] : clases) {
            QString f(100, u' ');
            f[29] = QLatin1Char(clase);
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG011") + QString::fromLatin1(codigo),
                                   f, cn()));
        }
    }
    void Indice(const QString& mes, const QString& valor) {
        // Each index is stored right-justified in 20 characters under key CG101 plus the YYYYMM
        // month, for example CG101200704 holding "89.1" padded on the left.
        ASSERT_TRUE(
            GrabaTabla(QStringLiteral("I"), QStringLiteral("CG101") + mes, valor.rightJustified(20), cn()));
    }
    // Defaults give zero previous and current adjusted balances and no REI account. Local, foreign
    // and previous-year balances always start at 0.
    void Cuenta(const char* numero, const char* codigo, const char* sant = "0", const char* salAjusAct = "0",
                const char* rei = "") {
        const ConfiguracionBD& c = cn().Config();
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, CODAJUSTE, NROCTAREI, SALDOLOCAL, "
                           "SALDOEXTR, SALAJUSANT, SALAJUSACT, SALEJERANT) VALUES (") +
                TextoSQL(QString::fromLatin1(numero), c) + QStringLiteral(", ") +
                TextoSQL(QStringLiteral("CUENTA ") + QString::fromLatin1(numero), c) + QStringLiteral(", ") +
                TextoSQL(QString::fromLatin1(codigo), c) + QStringLiteral(", ") +
                TextoSQL(QString::fromLatin1(rei), c) + QStringLiteral(", 0, 0, ") + ImporteSQL(Monto(sant)) +
                QStringLiteral(", ") + ImporteSQL(Monto(salAjusAct)) + QStringLiteral(", 0)"),
            cn()));
    }
    // One posted line of entry `asiento`.
    void Linea(Fecha fecha, const char* cuenta, const char* dh, const char* importe,
               const char* codigo = "FA", const char* numero = "", Fecha fajuste = 0) {
        RegistroAsiento r;
        r.FECHA = fecha;
        // Each call takes the next entry number, zero-padded to six digits. The first call gives
        // 000001 and the next 000002, so each line is a separate entry with RNG 0001.
        r.ASIENTO = QStringLiteral("%1").arg(++asientos_, 6, 10, QLatin1Char('0'));
        r.RNG = QStringLiteral("0001");
        r.CUENTA = QString::fromLatin1(cuenta);
        r.DH = QString::fromLatin1(dh);
        r.IMPLOCAL = Monto(importe);
        r.CODIGO = QString::fromLatin1(codigo);
        r.NUMERO = QString::fromLatin1(numero);
        r.FAJUSTE = fajuste;
        // A failed ASSERT_TRUE leaves only this helper; the test body carries on, already marked
        // as failed.
        ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, QStringLiteral("AS"), false));
    }
    // Reads one column of one account as an Importe. The column name goes into the SQL text
    // unquoted, so it must be a real CUENTAS column.
    Importe Columna(const char* cuenta, const char* columna) {
        Recordset rs;
        QString sql = QStringLiteral("SELECT ") + QString::fromLatin1(columna) +
                      QStringLiteral(" AS V FROM CUENTAS WHERE NROCUENTA = ") +
                      TextoSQL(QString::fromLatin1(cuenta), cn().Config());
        EXPECT_TRUE(AbreRecordset(rs, sql, cn()));
        return rs.ImporteDe(QStringLiteral("V"));
    }
    // The status is the one character that TomaCampo takes at offset 31 of parameter row CG00101.
    QString Estado() { return TomaCampo(LeeTabla(QStringLiteral("CG00101"), cn()), 31, 1); }
    DatosAjuste Datos(int opcion) {
        DatosAjuste d;
        d.opcion = opcion;
        d.anterior = Dia(2006, 12, 31);
        d.actual = Dia(2007, 12, 31);
        return d;
    }

private:
    int asientos_ = 0;
};

// gtest uses this overload to show Importe values in failure messages, printed with two decimals.
inline void PrintTo(const Importe& v, std::ostream* os) {
    *os << v.Texto(2).toStdString();
}
