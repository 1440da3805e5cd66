/*
 * Tests subledger accounts in two layers. Without a database, it checks the tax-id check digit,
 * the question VerificaCuit asks and its answers through port, the category list, the id label for
 * each country code, and the steps of accepting the form. With a database, the Subdiarios fixture
 * creates the schema, sets a session user, and turns on auditing, audited data and passwords. Each
 * test then writes rows with GrabaSubdiario and reads them with LeeSubdiario or ABMSubdiario. It
 * checks SUBDIARI, the line tables ASIENTOI and ASIENTTI, and the AUDITC trail. Deleting and
 * renumbering are checked against lines that name the account.
 */
#include "accounts/OperacionesSubdiario.h"
#include "accounts/ReglasSubdiarios.h"
#include "accounts/RutinasSubdiarios.h"
#include "accounts/VerificaCuit.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ModeloSubdiarios.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include <QDate>

namespace {
TEST(VerificaCuit, DigitoVerificador) {
    struct Caso {
        const char* cuit;
        int digito;
        bool correcto;
    };
    // Dashes are removed before the digits are counted, and the check digit must equal the
    // eleventh digit. DigitoVerificadorCuit returns -1 whenever the rest is not eleven digits. It
    // can also return 10, a value CuitCorrecto rejects.
    const Caso casos[] = {
        // Real ids, with and without their dashes.
        {"33-69345023-9", 9, true},
        {"30-54668997-9", 9, true},
        {"30546689979", 9, true},
        {"30-50001091-2", 2, true},
        {"  30-70308853-4  ", 4, true}, // blanks around are not part of the number
        {"20-12345678-6", 6, true},
        {"20123456786", 6, true},
        {"33-69874521-0", 0, true}, // remainder 0: the digit is 0
        // Wrong check digit, or the digit 10 that no id can have.
        {"30-50001091-3", 2, false},
        {"30546689970", 9, false},
        {"20-00000001-0", 10, false},
        {"20-00000001-1", 10, false},
        // Not eleven digits once the dashes go.
        {"33-69874521-X", -1, false},
        {"ABC", -1, false},
        {"-", -1, false},
        {"0", -1, false},
        {"3054668997", -1, false},
        {"305466899799", -1, false},
        {"30 54668997 9", -1, false},
        {"30.54668997.9", -1, false},
    };
    for (const Caso& k : casos) {
        const QString cuit = QString::fromLatin1(k.cuit);
        // The loop trims before calling, so surrounding blanks never reach the functions, while
        // inner blanks and dots do and make the number fail.
        EXPECT_EQ(DigitoVerificadorCuit(cuit.trimmed()), k.digito) << k.cuit;
        EXPECT_EQ(CuitCorrecto(cuit.trimmed()), k.correcto) << k.cuit;
    }
}

class VerificaCuitPregunta : public PruebaSinBase {};

TEST_F(VerificaCuitPregunta, SoloArgentinaYNuncaBloquea) {
    struct Caso {
        const char* cuit;
        const char* pais;
        std::deque<bool> respuestas;
        int resultado;
        bool pregunta;
    };
    // A result of 1 keeps the id and 2 cancels. Only blank, empty and "A" country codes are
    // checked; "P", "R" and "Z" pass without a question. A wrong digit asks once, the answer comes
    // from port.respuestas, and an empty queue answers Cancel.
    const Caso casos[] = {
        {"20-12345678-6", " ", {}, 1, false},
        {"20123456780", " ", {true}, 1, true},  // OK keeps it
        {"20123456780", "A", {false}, 2, true}, // Cancel
        {"ABC", "", {}, 2, true},               // Cancel is preselected
        {"20123456786", "P", {}, 1, false},     // R.U.C. is not verified
        {"20123456786", "R", {}, 1, false},
        {"20123456786", "Z", {}, 1, false},
        {"   ", " ", {}, 1, false}, // a blank tax id is accepted
    };
    for (const Caso& k : casos) {
        // Cleared for each case so the count below belongs to this call alone.
        port.registros.clear();
        port.respuestas = k.respuestas;
        EXPECT_EQ(VerificaCuit(QString::fromLatin1(k.cuit), QString::fromLatin1(k.pais)), k.resultado)
            << k.cuit << " / " << k.pais;
        ASSERT_EQ(port.registros.size(), k.pregunta ? 1u : 0u) << k.cuit << " / " << k.pais;
        if (k.pregunta) {
            const auto& m = port.registros[0];
            EXPECT_EQ(m.tipo, QStringLiteral("CancelarAceptar"));
            EXPECT_EQ(m.texto, QStringLiteral("Dígito Verificador Incorrecto"));
            EXPECT_EQ(m.titulo, QStringLiteral("Nro. de C.U.I.T."));
            EXPECT_EQ(m.icono, Icono::Pregunta);
        }
    }
}

TEST(ReglasSubdiarios, CategoriasEtiquetaYAceptar) {
    QStringList items;
    // ItemCategoria joins code and label with ";", in the order CategoriasIva returns them.
    for (const OpcionCodigo& o : CategoriasIva())
        items << ItemCategoria(o);
    EXPECT_EQ(items, (QStringList{"RI;Responsable Inscripto", "RN;Responsable No Inscr.", "NR;No Responsable",
                                  "EX;Sujeto Exento", "CF;Consumidor Final", "RM;Monotributista",
                                  "NC;No Categorizado"}));
    EXPECT_EQ(kCategoriaInicial, QStringLiteral("RI"));
    // " P" gives the same label as "P", so the country code is read trimmed.
    for (const char* p : {"P", "R", "B", " P"})
        EXPECT_EQ(EtiquetaCuit(QLatin1String(p)), QStringLiteral("Nº d&e R.U.C.")) << p;
    for (const char* p : {" ", "", "A", "Z"})
        EXPECT_EQ(EtiquetaCuit(QLatin1String(p)), QStringLiteral("Nro. d&e CUIT")) << p;

    struct Caso {
        const char* numero;
        const char* nombre;
        PasoAceptar paso;
    };
    // The checks run in order: blank number first, then blank name, then the number's first
    // letter, which must be an upper-case "V" or "C". That is why "v001" is invalid.
    const Caso casos[] = {
        {"  ", "X001", PasoAceptar::FocoNumero},       {"X001", " ", PasoAceptar::FocoNombre},
        {"X001", "Otro", PasoAceptar::NumeroInvalido}, {"v001", "Otro", PasoAceptar::NumeroInvalido},
        {"V001", "Cliente", PasoAceptar::Graba},       {"C001", "Proveedor", PasoAceptar::Graba},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(RevisaAceptar(QLatin1String(k.numero), QLatin1String(k.nombre)), k.paso) << k.numero;
    EXPECT_EQ(kNumeroInvalido, QStringLiteral("Número no empieza con V o C"));
}

class Subdiarios : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // Only the first word of this user field, "ANA", appears in the USUARIO and USRMODI
        // stamps.
        Sesion().UsuarioActual = QStringLiteral("ANA     500000000");
        // With both flags on, each write leaves an AUDITC row, and modifications also record which
        // fields changed.
        Sesion().Parametros.GeneraAuditoria = true;
        Sesion().Parametros.AuditaDatos = true;
        Sesion().ContraseniasActivas = true;
    }
    const ConfiguracionBD& C() { return cn().Config(); }
    void Alta(const QString& numero, const QString& cuit = {}) {
        RegistroSubdiario r;
        r.NUMERO = numero;
        r.NOMBRE = QStringLiteral("Subdiario ") + numero;
        r.CODIMP = QStringLiteral("RI");
        r.CUIT = cuit;
        ASSERT_TRUE(GrabaSubdiario(r, QStringLiteral("N"), {}, cn()));
    }
    void Renglon(const QString& tabla, const QString& rng, const QString& subdiario) {
        // The date goes through DateAFecha and FechaSQL, and the texts through TextoSQL, so the
        // literal fits the configured database. One line naming the subledger is enough for the
        // movement checks.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO ") + tabla +
                                   QStringLiteral(" (FECHA,ASIENTO,RNG,CUENTA,SUBDIARIO) VALUES (") +
                                   FechaSQL(DateAFecha(QDate(2025, 4, 1)), C()) +
                                   QStringLiteral(",'000001',") + TextoSQL(rng, C()) +
                                   QStringLiteral(",'110201001',") + TextoSQL(subdiario, C()) + u')',
                               cn()));
    }
    QStringList Valores(const QString& sql) { return PrimeraColumna(sql, cn()); }
    // Returns one string per audit row, "operation|key|table|menu", in the order of writing.
    QStringList Auditadas() {
        return Valores(QStringLiteral("SELECT OPERACION || '|' || CLAVE || '|' || TABLA || '|' || MENU AS X "
                                      "FROM AUDITC ORDER BY SECUENCIA"));
    }
};

