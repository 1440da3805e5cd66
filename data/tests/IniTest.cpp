/*
 * Exercises the INI helpers against files in a temporary directory that each test gets fresh. The
 * tests cover reading rules, the 254-character read limit, and writes that leave every other byte
 * of the file untouched. They also cover file permissions, deleting keys and sections, and listing
 * names as written. Refused or failed writes must leave the file byte for byte as it was, with no
 * stray file beside it.
 */
#include "data/Ini.h"
#include "data/tests/support/SinEscritura.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the permission bits of the path, or 0 when stat fails, so a missing file never matches an
// expected mode.
unsigned Modo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class IniTest : public ::testing::Test {
protected:
    // Declared before archivo so the directory exists when archivo's initializer asks it for a
    // path.
    QTemporaryDir dir;
    QString archivo = dir.filePath(QStringLiteral("Qmt6Base.ini"));

    // An ASSERT here only returns from this helper; the calling test goes on with whatever was
    // written.
    void Escribe(const QByteArray& bytes, const QString& ruta = {}) {
        QFile f(ruta.isEmpty() ? archivo : ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Contenido(const QString& ruta = {}) {
        QFile f(ruta.isEmpty() ? archivo : ruta);
        // A missing file yields a marker text rather than empty bytes, so a comparison against
        // expected content fails visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
};

// Holds a BOM, CRLF line ends, padded names and values, and quoting cases. It also has a second
// "base" key after the first, a commented PWD and a section name repeated in another case.
const QByteArray Muestra = "\xEF\xBB\xBF; archivo de la empresa\r\n"
                           "[Contabilidad]\r\n"
                           "  Base = SQLite \r\n"
                           "ARCHIVO=\"C:\\datos\\conta.db\"\r\n"
                           "Conexion=\"\"DSN=x\"\"\r\n"
                           "Comillas=\"abierta\r\n"
                           "base=segunda\r\n"
                           ";PWD=comentada\r\n"
                           "FORMULA=a=b=c\r\n"
                           "Nombre=Contraseña año\r\n"
                           "\r\n"
                           "[ DATABASE ]\r\n"
                           "E-MAIL=null\r\n"
                           "[CONTABILIDAD]\r\n"
                           "SERVER=de la sección repetida\r\n";

TEST_F(IniTest, LeeConLasReglasDelPerfilPrivado) {
    Escribe(Muestra);
    struct Caso {
        const char *seccion, *clave, *esperado;
    } casos[] = {
        {"CONTABILIDAD", "BASE", "SQLite"},                 // case and blanks around key and value
        {"contabilidad", "archivo", "C:\\datos\\conta.db"}, // enclosing quotes dropped
        {"Contabilidad", "Conexion", "\"DSN=x\""},          // only one pair
        {"Contabilidad", "Comillas", "\"abierta"},          // an unpaired quote stays
        {"Contabilidad", "PWD", ""},                        // a comment is no key
        {"Contabilidad", "FORMULA", "a=b=c"},               // the key ends at the first "="
        {"Contabilidad", "Nombre", "Contraseña año"},       // UTF-8
        {"Database", "E-Mail", "null"},                     // blanks inside the brackets
        {"Contabilidad", "SERVER", ""},                     // only the first section of a name counts
        {"Otra", "BASE", ""},
        {" Contabilidad ", " Base ", "SQLite"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeeIni(QString::fromUtf8(c.seccion), QString::fromUtf8(c.clave), archivo),
                  QString::fromUtf8(c.esperado))
            << c.seccion << " / " << c.clave;
    // A file that does not exist reads as an empty value.
    EXPECT_EQ(LeeIni("Contabilidad", "Base", dir.filePath("falta.ini")), "");
}

TEST_F(IniTest, UnValorLeidoTieneComoMaximo254Caracteres) {
    const QString largo = QString(100, u'a') + QString(100, u'b') + QString(100, u'c');
    ASSERT_TRUE(GrabaIni("S", "K", largo, archivo));
    EXPECT_EQ(LeeIni("S", "K", archivo), largo.left(254));
    EXPECT_EQ(LeeIniCompleto("S", "K", archivo), largo);
    // A character outside the basic plane is not cut in half.
    const QString conPar = QString(253, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_TRUE(GrabaIni("S", "K", conPar, archivo));
    EXPECT_EQ(LeeIni("S", "K", archivo), QString(253, u'x'));
}

TEST_F(IniTest, GrabarConservaElRestoDelArchivoByteAByte) {
    Escribe(Muestra);
    // Only the first "Base" line is rewritten, losing its padding; the later "base=segunda"
    // duplicate stays as it was.
    ASSERT_TRUE(GrabaIni("contabilidad", "base", "PostgreSQL", archivo));         // existing key
    ASSERT_TRUE(GrabaIni("Database", "Destino", "soporte@ejemplo.com", archivo)); // new key, existing section
    ASSERT_TRUE(GrabaIni("ColorDeFondo", "ADMIN", "16777215", archivo));          // new section
    QByteArray esperado = Muestra;
    esperado.replace("  Base = SQLite \r\n", "Base=PostgreSQL\r\n");
    esperado.replace("E-MAIL=null\r\n", "E-MAIL=null\r\nDestino=soporte@ejemplo.com\r\n");
    // A new section goes at the end after a blank line, using the file's CRLF line end.
    esperado += "\r\n[ColorDeFondo]\r\nADMIN=16777215\r\n";
    EXPECT_EQ(Contenido(), esperado);
}

TEST_F(IniTest, ClaveNuevaVaTrasLaUltimaClaveDeSuSeccionYConservaLF) {
    // The new key goes right after x=1, ahead of the blank line and comment. The unterminated last
    // line gets its LF before w=4 is appended.
    Escribe("[A]\nx=1\n\n; notas\n[B]\ny=2");
    ASSERT_TRUE(GrabaIni("A", "z", "3", archivo));
    ASSERT_TRUE(GrabaIni("B", "w", "4", archivo)); // the last line had no line end
    EXPECT_EQ(Contenido(), QByteArray("[A]\nx=1\nz=3\n\n; notas\n[B]\ny=2\nw=4\n"));
}

TEST_F(IniTest, ArchivoNuevoSoloParaSuDuenio) {
    // The missing folders are created, the new file uses LF, and its mode is 0600.
    const QString nuevo = dir.filePath("empresa/nueva/Qmt6Base.ini");
    ASSERT_TRUE(GrabaIni("CONTABILIDAD", "PWD", "12345678", nuevo));
    EXPECT_EQ(Contenido(nuevo), QByteArray("[CONTABILIDAD]\nPWD=12345678\n"));
    EXPECT_EQ(Modo(nuevo), 0600u);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.filePath("empresa/nueva")).entryList(QDir::Files), QStringList{"Qmt6Base.ini"});
}

TEST_F(IniTest, ArchivoExistenteConservaSusPermisos) {
    Escribe("[S]\nk=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), 0640), 0);
    ASSERT_TRUE(GrabaIni("S", "k", "2", archivo));
    EXPECT_EQ(LeeIni("S", "k", archivo), "2");
    EXPECT_EQ(Modo(archivo), 0640u);
}

TEST_F(IniTest, UnArchivoConPwdQuedaSoloParaSuDuenioCadaVez) {
    struct Caso {
        const char* contenido;
        const char* clave;
        unsigned modo; // after the write
    };
    // Any PWD key, whatever its letter case, leaves the file at 0600 after a write. A commented
    // ";PWD" does not count, so 0644 stays.
    const Caso casos[] = {
        {"[CONTABILIDAD]\nBASE=PostgreSQL\n", "PWD", 0600u},                // the password arrives
        {"[CONTABILIDAD]\nPWD=12345678\n", "BASE", 0600u},                  // it was already there
        {"[Contabilidad]\npwd=12345678\n", "SERVER", 0600u},                // in any letter case
        {"[CONTABILIDAD]\nBASE=SQLite\n;PWD=comentada\n", "SERVER", 0644u}, // none: kept as it was
    };
    for (const Caso& c : casos) {
        // Each case starts from its own file set to 0644, so a mode left by the previous case
        // cannot carry over.
        QFile::remove(archivo);
        Escribe(c.contenido);
        ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), 0644), 0);
        ASSERT_TRUE(GrabaIni("CONTABILIDAD", c.clave, "x", archivo)) << c.contenido;
        EXPECT_EQ(Modo(archivo), c.modo) << c.contenido;
    }
}

TEST_F(IniTest, UnDiscoLlenoNoVaciaElArchivo) {
    Escribe(Muestra);
    bool grabado = true, borrado = true, seccion = true;
    {
        // The block bounds lleno's lifetime; all three writes inside it must fail, and the checks
        // after it run without it.
        SinEscritura lleno;
        grabado = GrabaIni("Contabilidad", "BASE", "PostgreSQL", archivo);
        borrado = BorraClaveIni("Contabilidad", "BASE", archivo);
        seccion = BorraSeccionIni("DATABASE", archivo);
    }
    EXPECT_FALSE(grabado);
    EXPECT_FALSE(borrado);
    EXPECT_FALSE(seccion);
    EXPECT_EQ(Contenido(), Muestra);
    // Besides the unchanged content, no temporary file may remain beside the INI.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Qmt6Base.ini"});
}

TEST_F(IniTest, LoQueNoSePuedeGrabarNoTocaElArchivo) {
    Escribe(Muestra);
    // Values with a line end, keys holding "=" or starting with ";", and a section holding "]" are
    // refused. So are an empty section and a blank key, and the file is left as it was.
    EXPECT_FALSE(GrabaIni("Contabilidad", "BASE", "dos\nlineas", archivo));
    EXPECT_FALSE(GrabaIni("Contabilidad", "BASE", "retorno\r", archivo));
    EXPECT_FALSE(GrabaIni("Contabilidad", "A=B", "x", archivo));
    EXPECT_FALSE(GrabaIni("Contabilidad", ";BASE", "x", archivo));
    EXPECT_FALSE(GrabaIni("Conta]bilidad", "BASE", "x", archivo));
    EXPECT_FALSE(GrabaIni("", "BASE", "x", archivo));
    EXPECT_FALSE(GrabaIni("Contabilidad", " ", "x", archivo));
    EXPECT_EQ(Contenido(), Muestra);
    // A file that cannot be read is never replaced (root reads every file, so only a directory fails there).
    const QString carpeta = dir.filePath("carpeta.ini");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    EXPECT_FALSE(GrabaIni("S", "k", "v", carpeta));
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    // Root can read a 0200 file, so this case only runs for other users; the mode is restored so
    // Contenido can read the file back.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), 0200), 0);
        EXPECT_FALSE(GrabaIni("Contabilidad", "BASE", "x", archivo));
        ASSERT_EQ(::chmod(QFile::encodeName(archivo).constData(), 0600), 0);
        EXPECT_EQ(Contenido(), Muestra);
    }
}

