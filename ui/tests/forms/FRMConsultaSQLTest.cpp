#include "ui/forms/FRMConsultaSQL.h"
#include "data/Catalogo.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/ProductoBD.h"
#include "data/Registro.h"
#include "ui/forms/FRMExcel.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/PruebaFormulario.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class FormConsultaSQL : public PruebaFormulario<FRMConsultaSQL> {
protected:
    void SetUp() override {
        PruebaFormulario::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        for (const char* clave : {"CG00100", "CG00101", "CG00102"})
            ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE, FUNCION) VALUES ('%1', 'F')")
                                       .arg(QLatin1String(clave)),
                                   cn()));
        Sesion().UsuarioActual = QStringLiteral("OPERADOR");
        BorraClaveRegistro(QStringLiteral("Consultas Sql"));
    }
    // Types `texto` into the editor as a person would and presses "&Ejecutar".
    void Corre(const QString& texto) {
        f->SSTab1->setCurrentIndex(0);
        f->TXTSentencia->clear();
        f->TXTSentencia->setFocus();
        Escribe(texto);
        QTest::mouseClick(f->CMDEjecutar, Qt::LeftButton);
    }
    QStringList Resultado() const {
        QStringList r;
        const GrillaModelo& m = *f->Tabla->Modelo();
        m.rowCount();
        for (int i = 0; i < m.rowCount(); ++i)
            r << m.Texto(i, 0).trimmed();
        return r;
    }
    bool Legible() const { return !InicioSoloLectura(Producto(GetParam())).isEmpty(); }
    // The right mouse button on the rows of `g`, with the keys held.
    static void BotonDerecho(Grilla* g, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
        QWidget* area = g->Vista()->viewport();
        const QPoint donde(10, 10);
        QContextMenuEvent e(QContextMenuEvent::Mouse, donde, area->mapToGlobal(donde), teclas);
        QApplication::sendEvent(area, &e);
        QApplication::processEvents();
    }
    QStringList Historial() const {
        QStringList filas;
        for (int i = 0; i < f->UltimasSQL->Modelo()->rowCount(); ++i)
            filas << f->UltimasSQL->Modelo()->Texto(i, 1);
        return filas;
    }
    // Row `fila` of the history, on its tab, with the focus.
    void FilaHistorial(int fila) {
        f->SSTab1->setCurrentIndex(1);
        f->UltimasSQL->FijaFilaActual(fila);
        f->UltimasSQL->Vista()->setFocus();
        QApplication::processEvents();
    }
};

