/*
 * Drives the Grilla widget end to end through the GrillaEnBase parameterized fixture, which
 * supplies a loaded grid of REPARACIONES rows inside a window, a port that records messages and
 * returns queued answers, and helpers that read rows, cells, registry values and the session. Each
 * test acts through menu codes, keys, drag events or direct calls. It then checks the SQL parts in
 * grilla->partes, the rows shown and the messages raised. Modal dialogs are scripted with AlAbrir,
 * so each handler has to be registered before the call that opens its dialog. Layout and search
 * history tests read back what the grid wrote to the registry.
 */
#include "ui/forms/Grilla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "ui/GrillaConfiguracion.h"
#include "ui/forms/AreaGrupos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoLinea.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/FRMBuscar.h"
#include "ui/forms/FRMConfigurar.h"
#include "ui/forms/FRMFiltro.h"
#include "ui/forms/FRMOrdenar.h"
#include "ui/forms/Formulario.h"
#include "ui/tests/GrillaPruebas.h"
#include "ui/tests/forms/GrillaEnBase.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace {

// Menu with an empty code and an output list gathers the codes of the enabled items. Without a
// selection, I (hide) and 14 (clipboard) stay off.
TEST_P(GrillaEnBase, ElMenuHabilitaSegunLaGrillaYCadaComandoCorre) {
    QStringList habilitados;
    Menu(QString(), &habilitados);
    EXPECT_EQ(habilitados.join(u' '), QStringLiteral("O B F L R V C G E T 15"));

    // Rows and a range of columns selected enable the clipboard and hiding.
    grilla->Vista()->selectRow(0);
    grilla->Vista()->selectionModel()->select(grilla->Modelo()->index(0, 4),
                                              QItemSelectionModel::Select | QItemSelectionModel::Columns);
    habilitados.clear();
    Menu(QString(), &habilitados);
    EXPECT_EQ(habilitados.join(u' '), QStringLiteral("O B F L R I V C G E T 14 15"));

    Menu(QStringLiteral("I"));
    EXPECT_TRUE(grilla->Encabezado()->isSectionHidden(4));
    EXPECT_EQ(Sesion().ComandoMenu, QStringLiteral("I"));
    Menu(QStringLiteral("V"));
    EXPECT_FALSE(grilla->Encabezado()->isSectionHidden(4));

    // Shift + right button opens it too; without a layout name its layout items are off.
    grilla->layout.clear();
    habilitados.clear();
    AlAbrirMenu(QString(), &habilitados);
    QContextMenuEvent conShift(QContextMenuEvent::Mouse, {10, 10},
                               grilla->Vista()->viewport()->mapToGlobal(QPoint(10, 10)), Qt::ShiftModifier);
    QApplication::sendEvent(grilla->Vista()->viewport(), &conShift);
    EXPECT_EQ(habilitados.join(u' '), QStringLiteral("O B F L R E T 15"));
    // Neither filter bar nor grouping area: no filters and no sort dialog.
    grilla->FijaBarraFiltro(false);
    grilla->FijaVistaGrupos(false);
    EXPECT_EQ(grilla->Encabezado()->EditorFiltro(0)->isVisible(), false);
    habilitados.clear();
    Menu(QString(), &habilitados);
    EXPECT_EQ(habilitados.join(u' '), QStringLiteral("B R E T 15"));

    // Without Shift the form's own pop-up is asked for; F7 leaves its code first.
    int pedidos = 0;
    // Counts menuRegistro emissions: one comes from the plain right click and one from F7, so the
    // total is 2.
    QObject::connect(grilla, &Grilla::menuRegistro, [&pedidos] { ++pedidos; });
    QContextMenuEvent sinShift(QContextMenuEvent::Mouse, {10, 10},
                               grilla->Vista()->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(grilla->Vista()->viewport(), &sinShift);
    QTest::keyClick(grilla->Vista(), Qt::Key_F7);
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(Sesion().ComandoTecla, QStringLiteral("FE"));
    // Every step above ran without adding anything to port.registros; on failure the collected
    // messages are printed.
    EXPECT_TRUE(port.registros.empty()) << Mensajes().join(u'\n').toStdString();
}

TEST_P(GrillaEnBase, SinFilasCadaFuncionLoAvisa) {
    // A condition that matches no row leaves the grid empty. Only L, V, C and G stay enabled.
    grilla->partes.condicion = QStringLiteral("WHERE BIEN = 'X'");
    ASSERT_TRUE(grilla->CargaGrilla());
    QStringList habilitados;
    Menu(QString(), &habilitados);
    EXPECT_EQ(habilitados.join(u' '), QStringLiteral("L V C G"));
    // Each function checks for rows first and shows its own title and text. FiltroColumna and
    // AplicaFiltros both report under "Filtrar", and E and T report as Excel and file export.
    grilla->Ordenar();
    grilla->Buscar();
    grilla->FiltroColumna(3);
    grilla->AplicaFiltros(false);
    grilla->CopiaAlClipboard();
    grilla->EjecutaComando(QStringLiteral("E"));
    grilla->EjecutaComando(QStringLiteral("T"));
    EXPECT_EQ(Mensajes(), (QStringList{QStringLiteral("Ordenar|No hay registros para ordenar"),
                                       QStringLiteral("Buscar|No hay registros para buscar"),
                                       QStringLiteral("Filtrar|No hay registros para filtrar"),
                                       QStringLiteral("Filtrar|No hay registros para filtrar"),
                                       QStringLiteral("Exportar al Clipboard|No hay registros para exportar"),
                                       QStringLiteral("Exportar a Excel|No hay registros para exportar"),
                                       QStringLiteral("Exportar a Archivo|No hay registros para exportar")}));
}

TEST_P(GrillaEnBase, LaBarraDeFiltrosFiltraRangosYApostrofes) {
    // Each column's filter editor is named TXTFiltro plus its column index.
    QLineEdit* importe = grilla->Encabezado()->EditorFiltro(3);
    ASSERT_TRUE(importe);
    EXPECT_EQ(importe->objectName(), QStringLiteral("TXTFiltro3"));
    importe->setFocus();
    // A " | " splits the text into a lower and an upper bound. "100 | 200" turns into a >= and <=
    // pair on the column's field, ANDed into partes.filtro.
    QTest::keyClicks(importe, QStringLiteral("100 | 200"));
    QTest::keyClick(importe, Qt::Key_Return);
    EXPECT_EQ(grilla->partes.filtro,
              QStringLiteral(" AND (REPARACIONES.IMPORTE>= 100 AND REPARACIONES.IMPORTE<= 200) "));
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("Cambio de aceite"), QStringLiteral("Frenos 100%")}));
    // Amounts are shown with a decimal comma and two decimals.
    EXPECT_EQ(Columna(3), (QStringList{QStringLiteral("150,25"), QStringLiteral("200,00")}));

    importe->clear();
    // The apostrophe is kept as part of the value, so the row whose text contains it is still
    // found.
    grilla->FijaFiltroTexto(4, QStringLiteral("O'Higgins taller"));
    Menu(QStringLiteral("F"));
    EXPECT_EQ(Detalles(), QStringList{QStringLiteral("O'Higgins taller")});

    // A filter that leaves no rows can still be removed.
    grilla->FijaFiltroTexto(4, QStringLiteral("x' OR '1'='1"));
    grilla->EjecutaComando(QStringLiteral("F"));
    EXPECT_TRUE(Detalles().isEmpty());
    Menu(QStringLiteral("L"));
    EXPECT_EQ(Detalles().size(), 3);
    // L empties both the editor text and the SQL filter part.
    EXPECT_TRUE(grilla->FiltroTexto(4).isEmpty());
    EXPECT_TRUE(grilla->partes.filtro.trimmed().isEmpty());
    EXPECT_TRUE(port.registros.empty()) << Mensajes().join(u'\n').toStdString();
}

