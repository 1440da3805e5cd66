/*
 * Exercises the voucher-code table (prefix CG011) and its sibling code tables against a database.
 * Each case saves records through GrabaCodigo, reads the stored fixed-width text back with
 * LeeTabla and checks single character positions. The fixture creates any missing schema objects
 * before every case and wraps the voucher layout in Graba, so a case supplies only a code and a
 * RegistroComprobante. Session state (Sesion()) and the message port are shared with the code
 * under test: cases queue answers in port.respuestas before deletions and inspect port.registros
 * for the messages raised. The last two plain tests cover key lengths, key building and list-index
 * recovery without a connection.
 */
#include "accounts/Comprobantes.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

// Searches TablasCodigos linearly by prefix. An unknown prefix throws std::logic_error carrying
// the prefix, so a mistyped table name fails the test at once rather than yielding a reference to
// nothing.
const TablaCodigos& Tabla(const char* prefijo) {
    for (const TablaCodigos& t : TablasCodigos())
        if (t.prefijo == QLatin1String(prefijo)) return t;
    throw std::logic_error(prefijo);
}

class Comprobantes : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Creates the tables the cases write to; an ASSERT inside SetUp stops the case when that
        // fails.
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // Baseline voucher whose sets string marks only the third of nine sets with S, which the
    // positional checks rely on.
    static RegistroComprobante Factura() {
        RegistroComprobante r;
        r.nombre = QStringLiteral("Factura");
        r.clase = QStringLiteral("F");
        r.ajuste = QStringLiteral("F");
        r.copias = QStringLiteral("2");
        r.sets = QStringLiteral("NNSNNNNNN");
        return r;
    }
    // Every voucher write goes through the CG011 table description and the EscrituraComprobante
    // layout; the result says whether the row was inserted, updated or rejected.
    Grabacion Graba(const QString& codigo, const RegistroComprobante& r) {
        return GrabaCodigo(Tabla("CG011"), codigo, EscrituraComprobante(r), cn());
    }
};

TEST_P(Comprobantes, ComprobanteFCEnSusPosiciones) {
    ASSERT_EQ(Graba(QStringLiteral("FC"), Factura()), Grabacion::Insertada);
    const QString f = LeeTabla(QStringLiteral("CG011FC"), cn());
    ASSERT_FALSE(f.isEmpty());
    // Zero-based layout read back from the stored text: name padded to 25 in 0-24, the two
    // one-letter fields at 29 and 30, copies at 32 and the nine set flags in 34-42, with
    // everything after them blank.
    EXPECT_EQ(f.left(25), QStringLiteral("Factura").leftJustified(25));
    EXPECT_EQ(f.mid(29, 1), QStringLiteral("F"));
    EXPECT_EQ(f.mid(30, 1), QStringLiteral("F"));
    EXPECT_EQ(f.mid(32, 1), QStringLiteral("2"));
    EXPECT_EQ(f.mid(34, 9), QStringLiteral("NNSNNNNNN")); // set 3 at position 37
    // Sets start at index 34, so the third flag is index 36, which is one-based position 37.
    EXPECT_EQ(f.mid(36, 1), QStringLiteral("S"));
    EXPECT_EQ(f.mid(43).trimmed(), QString());

    // LeeRegistroComprobante parses the same positions, so the write and read round trip must give
    // back the original fields.
    const RegistroComprobante r = LeeRegistroComprobante(f);
    EXPECT_EQ(r.nombre, QStringLiteral("Factura"));
    EXPECT_EQ(r.clase, QStringLiteral("F"));
    EXPECT_EQ(r.copias, QStringLiteral("2"));
    EXPECT_EQ(r.sets, QStringLiteral("NNSNNNNNN"));
}

