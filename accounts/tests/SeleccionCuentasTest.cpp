/*
 * Covers account selection keys built by ClaveGrupoCuentas, ClaveTextoStandard and
 * ClaveComplemento, the display line TextoFilaClave makes from a row, and the check on a chosen
 * external program. Against a database, it checks the read–write round trip of a group row, and
 * GeneraGrupoCuentas, which appends accounts after a group's highest sequence number. The
 * fixture's helpers are shared: Inserta writes a raw row, Claves lists the keys under a prefix,
 * and Cuentas pads account numbers to twelve characters. Messages recorded by port show whether a
 * refusal was reported.
 */
#include "accounts/SeleccionCuentas.h"
#include "accounts/ProgramasExternos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(ClavesSelCtas, CadaParteSeRellenaASuAnchoYLaClaveQuedaSinBlancosFinales) {
    // Parts are trimmed, each is padded to width two, and trailing blanks are dropped. So "1","5"
    // becomes "1 " and "5 ", giving "CG7211 5", and "AB","1" gives "CG721AB1". A blank part yields
    // an empty key. ClaveComplemento right-aligns its number instead, so "3" becomes " 3".
    const struct {
        QString obtenida;
        QString esperada;
    } casos[] = {
        {ClaveGrupoCuentas("1", "5"), "CG7211 5"},
        {ClaveGrupoCuentas(" 1 ", "5 "), "CG7211 5"},
        {ClaveGrupoCuentas("01", "07"), "CG7210107"},
        {ClaveGrupoCuentas("AB", "1"), "CG721AB1"},
        {ClaveGrupoCuentas("", "5"), ""},
        {ClaveGrupoCuentas("1", " "), ""},
        {ClaveTextoStandard("1"), "CG7311"},
        {ClaveTextoStandard("001"), "CG731001"},
        {ClaveTextoStandard("  "), ""},
        {ClaveComplemento("3"), "CG461 3"},
        {ClaveComplemento(" 3"), "CG461 3"},
        {ClaveComplemento("12"), "CG46112"},
        {ClaveComplemento(""), ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtenida, c.esperada);
    // These take the parts back out of a key, trimmed; "CG7210107" yields "07" exactly as stored.
    EXPECT_EQ(GrupoDeClave("CG7211 5"), "1");
    EXPECT_EQ(SecuenciaDeClave("CG7211 5"), "5");
    EXPECT_EQ(SecuenciaDeClave("CG7210107"), "07");
}

TEST(ClavesSelCtas, LaLineaRellenaLaClaveCortaSinCorrerLaFuncion) {
    // Builds a FUNCION of kLargoFuncion blanks with the account at 0, "E" at 13 and "S" at 20.
    // This is the same layout the group rows use in the database tests below.
    QString funcion(kLargoFuncion, u' ');
    funcion.replace(0, 6, "110101");
    funcion[13] = u'E';
    funcion[20] = u'S';
    // The line keeps the record's positions: FUNCION starts at character 6 of every line.
    EXPECT_EQ(TextoFilaClave({"CG7211 5", funcion, {}}, 4), "1 5  110101       E      S");
    EXPECT_EQ(TextoFilaClave({"CG7211", "VENTAS", {}}, 3), "1   VENTAS");
    // With the last argument true, the short key "CG4613" and the blank-padded "CG461 3" print the
    // same line.
    EXPECT_EQ(TextoFilaClave({"CG4613", "Planilla", {}}, 2, true), " 3 Planilla");
    EXPECT_EQ(TextoFilaClave({"CG461 3", "Planilla", {}}, 2, true), " 3 Planilla");
}

