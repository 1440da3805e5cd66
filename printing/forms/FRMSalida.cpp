/*
 * Builds the output-options dialog for a print job, with a combo of output choices and a group of
 * page, date, margin and file settings. Aceptar checks those settings and copies them into the
 * caller's TrabajoImpresion. CargoCombo fills the combo from OpcionesDeSalida for the mode, and
 * adds the company's printers only for an empty mode, "X", or a mode containing "I". The first
 * character of each entry's data is the output type letter, and Habilita enables controls by that
 * letter whenever the choice changes. The last choice and the date/time/user flag are remembered
 * in the registry, and the last file name through CG00139.
 */
#include "printing/forms/FRMSalida.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "printing/OpcionesSalida.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/Controles.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Creates a named CampoNumero parented to padre, so the dialog owns it, and starts it at valor.
CampoNumero* Numero(QWidget* padre, const QString& nombre, double valor) {
    auto* c = new CampoNumero(0, padre);
    c->setObjectName(nombre);
    c->FijaValor(valor);
    return c;
}

} // namespace

FRMSalida::FRMSalida(TrabajoImpresion& plantilla, const QString& modo, Conexion& cn,
                     const QStringList& instaladas, bool impresorasHabilitado, QWidget* parent)
    : Formulario(parent), plantilla_(plantilla), modo_(modo.trimmed()), cn_(cn), instaladas_(instaladas) {
    setObjectName(QStringLiteral("FRMSalida"));
    setWindowTitle(QStringLiteral("Opciones de Salida"));
    setModal(true);
    COMImpresoras = new QComboBox(this);
    COMImpresoras->setObjectName(QStringLiteral("COMImpresoras"));
    CHKParar = Casilla(this, QStringLiteral("CHKParar"), QStringLiteral("&Parar por cada hoja"));
    CHKParar->setChecked(true);
    CHKFechaHoraUsuario = Casilla(this, QStringLiteral("CHKFechaHoraUsuario"),
                                  QStringLiteral("Imprimir Fecha/Hora Actual y &Usuario"));
    CHKFechaHoraUsuario->setChecked(
        LeeRegistro(QStringLiteral("Varios"), QStringLiteral("FechaHoraUsuario")).contains(u'1'));
    CHKTotales = Casilla(this, QStringLiteral("CHKTotales"), QStringLiteral("&Exportar Totales"));
    CHKTotales->setChecked(true);
    TXTFechaListado = new CampoFecha(this);
    TXTFechaListado->setObjectName(QStringLiteral("TXTFechaListado"));
    TXTFechaListado->FijaFecha(QDate::currentDate());
    TXTNroHoja = Numero(this, QStringLiteral("TXTNroHoja"), 1);
    TXTHojaInicial = Numero(this, QStringLiteral("TXTHojaInicial"), 1);
    TXTHastaHoja = Numero(this, QStringLiteral("TXTHastaHoja"), 99999);
    TXTDesplazamiento = Numero(this, QStringLiteral("TXTDesplazamiento"), 0);
    TXTArchivo = new QLineEdit(this);
    TXTArchivo->setObjectName(QStringLiteral("TXTArchivo"));
    // The file name saved by GrabaClave in an earlier Aceptar; when there is none, the company
    // directory is offered.
    const QString ultimo = LeeFuncion(QStringLiteral("CG00139"), cn_);
    TXTArchivo->setText(ultimo.isEmpty() ? Sesion().DirectorioEmpresa : ultimo);
    CMDArchivo = Boton(this, QStringLiteral("CMDArchivo"), QStringLiteral("...."));
    CMDImpresoras = Boton(this, QStringLiteral("CMDImpresoras"), QStringLiteral("&Impresoras"));
    CMDImpresoras->setEnabled(impresorasHabilitado);
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);

    FRAOpciones = new QGroupBox(this);
    FRAOpciones->setObjectName(QStringLiteral("FRAOpciones"));
    auto* opciones = new QFormLayout(FRAOpciones);
    opciones->addRow(CHKParar);
    opciones->addRow(CHKFechaHoraUsuario);
    opciones->addRow(CHKTotales);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLFechaListado"), QStringLiteral("&Fecha del Listado"),
                              TXTFechaListado),
                     TXTFechaListado);
    opciones->addRow(
        Etiqueta(this, QStringLiteral("LBLNroHoja"), QStringLiteral("&Hoja Inicial"), TXTNroHoja),
        TXTNroHoja);
    opciones->addRow(
        Etiqueta(this, QStringLiteral("LBLHojaInicial"), QStringLiteral("&Desde Hoja"), TXTHojaInicial),
        TXTHojaInicial);
    opciones->addRow(
        Etiqueta(this, QStringLiteral("LBLHastaHoja"), QStringLiteral("Has&ta Hoja"), TXTHastaHoja),
        TXTHastaHoja);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLDesplazamiento"),
                              QStringLiteral("Desplazamiento &Margen Izquierdo"), TXTDesplazamiento),
                     TXTDesplazamiento);
    auto* archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo);
    archivo->addWidget(CMDArchivo);
    opciones->addRow(Etiqueta(this, QStringLiteral("LBLArchivo"), QStringLiteral("A&rchivo"), TXTArchivo),
                     archivo);

    auto* eleccion = new QHBoxLayout;
    eleccion->addWidget(COMImpresoras, 1);
    eleccion->addWidget(CMDImpresoras);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(eleccion);
    principal->addWidget(FRAOpciones);
    principal->addLayout(botones);

    // A listing that insists on a printer still lets the person give up.
    FRAOpciones->setEnabled(modo_ != u"X");
    CargoCombo();
    // Connected after the first CargoCombo, and Habilita is called once by hand at the end of the
    // constructor instead.
    connect(COMImpresoras, &QComboBox::currentIndexChanged, this, &FRMSalida::Habilita);
    // textEdited fires only on typing, and the typed starting page is copied into Desde Hoja;
    // typing 5 sets Desde to 5, which keeps Aceptar's rule desde >= nroHoja met.
    connect(TXTNroHoja, &QLineEdit::textEdited, this,
            [this] { TXTHojaInicial->FijaValor(TXTNroHoja->Valor()); });
    connect(CMDArchivo, &QPushButton::clicked, this, &FRMSalida::Examinar);
    // The combo is rebuilt after the signal is emitted, so printer changes made by directly
    // connected handlers appear.
    connect(CMDImpresoras, &QPushButton::clicked, this, [this] {
        Q_EMIT EditarImpresoras();
        CargoCombo();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMSalida::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMSalida::reject);
    Habilita();
}

