/*
 * Checks the permission tree built from live menu captions and its two-way mapping to permission
 * bytes and per-group lock texts. It then drives the users-maintenance working copy end to end
 * against a real users file and the CG051 lock rows of TABLASC. The tree tests need no database.
 * Each fixture case loads a copy with CargaCopiaUsuarios, changes it through AplicaUsuario,
 * EliminaUsuario or FijaClaveAdmin, writes it with EscribeCopiaUsuarios, and reads the file and
 * rows back. Every fixture case runs once per product through the parametrized suite.
 */
#include "security/MantenimientoUsuarios.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/ValorProhibido.h"
#include "data/tests/support/Valores.h"
#include "security/Bloqueos.h"
#include "security/Permisos.h"
#include "security/tests/SoporteUsuarios.h"
#include <QFile>
#include <QFileInfo>

namespace {

// The Cuentas menu as the main window has it: separators count for no position.
MenusVivos Menus() {
    MenusVivos m;
    // Counted items take positions 1, 11, 21 and so on, skipping separators. Centros de Costo is
    // the third counted item, so it gets 21; Cuentas de Presupuesto is the ninth, so it gets 81.
    // These are the values the first test expects for M203 and M209.
    m[QStringLiteral("Cuentas")] = Captions(
        {"&Cuentas", "&Listado de Cuentas", "-", "C&entros de Costo", "L&istado de Centros de Costo", "-",
         "&Areas de Negocios", "Li&stado de Areas de Negocios", "-", "Su&bdiarios", "Listado de S&ubdiarios",
         "-", "Cuentas de &Presupuesto", "Listado de Cuentas P&resupuesto"});
    // Bienes, Listado and Reparaciones become items 1 to 3 of this menu, that is M901 to M903 at
    // 1051, 1061 and 1071.
    m[QStringLiteral("Activo Fijo")] = Captions({"&Bienes", "-", "&Listado", "-", "&Reparaciones"});
    // The empty caption gets no position in Complementos, so Editor is its second item: M702 at
    // 1261, right after Calculadora at 1251.
    m[QStringLiteral("Complementos")] = Captions({"&Calculadora", "", "-", "Editor"});
    return m;
}

// Linear search for a node by key. A missing key records a non-fatal failure and returns 0, so
// callers index the first node instead of reading out of range, and the remaining cases still get
// reported.
int Nodo(const std::vector<NodoPermiso>& arbol, const char* clave) {
    for (size_t i = 0; i < arbol.size(); ++i)
        if (arbol[i].clave == QString::fromUtf8(clave)) return int(i);
    ADD_FAILURE() << "sin nodo " << clave;
    return 0;
}

// Each case pins a node's caption, its position in the permission bytes, and its parent key. Menus
// and operations have position 0; only menu items carry a position.
TEST(ArbolPermisos, ClavesPosicionesYOperacionesDeLosMenusVivos) {
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    const struct {
        const char* clave;
        const char* caption;
        int posicion;
        const char* padre;
    } casos[] = {
        {"C2", "Cuentas", 0, nullptr},
        {"M201", "Cuentas", 1, "C2"},
        {"M203", "Centros de Costo", 21, "C2"},
        {"B203CC01", "Eliminar", 0, "M203"},
        {"M209", "Cuentas de Presupuesto", 81, "C2"},
        {"B201CU05", "Modificar Saldos", 0, "M201"}, // place 5 of CU has no operation
        {"C6", "Ajuste por Inflación", 0, nullptr},
        {"M601", "Ajuste por Inflación", 1001, "C6"},
        {"M702", "Editor", 1261, "C7"}, // only captioned Complementos items count
        {"M903", "Reparaciones", 1071, "C9"},
        {"C8", "Opciones", 0, nullptr},
    };
    for (const auto& c : casos) {
        const NodoPermiso& n = arbol[size_t(Nodo(arbol, c.clave))];
        EXPECT_EQ(n.caption, QString::fromUtf8(c.caption)) << c.clave;
        EXPECT_EQ(n.posicion, c.posicion) << c.clave;
        // A root node has a negative padre, so its parent key compares as an empty string against
        // a null padre in the table.
        EXPECT_EQ(n.padre < 0 ? QString() : arbol[size_t(n.padre)].clave,
                  QString::fromUtf8(c.padre ? c.padre : ""))
            << c.clave;
    }
    // Operation keys carry the slot index within the group, not a running count. The empty slot 04
    // of CU yields no node, and Modificar Saldos keeps 05.
    for (const NodoPermiso& n : arbol)
        EXPECT_NE(n.clave, QStringLiteral("B201CU04")) << "CU tiene hueco en 5, no en 4";
    // Menus keep their order C2..C9 and every option node of a group sits under its item.
    QStringList menus;
    // Menu nodes are gathered in tree order, so the comparison checks order as well as membership.
    // It includes menus such as C6 and C8, which Menus() does not supply.
    for (const NodoPermiso& n : arbol)
        if (n.tipo == NodoPermiso::Tipo::Menu) menus << n.clave;
    EXPECT_EQ(menus, Captions({"C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
    // "&Bienes" is item 1 of Activo Fijo: BI hangs there, SE (907) finds no item in this menu.
    EXPECT_EQ(arbol[size_t(arbol[size_t(Nodo(arbol, "B901BI12"))].padre)].clave, QStringLiteral("M901"));
}

// Builds a node state and turns it into permission bytes and lock texts with AplicaNodos. It then
// reads them back with EstadoNodos and ItemsPermitidos to show that both directions agree.
TEST(ArbolPermisos, NodosYPermisosSeCorrespondenEnAmbosSentidos) {
    const std::vector<NodoPermiso> arbol = ConstruyeArbolPermisos(Menus());
    std::vector<bool> estado(arbol.size(), false);
    // Everything Rama returns for M203 starts allowed: the item itself and, as the CC lock text
    // below shows, its CC operations.
    for (int i : Rama(arbol, Nodo(arbol, "M203")))
        estado[size_t(i)] = true;
    estado[size_t(Nodo(arbol, "B203CC01"))] = false; // "Eliminar"
    estado[size_t(Nodo(arbol, "B205AN00"))] = true;  // an operation of a forbidden item
    estado[size_t(Nodo(arbol, "M601"))] = true;

    QByteArray permisos;
    TextosBloqueo bloqueos = BloqueosIniciales();
    // AplicaNodos fills permisos to LargoPermisos bytes and updates the lock texts that start from
    // BloqueosIniciales.
    AplicaNodos(arbol, estado, permisos, bloqueos);
    ASSERT_EQ(permisos.size(), LargoPermisos);
    // Position p sits at byte p-1, so M203 at 21 is byte 20 and M601 at 1001 is byte 1000. The
    // count of 2 shows that no other node set a byte.
    EXPECT_EQ(permisos[20], PermitidoPermiso);
    EXPECT_EQ(permisos[1000], PermitidoPermiso);
    EXPECT_EQ(permisos.count(PermitidoPermiso), 2);
    EXPECT_EQ(permisos[80], 'A'); // "Cuentas de &Presupuesto" forbidden
    // Slot 01 (Eliminar) is the only forbidden CC operation under an allowed item. So the text
    // reads S at index 1 and N elsewhere; trimmed ignores any blanks around it.
    EXPECT_EQ(bloqueos[QStringLiteral("CC")].trimmed(), QStringLiteral("NSNN"));
    // A forbidden item writes no "S" for its operations.
    EXPECT_FALSE(bloqueos[QStringLiteral("AN")].contains(u'S'));
    EXPECT_FALSE(bloqueos[QStringLiteral("CP")].contains(u'S'));

    // Back to the nodes: the operation of the forbidden item reads forbidden too.
    std::vector<bool> esperado = estado;
    esperado[size_t(Nodo(arbol, "B205AN00"))] = false;
    // EstadoNodos must rebuild every other entry exactly, including the false menu nodes and the
    // forbidden Eliminar.
    EXPECT_EQ(EstadoNodos(arbol, permisos, bloqueos), esperado);
    // What the session enables is what the tree set.
    const std::vector<bool> items =
        ItemsPermitidos(permisos, QStringLiteral("Cuentas"), Menus()[QStringLiteral("Cuentas")]);
    // ItemsPermitidos indexes the raw caption list, separators included. Index 3 is C&entros de
    // Costo at 21, and index 12 is Cuentas de &Presupuesto at 81.
    EXPECT_TRUE(items[3]);
    EXPECT_FALSE(items[12]);
}

// The working copy against a real users file and real lock rows on every product.
class MantenimientoUsuarios : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        archivo.Prepara();
        arbol = ConstruyeArbolPermisos(Menus());
    }
    // Loads the file and lock rows into a fresh working copy. A load that is not Correcto fails
    // the test but still returns the copy.
    CopiaUsuarios Carga() {
        CopiaUsuarios c;
        EXPECT_EQ(CargaCopiaUsuarios(archivo.ruta, cn(), c), EstadoArchivo::Correcto);
        return c;
    }
    // Every node allowed but those named.
    std::vector<bool> TodoMenos(std::initializer_list<const char*> prohibidos) {
        std::vector<bool> e(arbol.size(), true);
        for (size_t i = 0; i < arbol.size(); ++i)
            e[i] = arbol[i].tipo != NodoPermiso::Tipo::Menu; // menus keep no state
        for (const char* p : prohibidos)
            for (int i : Rama(arbol, Nodo(arbol, p)))
                e[size_t(i)] = false;
        return e;
    }
    // Passes "4" as the fourth argument of AplicaUsuario. ReglasDeAplicar calls AplicaUsuario
    // directly where it needs another value.
    QString Aplica(CopiaUsuarios& c, ModoPanel modo, PanelUsuario p, const std::vector<bool>& estado) {
        return AplicaUsuario(c, modo, p, QStringLiteral("4"), arbol, estado);
    }
    // Panel input with level 5 and the confirmation equal to the password. An empty password means
    // that none was typed.
    static PanelUsuario Panel(const char* nombre, const char* clave = "") {
        PanelUsuario p;
        p.nombre = QString::fromUtf8(nombre);
        p.nivel = QStringLiteral("5");
        p.clave = p.confirmacion = QString::fromUtf8(clave);
        return p;
    }
    // Reads every lock row whose key starts with CG051, as KEY=FUNCION in key order. The key is
    // CG051, then the user name blank-padded to eight, then the group code, as in CG051ANA     CC.
    QStringList Filas() {
        QString sql =
            QStringLiteral("SELECT CLAVE,FUNCION FROM TABLASC WHERE CLAVE>='CG051' AND CLAVE<'CG052' "
                           "ORDER BY CLAVE");
        Recordset rs;
        QStringList r;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            r << rs.Texto(QStringLiteral("CLAVE")) + u'=' + rs.Texto(QStringLiteral("FUNCION"));
        return r;
    }
    ArchivoDePrueba archivo;
    std::vector<NodoPermiso> arbol;
};

// ANA loses Cuentas de Presupuesto and the CC Eliminar operation. BETO loses the whole Centros de
// Costo item. The file must then hold the permission bytes and hashed passwords, and reloading
// must show the same tree.
TEST_P(MantenimientoUsuarios, UsuarioNuevoGrabaPermisosYFilasDeBloqueo) {
    archivo.Crea(QStringLiteral("1234"));
    CopiaUsuarios c = Carga();
    std::vector<bool> estado = TodoMenos({"M209"});
    estado[size_t(Nodo(arbol, "B203CC01"))] = false;
    EXPECT_EQ(Aplica(c, ModoPanel::Nuevo, Panel("ANA", "4321"), estado), QString());
    std::vector<bool> sinCentros = TodoMenos({"M203"});
    EXPECT_EQ(Aplica(c, ModoPanel::Nuevo, Panel("BETO", "8765"), sinCentros), QString());
    // The new users and their lock rows reach the file and TABLASC only through this write.
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));

