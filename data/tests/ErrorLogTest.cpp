/*
 * Checks the error log layout, the offer to mail an error, the command-line behaviour, the ini
 * copy attached to a mail, and the argument list built for the mail program. The fixture points
 * the session at a temporary company directory and sets a user, so Sesion().ArchivoErrorLog()
 * resolves there. The tests read port.registros for the questions and messages shown, and set
 * port.respuestas to script the answers. Tests that replace the mail program put a script named
 * xdg-email first on PATH. They restore PATH, and TMPDIR where it is changed, before asserting.
 */
#include "data/ErrorLog.h"
#include "data/ContextoSesion.h"
#include "data/Correo.h"
#include "data/Ini.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
class ErrorLog : public PruebaSinBase {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        PruebaSinBase::SetUp();
        Sesion().DirectorioEmpresa = dir.path() + u'/';
        // Only the first eight characters ("JUAN" plus four spaces) reach the log header. With the
        // separator space, this gives "JUAN     PC Name" in the regex below.
        Sesion().UsuarioActual = QStringLiteral("JUAN    500000000");
    }
    QStringList Lineas() {
        QFile f(Sesion().ArchivoErrorLog());
        // A missing log gives an empty list, so the size assertion fails instead of an index going
        // out of range.
        if (!f.open(QIODevice::ReadOnly)) return {};
        // SkipEmptyParts drops blank lines, so the count below covers only lines with text.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(ErrorLog, DisposicionExacta) {
    GrabaErrorLog(Sesion().ArchivoErrorLog(), QStringLiteral("3022"), QStringLiteral("dup"),
                  QStringLiteral("Graba Cuenta"), {}, QStringLiteral("QPSQL"), QStringLiteral("23505"),
                  QStringLiteral("-5"), 0);
    GrabaErrorLog(Sesion().ArchivoErrorLog(), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("T"),
                  QStringLiteral("SELECT 1"), {}, {}, QStringLiteral("7"), 12);
    const QStringList l = Lineas();
    // The first entry has no SQL and writes three lines: header, operation and origin. The second
    // adds a SQL line and writes four. That gives 3 + 4 = 7, with the second entry's origin at
    // l[5] and its SQL at l[6].
    ASSERT_EQ(l.size(), 7);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^6\\.0\\.32 \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d Usuario: "
                                          "JUAN     PC Name: .+ Usuario de red: .+$"))
            .match(l[0])
            .hasMatch())
        << l[0].toStdString();
    EXPECT_EQ(l[1], QStringLiteral("       Operacion: Graba Cuenta Error Nro.: 3022  Descripcion: dup"));
    // Fields are padded to a fixed width, so the labels stay in the same columns whatever the
    // values.
    EXPECT_EQ(l[2], QStringLiteral(
                        "       Origen: QPSQL  Estado de SQL: 23505   Error nativo: -5    Reintentos:  0 "));
    // An empty origin and an empty SQL state keep their padding, so the columns still line up.
    EXPECT_EQ(l[5],
              QStringLiteral("       Origen:   Estado de SQL:    Error nativo:  7    Reintentos:  12 "));
    EXPECT_EQ(l[6], QStringLiteral("       SQL: SELECT 1"));
}

TEST_F(ErrorLog, OfertaDeCorreo) {
    const QString ini = Sesion().DirectorioEmpresa + "Qmt6Base.ini";
    struct Caso {
        const char* email;
        const char* pais;
        const char* pregunta; // nullptr: no question
    };
    // "null" in either case skips the question entirely. An empty address offers to mail the
    // program's technical department. Any other address offers to mail the advisor.
    const Caso casos[] = {
        {"null", "A", nullptr},
        {"NULL", "P", nullptr},
        {"", "A", "Desea enviar el error por mail al departamento técnico de Morvalen & Reri. S.A.?"},
        {"soporte@estudio.com", "A", "Desea enviar el error por mail al asesor técnico?"},
    };
    for (const Caso& c : casos) {
        port.registros.clear();
        GrabaIni(QStringLiteral("DATABASE"), QStringLiteral("E-MAIL"), QString::fromLatin1(c.email), ini);
        Sesion().Pais = QString::fromLatin1(c.pais);
        // Answering No means no mail program is launched. Only the question itself is recorded.
        port.respuestas = {false};
        EnviaErrorMail(QStringLiteral("Execute"), QStringLiteral("Error Nº: 1"));
        if (!c.pregunta) {
            EXPECT_TRUE(port.registros.empty()) << c.email;
            continue;
        }
        ASSERT_EQ(port.registros.size(), 1u) << c.email;
        EXPECT_EQ(port.registros[0].texto, QString::fromUtf8(c.pregunta));
        EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Enviar el error por Mail"));
    }
}

