/*
 * Tests the chart-of-accounts operations for the books mode CU and the budget mode CP. It covers
 * insertion through ABMCuenta, level prefixes and missing titles, ranges, renumbering, deletion
 * checks, balances, equivalence lookups and audit rows. Before every case the fixture turns
 * auditing on, sets a current user and enables passwords. Accounts are inserted through Alta and
 * journal lines through Renglon with direct SQL, into ASIENTOI, the pending table ASIENTTI or the
 * budget table ASIENTPI. Audit rows are read back from AUDITC in sequence order as operation|key
 * pairs.
 */
#include "accounts/ModoCuentas.h"
#include "accounts/NivelesCuenta.h"
#include "accounts/OperacionesCuenta.h"
#include "accounts/RutinasCuentas.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"

namespace {
const ModoCuentas& Libros() {
    return ModoDeCuentas(QStringLiteral("CU"));
}
const ModoCuentas& Presupuesto() {
    return ModoDeCuentas(QStringLiteral("CP"));
}

class Cuentas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // Only the leading ANA of this padded user text shows up in USUARIO and USRMODI in the
        // checks below.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().Parametros.AuditaDatos = true;
        Sesion().ContraseniasActivas = true;
    }
    const ConfiguracionBD& C() { return cn().Config(); }
    // Inserts an account, in books mode unless told otherwise, named Cuenta followed by its
    // number, and asserts that the write succeeds.
    void Alta(const QString& numero, const QString& equivalencia = {}, const ModoCuentas& m = Libros()) {
        RegistroCuenta r;
        r.Operacion = QStringLiteral("I");
        r.NROCUENTA = numero;
        r.NOMCUENTA = QStringLiteral("Cuenta ") + numero;
        r.EQUIVALEN = equivalencia;
        r.FECALTA = Ahora();
        r.USUARIO = QStringLiteral("ANA");
        Recordset rs;
        ASSERT_TRUE(ABMCuenta(rs, r, m.tipo, cn()));
    }
    // Writes one journal line in entry 000001. Centavos are scaled by 100 into ten-thousandths,
    // positive amounts go to D and negative ones to H, IMPLOCAL holds the absolute amount and
    // IMPSLOCAL the signed one. Example: -45 gives H, IMPLOCAL 4500 and IMPSLOCAL -4500.
    void Renglon(const QString& tabla, const QString& rng, const QString& cuenta, qint64 centavos) {
        const Importe i = Importe::DeDiezmilesimos(centavos * 100);
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO ") + tabla +
                           QStringLiteral(" (FECHA,ASIENTO,RNG,CUENTA,DH,IMPLOCAL,IMPSLOCAL,IMPSEXTR) "
                                          "VALUES (") +
                           FechaSQL(DateAFecha(QDate(2025, 4, 1)), C()) + QStringLiteral(",'000001',") +
                           TextoSQL(rng, C()) + u',' + TextoSQL(cuenta, C()) + u',' +
                           TextoSQL(centavos >= 0 ? QStringLiteral("D") : QStringLiteral("H"), C()) + u',' +
                           ImporteSQL(i < Importe() ? -i : i) + u',' + ImporteSQL(i) + QStringLiteral(",0)"),
                       cn()));
    }
    QStringList Valores(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // The audit trail as OPERACION|CLAVE strings in the order they were written.
    QStringList Auditadas() {
        return Valores(
            QStringLiteral("SELECT OPERACION || '|' || CLAVE AS X FROM AUDITC ORDER BY SECUENCIA"));
    }
};