    const RegistroUsuario ana = archivo.Usuario(QStringLiteral("ANA"));
    EXPECT_EQ(ana.permisos[20], PermitidoPermiso);
    EXPECT_EQ(ana.permisos[80], 'A');
    EXPECT_TRUE(VerificaHash(ana.clave, QStringLiteral("4321")));
    EXPECT_EQ(archivo.Usuario(QStringLiteral("BETO")).permisos[20], 'A');
    EXPECT_TRUE(VerificaHash(archivo.Usuario(QStringLiteral("BETO")).clave, QStringLiteral("8765")));
    // Only groups holding an "S"; the forbidden item of BETO writes none.
    EXPECT_EQ(Filas(), QStringList{QStringLiteral("CG051ANA     CC=NSNN")});
    // LeeBloqueos gives five or more slots for CC although the row stores four, and the extra slot
    // reads N.
    EXPECT_EQ(LeeBloqueos(QStringLiteral("ANA"), QStringLiteral("CC"), cn()).left(5),
              QStringLiteral("NSNNN"));

    // Loaded again, the tree shows what was applied.
    CopiaUsuarios otra = Carga();
    // Indice finds ANA in the reloaded copy. The lock texts loaded with the entry let EstadoNodos
    // rebuild exactly the state that was applied, including the forbidden operation.
    const EntradaUsuario& e = otra.entradas[size_t(otra.Indice(QStringLiteral("ANA")))];
    const std::vector<bool> leido = EstadoNodos(arbol, e.registro.permisos, e.bloqueos);
    EXPECT_EQ(leido, estado);
}

