/*
 * Tests the FRMConsulta table picker that ElegirCodigo opens for a line edit, a prefix and two
 * widths. SetUp seeds table rows, clears the stored picker settings and shows a window holding the
 * TXTCodigo field. Each test queues an action with AlAbrir that runs on the picker once it is
 * open, then calls ElegirCodigo. The chosen code comes back in Sesion().ModoFormulario and its
 * description in TextoParametro. The field is disabled while the picker is open and enabled again
 * afterwards, and position and layout are kept per user in the registry.
 */
#include "ui/forms/FRMConsulta.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/ConsultaTablas.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/Grilla.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class Picker : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        // The long runs of spaces inside two descriptions matter: the two CG061 cases below list
        // different rows depending on the description width.
        const std::pair<const char*, const char*> filas[] = {
            {"CG03000000000", "Títulos de cuentas  11"},
            {"CG0311", "Activo"},
            {"CG0312", "Pasivo"},
            {"CG1311", "Recursos presupuesto"},
            {"CG1511", "Centro administración"},
            {"CG2511", "Área comercial"},
            {"AF041", "Encabezado sin código"},
            {"AF041RODADO", "Rodados"},
            {"AF041MUEBLE", "Muebles y útiles"},
            {"CG011FC", "Factura"},
            {"CG9314A", "Comprobante tres"},
            {"CGRE1AB00000", "Informe AB"},
            {"CGRE1AB00100", "Fila uno"},
            {"CGRE1AB00101", "Secuencia uno"},
            {"CGRE1AB00200", "Fila dos"},
            {"CG06101000", "Plantilla contable"},
            {"CG06102000", "Plantilla presupuesto                              S"},
        };
        for (const auto& [clave, funcion] : filas)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QString::fromLatin1(clave),
                                   QString::fromUtf8(funcion), cn()));
        // The long user name shows that the registry section read at the end uses only its first
        // eight characters, in title case ("Operador").
        Sesion().UsuarioActual = QStringLiteral("OPERADOR512345678");
        // Clears any saved position and layout so each test starts from the defaults.
        BorraClaveRegistro(QStringLiteral("consulta tablas"));
        campo = new QLineEdit(&ventana);
        campo->setObjectName(QStringLiteral("TXTCodigo"));
        ventana.show();
    }
    // Returns each listed row as trimmed "code=description", in grid order, for comparison with a
    // case's lista.
    static QStringList Lista(FRMConsulta& f) {
        QStringList r;
        const GrillaModelo& m = *f.Tabla->Modelo();
        for (int i = 0; i < m.rowCount(); ++i)
            r << m.Texto(i, 0).trimmed() + u'=' + m.Texto(i, 1).trimmed();
        return r;
    }
    QWidget ventana;
    QLineEdit* campo = nullptr;
};

TEST_P(Picker, ListaCadaPrefijoYDevuelveElCodigoElegido) {
    // Each case gives ElegirCodigo's prefix and widths, the expected list, the row to pick and the
    // code returned. For example, AF041 lists the code-less row first, and picking row 2 returns
    // RODADO. The two CG061 cases differ only in width: at 30 both templates are listed, at 60
    // only the one with the far-off S.
    const struct {
        const char* prefijo;
        int codigo, descripcion;
        const char* lista; // "code=description;..."
        int elegida;
        const char* devuelto;
    } casos[] = {
        {"CG031", 11, 30, "1=Activo;2=Pasivo", 1, "2"},
        {"CG131", 11, 30, "1=Recursos presupuesto", 0, "1"},
        {"CG151", 11, 30, "1=Centro administración", 0, "1"},
        {"CG251", 11, 30, "1=Área comercial", 0, "1"},
        {"AF041", 6, 30, "=Encabezado sin código;MUEBLE=Muebles y útiles;RODADO=Rodados", 2, "RODADO"},
        {"CG011", 2, 31, "FC=Factura", 0, "FC"},
        {"CG931", 2, 30, "4A=Comprobante tres", 0, "4A"},
        {"CGRE1", 2, 20, "AB=Informe AB", 0, "AB"},
        {"CGRE1AB", 3, 30, "001=Fila uno;002=Fila dos", 1, "002"},
        {"CGRE1AB001", 2, 20, "01=Secuencia uno", 0, "01"},
        {"CG061", 2, 30, "01=Plantilla contable;02=Plantilla presupuesto", 0, "01"},
        {"CG061", 2, 60, "02=Plantilla presupuesto", 0, "02"},
    };
    bool porEnter = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.prefijo);
        // Alternates so that half the cases choose with Return and half with a double click on the
        // cell.
        porEnter = !porEnter;
        AlAbrir<FRMConsulta>([&](FRMConsulta& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Consulta General de Tablas"));
            EXPECT_FALSE(campo->isEnabled());
            EXPECT_EQ(Lista(f).join(u';'), QString::fromUtf8(c.lista));
            f.Tabla->FijaFilaActual(c.elegida);
            if (porEnter) {
                QTest::keyClick(f.Tabla->Vista(), Qt::Key_Return);
            } else {
                const QRect celda = f.Tabla->Vista()->visualRect(f.Tabla->Modelo()->index(c.elegida, 0));
                // The first click of the pair, then the double click.
                QTest::mouseClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
                QTest::mouseDClick(f.Tabla->Vista()->viewport(), Qt::LeftButton, {}, celda.center());
            }
            // A picker still visible means no choice closed it; reject closes it so ElegirCodigo
            // returns and the loop continues.
            if (f.isVisible()) {
                ADD_FAILURE() << "no se eligió";
                f.reject();
            }
        });
        ElegirCodigo(campo, QString::fromLatin1(c.prefijo), c.codigo, c.descripcion);
        EXPECT_EQ(Sesion().ModoFormulario, QString::fromLatin1(c.devuelto));
        // The expected description is the text after '=' in the chosen entry; for CG031 with row 1
        // that is "Pasivo".
        EXPECT_EQ(Sesion().TextoParametro.trimmed(),
                  QString::fromUtf8(c.lista).split(u';').value(c.elegida).section(u'=', 1));
        EXPECT_TRUE(campo->isEnabled());
    }
    // No case may raise any message.
    EXPECT_TRUE(port.registros.empty());
}

