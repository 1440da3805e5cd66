/*
 * Tests the company list kept in Qmt6Emp.dat inside the system directory, one "name,directory"
 * line per company. When the file is missing, LeeListaEmpresas creates it with the model company.
 * It splits each line at its first comma, drops lines that have none, trims both parts and moves
 * the last-used company to the top. GrabaListaEmpresas writes the rows back with LF endings,
 * DirectorioDeFila turns a stored directory into an absolute one ending in "/", and
 * EsDirectorioModelo tells whether that directory is the model company's folder.
 */
#include "app/ListaEmpresas.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QFile>
#include <QTemporaryDir>

namespace {
class ListaEmpresasPrueba : public PruebaSinBase {
protected:
    QTemporaryDir dir;
    // The path ends in "/" because the expected paths are built by appending names such as
    // "MODELO/" straight onto it.
    QString Sistema() const { return dir.path() + u'/'; }
    void Escribe(const QByteArray& contenido) {
        QFile f(Sistema() + "Qmt6Emp.dat");
        // A fatal assertion here returns only from Escribe, so the test goes on and fails later on
        // content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    QByteArray Contenido() {
        QFile f(Sistema() + "Qmt6Emp.dat");
        // A missing file reads as an empty array instead of failing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ListaEmpresasPrueba, ArchivoNuevoTieneLaEmpresaModelo) {
    const ListaEmpresas l = LeeListaEmpresas(Sistema(), {});
    ASSERT_EQ(l.filas.size(), 1u);
    EXPECT_EQ(l.filas[0].nombre, QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(DirectorioDeFila(l.filas[0].directorio, Sistema()), Sistema() + "MODELO/");
    // The new file stores the model directory as an absolute path under the system directory.
    EXPECT_EQ(Contenido(), (QStringLiteral("Empresa Modelo,") + Sistema() + "MODELO/\n").toUtf8());
}

TEST_F(ListaEmpresasPrueba, LineasSinComaYUltimaUsadaPrimero) {
    // The input has four cases: a CRLF ending, a line with no comma that is dropped, padded fields
    // that get trimmed, and a directory containing a comma.
    Escribe("Empresa Modelo,MODELO\\\r\nsin coma\nAcme, /datos/acme/ \nBeta,/datos/b,c/\n");
    // The last-used name matches after its spaces are trimmed and moves to row 0; the other rows
    // keep file order.
    const ListaEmpresas l = LeeListaEmpresas(Sistema(), QStringLiteral(" Beta "));
    ASSERT_EQ(l.filas.size(), 3u);
    EXPECT_EQ(l.filas[0].nombre, QStringLiteral("Beta"));
    EXPECT_EQ(l.filas[0].directorio, QStringLiteral("/datos/b,c/"))
        << "the directory is all after the first comma";
    EXPECT_EQ(l.filas[2].nombre, QStringLiteral("Empresa Modelo"));
    EXPECT_EQ(l.filas[1].directorio, QStringLiteral("/datos/acme/"));
    ASSERT_TRUE(GrabaListaEmpresas(Sistema(), l.filas));
    // Saving writes LF endings and keeps the stored "MODELO\" text exactly as it was read.
    EXPECT_EQ(Contenido(), QByteArray("Beta,/datos/b,c/\nAcme,/datos/acme/\nEmpresa Modelo,MODELO\\\n"));
}

TEST_F(ListaEmpresasPrueba, DirectoriosDelModelo) {
    struct Caso {
        const char* directorio;
        const char* real; // relative to the system directory when it starts with "="
        bool esModelo;
    };
    // Backslashes become "/", a trailing "/" is added and relative names resolve under the system
    // directory. For example, "modelo/" becomes the system path plus "MODELO/". Only the MODELO
    // folder and its subfolders count as the model.
    const Caso casos[] = {
        {"MODELO\\", "=MODELO/", true},         {"modelo/", "=MODELO/", true},
        {"=Modelo", "=MODELO/", true},          {"=MODELO/SUB", "=MODELO/SUB/", true},
        {"/datos/Acme", "/datos/Acme/", false}, {"C:\\QMT\\X\\", "C:/QMT/X/", false},
    };
    for (const Caso& c : casos) {
        auto texto = [&](const char* t) {
            const QString s = QString::fromLatin1(t);
            return s.startsWith(u'=') ? Sistema() + s.mid(1) : s;
        };
        EXPECT_EQ(DirectorioDeFila(texto(c.directorio), Sistema()), texto(c.real)) << c.directorio;
        EXPECT_EQ(EsDirectorioModelo(texto(c.directorio), Sistema()), c.esModelo) << c.directorio;
    }
}

TEST_F(ListaEmpresasPrueba, AgregarNoDuplicaLaMismaLinea) {
    Escribe("Acme,/datos/acme/");
    // A row that is identical after trimming is not appended again; the same name with another
    // directory is. Every line then ends with a newline.
    ASSERT_TRUE(AgregaALista(Sistema(), {QStringLiteral(" Acme "), QStringLiteral("/datos/acme/")}));
    ASSERT_TRUE(AgregaALista(Sistema(), {QStringLiteral("Acme"), QStringLiteral("/datos/acme2/")}));
    EXPECT_EQ(Contenido(), QByteArray("Acme,/datos/acme/\nAcme,/datos/acme2/\n"));
}

TEST_F(ListaEmpresasPrueba, OrdenIgnoraMayusculas) {
    std::vector<FilaEmpresa> f{{QStringLiteral("beta"), QStringLiteral("/z/")},
                               {QStringLiteral("Alfa"), QStringLiteral("/y/")},
                               {QStringLiteral("GAMMA"), QStringLiteral("/x/")}};
    // The second argument picks the column (0 name, 1 directory) and the third the direction. The
    // comparison ignores case, so "beta" falls between "Alfa" and "GAMMA". Sorting by directory
    // puts "/x/" first, and a descending sort by name also puts GAMMA first.
    OrdenaEmpresas(f, 0, true);
    EXPECT_EQ(f[0].nombre + f[1].nombre + f[2].nombre, QStringLiteral("AlfabetaGAMMA"));
    OrdenaEmpresas(f, 1, true);
    EXPECT_EQ(f[0].nombre, QStringLiteral("GAMMA"));
    OrdenaEmpresas(f, 0, false);
    EXPECT_EQ(f[0].nombre, QStringLiteral("GAMMA"));
}
} // namespace