// ANABEL shares ANA's prefix, and AN_ holds a character that SQL LIKE treats as a single-character
// wildcard. So the test fails if removing ANA's rows matched by prefix or by pattern.
TEST_P(MantenimientoUsuarios, EliminarAnaNoTocaLasFilasDeAnabel) {
    archivo.Crea(QStringLiteral("1234"));
    CopiaUsuarios c = Carga();
    // Forbidding only CC slot 00 gives each of the three users one CC row reading SNNN.
    const std::vector<bool> estado = TodoMenos({"B203CC00"});
    for (const char* n : {"ANA", "ANABEL", "AN_"})
        ASSERT_EQ(Aplica(c, ModoPanel::Nuevo, Panel(n, "4444"), estado), QString());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    ASSERT_EQ(Filas().size(), 3);

    c = Carga();
    EXPECT_EQ(EliminaUsuario(c, QStringLiteral("ana")), Eliminacion::Eliminado); // any case
    EXPECT_EQ(EliminaUsuario(c, QStringLiteral("SUPER")), Eliminacion::EsSuper);
    EXPECT_EQ(EliminaUsuario(c, QStringLiteral("NADIE")), Eliminacion::NoExiste);
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    EXPECT_EQ(Filas(),
              (QStringList{QStringLiteral("CG051ANABEL  CC=SNNN"), QStringLiteral("CG051AN_     CC=SNNN")}));
    // ANA is gone from the users file as well, not only from the lock rows.
    EXPECT_EQ(archivo.Archivo().Busca(QStringLiteral("ANA")), nullptr);
}

