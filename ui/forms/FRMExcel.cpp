/*
 * Exports the rows of a grid to a spreadsheet, either directly or as a csv, prn or txt file. At
 * construction it takes the grid's Exportada snapshot and lists its columns as check items, each
 * holding its grid column number. Aceptar gathers the output code, the checked columns, the rows
 * and the file into a PedidoExcel, then asks for confirmation of the count. Ejecuta locks the
 * inputs and runs ProcesoExcel, which reports progress to the bar and labels. ProcesoExcel also
 * polls pedido_, which the partial-save and cancel buttons set while events are let through.
 */
#include "ui/forms/FRMExcel.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "printing/OpcionesSalida.h"
#include "ui/GrillaModelo.h"
#include "ui/forms/BarraAvance.h"
#include "ui/forms/Controles.h"
#include "ui/forms/EncabezadoGrilla.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RegistrosExportados.h"
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Item data role that holds the grid's logical column number for each list entry.
constexpr int kColumna = Qt::UserRole;

// The spreadsheet is saved where the person says, once it is made.
class AnfitrionExcel : public AnfitrionImpresion {
public:
    explicit AnfitrionExcel(QWidget* ventana) : ventana_(ventana) {}
    QString ArchivoGuardar(const QString& titulo, const QString& filtro, const QString& directorio) override {
        // QFileDialog returns an empty string when the person cancels the dialog.
        return QFileDialog::getSaveFileName(ventana_, titulo, directorio, filtro);
    }

private:
    QWidget* ventana_;
};

} // namespace

