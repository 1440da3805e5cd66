/*
 * Implements the shared accounting fixture. SetUp prepares the tables and session parameters. The
 * creators insert accounts, cost centres, headers and posted lines, and the readers return stored
 * balances, row counts and audit counts through plain SQL. Codes go into SQL through TextoSQL with
 * the connection's config, so values containing quotes still work. SinDiferencias ends a test by
 * comparing every stored balance with its lines.
 */
#include "entries/tests/PruebaAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "entries/Verificacion.h"

void PruebaAsientos::SetUp() {
    // The base setup runs before CreaFaltantes and before any session parameter is set.
    PruebaConBase::SetUp();
    ASSERT_TRUE(CreaFaltantes(cn()));
    ContextoSesion& s = Sesion();
    // Two decimals with factor 100 = 10^2; the tests rely on this when they expect 100.005 to be
    // kept as 100.01.
    s.Parametros.DecimalesImporte = 2;
    s.Parametros.FactorDecimales = 100;
    s.Parametros.NumeraPorMes = true;
    // Audit is switched on; every Auditorias count in the tests depends on it.
    s.Parametros.GeneraAuditoria = true;
    s.Parametros.AuditaDatos = true;
    s.ContraseniasActivas = true;
    s.UsuarioActual = QStringLiteral("CONTADOR");
}

// New accounts start with zero local and foreign balances, so any later balance equals what the
// tests posted.
void PruebaAsientos::CreaCuenta(const QString& tabla, const QString& cuenta) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO ") + tabla +
                               QStringLiteral(" (NROCUENTA, NOMCUENTA, SALDOLOCAL, SALDOEXTR) VALUES (") +
                               TextoSQL(cuenta, cn().Config()) + QStringLiteral(", 'CUENTA', 0, 0)"),
                           cn()));
}

void PruebaAsientos::CreaCCosto(const QString& ccosto) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, NOMBRE, SALDOML, SALDOME, SALDOMLP, "
                                          "SALDOMEP) VALUES (") +
                               TextoSQL(ccosto, cn().Config()) + QStringLiteral(", 'CENTRO', 0, 0, 0, 0)"),
                           cn()));
}

// Returns (local, foreign) from the account's row.
std::pair<Importe, Importe> PruebaAsientos::Saldo(const QString& tabla, const QString& cuenta) {
    Recordset rs;
    QString sql = QStringLiteral("SELECT SALDOLOCAL, SALDOEXTR FROM ") + tabla +
                  QStringLiteral(" WHERE NROCUENTA = ") + TextoSQL(cuenta, cn().Config());
    AbreRecordset(rs, sql, cn());
    return {rs.ImporteDe(QStringLiteral("SALDOLOCAL")), rs.ImporteDe(QStringLiteral("SALDOEXTR"))};
}

// With libros true it returns SALDOML/SALDOME; with false it returns SALDOMLP/SALDOMEP.
std::pair<Importe, Importe> PruebaAsientos::SaldoCentro(const QString& ccosto, bool libros) {
    Recordset rs;
    QString sql = QStringLiteral("SELECT SALDOML, SALDOME, SALDOMLP, SALDOMEP FROM CCOSTOS WHERE CCOSTO = ") +
                  TextoSQL(ccosto, cn().Config());
    AbreRecordset(rs, sql, cn());
    return libros
               ? std::pair{rs.ImporteDe(QStringLiteral("SALDOML")), rs.ImporteDe(QStringLiteral("SALDOME"))}
               : std::pair{rs.ImporteDe(QStringLiteral("SALDOMLP")),
                           rs.ImporteDe(QStringLiteral("SALDOMEP"))};
}

void PruebaAsientos::CreaCabecera(const QString& tipo, Fecha fecha, const QString& asiento,
                                  const QString& texto) {
    RegistroAsiento r;
    r.FECHA = fecha;
    r.ASIENTO = asiento;
    // An empty text is replaced by a default, so each header gets a non-empty TEXTO.
    r.TEXTO = texto.isEmpty() ? QStringLiteral("ASIENTO EN PROCESO DE ALTA") : texto;
    r.ORIGEN = QStringLiteral("CC");
    r.FECHAMOVC = fecha;
    r.FECALTAC = Ahora();
    r.USUARIOC = Sesion().UsuarioActual;
    Recordset rs;
    // The header table comes from the type's family, whereas Fuente picks it by hand.
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), r, FamiliaDeTipo(tipo)->cabecera));
}

RegistroAsiento PruebaAsientos::Renglon(const QString& tipo, Fecha fecha, const QString& asiento,
                                        const QString& rng, const QString& cuenta, const QString& dh,
                                        const char* importe, const QString& ccosto, const char* extranjero) {
    RegistroAsiento r;
    r.FECHA = fecha;
    r.ASIENTO = asiento;
    r.RNG = rng;
    r.CUENTA = cuenta;
    r.CCOSTO = ccosto;
    r.DH = dh;
    r.IMPLOCAL = Monto(importe);
    r.IMPEXTR = Monto(extranjero);
    r.CONCEPTO = QStringLiteral("RENGLON ") + rng;
    // FAJUSTE starts equal to the entry date; the move test relies on this to tell which lines
    // follow the new date.
    r.FAJUSTE = fecha;
    // EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions returning
    // void.
    EXPECT_TRUE(GrabaRenglonAsiento(cn(), r, tipo, false));
    return r;
}

// Works only with a query that names its count N; the value is narrowed to int.
int PruebaAsientos::Cuenta(const QString& sql) {
    Recordset rs;
    QString s = sql;
    AbreRecordset(rs, s, cn());
    return static_cast<int>(rs.Entero(QStringLiteral("N")));
}

int PruebaAsientos::Auditorias(const QString& menu, const QString& operacion) {
    return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM AUDITC WHERE MENU = ") +
                  TextoSQL(menu, cn().Config()) + QStringLiteral(" AND OPERACION = ") +
                  TextoSQL(operacion, cn().Config()));
}

// Each difference adds a non-fatal failure naming table, book, code and stored versus line-derived
// local amount, so one run reports all of them.
void PruebaAsientos::SinDiferencias() {
    bool ok = false;
    const auto diferencias = VerificaSaldos(cn(), ok);
    EXPECT_TRUE(ok);
    for (const DiferenciaSaldo& d : diferencias)
        ADD_FAILURE() << d.tabla.toStdString() << " " << d.libro.toStdString() << " "
                      << d.codigo.toStdString() << ": " << d.guardadoLocal.Texto().toStdString() << " vs "
                      << d.lineasLocal.Texto().toStdString();
}