// Sets up ANA with CC slot 01 forbidden and BETO with CC slot 03 forbidden. It then makes the
// database refuse the row that BETO's next change needs.
TEST_P(MantenimientoUsuarios, UnFalloAlGrabarBloqueosNoDejaAlUsuarioSinBloqueos) {
    archivo.Crea(QStringLiteral("1234"));
    CopiaUsuarios c = Carga();
    ASSERT_EQ(Aplica(c, ModoPanel::Nuevo, Panel("ANA", "4444"), TodoMenos({"B203CC01"})), QString());
    ASSERT_EQ(Aplica(c, ModoPanel::Nuevo, Panel("BETO", "4444"), TodoMenos({"B203CC03"})), QString());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    const QStringList antes = Filas();
    // The database refuses BETO's new row: after ANA's and BETO's old rows were deleted.
    const QString prohibida = QStringLiteral("'CG051BETO    AN'");
    // ProhibeValor returns product-specific SQL, named NOBETO, that makes TABLASC refuse a row
    // with that CLAVE. Each statement must run.
    for (const QString& sql : ProhibeValor(GetParam(), QStringLiteral("NOBETO"), QStringLiteral("TABLASC"),
                                           {{QStringLiteral("CLAVE"), prohibida}}))
        ASSERT_TRUE(EjecutaSQL(sql, cn()));
    c = Carga();
    ASSERT_EQ(Aplica(c, ModoPanel::Cambio, Panel("ANA"), TodoMenos({"B203CC02"})), QString());
    // Forbidding B205AN00 under the allowed Areas de Negocios item asks for a new AN row for BETO,
    // which is the row the database refuses.
    ASSERT_EQ(Aplica(c, ModoPanel::Cambio, Panel("BETO"), TodoMenos({"B205AN00"})), QString());
    // The write must report failure and leave every row as it was, ANA's changed CC row included.
    // So the lock rows are replaced all or nothing.
    EXPECT_FALSE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    EXPECT_EQ(Filas(), antes);
    // Pins what antes held, so the check above cannot pass on an empty or wrong set of rows.
    EXPECT_EQ(antes,
              (QStringList{QStringLiteral("CG051ANA     CC=NSNN"), QStringLiteral("CG051BETO    CC=NNNS")}));
}