TEST_P(GrillaEnBase, ConCursorClienteFiltraYOrdenaEnMemoria) {
    // With this cursor setting the filter runs in memory. partes.filtro stays empty while the
    // shown rows still drop to the two in range.
    Sesion().conexionGrillas->Config().UbicacionCursorDatos = 3;
    ASSERT_TRUE(grilla->CargaGrilla());
    grilla->FijaFiltroTexto(3, QStringLiteral("100 | 200"));
    grilla->EjecutaComando(QStringLiteral("F"));
    EXPECT_TRUE(grilla->partes.filtro.isEmpty());
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("Cambio de aceite"), QStringLiteral("Frenos 100%")}));
    // Grouping writes the ORDER BY and keeps the rows already filtered in memory.
    grilla->AgregaGrupo(3);
    EXPECT_EQ(grilla->partes.orden, QStringLiteral(" ORDER BY REPARACIONES.IMPORTE ASC"));
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("Cambio de aceite"), QStringLiteral("Frenos 100%")}));
    // A single value with no " | " matches none of the loaded amounts, so the grid empties. L
    // brings back all three rows.
    grilla->FijaFiltroTexto(3, QStringLiteral("1"));
    grilla->EjecutaComando(QStringLiteral("F"));
    EXPECT_TRUE(Detalles().isEmpty());
    grilla->EjecutaComando(QStringLiteral("L"));
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("O'Higgins taller"), QStringLiteral("Cambio de aceite"),
                                       QStringLiteral("Frenos 100%")}));
}

