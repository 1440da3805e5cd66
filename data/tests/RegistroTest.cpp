/*
 * Checks the per-user settings kept in an INI file: ArchivoRegistro picks the file from the
 * QMT6_REGISTRO variable or the generic configuration location, and GrabaRegistro, LeeRegistro and
 * the Borra functions work on backslash-separated sections matched without regard to case, which
 * the Ini helpers read as plain INI. The fixture points the variable at a file under a fresh
 * temporary directory and puts the old value back afterwards, so each fixture test works on its
 * own file. ProperName and the form position helpers built on these come last.
 */
#include "data/Registro.h"
#include "data/Ini.h"
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Each test on its own settings file, in a directory that does not exist yet.
class RegistroTest : public ::testing::Test {
protected:
    // Declared before archivo, which is built from it; members initialise in declaration order.
    QTemporaryDir dir;
    // Taken when the fixture is built, before SetUp overwrites the variable.
    QByteArray anterior = qgetenv("QMT6_REGISTRO");
    // The config/qmt6 subdirectories do not exist yet, so the first save must create them.
    QString archivo = dir.filePath(QStringLiteral("config/qmt6/registro.ini"));

    void SetUp() override { qputenv("QMT6_REGISTRO", QFile::encodeName(archivo)); }
    void TearDown() override { qputenv("QMT6_REGISTRO", anterior); }
};

