/*
 * Builds the fixed data set that the query tests read. It sets periods covering 2007 and creates
 * books and budget accounts, a cost centre, a CCOSTO2 row, subledger rows and five entries. SetUp
 * runs the accounting fixture first, then adjusts rows with plain UPDATEs. It writes each entry
 * with Asiento for the header and Linea for every posted line, so stored balances come from the
 * same posting routine the other tests use.
 */
#include "entries/tests/PruebaConsultas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "entries/OperacionesAsiento.h"

void PruebaConsultas::SetUp() {
    PruebaAsientos::SetUp();
    ParametrosGenerales& p = Sesion().Parametros;
    // Both period pairs span 2007, so A00001 and A00099 fall outside them.
    p.IngresoDesde = p.IngresoDesdeP = Dia(2007, 1, 1);
    p.IngresoHasta = p.IngresoHastaP = Dia(2007, 12, 31);
    // "11'01" contains a quote, so any query on it has to escape the value.
    for (const char* c : {"1100", "1101", "2101", "11'01"})
        CreaCuenta(QStringLiteral("CUENTAS"), QString::fromLatin1(c));
    for (const char* c : {"1101", "P1"})
        CreaCuenta(QStringLiteral("CUENTAP"), QString::fromLatin1(c));
    // All accounts are made imputable first and 1100 is then set back to N; reversing the order
    // would leave 1100 imputable.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET IMPUTABLE = 'S'"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CUENTAP SET IMPUTABLE = 'S'"), cn()));
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE CUENTAS SET IMPUTABLE = 'N' WHERE NROCUENTA = '1100'"), cn()));
    // 1101 and 2101 are linked to P1 through CTAPRESUP.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE CUENTAS SET CTAPRESUP = 'P1' WHERE NROCUENTA = '1101' OR NROCUENTA = '2101'"),
        cn()));
    CreaCCosto(QStringLiteral("CC1"));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE CCOSTOS SET IMPUTABLE = 'S'"), cn()));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("INSERT INTO CCOSTO2 (CCOSTO, NOMBRE, IMPUTABLE) VALUES ('AN1', 'AREA', 'S')"), cn()));
    // Subledger numbers that differ only in case, length or first letter.
    for (const char* n : {"V001", "VZ9", "Vz", "V", "v001", "W001"})
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE) VALUES (") +
                                   TextoSQL(QString::fromLatin1(n), cn().Config()) +
                                   QStringLiteral(", 'SUBDIARIO')"),
                               cn()));

    const QString as = QStringLiteral("AS"), d = QStringLiteral("D"), h = QStringLiteral("H");
    // Within the 2007 AS entries, 1101 nets 250 debit - 30 credit = 220, while its 100 and 999 lie
    // before and after the period.
    Asiento(as, Dia(2006, 12, 31), QStringLiteral("A00001"));
    Linea(as, Dia(2006, 12, 31), QStringLiteral("A00001"), QStringLiteral("0001"), QStringLiteral("1101"), d,
          "100");
    Linea(as, Dia(2006, 12, 31), QStringLiteral("A00001"), QStringLiteral("0002"), QStringLiteral("2101"), h,
          "100");
    Asiento(as, Dia(2007, 3, 15), QStringLiteral("A00057"));
    Linea(as, Dia(2007, 3, 15), QStringLiteral("A00057"), QStringLiteral("0001"), QStringLiteral("1101"), d,
          "250", QStringLiteral("CC1"), QStringLiteral("AN1"), QStringLiteral("V001"));
    Linea(as, Dia(2007, 3, 15), QStringLiteral("A00057"), QStringLiteral("0002"), QStringLiteral("2101"), h,
          "250");
    // The entry number contains a quote as well.
    Asiento(as, Dia(2007, 3, 20), QStringLiteral("A'0058"));
    Linea(as, Dia(2007, 3, 20), QStringLiteral("A'0058"), QStringLiteral("0001"), QStringLiteral("11'01"), d,
          "40");
    Linea(as, Dia(2007, 3, 20), QStringLiteral("A'0058"), QStringLiteral("0002"), QStringLiteral("1101"), h,
          "30");
    Linea(as, Dia(2007, 3, 20), QStringLiteral("A'0058"), QStringLiteral("0003"), QStringLiteral("2101"), h,
          "10");
    Asiento(as, Dia(2008, 1, 1), QStringLiteral("A00099"));
    Linea(as, Dia(2008, 1, 1), QStringLiteral("A00099"), QStringLiteral("0001"), QStringLiteral("1101"), d,
          "999");
    Linea(as, Dia(2008, 1, 1), QStringLiteral("A00099"), QStringLiteral("0002"), QStringLiteral("2101"), h,
          "999");
    const QString ap = QStringLiteral("AP");
    // The budget entry balances 500 debit on 1101 against 500 credit on P1.
    Asiento(ap, Dia(2007, 2, 10), QStringLiteral("P00001"));
    Linea(ap, Dia(2007, 2, 10), QStringLiteral("P00001"), QStringLiteral("0001"), QStringLiteral("1101"), d,
          "500", QStringLiteral("CC1"));
    Linea(ap, Dia(2007, 2, 10), QStringLiteral("P00001"), QStringLiteral("0002"), QStringLiteral("P1"), h,
          "500");
}

void PruebaConsultas::Asiento(const QString& tipo, Fecha fecha, const QString& asiento) {
    // The header text is "ASIENTO " followed by the number.
    CreaCabecera(tipo, fecha, asiento, QStringLiteral("ASIENTO ") + asiento);
}

// Like Renglon but also sets ANEGOC and SUBDIARIO and leaves out the foreign amount; ASSERT_TRUE
// is allowed here because the method returns void.
void PruebaConsultas::Linea(const QString& tipo, Fecha fecha, const QString& asiento, const QString& rng,
                            const QString& cuenta, const QString& dh, const char* importe,
                            const QString& ccosto, const QString& anegoc, const QString& subdiario) {
    RegistroAsiento r;
    r.FECHA = fecha;
    r.ASIENTO = asiento;
    r.RNG = rng;
    r.CUENTA = cuenta;
    r.CCOSTO = ccosto;
    r.ANEGOC = anegoc;
    r.SUBDIARIO = subdiario;
    r.DH = dh;
    r.IMPLOCAL = Monto(importe);
    r.CONCEPTO = QStringLiteral("RENGLON ") + rng;
    r.FAJUSTE = fecha;
    ASSERT_TRUE(GrabaRenglonAsiento(cn(), r, tipo, false));
}