TEST(NivelesCuenta, PrefijosDeLosNivelesMenosElUltimo) {
    struct Caso {
        const char* codigo;
        const char* estructura;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"10101", "3122      ", {QStringLiteral("1"), QStringLiteral("101")}},
        {"320101001", "511223", {"3", "32", "3201", "320101"}},
        {"1", "3122", {"1"}},             // levels beyond its length are not looked up
        {"10101", "0122", {}},            // no structure
        {"10101", "          ", {}},      // none set
        {"10101", "A122", {}},            // not a digit
        {" 1010 ", "3122", {"1", "101"}}, // the code is trimmed
    };
    // The first structure digit counts the levels, and the following digits give each level's
    // length. Prefixes are cut at the running totals of every level but the last, stopping at the
    // code's length. Example: 511223 gives lengths 1,1,2,2 before the last, so 320101001 yields 3,
    // 32, 3201 and 320101.
    for (const Caso& k : casos)
        EXPECT_EQ(PrefijosNivel(QString::fromUtf8(k.codigo), QString::fromUtf8(k.estructura)), k.esperados)
            << k.codigo << " / " << k.estructura;
}

TEST_P(Cuentas, NivelesInexistentesSoloLosFaltantes) {
    const QString e = QStringLiteral("3122");
    // Only titles without a row under the given prefix are listed; once CG0311 exists, only 101 is
    // missing.
    EXPECT_EQ(NivelesInexistentes(QStringLiteral("10101"), e, QStringLiteral("CG031"), cn()),
              (QStringList{QStringLiteral("1"), QStringLiteral("101")}));
    // The full number is no title: a row for it changes nothing.
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG03110101"), QStringLiteral("X"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG0311"), QStringLiteral("ACTIVO"), cn()));
    EXPECT_EQ(NivelesInexistentes(QStringLiteral("10101"), e, QStringLiteral("CG031"), cn()),
              QStringList{QStringLiteral("101")});
    // Budget titles live under their own key.
    EXPECT_EQ(NivelesInexistentes(QStringLiteral("10101"), e, QStringLiteral("CG131"), cn()),
              (QStringList{QStringLiteral("1"), QStringLiteral("101")}));
    EXPECT_EQ(MensajeNivelInexistente(QStringLiteral("101")), QStringLiteral("Nivel 101 Inexistente."));
}

