/*
 * Tests how a file is chosen to be opened: through the desktop, a configured editor, an image
 * viewer or the program's own editor. A name is resolved against the company directory unless it
 * is already absolute. The editor command is split into a program and its arguments, and the file
 * path is added as one last argument. ArchivoNotas builds the per-user notes or messages file and
 * refuses user names that would leave the directory.
 */
#include "app/AperturaArchivo.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

TEST(AperturaArchivo, ArchivoProducido) {
    struct Caso {
        const char* nombre;
        const char* editor;
        ViaApertura via;
        const char* ruta;
        QStringList argumentos;
    };
    // In these cases only .txt names, in any letter case, go to the editor, and only when the
    // editor is not blank. .csv and .wmf go to the desktop, .BMP and .png go to the image viewer
    // whatever the editor is, and a name full of shell characters stays one argument.
    const Caso casos[] = {
        {"LISTADO.TXT", "", ViaApertura::Escritorio, "/emp/LISTADO.TXT", {}},
        {"listado.txt", "  ", ViaApertura::Escritorio, "/emp/listado.txt", {}},
        {"listado.Txt",
         "gedit --new-window",
         ViaApertura::Editor,
         "/emp/listado.Txt",
         {"--new-window", "/emp/listado.Txt"}},
        {"a b; rm -rf ~ $(x).txt",
         "mousepad",
         ViaApertura::Editor,
         "/emp/a b; rm -rf ~ $(x).txt",
         {"/emp/a b; rm -rf ~ $(x).txt"}},
        {"/tmp/otro/LISTADO.TXT",
         "\"/opt/mi editor/ed\"",
         ViaApertura::Editor,
         "/tmp/otro/LISTADO.TXT",
         {"/tmp/otro/LISTADO.TXT"}},
        {"x.csv", "gedit", ViaApertura::Escritorio, "/emp/x.csv", {}},
        {"grafico.BMP", "gedit", ViaApertura::Imagen, "/emp/grafico.BMP", {}},
        {"/abs/grafico.png", "", ViaApertura::Imagen, "/abs/grafico.png", {}},
        {"dibujo.wmf", "", ViaApertura::Escritorio, "/emp/dibujo.wmf", {}},
    };
    for (const Caso& c : casos) {
        const Apertura a = AperturaArchivoProducido(c.nombre, "/emp/", c.editor);
        EXPECT_EQ(a.via, c.via) << c.nombre;
        EXPECT_EQ(a.ruta, c.ruta) << c.nombre;
        EXPECT_EQ(a.argumentos, c.argumentos) << c.nombre;
        if (a.via == ViaApertura::Editor) {
            // Every editor choice falls back to the desktop when the editor cannot be started.
            EXPECT_EQ(a.siFalla, ViaApertura::Escritorio);
        }
    }
    // The surrounding quotes are removed, so a program path with a blank stays whole.
    EXPECT_EQ(AperturaArchivoProducido("x.txt", "/emp/", "\"/opt/mi editor/ed\"").programa,
              "/opt/mi editor/ed");
}

TEST(AperturaArchivo, TextosDelUsuario) {
    // With no editor configured, a user's text opens in the program's own editor.
    const Apertura propio = AperturaTexto("/emp/ADMIN.NOT", "");
    EXPECT_EQ(propio.via, ViaApertura::EditorPropio);
    EXPECT_EQ(propio.ruta, "/emp/ADMIN.NOT");
    const Apertura editor = AperturaTexto("/emp/ADMIN.NOT", "kate -n");
    EXPECT_EQ(editor.via, ViaApertura::Editor);
    EXPECT_EQ(editor.programa, "kate");
    EXPECT_EQ(editor.argumentos, (QStringList{"-n", "/emp/ADMIN.NOT"}));
    // For user texts the fallback is the program's own editor, not the desktop.
    EXPECT_EQ(editor.siFalla, ViaApertura::EditorPropio);
}

TEST(AperturaArchivo, ArchivoDeNotasYMensajes) {
    const std::tuple<const char*, char, const char*> casos[] = {{" JUAN    ", 'N', "/emp/JUAN.NOT"},
                                                                {"JUAN", 'M', "/emp/JUAN.MSG"},
                                                                {"ANA MARIA", 'N', "/emp/ANA MARIA.NOT"},
                                                                {"../../etc/x", 'N', ""},
                                                                {"a/b", 'M', ""},
                                                                {"a\\b", 'M', ""},
                                                                {"..", 'N', ""},
                                                                {"", 'N', ""}};
    for (const auto& [usuario, modo, archivo] : casos)
        EXPECT_EQ(ArchivoNotas("/emp/", usuario, QChar(modo)), archivo) << usuario;
}

} // namespace
