/*
 * Tests the general tables form, once per database product. A table's header record is its code
 * padded with zeros to 13 characters, holding a 20-column description and a two-digit argument
 * length. Its rows' keys start with that code, and each row keeps a function shown in two halves
 * of 50 columns. The tests check header validation, save and a deletion that takes the rows,
 * arguments round-tripping through the halves, the audit option kept from a user other than SUPER,
 * and the master listing to text and PDF. Questions take their answers from port.respuestas, and
 * messages are recorded as kind|title|text.
 */
#include "reports/forms/FRMTablasGeneral.h"
#include "accounts/tests/forms/PruebaFormularioTablas.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include "reports/ListadoTablas.h"
#include "ui/forms/CampoTexto.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class FRMTablasGeneralTest : public PruebaFormularioTablas<FRMTablasGeneral> {
protected:
    // Clicks the item's centre on the viewport so selection goes through the list's mouse
    // handling; a missing row fails the test and skips the click.
    void EligeEn(QListWidget* l, int fila) {
        QListWidgetItem* item = l->item(fila);
        ASSERT_NE(item, nullptr) << fila;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    }
    static QStringList LineasDe(const QListWidget* l) {
        QStringList r;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
};

// Each bad header is refused with its message, focus on the offending field and no record written.
TEST_P(FRMTablasGeneralTest, CabecerasVerificadasGrabadasYEliminadas) {
    // A neighbour table to check the list's order and that deletion spares it.
    Inserta("XX02000000000", "Vecina              02");
    Abre();
    EXPECT_EQ(f->windowTitle(), "Tablas Generales");
    ASSERT_EQ(f->TABTablas->count(), 3);
    const struct {
        const char* tabla;
        const char* largo;
        const char* nombre;
        const char* mensaje;
        QWidget* foco;
    } errores[] = {
        {"CG9", "5", "Mi tabla", "Tabla erronea", f->TXTTabla},
        {"XX01", "19", "Mi tabla", "Longitud de Argumento erroneo", f->TXTLongitud},
        {"XX01", "5", "", "Descripcion erronea", f->TXTDescripcion},
    };
    for (const auto& e : errores) {
        port.registros.clear();
        Teclea(f->TXTTabla, e.tabla);
        Teclea(f->TXTLongitud, e.largo);
        Teclea(f->TXTDescripcion, e.nombre);
        Pulsa(f->CMDAceptar);
        EXPECT_EQ(port.Textos(), QStringList{e.mensaje}) << e.tabla;
        EXPECT_EQ(QApplication::focusWidget(), e.foco) << e.mensaje;
        EXPECT_TRUE(LeeTabla("XX01000000000", cn()).isEmpty());
    }
    port.registros.clear();
    Teclea(f->TXTTabla, "XX01");
    Teclea(f->TXTLongitud, "5");
    Teclea(f->TXTDescripcion, "Mi tabla");
    Pulsa(f->CMDAceptar);
    // Length "5" is stored as "05" after the description padded to 20.
    EXPECT_EQ(LeeFuncion("XX01000000000", cn()), "Mi tabla            05");
    // Each line: code, description, length, in code order.
    EXPECT_EQ(LineasDe(f->LSTTablas),
              (QStringList{"XX01  Mi tabla              5", "XX02  Vecina                2"}));
    EXPECT_TRUE(f->TXTTabla->text().isEmpty());

    // Its rows go with it; the neighbour stays.
    Inserta("XX011A", "Uno");
    Inserta("XX021A", "De la vecina");
    EligeEn(f->LSTTablas, 0);
    EXPECT_EQ(f->TXTDescripcion->text(), "Mi tabla");
    // The first delete is answered No and the second Yes.
    port.respuestas = {false, true};
    Pulsa(f->CMDEliminar);
    EXPECT_FALSE(LeeTabla("XX011A", cn()).isEmpty());
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla("XX01000000000", cn()).isEmpty());
    EXPECT_TRUE(LeeTabla("XX011A", cn()).isEmpty());
    EXPECT_FALSE(LeeTabla("XX021A", cn()).isEmpty());
    EXPECT_EQ(LineasDe(f->LSTTablas), QStringList{"XX02  Vecina                2"});
    // The second message, the question of the delete that went ahead.
    EXPECT_EQ(Mensajes().value(1),
              "Pregunta|Eliminación de Tabla|Está Seguro que desea eliminar\nTODA la Tabla de Mi tabla");
}

