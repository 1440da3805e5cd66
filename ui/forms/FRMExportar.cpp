/*
 * Builds the "export to file" dialog over a grid and turns its choices into one file export. The
 * constructor takes the grid's export data once and fills the file name from the value stored
 * under CG00138, or the company directory when that is empty. CamposHabilita switches between the
 * delimited fields and the HTML tag field as the type changes. Aceptar checks the input, builds a
 * PedidoArchivo, counts the rows to send and, once the person confirms, passes it to Proceso,
 * which runs ProcesoArchivo and shows its progress text in LBLProceso.
 */
#include "ui/forms/FRMExportar.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RegistrosExportados.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FRMExportar::FRMExportar(Grilla& grilla, QWidget* parent)
    : Formulario(parent), exportada_(grilla.Exportada()) {
    setObjectName(QStringLiteral("FRMExportar"));
    setWindowTitle(QStringLiteral("Exportación de datos a Archivo"));

    OPTTipo = new GrupoOpciones(QStringLiteral("OPTTipo"),
                                {QStringLiteral("Delimitado"), QStringLiteral("HTML")}, this);
    OPTTipo->setTitle(QStringLiteral("Tipo de Archivo"));
    TXTArchivo = Nombrado(new QLineEdit(this), QStringLiteral("TXTArchivo"));
    const QString ultimo = LeeFuncion(QStringLiteral("CG00138"), *Sesion().conexion);
    TXTArchivo->setText(ultimo.isEmpty() ? Sesion().DirectorioEmpresa : ultimo);
    TXTSeparador = Linea(this, QStringLiteral("TXTSeparador"), 5);
    TXTSeparador->setText(Sesion().SeparadorLista);
    TXTComilla = Linea(this, QStringLiteral("TXTComilla"), 1);
    CHKEncabezado = Casilla(this, QStringLiteral("CHKEncabezado"), QStringLiteral("Linea de encabezado  "));
    CHKEncabezado->setChecked(true);
    TXTTag = Linea(this, QStringLiteral("TXTTag"), 50);
    OPTRegistros = OpcionesRegistros(this, exportada_);
    LBLProceso = Nombrado(new QLabel(this), QStringLiteral("LBLProceso"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* campos = new QFormLayout;
    campos->addRow(Etiqueta(this, QStringLiteral("LBLArchivo"), QStringLiteral("Archivo"), TXTArchivo),
                   TXTArchivo);
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLSeparador"), QStringLiteral("Separador de campos"), TXTSeparador),
        TXTSeparador);
    campos->addRow(
        Etiqueta(this, QStringLiteral("LBLComilla"), QStringLiteral("Caracter entrecomillado"), TXTComilla),
        TXTComilla);
    campos->addRow(CHKEncabezado);
    campos->addRow(Etiqueta(this, QStringLiteral("LBLTag"), QStringLiteral("Nombre del TAG"), TXTTag),
                   TXTTag);
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(OPTTipo);
    opciones->addWidget(OPTRegistros);
    opciones->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(opciones);
    arriba->addLayout(campos, 1);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(arriba);
    caja->addWidget(LBLProceso);
    caja->addLayout(botones.fila);

    connect(OPTTipo, &GrupoOpciones::Cambio, this, &FRMExportar::CamposHabilita);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMExportar::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // FijaValor(0) starts on "Delimitado"; CamposHabilita then runs directly so the enabled fields
    // match that type whether or not FijaValor emits Cambio.
    OPTTipo->FijaValor(0);
    CamposHabilita();
}

void FRMExportar::CamposHabilita() {
    // Any value other than 1 counts as delimited, so only "HTML" enables the tag name.
    const bool delimitado = OPTTipo->Valor() != 1;
    TXTSeparador->setEnabled(delimitado);
    TXTComilla->setEnabled(delimitado);
    CHKEncabezado->setEnabled(delimitado);
    TXTTag->setEnabled(!delimitado);
}

void FRMExportar::Aceptar() {
    Interaccion& port = Sesion().Port();
    PedidoArchivo p;
    // The type letter also picks the extension handed to ArchivoExportacion: 'H' gets "HTM", 'D'
    // gets "DAT".
    p.tipo = OPTTipo->Valor() == 1 ? u'H' : u'D';
    p.archivo =
        ArchivoExportacion(TXTArchivo->text(), p.tipo == u'H' ? QStringLiteral("HTM") : QStringLiteral("DAT"),
                           windowTitle(), QStringLiteral("CG00138"), *Sesion().conexion, port);
    // An empty file name keeps the dialog open with the focus on it; every early return here skips
    // accept().
    if (p.archivo.isEmpty()) return void(TXTArchivo->setFocus());
    p.separador = TXTSeparador->text();
    // Only delimited output needs a separator, and a blank or all-space one is refused; the
    // untrimmed text is what goes into the request, so " ; " keeps its spaces.
    if (p.tipo == u'D' && p.separador.trimmed().isEmpty()) return void(TXTSeparador->setFocus());
    p.comilla = TXTComilla->text();
    p.encabezado = CHKEncabezado->isChecked();
    p.etiqueta = TXTTag->text().trimmed();
    p.filas = FilasExportadas(OPTRegistros->Valor());
    // A negative count means the rows could not all be read, so an error is shown and nothing is
    // written.
    const int n = CantidadAExportar(exportada_, p.filas);
    if (n < 0)
        port.Mensaje(TextoLecturaIncompleta(), Icono::Error, windowTitle());
    else if (ConfirmaExportacion(n, QStringLiteral("Exportar a Archivo"), port))
        Proceso(p);
    // The dialog closes on each branch above, including when the person declines the confirmation.
    accept();
}

void FRMExportar::Proceso(const PedidoArchivo& pedido) {
    // The first member receives each progress text; repaint() draws the label at once instead of
    // waiting for a later paint event, so the text changes while ProcesoArchivo is still working.
    const Avance avance{[this](const QString& texto) {
                            LBLProceso->setText(texto);
                            LBLProceso->repaint();
                        },
                        {}};
    ProcesoArchivo(exportada_, pedido, Sesion().Port(), windowTitle(), avance);
}