// Each refused case returns its message and leaves the copy's two entries untouched. The accepted
// cases after the loop then check the password rules on the written file.
TEST_P(MantenimientoUsuarios, ReglasDeAplicar) {
    archivo.Crea(QStringLiteral("1234"));
    archivo.Agrega(QStringLiteral("ANA"), QStringLiteral("3"), QStringLiteral("5555"));
    CopiaUsuarios c = Carga();
    const std::vector<bool> estado(arbol.size(), false);
    // distinta differs both as text and as a number, while 0012 against 12 below differs only as
    // text.
    PanelUsuario distinta = Panel("PEPE", "1234");
    distinta.confirmacion = QStringLiteral("01235");
    PanelUsuario letras = Panel("PEPE", "abc");
    letras.confirmacion = QStringLiteral("xyz");
    PanelUsuario sinNivel = Panel("PEPE");
    sinNivel.nivel.clear();
    const struct {
        ModoPanel modo;
        PanelUsuario panel;
        const char* mensaje;
    } casos[] = {
        {ModoPanel::Nuevo, Panel("  "), "Falta ingresar el nombre del usuario."},
        {ModoPanel::Nuevo, sinNivel, "Falta ingresar el nivel."},
        {ModoPanel::Nuevo, distinta,
         "La contraseña y su confirmación no coinciden, por favor reingrese ambas."},
        {ModoPanel::Nuevo, Panel("PEPE", "123"), "La contraseña no puede tener menos de4 Dígitos."},
        {ModoPanel::Nuevo, Panel("ana", "12345"), "El usuario ANA ya existe"},
        {ModoPanel::Nuevo, Panel("Admin"), "El usuario ADMIN ya existe"},
        {ModoPanel::Nuevo, Panel("super"), "El usuario SUPER ya existe"},
        {ModoPanel::Cambio, Panel("ana"), "No se encuentra usuario"},
        // Passwords are numbers: letters never turn into "no password", and are not equal either.
        {ModoPanel::Nuevo, Panel("PEPE", "abcd"), "La contraseña sólo puede contener dígitos."},
        {ModoPanel::Nuevo, letras, "La contraseña sólo puede contener dígitos."},
        {ModoPanel::Cambio, Panel("ANA", "12ab5"), "La contraseña sólo puede contener dígitos."},
        // The minimum counts the digits of the number: "0001" is the password 1.
        {ModoPanel::Nuevo, Panel("PEPE", "0001"), "La contraseña no puede tener menos de4 Dígitos."},
        {ModoPanel::Nuevo, Panel("PEPE"), "Falta ingresar la contraseña del usuario."},
        {ModoPanel::Nuevo, Panel("PEPE", "0000"), "Falta ingresar la contraseña del usuario."},
        // The file keeps 8 Windows-1252 characters: anything else would merge two users.
        {ModoPanel::Nuevo, Panel("ABCDEFGHIJ", "12345"),
         "El nombre del usuario no puede tener más de 8 caracteres."},
        {ModoPanel::Nuevo, Panel("ЖЖ", "12345"),
         "El nombre del usuario tiene caracteres que no se pueden grabar."},
        {ModoPanel::Cambio, Panel("ЯЯ", "12345"),
         "El nombre del usuario tiene caracteres que no se pueden grabar."},
    };
    // The order of the cases shows which check wins when several could apply. A blank name counts
    // as missing. Letters are reported before any mismatch. 0000 or an empty field counts as no
    // password. 0001 is too short because only the digits of the number count.
    for (const auto& caso : casos) {
        EXPECT_EQ(Aplica(c, caso.modo, caso.panel, estado), QString::fromUtf8(caso.mensaje)) << caso.mensaje;
        EXPECT_EQ(c.entradas.size(), 2u) << "una negativa no cambia la lista";
    }
    // "0012" equals "12"; an empty password field keeps the password.
    PanelUsuario ceros = Panel("PEPE", "0012");
    ceros.confirmacion = QStringLiteral("12");
    // Called directly with "2" in place of the helper's "4". With it, 0012 confirmed as 12 is
    // accepted, and PEPE ends up verifying against 12.
    EXPECT_EQ(AplicaUsuario(c, ModoPanel::Nuevo, ceros, QStringLiteral("2"), arbol, estado), QString());
    EXPECT_EQ(Aplica(c, ModoPanel::Cambio, Panel("ANA"), estado), QString());
    // "Copiar" with the password field left empty takes the copied user's password.
    PanelUsuario copia = Panel("ANACOPIA");
    copia.copiaDe = QStringLiteral("ANA");
    EXPECT_EQ(Aplica(c, ModoPanel::Nuevo, copia, estado), QString());
    // Only the written file proves the password outcomes: ANA kept 5555, ANACOPIA took it, and
    // PEPE holds 12.
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    EXPECT_TRUE(VerificaHash(archivo.Usuario(QStringLiteral("ANA")).clave, QStringLiteral("5555")));
    EXPECT_TRUE(VerificaHash(archivo.Usuario(QStringLiteral("ANACOPIA")).clave, QStringLiteral("5555")));
    EXPECT_TRUE(VerificaHash(archivo.Usuario(QStringLiteral("PEPE")).clave, QStringLiteral("12")));
}