TEST_P(FRMTablasGeneralTest, ArgumentosEnDosMitadesVuelvenIguales) {
    Inserta("XX01000000000", "Mi tabla            05");
    // Blanks lead the text and its second half: they are positions of the record.
    const QString almacenada = "  uno" + QString(45, u' ') + "  dos" + QString(20, u' ') + "fin";
    Inserta("XX011B", almacenada);
    Abre();
    EligeEn(f->LSTTablas, 0);
    f->TABTablas->setCurrentIndex(FRMTablasGeneral::kArgumentos);
    EXPECT_EQ(f->LBLTablaElegida->text(), "Tabla: XX01   Mi tabla");
    EXPECT_EQ(f->TXTArgumento->maxLength(), 5);
    ASSERT_EQ(f->LSTArgumentos->count(), 1);
    EligeEn(f->LSTArgumentos, 0);
    EXPECT_EQ(f->TXTArgumento->text(), "B");
    EXPECT_EQ(f->TXTFuncion1->text(), "  uno");
    EXPECT_EQ(f->TXTFuncion2->text(), "  dos" + QString(20, u' ') + "fin");
    Captura("tablas-generales.png");
    Pulsa(f->CMDAceptar);
    // Saving unchanged halves gives back the stored text padded to kLargoFuncion.
    EXPECT_EQ(LeeTabla("XX011B", cn()), almacenada.leftJustified(kLargoFuncion));

    // A new argument typed; a quote is a character like any other.
    Teclea(f->TXTArgumento, "O'N");
    Teclea(f->TXTFuncion1, "primera");
    Teclea(f->TXTFuncion2, "segunda");
    Pulsa(f->CMDAceptar);
    // "primera" plus 43 blanks fills the first half's 50 columns.
    EXPECT_EQ(LeeFuncion("XX011O'N", cn()), "primera" + QString(43, u' ') + "segunda");
    EXPECT_EQ(f->LSTArgumentos->count(), 2);
    // A good save shows no message.
    EXPECT_TRUE(port.registros.empty());

    EligeEn(f->LSTArgumentos, 1);
    port.respuestas = {true};
    Pulsa(f->CMDEliminar);
    EXPECT_TRUE(LeeTabla("XX011O'N", cn()).isEmpty());
    EXPECT_EQ(
        Mensajes(),
        QStringList{"Pregunta|Eliminación de Argumento|Está Seguro que desea eliminar\nel ARGUMENTO O'N"});
}

TEST_P(FRMTablasGeneralTest, SoloSuperCambiaLasOpcionesDeAuditoria) {
    Inserta("CG00000000000", "Datos Generales     02");
    QString f101(kLargoFuncion, u' ');
    // Position 16, index 15, must survive the edit below unchanged.
    f101[15] = u'2';
    f101[68] = u'S';
    Inserta("CG00101", f101);
    Abre();
    // Set after Abre, so the check is made when saving, not when opening.
    Sesion().UsuarioActual = "JUAN    512345678";
    EligeEn(f->LSTTablas, 0);
    f->TABTablas->setCurrentIndex(FRMTablasGeneral::kArgumentos);
    EligeEn(f->LSTArgumentos, 0);
    // Position 69 is the 19th of the second half.
    QString segunda = f->TXTFuncion2->text().leftJustified(50);
    segunda[18] = u'N';
    Teclea(f->TXTFuncion2, segunda);
    Pulsa(f->CMDAceptar);
    // A user other than SUPER cannot change it: the record stays as stored and one message is
    // shown.
    EXPECT_EQ(LeeTabla("CG00101", cn()), f101);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, "Tablas Generales");

    Sesion().UsuarioActual = "SUPER";
    Pulsa(f->CMDAceptar);
    EXPECT_EQ(LeeTabla("CG00101", cn()).mid(68, 1), "N");
    // The session's parameters follow the saved N.
    EXPECT_FALSE(Sesion().Parametros.GeneraAuditoria);
}