TEST_P(GrillaEnBase, ElDialogoDeFiltroPorTipoDeCampo) {
    // Makes row 0, column 3 current, so the dialog's "from" starts with that cell's value, 150,25.
    Celda(0, 3);
    AlAbrir<FRMFiltro>([](FRMFiltro& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Filtrado por Importe M.L."));
        EXPECT_EQ(f.TXTDesde->text(), QStringLiteral("150,25"));
        f.TXTHasta->setText(QStringLiteral("250"));
        f.CMDFiltrar->click();
    });
    // The editor's first action opens the filter dialog. The two ends come back joined as "from |
    // to".
    grilla->Encabezado()->EditorFiltro(3)->actions().first()->trigger();
    EXPECT_EQ(grilla->FiltroTexto(3), QStringLiteral("150,25 | 250"));
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("Cambio de aceite"), QStringLiteral("Frenos 100%")}));

    // Dates: both ends are needed; equal ends leave one value.
    Celda(1, 2);
    AlAbrir<FRMFiltro>([](FRMFiltro& f) {
        EXPECT_EQ(f.TXTDesde->text(), QStringLiteral("20/01/2024"));
        // With "from" emptied, Aceptar shows a message and keeps the dialog open. Setting the date
        // again lets the second click close it.
        static_cast<CampoFecha*>(f.TXTDesde)->Limpia();
        f.CMDAceptar->click();
        ASSERT_TRUE(f.isVisible());
        static_cast<CampoFecha*>(f.TXTDesde)->FijaFecha(QDate(2024, 1, 20));
        f.CMDAceptar->click();
    });
    grilla->FiltroColumna(2);
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Filtrado por Fecha|Falta ingresar la fecha desde.")});
    // Equal ends store a single date. It is applied only when F runs.
    EXPECT_EQ(grilla->FiltroTexto(2), QStringLiteral("20/01/2024"));
    grilla->EjecutaComando(QStringLiteral("F"));
    EXPECT_EQ(Detalles(), QStringList{QStringLiteral("Frenos 100%")});

    // Texts: a double click on "to" fills it with "z" up to the field's size; "A&nular Filtro".
    grilla->FijaFiltroTexto(4, QStringLiteral("Frenos"));
    AlAbrir<FRMFiltro>([](FRMFiltro& f) {
        QTest::mouseDClick(f.TXTHasta, Qt::LeftButton);
        // The field holds 30 characters: "Frenos 100%" is 11 long, so 19 "z" are added.
        EXPECT_EQ(f.TXTHasta->text(), QStringLiteral("Frenos 100%") + QString(19, u'z'));
        f.CMDAnular->click();
    });
    grilla->FiltroColumna(4);
    EXPECT_TRUE(grilla->FiltroTexto(4).isEmpty());
    // Cancelar leaves the column's stored filter as it was.
    AlAbrir<FRMFiltro>([](FRMFiltro& f) { f.CMDCancelar->click(); });
    grilla->FiltroColumna(2);
    EXPECT_EQ(grilla->FiltroTexto(2), QStringLiteral("20/01/2024"));
}

// A double click on a text "from" leaves it as it is, fills "to" with it followed by "z" up to
// the field's size, and filters at once: every row that begins with the value.
TEST_P(GrillaEnBase, DobleClicEnDesdeFiltraDeInmediatoLoQueEmpiezaAsi) {
    Celda(0, 4);
    // Here "Cambio de aceite" has 16 characters, so 14 "z" fill the 30-character field. The dialog
    // closes with FiltrarAhora instead of waiting for a button.
    AlAbrir<FRMFiltro>([](FRMFiltro& f) {
        QTest::mouseDClick(f.TXTDesde, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Resultado(), FRMFiltro::Accion::FiltrarAhora);
        EXPECT_EQ(f.TXTDesde->text(), QStringLiteral("Cambio de aceite"));
        EXPECT_EQ(f.TXTHasta->text(), QStringLiteral("Cambio de aceite") + QString(14, u'z'));
    });
    grilla->FiltroColumna(4);
    EXPECT_EQ(grilla->FiltroTexto(4),
              QStringLiteral("Cambio de aceite | Cambio de aceite") + QString(14, u'z'));
    EXPECT_EQ(Detalles(), QStringList{QStringLiteral("Cambio de aceite")});
}

