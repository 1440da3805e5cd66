/*
 * Tests of ListadoSeguridad. It writes one sheet per user with that user's allowed options from
 * the permission tree built from the menus, as text (compared to a golden file), xlsx or csv. An
 * interrupted run leaves no file. Exports end with a count message only when a file was actually
 * written.
 */
#include "security/ListadoSeguridad.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/tests/LeeZip.h"
#include "printing/tests/ListadoMuestra.h"
#include <QTemporaryDir>

namespace {

class ListadoSeguridadTest : public PruebaSinBase {
protected:
    static MenusVivos Menus() {
        MenusVivos m;
        m[QStringLiteral("Cuentas")] = {QStringLiteral("&Cuentas"), QStringLiteral("&Listado de Cuentas"),
                                        QStringLiteral("-"), QStringLiteral("C&entros de Costo")};
        m[QStringLiteral("Activo Fijo")] = {QStringLiteral("&Bienes"), QStringLiteral("-"),
                                            QStringLiteral("&Listado")};
        return m;
    }
    // ANA may use the accounts and the cost centres except deleting them; nothing of the assets.
    // LUIS, disabled, may use nothing.
    std::vector<UsuarioListado> Usuarios(const std::vector<NodoPermiso>& arbol) {
        UsuarioListado ana;
        ana.registro.nombre = QStringLiteral("ANA");
        ana.registro.nivel = QStringLiteral("5");
        ana.registro.fechaAlta = DateAFecha(QDate(2026, 3, 2));
        ana.registro.fechaClave = DateAFecha(QDate(2026, 11, 30));
        ana.registro.fechasHistoria[0] = DateAFecha(QDate(2026, 9, 1));
        ana.registro.fechasHistoria[1] = DateAFecha(QDate(2026, 3, 2));
        ana.registro.debeCambiar = true;
        ana.estado.assign(arbol.size(), false);
        for (size_t i = 0; i < arbol.size(); ++i) {
            const QString& c = arbol[i].clave;
            // ANA is allowed M201, M203 and every B203 node except the one captioned "Eliminar".
            ana.estado[i] =
                c == u"M201" || c == u"M203" || (c.startsWith(u"B203") && arbol[i].caption != u"Eliminar");
        }
        UsuarioListado luis;
        luis.registro.nombre = QStringLiteral("LUIS");
        luis.registro.nivel = QStringLiteral("1");
        luis.registro.noPuedeCambiar = luis.registro.nuncaExpira = luis.registro.inhabilitado = true;
        luis.estado.assign(arbol.size(), false);
        return {ana, luis};
    }
    // Pairs an output type letter with a file in the temporary directory. Here "A" goes with .txt,
    // "E" with .xlsx and "C" with .csv.
    TrabajoImpresion Trabajo(const char* tipo, const char* nombre) {
        TrabajoImpresion t;
        t.TipoSalida = QString::fromLatin1(tipo);
        t.Archivo = dir.filePath(QString::fromLatin1(nombre));
        return t;
    }
    // Messages from the engine go to the test port.
    RutinasImpresion Motor() {
        EntornoImpresion e;
        e.port = &port;
        return RutinasImpresion(e);
    }
    static QByteArray Lee(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A fixed moment keeps the printed date and time equal to the golden file.
    const QDateTime momento{QDate(2026, 12, 13), QTime(9, 30, 5)};
    QTemporaryDir dir;
};

TEST_F(ListadoSeguridadTest, UnaHojaPorUsuarioConSusOpciones) {
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    TrabajoImpresion t = Trabajo("A", "seguridad.txt");
    RutinasImpresion motor = Motor();
    EXPECT_TRUE(ListadoSeguridad(motor, t, arbol, Usuarios(arbol), momento));
    // Two users give two sheets.
    EXPECT_EQ(t.Hoja, 2);
    const QByteArray texto = Lee(t.Archivo);
    EXPECT_TRUE(IgualAlDorado(texto, QStringLiteral("seguridad.txt")));
    // Only ANA's allowed operations, under their item; the assets menu has nothing allowed.
    EXPECT_TRUE(texto.contains("    +---Modificar"));
    EXPECT_FALSE(texto.contains("+---Eliminar"));
    EXPECT_FALSE(texto.contains("Activo Fijo"));
    EXPECT_TRUE(texto.contains("USUARIO INHABILITADO"));
}

TEST_F(ListadoSeguridadTest, PlanillaConRotulosYArbolEnColumnas) {
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    TrabajoImpresion t = Trabajo("E", "seguridad.xlsx");
    RutinasImpresion motor = Motor();
    EXPECT_TRUE(ListadoSeguridad(motor, t, arbol, Usuarios(arbol), momento));
    // Reads the first worksheet's XML out of the xlsx archive.
    const QByteArray hoja = LeeMiembroZip(t.Archivo, "xl/worksheets/sheet1.xml");
    // Cells keep no trailing blanks.
    for (const char* rotulo : {"Fecha de Listado :", "Hora de Listado :", "Usuario :", "Fecha de Alta :",
                               "Fechas de Cambio", "Opciones Habilitadas"})
        EXPECT_TRUE(hoja.contains(rotulo)) << rotulo;
    EXPECT_TRUE(hoja.contains("09:30:05"));
}

TEST_F(ListadoSeguridadTest, InterrumpidoNoDejaArchivo) {
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    TrabajoImpresion t = Trabajo("A", "cortado.txt");
    RutinasImpresion motor = Motor();
    int preguntas = 0;
    EXPECT_FALSE(
        ListadoSeguridad(motor, t, arbol, Usuarios(arbol), momento, [&] { return ++preguntas > 3; }));
    EXPECT_FALSE(QFile::exists(t.Archivo));
}

// An export ends saying how many users went out. A text listing, an interrupted export or a
// spreadsheet the person did not save says nothing.
TEST_F(ListadoSeguridadTest, ExportacionTerminaConLaCuenta) {
    // A host that answers the save dialog with `destino`; an empty path means declined.
    struct Guardado : AnfitrionImpresion {
        QString destino;
        QString ArchivoGuardar(const QString&, const QString&, const QString&) override { return destino; }
    };
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    const QStringList cuenta{QStringLiteral("2 Registros Exportados.")};
    const struct {
        const char* tipo;
        const char* archivo; // empty: the spreadsheet is saved where the person says at the end
        const char* destino; // the person's answer; empty when declined
        bool interrumpe;
        QStringList mensajes;
    } casos[] = {
        {"E", "seguridad.xlsx", "", false, cuenta}, {"C", "seguridad.csv", "", false, cuenta},
        {"E", "", "elegida.xlsx", false, cuenta},   {"E", "", "", false, {}},
        {"A", "seguridad.txt", "", false, {}},      {"C", "cortado.csv", "", true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.archivo + " " + c.destino);
        port.registros.clear();
        TrabajoImpresion t = Trabajo(c.tipo, c.archivo);
        // An empty name leaves the path unset, so the spreadsheet is saved only through the final
        // dialog.
        if (!*c.archivo) t.Archivo.clear();
        Guardado anfitrion;
        if (*c.destino) anfitrion.destino = dir.filePath(QLatin1String(c.destino));
        EntornoImpresion e;
        e.port = &port;
        e.anfitrion = &anfitrion;
        RutinasImpresion motor(e);
        int preguntas = 0;
        // Only the interrupting case stops, at the fourth question.
        const auto interrumpe = [&] { return c.interrumpe && ++preguntas > 3; };
        EXPECT_EQ(ListadoSeguridad(motor, t, arbol, Usuarios(arbol), momento, interrumpe), !c.interrumpe);
        EXPECT_EQ(port.Textos(), c.mensajes);
        // When the count is shown, t.Archivo names the written file, including the path chosen
        // through the dialog.
        if (!c.mensajes.isEmpty()) EXPECT_TRUE(QFile::exists(t.Archivo));
    }
}

} // namespace