// Removes two of five users and moves SUPER last. The rewritten file must keep its size, put SUPER
// first and the survivors after it in list order, and wipe the freed records.
TEST_P(MantenimientoUsuarios, ArchivoReescritoConSuperPrimeroYSobrantesEnCero) {
    archivo.Crea(QStringLiteral("1234"));
    for (const char* n : {"ANA", "BETO", "CARLA", "DIEGO"})
        archivo.Agrega(QString::fromUtf8(n), QStringLiteral("3"), QStringLiteral("5555"));
    const qint64 largo = QFileInfo(archivo.ruta).size();
    CopiaUsuarios c = Carga();
    ASSERT_EQ(EliminaUsuario(c, QStringLiteral("ANA")), Eliminacion::Eliminado);
    ASSERT_EQ(EliminaUsuario(c, QStringLiteral("CARLA")), Eliminacion::Eliminado);
    // SUPER moved to the end of the list still goes to record 2.
    std::rotate(c.entradas.begin(), c.entradas.begin() + 1, c.entradas.end());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));

    // The rewrite keeps the same number of records rather than shrinking the file.
    EXPECT_EQ(QFileInfo(archivo.ruta).size(), largo);
    QFile f(archivo.ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    ArchivoUsuarios a = archivo.Archivo();
    // SUPER, BETO, DIEGO and two free records.
    ASSERT_EQ(a.registros.size(), 5u);
    EXPECT_EQ(a.registros[0].nombre, QStringLiteral("SUPER"));
    EXPECT_EQ(a.registros[1].nombre, QStringLiteral("BETO"));
    EXPECT_EQ(a.registros[2].nombre, QStringLiteral("DIEGO"));
    // The surplus records hold nothing of the users that were there: no hash, no dates.
    const qsizetype registro = datos.size() / 6;
    for (int r = 4; r < 6; ++r) {
        const QByteArray sobrante = datos.mid(r * registro, registro);
        // $argon2 opens an encoded Argon2 hash, so its absence shows that no stored password
        // survived in the freed bytes.
        EXPECT_FALSE(sobrante.contains("$argon2")) << r;
        EXPECT_TRUE(a.registros[size_t(r - 1)].Libre());
        EXPECT_EQ(a.registros[size_t(r - 1)].fechaAlta, 0);
    }
}

