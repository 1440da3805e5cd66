/*
 * Tests add-on programs. Rows of the functions table become menu entries, and placeholders in a
 * command line are replaced inside each argument. The line is kept in a form that splits back into
 * the same arguments, and the program runs without a shell. Running rewrites the Complemento's
 * line with the replacements, so later runs repeat the first expansion. A program that cannot be
 * started is reported through the interaction port.
 */
#include "app/Complementos.h"
#include "app/tests/support/ProgramaEspia.h"
#include "app/tests/support/RegistroTemporal.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QString Funcion(const QString& caption, const QString& comando) {
    // A row is a caption padded to 30 columns followed by the command, the layout the parser
    // splits on.
    return caption.leftJustified(30, u' ') + comando;
}

TEST(Complementos, FilasDeLaTabla) {
    QStringList filas{Funcion("Planilla", "  soffice %P%a.ods "), Funcion("Sin comando", ""),
                      Funcion("", "huerfano"), Funcion("Calculadora", "gnome-calculator")};
    // Rows with no command or no caption are dropped, and the command is trimmed of surrounding
    // blanks.
    const auto v = ComplementosDeFunciones(filas);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].caption, "Planilla");
    EXPECT_EQ(v[0].lineaComando, "soffice %P%a.ods");
    EXPECT_EQ(v[1].caption, "Calculadora");

    QStringList muchas;
    for (int i = 1; i <= 26; ++i)
        muchas << Funcion(QStringLiteral("Programa %1").arg(i), "prog");
    const auto limitadas = ComplementosDeFunciones(muchas);
    // Of 26 rows only the first 24 become add-ons.
    ASSERT_EQ(limitadas.size(), 24u);
    EXPECT_EQ(limitadas.back().caption, "Programa 24");
}

TEST(Complementos, ReemplazosDentroDeCadaArgumento) {
    // The values, in order, replace %A%, %P% and %Q%, as the expansions below show.
    const ValoresComplemento v{"/opt/access/bin", "/emp1/", "/usr/lib/qmt6/"};
    const auto c = PreparaComplemento("calc %P%a.txt %P%b.txt", v);
    EXPECT_EQ(c.programa, "calc");
    EXPECT_EQ(c.argumentos, (QStringList{"/emp1/a.txt", "/emp1/b.txt"}));
    EXPECT_EQ(c.lineaComando, "calc /emp1/a.txt /emp1/b.txt");

    // %Q% joined to the program name gives the program path. %P% inside "--base=" is replaced in
    // place, and %A% becomes a whole argument.
    const auto q = PreparaComplemento("%Q%herramienta --base=%P% %A%", v);
    EXPECT_EQ(q.programa, "/usr/lib/qmt6/herramienta");
    EXPECT_EQ(q.argumentos, (QStringList{"--base=/emp1/", "/opt/access/bin"}));

    // A directory with blanks and shell characters stays one argument, also after the line is
    // stored and split again.
    const ValoresComplemento raro{"", "/home/ana maria/$(rm -rf ~); `x` \"q\"/", ""};
    // The quoted argument stays one argument. lineaComando quotes it again, so
    // QProcess::splitCommand gives back the same list.
    const auto r = PreparaComplemento("visor \"%P%informe final.txt\" %A% -v", raro);
    EXPECT_EQ(r.programa, "visor");
    EXPECT_EQ(r.argumentos, (QStringList{"/home/ana maria/$(rm -rf ~); `x` \"q\"/informe final.txt", "-v"}));
    EXPECT_EQ(QProcess::splitCommand(r.lineaComando), QStringList{"visor"} + r.argumentos);

    // Nothing to replace: the line stays as it was typed.
    EXPECT_EQ(PreparaComplemento("prog   \"a  b\"", v).lineaComando, "prog   \"a  b\"");
}

TEST(Complementos, ArgumentoEnLineaVuelveIgual) {
    // Each value round-trips through QProcess::splitCommand unchanged: quotes at either end, a
    // lone pair of quotes, tabs, newlines and a single blank.
    for (const QString& a :
         {QString("simple"), QString("con blanco"), QString("\""), QString("\"\""), QString("a\"b"),
          QString("\"al principio"), QString("al final\""), QString("tab\tnl\n"), QString(" ")}) {
        const QString linea = "antes " + ArgumentoEnLinea(a) + " despues";
        EXPECT_EQ(QProcess::splitCommand(linea), (QStringList{"antes", a, "despues"})) << linea.toStdString();
    }
}

class EjecutaComplementoTest : public PruebaSinBase {
protected:
    RegistroTemporal registro;
};

TEST_F(EjecutaComplementoTest, ArrancaSinShellYElReemplazoQueda) {
    ProgramaEspia espia;
    GrabaRegistro("Varios", "Access", "  /opt/uno  ");
    // The semicolon in the directory reaches the program inside one argument, so it is not treated
    // as a command separator.
    Sesion().DirectorioEmpresa = espia.Directorio() + "/mi empresa;echo x/";
    Complemento c{"Espía", ArgumentoEnLinea(espia.Ruta()) + " %P%salida.txt %A%"};
    ASSERT_TRUE(EjecutaComplemento(c));
    // The stored Access value is trimmed before it replaces %A%.
    EXPECT_EQ(espia.Argumentos(), (QStringList{Sesion().DirectorioEmpresa + "salida.txt", "/opt/uno"}));
    EXPECT_TRUE(port.registros.empty());
    // The expanded line is written back into c.
    EXPECT_FALSE(c.lineaComando.contains("%A%"));

    // The replacement made the first time is what later choices run.
    GrabaRegistro("Varios", "Access", "/opt/dos");
    const QString antes = c.lineaComando;
    espia.Olvida();
    // Only the stored line is run, so the new Access value has no effect and "/opt/uno" is passed
    // again.
    ASSERT_TRUE(EjecutaComplemento(c));
    EXPECT_EQ(c.lineaComando, antes);
    EXPECT_EQ(espia.Argumentos().value(1), "/opt/uno");
}

TEST_F(EjecutaComplementoTest, ProgramaInexistente) {
    Sesion().DirectorioEmpresa = "/emp/";
    Complemento c{"Nada", "/no/existe/prog %P%x"};
    // The program does not exist, so the run returns false and logs one message showing the fully
    // expanded line.
    EXPECT_FALSE(EjecutaComplemento(c));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "Aplicación /no/existe/prog /emp/x Inexistente.\nVerifique el Path o el nombre.");
    EXPECT_EQ(port.registros[0].titulo, "Ejecutar Complemento");
    EXPECT_EQ(port.registros[0].icono, Icono::Exclamacion);
}

} // namespace
