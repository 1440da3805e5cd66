/*
 * Tests audit logging against a real database, run once for each product through
 * QMT6_EN_TODOS_LOS_PRODUCTOS. The Auditoria fixture creates any missing tables and sets a session
 * user. It sets the three session switches that decide whether GrabaAuditoria writes, and reads
 * back the AUDITC rows in sequence order. The tests cover which calls write a row and which
 * details are kept, the user name written, a failed write shown as an error, and the change text
 * DetalleCambios builds from two reads of one record. A fixture with no database checks the INSERT
 * text for each engine, with the values filled in as literals.
 */
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QLocale>
#include <QRegularExpression>

namespace {

class Auditoria : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // AUDITC and the other tables must exist before any test writes an audit row.
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The value is longer than eight characters; FilaDeIngresoYUsuarioExplicito shows that
        // only the first eight reach USUARIO.
        Sesion().UsuarioActual = QStringLiteral("JUAN    500000000");
    }
    // Sets audit generation, active logins and whether change details are kept, the three switches
    // the cases vary.
    void Opciones(bool genera, bool logins, bool datos) {
        Sesion().Parametros.GeneraAuditoria = genera;
        Sesion().ContraseniasActivas = logins;
        Sesion().Parametros.AuditaDatos = datos;
    }
    struct Fila {
        QString usuario, menu, operacion, clave, tabla;
        QVariant detalles;
        QDateTime fecha;
    };
    // Rows come in SECUENCIA order, so back() is the latest row written.
    std::vector<Fila> Filas() {
        std::vector<Fila> r;
        Recordset rs;
        QString sql = QStringLiteral(
            "SELECT USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA FROM AUDITC ORDER BY SECUENCIA");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r.push_back({rs.Texto("USUARIO"), rs.Texto("MENU"), rs.Texto("OPERACION"), rs.Texto("CLAVE"),
                         rs.Texto("TABLA"), rs.Valor("DETALLES"), FechaADateTime(rs.FechaDe("FECHA"))});
        return r;
    }
};

// The cases share one table, so the expected row count grows by one with each case that writes. A
// row is written only with the audit and logins both on, and for "M" only when the details are not
// blank. Details are stored trimmed, and only with AuditaDatos; otherwise the column is NULL.
TEST_P(Auditoria, ReglasDeOmision) {
    struct Caso {
        bool genera, logins, datos;
        const char* operacion;
        const char* detalles;
        bool escribe;
        const char* detallesGrabados; // nullptr: NULL
    };
    const Caso casos[] = {
        {false, true, true, "N", "", false, nullptr},
        {true, false, true, "N", "", false, nullptr}, // no logins: never, whatever the options
        {true, false, false, "M", "X = 1 - 2", false, nullptr},
        {true, true, true, "M", "   ", false, nullptr}, // a change that changed nothing
        {true, true, false, "M", "", true, nullptr},
        {true, true, false, "M", "NOMBRE = A - B", true, nullptr}, // details kept only with AuditaDatos
        {true, true, true, "M", "  NOMBRE = A - B  ", true, "NOMBRE = A - B"},
        {true, true, true, "N", "", true, nullptr},
    };
    int escritas = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(::testing::Message()
                     << k.genera << k.logins << k.datos << k.operacion << "'" << k.detalles << "'");
        Opciones(k.genera, k.logins, k.datos);
        EXPECT_EQ(GrabaAuditoria("CU", k.operacion, "1.1.01", k.detalles, "CUENTAS"), k.escribe);
        const auto filas = Filas();
        // A false return must leave the table as it was, and a true return must add exactly one
        // row.
        ASSERT_EQ(filas.size(), size_t(escritas + (k.escribe ? 1 : 0)));
        if (!k.escribe) continue;
        ++escritas;
        const Fila& f = filas.back();
        if (k.detallesGrabados)
            EXPECT_EQ(f.detalles.toString(), k.detallesGrabados);
        else
            EXPECT_TRUE(f.detalles.isNull());
    }
    // None of the cases, whether written or skipped, may show a message.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Auditoria, FilaDeIngresoYUsuarioExplicito) {
    Opciones(true, true, false);
    Sesion().UsuarioActual = QStringLiteral("CONTADOR19"); // longer than 8: cut
    // Two seconds of slack on each side, so that a stored time rounded to the second still falls
    // inside the window.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(GrabaAuditoria("LG", "I", "Ingreso al Sistema", "", ""));
    // Nobody is logged in yet when a user is disabled at login.
    Sesion().UsuarioActual.clear();
    // GrabaAuditoriaUsuario writes the user it is given, not the session's user.
    ASSERT_TRUE(GrabaAuditoriaUsuario("ANA", "LG", "I", "Inhabilitacion de Usuario", "", ""));
    const QDateTime despues = QDateTime::currentDateTime().addSecs(2);

    const auto filas = Filas();
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].usuario, "CONTADOR");
    EXPECT_EQ(filas[0].menu, "LG");
    EXPECT_EQ(filas[0].operacion, "I");
    EXPECT_EQ(filas[0].clave, "Ingreso al Sistema");
    EXPECT_TRUE(filas[0].detalles.isNull());
    EXPECT_EQ(filas[0].tabla, "");
    EXPECT_GE(filas[0].fecha, antes);
    EXPECT_LE(filas[0].fecha, despues);
    EXPECT_EQ(filas[1].usuario, "ANA");
    EXPECT_EQ(filas[1].clave, "Inhabilitacion de Usuario");
}