TEST(ClavesSelCtas, ElProgramaElegidoDebePoderEjecutarseYCaberEnLaLinea) {
    // The blank in the folder name forces the program path to be quoted on the command line.
    QTemporaryDir dir(QDir::tempPath() + "/con blanco XXXXXX");
    ASSERT_TRUE(dir.isValid());
    const QString programa = dir.filePath("prog"), texto = dir.filePath("notas.txt");
    for (const QString& a : {programa, texto}) {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Only the owner's read and execute bits are set, so the empty file counts as executable.
    ASSERT_TRUE(QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    const ProgramaElegido bueno = LineaDeProgramaElegido(programa);
    EXPECT_TRUE(bueno.rechazo.isEmpty());
    // Quoted, so splitting the line gives the path back whole.
    EXPECT_EQ(QProcess::splitCommand(bueno.lineaComando), QStringList{programa});
    // A file without execute permission is refused and gets no command line; a folder is refused
    // as well.
    EXPECT_FALSE(LineaDeProgramaElegido(texto).rechazo.isEmpty());
    EXPECT_TRUE(LineaDeProgramaElegido(texto).lineaComando.isEmpty());
    EXPECT_FALSE(LineaDeProgramaElegido(dir.path()).rechazo.isEmpty());

    // Seventy characters in the folder name alone make the path too long for the line. The refusal
    // text must contain "70".
    QTemporaryDir largo(QDir::tempPath() + "/" + QString(70, u'x') + "XXXXXX");
    ASSERT_TRUE(largo.isValid());
    const QString lejos = largo.filePath("prog");
    {
        QFile f(lejos);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(lejos, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_TRUE(LineaDeProgramaElegido(lejos).rechazo.contains("70"));
}

class SeleccionCuentas : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    void Inserta(const QString& clave, const QString& funcion) {
        ASSERT_TRUE(GrabaTabla("I", clave, funcion, cn())) << clave.toStdString();
    }
    QStringList Claves(const QString& prefijo) {
        QStringList r;
        // The formatter returns an empty string because only the keys are collected here.
        for (const FilaTabla& f : LeeFilasTabla(
                 prefijo, [](const FilaTabla&) { return QString(); }, cn()))
            r << f.clave;
        return r;
    }
    static QStringList Cuentas(std::initializer_list<const char*> c) {
        QStringList r;
        // Twelve characters is the width of the account field in a group row, as the left(12)
        // checks below show.
        for (const char* s : c)
            r << QString::fromLatin1(s).leftJustified(12);
        return r;
    }
};

TEST_P(SeleccionCuentas, UnaFilaDeClaveCortaVuelveIgualAlGrabarla) {
    // Another Part owns what lies beyond position 21: it survives the round trip.
    QString almacenada = QString("110101").leftJustified(13) + "E" + QString(6, u' ') + "S";
    almacenada += QString(10, u' ') + "ajeno";
    Inserta("CG7211 5", almacenada);
    const std::vector<FilaTabla> filas = LeeFilasTabla(
        "CG721", [](const FilaTabla& f) { return TextoFilaClave(f, 4); }, cn());
    ASSERT_EQ(filas.size(), 1u);
    // LeeRegistro parses the FUNCION; presupuesto is true because of the "S" at position 20.
    const RegistroGrupoCuentas r = LeeRegistro(kRegistroGrupoCuentas, filas[0].funcion);
    EXPECT_EQ(r.cuenta.trimmed(), "110101");
    EXPECT_EQ(r.moneda, "E");
    EXPECT_TRUE(r.presupuesto);

    // Rebuilds the key from its parts to prove that splitting and building are inverse for a
    // blank-padded one-character group.
    const QString clave = ClaveGrupoCuentas(GrupoDeClave(filas[0].clave), SecuenciaDeClave(filas[0].clave));
    ASSERT_EQ(clave, "CG7211 5");
    EXPECT_EQ(GrabaFilaTabla(clave, EscrituraRegistro(kRegistroGrupoCuentas, r), "Grupo", cn()),
              Grabacion::Actualizada);
    // The stored text, padded to kLargoFuncion, equals the original, so writing the parsed record
    // kept everything after position 21.
    EXPECT_EQ(LeeTabla("CG7211 5", cn()), almacenada.leftJustified(kLargoFuncion));
    EXPECT_EQ(Claves("CG721"), QStringList{"CG7211 5"});
}

TEST_P(SeleccionCuentas, GenerarSigueAlMayorNumeroDelGrupo) {
    Inserta("CG7210107", "OTRA");
    // "5" sorts above "07" by text; by number 07 is the last.
    Inserta("CG721015", "QUINTA");
    // A row of group 02 must not affect the numbering of group 01.
    Inserta("CG72102", "OTRO GRUPO");
    const QStringList escritas = GeneraGrupoCuentas(
        "01", Cuentas({"110101", "110102", "2101", ""}) + Cuentas({"9999"}), "E", true, cn());
    EXPECT_EQ(escritas, (QStringList{"08", "09", "10"}));
    EXPECT_EQ(Claves("CG72101"),
              (QStringList{"CG7210107", "CG7210108", "CG7210109", "CG7210110", "CG721015"}));
    const struct {
        const char* clave;
        const char* cuenta;
    } casos[] = {{"CG7210108", "110101"}, {"CG7210109", "110102"}, {"CG7210110", "2101"}};
    for (const auto& c : casos) {
        const QString f = LeeTabla(c.clave, cn());
        // Each generated row holds the account in 12 characters, the currency at 13, an "S" at 20
        // from the true argument, and only blanks after that.
        EXPECT_EQ(f.left(12), QString::fromLatin1(c.cuenta).leftJustified(12)) << c.clave;
        EXPECT_EQ(f.mid(13, 1), "E") << c.clave;
        EXPECT_EQ(f.mid(20, 1), "S") << c.clave;
        EXPECT_EQ(f.mid(21).trimmed(), "") << c.clave;
    }
    // A group of one character keeps its blank; a new group starts at 01, with "N" for books.
    EXPECT_EQ(GeneraGrupoCuentas("1", Cuentas({"1101"}), "L", false, cn()), QStringList{"01"});
    EXPECT_EQ(LeeTabla("CG7211 01", cn()).mid(13, 8), "L      N");
    // Generating with room to spare raises no message.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(SeleccionCuentas, GenerarMasAllaDe99NoEscribeNada) {
    // 98 is the highest number, so three new accounts would pass 99. None is written and a single
    // message is shown.
    Inserta("CG7210198", "ULTIMA");
    EXPECT_TRUE(GeneraGrupoCuentas("01", Cuentas({"1", "2", "3"}), "L", false, cn()).isEmpty());
    EXPECT_EQ(Claves("CG72101"), QStringList{"CG7210198"});
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, "Genera Cuentas");
    EXPECT_TRUE(port.registros[0].texto.contains("99"));
    // One more still fits.
    EXPECT_EQ(GeneraGrupoCuentas("01", Cuentas({"1"}), "L", false, cn()), QStringList{"99"});
    // Nothing to write without a group or accounts.
    EXPECT_TRUE(GeneraGrupoCuentas(" ", Cuentas({"1"}), "L", false, cn()).isEmpty());
    EXPECT_TRUE(GeneraGrupoCuentas("02", Cuentas({""}), "L", false, cn()).isEmpty());
    // The refused calls for group 02 left no row behind.
    EXPECT_TRUE(Claves("CG72102").isEmpty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(SeleccionCuentas);

} // namespace