TEST_P(Comprobantes, LaActualizacionConservaLasPosicionesAjenas) {
    // Builds a stored row by hand with PoneCampo, whose positions are one-based: position 26 lands
    // at index 25 and position 32 at index 31, as the zero-based reads below show.
    QString almacenada(kLargoFuncion, u' ');
    PoneCampo(almacenada, 1, 25, QStringLiteral("Viejo"));
    PoneCampo(almacenada, 26, 4, QStringLiteral("abcd")); // 26-29
    PoneCampo(almacenada, 32, 1, QStringLiteral("w"));
    PoneCampo(almacenada, 34, 1, QStringLiteral("v"));
    PoneCampo(almacenada, 44, 3, QStringLiteral("123"));
    PoneCampo(almacenada, 60, 3, QStringLiteral("XYZ"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("CG011FC"), almacenada, cn()));

    // Typed with trailing blanks: still the stored key, updated rather than inserted again.
    ASSERT_EQ(Graba(QStringLiteral("FC "), Factura()), Grabacion::Actualizada);
    const QString f = LeeTabla(QStringLiteral("CG011FC"), cn());
    // Only the voucher's own fields are rewritten; the hand-placed text at indices 25-28, 31, 33,
    // 43-45 and 59-61 must survive the update.
    EXPECT_EQ(f.left(25).trimmed(), QStringLiteral("Factura"));
    EXPECT_EQ(f.mid(25, 4), QStringLiteral("abcd"));
    EXPECT_EQ(f.mid(31, 1), QStringLiteral("w"));
    EXPECT_EQ(f.mid(33, 1), QStringLiteral("v"));
    EXPECT_EQ(f.mid(43, 3), QStringLiteral("123"));
    EXPECT_EQ(f.mid(59, 3), QStringLiteral("XYZ"));
}

TEST_P(Comprobantes, LeeComprobanteDejaLosDatosDelComprobanteActual) {
    ASSERT_EQ(Graba(QStringLiteral("FC"), Factura()), Grabacion::Insertada);
    RegistroComprobante f = Factura();
    f.nombre = QStringLiteral("Recibo");
    f.clase = QStringLiteral("P");
    // Empty copies are accepted and later read back as zero copies in the session.
    f.copias = QString();
    // A one-character code is stored without its padding blank, and found.
    ASSERT_EQ(Graba(QStringLiteral("R"), f), Grabacion::Insertada);
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG011R"), cn()).isEmpty());

    // Cleared first, so the check below proves that LeeComprobante itself sets Aceptado on a hit.
    Sesion().Aceptado = false;
    const QString fc = LeeComprobante(QStringLiteral("FC"), cn());
    EXPECT_TRUE(Sesion().Aceptado);
    // A found voucher fills the session: copies converted to a number, the class and the other
    // one-letter field copied, and ComprobanteTexto holding the first 50 characters of the stored
    // text.
    EXPECT_EQ(fc.size(), kLargoFuncion);
    EXPECT_EQ(Sesion().ComprobanteCopias, 2);
    EXPECT_EQ(Sesion().ComprobanteClase, QStringLiteral("F"));
    EXPECT_EQ(Sesion().ComprobanteAjuste, QStringLiteral("F"));
    EXPECT_EQ(Sesion().ComprobanteTexto, fc.left(50));

    // The trailing blank is ignored in the lookup, just as in the key that Graba wrote.
    EXPECT_FALSE(LeeComprobante(QStringLiteral("R "), cn()).isEmpty());
    EXPECT_TRUE(Sesion().Aceptado);
    EXPECT_EQ(Sesion().ComprobanteClase, QStringLiteral("P"));
    EXPECT_EQ(Sesion().ComprobanteCopias, 0);

    // An unknown code returns empty text and clears Aceptado, without overwriting the session
    // fields left by the previous hit.
    EXPECT_TRUE(LeeComprobante(QStringLiteral("ZZ"), cn()).isEmpty());
    EXPECT_FALSE(Sesion().Aceptado);
    // The current voucher stays the last one found.
    EXPECT_EQ(Sesion().ComprobanteClase, QStringLiteral("P"));
}