TEST_P(Subdiarios, AltaModificacionLecturaYSellos) {
    RegistroSubdiario r;
    // The blanks around the number must be dropped, and the apostrophe in the name must survive
    // SQL quoting.
    r.NUMERO = QStringLiteral(" V001 ");
    r.NOMBRE = QStringLiteral("O'Brien y Cía.");
    r.CODIMP = QStringLiteral("RI");
    r.CUIT = QStringLiteral("20123456786");
    // FILLER is set only to check that it is not stored.
    r.FILLER = QStringLiteral("no se guarda");
    ASSERT_TRUE(GrabaSubdiario(r, QStringLiteral("N"), {}, cn()));
    Recordset rs;
    // OperacionSubdiario builds a read "R" request for "V001"; ABMSubdiario fills the recordset
    // that SubdiarioDeRecordset converts back.
    RegistroSubdiario leido = OperacionSubdiario(QStringLiteral("R"), QStringLiteral("V001"));
    ASSERT_TRUE(ABMSubdiario(rs, leido, cn()));
    RegistroSubdiario fila = SubdiarioDeRecordset(rs);
    EXPECT_EQ(fila.NUMERO, QStringLiteral("V001"));
    EXPECT_EQ(fila.NOMBRE, QStringLiteral("O'Brien y Cía."));
    EXPECT_EQ(fila.CUIT, QStringLiteral("20123456786"));
    EXPECT_EQ(fila.USUARIO, QStringLiteral("ANA"));
    EXPECT_EQ(fila.USRMODI, QStringLiteral("ANA"));
    EXPECT_EQ(fila.FILLER, QString());
    // An insert stamps the same date twice, so FECMODI equals FECALTA until the first change.
    EXPECT_GT(fila.FECALTA, 0);
    EXPECT_EQ(fila.FECMODI, fila.FECALTA);

    // The row as it stood is passed to GrabaSubdiario so the audit details can name the changed
    // fields.
    const QSqlRecord antes = LeeFilaSubdiario(QStringLiteral("V001"), cn());
    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    RegistroSubdiario m = fila;
    m.NOMBRE = QStringLiteral("O'Brien SA");
    m.CODIMP = QStringLiteral("EX");
    m.CUIT.clear();
    ASSERT_TRUE(GrabaSubdiario(m, QStringLiteral("M"), antes, cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT NOMBRE FROM SUBDIARI")),
              QStringList{QStringLiteral("O'Brien SA")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT CODIMP FROM SUBDIARI")), QStringList{QStringLiteral("EX")});
    // A blank tax id is stored as NULL; creation stamps stay.
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM SUBDIARI WHERE CUIT IS NULL")),
              QStringList{QStringLiteral("V001")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT USUARIO FROM SUBDIARI")), QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT USRMODI FROM SUBDIARI")), QStringList{QStringLiteral("PEDRO")});
    // There is one audit row per write, keyed by the trimmed number, on table SUBDIARI with menu
    // "SU".
    EXPECT_EQ(Auditadas(),
              (QStringList{QStringLiteral("N|V001|SUBDIARI|SU"), QStringLiteral("M|V001|SUBDIARI|SU")}));
    const QString detalle =
        Valores(QStringLiteral("SELECT DETALLES FROM AUDITC WHERE OPERACION = 'M'")).join(QString());
    // NOMBRE and CODIMP changed, so both must appear in the details of the "M" row.
    EXPECT_TRUE(detalle.contains(QStringLiteral("NOMBRE"))) << detalle.toStdString();
    EXPECT_TRUE(detalle.contains(QStringLiteral("CODIMP"))) << detalle.toStdString();

    // "L" clears; an unknown letter does nothing.
    RegistroSubdiario l = fila;
    l.Operacion = QStringLiteral("L");
    EXPECT_TRUE(ABMSubdiario(rs, l, cn()));
    // "L" empties the record's fields and returns true; it touches no row.
    EXPECT_TRUE(l.NUMERO.isEmpty() && l.NOMBRE.isEmpty() && l.FECALTA == 0);
    RegistroSubdiario x = fila;
    x.Operacion = QStringLiteral("X");
    EXPECT_FALSE(ABMSubdiario(rs, x, cn()));
    // A second insert of the same number fails and is reported.
    port.aStderr = false;
    // "V001" already exists, so this insert is refused and GrabaSubdiario returns false.
    EXPECT_FALSE(GrabaSubdiario(fila, QStringLiteral("N"), {}, cn()));
}

TEST_P(Subdiarios, LeeUnoORango) {
    for (const char* n : {"C001", "C002", "V001", "V002", "V010"})
        Alta(QLatin1String(n));
    struct Caso {
        QString numeroORango;
        QStringList esperados;
    };
    // A range is two 12-character fields, from and to, and a blank side leaves that end open, so "
    // C002" reads up to C002. A single number is trimmed, and one with a quote matches nothing
    // instead of failing.
    const Caso casos[] = {
        {{}, {"C001", "C002", "V001", "V002", "V010"}},
        {QStringLiteral("V002"), {"V002"}},
        {QStringLiteral("V002  "), {"V002"}},
        {QStringLiteral("V0'1"), {}},
        {QStringLiteral("C002        V001"), {"C002", "V001"}},
        {QStringLiteral("            C002"), {"C001", "C002"}},
        {QStringLiteral("V001        ZZZZ"), {"V001", "V002", "V010"}},
    };
    for (const Caso& k : casos) {
        Recordset rs;
        // The return value is the row count, compared below with the expected list.
        const int filas = LeeSubdiario(rs, k.numeroORango, QStringLiteral(" ORDER BY NUMERO"), cn());
        QStringList leidos;
        for (; !rs.Eof(); rs.Siguiente())
            leidos << rs.Texto(QStringLiteral("NUMERO")).trimmed();
        EXPECT_EQ(leidos, k.esperados) << k.numeroORango.toStdString();
        EXPECT_EQ(filas, k.esperados.size()) << k.numeroORango.toStdString();
    }
}

TEST_P(Subdiarios, EliminarConYSinMovimientos) {
    for (const char* n : {"V001", "V002", "V003"})
        Alta(QLatin1String(n));
    // V001 gets a line in ASIENTOI and V002 one in ASIENTTI, while V003 has none.
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("V001"));
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("V002"));
    struct Caso {
        const char* numero;
        const char* mensaje; // nullptr: the question
    };
    const Caso casos[] = {
        {"V001", "Tiene Movimientos"},
        {"V002", "Tiene Movimientos"}, // pending lines only: authorising them would need it
        {"V003", nullptr},             // the question, answered by its default: No
    };
    // Every call here returns false, shows one message and leaves the row in place.
    for (const Caso& k : casos) {
        port.registros.clear();
        const QString n = QLatin1String(k.numero);
        EXPECT_FALSE(EliminaSubdiario(n, cn())) << k.numero;
        ASSERT_EQ(port.registros.size(), 1u) << k.numero;
        const auto& m = port.registros[0];
        EXPECT_EQ(m.texto, k.mensaje ? QString::fromUtf8(k.mensaje)
                                     : QStringLiteral("Desea eliminar la cuenta de Subdiario\n") + n);
        EXPECT_EQ(m.titulo, QStringLiteral("Subdiarios"));
        EXPECT_EQ(m.tipo, k.mensaje ? QStringLiteral("Mensaje") : QStringLiteral("Pregunta"));
        if (k.mensaje) EXPECT_EQ(m.icono, Icono::Exclamacion);
        EXPECT_FALSE(LeeFilaSubdiario(n, cn()).isEmpty());
    }
    // The queued yes lets the delete go through, and the trailing blank of "V003 " is dropped.
    port.respuestas = {true};
    EXPECT_TRUE(EliminaSubdiario(QStringLiteral("V003 "), cn()));
    EXPECT_TRUE(LeeFilaSubdiario(QStringLiteral("V003"), cn()).isEmpty());
    // The first three audit rows are the inserts from Alta; the delete adds a single "E" row.
    EXPECT_EQ(Auditadas().mid(3), QStringList{QStringLiteral("E|V003|SUBDIARI|SU")});
}