TEST_P(GrillaEnBase, OrdenarPorDialogoYPorElAreaDeGrupos) {
    AlAbrir<FRMOrdenar>([](FRMOrdenar& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Ordenar"));
        // Row 3 is Importe. Descendente adds it and moves to the next column, so the second click
        // adds Detalle. Ascendente on Importe adds nothing, as it is already listed.
        f.LSTColumnas->setCurrentRow(3);
        f.CMDDescendente->click();
        f.CMDDescendente->click(); // the next column: Detalle
        f.LSTColumnas->setCurrentRow(3);
        f.CMDAscendente->click(); // already there
        ASSERT_EQ(f.LSTOrden->count(), 2);
        EXPECT_EQ(f.LSTOrden->item(0)->text(), QStringLiteral("Importe M.L. DESC"));
        // Removing the second entry leaves only Importe DESC for Aceptar to apply.
        f.LSTOrden->setCurrentRow(1);
        f.CMDQuitar->click();
        f.CMDAceptar->click();
    });
    Menu(QStringLiteral("O"));
    EXPECT_EQ(grilla->partes.orden, QStringLiteral(" ORDER BY REPARACIONES.IMPORTE DESC"));
    EXPECT_EQ(Detalles(), (QStringList{QStringLiteral("Frenos 100%"), QStringLiteral("Cambio de aceite"),
                                       QStringLiteral("O'Higgins taller")}));
    // Figuras maps column to a flag, true for a descending sort. Only column 3 is sorted.
    EXPECT_EQ(grilla->Encabezado()->Figuras(), (std::map<int, bool>{{3, true}}));
    EXPECT_EQ(grilla->AreaDeGrupos()->findChild<QLabel*>(QStringLiteral("Grupo0"))->text(),
              QStringLiteral("Importe M.L."));

    // The same order again does nothing; "&Cancelar" neither.
    AlAbrir<FRMOrdenar>([](FRMOrdenar& f) { f.CMDCancelar->click(); });
    grilla->Ordenar();
    EXPECT_EQ(grilla->partes.orden, QStringLiteral(" ORDER BY REPARACIONES.IMPORTE DESC"));

    // Ctrl on the grid, then a heading dropped on the grouping area: every group descending.
    grilla->FijaGrupos({});
    // Pressing Ctrl on the grid stores DESC as the pending menu command. The next drop on the
    // grouping area uses it and clears it.
    QTest::keyClick(grilla->Vista(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Sesion().ComandoMenu, QStringLiteral("DESC"));
    QMimeData datos;
    // The drag carries the column index as text under the header's own MIME type. The area must
    // accept the enter event before the drop is sent.
    datos.setData(EncabezadoGrilla::kTipoColumna, "2");
    QDragEnterEvent entrar(QPoint(5, 5), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grilla->AreaDeGrupos(), &entrar);
    ASSERT_TRUE(entrar.isAccepted());
    QDropEvent soltar(QPointF(5, 5), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grilla->AreaDeGrupos(), &soltar);
    EXPECT_EQ(grilla->partes.orden, QStringLiteral(" ORDER BY REPARACIONES.FECHA DESC"));
    EXPECT_EQ(Columna(2).first(), QStringLiteral("20/01/2024"));
    EXPECT_TRUE(Sesion().ComandoMenu.isEmpty());
    // Adding column 4 as a group rebuilds the ORDER BY with both columns ascending, and both flags
    // become false.
    grilla->AgregaGrupo(4);
    EXPECT_EQ(grilla->partes.orden,
              QStringLiteral(" ORDER BY REPARACIONES.FECHA ASC, REPARACIONES.DETALLE ASC"));
    EXPECT_EQ(grilla->Encabezado()->Figuras(), (std::map<int, bool>{{2, false}, {4, false}}));

    // A heading dropped on the headings moves its column there.
    QMimeData columna;
    columna.setData(EncabezadoGrilla::kTipoColumna, "4");
    // The drop point lies inside the first visible heading, so column 4 moves to visual position
    // 0.
    const QPoint primera(grilla->Encabezado()->sectionViewportPosition(0) + 5, 5);
    QDragEnterEvent sobreTitulos(primera, Qt::MoveAction, &columna, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grilla->Encabezado()->viewport(), &sobreTitulos);
    QDropEvent enTitulos(primera, Qt::MoveAction, &columna, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grilla->Encabezado()->viewport(), &enTitulos);
    EXPECT_EQ(grilla->Encabezado()->visualIndex(4), 0);
    EXPECT_TRUE(port.registros.empty()) << Mensajes().join(u'\n').toStdString();
}

TEST_P(GrillaEnBase, BuscarConHistorialPorUsuario) {
    // The registry key uses only the first 8 characters of the user name, so this user is stored
    // as OPERADOR.
    Sesion().UsuarioActual = QStringLiteral("OPERADOR512345678");
    // Clearing the stored history first makes the later count of three entries exact.
    BorraClaveRegistro(QStringLiteral("Busqueda"));
    Celda(0, 4);
    AlAbrir<FRMBuscar>([](FRMBuscar& f) {
        EXPECT_EQ(f.COMCampos->currentText(), QStringLiteral("Detalle"));
        EXPECT_EQ(f.COMTexto->currentText(), QStringLiteral("Cambio de aceite"));
        f.COMCompara->setCurrentIndex(1);
        f.COMTexto->setEditText(QStringLiteral("O'H"));
        f.COMTexto->lineEdit()->setFocus();
        // Return in the text box runs the search, which enables Siguiente. After the only other
        // match, Siguiente turns itself off and reports that no more matches exist.
        QTest::keyClick(f.COMTexto->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(f.CMDSiguiente->isEnabled());
        f.CMDSiguiente->click();
        EXPECT_FALSE(f.CMDSiguiente->isEnabled());
        f.COMTexto->setEditText(QStringLiteral("100%"));
        f.COMCompara->setCurrentIndex(2);
        f.CMDPrimero->click();
        // Numbers compare the whole field.
        f.COMCampos->setCurrentIndex(3);
        EXPECT_FALSE(f.COMCompara->isEnabled());
        EXPECT_EQ(f.COMCompara->currentIndex(), 0);
        f.COMTexto->setEditText(QStringLiteral("1.000"));
        f.CMDPrimero->click();
        f.COMCampos->setCurrentIndex(4);
        f.COMCompara->setCurrentIndex(2);
        // Cancelar still keeps the compare index 2 chosen last, which is saved under the
        // proper-cased user section.
        f.CMDCancelar->click();
    });
    QTest::keyClick(grilla->Vista(), Qt::Key_F3);
    EXPECT_EQ(Mensajes(), (QStringList{QStringLiteral("Busqueda|No existen más ocurrencias para O'H"),
                                       QStringLiteral("Busqueda|No existe el valor buscado 1.000")}));
    // The history lists the newest text first and each text once.
    EXPECT_EQ(LeeHistorialBusqueda(QStringLiteral("OPERADOR")),
              (QStringList{QStringLiteral("1.000"), QStringLiteral("100%"), QStringLiteral("O'H")}));
    EXPECT_EQ(LeeRegistro(QStringLiteral("Busqueda\\Operador"), QStringLiteral("Compara")),
              QStringLiteral("2"));
    EXPECT_EQ(grilla->FilaActual(), 0);

    // A preset column (F7 to F12 of the ledgers) and the history offered again.
    AlAbrir<FRMBuscar>([](FRMBuscar& f) {
        // Buscar(3) opens the dialog already set on column 3, and the three saved texts are
        // offered.
        EXPECT_EQ(f.COMCampos->currentText(), QStringLiteral("Importe M.L."));
        EXPECT_EQ(f.COMTexto->count(), 3);
        f.COMTexto->setEditText(QStringLiteral("200"));
        f.CMDPrimero->click();
        f.CMDCancelar->click();
    });
    grilla->Buscar(3);
    // 200 matches the "Frenos 100%" row, which is row 2.
    EXPECT_EQ(grilla->FilaActual(), 2);

    // From the pop-up, on the current column: a search moves the row, not the column.
    AlAbrir<FRMBuscar>([](FRMBuscar& f) {
        EXPECT_EQ(f.COMCampos->currentText(), QStringLiteral("Detalle"));
        EXPECT_EQ(f.COMTexto->currentText(), QStringLiteral("Frenos 100%"));
        f.CMDCancelar->click();
    });
    Menu(QStringLiteral("B"));
}

TEST_P(GrillaEnBase, ElLayoutGuardadoVuelveExacto) {
    Sesion().UsuarioActual = QStringLiteral("OPERADOR512345678");
    EncabezadoGrilla* e = grilla->Encabezado();
    e->moveSection(e->visualIndex(4), 0);
    e->moveSection(e->visualIndex(1), 4);
    e->resizeSection(0, 120);
    e->resizeSection(3, 95);
    grilla->Modelo()->FijaAlineacion(2, AlineaDerecha, AlineaCentro);
    grilla->FijaEstiloDivisor(6);
    grilla->FijaAlternaEstilos(true);
    grilla->FijaColorFondo(QColor(10, 20, 30));
    grilla->Vista()->selectionModel()->select(grilla->Modelo()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Columns);
    grilla->EjecutaComando(QStringLiteral("I"));
    Menu(QStringLiteral("G"));
    const QString seccion = SeccionLayout(grilla->layout, QStringLiteral("OPERADOR"));
    EXPECT_EQ(Mensajes(), QStringList{QStringLiteral("Guardar Configuración|La configuración de la grilla ") +
                                      grilla->layout.toUpper() +
                                      QStringLiteral("\nha sido guardada para el usuario OPERADOR")});
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Invisible")), QStringLiteral("000"));
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("DividerStyle")), QStringLiteral("6"));
    // The color is stored as red + green·256 + blue·65536: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Color")), QString::number(10 + 20 * 256 + 30 * 65536));
    // These strings hold one character per column, so mid(2, 1) reads column 2's setting.
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("AlineaTitulo")).mid(2, 1), QStringLiteral("1"));
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("AlineaItem")).mid(2, 1), QStringLiteral("2"));

    // A second grid on the same window loads the saved layout during Prepara. Sizes are compared
    // only for shown columns, as a hidden section reports size 0.
    Grilla otra(&ventana);
    Prepara(otra);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(otra.Encabezado()->visualIndex(i), e->visualIndex(i)) << i;
        EXPECT_EQ(otra.Encabezado()->isSectionHidden(i), e->isSectionHidden(i)) << i;
        if (!e->isSectionHidden(i)) {
            EXPECT_EQ(otra.Encabezado()->sectionSize(i), e->sectionSize(i)) << i;
        }
    }
    EXPECT_EQ(otra.EstiloDivisor(), 6);
    EXPECT_TRUE(otra.AlternaEstilos());
    EXPECT_EQ(otra.ColorFondo(), QColor(10, 20, 30));
    EXPECT_EQ(otra.Modelo()->ColumnaN(2).alineaTitulo, AlineaDerecha);
    EXPECT_EQ(otra.Modelo()->ColumnaN(2).alineaItem, AlineaCentro);
    EXPECT_EQ(otra.Modelo()->ColumnaN(3).formato, QStringLiteral("##########,##0.00"));

    // Shown again and saved: "Invisible" goes.
    Menu(QStringLiteral("V"));
    // Once column 0 is shown again, saving removes the Invisible value. Ancho keeps four
    // zero-padded digits per column, so column 0 gives 0120.
    grilla->GuardaConfiguracionGrilla();
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Invisible")), QString());
    EXPECT_EQ(LeeRegistro(seccion, QStringLiteral("Ancho")).left(4), QStringLiteral("0120"));
}