TEST_P(Cuentas, AltaSinSaldosYConSellos) {
    // Both modes get the same insert, which carries balances, modification stamps and a different
    // USRMODI that the insert is expected to override.
    for (const ModoCuentas* m : {&Libros(), &Presupuesto()}) {
        RegistroCuenta r;
        r.Operacion = QStringLiteral("I");
        r.NROCUENTA = QStringLiteral("1101  ");
        r.NOMCUENTA = QStringLiteral("Caja");
        r.SALDOLOCAL = Importe::DeEntero(500);
        r.SALDOEXTR = Importe::DeEntero(7);
        r.SALAJUSACT = Importe::DeDiezmilesimos(12345);
        r.CTAPRESUP = QStringLiteral("9");
        r.FILLER = QStringLiteral("   ");
        r.FECALTA = DateTimeAFecha(QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
        r.FECMODI = DateTimeAFecha(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        r.USUARIO = QStringLiteral("ANA");
        r.USRMODI = QStringLiteral("OTRO");
        Recordset rs;
        ASSERT_TRUE(ABMCuenta(rs, r, m->tipo, cn()));
        RegistroCuenta leer = OperacionCuenta(QStringLiteral("R"), QStringLiteral("1101"));
        // Reading with 1101 finds the row inserted as 1101 followed by blanks.
        ASSERT_TRUE(ABMCuenta(rs, leer, m->tipo, cn())) << m->tabla.toStdString();
        // On insert the local and foreign balances are zeroed while SALAJUSACT is kept. FECMODI
        // copies FECALTA, USRMODI copies USUARIO, the blank FILLER becomes NULL, and CTAPRESUP
        // survives only in books mode.
        EXPECT_TRUE(rs.ImporteDe(QStringLiteral("SALDOLOCAL")).EsCero());
        EXPECT_TRUE(rs.ImporteDe(QStringLiteral("SALDOEXTR")).EsCero());
        EXPECT_TRUE(rs.ImporteDe(QStringLiteral("SALAJUSACT")) == Importe::DeDiezmilesimos(12345));
        EXPECT_EQ(rs.FechaDe(QStringLiteral("FECMODI")), rs.FechaDe(QStringLiteral("FECALTA")));
        EXPECT_EQ(FechaADateTime(rs.FechaDe(QStringLiteral("FECALTA"))),
                  QDateTime(QDate(2025, 2, 3), QTime(10, 11, 12)));
        EXPECT_EQ(rs.Texto(QStringLiteral("USRMODI")), QStringLiteral("ANA"));
        EXPECT_TRUE(rs.EsNulo(QStringLiteral("FILLER")));
        EXPECT_EQ(rs.Texto(QStringLiteral("CTAPRESUP")), m->libros ? QStringLiteral("9") : QString());
    }
}

TEST_P(Cuentas, ActualizaSoloLosAjustesEditadosYModificados) {
    Alta(QStringLiteral("1101"));
    // An inflation adjustment run on another workstation meanwhile.
    RegistroCuenta ajuste = OperacionCuenta(QStringLiteral("C"), QStringLiteral("1101"));
    ajuste.SALAJUSACT = Importe::DeEntero(900);
    Recordset rs;
    ASSERT_TRUE(ABMCuenta(rs, ajuste, QStringLiteral("AS"), cn()));
    ajuste.Operacion = QStringLiteral("A");
    ajuste.SALAJUSANT = Importe::DeEntero(800);
    ASSERT_TRUE(ABMCuenta(rs, ajuste, QStringLiteral("AS"), cn()));

    // This workstation's copy is stale; it changed the name and the prior-year balance only.
    RegistroCuenta r;
    r.Operacion = QStringLiteral("U");
    r.NROCUENTA = QStringLiteral("1101");
    r.NOMCUENTA = QStringLiteral("Caja chica");
    r.SALEJERANT = Importe::DeEntero(5);
    // AjustesAGrabar lists the only adjustment column this update may write, so the row keeps 900
    // and 800 even though this record never set them.
    r.AjustesAGrabar = {QStringLiteral("SALEJERANT")};
    r.FECMODI = Ahora();
    ASSERT_TRUE(ABMCuenta(rs, r, QStringLiteral("AS"), cn()));
    const QSqlRecord fila = LeeFilaCuenta(QStringLiteral("1101"), Libros(), cn());
    ASSERT_FALSE(fila.isEmpty());
    RegistroCuenta leer = OperacionCuenta(QStringLiteral("R"), QStringLiteral("1101"));
    ASSERT_TRUE(ABMCuenta(rs, leer, QStringLiteral("AS"), cn()));
    const RegistroCuenta g = CuentaDeRecordset(rs);
    EXPECT_EQ(g.NOMCUENTA, QStringLiteral("Caja chica"));
    EXPECT_TRUE(g.SALAJUSACT == Importe::DeEntero(900));
    EXPECT_TRUE(g.SALAJUSANT == Importe::DeEntero(800));
    EXPECT_TRUE(g.SALEJERANT == Importe::DeEntero(5));
}

TEST_P(Cuentas, UnApostrofoEsUnCaracterMas) {
    // A quote inside an account number and an equivalence passes as an ordinary character through
    // insert, listing, equivalence and name lookup, movement check, renumbering and deletion.
    const QString n = QStringLiteral("11'01");
    Alta(n, QStringLiteral("E'1"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), n, 0);
    Recordset rs;
    EXPECT_EQ(LeeCuentas(rs, n, {}, true, cn()), 1);
    EXPECT_EQ(ResuelveCuenta(rs, QStringLiteral("=E'1"), QStringLiteral("CUENTAS"), cn()), n);
    EXPECT_EQ(NombreCuenta(n, cn()).trimmed(), QStringLiteral("Cuenta 11'01"));
    EXPECT_TRUE(CuentaConMovimientos(n, Libros(), cn()));
    ASSERT_TRUE(Renumera(n, QStringLiteral("11'02"), Libros(), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT CUENTA FROM ASIENTOI")), QStringList{QStringLiteral("11'02")});
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOI"), cn()));
    port.respuestas = {true};
    EXPECT_TRUE(EliminaCuenta(QStringLiteral("11'02"), {}, Libros(), cn()));
    EXPECT_EQ(LeeCuentas(rs, {}, {}, true, cn()), 0);
}

TEST_P(Cuentas, RangosConLimitesRecortados) {
    for (const char* n : {"1101", "1102", "1103", "2101"})
        Alta(QLatin1String(n));
    struct Caso {
        QString rango;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {QString(), {"1101", "1102", "1103", "2101"}},
        {QStringLiteral("1102"), {"1102"}},
        {QStringLiteral("1101        1102"), {"1101", "1102"}},           // blanks of the field
        {QStringLiteral("            1102        "), {"1101", "1102"}},   // no lower bound
        {QStringLiteral("  1102      2101  "), {"1102", "1103", "2101"}}, // bounds with blanks around
    };
    for (const Caso& k : casos) {
        Recordset rs;
        QStringList leidas;
        // The range text holds the lower bound in its first 12 characters and the upper bound
        // after them, each trimmed. An empty range lists every account, a single value lists just
        // that account, and the return value is the row count.
        const int filas = LeeCuentas(rs, k.rango, QStringLiteral(" ORDER BY NROCUENTA"), true, cn());
        for (; !rs.Eof(); rs.Siguiente())
            leidas << rs.Texto(QStringLiteral("NROCUENTA"));
        EXPECT_EQ(leidas, k.esperadas) << k.rango.toStdString();
        EXPECT_EQ(filas, k.esperadas.size());
    }
}

TEST_P(Cuentas, RenumeraMueveRenglonesYAudita) {
    Alta(QStringLiteral("1101"));
    Alta(QStringLiteral("1103"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("1101"), 100);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("1103"), -100);
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("1101"), 50);
    Renglon(QStringLiteral("ASIENTPI"), QStringLiteral("0001"), QStringLiteral("1101"), 70);

    // To an existing number: nothing changes. To the same: nothing happens.
    EXPECT_FALSE(Renumera(QStringLiteral("1101"), QStringLiteral("1103"), Libros(), cn()));
    ASSERT_EQ(port.Textos(), QStringList{QStringLiteral("Cuenta Existente")});
    EXPECT_FALSE(Renumera(QStringLiteral("1101"), QStringLiteral("1101 "), Libros(), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT CUENTA FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("1101"), QStringLiteral("1103")}));

    // A successful renumbering rewrites the account and its lines in ASIENTOI and ASIENTTI and
    // stamps USRMODI. It writes one R audit row whose key is the old number padded to 12 followed
    // by the new one.
    ASSERT_TRUE(Renumera(QStringLiteral("1101"), QStringLiteral("1102"), Libros(), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT CUENTA FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("1102"), QStringLiteral("1103")}));
    // Pending lines follow, or authorising them later would post to a missing account.
    EXPECT_EQ(Valores(QStringLiteral("SELECT CUENTA FROM ASIENTTI")), QStringList{QStringLiteral("1102")});
    // Budget lines belong to the budget chart.
    EXPECT_EQ(Valores(QStringLiteral("SELECT CUENTA FROM ASIENTPI")), QStringList{QStringLiteral("1101")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT NROCUENTA FROM CUENTAS ORDER BY NROCUENTA")),
              (QStringList{QStringLiteral("1102"), QStringLiteral("1103")}));
    EXPECT_EQ(Valores(QStringLiteral("SELECT USRMODI FROM CUENTAS WHERE NROCUENTA = '1102'")),
              QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("R|1101        1102")});
}

TEST_P(Cuentas, EliminarLasTresRespuestas) {
    Alta(QStringLiteral("1101"));
    Alta(QStringLiteral("1102"));
    Alta(QStringLiteral("1103"));
    Alta(QStringLiteral("1104"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("1101"), 100);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("1102"), 100);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0003"), QStringLiteral("1102"), -100);
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("1103"), 0);
    struct Caso {
        const char* cuenta;
        const char* mensaje; // nullptr: the question
        bool borrada;
    };
    const Caso casos[] = {
        {"1101", "Cuenta con Saldo", false},
        {"1102", "Cuenta con Movimientos", false}, // lines netting to zero
        {"1103", "Cuenta con Movimientos", false}, // pending lines only
        {"1104", nullptr, false},                  // the question, answered by its default: No
    };
    // SaldosMostrados feeds EliminaCuenta. A non-zero balance refuses with Cuenta con Saldo; any
    // lines, even ones netting to zero or only pending, refuse with Cuenta con Movimientos.
    // Otherwise a Pregunta naming the account is raised, and in every case the row remains.
    for (const Caso& k : casos) {
        port.registros.clear();
        const QString n = QLatin1String(k.cuenta);
        const SaldosCuenta s = SaldosMostrados(n, Libros(), cn());
        EXPECT_EQ(EliminaCuenta(n, s, Libros(), cn()), k.borrada) << k.cuenta;
        ASSERT_EQ(port.registros.size(), 1u) << k.cuenta;
        const auto& m = port.registros[0];
        EXPECT_EQ(m.texto, k.mensaje ? QString::fromUtf8(k.mensaje)
                                     : QStringLiteral("Desea eliminar la Cuenta\n") + n);
        EXPECT_EQ(m.titulo, QStringLiteral("Cuentas"));
        EXPECT_EQ(m.tipo, k.mensaje ? QStringLiteral("Mensaje") : QStringLiteral("Pregunta"));
        EXPECT_FALSE(LeeFilaCuenta(n, Libros(), cn()).isEmpty());
    }
    // With a yes queued, 1104 is deleted and a single E audit row is written.
    port.respuestas = {true};
    EXPECT_TRUE(EliminaCuenta(QStringLiteral("1104"), {}, Libros(), cn()));
    EXPECT_TRUE(LeeFilaCuenta(QStringLiteral("1104"), Libros(), cn()).isEmpty());
    EXPECT_EQ(Auditadas(), QStringList{QStringLiteral("E|1104")});
}