TEST_P(FormConsultaSQL, UnSelectLlenaLaGrillaYUnaSegundaSentenciaSeRechaza) {
    Abre();
    Corre(QStringLiteral("select CLAVE from TABLASC order by CLAVE"));
    if (!Legible()) {
        EXPECT_EQ(port.Textos(), QStringList{TextoSinSoloLectura(GetParam())});
        EXPECT_EQ(Resultado(), QStringList());
        return;
    }
    EXPECT_EQ(Resultado(), (QStringList{"CG00100", "CG00101", "CG00102"}));
    EXPECT_EQ(f->Tabla->Modelo()->headerData(0, Qt::Horizontal).toString().toUpper(),
              QStringLiteral("CLAVE"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTSentencia"));

    // Another statement after the read: refused before anything runs, the rows stay in the table.
    Corre(QStringLiteral("SELECT * FROM TABLASC; DELETE FROM TABLASC"));
    EXPECT_EQ(port.Textos(), QStringList{TextoConsultaNoUnica()});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CLAVE FROM TABLASC")).size(), 3);

    // An action without the marker.
    port.registros.clear();
    Corre(QStringLiteral("DELETE FROM TABLASC"));
    EXPECT_EQ(port.Textos(), QStringList{"La sentencia de consulta de SQL debe comenzar con SELECT"});
    EXPECT_EQ(Columna(QStringLiteral("SELECT CLAVE FROM TABLASC")).size(), 3);

    // A statement that fails shows its error and the console goes on.
    port.registros.clear();
    Corre(QStringLiteral("SELECT NADA FROM TABLASC"));
    EXPECT_EQ(port.registros.size(), 1u);
    Corre(QStringLiteral("SELECT FUNCION FROM TABLASC WHERE CLAVE = 'CG00101'"));
    EXPECT_EQ(Resultado(), QStringList{"F"});
}

TEST_P(FormConsultaSQL, AccionesDespuesDeLaAdvertenciaEnUnaUnidad) {
    Abre();
    // No: nothing runs.
    port.respuestas = {false};
    Corre(QStringLiteral("@@DELETE FROM TABLASC WHERE CLAVE = 'CG00100'"));
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].tipo, QStringLiteral("Pregunta"));
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("!!! IMPORTANTE !!!")));
    EXPECT_EQ(Columna(QStringLiteral("SELECT CLAVE FROM TABLASC")).size(), 3);

    // Yes: a failing second piece undoes the first.
    port.respuestas = {true};
    Corre(
        QStringLiteral("@@DELETE FROM TABLASC WHERE CLAVE = 'CG00100'; @@INSERT INTO TABLASC (CLAVE) VALUES "
                       "('CG00101')"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT CLAVE FROM TABLASC ORDER BY CLAVE")),
              (QStringList{"CG00100", "CG00101", "CG00102"}));
    EXPECT_FALSE(f->Tabla->isEnabled());

    port.respuestas = {true};
    Corre(
        QStringLiteral("@@DELETE FROM TABLASC WHERE CLAVE = 'CG00100'; @@UPDATE TABLASC SET FUNCION = 'a;b' "
                       "WHERE CLAVE = 'CG00101'"));
    EXPECT_EQ(Columna(QStringLiteral("SELECT FUNCION FROM TABLASC ORDER BY CLAVE")),
              (QStringList{"a;b", "F"}));
    EXPECT_EQ(Foco(), QStringLiteral("TXTSentencia"));
}

TEST_P(FormConsultaSQL, HistorialPorUsuarioSinAcciones) {
    Abre();
    f->TXTSentencia->setFocus();
    Escribe(QStringLiteral("SELECT CLAVE FROM TABLASC"));
    QTest::mouseClick(f->CMDGuardar, Qt::LeftButton);
    f->TXTSentencia->setPlainText(QStringLiteral("select clave from tablasc"));
    QTest::mouseClick(f->CMDGuardar, Qt::LeftButton);
    f->TXTSentencia->setPlainText(QStringLiteral("@@DELETE FROM TABLASC"));
    QTest::mouseClick(f->CMDGuardar, Qt::LeftButton);
    f->TXTSentencia->setPlainText(QStringLiteral("SELECT FUNCION FROM TABLASC"));
    QTest::mouseClick(f->CMDGuardar, Qt::LeftButton);
    const GrillaModelo& m = *f->UltimasSQL->Modelo();
    ASSERT_EQ(m.rowCount(), 20);
    EXPECT_EQ(m.Texto(2, 0), QStringLiteral("3"));
    EXPECT_EQ(m.Texto(2, 1), QStringLiteral("SELECT FUNCION FROM TABLASC"));

    // Delete on the second row, after the question.
    f->SSTab1->setCurrentIndex(1);
    f->UltimasSQL->FijaFilaActual(1);
    f->UltimasSQL->Vista()->setFocus();
    port.respuestas = {true};
    Pulsa(Qt::Key_Delete);
    EXPECT_EQ(port.registros.back().texto, QStringLiteral("Está seguro que desea eliminar la sentencia"));
    EXPECT_EQ(m.Texto(1, 1), QString());
    // Enter on the first row: to the editor, on the first tab.
    f->UltimasSQL->FijaFilaActual(0);
    Pulsa(Qt::Key_Return);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->TXTSentencia->toPlainText(), QStringLiteral("SELECT CLAVE FROM TABLASC"));
    EXPECT_EQ(Foco(), QStringLiteral("TXTSentencia"));

    // The action text left in the editor is not kept; the history is, without actions.
    f->TXTSentencia->setPlainText(QStringLiteral("@@DELETE FROM TABLASC"));
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    f.reset();
    Abre();
    EXPECT_EQ(f->TXTSentencia->toPlainText(), QString());
    EXPECT_EQ(f->UltimasSQL->Modelo()->Texto(0, 1), QStringLiteral("SELECT CLAVE FROM TABLASC"));
    EXPECT_EQ(f->UltimasSQL->Modelo()->Texto(1, 1), QString());
    EXPECT_EQ(f->UltimasSQL->Modelo()->Texto(2, 1), QStringLiteral("SELECT FUNCION FROM TABLASC"));
    EXPECT_EQ(LeeRegistro(QStringLiteral("Consultas Sql\\Operador"), QStringLiteral("Sentencia3")),
              QStringLiteral("SELECT FUNCION FROM TABLASC"));
}

