/*
 * Tests startup: the window caption, the multiple-instances setting, the instance name, directory
 * normalization, the choice of the system directory, the saved window placement and the logo
 * effect draw. Each test resets the session before and after it runs and has its own
 * RegistroTemporal. The Variable helper sets or removes an environment variable for a scope and
 * restores it when the scope ends.
 */
#include "app/Arranque.h"
#include "app/Colocacion.h"
#include "app/EfectoLogo.h"
#include "app/tests/support/RegistroTemporal.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include <QDir>
#include <QFileInfo>
#include <deque>
#include <gtest/gtest.h>
#include <set>

namespace {

// Runs with an environment variable set or removed, restoring it afterwards.
class Variable {
public:
    // A null value removes the variable. Whether it existed, and its old value, are kept first so
    // the destructor can restore them.
    Variable(const char* nombre, const QString& valor)
        : nombre_(nombre), anterior_(qgetenv(nombre)), habia_(qEnvironmentVariableIsSet(nombre)) {
        if (valor.isNull())
            qunsetenv(nombre);
        else
            qputenv(nombre, QFile::encodeName(valor));
    }
    // Variables made later in a scope are destroyed first, so nested changes unwind in reverse
    // order.
    ~Variable() {
        if (habia_)
            qputenv(nombre_, anterior_);
        else
            qunsetenv(nombre_);
    }

private:
    const char* nombre_;
    QByteArray anterior_;
    bool habia_;
};

class ArranqueTest : public ::testing::Test {
protected:
    void SetUp() override { ReiniciaSesion(); }
    void TearDown() override { ReiniciaSesion(); }
    RegistroTemporal registro;
};

TEST_F(ArranqueTest, Caption) {
    EXPECT_EQ(CaptionSistema(), " MORVALEN SOFTWARE - Sistema de Contabilidad");
    EXPECT_EQ(CaptionConVersion(), " MORVALEN SOFTWARE - Sistema de Contabilidad Versión 6.0.32");
}

TEST_F(ArranqueTest, MultiplesInstanciasSoloConS) {
    // Only the exact letter S, after trimming, allows more instances: " S " does, while "s", "SI"
    // and a missing value do not.
    EXPECT_FALSE(PermiteMultiplesInstancias()); // missing
    const std::pair<const char*, bool> casos[] = {
        {"S", true}, {" S ", true}, {"N", false}, {"s", false}, {"SI", false}};
    for (const auto& [valor, permite] : casos) {
        GrabaRegistro("Varios", "MultiplesInstancias", valor);
        EXPECT_EQ(PermiteMultiplesInstancias(), permite) << valor;
    }
}

// The name is stable across calls and starts with "qmt6-". Making a second RegistroTemporal
// changes it, so the name follows the settings in use.
TEST_F(ArranqueTest, NombreInstanciaPorArchivoDeConfiguracion) {
    const QString propio = NombreInstancia();
    EXPECT_EQ(NombreInstancia(), propio);
    EXPECT_TRUE(propio.startsWith("qmt6-"));
    RegistroTemporal otro;
    EXPECT_NE(NombreInstancia(), propio);
}

TEST_F(ArranqueTest, NormalizaDirectorio) {
    // A trailing slash is added, backslashes become slashes and surrounding blanks are trimmed; an
    // empty directory stays empty.
    const std::pair<const char*, const char*> casos[] = {{"/datos/qmt6", "/datos/qmt6/"},
                                                         {"/datos/qmt6/", "/datos/qmt6/"},
                                                         {"C:\\QMT6\\", "C:/QMT6/"},
                                                         {"  /con blancos/ ", "/con blancos/"},
                                                         {"", ""}};
    for (const auto& [d, esperado] : casos)
        EXPECT_EQ(NormalizaDirectorio(d), esperado) << d;
}

TEST_F(ArranqueTest, DirectorioDelSistemaPorVariableRegistroODefecto) {
    const QString base = registro.Directorio();
    {
        // The environment variable wins over the stored directory, and its MODELO subdirectory is
        // created.
        Variable sistema("QMT6_SISTEMA", base + "variable");
        GrabaRegistro("Varios", "Directorio", base + "registro/");
        ASSERT_TRUE(PreparaDirectorioSistema());
        EXPECT_EQ(Sesion().DirectorioSistema, base + "variable/");
        EXPECT_EQ(Sesion().DirectorioModelo, base + "variable/MODELO/");
        EXPECT_TRUE(QFileInfo(base + "variable/MODELO").isDir());
        EXPECT_EQ(LeeRegistro("Varios", "Directorio"), base + "registro/"); // the variable is not stored
    }
    {
        Variable sistema("QMT6_SISTEMA", QString());
        ASSERT_TRUE(PreparaDirectorioSistema());
        // With the variable removed, the stored directory is used.
        EXPECT_EQ(Sesion().DirectorioSistema, base + "registro/");
        EXPECT_TRUE(QFileInfo(base + "registro/MODELO").isDir());

        // First start on a new machine: the default is created and written down.
        BorraValorRegistro("Varios", "Directorio");
        Variable datos("XDG_DATA_HOME", base + "datos");
        // With neither the variable nor a stored value, the default is XDG_DATA_HOME plus "qmt6/".
        // That default is created and then stored.
        ASSERT_TRUE(PreparaDirectorioSistema());
        EXPECT_EQ(Sesion().DirectorioSistema, base + "datos/qmt6/");
        EXPECT_EQ(LeeRegistro("Varios", "Directorio"), base + "datos/qmt6/");
        EXPECT_TRUE(QFileInfo(base + "datos/qmt6/MODELO").isDir());
    }
    {
        // A place that cannot be made is reported.
        Variable sistema("QMT6_SISTEMA", registro.Archivo() + "/debajo");
        // Writing any value makes the settings file exist, so the requested path lies under a file
        // and cannot be created.
        GrabaRegistro("Varios", "X", "1"); // the settings file exists: it is a file, not a directory
        EXPECT_FALSE(PreparaDirectorioSistema());
    }
}

TEST_F(ArranqueTest, Colocacion) {
    Colocacion c = LeeColocacion();
    // With nothing stored the window is maximized and all four placement values are empty
    // optionals.
    EXPECT_TRUE(c.maximizado);
    EXPECT_FALSE(c.left || c.top || c.width || c.height);

    // " N " is trimmed to N, which turns maximizing off; below, "n", "S" and an empty value all
    // leave it on.
    GrabaRegistro("Varios", "Maximizado", " N ");
    GrabaRegistro("Varios", "Left", "0");
    GrabaRegistro("Varios", "Top", "-20");
    GrabaRegistro("Varios", "Width", "0");
    GrabaRegistro("Varios", "Height", "alto");
    c = LeeColocacion();
    EXPECT_FALSE(c.maximizado);
    // A zero or negative position is kept as a value, but a zero width and a height that is not a
    // number stay empty.
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.top, -20);
    EXPECT_FALSE(c.width);
    EXPECT_FALSE(c.height);