TEST_P(Comprobantes, LaCacheSeOlvidaCuandoElFormularioGraba) {
    ASSERT_EQ(Graba(QStringLiteral("FC"), Factura()), Grabacion::Insertada);
    // This first read stores the text in the session's cache of read vouchers.
    LeeComprobante(QStringLiteral("FC"), cn());
    ASSERT_EQ(Sesion().ComprobanteCopias, 2);

    // Behind the session's back (another workstation): the session keeps what it read.
    QString otra = LeeTabla(QStringLiteral("CG011FC"), cn());
    // One-based position 33 is the copies field (index 32); the raw update sets it to 5 without
    // going through GrabaCodigo.
    PoneCampo(otra, 33, 1, QStringLiteral("5"));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("U"), QStringLiteral("CG011FC"), otra, cn()));
    LeeComprobante(QStringLiteral("FC"), cn());
    // The result is still 2, because the cached text is served rather than the row changed
    // underneath.
    EXPECT_EQ(Sesion().ComprobanteCopias, 2);

    // This workstation's form writes: read afresh.
    RegistroComprobante tres = Factura();
    tres.copias = QStringLiteral("3");
    // Saving through GrabaCodigo drops the cached entry, so the next read sees 3.
    ASSERT_EQ(Graba(QStringLiteral("FC"), tres), Grabacion::Actualizada);
    LeeComprobante(QStringLiteral("FC"), cn());
    EXPECT_EQ(Sesion().ComprobanteCopias, 3);

    // Deleted by the form: entries that carry the code no longer find it.
    port.respuestas = {true};
    // Deleting through EliminaCodigo also drops the cached entry; the queued true answers its
    // confirmation question.
    ASSERT_TRUE(EliminaCodigo(Tabla("CG011"), QStringLiteral("FC"), cn()));
    LeeComprobante(QStringLiteral("FC"), cn());
    EXPECT_FALSE(Sesion().Aceptado);

    // Another company in the same run starts with nothing remembered.
    ASSERT_EQ(Graba(QStringLiteral("FC"), Factura()), Grabacion::Insertada);
    LeeComprobante(QStringLiteral("FC"), cn());
    // Plants a fake cached XX entry, then changes DirectorioEmpresa. The lookup fails, which shows
    // that entries remembered for one company directory are not used for another.
    Sesion().ComprobantesLeidos.insert(QStringLiteral("XX"), QString(kLargoFuncion, u'x'));
    Sesion().DirectorioEmpresa += QStringLiteral("otra/");
    LeeComprobante(QStringLiteral("XX"), cn());
    EXPECT_FALSE(Sesion().Aceptado);
}

TEST_P(Comprobantes, EliminarPreguntaConElCodigoYRespetaElNo) {
    ASSERT_EQ(Graba(QStringLiteral("FC"), Factura()), Grabacion::Insertada);
    // A false answer leaves the row in place. The one message recorded is a Pregunta naming the
    // code under the table's title.
    port.respuestas = {false};
    EXPECT_FALSE(EliminaCodigo(Tabla("CG011"), QStringLiteral("FC"), cn()));
    EXPECT_FALSE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty());
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].tipo, QStringLiteral("Pregunta"));
    EXPECT_EQ(port.registros[0].texto, QStringLiteral("Confirma la eliminación ?\nFC"));
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Códigos de Comprobante"));

    port.respuestas = {true};
    // The trimmed code is used for the key, so FC with a trailing blank deletes the FC row.
    EXPECT_TRUE(EliminaCodigo(Tabla("CG011"), QStringLiteral("FC "), cn()));
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty());
    // No code, no question.
    EXPECT_FALSE(EliminaCodigo(Tabla("CG011"), QStringLiteral("  "), cn()));
    // A blank code returns false before asking anything, so only the two earlier questions are on
    // record.
    EXPECT_EQ(port.registros.size(), 2u);
}