TEST_P(Picker, EscapeYLaFilaSinCodigoNoDevuelvenNada) {
    // Preset to "X" so the test proves a cancelled pick clears ModoConsulta.
    Sesion().ModoConsulta = QStringLiteral("X");
    AlAbrir<FRMConsulta>([](FRMConsulta& f) {
        f.Tabla->FijaFilaActual(0); // the row without a code
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Return);
        // Return on the row with an empty code does not close the picker.
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    ElegirCodigo(campo, QStringLiteral("AF041"), 6, 30);
    EXPECT_EQ(Sesion().ModoFormulario, QString());
    EXPECT_EQ(Sesion().ModoConsulta, QString());
    // When nothing is chosen, TextoParametro is left holding the prefix.
    EXPECT_EQ(Sesion().TextoParametro, QStringLiteral("AF041"));
}

TEST_P(Picker, LaPosicionYElLayoutSeGuardanPorUsuarioSinPisarse) {
    AlAbrir<FRMConsulta>([](FRMConsulta& f) {
        f.move(123, 77);
        f.Tabla->Encabezado()->resizeSection(1, 321);
        // Queues "G" for the menu that F4 opens; it saves the layout and produces the single
        // message checked at the end.
        AlAbrirMenu(QStringLiteral("G"));
        QTest::keyClick(f.Tabla->Vista(), Qt::Key_F4);
        f.CMDCancelar->click();
    });
    ElegirCodigo(campo, QStringLiteral("AF041"), 6, 30);
    const QString seccion = QStringLiteral("Consulta Tablas\\Operador");
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Left")), QStringLiteral("123"));
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Top")), QStringLiteral("77"));
    // Column 1's width sits at offset 4 of Ancho, zero-padded to four digits: 321 becomes "0321".
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Ancho")).mid(4, 4), QStringLiteral("0321"));
    AlAbrir<FRMConsulta>([](FRMConsulta& f) {
        EXPECT_EQ(f.pos(), QPoint(123, 77));
        EXPECT_EQ(f.Tabla->Encabezado()->sectionSize(1), 321);
        EXPECT_EQ(f.Campos(), QStringLiteral("CODIGO,DESCRIPCION"));
        f.CantidadColumnas(3);
        EXPECT_EQ(f.Tabla->Modelo()->columnCount(), 3);
        // Adding a third column appends an empty entry to Campos, hence the trailing comma.
        EXPECT_EQ(f.Campos(), QStringLiteral("CODIGO,DESCRIPCION,"));
        f.CMDCancelar->click();
    });
    ElegirCodigo(campo, QStringLiteral("AF041"), 6, 30);
    EXPECT_EQ(port.Textos(),
              QStringList{QStringLiteral("La configuración de la grilla CONSULTA TABLAS\nha sido "
                                         "guardada para el usuario OPERADOR")});
}

// Runs this fixture against every supported database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(Picker);

} // namespace