void FRMSalida::CargoCombo() {
    // Habilita is connected by the time of any later rebuild, so index changes during the refill
    // run it again.
    COMImpresoras->clear();
    const bool conImpresoras = modo_.isEmpty() || modo_ == u"X" || modo_.contains(u'I');
    const std::vector<OpcionSalida> impresoras =
        conImpresoras ? CargaImpresoras(Sesion().EmpresaActual, instaladas_, cn_)
                      : std::vector<OpcionSalida>{};
    for (const OpcionSalida& o : OpcionesDeSalida(modo_, impresoras))
        COMImpresoras->addItem(o.etiqueta, o.valor);
    // With no entries, the error is shown and the combo stays empty; Aceptar then refuses because
    // nothing is selected.
    if (COMImpresoras->count() == 0) {
        Sesion().Port().Mensaje(
            QStringLiteral("No existen impresoras definidas en la tabla de impresoras.\r") +
                QStringLiteral("Por favor cargue las impresoras y luego reintente"),
            Icono::Error, QStringLiteral("Impresoras"));
        return;
    }
    const int ultimo =
        COMImpresoras->findData(LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Impresora")));
    COMImpresoras->setCurrentIndex(ultimo >= 0 ? ultimo : 0);
}

QChar FRMSalida::Tipo() const {
    const QString valor = COMImpresoras->currentData().toString();
    // An empty data value gives a null QChar, which goes unchanged to the ConArchivo-style
    // helpers.
    return valor.isEmpty() ? QChar() : valor[0];
}

void FRMSalida::Habilita() {
    const QChar t = Tipo();
    CHKParar->setEnabled(ParaPorHoja(t));
    CHKFechaHoraUsuario->setEnabled(ConFechaHoraUsuario(t));
    CHKTotales->setEnabled(ConTotales(t));
    TXTDesplazamiento->setEnabled(ConMargen(t));
    const bool archivo = ConArchivo(t);
    TXTArchivo->setEnabled(archivo);
    CMDArchivo->setEnabled(archivo);
    // Output types without a file clear the path; a file type refills it from CG00139 or the
    // company directory only when it is empty.
    if (!archivo)
        TXTArchivo->clear();
    else if (TXTArchivo->text().isEmpty()) {
        const QString ultimo = LeeFuncion(QStringLiteral("CG00139"), cn_);
        TXTArchivo->setText(ultimo.isEmpty() ? Sesion().DirectorioEmpresa : ultimo);
    }
}

void FRMSalida::Examinar() {
    const QString ext = ExtensionSalida(Tipo());
    const QString nombre = QFileDialog::getOpenFileName(
        this, windowTitle(), QFileInfo(TXTArchivo->text()).path(),
        QStringLiteral("Todos los ") + ext + QStringLiteral(" (*.") + ext + u')');
    if (nombre.isEmpty()) return;
    TXTArchivo->setText(nombre);
    CMDAceptar->setFocus();
}

void FRMSalida::Aceptar() {
    Interaccion& port = Sesion().Port();
    // An index of -1 means nothing is selected, as when CargoCombo found no options.
    if (COMImpresoras->currentIndex() < 0) {
        port.Mensaje(QStringLiteral("No se ha seleccionado ninguna opción de salida"), Icono::Informacion,
                     windowTitle());
        COMImpresoras->setFocus();
        return;
    }
    // The date and page checks run only when the options group is enabled, that is, when the mode
    // is not "X".
    if (FRAOpciones->isEnabled() && !TXTFechaListado->ValorFecha().isValid()) {
        port.Mensaje(QStringLiteral("Fecha Invalida"), Icono::Informacion, windowTitle());
        return void(TXTFechaListado->setFocus());
    }
    const long nroHoja = static_cast<long>(TXTNroHoja->Valor());
    const long desde = static_cast<long>(TXTHojaInicial->Valor());
    const long hasta = static_cast<long>(TXTHastaHoja->Valor());
    if (FRAOpciones->isEnabled()) {
        if (nroHoja < 1) return void(TXTNroHoja->setFocus());
        // Pages must satisfy 1 <= nroHoja <= desde <= hasta; 3, 5 and 10 pass, while desde 2 with
        // nroHoja 3 moves focus to Desde Hoja without a message.
        if (desde < 1 || desde < nroHoja) return void(TXTHojaInicial->setFocus());
        if (hasta < 1 || hasta < desde) return void(TXTHastaHoja->setFocus());
    }
    const QChar tipo = Tipo();
    QString archivo;
    if (ConArchivo(tipo)) {
        const QString titulo = QStringLiteral("Salida archivo para Excel");
        if (TXTArchivo->text().trimmed().isEmpty()) return void(TXTArchivo->setFocus());
        // The full name is derived from the typed text and the type's extension; an empty result
        // means no usable name.
        archivo = NombreArchivoSalida(TXTArchivo->text(), ExtensionSalida(tipo));
        if (archivo.isEmpty()) {
            port.Mensaje(QStringLiteral("No se ha ingresado el nombre del archivo"), Icono::Informacion,
                         titulo);
            return void(TXTArchivo->setFocus());
        }
        // When the file exists, the person is asked with a default of no, and declining returns
        // focus to the path field.
        if (QFileInfo::exists(archivo) && !port.Pregunta(QStringLiteral("El archivo ") + archivo +
                                                             QStringLiteral(" ya existe.\rDesea borrarlo ?."),
                                                         titulo, false))
            return void(TXTArchivo->setFocus());
        // A name longer than kLargoArchivoSalida is used for this run but is not stored for the
        // next one.
        if (archivo.size() <= kLargoArchivoSalida) GrabaClave(QStringLiteral("CG00139"), archivo, cn_);
    }
    const QString valor = COMImpresoras->currentData().toString();
    TrabajoImpresion& t = plantilla_;
    // Hoja is zero-based, so starting page 1 is stored as 0.
    t.Hoja = nroHoja - 1;
    t.TipoSalida = valor.left(1);
    // The second character names the printer; if it repeats the type letter for any type other
    // than "I", there is no printer. Data "PP" gives type P and no printer, while "II" keeps I.
    t.Impresora = valor.mid(1, 1).trimmed();
    if (t.Impresora == t.TipoSalida && t.TipoSalida != u"I") t.Impresora.clear();
    // A disabled checkbox counts as off, whatever its checked state.
    t.PararPorHoja = CHKParar->isEnabled() && CHKParar->isChecked() ? 1 : 0;
    t.ExportarTotales = CHKTotales->isEnabled() && CHKTotales->isChecked() ? 1 : 0;
    t.DesdeHoja = desde;
    t.HastaHoja = hasta;
    t.FechaListado = FechaDiaMesAnio(TXTFechaListado->ValorFecha());
    t.Margen = TXTDesplazamiento->isEnabled() ? static_cast<int>(TXTDesplazamiento->Valor()) : 0;
    t.Archivo = archivo;
    // Reset to 0 first, so a disabled checkbox gives 0; the registry flag is saved only when the
    // box was enabled.
    t.FechaHoraUsuario = 0;
    if (CHKFechaHoraUsuario->isEnabled()) {
        t.FechaHoraUsuario = CHKFechaHoraUsuario->isChecked() ? 1 : 0;
        GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("FechaHoraUsuario"),
                      QString::number(t.FechaHoraUsuario));
    }
    // The chosen entry's whole data value is saved so that CargoCombo can select it again next
    // time.
    GrabaRegistro(QStringLiteral("Varios"), QStringLiteral("Impresora"), valor);
    // Both the session mode and aceptado_ record acceptance for the caller.
    Sesion().ModoFormulario = QStringLiteral("ACEPTAR");
    aceptado_ = true;
    accept();
}
