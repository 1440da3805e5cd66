/*
 * Tests copying a whole company between databases for each product the fixture is run with. The
 * fixture owns a SQLite source company and its connection, and SetUp creates both plus the missing
 * tables. LlenaOrigen fills the source with values that are hard to carry across: quotes,
 * backslashes, LIKE wildcards, non-ASCII text, amounts at the limits, a long memo and NULLs.
 * Contenido reads every table back into sorted, type-normalised lines, so a copy is judged by
 * comparing two dumps. The tests cover a round trip through the product, refusal of a target that
 * already holds rows, tables copied empty, difference reporting and rejection of amounts the
 * target cannot hold exactly.
 */
#include "data/CopiaEmpresa.h"
#include "data/ComparaEmpresas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QCryptographicHash>
#include <QDateTime>

namespace {
// The largest amount every product keeps exactly.
const Importe kMaximo = Importe::DeDiezmilesimos(999999999999999LL);
// One ten-thousandth, the smallest step DeDiezmilesimos can express; kMaximo plus this is the
// first amount past the shared limit.
const Importe kDiezmilesimo = Importe::DeDiezmilesimos(1);

class CopiaEmpresaBD : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        origen = std::make_unique<EmpresaPrueba>(QStringLiteral("SQLITE"));
        cnOrigen = origen->NuevaConexion(QStringLiteral("Origen"));
        ASSERT_TRUE(CreaFaltantes(*cnOrigen));
    }
    void TearDown() override {
        // The connection was made by the company, so it is released before the company.
        cnOrigen.reset();
        origen.reset();
        PruebaConBase::TearDown();
    }

    // ASSERT_TRUE inside a helper returns only from the helper, not from the calling test; the
    // statement is printed with the failure.
    void Ejecuta(Conexion& cn, const QString& sql) { ASSERT_TRUE(EjecutaSQL(sql, cn)) << sql.toStdString(); }

    // A company holding what is hard to carry across products.
    void LlenaOrigen() {
        Conexion& cn = *cnOrigen;
        const ConfiguracionBD& c = cn.Config();
        // Each character here is one some product treats specially in literals or LIKE: single and
        // double quotes, backslash, percent, underscore, accented letters and the euro sign.
        const QString raro = QStringLiteral("O'Higgins \\ 100% _ ñandú Ñ € \"x\"");
        // One plain key, one built from quote, backslash and percent, and one accented; appending
        // the key to raro makes each FUNCION value different.
        for (const QString& clave :
             {QStringLiteral("CG00100"), QStringLiteral("ZZ'\\%"), QStringLiteral("ÁÉÍ")})
            Ejecuta(cn, QStringLiteral("INSERT INTO TABLASC (CLAVE, FUNCION) VALUES (%1, %2)")
                            .arg(TextoSQL(clave, c), TextoSQL(raro + clave, c)));
        // A NULL FUNCION, so that NULL must survive as NULL rather than become an empty text.
        Ejecuta(cn, QStringLiteral("INSERT INTO TABLASC (CLAVE, FUNCION) VALUES ('VACIA', NULL)"));
        // A leap day two seconds before midnight, so a date-time that gets rounded or shifted
        // across the day shows up.
        const Fecha sello = DateTimeAFecha(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)));
        struct Cuenta {
            const char* numero;
            Importe local, extranjero;
        };
        // Amounts at the positive limit, one step inside the negative limit and a default
        // Importe(), with the smallest steps as foreign amounts, so that any precision loss
        // changes the dump.
        for (const Cuenta& k : {Cuenta{"110101001", kMaximo, kDiezmilesimo},
                                Cuenta{"110101002", -kMaximo + kDiezmilesimo, -kDiezmilesimo},
                                Cuenta{"210101001", Importe::DeDiezmilesimos(123456789), Importe()}})
            Ejecuta(cn,
                    QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, NOMCUENTA, SALDOLOCAL, SALDOEXTR, "
                                   "SALAJUSANT, FECALTA, FECMODI) VALUES (%1, %2, %3, %4, NULL, %5, NULL)")
                        .arg(TextoSQL(QLatin1String(k.numero), c), TextoSQL(raro.left(30), c),
                             ImporteSQL(k.local), ImporteSQL(k.extranjero), FechaHoraSQL(sello, c)));
        Ejecuta(cn, QStringLiteral("INSERT INTO ASIENTOC (FECHA, ASIENTO, TEXTO, FECHAMOV) VALUES (%1, "
                                   "'000001', %2, NULL)")
                        .arg(FechaSQL(DateAFecha(QDate(2024, 12, 31)), c), TextoSQL(raro, c)));
        // The smallest amount and the largest one share a row; the rate has eight decimals and
        // FECEMISION is NULL.
        Ejecuta(cn,
                QStringLiteral("INSERT INTO ASIENTOI (FECHA, ASIENTO, RNG, CUENTA, DH, IMPLOCAL, IMPEXTR, "
                               "COTIZACION, TASAIVA, FECEMISION, CONCEPTO) VALUES (%1, '000001', '0001', "
                               "'110101001', 'D', %2, %3, 1234.56789012, 10.5, NULL, %4)")
                    .arg(FechaSQL(DateAFecha(QDate(2024, 12, 31)), c), ImporteSQL(kDiezmilesimo),
                         ImporteSQL(kMaximo), TextoSQL(raro.left(30), c)));
        // Longer than one literal piece on the products that split long texts.
        const QString memo = QString(9000, u'x') + QStringLiteral("\nlínea 2\t'fin'\\");
        // Two audit rows that differ only in DETALLES, the first NULL and the second the memo;
        // later tests rely on there being two.
        for (int i = 0; i < 2; ++i)
            Ejecuta(cn, QStringLiteral("INSERT INTO AUDITC (USUARIO, FECHA, MENU, OPERACION, DETALLES) "
                                       "VALUES ('JUAN', %1, 'LG', 'I', %2)")
                            .arg(FechaHoraSQL(sello, c), i ? TextoSQL(memo, c) : QStringLiteral("NULL")));
    }

    // Long texts by their length and digest, so a failure shows readable rows.
    static QString Resumido(const QString& t) {
        // Texts of up to 100 characters are kept whole; the memo of 9015 characters becomes
        // "9015:" followed by its 40 hex digits of SHA-1.
        if (t.size() <= 100) return t;
        return QString::number(t.size()) + u':' +
               QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Sha1).toHex());
    }

    // Every value of every table, read back independently of the copy, one sorted line a row.
    static std::map<QString, QStringList> Contenido(Conexion& cn) {
        std::map<QString, QStringList> r;
        // Columns are selected in schema order, so result index i matches t.columnas[i] in the
        // switch below.
        for (const TablaEsquema& t : EsquemaEmpresa()) {
            QStringList columnas;
            for (const ColumnaEsquema& c : t.columnas)
                columnas << c.nombre;
            Recordset rs;
            QString sql =
                QStringLiteral("SELECT ") + columnas.join(u',') + QStringLiteral(" FROM ") + t.nombre;
            AbreRecordset(rs, sql, cn);
            // The entry is created even for a table without rows, so empty tables take part in the
            // comparison too.
            QStringList& filas = r[t.nombre];
            for (; !rs.Eof(); rs.Siguiente()) {
                QStringList valores;
                for (int i = 0; i < static_cast<int>(t.columnas.size()); ++i) {
                    // NULL is tested first, so the typed readers below never receive a NULL value.
                    if (rs.Valor(i).isNull()) {
                        valores << QStringLiteral("<NULL>");
                        continue;
                    }
                    // Each type is turned into text that does not depend on the product: amounts
                    // through Importe::Texto, rates through NumeroSQL, dates in ISO form, integers
                    // as 64-bit numbers, other values as text.
                    switch (t.columnas[static_cast<std::size_t>(i)].tipo) {
                    case TipoColumna::Importe:
                        valores << rs.ImporteDe(i).Texto();
                        break;
                    case TipoColumna::Tasa:
                        valores << NumeroSQL(rs.Valor(i).toDouble());
                        break;
                    case TipoColumna::Fecha:
                        valores << FechaADate(rs.FechaDe(i)).toString(Qt::ISODate);
                        break;
                    case TipoColumna::FechaHora:
                        valores << FechaADateTime(rs.FechaDe(i)).toString(Qt::ISODate);
                        break;
                    case TipoColumna::Entero:
                    case TipoColumna::Contador:
                        valores << QString::number(rs.Valor(i).toLongLong());
                        break;
                    default:
                        valores << Resumido(rs.Valor(i).toString());
                    }
                }
                filas << valores.join(u'|');
            }
            // Products return rows in no guaranteed order, so the lines are sorted before
            // comparison.
            filas.sort();
        }
        return r;
    }

    // Returns the single COUNT(*) value of the table.
    static qint64 Filas(Conexion& cn, const QString& tabla) {
        Recordset rs;
        QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabla;
        AbreRecordset(rs, sql, cn);
        return rs.Valor(0).toLongLong();
    }

    std::unique_ptr<EmpresaPrueba> origen;
    std::unique_ptr<Conexion> cnOrigen;
};