// Only XX01 is chosen in the listing, so XX02's row must not appear.
TEST_P(FRMTablasGeneralTest, ListadoMaestroDeTablas) {
    Inserta("XX01000000000", "Mi tabla            05");
    Inserta("XX011A", "Uno");
    Inserta("XX011BB", "Dos");
    Inserta("XX02000000000", "Otra                02");
    Inserta("XX021Z", "No pedida");
    Abre();
    f->TABTablas->setCurrentIndex(FRMTablasGeneral::kListado);
    f->LSTListado->item(0)->setSelected(true);
    QTemporaryDir dir;
    const QString archivo = dir.filePath("tablas.txt");
    // Answers the output dialog: target "AA", the scratch file.
    AlAbrir<FRMSalida>([=](FRMSalida& s) {
        s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(QStringLiteral("AA")));
        s.TXTArchivo->setText(archivo);
        QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
    });
    Pulsa(f->CMDAceptar);
    QFile x(archivo);
    ASSERT_TRUE(x.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(x.readAll());
    EXPECT_TRUE(texto.contains("Listado Maestro de Tablas"));
    EXPECT_TRUE(texto.contains("Tabla: XX01   Descripcion: Mi tabla               Long.Argumento: 5"));
    EXPECT_TRUE(texto.contains("Argumento         Funcion"));
    // Arguments are padded to 18 columns before their function.
    EXPECT_TRUE(texto.contains(QString("A").leftJustified(18) + "Uno"));
    EXPECT_TRUE(texto.contains(QString("BB").leftJustified(18) + "Dos"));
    EXPECT_FALSE(texto.contains("No pedida"));
    EXPECT_EQ(port.Textos().value(0), "Proceso Terminado");
}

// The PDF read back with the reader a person would use holds the same lines.
TEST_P(FRMTablasGeneralTest, ListadoMaestroEnPdf) {
    Inserta("XX01000000000", "Mi tabla            05");
    Inserta("XX011A", "Uno");
    QTemporaryDir dir;
    AnfitrionGui anfitrion;
    EntornoImpresion e;
    e.port = &port;
    e.anfitrion = &anfitrion;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    // The job writes to the .pdf path in the scratch folder.
    t.TipoSalida = "F";
    t.Archivo = dir.filePath("tablas.pdf");
    ASSERT_TRUE(ListadoTablas(motor, t, LeeTablasGenerales(cn()), cn()));
    QProcess lector;
    // -layout keeps columns on one line, so an argument and its function can be matched together.
    lector.start("pdftotext", {"-layout", t.Archivo, "-"});
    // Fails after 60 seconds or if pdftotext is missing, naming the package.
    ASSERT_TRUE(lector.waitForFinished(60000)) << "pdftotext (poppler-utils)";
    ASSERT_EQ(lector.exitCode(), 0);
    const QString texto = QString::fromUtf8(lector.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Listado Maestro de Tablas"));
    EXPECT_TRUE(texto.contains("Tabla: XX01"));
    EXPECT_TRUE(texto.contains("Argumento"));
    // Any spacing between the argument and its function, whole words only.
    EXPECT_TRUE(texto.contains(QRegularExpression("\\bA\\s+Uno\\b"))) << texto.toStdString();
}

// Runs each test once per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(FRMTablasGeneralTest);

} // namespace
