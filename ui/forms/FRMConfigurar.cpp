/*
 * Configures a Grilla's look in two tabs: alignment of headings and/or rows for the checked
 * columns, and fonts, colours, heading lines, dividers and alternating rows. Applied alignments go
 * straight to the grid's model, and AplicaAspecto pushes the appearance settings to the grid.
 * TablaMuestra previews up to two visible columns and three rows and is rebuilt by ArmaMuestra
 * after each change. cambiada_ marks applied but unsaved changes: Guardar stores the configuration
 * and clears it, and Cancela asks before leaving while it is set.
 */
#include "ui/forms/FRMConfigurar.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/GrillaConfiguracion.h"
#include "ui/GrillaFormato.h"
#include "ui/forms/Controles.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/Grilla.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The role that holds each list item's grid column index.
constexpr int kColumna = Qt::UserRole;

// The dialog's divider items and the styles they stand for.
const std::pair<const char*, int> kDivisores[] = {{"Sin Divisiones", 0}, {"Negro", 1},
                                                  {"Gris Oscuro", 2},    {"Sobre Relieve", 3},
                                                  {"Bajo Relieve", 4},   {"Gris Claro", 6}};
} // namespace

FRMConfigurar::FRMConfigurar(Grilla& grilla, QWidget* parent) : Formulario(parent), grilla_(grilla) {
    setObjectName(QStringLiteral("FRMConfigurar"));
    // The title carries the grid's layout name in brackets.
    setWindowTitle(QStringLiteral("Configurar Grilla [") + grilla_.layout + u']');
    Pestanias = new QTabWidget(this);
    Pestanias->setObjectName(QStringLiteral("Pestanias"));

    // Created without a parent; addTab reparents it into the tab widget.
    auto* alinear = new QWidget;
    LSTColumnas = new QListWidget(alinear);
    LSTColumnas->setObjectName(QStringLiteral("LSTColumnas"));
    CMDMarcarTodas = Boton(alinear, QStringLiteral("CMDMarcarTodas"), QStringLiteral("Marcar Todas"));
    CMDDesmarcarTodas =
        Boton(alinear, QStringLiteral("CMDDesmarcarTodas"), QStringLiteral("Desmarcar Todas"));
    CMDMarcarSeleccionadas =
        Boton(alinear, QStringLiteral("CMDMarcarSeleccionadas"), QStringLiteral("Marcar Seleccionadas"));
    COMAlineacion = new QComboBox(alinear);
    COMAlineacion->setObjectName(QStringLiteral("COMAlineacion"));
    COMAlineacion->addItems({QStringLiteral("A Izquierda"), QStringLiteral("Centrado"),
                             QStringLiteral("A Derecha"), QStringLiteral("Automático")});
    COMSector = new QComboBox(alinear);
    COMSector->setObjectName(QStringLiteral("COMSector"));
    // The codes E, F and A are read back by AplicaAlineacion to pick the sectors.
    COMSector->addItem(QStringLiteral("Encabezado"), QStringLiteral("E"));
    COMSector->addItem(QStringLiteral("Filas"), QStringLiteral("F"));
    COMSector->addItem(QStringLiteral("Ambas"), QStringLiteral("A"));
    CMDAplicarAlineacion = Boton(alinear, QStringLiteral("CMDAplicarAlineacion"), QStringLiteral("&Aplicar"));
    auto* marcas = new QVBoxLayout;
    for (QPushButton* b : {CMDMarcarTodas, CMDDesmarcarTodas, CMDMarcarSeleccionadas})
        marcas->addWidget(b);
    auto* opciones = new QFormLayout;
    opciones->addRow(QStringLiteral("&Alineación"), COMAlineacion);
    opciones->addRow(QStringLiteral("&Sector"), COMSector);
    marcas->addLayout(opciones);
    marcas->addWidget(CMDAplicarAlineacion);
    marcas->addStretch();
    auto* cajaAlinear = new QHBoxLayout(alinear);
    cajaAlinear->addWidget(LSTColumnas);
    cajaAlinear->addLayout(marcas);
    Pestanias->addTab(alinear, QStringLiteral(" Alinear Columnas"));

    auto* letras = new QWidget;
    TablaMuestra = new QTableWidget(letras);
    TablaMuestra->setObjectName(QStringLiteral("TablaMuestra"));
    TablaMuestra->setFont(grilla_.LetraFilas());
    TablaMuestra->horizontalHeader()->setFont(grilla_.LetraEncabezado());
    CMDLetraEncabezado =
        Boton(letras, QStringLiteral("CMDLetraEncabezado"), QStringLiteral("Letra Encabezado"));
    CMDLetraFilas = Boton(letras, QStringLiteral("CMDLetraFilas"), QStringLiteral("Letra Filas"));
    CMDColorFondo = Boton(letras, QStringLiteral("CMDColorFondo"), QStringLiteral("Color de Fondo"));
    CMDFilaSeleccionada =
        Boton(letras, QStringLiteral("CMDFilaSeleccionada"), QStringLiteral("Fila Seleccionada"));
    SPNLineas = new QSpinBox(letras);
    SPNLineas->setObjectName(QStringLiteral("SPNLineas"));
    // One or two heading lines.
    SPNLineas->setRange(1, 2);
    COMDivisor = new QComboBox(letras);
    COMDivisor->setObjectName(QStringLiteral("COMDivisor"));
    for (const auto& [texto, estilo] : kDivisores)
        COMDivisor->addItem(QString::fromUtf8(texto), estilo);
    CHKAlternar = new QCheckBox(QStringLiteral("Alternar Estilos"), letras);
    CHKAlternar->setObjectName(QStringLiteral("CHKAlternar"));
    CMDAplicarAspecto = Boton(letras, QStringLiteral("CMDAplicarAspecto"), QStringLiteral("&Aplicar"));
    auto* aspecto = new QGridLayout;
    aspecto->addWidget(CMDLetraEncabezado, 0, 0);
    aspecto->addWidget(CMDLetraFilas, 0, 1);
    aspecto->addWidget(CMDColorFondo, 1, 0);
    aspecto->addWidget(CMDFilaSeleccionada, 1, 1);
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Lineas de encabezado"), SPNLineas);
    formulario->addRow(QStringLiteral("Divisor Filas y Columnas"), COMDivisor);
    formulario->addRow(CHKAlternar);
    auto* cajaLetras = new QVBoxLayout(letras);
    cajaLetras->addWidget(TablaMuestra);
    cajaLetras->addLayout(aspecto);
    cajaLetras->addLayout(formulario);
    cajaLetras->addWidget(CMDAplicarAspecto);
    Pestanias->addTab(letras, QStringLiteral(" Letras y Colores"));

    CMDGuardar = Boton(this, QStringLiteral("CMDGuardar"), QStringLiteral("&Guardar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDGuardar);
    botones->addWidget(CMDCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(Pestanias);
    caja->addLayout(botones);

    for (int c : grilla_.ColumnasVisibles()) {
        // One unchecked entry per visible column, in the order ColumnasVisibles gives.
        auto* item = new QListWidgetItem(grilla_.TituloColumna(c), LSTColumnas);
        item->setData(kColumna, c);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Item 3 ("Automático") is enabled only when the model is bound and Legible.
    const bool legible = grilla_.Modelo()->Enlazada() && grilla_.Modelo()->Legible();
    if (auto* modelo = qobject_cast<QStandardItemModel*>(COMAlineacion->model()))
        modelo->item(3)->setEnabled(legible);
    CMDMarcarSeleccionadas->setEnabled(grilla_.RangoColumnas().has_value());
    // Columns in the grid's selected range start checked.
    if (grilla_.RangoColumnas()) MarcaSeleccionadas();
    // The selected-row colour is offered only when the grid's view allows selection.
    CMDFilaSeleccionada->setEnabled(grilla_.Vista()->selectionMode() != QAbstractItemView::NoSelection);
    // The colours are edited on copies and reach the grid only through AplicaAspecto.
    fondo_ = grilla_.ColorFondo();
    seleccion_ = grilla_.ColorSeleccion();
    SPNLineas->setValue(grilla_.LineasEncabezado());
    // A divider style not in the list (findData gives -1) shows as "Sin Divisiones".
    COMDivisor->setCurrentIndex(std::max(0, COMDivisor->findData(grilla_.EstiloDivisor())));
    CHKAlternar->setChecked(grilla_.AlternaEstilos());
    // Builds the first preview from the grid's current state.
    ArmaMuestra();

    connect(CMDMarcarTodas, &QPushButton::clicked, this, [this] { Marca(true); });
    connect(CMDDesmarcarTodas, &QPushButton::clicked, this, [this] { Marca(false); });
    connect(CMDMarcarSeleccionadas, &QPushButton::clicked, this, &FRMConfigurar::MarcaSeleccionadas);
    connect(CMDAplicarAlineacion, &QPushButton::clicked, this, &FRMConfigurar::AplicaAlineacion);
    connect(CMDLetraEncabezado, &QPushButton::clicked, this, [this] { EligeLetra(true); });
    connect(CMDLetraFilas, &QPushButton::clicked, this, [this] { EligeLetra(false); });
    connect(CMDColorFondo, &QPushButton::clicked, this, [this] { EligeColor(false); });
    connect(CMDFilaSeleccionada, &QPushButton::clicked, this, [this] { EligeColor(true); });
    connect(SPNLineas, &QSpinBox::valueChanged, this, &FRMConfigurar::ArmaMuestra);
    connect(COMDivisor, &QComboBox::currentIndexChanged, this, &FRMConfigurar::ArmaMuestra);
    connect(CHKAlternar, &QCheckBox::toggled, this, &FRMConfigurar::ArmaMuestra);
    connect(CMDAplicarAspecto, &QPushButton::clicked, this, &FRMConfigurar::AplicaAspecto);
    connect(CMDGuardar, &QPushButton::clicked, this, [this] {
        // Guardar saves but leaves the dialog open.
        grilla_.GuardaConfiguracionGrilla();
        cambiada_ = false;
    });
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMConfigurar::Cancela);
}

void FRMConfigurar::Marca(bool marcada) {
    for (int i = 0; i < LSTColumnas->count(); ++i)
        LSTColumnas->item(i)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
}

void FRMConfigurar::MarcaSeleccionadas() {
    const auto rango = grilla_.RangoColumnas();
    if (!rango) return;
    for (int i = 0; i < LSTColumnas->count(); ++i) {
        // The range is in visual positions, so each item's logical column is converted; e.g. a
        // range of {2, 4} checks the columns shown at positions 2, 3 and 4.
        const int v = grilla_.Encabezado()->visualIndex(LSTColumnas->item(i)->data(kColumna).toInt());
        // Columns outside the range keep their check state.
        if (v >= rango->first && v <= rango->second) LSTColumnas->item(i)->setCheckState(Qt::Checked);
    }
}

void FRMConfigurar::AplicaAlineacion() {
    std::vector<QListWidgetItem*> marcadas;
    for (int i = 0; i < LSTColumnas->count(); ++i)
        if (LSTColumnas->item(i)->checkState() == Qt::Checked) marcadas.push_back(LSTColumnas->item(i));
    if (marcadas.empty()) {
        Sesion().Port().Mensaje(QStringLiteral("No se ha seleccionado ninguna columna para alinear."),
                                Icono::Informacion, windowTitle());
        return;
    }
    const QString sector = COMSector->currentData().toString();
    // The combo index is translated by AlineacionDeDialogo.
    const int elegida = AlineacionDeDialogo(COMAlineacion->currentIndex());
    for (QListWidgetItem* item : marcadas) {
        const int columna = item->data(kColumna).toInt();
        // "Automático" places each column by its field's type.
        const int digito =
            elegida == AlineaGeneral ? AlineacionPorTipo(grilla_.Modelo()->CampoDeColumna(columna)) : elegida;
        // -1 is passed for the sector not chosen: "E" sets the heading value, "F" the row value,
        // "A" both.
        grilla_.Modelo()->FijaAlineacion(columna, sector != u"F" ? digito : -1, sector != u"E" ? digito : -1);
        // Items are unchecked once applied, so the next alignment starts from an empty selection.
        item->setCheckState(Qt::Unchecked);
    }
    // The model was changed directly, so the configuration now differs from the saved one.
    cambiada_ = true;
    ArmaMuestra();
}

void FRMConfigurar::ArmaMuestra() {
    const GrillaModelo& modelo = *grilla_.Modelo();
    const std::vector<int> columnas = grilla_.ColumnasVisibles();
    // At most 2 columns and 3 rows, starting at the current row but pulled back so all rows fit;
    // e.g. 10 rows with current row 9 gives desde = clamp(9, 0, 7) = 7.
    const int n = std::min<int>(2, int(columnas.size()));
    const int filas = std::min(3, modelo.rowCount());
    const int desde = std::clamp(grilla_.FilaActual(), 0, modelo.rowCount() - filas);
    // Every item is discarded and rebuilt on each call.
    TablaMuestra->clear();
    TablaMuestra->setColumnCount(n);
    TablaMuestra->setRowCount(filas);
    for (int i = 0; i < n; ++i) {
        const int c = columnas[size_t(i)];
        auto* titulo = new QTableWidgetItem(grilla_.TituloColumna(c));
        // The heading's alignment is taken from the model, so applied alignments show here.
        titulo->setTextAlignment(
            modelo.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>());
        TablaMuestra->setHorizontalHeaderItem(i, titulo);
        // Widths copy the grid's section sizes, looked up by logical column.
        TablaMuestra->setColumnWidth(i, grilla_.Encabezado()->sectionSize(c));
        for (int r = 0; r < filas; ++r) {
            const QModelIndex celda = modelo.index(desde + r, c);
            auto* item = new QTableWidgetItem(modelo.Texto(desde + r, c));
            item->setTextAlignment(modelo.data(celda, Qt::TextAlignmentRole).value<Qt::Alignment>());
            TablaMuestra->setItem(r, i, item);
        }
    }
    QPalette p = TablaMuestra->palette();
    p.setColor(QPalette::Base, fondo_);
    p.setColor(QPalette::Highlight, seleccion_);
    TablaMuestra->setPalette(p);
    // Style 0 ("Sin Divisiones") hides the preview's grid lines; every other style shows them.
    TablaMuestra->setShowGrid(COMDivisor->currentData().toInt() != 0);
    TablaMuestra->setAlternatingRowColors(CHKAlternar->isChecked());
    const int alto = TablaMuestra->horizontalHeader()->fontMetrics().lineSpacing();
    // Height = lines × line spacing + 8; e.g. 2 lines with a 16 px spacing give 40 px.
    TablaMuestra->horizontalHeader()->setFixedHeight(alto * SPNLineas->value() + 8);
}

void FRMConfigurar::EligeLetra(bool encabezado) {
    // The preview header or the preview table keeps the font until it is applied.
    QWidget* destino = encabezado ? static_cast<QWidget*>(TablaMuestra->horizontalHeader()) : TablaMuestra;
    bool aceptada = false;
    QFont letra = QFontDialog::getFont(&aceptada, destino->font(), this, windowTitle());
    if (!aceptada) return;
    // Italic, strike-out and underline are always dropped.
    letra.setItalic(false);
    letra.setStrikeOut(false);
    letra.setUnderline(false);
    if (encabezado) {
        destino->setFont(letra);
    } else {
        // Setting the table's font would reach its header too, so the header font is saved and
        // restored.
        const QFont titulos = TablaMuestra->horizontalHeader()->font();
        TablaMuestra->setFont(letra);
        TablaMuestra->horizontalHeader()->setFont(titulos);
    }
    ArmaMuestra();
}

void FRMConfigurar::EligeColor(bool seleccion) {
    // A reference to the colour member being edited.
    QColor& color = seleccion ? seleccion_ : fondo_;
    const QColor elegido = QColorDialog::getColor(color, this, windowTitle());
    // A cancelled colour dialog returns an invalid colour and changes nothing.
    if (!elegido.isValid()) return;
    color = elegido;
    ArmaMuestra();
}

void FRMConfigurar::AplicaAspecto() {
    // Only the family and bold are taken from the preview; the grid fonts' other attributes, such
    // as size, are kept.
    QFont titulos = grilla_.LetraEncabezado();
    titulos.setFamily(TablaMuestra->horizontalHeader()->font().family());
    titulos.setBold(TablaMuestra->horizontalHeader()->font().bold());
    QFont filas = grilla_.LetraFilas();
    filas.setFamily(TablaMuestra->font().family());
    filas.setBold(TablaMuestra->font().bold());
    grilla_.FijaLetraEncabezado(titulos);
    grilla_.FijaLetraFilas(filas);
    grilla_.FijaColorFondo(fondo_);
    grilla_.FijaLineasEncabezado(SPNLineas->value());
    grilla_.FijaEstiloDivisor(COMDivisor->currentData().toInt());
    grilla_.FijaColorSeleccion(seleccion_);
    grilla_.FijaAlternaEstilos(CHKAlternar->isChecked());
    // Applied to the grid but not saved yet.
    cambiada_ = true;
}

void FRMConfigurar::Cancela() {
    // While changes are unsaved the user is asked; answering no keeps the dialog open with the
    // focus on Guardar.
    if (cambiada_ &&
        !Sesion().Port().Pregunta(
            QStringLiteral(
                "Se ha configurado la grilla y no se guardo la configuración, esta seguro que desea "
                "salir de esta opción sin guardar la configuración ?"),
            windowTitle(), false)) {
        CMDGuardar->setFocus();
        return;
    }
    reject();
}