TEST_P(CopiaEmpresaBD, ValoresIncomodosIdaYVueltaSinCambios) {
    LlenaOrigen();
    // The expected dump is taken from the source before any copy runs.
    const auto esperado = Contenido(*cnOrigen);
    ASSERT_EQ(esperado.at(QStringLiteral("AUDITC")).size(), 2);
    QStringList mensajes;
    // Keeps the last (v, m) pair reported by the progress callback.
    std::pair<int, int> ultimo;
    // The second argument holds the options and the third the message and progress callbacks; on
    // failure the collected log in port is printed.
    ASSERT_TRUE(CopiaEmpresa(*cnOrigen, cn(), {},
                             {[&](const QString& m) { mensajes << m; },
                              [&](int v, int m) {
                                  ultimo = {v, m};
                              }}))
        << port.Textos().join(u'\n').toStdString();
    const int tablas = static_cast<int>(EsquemaEmpresa().size());
    // After every table is copied, the last progress report is (tables, tables), and there is one
    // message per table.
    EXPECT_EQ(ultimo, std::make_pair(tablas, tablas));
    EXPECT_EQ(mensajes.size(), tablas);
    EXPECT_TRUE(mensajes.contains(QStringLiteral("Copiando CUENTAS")));
    EXPECT_EQ(Contenido(cn()), esperado) << GetParam().toStdString();

    // A second SQLite company receives the copy back from the product under test, so a value
    // changed on the way in or out differs from the original dump.
    EmpresaPrueba vuelta(QStringLiteral("SQLITE"));
    const auto cnVuelta = vuelta.NuevaConexion(QStringLiteral("Vuelta"));
    ASSERT_TRUE(CopiaEmpresa(cn(), *cnVuelta, {}, {})) << port.Textos().join(u'\n').toStdString();
    EXPECT_EQ(Contenido(*cnVuelta), esperado);
    for (const DatoComparado& d : ComparaEmpresas(*cnOrigen, *cnVuelta))
        EXPECT_TRUE(d.Igual())
            << (d.tabla + u' ' + d.dato + u' ' + d.origen + u' ' + d.destino).toStdString();
    // The round trip must leave no log entry at all.
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

TEST_P(CopiaEmpresaBD, UnDestinoConFilasSeRechazaSalvoReemplazo) {
    LlenaOrigen();
    // The target gets its tables plus one row of its own in SUBDIARI, which the source does not
    // have.
    ASSERT_TRUE(CreaFaltantes(cn()));
    Ejecuta(cn(), QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE) VALUES ('V9999', 'Ajeno')"));
    EXPECT_FALSE(CopiaEmpresa(*cnOrigen, cn(), {}, {}));
    // Exactly one message names the tables that already hold rows; TABLASC stays empty, so nothing
    // at all was copied.
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral(
                  "La base de datos de destino ya tiene datos en las tablas SUBDIARI: no se copió nada."));
    EXPECT_EQ(Filas(cn(), QStringLiteral("TABLASC")), 0);
    EXPECT_EQ(Filas(cn(), QStringLiteral("SUBDIARI")), 1);

    port.registros.clear();
    OpcionesCopia reemplaza;
    reemplaza.reemplaza = true;
    ASSERT_TRUE(CopiaEmpresa(*cnOrigen, cn(), reemplaza, {})) << port.Textos().join(u'\n').toStdString();
    // With reemplaza set, the target ends identical to the source, so its SUBDIARI row was
    // removed.
    EXPECT_EQ(Contenido(cn()), Contenido(*cnOrigen)) << "the target's own row is gone";

    // Two connections to one database: replacing would delete the source itself.
    const auto otra = origen->NuevaConexion(QStringLiteral("MismaBase"));
    EXPECT_FALSE(CopiaEmpresa(*cnOrigen, *otra, reemplaza, {}));
    // The refused copy leaves the three source accounts in place.
    EXPECT_EQ(Filas(*cnOrigen, QStringLiteral("CUENTAS")), 3);
}