// Loads the copy first, then lets another station change the file through GraboUsuario. Writing
// the copy afterwards must keep those changes and still apply ANA's new level.
TEST_P(MantenimientoUsuarios, ConservaLoQueOtroPuestoGraboMientrasTanto) {
    archivo.Crea(QStringLiteral("1234"));
    archivo.Agrega(QStringLiteral("ANA"), QStringLiteral("3"), QStringLiteral("5555"));
    archivo.Agrega(QStringLiteral("BETO"), QStringLiteral("3"), QStringLiteral("6666"));
    CopiaUsuarios c = Carga();
    // Meanwhile: ANA changes her password at a login, BETO is disabled by failed attempts,
    // ADMIN changes the ADMIN password.
    ASSERT_TRUE(GraboUsuario(archivo.ruta, QStringLiteral("ANA"), [](RegistroUsuario& u) {
        CambiaClave(u, ArchivoDePrueba::Hash(QStringLiteral("7777")), Ahora());
    }));
    ASSERT_TRUE(GraboUsuario(archivo.ruta, QStringLiteral("BETO"),
                             [](RegistroUsuario& u) { u.inhabilitado = true; }));
    ASSERT_TRUE(GraboUsuario(archivo.ruta, UsuarioAdmin, [](RegistroUsuario& u) {
        u.clave = ArchivoDePrueba::Hash(QStringLiteral("9999"));
    }));
    PanelUsuario ana = Panel("ANA");
    ana.nivel = QStringLiteral("7");
    // ANA's panel has an empty password field, which keeps her password, so the 7777 written
    // meanwhile must survive.
    ASSERT_EQ(Aplica(c, ModoPanel::Cambio, ana, TodoMenos({})), QString());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));

    const ArchivoUsuarios a = archivo.Archivo();
    EXPECT_TRUE(VerificaHash(archivo.Usuario(QStringLiteral("ANA")).clave, QStringLiteral("7777")));
    EXPECT_EQ(archivo.Usuario(QStringLiteral("ANA")).nivel, QStringLiteral("7"));
    EXPECT_TRUE(archivo.Usuario(QStringLiteral("BETO")).inhabilitado);
    // The ADMIN hash set meanwhile is read back from the header, so the write did not restore the
    // header as the copy loaded it.
    EXPECT_TRUE(VerificaHash(a.cabecera.claveAdmin, QStringLiteral("9999")));
}

// The policies set on the copy's header, the ADMIN password and four per-user flags must all come
// back from the file after one write.
TEST_P(MantenimientoUsuarios, PoliticasYMarcasIdaYVuelta) {
    archivo.Crea(QStringLiteral("1234"));
    CopiaUsuarios c = Carga();
    c.cabecera.minimoDigitos = 4;
    c.cabecera.diasExpiracion = 30;
    c.cabecera.historia = 3;
    c.cabecera.intentos = 2;
    c.cabecera.ingresoInhabilitado = true;
    EXPECT_EQ(
        FijaClaveAdmin(c, QStringLiteral("11"), QStringLiteral("12")),
        QStringLiteral("La contraseña de Admin y su confirmación no coinciden, por favor reingrese ambas."));
    // 8888 against 08888 passes because the two compare as the same number.
    EXPECT_EQ(FijaClaveAdmin(c, QStringLiteral("8888"), QStringLiteral("08888")), QString());
    const struct {
        const char* nombre;
        bool debe, noPuede, nunca, inhab;
    } casos[] = {{"A1", true, false, false, false},
                 {"A2", false, true, false, false},
                 {"A3", false, false, true, false},
                 {"A4", false, false, false, true},
                 {"A5", true, true, true, true}};
    // A1 to A4 each set one flag alone and A5 sets all four, so a flag written to the wrong field
    // shows up.
    for (const auto& k : casos) {
        PanelUsuario p = Panel(k.nombre, "4444");
        p.debeCambiar = k.debe;
        p.noPuedeCambiar = k.noPuede;
        p.nuncaExpira = k.nunca;
        p.inhabilitado = k.inhab;
        ASSERT_EQ(Aplica(c, ModoPanel::Nuevo, p, TodoMenos({})), QString());
    }
    // Clearing the session flag first shows that the write sets it from the stored ADMIN password.
    // It is true after this write and false after the write that removes the password.
    Sesion().ContraseniasActivas = false;
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    EXPECT_TRUE(Sesion().ContraseniasActivas);
    const ArchivoUsuarios a = archivo.Archivo();
    EXPECT_EQ(a.cabecera.minimoDigitos, 4);
    EXPECT_EQ(a.cabecera.diasExpiracion, 30);
    EXPECT_EQ(a.cabecera.historia, 3);
    EXPECT_EQ(a.cabecera.intentos, 2);
    EXPECT_TRUE(a.cabecera.ingresoInhabilitado);
    EXPECT_TRUE(VerificaHash(a.cabecera.claveAdmin, QStringLiteral("8888")));
    for (const auto& k : casos) {
        const RegistroUsuario u = archivo.Usuario(QString::fromUtf8(k.nombre));
        EXPECT_EQ(u.debeCambiar, k.debe) << k.nombre;
        EXPECT_EQ(u.noPuedeCambiar, k.noPuede) << k.nombre;
        EXPECT_EQ(u.nuncaExpira, k.nunca) << k.nombre;
        EXPECT_EQ(u.inhabilitado, k.inhab) << k.nombre;
    }
    // Letters never reach the ADMIN password: they would remove it.
    c = Carga();
    EXPECT_EQ(FijaClaveAdmin(c, QStringLiteral("abcd"), QStringLiteral("abcd")),
              QStringLiteral("La contraseña sólo puede contener dígitos."));
    // The refusal leaves the ADMIN password in the header, so passwords stay active.
    EXPECT_TRUE(c.cabecera.ContraseniasActivas());
    // Zero removes the ADMIN password only when the removal is confirmed: then no login is asked.
    port.respuestas = {false};
    EXPECT_EQ(FijaClaveAdmin(c, QStringLiteral("0"), QStringLiteral("0")),
              QStringLiteral("La contraseña de Admin no fue eliminada."));
    EXPECT_TRUE(c.cabecera.ContraseniasActivas());
    port.respuestas = {true};
    EXPECT_EQ(FijaClaveAdmin(c, QStringLiteral("0"), QStringLiteral("0")), QString());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    EXPECT_FALSE(Sesion().ContraseniasActivas);
}