TEST_P(Cuentas, SaldosSonSumasDeLosRenglonesDelMismoTipo) {
    Alta(QStringLiteral("1101"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("1101"), 12345);
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("1101"), -45);
    Renglon(QStringLiteral("ASIENTPI"), QStringLiteral("0001"), QStringLiteral("1101"), 999);
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("1101"), 999);
    // Books balances add only ASIENTOI lines: 12345 - 45 = 12300 centavos, that is 1230000
    // ten-thousandths. The budget chart adds only the 999 centavos in ASIENTPI, ASIENTTI counts in
    // neither, and an unknown account yields zero.
    EXPECT_TRUE(SaldosMostrados(QStringLiteral("1101"), Libros(), cn()).local ==
                Importe::DeDiezmilesimos(1230000));
    EXPECT_TRUE(SaldosMostrados(QStringLiteral("1101"), Presupuesto(), cn()).local ==
                Importe::DeDiezmilesimos(99900));
    EXPECT_TRUE(SaldosMostrados(QStringLiteral("9999"), Libros(), cn()).local.EsCero());
}

TEST_P(Cuentas, ResuelveCuentaPorEquivalenciaONumero) {
    Alta(QStringLiteral("1101"), QStringLiteral("E1"));
    struct Caso {
        const char* texto;
        const char* resultado;
        bool mensaje;
    };
    const Caso casos[] = {
        {"=E1", "1101", false}, {"= E1 ", "1101", false},  {"=", "", true},
        {"=E2", "", true},      {"1101  ", "1101", false}, {"1102", "", false},
    };
    // A leading = looks up the trimmed equivalence and raises La equivalencia no existe when it is
    // empty or unknown. Otherwise the trimmed text is checked as an account number, and an unknown
    // number returns empty without a message. Aceptado is true exactly when an account is
    // returned.
    for (const Caso& k : casos) {
        port.registros.clear();
        Recordset rs;
        EXPECT_EQ(ResuelveCuenta(rs, QString::fromUtf8(k.texto), QStringLiteral("CUENTAS"), cn()),
                  QString::fromUtf8(k.resultado))
            << k.texto;
        EXPECT_EQ(Sesion().Aceptado, *k.resultado != 0) << k.texto;
        if (k.mensaje) {
            ASSERT_EQ(port.registros.size(), 1u) << k.texto;
            EXPECT_EQ(port.registros[0].texto, QStringLiteral("La equivalencia no existe"));
            EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Cuentas"));
        } else {
            EXPECT_TRUE(port.registros.empty()) << k.texto;
        }
    }
}