TEST_P(Auditoria, FallaSeMuestraConTituloAuditoriaYNoTermina) {
    Opciones(true, true, false);
    // Dropping the table makes the insert fail, which is the failure path under test.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE AUDITC"), cn()));
    EXPECT_FALSE(GrabaAuditoria("LG", "O", "Egreso del Sistema", "", ""));
    // The error, then the offer to mail it.
    ASSERT_GE(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].tipo, "Mensaje");
    EXPECT_EQ(port.registros[0].titulo, "Auditoria");
    EXPECT_EQ(port.registros[0].icono, Icono::Error);
}

// Builds a table with one column of each type, changes some columns between two reads, and checks
// that DetalleCambios lists "COLUMN = before - after" joined by " ; ". CODIGO and TASA are
// unchanged and left out.
TEST_P(Auditoria, DetalleCambiosEntreLecturasAntesYDespues) {
    const TablaEsquema tabla{QStringLiteral("PRUEBAAUD"),
                             {{QStringLiteral("CODIGO"), TipoColumna::Texto, 12, true},
                              {QStringLiteral("NOMBRE"), TipoColumna::Texto, 40},
                              {QStringLiteral("IMPUTABLE"), TipoColumna::Texto, 1},
                              {QStringLiteral("SALDO"), TipoColumna::Importe},
                              {QStringLiteral("TASA"), TipoColumna::Tasa},
                              {QStringLiteral("NIVEL"), TipoColumna::Entero},
                              {QStringLiteral("FECALTA"), TipoColumna::Fecha},
                              {QStringLiteral("FECMODI"), TipoColumna::FechaHora}},
                             {QStringLiteral("CODIGO")},
                             {}};
    for (const QString& s : SentenciasCreacion(tabla, cn().Motor()))
        ASSERT_TRUE(EjecutaSQL(s, cn()));
    const ConfiguracionBD& c = cn().Config();
    // The dates work out as follows: alta + 29 is 2024-02-29, and the fractions 0.5 and 0.75 add
    // 12:00:00 and 18:00:00 to the date.
    const Fecha alta = DateAFecha(QDate(2024, 1, 31));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("INSERT INTO PRUEBAAUD (CODIGO,NOMBRE,IMPUTABLE,SALDO,TASA,NIVEL,FECALTA,"
                                  "FECMODI) VALUES ('1','A','S',12.5,1.25,3,") +
                       FechaSQL(alta, c) + u',' + FechaHoraSQL(alta + 0.5, c) + u')',
                   cn()));
    auto Lee = [&] {
        Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM PRUEBAAUD WHERE CODIGO='1'");
        EXPECT_TRUE(AbreRecordset(rs, sql, cn()));
        return rs.Registro();
    };
    // Two reads with no change between them give the pair that must produce empty text.
    const QSqlRecord antes = Lee();
    const QSqlRecord igual = Lee();
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE PRUEBAAUD SET NOMBRE=NULL,IMPUTABLE='N',SALDO=1234.75,NIVEL=4,"
                                  "FECALTA=") +
                       FechaSQL(alta + 29, c) + QStringLiteral(",FECMODI=") +
                       FechaHoraSQL(alta + 29 + 0.75, c) + QStringLiteral(" WHERE CODIGO='1'"),
                   cn()));
    const QSqlRecord despues = Lee();

    // The text must not depend on the workstation's regional settings.
    const QLocale local;
    // German formats numbers with a decimal comma, so the expected "12.5" and "1234.75" prove the
    // text ignores the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Opciones(true, true, true);
    // NOMBRE was set to NULL, which shows as nothing after the dash.
    EXPECT_EQ(DetalleCambios(antes, despues),
              "NOMBRE = A -  ; IMPUTABLE = S - N ; SALDO = 12.5 - 1234.75 ; NIVEL = 3 - 4 ; "
              "FECALTA = 2024-01-31 - 2024-02-29 ; FECMODI = 2024-01-31 12:00:00 - 2024-02-29 18:00:00");
    EXPECT_EQ(DetalleCambios(antes, igual), "");
    // A shorter second record ends the comparison with what was found so far.
    QSqlRecord corto = despues;
    // Cuts the record down to CODIGO, NOMBRE and IMPUTABLE, so only those two changes appear.
    while (corto.count() > 3)
        corto.remove(corto.count() - 1);
    EXPECT_EQ(DetalleCambios(antes, corto), "NOMBRE = A -  ; IMPUTABLE = S - N");
    // Restores the default locale so the tests that follow are not affected by it.
    QLocale::setDefault(local);

    // With any one of the three switches off, DetalleCambios returns empty text even though the
    // record changed.
    for (const auto& [genera, logins, datos] :
         {std::tuple{false, true, true}, {true, false, true}, {true, true, false}}) {
        Opciones(genera, logins, datos);
        EXPECT_EQ(DetalleCambios(antes, despues), "");
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Auditoria);