TEST_P(CopiaEmpresaBD, TablasSinFilasQuedanVacias) {
    LlenaOrigen();
    OpcionesCopia opciones;
    opciones.sinFilas =
        QStringList{QStringLiteral("ASIENTOC"), QStringLiteral("ASIENTOI"), QStringLiteral("AUDITC")};
    ASSERT_TRUE(CopiaEmpresa(*cnOrigen, cn(), opciones, {}));
    for (const QString& t : opciones.sinFilas)
        EXPECT_EQ(Filas(cn(), t), 0) << t.toStdString();
    EXPECT_EQ(Filas(cn(), QStringLiteral("CUENTAS")), 3);
    // Tables listed in sinFilas arrive empty while the others keep their rows: 3 accounts, and
    // TABLASC's three keys plus VACIA.
    EXPECT_EQ(Filas(cn(), QStringLiteral("TABLASC")), 4);
}

TEST_P(CopiaEmpresaBD, LaComparacionMuestraCadaDiferencia) {
    LlenaOrigen();
    ASSERT_TRUE(CopiaEmpresa(*cnOrigen, cn(), {}, {}));
    for (const DatoComparado& d : ComparaEmpresas(*cnOrigen, cn()))
        EXPECT_TRUE(d.Igual()) << (d.tabla + u' ' + d.dato).toStdString();
    // SALDOEXTR of this account drops from 0.0001 to 0; the comparison works on the column's
    // total, so the source gives 0.0001 - 0.0001 + 0 = 0.0000 and the target 0 - 0.0001 + 0 =
    // -0.0001.
    Ejecuta(cn(), QStringLiteral("UPDATE CUENTAS SET SALDOEXTR = 0 WHERE NROCUENTA = '110101001'"));
    // Removes the NULL-detail audit row, so the row counts become 2 and 1.
    Ejecuta(cn(), QStringLiteral("DELETE FROM AUDITC WHERE DETALLES IS NULL"));
    QStringList distintos;
    for (const DatoComparado& d : ComparaEmpresas(*cnOrigen, cn()))
        if (!d.Igual()) distintos << d.tabla + u' ' + d.dato + u' ' + d.origen + u' ' + d.destino;
    EXPECT_EQ(distintos, (QStringList{QStringLiteral("AUDITC FILAS 2 1"),
                                      QStringLiteral("CUENTAS SALDOEXTR 0.0000 -0.0001")}));
}