TEST_P(FormConsultaSQL, CatalogoYArmarSQL) {
    Abre();
    f->SSTab1->setCurrentIndex(2);
    QStringList tablas;
    for (int i = 0; i < f->TBLTablas->Modelo()->rowCount(); ++i)
        tablas << f->TBLTablas->Modelo()->Texto(i, 0).toUpper();
    ASSERT_TRUE(tablas.contains(QStringLiteral("TABLASC")));
    EXPECT_EQ(f->LBLTablas->text(), QString::number(tablas.size()) + QStringLiteral(" Tablas"));
    f->TBLTablas->FijaFilaActual(int(tablas.indexOf(QStringLiteral("TABLASC"))));
    EXPECT_EQ(f->LBLCampos->text(), QStringLiteral("2 Campos"));
    EXPECT_EQ(f->TBLCampos->Modelo()->Texto(0, 0).toUpper(), QStringLiteral("CLAVE"));
    EXPECT_EQ(f->TBLCampos->Modelo()->Texto(0, 1), QStringLiteral("Alfanumerico"));
    EXPECT_EQ(f->TBLCampos->Modelo()->Texto(0, 2), QStringLiteral("40"));
    EXPECT_EQ(f->TBLIndices->Modelo()->Texto(0, 1).toUpper(), QStringLiteral("CLAVE"));
    EXPECT_EQ(f->TBLIndices->Modelo()->Texto(0, 2), QStringLiteral("Si"));

    // The right button on the table list: count its rows, to the editor, not run.
    QStringList habilitados;
    AlAbrirMenu(QStringLiteral("C"), &habilitados);
    f->TBLTablas->Vista()->setFocus();
    Pulsa(Qt::Key_F6);
    Activa();
    EXPECT_EQ(habilitados, (QStringList{"O", "C"}));
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(Foco(), QStringLiteral("CMDEjecutar"));
    EXPECT_TRUE(
        f->TXTSentencia->toPlainText().startsWith(QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM ")));
    if (Legible()) {
        Pulsa(Qt::Key_Space);
        EXPECT_EQ(Resultado(), QStringList{"3"});
    }
    // QMT6_CAPTURAS=dir leaves a picture of the console there (docs/consultas-sql.png).
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && GetParam() == u"SQLITE") {
        f->TXTSentencia->setPlainText(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC ORDER BY CLAVE"));
        QTest::mouseClick(f->CMDEjecutar, Qt::LeftButton);
        EXPECT_TRUE(f->grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + "/consultas-sql.png"));
    }
}

// The right button on the result, with Shift or without, offers the grid's functions but not the
// layout ones (the console's grid has no layout); "Exportar a Excel" writes every row of the
// result, those the grid has not read yet read again inside the console's read-only transaction.
TEST_P(FormConsultaSQL, BotonDerechoEnElResultadoOfreceLasFuncionesDeLaGrilla) {
    if (!Legible()) GTEST_SKIP() << "the product cannot run the console's read read-only";
    Sesion().Parametros.VersionExcel = 0;
    constexpr int kMas = 300;
    for (int i = 0; i < kMas; ++i)
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("INSERT INTO TABLASC (CLAVE, FUNCION) VALUES ('ZZ%1', 'G')")
                                   .arg(i, 3, 10, QChar(u'0')),
                               cn()));
    Abre();
    // Not the row the export itself remembers its file in.
    Corre(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE FUNCION IN ('F', 'G') ORDER BY CLAVE"));
    ASSERT_EQ(Resultado().value(0), QStringLiteral("CG00100"));
    ASSERT_TRUE(f->Tabla->Modelo()->canFetchMore());
    for (const Qt::KeyboardModifiers teclas :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        QStringList habilitados;
        AlAbrirMenu({}, &habilitados);
        BotonDerecho(f->Tabla, teclas);
        for (const char* c : {"O", "B", "R", "E", "T", "15"})
            EXPECT_TRUE(habilitados.contains(QLatin1String(c))) << c << habilitados.join(u' ').toStdString();
        for (const char* c : {"I", "V", "C", "G"})
            EXPECT_FALSE(habilitados.contains(QLatin1String(c))) << c;
    }

    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("consulta"));
    AlAbrirMenu(QStringLiteral("E"));
    AlAbrir<FRMExcel>([&](FRMExcel& d) {
        EXPECT_EQ(d.Salida(), u'C');
        d.TXTArchivo->setText(archivo);
        QTest::mouseClick(d.CMDAceptar, Qt::LeftButton);
    });
    port.registros.clear();
    port.respuestas = {true};
    BotonDerecho(f->Tabla);
    EXPECT_EQ(port.Textos(), (QStringList{QStringLiteral("Existe(n) 303 registro(s). Desea continuar?"),
                                          QStringLiteral("Proceso Terminado")}));
    QFile csv(archivo + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    QByteArray mas;
    for (int i = 0; i < kMas; ++i)
        mas += QStringLiteral("ZZ%1;G\r\n").arg(i, 3, 10, QChar(u'0')).toLatin1();
    EXPECT_EQ(csv.readAll().toUpper(), "\xEF\xBB\xBF"
                                       "CLAVE;FUNCION\r\nCG00100;F\r\nCG00101;F\r\nCG00102;F\r\n" +
                                           mas);
}