    for (const char* otro : {"n", "S", ""}) {
        GrabaRegistro("Varios", "Maximizado", otro);
        EXPECT_TRUE(LeeColocacion().maximizado) << otro;
    }

    // Each value is written as decimal text and read back as the same number.
    GrabaColocacion(12, 34, 800, 600);
    c = LeeColocacion();
    EXPECT_EQ(LeeRegistro("Varios", "Left"), "12");
    EXPECT_EQ(LeeRegistro("Varios", "Height"), "600");
    EXPECT_EQ(std::tuple(*c.left, *c.top, *c.width, *c.height), std::tuple(12, 34, 800, 600));
}

TEST(EfectoLogo, SoloLosEfectosPermitidos) {
    // 0.2 -> 9, 0.3 -> 11, 0.99 -> 23 are drawn again; 0.4 -> 13 stays.
    std::deque<double> valores{0.2, 0.3, 0.99, 0.4, 0.0};
    // Effects 9, 11 and 23 are not allowed, so the draw repeats until 0.4 gives 13. One value is
    // left unused in the queue.
    EXPECT_EQ(SorteaEfecto([&] {
                  const double r = valores.front();
                  valores.pop_front();
                  return r;
              }),
              13);
    EXPECT_EQ(valores.size(), 1u);

    const std::pair<double, int> limites[] = {{0.0, 6},   {0.1, 7},   {0.12, 8},
                                              {0.67, 18}, {0.45, 14}, {0.62, 17}};
    // Draws at 0.0, 0.1, 0.12, 0.45, 0.62 and 0.67 give the allowed effects 6, 7, 8, 14, 17 and
    // 18.
    for (const auto& [r, efecto] : limites)
        EXPECT_EQ(SorteaEfecto([r] { return r; }), efecto) << r;

    std::set<int> vistos;
    for (int i = 0; i < 2000; ++i)
        vistos.insert(SorteaEfecto());
    // The set must equal exactly these seven, so the built-in draw never returns any other effect.
    EXPECT_EQ(vistos, (std::set<int>{6, 7, 8, 13, 14, 17, 18}));
}

} // namespace