TEST_P(Subdiarios, RenumeraMueveRenglonesYAudita) {
    Alta(QStringLiteral("V001"));
    Alta(QStringLiteral("V003"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0001"), QStringLiteral("V001"));
    Renglon(QStringLiteral("ASIENTOI"), QStringLiteral("0002"), QStringLiteral("V003"));
    Renglon(QStringLiteral("ASIENTTI"), QStringLiteral("0001"), QStringLiteral("V001"));
    // Counted so that only rows added by the renumbering are compared at the end.
    const int previas = Auditadas().size();

    // To an existing number: nothing changes. To the same: nothing happens.
    EXPECT_FALSE(RenumeraSubdiario(QStringLiteral("V001"), QStringLiteral("V003"), cn()));
    // Textos holds every message shown so far; exactly one means the refusal was reported once.
    ASSERT_EQ(port.Textos(), QStringList{QStringLiteral("Ya existe una cuenta con ese número")});
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Subdiarios"));
    // The same number after trimming returns false, and the lines keep their numbers.
    EXPECT_FALSE(RenumeraSubdiario(QStringLiteral("V001"), QStringLiteral("V001 "), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT SUBDIARIO FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("V001"), QStringLiteral("V003")}));

    Sesion().UsuarioActual = QStringLiteral("PEDRO   500000000");
    // A different user makes the modifier stamp change while the creator stamp stays.
    ASSERT_TRUE(RenumeraSubdiario(QStringLiteral("V001"), QStringLiteral("V002"), cn()));
    EXPECT_EQ(Valores(QStringLiteral("SELECT SUBDIARIO FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("V002"), QStringLiteral("V003")}));
    // Pending lines follow, or authorising them later would name a missing subledger account.
    EXPECT_EQ(Valores(QStringLiteral("SELECT SUBDIARIO FROM ASIENTTI")), QStringList{QStringLiteral("V002")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT NUMERO FROM SUBDIARI ORDER BY NUMERO")),
              (QStringList{QStringLiteral("V002"), QStringLiteral("V003")}));
    EXPECT_EQ(Valores(QStringLiteral("SELECT USRMODI FROM SUBDIARI WHERE NUMERO = 'V002'")),
              QStringList{QStringLiteral("PEDRO")});
    EXPECT_EQ(Valores(QStringLiteral("SELECT USUARIO FROM SUBDIARI WHERE NUMERO = 'V002'")),
              QStringList{QStringLiteral("ANA")});
    // The audit key is the old number padded to 12 followed by the new one, the same layout as a
    // range in LeeSubdiario.
    EXPECT_EQ(Auditadas().mid(previas), QStringList{QStringLiteral("R|V001        V002|SUBDIARI|SU")});
}

TEST_P(Subdiarios, EmpresaModeloConCuitsCorrectos) {
    ASSERT_TRUE(GrabaSubdiariosModelo(cn()));
    Recordset rs;
    // Every model row must be listed, no more and no less.
    ASSERT_EQ(LeeSubdiario(rs, {}, QStringLiteral(" ORDER BY NUMERO"), cn()), int(SubdiariosModelo().size()));
    QSet<QChar> clases;
    for (; !rs.Eof(); rs.Siguiente()) {
        const RegistroSubdiario s = SubdiarioDeRecordset(rs);
        SCOPED_TRACE(s.NUMERO.toStdString());
        EXPECT_TRUE(NumeroSubdiarioValido(s.NUMERO));
        // Thirteen characters: the eleven digits plus their two dashes.
        EXPECT_EQ(s.CUIT.size(), 13);
        EXPECT_TRUE(CuitCorrecto(s.CUIT));
        bool categoria = false;
        for (const OpcionCodigo& o : CategoriasIva())
            categoria = categoria || o.codigo == s.CODIMP;
        EXPECT_TRUE(categoria) << s.CODIMP.toStdString();
        clases.insert(s.NUMERO[0]);
    }
    // Model numbers start only with "C" or "V", and both kinds are present.
    EXPECT_EQ(clases, (QSet<QChar>{u'C', u'V'}));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Subdiarios);
} // namespace