TEST_P(Comprobantes, ValoresQueNoCabenSeRechazan) {
    const struct {
        const char* nombre;
        const char* copias;
        const char* ajuste;
        const char* mensaje;
    } casos[] = {
        {"Un nombre de veintiseis c.", "1", "F", "Nombre: el valor no cabe en 25 caracteres"},
        {"Factura", "12", "F", "Copias Impresión: un dígito, o nada para ninguna"},
        {"Factura", "x", "F", "Copias Impresión: un dígito, o nada para ninguna"},
        {"Factura", "1", "FF", "Código Ajuste: el valor no cabe en 1 carácter"},
    };
    // Each case breaks one field: a 26-character name, two forms of invalid copies, or a
    // two-letter Código Ajuste. Every rejection writes nothing and raises exactly one message
    // under the table title.
    for (const auto& c : casos) {
        // Cleared for each case, so the expected count of one refers only to this case's message.
        port.registros.clear();
        RegistroComprobante r = Factura();
        r.nombre = QString::fromUtf8(c.nombre);
        r.copias = QString::fromLatin1(c.copias);
        r.ajuste = QString::fromLatin1(c.ajuste);
        EXPECT_EQ(Graba(QStringLiteral("FC"), r), Grabacion::Rechazada) << c.nombre;
        EXPECT_TRUE(LeeTabla(QStringLiteral("CG011FC"), cn()).isEmpty()) << c.nombre;
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_EQ(port.registros[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Códigos de Comprobante"));
    }
    // Blank copies are none; an empty class is "N".
    RegistroComprobante r = Factura();
    r.copias = QStringLiteral(" ");
    r.clase = QString();
    ASSERT_EQ(Graba(QStringLiteral("FC"), r), Grabacion::Insertada);
    const QString f = LeeTabla(QStringLiteral("CG011FC"), cn());
    // Index 30 receives N for the empty class, and index 32 stays blank because the single-blank
    // copies count as none.
    EXPECT_EQ(f.mid(30, 3), QStringLiteral("N  "));
}

TEST_P(Comprobantes, AgrupamientosYTitulos) {
    const TablaCodigos& cc = Tabla("CG021");
    // Without a grouping length no grouping could ever be found: refused, naming the setting.
    const EscrituraFila admin =
        EscrituraRegistro(kFormatoAgrupamiento, RegistroAgrupamiento{QStringLiteral("Admin"), false, {}, {}});
    // Both a blank and a zero LongitudCCosto make the CG021 write fail, with a message naming the
    // setting under the title Centros de Costo.
    for (const char* longitud : {" ", "0"}) {
        Sesion().Parametros.LongitudCCosto = QString::fromLatin1(longitud);
        port.registros.clear();
        EXPECT_EQ(GrabaCodigo(cc, QStringLiteral("01"), admin, cn()), Grabacion::Rechazada) << longitud;
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("LongitudCCosto")));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Centros de Costo"));
    }
    EXPECT_TRUE(LeeTabla(QStringLiteral("CG02101"), cn()).isEmpty());
    // With a grouping length of 2, two-character CG021 codes such as 01 are accepted.
    Sesion().Parametros.LongitudCCosto = QStringLiteral("2");
    Sesion().Parametros.LongitudANegocio = QStringLiteral("2");
    // The accounts are saved even when the group does not close the year.
    ASSERT_EQ(GrabaCodigo(
                  cc, QStringLiteral("01"),
                  EscrituraRegistro(kFormatoAgrupamiento,
                                    RegistroAgrupamiento{QStringLiteral("Administración"), false,
                                                         QStringLiteral("110101"), QStringLiteral("510101")}),
                  cn()),
              Grabacion::Insertada);
    // Grouping layout: name in 0-29, the closes-year flag N at 30, the first account padded to 12
    // in 32-43 and the budget account in 52-63.
    const QString f = LeeTabla(QStringLiteral("CG02101"), cn());
    EXPECT_EQ(f.left(30).trimmed(), QStringLiteral("Administración"));
    EXPECT_EQ(f.mid(30, 1), QStringLiteral("N"));
    EXPECT_EQ(f.mid(32, 12), QStringLiteral("110101      "));
    EXPECT_EQ(f.mid(52, 12), QStringLiteral("510101      "));
    const auto a = LeeRegistro(kFormatoAgrupamiento, f);
    EXPECT_FALSE(a.cierraEjercicio);
    EXPECT_EQ(a.cuentaPresupuesto, QStringLiteral("510101"));

    ASSERT_EQ(GrabaCodigo(Tabla("CG251"), QStringLiteral("0101"),
                          EscrituraRegistro(kFormatoTitulo, RegistroTitulo{QStringLiteral("Ventas")}), cn()),
              Grabacion::Insertada);
    // CG251 holds titles; the four-digit code becomes the key CG2510101.
    EXPECT_EQ(LeeRegistro(kFormatoTitulo, LeeTabla(QStringLiteral("CG2510101"), cn())).nombre,
              QStringLiteral("Ventas"));

    // The list: codes padded to their length so the texts line up; key and record travel along.
    ASSERT_EQ(GrabaCodigo(cc, QStringLiteral("2"),
                          EscrituraRegistro(kFormatoTitulo, RegistroTitulo{QStringLiteral("Dos")}), cn()),
              Grabacion::Insertada);
    // TextoFilaCodigo pads the code to the given width of 2 plus one blank, then appends the
    // record text. Each row also carries its full key.
    const auto filas = LeeFilasTabla(
        cc.prefijo, [&](const FilaTabla& fila) { return TextoFilaCodigo(cc, fila, 2); }, cn());
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].clave, QStringLiteral("CG02101"));
    // The record text keeps its field spacing: the flag and its following blank, then the 20
    // characters from index 32 to 51. That is why 110101 is padded to 20 before 510101 begins.
    EXPECT_EQ(filas[0].texto, QStringLiteral("01 ") + QStringLiteral("Administración").leftJustified(30) +
                                  QStringLiteral("N ") + QStringLiteral("110101").leftJustified(20) +
                                  QStringLiteral("510101"));
    EXPECT_EQ(filas[1].clave, QStringLiteral("CG0212"));
    EXPECT_EQ(filas[1].texto, QStringLiteral("2  Dos"));
    // CodigoDeClave strips the table prefix, giving back the code as typed.
    EXPECT_EQ(CodigoDeClave(cc, filas[1].clave), QStringLiteral("2"));
}