TEST_P(GrillaEnBase, ConfigurarAlineaYCambiaElAspecto) {
    // With no user name, the layout is saved under ProperName of the bare layout name.
    Sesion().UsuarioActual.clear();
    grilla->Vista()->selectionModel()->select(grilla->Modelo()->index(0, 3),
                                              QItemSelectionModel::Select | QItemSelectionModel::Columns);
    AlAbrir<FRMConfigurar>([this](FRMConfigurar& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurar Grilla [") + grilla->layout + u']');
        // The selected column comes marked.
        EXPECT_EQ(f.LSTColumnas->item(3)->checkState(), Qt::Checked);
        f.COMAlineacion->setCurrentIndex(1); // "Centrado"
        f.COMSector->setCurrentIndex(2);     // both
        f.CMDAplicarAlineacion->click();
        // Applying an alignment clears the marks. The next click with nothing marked raises the
        // "no column selected" message.
        EXPECT_EQ(f.LSTColumnas->item(3)->checkState(), Qt::Unchecked);
        f.CMDAplicarAlineacion->click(); // nothing marked
        f.LSTColumnas->item(2)->setCheckState(Qt::Checked);
        f.COMAlineacion->setCurrentIndex(2); // "A Derecha"
        f.COMSector->setCurrentIndex(1);     // rows
        f.CMDAplicarAlineacion->click();
        f.LSTColumnas->item(0)->setCheckState(Qt::Checked);
        f.COMAlineacion->setCurrentIndex(3); // "Automático"
        f.COMSector->setCurrentIndex(0);     // headings
        // Automático on the headings gives column 0 left alignment. Column 2 got only a rows
        // setting, so its heading stays AlineaGeneral.
        f.CMDAplicarAlineacion->click();

        f.Pestanias->setCurrentIndex(1);
        f.COMDivisor->setCurrentIndex(0); // "Sin Divisiones"
        f.SPNLineas->setValue(2);
        f.CHKAlternar->setChecked(true);
        // The nested handler answers the font dialog that CMDLetraEncabezado opens. It picks the
        // first family with a Bold style so the bold check can hold.
        AlAbrir<QFontDialog>([](QFontDialog& d) {
            // A family the font database holds in bold.
            QString familia;
            for (const QString& f : QFontDatabase::families())
                if (familia.isEmpty() && QFontDatabase::styles(f).contains(QStringLiteral("Bold")))
                    familia = f;
            ASSERT_FALSE(familia.isEmpty());
            QFont letra(familia);
            letra.setBold(true);
            letra.setItalic(true);
            d.setCurrentFont(letra);
            d.accept();
        });
        f.CMDLetraEncabezado->click();
        f.CMDAplicarAspecto->click();
        // Applied but not saved: "No" keeps the dialog open.
        port.respuestas = {false};
        f.CMDCancelar->click();
        EXPECT_TRUE(f.isVisible());
        f.CMDGuardar->click();
        f.CMDCancelar->click();
    });
    Menu(QStringLiteral("C"));
    const GrillaModelo& m = *grilla->Modelo();
    EXPECT_EQ(m.ColumnaN(3).alineaTitulo, AlineaCentro);
    EXPECT_EQ(m.ColumnaN(3).alineaItem, AlineaCentro);
    EXPECT_EQ(m.ColumnaN(2).alineaTitulo, AlineaGeneral);
    EXPECT_EQ(m.ColumnaN(2).alineaItem, AlineaDerecha);
    EXPECT_EQ(m.ColumnaN(0).alineaTitulo, AlineaIzquierda);
    EXPECT_FALSE(grilla->Vista()->showGrid());
    EXPECT_EQ(grilla->LineasEncabezado(), 2);
    EXPECT_TRUE(grilla->AlternaEstilos());
    EXPECT_TRUE(grilla->LetraEncabezado().bold());
    // The heading font keeps bold but not the italic picked in the dialog.
    EXPECT_FALSE(grilla->LetraEncabezado().italic());
    const QString titulo = QStringLiteral("Configurar Grilla [") + grilla->layout + u']';
    EXPECT_EQ(Mensajes(),
              (QStringList{titulo + QStringLiteral("|No se ha seleccionado ninguna columna para alinear."),
                           titulo + QStringLiteral("|Se ha configurado la grilla y no se guardo la "
                                                   "configuración, esta seguro que desea salir de esta "
                                                   "opción sin guardar la configuración ?"),
                           QStringLiteral("Guardar Configuración|La configuración de la grilla ") +
                               grilla->layout.toUpper() + QStringLiteral("\nha sido guardada")}));
    // Without a user the layout is the bare name, and "Sin Divisiones" comes back.
    EXPECT_EQ(LeeRegistro(ProperName(grilla->layout), QStringLiteral("DividerStyle")), QStringLiteral("0"));
    Grilla otra(&ventana);
    Prepara(otra);
    EXPECT_EQ(otra.EstiloDivisor(), 0);
    EXPECT_TRUE(otra.LetraEncabezado().bold());
}

TEST_P(GrillaEnBase, ClipboardDeLasFilasSeleccionadas) {
    // Adds two TABLASC rows so the grid can load from a second table under its own column aliases.
    ASSERT_TRUE(CreaFaltantes(cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("01"), QStringLiteral("Caja"), cn()));
    ASSERT_TRUE(GrabaTabla(QStringLiteral("I"), QStringLiteral("02"), QStringLiteral("Banco"), cn()));
    grilla->DefineColumnas({{QStringLiteral("Código"), QStringLiteral("CODIGO")},
                            {QStringLiteral("Nombre"), QStringLiteral("NOMBRE")}});
    // The query and its ORDER BY are set, and the two middle parts are left empty.
    grilla->partes = {QStringLiteral("SELECT CLAVE AS CODIGO, FUNCION AS NOMBRE FROM TABLASC"),
                      {},
                      {},
                      QStringLiteral("ORDER BY CLAVE")};
    ASSERT_TRUE(grilla->CargaGrilla());
    grilla->Vista()->selectRow(0);
    grilla->Vista()->selectionModel()->select(grilla->Modelo()->index(1, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The first 14 is declined and the second is accepted. Both ask about the 2 selected rows.
    port.respuestas = {false, true};
    Menu(QStringLiteral("14"));
    Menu(QStringLiteral("14"));
    // The headings come first. Each cell is followed by a tab and each line ends with CRLF, so 2
    // columns give 3 lines.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Código\tNombre\t\r\n01\tCaja\t\r\n02\tBanco\t\r\n"));
    EXPECT_EQ(
        Mensajes(),
        (QStringList{QStringLiteral("Exportar al Clipboard|Existe(n) 2 registro(s). Desea continuar?"),
                     QStringLiteral("Exportar al Clipboard|Existe(n) 2 registro(s). Desea continuar?"),
                     QStringLiteral("Exportar al Clipboard|Se ha(n) copiado 2 Registro(s) al Clipboard.")}));
    // Filtering the alias column happens in memory: a WHERE cannot name it.
    grilla->FijaFiltroTexto(1, QStringLiteral("Banco"));
    grilla->EjecutaComando(QStringLiteral("F"));
    EXPECT_TRUE(grilla->partes.filtro.isEmpty());
    EXPECT_EQ(grilla->Modelo()->rowCount(), 1);
}

TEST_P(GrillaEnBase, ImprimeConEncabezadoRepetidoEnCadaPagina) {
    // Adds 300 rows for BIEN '3', with RENGLON 10 to 309, so the printout needs more than one
    // page.
    for (int i = 0; i < 300; ++i) {
        const QString sql =
            QStringLiteral(
                "INSERT INTO REPARACIONES (BIEN, RENGLON, IMPORTE, DETALLE) VALUES ('3', %1, 1, 'R')")
                .arg(i + 10);
        ASSERT_TRUE(EjecutaSQL(sql, cn()));
    }
    grilla->partes.condicion = QStringLiteral("WHERE BIEN = '3'");
    ASSERT_TRUE(grilla->CargaGrilla());
    int paginas = 0;
    // Counts the preview pages and then rejects the dialog.
    AlAbrir<QPrintPreviewDialog>([&paginas](QPrintPreviewDialog& d) {
        auto* vista = d.findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(vista);
        vista->updatePreview();
        paginas = vista->pageCount();
        d.reject();
    });
    Menu(QStringLiteral("15"));
    EXPECT_GT(paginas, 1);
    // Printing leaves the model's 300 rows as they were.
    EXPECT_EQ(grilla->Modelo()->rowCount(), 300);
    EXPECT_TRUE(port.registros.empty()) << Mensajes().join(u'\n').toStdString();
}

TEST_P(GrillaEnBase, RefrescarConservaLaFilaYUnErrorDejaLaGrilla) {
    // Adds 400 rows, with RENGLON 10 to 409, so row 300 is far enough down to need scrolling.
    for (int i = 0; i < 400; ++i)
        ASSERT_TRUE(
            EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN, RENGLON, IMPORTE) VALUES ('1', %1, 1)")
                           .arg(i + 10),
                       cn()));
    ASSERT_TRUE(grilla->CargaGrilla());
    grilla->FijaFilaActual(300);
    // Refresh must bring back both the current row and the scroll position.
    const int arriba = grilla->Vista()->verticalScrollBar()->value();
    Menu(QStringLiteral("R"));
    EXPECT_EQ(grilla->FilaActual(), 300);
    EXPECT_EQ(grilla->Vista()->verticalScrollBar()->value(), arriba);

    const int filas = grilla->Modelo()->rowCount();
    // A base query on a missing table makes the refresh fail. The old rows, texts and current row
    // must stay, and nothing may be added to port.registros.
    grilla->partes.base = QStringLiteral("SELECT * FROM NO_EXISTE ");
    grilla->RefrescaGrilla();
    EXPECT_EQ(grilla->Modelo()->rowCount(), filas);
    EXPECT_EQ(grilla->Modelo()->Texto(0, 4), QStringLiteral("Cambio de aceite"));
    EXPECT_EQ(grilla->FilaActual(), 300);
    EXPECT_TRUE(port.registros.empty()) << Mensajes().join(u'\n').toStdString();
}

TEST_P(GrillaEnBase, ElTiempoDeCargaEnElTitulo) {
    Sesion().Parametros.Tiempo = true;
    // With Tiempo on, the bracketed time in the caption is replaced rather than added to, which
    // the anchored pattern checks. Digits with up to two decimals are allowed.
    ventana.setWindowTitle(QStringLiteral("Reparaciones [3.2]"));
    ASSERT_TRUE(grilla->CargaGrilla());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Reparaciones \\[\\d+(\\.\\d{1,2})?\\]$"))
                    .match(ventana.windowTitle())
                    .hasMatch())
        << ventana.windowTitle().toStdString();
    // Turned off again so the session flag does not stay on. With it off, loading leaves the
    // caption alone.
    Sesion().Parametros.Tiempo = false;
    ventana.setWindowTitle(QStringLiteral("Reparaciones"));
    ASSERT_TRUE(grilla->CargaGrilla());
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Reparaciones"));
}