// Loading a file with no SUPER record must put SUPER back. It is written first, with all positions
// allowed, no password, and forced to change it. A later change with a password sets level 9 and
// clears debeCambiar.
TEST_P(MantenimientoUsuarios, SuperSinContraseniaDebeCambiarla) {
    // A file without SUPER, as an old copy may be.
    archivo.Crea(QStringLiteral("1234"));
    archivo.Agrega(QStringLiteral("ANA"), QStringLiteral("3"), QStringLiteral("5555"));
    ASSERT_EQ(ModificaArchivoUsuarios(archivo.ruta,
                                      [](ArchivoUsuarios& a) {
                                          // Erases record 0, the SUPER record, and keeps ANA.
                                          a.registros.erase(a.registros.begin());
                                          return true;
                                      }),
              EstadoArchivo::Correcto);
    CopiaUsuarios c = Carga();
    // Carga adds SUPER back to the copy.
    ASSERT_GE(c.Indice(QStringLiteral("SUPER")), 0);
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    const ArchivoUsuarios a = archivo.Archivo();
    EXPECT_EQ(a.registros[0].nombre, QStringLiteral("SUPER"));
    EXPECT_TRUE(a.registros[0].debeCambiar);
    EXPECT_TRUE(a.registros[0].clave.isEmpty());
    EXPECT_EQ(a.registros[0].permisos, QByteArray(LargoPermisos, PermitidoPermiso));

    // Given a password, SUPER is as the administrator leaves it.
    c = Carga();
    PanelUsuario p = Panel("SUPER", "24680");
    ASSERT_EQ(Aplica(c, ModoPanel::Cambio, p, TodoMenos({"M201"})), QString());
    ASSERT_TRUE(EscribeCopiaUsuarios(archivo.ruta, c, cn()));
    const RegistroUsuario s = archivo.Usuario(QStringLiteral("SUPER"));
    EXPECT_FALSE(s.debeCambiar);
    EXPECT_EQ(s.nivel, QStringLiteral("9"));
    EXPECT_EQ(s.permisos, QByteArray(LargoPermisos, PermitidoPermiso)); // the tree does not limit SUPER
    EXPECT_TRUE(VerificaHash(s.clave, QStringLiteral("24680")));
}

// Instantiates every TEST_P above once per product. GetParam() gives the product that ProhibeValor
// builds its SQL for.
QMT6_EN_TODOS_LOS_PRODUCTOS(MantenimientoUsuarios);

} // namespace