// LlenaOrigen is not called here; the SQLite source holds only the tables SetUp created.
TEST_P(CopiaEmpresaBD, UnImporteQueElDestinoNoGuardaExactoSeRechaza) {
    // Only a product that keeps larger amounts than SQLite can hold such a source.
    if (Producto(GetParam()).maximoImporte <= Producto(QStringLiteral("SQLITE")).maximoImporte)
        GTEST_SKIP() << "this product keeps no amount beyond SQLite's";
    ASSERT_TRUE(CreaFaltantes(cn()));
    // The first amount past kMaximo is stored in the product under test, and the copy then runs
    // from the product into SQLite.
    const Importe enorme = kMaximo + kDiezmilesimo;
    Ejecuta(cn(), QStringLiteral("INSERT INTO CUENTAS (NROCUENTA, SALDOLOCAL) VALUES ('1', %1)")
                      .arg(ImporteSQL(enorme)));
    EXPECT_FALSE(CopiaEmpresa(cn(), *cnOrigen, {}, {}));
    EXPECT_TRUE(port.Textos().join(u'\n').contains(QStringLiteral("excede el máximo")));
    // The refused copy leaves no row in the SQLite target.
    EXPECT_EQ(Filas(*cnOrigen, QStringLiteral("CUENTAS")), 0);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(CopiaEmpresaBD);
} // namespace