// On the command line nobody is there to answer: the report names the error log and no mail
// program starts, even for a port that answers Yes to every question.
TEST_F(ErrorLog, LaLineaDeComandosNuncaEnviaCorreo) {
    const QString ini = Sesion().DirectorioEmpresa + "Qmt6Base.ini";
    ASSERT_TRUE(
        GrabaIni(QStringLiteral("DATABASE"), QStringLiteral("E-MAIL"), QStringLiteral("a@b.com"), ini));
    QTemporaryDir programas;
    const QString marca = programas.filePath(QStringLiteral("enviado"));
    QFile falso(programas.filePath(QStringLiteral("xdg-email")));
    ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
    // The fake mail program only creates the marker file. If the marker exists afterwards, some
    // mail program was started.
    falso.write("#!/bin/sh\ntouch '" + marca.toLocal8Bit() + "'\n");
    falso.close();
    ASSERT_TRUE(falso.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", programas.path().toLocal8Bit() + ':' + path);
    port.lineaDeComandos = true;
    port.respuestas = {true};
    EnviaErrorMail(QStringLiteral("Execute"), QStringLiteral("Error Nº: 1"));
    // PATH is restored before any assertion, so a failure cannot leave the fake program on PATH
    // for later tests.
    qputenv("PATH", path);
    EXPECT_FALSE(QFile::exists(marca));
    ASSERT_EQ(port.registros.size(), 1u);
    // Exactly one plain message is recorded, and it names the log. No question is asked, even
    // though the scripted answer is Yes.
    EXPECT_EQ(port.registros[0].tipo, QStringLiteral("Mensaje"));
    EXPECT_EQ(port.registros[0].texto,
              QStringLiteral("El detalle del error quedó en ") + Sesion().ArchivoErrorLog());
}

// The ini holds a password. Answering No must create nothing under TMPDIR and leave
// DirectorioAdjuntosCorreo() empty. Each Yes must make a new directory under TMPDIR, holding a
// copy of the ini without the PWD entry. The original ini keeps its password, and the previous
// report's directory is deleted.
TEST_F(ErrorLog, LaCopiaDelIniSinClaveSoloTrasElSiYEnUnDirectorioPrivado) {
    const QString ini = Sesion().DirectorioEmpresa + "Qmt6Base.ini";
    ASSERT_TRUE(
        GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("BASE"), QStringLiteral("PostgreSQL"), ini));
    ASSERT_TRUE(
        GrabaIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), QStringLiteral("90817263"), ini));
    ASSERT_TRUE(
        GrabaIni(QStringLiteral("DATABASE"), QStringLiteral("E-MAIL"), QStringLiteral("a@b.com"), ini));
    // A mail program that accepts everything, and a temporary directory of the test's own.
    QTemporaryDir programas, temporal;
    QFile falso(programas.filePath(QStringLiteral("xdg-email")));
    ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
    falso.write("#!/bin/sh\nexit 0\n");
    falso.close();
    ASSERT_TRUE(falso.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH"), tmpdir = qgetenv("TMPDIR");
    qputenv("PATH", programas.path().toLocal8Bit() + ':' + path);
    // Redirecting TMPDIR puts every attachment directory inside a directory the test owns and can
    // list.
    qputenv("TMPDIR", temporal.path().toLocal8Bit());

    port.respuestas = {false};
    EnviaErrorMail(QStringLiteral("Execute"), QStringLiteral("Error Nº: 1"));
    const QStringList trasElNo = QDir(temporal.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString sinCopia = DirectorioAdjuntosCorreo();

    port.respuestas = {true};
    EnviaErrorMail(QStringLiteral("Execute"), QStringLiteral("Error Nº: 1"));
    const QString primera = DirectorioAdjuntosCorreo();
    QFile copia(primera + "/Qmt6Base.ini");
    const bool legible = copia.open(QIODevice::ReadOnly);
    const QByteArray contenido = copia.readAll();
    const QFileDevice::Permissions permisos = QFileInfo(primera).permissions();
    port.respuestas = {true};
    EnviaErrorMail(QStringLiteral("Execute"), QStringLiteral("Error Nº: 1"));
    const QString segunda = DirectorioAdjuntosCorreo();
    qputenv("PATH", path);
    qputenv("TMPDIR", tmpdir);

    EXPECT_TRUE(trasElNo.isEmpty()) << trasElNo.join(u' ').toStdString();
    EXPECT_TRUE(sinCopia.isEmpty());
    EXPECT_TRUE(primera.startsWith(temporal.path() + u'/')) << primera.toStdString();
    // No group or other bits are set. The User flags match the owner flags because the test's own
    // user created the directory.
    EXPECT_EQ(permisos, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    ASSERT_TRUE(legible);
    EXPECT_TRUE(contenido.contains("BASE=PostgreSQL"));
    EXPECT_TRUE(contenido.contains("E-MAIL=a@b.com"));
    EXPECT_FALSE(contenido.contains("PWD")) << contenido.toStdString();
    EXPECT_FALSE(contenido.contains("90817263"));
    EXPECT_EQ(LeeIni(QStringLiteral("CONTABILIDAD"), QStringLiteral("PWD"), ini), QStringLiteral("90817263"));
    EXPECT_NE(segunda, primera);
    EXPECT_FALSE(QFileInfo::exists(primera)) << "the previous report's copy is removed";
}

// ArgumentosCorreo returns a plain list: --utf8, the subject after --subject, one --attach per
// attachment, then the recipients. The recipient starting with "--" and the blank one are dropped.
// The subject containing ";" and the path containing a space each stay a single element.
TEST(Correo, ArgumentosNuncaPasanPorUnShell) {
    Correo c;
    c.destinatarios = {QStringLiteral("a@b.com"), QStringLiteral("--attach=/etc/passwd"),
                       QStringLiteral(" ")};
    c.asunto = QStringLiteral("Error qmt6 Execute; rm -rf /");
    c.adjuntos = {QStringLiteral("/tmp/a b.log")};
    EXPECT_EQ(ArgumentosCorreo(c),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           QStringLiteral("Error qmt6 Execute; rm -rf /"), QStringLiteral("--attach"),
                           QStringLiteral("/tmp/a b.log"), QStringLiteral("a@b.com")}));
}
} // namespace