TEST_P(Cuentas, ExisteCuentaReintentaOAbandona) {
    Alta(QStringLiteral("1101"));
    // A found account returns 0 and raises nothing.
    EXPECT_EQ(ExisteCuenta(QStringLiteral("1101"), QStringLiteral("CI"), cn()), 0);
    EXPECT_TRUE(port.registros.empty());
    // Budget chart: not there. Retry once, then give up.
    Sesion().Aceptado = true;
    // The first answer retries and the second gives up. The result 2 comes with Aceptado cleared
    // and the not-found message raised once per attempt.
    port.respuestas = {true, false};
    EXPECT_EQ(ExisteCuenta(QStringLiteral("1101"), QStringLiteral("CP"), cn()), 2);
    EXPECT_FALSE(Sesion().Aceptado);
    EXPECT_EQ(port.Textos(), QStringList(2, QStringLiteral("La Cuenta 1101 No Existe")));
}

TEST_P(Cuentas, GrabaCuentaAuditaCambios) {
    RegistroCuenta r;
    r.NROCUENTA = QStringLiteral("1101");
    r.NOMCUENTA = QStringLiteral("Caja");
    // GrabaCuenta with N writes a new row; with M it compares against the row read beforehand and
    // audits the changed columns.
    ASSERT_TRUE(GrabaCuenta(r, QStringLiteral("N"), {}, Libros(), cn()));
    const QSqlRecord antes = LeeFilaCuenta(QStringLiteral("1101"), Libros(), cn());
    r.NOMCUENTA = QStringLiteral("Caja chica");
    ASSERT_TRUE(GrabaCuenta(r, QStringLiteral("M"), antes, Libros(), cn()));
    EXPECT_EQ(Auditadas(), (QStringList{QStringLiteral("N|1101"), QStringLiteral("M|1101")}));
    // The modification stamp is audited too when the clock's second turned between the two saves.
    const QStringList cambios = Valores(QStringLiteral("SELECT DETALLES FROM AUDITC WHERE OPERACION = 'M'"))
                                    .join(QString())
                                    .split(QStringLiteral(" ; "));
    EXPECT_EQ(cambios.value(0), QStringLiteral("NOMCUENTA = Caja - Caja chica"));
    for (const QString& otro : cambios.mid(1))
        EXPECT_TRUE(otro.startsWith(QStringLiteral("FECMODI = "))) << otro.toStdString();
    // USUARIO is filled in on the first save even though the record left it unset.
    EXPECT_EQ(Valores(QStringLiteral("SELECT USUARIO FROM CUENTAS")), QStringList{QStringLiteral("ANA")});
}

TEST_P(Cuentas, EquivalenciaUnicaSalvoLaPropia) {
    Alta(QStringLiteral("1101"), QStringLiteral("E1"));
    // An account's own equivalence is no clash. The check trims the equivalence, works per chart,
    // and an empty equivalence never clashes.
    EXPECT_FALSE(EquivalenciaExistente(QStringLiteral("E1"), QStringLiteral("1101"), Libros(), cn()));
    EXPECT_TRUE(EquivalenciaExistente(QStringLiteral("E1 "), QStringLiteral("1102"), Libros(), cn()));
    EXPECT_FALSE(EquivalenciaExistente(QStringLiteral("E1"), QStringLiteral("1102"), Presupuesto(), cn()));
    EXPECT_FALSE(EquivalenciaExistente(QString(), QStringLiteral("1102"), Libros(), cn()));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Cuentas);
} // namespace