class SentenciaAuditoriaTest : public PruebaSinBase {};

// Builds the statement with its bound values, then fills the values in as literals for the engine,
// so the whole text can be compared.
QString SentenciaAuditoria(const char* usuario, const char* menu, const char* operacion, const char* clave,
                           const char* detalles, const char* tabla, bool conDetalles,
                           const ConfiguracionBD& c) {
    ValoresSQL v;
    const QString sql =
        ::SentenciaAuditoria(usuario, menu, operacion, clave, detalles, tabla, conDetalles, c, v);
    return SentenciaConLiterales(sql, v, c);
}

// PostgreSQL gets no SECUENCIA column; the details are NULL when conDetalles is false, even with
// "x" passed, and so is an empty table name. Oracle lists SECUENCIA and takes it from
// AUDITC_SECUENCIA.NEXTVAL.
TEST_F(SentenciaAuditoriaTest, OracleNombraLaSecuencia) {
    ConfiguracionBD c;
    // Matches any quoted date-time literal, since the time of writing is not known in advance.
    const QString ahora = QStringLiteral("'[0-9-]{10} [0-9:]{8}'");
    c.MotorBase = QStringLiteral("POSTGRESQL");
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^ INSERT INTO AUDITC \\(USUARIO,FECHA,MENU,OPERACION,CLAVE,"
                                          "DETALLES,TABLA\\) VALUES \\('JUAN',") +
                           ahora + QStringLiteral(",'LG','I','Ingreso al Sistema',NULL,NULL\\)$"))
            .match(SentenciaAuditoria("JUAN", "LG", "I", "Ingreso al Sistema", "x", "", false, c))
            .hasMatch());
    c.MotorBase = QStringLiteral("ORACLE");
    c.FormatoFecha = QStringLiteral("TO_DATE");
    // The apostrophe in "O'Higgins" must come out doubled inside the literal.
    const QString sql = SentenciaAuditoria("JUAN", "CU", "M", "O'Higgins", "A = 1 - 2", "CUENTAS", true, c);
    EXPECT_TRUE(
        sql.startsWith(" INSERT INTO AUDITC (SECUENCIA,USUARIO,FECHA,MENU,OPERACION,CLAVE,DETALLES,TABLA) "
                       "VALUES (AUDITC_SECUENCIA.NEXTVAL,'JUAN',TO_DATE("))
        << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(",'CU','M','O''Higgins','A = 1 - 2','CUENTAS')")) << sql.toStdString();
}

} // namespace