QMT6_EN_TODOS_LOS_PRODUCTOS(Comprobantes);

TEST(TablasCodigos, LargoDelCodigoPorTabla) {
    ParametrosGenerales p;
    // CG021 takes its length from LongitudCCosto, and CG221 stays at 12 while LongitudANegocio is
    // blank or 0.
    p.LongitudCCosto = QStringLiteral("2");
    p.LongitudANegocio = QStringLiteral(" ");
    const struct {
        const char* prefijo;
        int largo;
    } casos[] = {{"CG011", 2}, {"CG021", 2}, {"CG151", 11}, {"CG221", 12}, {"CG251", 11}};
    for (const auto& c : casos)
        EXPECT_EQ(LargoCodigo(Tabla(c.prefijo), p), c.largo) << c.prefijo;
    p.LongitudANegocio = QStringLiteral("0");
    EXPECT_EQ(LargoCodigo(Tabla("CG221"), p), 12);
    // ClaveCodigo trims the typed code before appending it to the prefix; an all-blank code gives
    // an empty key rather than a bare prefix.
    EXPECT_EQ(ClaveCodigo(Tabla("CG011"), QStringLiteral(" F ")), QStringLiteral("CG011F"));
    EXPECT_EQ(ClaveCodigo(Tabla("CG011"), QStringLiteral("  ")), QString());
}

TEST(ListaTabla, IndiceTrasRecarga) {
    const struct {
        int anterior, cantidad, indice;
    } casos[] = {{-1, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 2}, {5, 2, 1}, {0, 0, -1}, {-1, 0, -1}};
    // IndiceTrasRecarga keeps the previous row while it still exists and moves a past-the-end row
    // to the last one (3 of 3 gives 2, 5 of 2 gives 1). No previous selection becomes 0, and an
    // empty list gives -1.
    for (const auto& c : casos)
        EXPECT_EQ(IndiceTrasRecarga(c.anterior, c.cantidad), c.indice) << c.anterior << "," << c.cantidad;
}

} // namespace