TEST_F(RegistroTest, ArchivoDeLaVariableOElDeConfiguracion) {
    EXPECT_EQ(ArchivoRegistro(), archivo);
    qunsetenv("QMT6_REGISTRO");
    EXPECT_EQ(ArchivoRegistro(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qmt6/registro.ini");
}

TEST_F(RegistroTest, ValorNuncaEscritoLeeVacioYGrabarCreaLaSeccion) {
    EXPECT_EQ(LeeRegistro("NuncaEscrita", "X"), "");
    // A read never creates the file.
    EXPECT_FALSE(QFile::exists(archivo));
    GrabaRegistro("NuncaEscrita", "X", "1");
    EXPECT_EQ(LeeRegistro("NuncaEscrita", "X"), "1");
    EXPECT_EQ(SeccionesIni(archivo), QStringList{"NuncaEscrita"});
}

TEST_F(RegistroTest, SeccionesYValoresSinDistinguirMayusculas) {
    GrabaRegistro("Varios", "Empresa", "Empresa Modelo");
    GrabaRegistro("VARIOS\\", "EMPRESA", "Otra Empresa"); // the same value, not a second one
    GrabaRegistro("Busqueda\\Juan Perez", "Compara", "1");
    // The trailing backslash and letter case are ignored, and the key keeps the spelling of its
    // first save.
    EXPECT_EQ(LeeRegistro("varios", "empresa"), "Otra Empresa");
    EXPECT_EQ(LeeRegistro("BUSQUEDA\\juan perez\\", "compara"), "1");
    EXPECT_EQ(ClavesIni("Varios", archivo), QStringList{"Empresa"});
    EXPECT_EQ(LeeIni("Varios", "Empresa", archivo), "Otra Empresa"); // plain values stay readable
}

// Values with newlines, surrounding blanks, quotes, percent signs, brackets, semicolons and equals
// signs each come back unchanged, as do a 603-character text and an empty QString.
TEST_F(RegistroTest, CualquierTextoVuelveIgual) {
    const QString largo = QString(600, u'x') + QStringLiteral("fin");
    const QString valores[] = {largo,
                               QStringLiteral("SELECT *\nFROM CUENTAS\r\nWHERE 1=1"),
                               QStringLiteral("  blancos a los lados  "),
                               QStringLiteral("\"entre comillas\""),
                               QStringLiteral("%%parece codificado"),
                               QStringLiteral("50% [x] ; a=b"),
                               QStringLiteral("Ñandú ÁLVAREZ"),
                               QString()};
    for (const QString& v : valores) {
        GrabaRegistro("Consola", "Sentencia", v);
        EXPECT_EQ(LeeRegistro("Consola", "Sentencia"), v) << v.toStdString();
    }
    GrabaRegistro("Consola", "Ultima", "SELECT *\nFROM T");
    // A multi-line value still takes one key, so exactly two keys are listed.
    EXPECT_EQ(ClavesIni("Consola", archivo), (QStringList{"Sentencia", "Ultima"})); // one line each
}

TEST_F(RegistroTest, BorraValoresYClavesConSusSubclaves) {
    GrabaRegistro("Varios", "Usuario", "ADMIN");
    GrabaRegistro("Varios", "Empresa", "Empresa Modelo");
    GrabaRegistro("Impresoras", "Defecto", "HP");
    GrabaRegistro("Impresoras\\HP", "Bandeja", "1");
    GrabaRegistro("IMPRESORAS\\Epson\\Papel", "Alto", "66");
    GrabaRegistro("ImpresorasViejas", "X", "1");

    BorraValorRegistro("VARIOS", "usuario");
    EXPECT_EQ(LeeRegistro("Varios", "Usuario"), "");
    EXPECT_EQ(LeeRegistro("Varios", "Empresa"), "Empresa Modelo");

    // Removes Impresoras and its subsections in any case, but not ImpresorasViejas, which only
    // shares the prefix; an empty key removes nothing.
    BorraClaveRegistro("impresoras\\");
    EXPECT_EQ(SeccionesIni(archivo), (QStringList{"Varios", "ImpresorasViejas"}));
    BorraClaveRegistro("");
    EXPECT_EQ(SeccionesIni(archivo), (QStringList{"Varios", "ImpresorasViejas"}));
}

// Outer blanks are trimmed, each word's first letter is raised and the rest lowered, and inner
// runs of blanks are kept: "a  bC" becomes "A  Bc".
TEST(ProperName, CadaPalabraConMayusculaInicial) {
    const std::pair<QString, QString> casos[] = {{"JUAN PEREZ", "Juan Perez"},
                                                 {"  operador 2 ", "Operador 2"},
                                                 {"ñandú ÁLVAREZ", "Ñandú Álvarez"},
                                                 {"a  bC", "A  Bc"},
                                                 {"", ""}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(ProperName(texto), esperado) << texto.toStdString();
}

TEST_F(RegistroTest, PosicionPorUsuario) {
    // The user name goes through ProperName and is appended to the form key, so " operador 2" and
    // "OPERADOR 2" reach the same section.
    EXPECT_EQ(SeccionPosicion("Consulta Bienes\\", "OPERADOR 2"), "Consulta Bienes\\Operador 2");
    GrabaPosicion("Consulta Bienes\\", "OPERADOR 2", {120, 80, 640, 480});
    EXPECT_EQ(LeeRegistro("Consulta Bienes\\Operador 2", "Left"), "120");
    const PosicionForm p = LeePosicion("Consulta Bienes\\", " operador 2");
    EXPECT_EQ((std::array{p.left, p.top, p.width, p.height}), (std::array{120, 80, 640, 480}));

    // Only what is greater than 0 is applied.
    GrabaRegistro("Consulta Bienes\\Operador 2", "Left", "0");
    GrabaRegistro("Consulta Bienes\\Operador 2", "Top", "500");
    GrabaRegistro("Consulta Bienes\\Operador 2", "Width", "ancho");
    BorraValorRegistro("Consulta Bienes\\Operador 2", "Height");
    const PosicionForm q = LeePosicion("Consulta Bienes\\", "OPERADOR 2");
    // Zero, a non-number and a missing value each give -1.
    EXPECT_EQ((std::array{q.left, q.top, q.width, q.height}), (std::array{-1, 500, -1, -1}));
}

TEST_F(RegistroTest, ClaveDeFormularioEnBlancoNoHaceNada) {
    GrabaPosicion("  ", "OPERADOR 2", {10, 20, 30, 40});
    EXPECT_FALSE(QFile::exists(archivo));
    GrabaRegistro("Operador 2", "Left", "10");
    const PosicionForm p = LeePosicion("", "OPERADOR 2");
    // A blank form key neither saves nor reads, even though a bare "Operador 2" section now holds
    // Left.
    EXPECT_EQ((std::array{p.left, p.top, p.width, p.height}), (std::array{-1, -1, -1, -1}));
}

} // namespace