FRMExcel::FRMExcel(Grilla& grilla, QWidget* parent)
    : Formulario(parent), grilla_(grilla), exportada_(grilla.Exportada()) {
    setObjectName(QStringLiteral("FRMExcel"));
    setWindowTitle(QStringLiteral("Exportación de datos a Microsoft Excel"));

    OPTRegistros = OpcionesRegistros(this, exportada_);
    QStringList salidas;
    // salidas_ holds one code per option, in option order. With VersionExcel nonzero the codes are
    // "ECRT" and option 0 is the direct output; otherwise they are "CRT" and option 0 is csv.
    if (Sesion().Parametros.VersionExcel != 0) {
        salidas << QStringLiteral("Directo a Excel");
        salidas_ += u'E';
    }
    salidas << QStringLiteral("Archivo csv") << QStringLiteral("Archivo prn")
            << QStringLiteral("Archivo txt");
    salidas_ += QStringLiteral("CRT");
    OPTSalida = new GrupoOpciones(QStringLiteral("OPTSalida"), salidas, this);
    OPTSalida->setTitle(QStringLiteral("Salida"));
    TXTArchivo = Nombrado(new QLineEdit(this), QStringLiteral("TXTArchivo"));

    LSTColumnas = Nombrado(new QListWidget(this), QStringLiteral("LSTColumnas"));
    // Every exported column starts checked and carries its logical column number, not its row in
    // the list.
    for (int c : exportada_.columnas) {
        auto* item = new QListWidgetItem(grilla_.TituloColumna(c), LSTColumnas);
        item->setData(kColumna, c);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    CMDMarcarTodas = Boton(this, QStringLiteral("CMDMarcarTodas"), QStringLiteral("Marcar Todas"));
    CMDDesmarcarTodas = Boton(this, QStringLiteral("CMDDesmarcarTodas"), QStringLiteral("Desmarcar Todas"));
    CMDMarcarSeleccionadas =
        Boton(this, QStringLiteral("CMDMarcarSeleccionadas"), QStringLiteral("Marcar Seleccionadas"));

    PNLProgreso = Nombrado(new QWidget(this), QStringLiteral("PNLProgreso"));
    LBLProceso = Nombrado(new QLabel(PNLProgreso), QStringLiteral("LBLProceso"));
    LBLRegistros = Nombrado(new QLabel(PNLProgreso), QStringLiteral("LBLRegistros"));
    PRBAvance = Nombrado(new QProgressBar(PNLProgreso), QStringLiteral("PRBAvance"));
    CMDGrabacionParcial =
        Boton(this, QStringLiteral("CMDGrabacionParcial"), QStringLiteral("&Grabación Parcial"));
    CMDCancelarGrabacion =
        Boton(this, QStringLiteral("CMDCancelarGrabacion"), QStringLiteral("&Cancelar Grabación"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* marcas = new QVBoxLayout;
    marcas->addWidget(CMDMarcarTodas);
    marcas->addWidget(CMDDesmarcarTodas);
    marcas->addWidget(CMDMarcarSeleccionadas);
    marcas->addStretch();
    auto* columnas = new QHBoxLayout;
    columnas->addWidget(LSTColumnas);
    columnas->addLayout(marcas);
    auto* archivo = new QFormLayout;
    archivo->addRow(Etiqueta(this, QStringLiteral("LBLArchivo"), QStringLiteral("Archivo"), TXTArchivo),
                    TXTArchivo);
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(OPTRegistros);
    opciones->addWidget(OPTSalida);
    opciones->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(opciones);
    arriba->addLayout(columnas, 1);
    auto* progreso = new QVBoxLayout(PNLProgreso);
    progreso->setContentsMargins(0, 0, 0, 0);
    progreso->addWidget(LBLProceso);
    progreso->addWidget(PRBAvance);
    progreso->addWidget(LBLRegistros);
    auto* grabacion = new QHBoxLayout;
    grabacion->addStretch();
    grabacion->addWidget(CMDGrabacionParcial);
    grabacion->addWidget(CMDCancelarGrabacion);
    progreso->addLayout(grabacion);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(arriba);
    caja->addLayout(archivo);
    caja->addWidget(PNLProgreso);
    caja->addLayout(botones.fila);
    PNLProgreso->hide();
    CMDGrabacionParcial->setEnabled(false);
    CMDCancelarGrabacion->setEnabled(false);

    connect(CMDMarcarTodas, &QPushButton::clicked, this, [this] { Marca(true); });
    connect(CMDDesmarcarTodas, &QPushButton::clicked, this, [this] { Marca(false); });
    connect(CMDMarcarSeleccionadas, &QPushButton::clicked, this, &FRMExcel::MarcarSeleccionadas);
    connect(OPTSalida, &GrupoOpciones::Cambio, this, &FRMExcel::CamposHabilita);
    connect(CMDGrabacionParcial, &QPushButton::clicked, this, [this] { pedido_ = Interrupcion::Parcial; });
    connect(CMDCancelarGrabacion, &QPushButton::clicked, this, &FRMExcel::CancelaGrabacion);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMExcel::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // "Marcar Seleccionadas" is usable only when the grid has a selected column range, and in that
    // case that range is checked from the start.
    CMDMarcarSeleccionadas->setEnabled(grilla_.RangoColumnas().has_value());
    if (CMDMarcarSeleccionadas->isEnabled()) MarcarSeleccionadas();
    // CamposHabilita is called after the first option is set, so the file field always matches it
    // on opening.
    OPTSalida->FijaValor(0);
    CamposHabilita();
}

QChar FRMExcel::Salida() const {
    const int i = OPTSalida->Valor();
    // An index outside salidas_, such as -1 when no option is set, falls back to "C".
    return i >= 0 && i < salidas_.size() ? salidas_[i] : QChar(u'C');
}

void FRMExcel::CamposHabilita() {
    // Direct output empties and disables the file field. For a file output, an empty field is
    // filled with the last path stored under CG00137, or with the company directory when none is
    // stored; text the person typed is kept.
    const bool archivo = Salida() != u'E';
    TXTArchivo->setEnabled(archivo);
    if (!archivo) {
        TXTArchivo->clear();
    } else if (TXTArchivo->text().isEmpty()) {
        const QString ultimo = LeeFuncion(QStringLiteral("CG00137"), *Sesion().conexion);
        TXTArchivo->setText(ultimo.isEmpty() ? Sesion().DirectorioEmpresa : ultimo);
    }
}

void FRMExcel::Marca(bool marcada) {
    for (int i = 0; i < LSTColumnas->count(); ++i)
        LSTColumnas->item(i)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
}

void FRMExcel::MarcarSeleccionadas() {
    const auto rango = grilla_.RangoColumnas();
    if (!rango) return;
    for (int i = 0; i < LSTColumnas->count(); ++i) {
        // visualIndex turns the logical column into its on-screen position, so a column the person
        // moved counts where it appears. With a range of (2, 4), columns shown at 2, 3 and 4 are
        // checked, and one shown at 5 is unchecked.
        const int posicion = grilla_.Encabezado()->visualIndex(LSTColumnas->item(i)->data(kColumna).toInt());
        const bool dentro = posicion >= rango->first && posicion <= rango->second;
        LSTColumnas->item(i)->setCheckState(dentro ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<int> FRMExcel::Marcadas() const {
    std::vector<int> marcadas;
    // The logical columns come back in list order, which is the order of exportada_.columns.
    for (int i = 0; i < LSTColumnas->count(); ++i)
        if (LSTColumnas->item(i)->checkState() == Qt::Checked)
            marcadas.push_back(LSTColumnas->item(i)->data(kColumna).toInt());
    return marcadas;
}

void FRMExcel::Aceptar() {
    Interaccion& port = Sesion().Port();
    PedidoExcel p;
    p.salida = Salida();
    p.marcadas = Marcadas();
    p.filas = FilasExportadas(OPTRegistros->Valor());
    // With no column checked, a message is shown and the dialog stays open.
    if (p.marcadas.empty()) {
        port.Mensaje(QStringLiteral("No se ha seleccionado ninguna columna para exportar."),
                     Icono::Informacion, windowTitle());
        return;
    }
    if (p.salida != u'E') {
        p.archivo = ArchivoExportacion(TXTArchivo->text(), ExtensionSalida(p.salida),
                                       QStringLiteral("Salida archivo para Excel"), QStringLiteral("CG00137"),
                                       *Sesion().conexion, port);
        // An empty file name, as when choosing the file is cancelled, returns the focus to the
        // field and keeps the dialog open.
        if (p.archivo.isEmpty()) return void(TXTArchivo->setFocus());
    }
    p.cantidad = CantidadAExportar(exportada_, p.filas);
    // A negative count means the grid's read is incomplete. That case and a refused confirmation
    // both export nothing, but the dialog still closes.
    if (p.cantidad < 0)
        port.Mensaje(TextoLecturaIncompleta(), Icono::Error, windowTitle());
    else if (ConfirmaExportacion(p.cantidad, QStringLiteral("Exportar a Excel"), port))
        Ejecuta(p);
    accept();
}

void FRMExcel::Ejecuta(const PedidoExcel& pedido) {
    // Every input is disabled for the run, and Escape now goes to "Cancelar Grabación" instead of
    // closing the dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{OPTRegistros, LSTColumnas, CMDMarcarTodas,
                                                      CMDDesmarcarTodas, CMDMarcarSeleccionadas, OPTSalida,
                                                      TXTArchivo, CMDAceptar, CMDCancelar})
        w->setEnabled(false);
    PNLProgreso->show();
    CMDGrabacionParcial->setEnabled(true);
    CMDCancelarGrabacion->setEnabled(true);
    FijaBotonCancelar(CMDCancelarGrabacion);
    pedido_ = Interrupcion::Ninguna;

    Avance avance = AvanceEnBarra(PRBAvance, [this](const QString& texto) { LBLProceso->setText(texto); });
    // Wraps the bar's progress callback so the count label shows, for example, "150 de 600
    // registros" each time the bar moves.
    avance.progreso = [this, barra = avance.progreso](int k, int n) {
        barra(k, n);
        LBLRegistros->setText(QStringLiteral("%1 de %2 registros").arg(k).arg(n));
    };
    AnfitrionExcel anfitrion(this);
    // The interruption callback lets pending events run so that the partial-save and cancel clicks
    // can land, then returns whatever pedido_ holds at that moment.
    ProcesoExcel(exportada_, pedido, EntornoDeSesion(&anfitrion), avance, [this] {
        Sesion().Port().DejaPasarEventos();
        return pedido_;
    });
    CMDGrabacionParcial->setEnabled(false);
    CMDCancelarGrabacion->setEnabled(false);
}

void FRMExcel::CancelaGrabacion() {
    // Only sets the request after the person confirms, with no as the default. ProcesoExcel sees
    // it on its next poll.
    if (Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea cancelar el envio a Excel?"),
                                 windowTitle(), false))
        pedido_ = Interrupcion::Cancelar;
}