// The history keeps 20 statements per user; the right button on a row offers "Ejecutar" and
// "Eliminar" only when the row holds one.
TEST_P(FormConsultaSQL, MenuDelHistorialYVeinteSentenciasPorUsuario) {
    Abre();
    const auto sentencia = [](int i) {
        return QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE <> 'X%1'").arg(i);
    };
    for (int i = 1; i <= 21; ++i) {
        f->TXTSentencia->setPlainText(sentencia(i));
        // Half of them saved by a double click in the editor, the others with "&Guardar".
        if (i % 2)
            QTest::mouseDClick(f->TXTSentencia->viewport(), Qt::LeftButton);
        else
            QTest::mouseClick(f->CMDGuardar, Qt::LeftButton);
    }
    QStringList esperado{sentencia(21)};
    for (int i = 1; i <= 19; ++i)
        esperado << sentencia(i);
    EXPECT_EQ(Historial(), esperado);

    // A row blanked with Delete offers nothing.
    port.respuestas = {true};
    FilaHistorial(4);
    Pulsa(Qt::Key_Delete);
    QStringList habilitados;
    AlAbrirMenu(QStringLiteral("N"), &habilitados);
    BotonDerecho(f->UltimasSQL);
    EXPECT_TRUE(habilitados.isEmpty()) << habilitados.join(u' ').toStdString();
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);

    // "Eliminar" asks first: No keeps the row, Yes blanks it.
    for (const bool si : {false, true}) {
        port.respuestas = {si};
        FilaHistorial(1);
        habilitados.clear();
        AlAbrirMenu(QStringLiteral("E"), &habilitados);
        BotonDerecho(f->UltimasSQL);
        EXPECT_EQ(habilitados, (QStringList{"N", "E"}));
        EXPECT_EQ(port.registros.back().texto, QStringLiteral("Está seguro que desea eliminar la sentencia"));
        EXPECT_EQ(Historial().value(1), si ? QString() : sentencia(1));
        Activa(); // the pop-up took the activation
        EXPECT_EQ(Foco(), QStringLiteral("Vista"));
    }

    // "Ejecutar": to the editor on the first tab, and run.
    FilaHistorial(0);
    AlAbrirMenu(QStringLiteral("N"));
    BotonDerecho(f->UltimasSQL);
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->TXTSentencia->toPlainText(), sentencia(21));
    if (Legible()) {
        EXPECT_EQ(Resultado(), (QStringList{"CG00100", "CG00101", "CG00102"}));
    }

    // Another user has a history of his own; the first one's is there when he comes back.
    QTest::mouseClick(f->CMDCancelar, Qt::LeftButton);
    f.reset();
    Sesion().UsuarioActual = QStringLiteral("otro usuario");
    Abre();
    EXPECT_EQ(Historial(), QStringList(HistorialSQL::kFilas, QString()));
    EXPECT_EQ(f->Historial().Seccion(), QStringLiteral("Consultas Sql\\Otro Usu"));
    f.reset();
    Sesion().UsuarioActual = QStringLiteral("OPERADOR");
    Abre();
    esperado[1].clear();
    esperado[4].clear();
    EXPECT_EQ(Historial(), esperado);
    EXPECT_EQ(f->TXTSentencia->toPlainText(), sentencia(21));
}

