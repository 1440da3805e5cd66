/*
 * Checks general tables kept as rows of one keyed table: the header of code XX01 has key
 * XX01000000000 and holds the name cut or padded to 20 characters followed by the two-digit
 * argument length, and each argument row is keyed by the code, '1' and the argument. Header
 * checks, argument saves and listing, and deletion confirmed through the test port's queued
 * answers are covered. A last test shows the CG00 row whose audit flags only SUPER may change.
 */
#include "data/TablasGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"

namespace {

// Checks run code, then length, then name, and the first failure is the one reported: "CG9" with
// 19 and a blank name reports only the code. A code must be exactly four non-blank characters and
// a length 1 to 18.
TEST(CabeceraTablaGeneral, VerificacionesEnSuOrden) {
    const struct {
        const char* codigo;
        int largo;
        const char* nombre;
        CampoCabecera campo;
        const char* mensaje;
    } casos[] = {
        {"CG9", 5, "Mi tabla", CampoCabecera::Codigo, "Tabla erronea"},
        {"CG9 ", 5, "Mi tabla", CampoCabecera::Codigo, "Tabla erronea"},
        {"XX011", 5, "Mi tabla", CampoCabecera::Codigo, "Tabla erronea"},
        {"XX01", 19, "Mi tabla", CampoCabecera::Largo, "Longitud de Argumento erroneo"},
        {"XX01", 0, "Mi tabla", CampoCabecera::Largo, "Longitud de Argumento erroneo"},
        {"XX01", 5, "  ", CampoCabecera::Nombre, "Descripcion erronea"},
        {"CG9", 19, "", CampoCabecera::Codigo, "Tabla erronea"},
        {"XX01", 18, "Mi tabla", CampoCabecera::Ninguno, ""},
        {"XX01", 1, "M", CampoCabecera::Ninguno, ""},
    };
    for (const auto& c : casos) {
        const ErrorCabecera e = VerificaCabeceraTabla(c.codigo, c.largo, c.nombre);
        EXPECT_EQ(e.campo, c.campo) << c.codigo << " " << c.largo;
        EXPECT_EQ(e.mensaje, QString::fromUtf8(c.mensaje)) << c.codigo << " " << c.largo;
    }
}

class TablasGenerales : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // Inserts a raw row with GrabaTabla in mode "I".
    void Inserta(const QString& clave, const QString& funcion) {
        ASSERT_TRUE(GrabaTabla("I", clave, funcion, cn())) << clave.toStdString();
    }
    // One "argument|function" entry per row, the function trimmed.
    static QStringList Argumentos(const std::vector<ArgumentoTabla>& v) {
        QStringList r;
        for (const ArgumentoTabla& a : v)
            r << a.argumento + u'|' + a.funcion.trimmed();
        return r;
    }
};