// A grid on a form that is a window of the main window's area: the time goes to that form's
// caption, never to the main window's.
TEST_P(GrillaEnBase, ElTiempoVaAlTituloDelFormularioDeLaGrilla) {
    Sesion().Parametros.Tiempo = true;
    QMainWindow principal;
    principal.setWindowTitle(QStringLiteral("Sistema de Contabilidad"));
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(900, 600);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    // A form of the common base, and a plain window.
    QWidget* formularios[] = {new Formulario, new QWidget};
    for (QWidget* formulario : formularios) {
        formulario->setWindowTitle(QStringLiteral("Reparaciones"));
        auto* g = new Grilla(formulario);
        QMdiSubWindow* sub = area->addSubWindow(formulario);
        sub->show();
        Prepara(*g); // loads it
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Reparaciones \\[\\d+(\\.\\d{1,2})?\\]$"))
                        .match(formulario->windowTitle())
                        .hasMatch())
            << formulario->windowTitle().toStdString();
        EXPECT_EQ(sub->windowTitle(), formulario->windowTitle());
        EXPECT_EQ(principal.windowTitle(), QStringLiteral("Sistema de Contabilidad"));
    }
    // Turned off again after the loop so the session flag does not stay on.
    Sesion().Parametros.Tiempo = false;
}

// Instantiates the GrillaEnBase parameterized suite; the TEST_P cases run only once that is done.
QMT6_EN_TODOS_LOS_PRODUCTOS(GrillaEnBase);

} // namespace