TEST_F(IniTest, BorraClavesYSecciones) {
    // The duplicate key "X" and the section pair [b]/[B] check that names match in any letter case
    // and that every copy is removed.
    Escribe("; cabecera\r\n[A]\r\nx=1\r\ny=2\r\nX=duplicada\r\n[b]\r\nz=3\r\n[C]\r\nw=4\r\n[B]\r\nv=5\r\n");
    ASSERT_TRUE(BorraClaveIni("a", "X", archivo));
    EXPECT_EQ(LeeIni("A", "x", archivo), ""); // the duplicate does not show through
    ASSERT_TRUE(BorraSeccionIni("B", archivo));
    EXPECT_EQ(Contenido(), QByteArray("; cabecera\r\n[A]\r\ny=2\r\n[C]\r\nw=4\r\n"));
    // Deleting what is not there is no error and no write.
    const QDateTime antes = QFileInfo(archivo).lastModified();
    EXPECT_TRUE(BorraClaveIni("A", "nada", archivo));
    EXPECT_TRUE(BorraSeccionIni("Nada", archivo));
    EXPECT_TRUE(BorraClaveIni("A", "x", dir.filePath("falta.ini")));
    EXPECT_EQ(QFileInfo(archivo).lastModified(), antes);
    EXPECT_FALSE(QFile::exists(dir.filePath("falta.ini")));
}

TEST_F(IniTest, ListaSeccionesYClavesComoEstanEscritas) {
    Escribe(Muestra);
    // Names are given as first written. The repeated CONTABILIDAD section is listed once, and
    // neither the duplicate "base" nor the commented PWD appears among the keys.
    EXPECT_EQ(SeccionesIni(archivo), (QStringList{"Contabilidad", "DATABASE"}));
    EXPECT_EQ(ClavesIni("CONTABILIDAD", archivo),
              (QStringList{"Base", "ARCHIVO", "Conexion", "Comillas", "FORMULA", "Nombre"}));
    EXPECT_EQ(ClavesIni("Falta", archivo), QStringList{});
    EXPECT_EQ(SeccionesIni(dir.filePath("falta.ini")), QStringList{});
}

} // namespace