TEST_P(TablasGenerales, CabeceraArgumentosYEliminacionDeLaTabla) {
    ASSERT_TRUE(GrabaCabeceraTabla("XX01", "Mi tabla", 5, cn()));
    EXPECT_EQ(LeeFuncion("XX01000000000", cn()), "Mi tabla            05");
    // The update keeps what lies past the header's positions; a long name is cut to 20.
    QString f = LeeTabla("XX01000000000", cn());
    // 0-based 40 is position 41, past the 22 header characters.
    f.replace(40, 3, "abc");
    ASSERT_TRUE(GrabaTabla("U", "XX01000000000", f, cn()));
    ASSERT_TRUE(GrabaCabeceraTabla("XX01", "Un nombre de mas de veinte", 12, cn()));
    // The name cut to 20 is "Un nombre de mas de " and the length becomes "12"; positions 23 to 40
    // stay blank and "abc" is kept.
    EXPECT_EQ(LeeFuncion("XX01000000000", cn()), "Un nombre de mas de 12" + QString(18, u' ') + "abc");
    EXPECT_FALSE(GrabaCabeceraTabla("CG9", "Otra", 5, cn()));
    // A rejected header returns false and reports its message through the port.
    EXPECT_EQ(port.Textos(), QStringList{"Tabla erronea"});

    // Arguments: typed keys reach SQL as literals, quotes and all.
    ASSERT_TRUE(GrabaArgumentoTabla("XX01", "A1", "Primero", false, cn()));
    ASSERT_TRUE(GrabaArgumentoTabla("XX01", "O'N", "Comilla", false, cn()));
    // Saving an existing argument replaces its function.
    ASSERT_TRUE(GrabaArgumentoTabla("XX01", "A1", "Primero bis", false, cn()));
    EXPECT_FALSE(GrabaArgumentoTabla("XX01", "  ", "Nada", false, cn()));
    // Rows of another table, and a key shorter than a code, which must not show among XX01's
    // arguments or as a table.
    Inserta("XX02000000000", "Vecina              02");
    Inserta("XX021B", "De la vecina");
    Inserta("XX0", "Mas corta");
    EXPECT_EQ(Argumentos(LeeArgumentosTabla("XX01", cn())), (QStringList{"A1|Primero bis", "O'N|Comilla"}));

    std::vector<TablaGeneral> tablas = LeeTablasGenerales(cn());
    // Only the two header rows count as tables; the name comes back without its trailing blank.
    ASSERT_EQ(tablas.size(), 2u);
    EXPECT_EQ(tablas[0].codigo, "XX01");
    EXPECT_EQ(tablas[0].nombre, "Un nombre de mas de");
    EXPECT_EQ(tablas[0].largoArgumento, 12);
    EXPECT_EQ(tablas[1].codigo, "XX02");

    // One argument, then the whole table; No keeps, the question names what goes.
    port.registros.clear();
    // Answers are consumed in order: yes to the argument, no to the first table deletion, yes to
    // the second.
    port.respuestas = {true, false, true};
    EXPECT_TRUE(EliminaArgumentoTabla("XX01", "O'N", false, cn()));
    EXPECT_FALSE(EliminaTablaGeneral("XX01", "Mi tabla", false, cn()));
    // After the No, argument A1 is still there.
    EXPECT_FALSE(LeeTabla("XX011A1", cn()).isEmpty());
    EXPECT_TRUE(EliminaTablaGeneral("XX01", "Mi tabla", false, cn()));
    EXPECT_EQ(port.Textos(), (QStringList{"Está Seguro que desea eliminar\nel ARGUMENTO O'N",
                                          "Está Seguro que desea eliminar\nTODA la Tabla de Mi tabla",
                                          "Está Seguro que desea eliminar\nTODA la Tabla de Mi tabla"}));
    EXPECT_TRUE(LeeTabla("XX01000000000", cn()).isEmpty());
    EXPECT_TRUE(LeeArgumentosTabla("XX01", cn()).empty());
    // Rows of XX02 and the short key survive.
    EXPECT_FALSE(LeeTabla("XX021B", cn()).isEmpty());
    EXPECT_FALSE(LeeTabla("XX0", cn()).isEmpty());
    // A code shorter than four characters deletes nothing, without asking.
    EXPECT_FALSE(EliminaTablaGeneral("XX0", "", true, cn()));
    EXPECT_FALSE(LeeTabla("XX021B", cn()).isEmpty());
}

TEST_P(TablasGenerales, LasOpcionesDeAuditoriaSonDeSuper) {
    QString f(kLargoFuncion, u' ');
    // 0-based 15, 68 and 70 are positions 16, 69 and 71: the decimals digit and two audit flags.
    f[15] = u'2';
    f[68] = u'S';
    f[70] = u'S';
    Inserta("CG00101", f);
    Inserta("CG00000000000", "Datos Generales     02");
    QString sinAuditoria = f;
    sinAuditoria[68] = u'N';
    QString sinDatos = f;
    sinDatos[70] = u'N';
    QString otrosDecimales = f;
    otrosDecimales[15] = u'4';
    for (const QString& cambio : {sinAuditoria, sinDatos}) {
        port.registros.clear();
        // Without SUPER, changing either audit flag is refused with one message titled "Tablas
        // Generales" and the row stays as inserted.
        EXPECT_FALSE(GrabaArgumentoTabla("CG00", "01", cambio, false, cn()));
        EXPECT_EQ(LeeTabla("CG00101", cn()), f);
        ASSERT_EQ(port.registros.size(), 1u);
        EXPECT_EQ(port.registros[0].titulo, "Tablas Generales");
    }
    // Other positions any user with the menu may change; saving the general data reloads them.
    EXPECT_TRUE(GrabaArgumentoTabla("CG00", "01", otrosDecimales, false, cn()));
    // The save reloads the session's parameters: decimals become 4 while auditing stays on.
    EXPECT_EQ(Sesion().Parametros.DecimalesImporte, 4);
    EXPECT_TRUE(Sesion().Parametros.GeneraAuditoria);
    // Neither the row nor its table can go.
    port.respuestas = {true, true};
    EXPECT_FALSE(EliminaArgumentoTabla("CG00", "01", false, cn()));
    EXPECT_FALSE(EliminaTablaGeneral("CG00", "Datos Generales", false, cn()));
    EXPECT_FALSE(LeeTabla("CG00101", cn()).isEmpty());
    // Both refusals come before any question, so neither queued answer was used.
    EXPECT_EQ(port.respuestas.size(), 2u); // nothing was asked
    // SUPER may.
    EXPECT_TRUE(GrabaArgumentoTabla("CG00", "01", sinAuditoria, true, cn()));
    EXPECT_FALSE(Sesion().Parametros.GeneraAuditoria);
    EXPECT_TRUE(EliminaArgumentoTabla("CG00", "01", true, cn()));
    EXPECT_TRUE(LeeTabla("CG00101", cn()).isEmpty());
}

QMT6_EN_TODOS_LOS_PRODUCTOS(TablasGenerales);

} // namespace