// "Versiones", by click and by key: Qt's, the driver's, the product's and the server's own.
TEST_P(FormConsultaSQL, VersionesDelProductoYDelServidor) {
    Abre();
    f->SSTab1->setCurrentIndex(2);
    QTest::mouseClick(f->CMDVersion, Qt::LeftButton);
    f->CMDVersion->setFocus();
    Pulsa(Qt::Key_Space);
    ASSERT_EQ(port.registros.size(), 2u);
    const QString servidor = Columna(Producto(GetParam()).consultaVersion).value(0);
    ASSERT_FALSE(servidor.isEmpty());
    const QString esperado = QStringLiteral("Qt Versión: ") + QString::fromLatin1(qVersion()) +
                             QStringLiteral("\nDriver: ") + Producto(GetParam()).driver +
                             QStringLiteral("\nDBMS Nombre: ") + Producto(GetParam()).motor +
                             QStringLiteral("\nDBMS Versión: ") + servidor + u'\n';
    for (const auto& m : port.registros) {
        EXPECT_EQ(m.texto, esperado);
        EXPECT_EQ(m.titulo, QStringLiteral("Versiones"));
        EXPECT_EQ(m.icono, Icono::Informacion);
    }
}

TEST_P(FormConsultaSQL, AgregarTablaParaIdiomaPreguntaYCreaLaTabla) {
    Abre();
    EXPECT_TRUE(f->CMDAgregarIdioma->isVisible());
    port.respuestas = {false};
    QTest::mouseClick(f->CMDAgregarIdioma, Qt::LeftButton);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].titulo, QStringLiteral("Agregar Campos"));
    EXPECT_TRUE(port.registros[0].texto.contains(QStringLiteral("agregar los campos a la base de datos")));
    EXPECT_FALSE(ExisteTabla(cn(), QStringLiteral("IDIOMA")));
    EXPECT_TRUE(f->CMDAgregarIdioma->isEnabled());

    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAgregarIdioma, Qt::LeftButton);
    EXPECT_TRUE(ExisteTabla(cn(), QStringLiteral("IDIOMA")));
    EXPECT_EQ(port.Textos().last(), QStringLiteral("Proceso Terminado."));
    EXPECT_TRUE(Columna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA")) == QStringList{"0"});
    // Again: the table is there, the errors are shown and no end is announced.
    port.registros.clear();
    port.respuestas = {true};
    QTest::mouseClick(f->CMDAgregarIdioma, Qt::LeftButton);
    EXPECT_FALSE(port.Textos().contains(QStringLiteral("Proceso Terminado.")));
    EXPECT_GT(port.registros.size(), 1u);
}

QMT6_EN_TODOS_LOS_PRODUCTOS(FormConsultaSQL);

} // namespace
