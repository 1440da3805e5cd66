/*
 * A dialog to list, create, edit, disable and delete logical printers. The grid tab is filled from
 * GrillaImpresoras; double-clicking a row loads that definition into the data tab through Elige,
 * and Nuevo clears the data tab for a new code. HabilitaClase enables only the controls that the
 * chosen kind uses, and HabilitaModelo the fiscal frame the chosen model allows. Aceptar reads the
 * controls back through Definicion, validates and saves them, then reloads the grid. nueva_
 * separates a new code, which must be checked for duplicates, from an existing one, whose code
 * field is locked.
 */
#include "printing/forms/FRMImpresoras.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "printing/ImpresorasRegistro.h"
#include "printing/forms/SaltoRenglon.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Impresoras Lógicas");
// Each letter list is indexed by the button position in its GrupoOpciones, so its order must match
// the labels given in the constructor: index 0 of kClases is W for the first button.
const QStringList kClases{"W", "D", "F"};
const QStringList kFormas{"M", "T"};
const QStringList kOrientaciones{"P", "L"};
const QStringList kCarros{"A", "L"};
const QStringList kSaltos{"6", "8"};

QComboBox* Combo(QWidget* padre, const QString& nombre, bool editable = false) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(editable);
    return c;
}
// A group with no choice returns an index outside the list, and QStringList::value then gives an
// empty string.
QString Letra(const GrupoOpciones* g, const QStringList& letras) {
    return letras.value(g->Valor());
}
// A letter not in the list passes -1, the same value Nuevo uses for no choice.
void Fija(GrupoOpciones* g, const QStringList& letras, const QString& letra) {
    g->FijaValor(letras.indexOf(letra));
}
// Items "name;code": the code is the item's data.
QString Codigo(const QComboBox* c) {
    // Returns the item's data, its code, when the current item carries one; otherwise the trimmed
    // visible text.
    return c->currentData().isValid() ? c->currentData().toString() : c->currentText().trimmed();
}
void Elige(QComboBox* c, const QString& valor) {
    // A value is looked up first among the items' data (codes), then among the visible texts. If
    // it is not found, an editable combo shows it as typed; any other combo gets index -1 and
    // shows nothing.
    int i = c->findData(valor);
    if (i < 0) i = c->findText(valor);
    if (i < 0 && c->isEditable())
        c->setEditText(valor);
    else
        c->setCurrentIndex(i);
}

} // namespace

// Builds the two tabs, the buttons and the connections, then loads the grid and leaves a blank new
// definition ready behind the grid tab.
FRMImpresoras::FRMImpresoras(Conexion& cn, const QStringList& instaladas, QWidget* parent)
    : Formulario(parent), cn_(cn), instaladas_(instaladas),
      fiscal_(std::make_unique<FiscalSinControlador>()) {
    setObjectName(QStringLiteral("FRMImpresoras"));
    setWindowTitle(kTitulo);
    setModal(true);
    TABImpresoras = new QTabWidget(this);
    TABImpresoras->setObjectName(QStringLiteral("TABImpresoras"));
    // Five columns, filled by CargaGrilla in the order of the labels.
    Tabla = new QTableWidget(0, 5, this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    Tabla->setAccessibleName(QStringLiteral("Grilla Impresoras"));
    Tabla->setHorizontalHeaderLabels({"Código", "Descripción", "Tipo", "Estado", "Dispositivo"});
    Tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabla->horizontalHeader()->setStretchLastSection(true);
    TABImpresoras->addTab(Tabla, QStringLiteral("Grilla Impresoras"));

    auto* datos = new QWidget(this);
    TXTCodigo = Linea(datos, QStringLiteral("TXTCodigo"), 1);
    // The code is a single letter or digit.
    TXTCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]")), TXTCodigo));
    TXTDescripcion = Linea(datos, QStringLiteral("TXTDescripcion"), 30);
    OPTImpresora = new GrupoOpciones(QStringLiteral("OPTImpresora"), {"Windows", "D.O.S.", "Fiscal"}, datos);
    COMImpresora = Combo(datos, QStringLiteral("COMImpresora"));
    COMAlimentacion = Combo(datos, QStringLiteral("COMAlimentacion"));
    COMTamanos = Combo(datos, QStringLiteral("COMTamanos"));
    COMFontNormal = Combo(datos, QStringLiteral("COMFontNormal"));
    COMFontComprimida = Combo(datos, QStringLiteral("COMFontComprimida"));
    COMSizeNormal = Combo(datos, QStringLiteral("COMSizeNormal"), true);
    COMSizeComprimida = Combo(datos, QStringLiteral("COMSizeComprimida"), true);
    OPTTipo = new GrupoOpciones(QStringLiteral("OPTTipo"), {"Común", "True Type"}, datos);
    OPTOrientacion = new GrupoOpciones(QStringLiteral("OPTOrientacion"), {"Portrait", "Landscape"}, datos);
    OPTOrientacion->setTitle(QStringLiteral("&Orientación"));
    OPTCarro = new GrupoOpciones(QStringLiteral("OPTCarro"), {"Angosto", "Largo"}, datos);
    OPTCarro->setTitle(QStringLiteral("&Carro"));
    OPTSalto = new GrupoOpciones(QStringLiteral("OPTSalto"), {"1/6 \"", "1/8 \""}, datos);
    OPTSalto->setTitle(QStringLiteral("&Salto Renglón"));
    TXTLineas = Linea(datos, QStringLiteral("TXTLineas"), 2);
    // Up to two digits, so the line count runs from 0 to 99; an empty field reads as 0 in
    // Definicion.
    TXTLineas->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), TXTLineas));
    CHKSaltoAutomatico = new QCheckBox(QStringLiteral("Salto Automático"), datos);
    CHKSaltoAutomatico->setObjectName(QStringLiteral("CHKSaltoAutomatico"));
    COMPort = Combo(datos, QStringLiteral("COMPort"), true);
    COMPort->addItems(PuertosDisponibles());
    auto codigo = [&](const char* nombre) {
        QLineEdit* t = Linea(datos, QString::fromLatin1(nombre), 35);
        t->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(\\d{3}){0,11}")), t));
        return t;
    };
    TXTReducidaOn = codigo("TXTReducidaOn");
    TXTReducidaOff = codigo("TXTReducidaOff");
    TXTResaltadaOn = codigo("TXTResaltadaOn");
    TXTResaltadaOff = codigo("TXTResaltadaOff");
    TXTSalto8 = codigo("TXTSalto8");
    TXTSalto6 = codigo("TXTSalto6");
    COMMarca = Combo(datos, QStringLiteral("COMMarca"));
    COMMarca->addItems(MarcasFiscales());
    COMModelo = Combo(datos, QStringLiteral("COMModelo"));
    FRAFiscal = new QGroupBox(datos);
    FRAFiscal->setObjectName(QStringLiteral("FRAFiscal"));
    TXTPV = Linea(FRAFiscal, QStringLiteral("TXTPV"), 4);
    TXTPV->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), TXTPV));
    CHKRecuadro = new QCheckBox(QStringLiteral("Imprimir Recuadro"), FRAFiscal);
    CHKRecuadro->setObjectName(QStringLiteral("CHKRecuadro"));
    CMDProbar = Boton(FRAFiscal, QStringLiteral("CMDProbar"), QStringLiteral("Probar Impresora"));
    CMDCargarLogo = Boton(FRAFiscal, QStringLiteral("CMDCargarLogo"), QStringLiteral("Cargar Logo"));
    CMDBorrarLogo = Boton(FRAFiscal, QStringLiteral("CMDBorrarLogo"), QStringLiteral("Borrar Logo"));
    CHKHabilitar = new QCheckBox(QStringLiteral("Habilitar la impresora en esta terminal"), datos);
    CHKHabilitar->setObjectName(QStringLiteral("CHKHabilitar"));

    auto* fiscal = new QFormLayout(FRAFiscal);
    fiscal->addRow(QStringLiteral("Punto de &Venta"), TXTPV);
    fiscal->addRow(CHKRecuadro);
    auto* pruebas = new QHBoxLayout;
    pruebas->addWidget(CMDProbar);
    pruebas->addWidget(CMDCargarLogo);
    pruebas->addWidget(CMDBorrarLogo);
    fiscal->addRow(pruebas);
    auto* campos = new QFormLayout(datos);
    campos->addRow(QStringLiteral("Código"), TXTCodigo);
    campos->addRow(QStringLiteral("Descripción"), TXTDescripcion);
    campos->addRow(OPTImpresora);
    campos->addRow(QStringLiteral("Impresora"), COMImpresora);
    campos->addRow(QStringLiteral("Alimentación"), COMAlimentacion);
    campos->addRow(QStringLiteral("Tamaño de hoja"), COMTamanos);
    campos->addRow(QStringLiteral("Letra normal"), COMFontNormal);
    campos->addRow(QStringLiteral("Tamaño normal"), COMSizeNormal);
    campos->addRow(QStringLiteral("Letra comprimida"), COMFontComprimida);
    campos->addRow(QStringLiteral("Tamaño comprimida"), COMSizeComprimida);
    auto* grupos = new QHBoxLayout;
    for (GrupoOpciones* g : {OPTTipo, OPTOrientacion, OPTCarro, OPTSalto})
        grupos->addWidget(g);
    campos->addRow(grupos);
    campos->addRow(QStringLiteral("&Cantidad Líneas"), TXTLineas);
    campos->addRow(CHKSaltoAutomatico);
    campos->addRow(QStringLiteral("Puerto"), COMPort);
    campos->addRow(QStringLiteral("Reducida (on / off)"), TXTReducidaOn);
    campos->addRow(QString(), TXTReducidaOff);
    campos->addRow(QStringLiteral("Resaltada (on / off)"), TXTResaltadaOn);
    campos->addRow(QString(), TXTResaltadaOff);
    campos->addRow(QStringLiteral("Salto (1/8 / 1/6)"), TXTSalto8);
    campos->addRow(QString(), TXTSalto6);
    campos->addRow(QStringLiteral("Marca"), COMMarca);
    campos->addRow(QStringLiteral("Modelo"), COMModelo);
    campos->addRow(FRAFiscal);
    campos->addRow(CHKHabilitar);
    TABImpresoras->addTab(datos, QStringLiteral("Datos"));

    CMDNuevo = Boton(this, QStringLiteral("CMDNuevo"), QStringLiteral("&Nuevo"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDInhabilitar = Boton(this, QStringLiteral("CMDInhabilitar"), QStringLiteral("In&habilitar"));
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    CMDSalir = Boton(this, QStringLiteral("CMDSalir"), QStringLiteral("&Salir"));
    // Salir closes the dialog through reject, with nothing saved.
    FijaBotonCancelar(CMDSalir);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDNuevo, CMDAceptar, CMDInhabilitar, CMDEliminar})
        botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(CMDSalir);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(TABImpresoras);
    principal->addLayout(botones);

    // The printers are added before the currentIndexChanged connection below, so this first fill
    // does not load trays and sizes through CargaListasImpresora.
    COMImpresora->addItems(instaladas_);
    COMFontNormal->addItems(QFontDatabase::families());
    COMFontComprimida->addItems(QFontDatabase::families());
    connect(OPTImpresora, &GrupoOpciones::Cambio, this, &FRMImpresoras::HabilitaClase);
    connect(OPTTipo, &GrupoOpciones::Cambio, this, &FRMImpresoras::HabilitaClase);
    connect(COMImpresora, &QComboBox::currentIndexChanged, this, &FRMImpresoras::CargaListasImpresora);
    // The model list always follows the chosen brand.
    connect(COMMarca, &QComboBox::currentIndexChanged, this, [this] {
        COMModelo->clear();
        COMModelo->addItems(ModelosFiscales(COMMarca->currentText()));
    });
    connect(COMModelo, &QComboBox::currentIndexChanged, this, &FRMImpresoras::HabilitaModelo);
    connect(TXTCodigo, &QLineEdit::editingFinished, this, [this] {
        // The code is checked on leaving the field only for a new printer while the data tab is
        // showing.
        if (nueva_ && TABImpresoras->currentIndex() == 1) VerificaCodigo();
    });
    connect(Tabla, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) { Elige(fila); });
    connect(CMDNuevo, &QPushButton::clicked, this, &FRMImpresoras::Nuevo);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMImpresoras::Aceptar);
    connect(CMDInhabilitar, &QPushButton::clicked, this, &FRMImpresoras::Inhabilitar);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMImpresoras::Eliminar);
    connect(CMDProbar, &QPushButton::clicked, this, &FRMImpresoras::Probar);
    connect(CMDCargarLogo, &QPushButton::clicked, this, [this] { Logo(true); });
    connect(CMDBorrarLogo, &QPushButton::clicked, this, [this] { Logo(false); });
    connect(CMDSalir, &QPushButton::clicked, this, &FRMImpresoras::reject);
    // The brands were added before the connection above, so the first brand's models are loaded
    // here by hand.
    COMModelo->addItems(ModelosFiscales(COMMarca->currentText()));
    if (instaladas_.isEmpty())
        Sesion().Port().Mensaje(QStringLiteral("No hay impresoras definidas en el panel de control"),
                                Icono::Informacion, kTitulo);
    CargaGrilla();
    // Nuevo switches to the data tab, and the next line returns to the grid.
    Nuevo();
    TABImpresoras->setCurrentIndex(0);
    resize(760, 720);
}

FRMImpresoras::~FRMImpresoras() = default;

void FRMImpresoras::CargaGrilla() {
    // The rows belong to the current company only.
    const std::vector<FilaImpresora> filas = GrillaImpresoras(Sesion().EmpresaActual, instaladas_, cn_);
    Tabla->setRowCount(static_cast<int>(filas.size()));
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const FilaImpresora& f = filas[i];
        const QStringList celdas{f.codigo, f.descripcion, f.clase, f.estado, f.dispositivo};
        for (int c = 0; c < celdas.size(); ++c)
            Tabla->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
}

void FRMImpresoras::CargaListasImpresora() {
    COMAlimentacion->clear();
    COMTamanos->clear();
    const QPrinterInfo info = QPrinterInfo::printerInfo(COMImpresora->currentText());
    for (const int c : CodigosBandeja())
        COMAlimentacion->addItem(NombreBandeja(c), QString::number(c).rightJustified(2, u'0'));
    // "000" stands for the device's default size.
    COMTamanos->addItem(QStringLiteral("Defecto"), QStringLiteral("000"));
    // Only sizes with a Windows id are offered, padded to three digits: id 9 becomes "009".
    for (const QPageSize& p : info.supportedPageSizes())
        if (p.windowsId() > 0)
            COMTamanos->addItem(p.name(), QString::number(p.windowsId()).rightJustified(3, u'0'));
    // A printer that reports no usable size still offers Letter, Legal and A4.
    if (COMTamanos->count() == 1)
        for (const QPageSize::PageSizeId id : {QPageSize::Letter, QPageSize::Legal, QPageSize::A4})
            COMTamanos->addItem(QPageSize(id).name(),
                                QString::number(QPageSize::windowsId(id)).rightJustified(3, u'0'));
}

void FRMImpresoras::HabilitaClase() {
    const QString clase = Letra(OPTImpresora, kClases);
    const bool w = clase == u"W", d = clase == u"D", f = clase == u"F";
    for (QWidget* c :
         std::initializer_list<QWidget*>{COMImpresora, COMAlimentacion, COMTamanos, COMFontNormal,
                                         COMFontComprimida, OPTTipo, OPTOrientacion, OPTSalto})
        c->setEnabled(w);
    // The sizes can be edited only for kind W with form T, since only that form reads them.
    COMSizeNormal->setEnabled(w && Letra(OPTTipo, kFormas) == u"T");
    COMSizeComprimida->setEnabled(COMSizeNormal->isEnabled());
    OPTCarro->setEnabled(w || d);
    TXTLineas->setEnabled(w || d);
    CHKSaltoAutomatico->setEnabled(d);
    // The port is used by kinds D and F.
    COMPort->setEnabled(d || f);
    for (QLineEdit* t :
         {TXTReducidaOn, TXTReducidaOff, TXTResaltadaOn, TXTResaltadaOff, TXTSalto8, TXTSalto6})
        t->setEnabled(d);
    COMMarca->setEnabled(f);
    COMModelo->setEnabled(f);
    HabilitaModelo();
}

void FRMImpresoras::HabilitaModelo() {
    const bool f = Letra(OPTImpresora, kClases) == u"F";
    const QString modelo = COMModelo->currentText();
    const bool opciones = f && ModeloConOpciones(modelo);
    // Clearing the box where the model has no options means it is never saved checked.
    if (!opciones) CHKRecuadro->setChecked(false);
    FRAFiscal->setEnabled(opciones);
    CMDCargarLogo->setEnabled(opciones && ModeloConLogo(modelo));
    CMDBorrarLogo->setEnabled(opciones && ModeloConLogo(modelo));
}

void FRMImpresoras::Nuevo() {
    nueva_ = true;
    for (QLineEdit* t : {TXTCodigo, TXTDescripcion, TXTLineas, TXTReducidaOn, TXTReducidaOff, TXTResaltadaOn,
                         TXTResaltadaOff, TXTSalto8, TXTSalto6, TXTPV})
        t->clear();
    TXTCodigo->setEnabled(true);
    // -1 leaves no kind chosen, so the person must pick one.
    OPTImpresora->FijaValor(-1);
    Fija(OPTTipo, kFormas, "M");
    Fija(OPTOrientacion, kOrientaciones, "P");
    Fija(OPTCarro, kCarros, "A");
    Fija(OPTSalto, kSaltos, "6");
    CHKSaltoAutomatico->setChecked(false);
    CHKRecuadro->setChecked(false);
    CHKHabilitar->setChecked(true);
    // With no kind chosen, every control that depends on the kind ends disabled.
    HabilitaClase();
    TABImpresoras->setCurrentIndex(1);
    TXTCodigo->setFocus();
}

void FRMImpresoras::Elige(int fila) {
    if (fila < 0 || fila >= Tabla->rowCount()) return;
    // The code comes from column 0 and is read again from the database, not from the grid.
    const QString codigo = Tabla->item(fila, 0)->text();
    const ImpresoraLogica d = LeeImpresora(codigo, Sesion().EmpresaActual, cn_);
    nueva_ = false;
    TXTCodigo->setText(d.codigo);
    // An existing printer keeps its code; only a new one can be given a code.
    TXTCodigo->setEnabled(false);
    TXTDescripcion->setText(d.descripcion);
    Fija(OPTImpresora, kClases, d.clase);
    ::Elige(COMImpresora, d.dispositivo);
    ::Elige(COMAlimentacion, d.bandeja);
    ::Elige(COMTamanos, d.papel);
    ::Elige(COMFontNormal, d.fuenteNormal);
    ::Elige(COMFontComprimida, d.fuenteComprimida);
    COMSizeNormal->setEditText(d.sizeNormal);
    COMSizeComprimida->setEditText(d.sizeComprimida);
    Fija(OPTTipo, kFormas, d.forma);
    // "1" is also read as portrait, as TrabajoImpresion::Vertical does; anything else becomes
    // landscape.
    Fija(OPTOrientacion, kOrientaciones, d.orientacion == u"P" || d.orientacion == u"1" ? "P" : "L");
    Fija(OPTCarro, kCarros, d.carro);
    // Any value other than 8 is shown as 6 lines per inch.
    Fija(OPTSalto, kSaltos, d.lineasPulgada == u"8" ? "8" : "6");
    TXTLineas->setText(QString::number(d.lineas));
    CHKSaltoAutomatico->setChecked(d.saltoAutomatico);
    COMPort->setEditText(d.puerto);
    TXTReducidaOn->setText(d.reducidaOn);
    TXTReducidaOff->setText(d.reducidaOff);
    TXTResaltadaOn->setText(d.resaltadaOn);
    TXTResaltadaOff->setText(d.resaltadaOff);
    TXTSalto8->setText(d.salto8);
    TXTSalto6->setText(d.salto6);
    ::Elige(COMMarca, d.marca);
    ::Elige(COMModelo, d.modelo);
    TXTPV->setText(d.puntoVenta);
    CHKRecuadro->setChecked(d.recuadro);
    // The printer counts as enabled on this terminal when the registry holds a value for its code.
    CHKHabilitar->setChecked(!LeeImpresoraRegistro(Sesion().EmpresaActual, codigo, {}).isEmpty());
    HabilitaClase();
    const QString driver = LeeImpresoraRegistro(Sesion().EmpresaActual, codigo, QStringLiteral("Driver"));
    // The first eight characters of make and model, the same form Definicion saves as the driver.
    const QString instalado = QPrinterInfo::printerInfo(d.dispositivo).makeAndModel().left(8);
    // Only a warning: the definition stays loaded and can still be saved.
    if (d.clase == u"W" && !driver.isEmpty() && !instalado.isEmpty() && driver != instalado)
        Sesion().Port().Mensaje(
            QStringLiteral("!!! Atención !!!\n") +
                QStringLiteral("Los datos definidos (Font Name,Font Size,Etc) para esta Impresora\n") +
                QStringLiteral("corresponden a un Driver diferente a la que usted tiene instalada.\n") +
                QStringLiteral("Puede ser que estos datos no sean compatibles con su Driver."),
            Icono::Exclamacion, kTitulo);
    TABImpresoras->setCurrentIndex(1);
}

bool FRMImpresoras::VerificaCodigo() {
    // The code is trimmed, uppercased and written back to the field before it is checked.
    const QString codigo = TXTCodigo->text().trimmed().toUpper();
    TXTCodigo->setText(codigo);
    if (codigo.isEmpty()) {
        Sesion().Port().Mensaje(
            QStringLiteral("El código no puede estar en blanco.\nPor favor seleccione un código válido"),
            Icono::Exclamacion, kTitulo);
        return false;
    }
    // A code already in the database is refused, whatever company it belongs to here.
    if (ExisteImpresora(codigo, cn_)) {
        Sesion().Port().Mensaje(
            QStringLiteral(
                "Ya existe una impresora con el código elegido.\nPor favor seleccione otro código"),
            Icono::Exclamacion, kTitulo);
        return false;
    }
    return true;
}

ImpresoraLogica FRMImpresoras::Definicion() const {
    ImpresoraLogica d;
    d.codigo = TXTCodigo->text().trimmed().toUpper();
    d.descripcion = TXTDescripcion->text().trimmed();
    d.clase = Letra(OPTImpresora, kClases);
    d.forma = Letra(OPTTipo, kFormas);
    d.orientacion = Letra(OPTOrientacion, kOrientaciones);
    d.carro = Letra(OPTCarro, kCarros);
    d.lineasPulgada = Letra(OPTSalto, kSaltos);
    // Text that is not a number gives 0.
    d.lineas = TXTLineas->text().toInt();
    d.saltoAutomatico = CHKSaltoAutomatico->isChecked();
    d.dispositivo = COMImpresora->currentText();
    // Tray and paper are saved as codes, not as the names shown.
    d.bandeja = Codigo(COMAlimentacion);
    d.papel = Codigo(COMTamanos);
    // The driver is recorded from the printer installed now, so a later Elige can warn when it
    // differs.
    d.driver = QPrinterInfo::printerInfo(d.dispositivo).makeAndModel().left(8);
    d.fuenteNormal = COMFontNormal->currentText();
    d.fuenteComprimida = COMFontComprimida->currentText();
    d.sizeNormal = COMSizeNormal->currentText().trimmed();
    d.sizeComprimida = COMSizeComprimida->currentText().trimmed();
    d.puerto = COMPort->currentText().trimmed();
    d.reducidaOn = TXTReducidaOn->text();
    d.reducidaOff = TXTReducidaOff->text();
    d.resaltadaOn = TXTResaltadaOn->text();
    d.resaltadaOff = TXTResaltadaOff->text();
    d.salto8 = TXTSalto8->text();
    d.salto6 = TXTSalto6->text();
    d.marca = COMMarca->currentText();
    d.modelo = COMModelo->currentText();
    // The point of sale is left-padded with zeros: "12" becomes "0012", and an empty field becomes
    // "0000".
    d.puntoVenta = TXTPV->text().trimmed().rightJustified(4, u'0');
    d.recuadro = CHKRecuadro->isChecked();
    return d;
}

void FRMImpresoras::Foco(const QString& control) {
    TABImpresoras->setCurrentIndex(1);
    // Controls are found by object name, which is why each control in the constructor gets one.
    // For an option group, the focus goes to its first button.
    if (auto* w = findChild<QWidget*>(control)) {
        if (auto* g = qobject_cast<GrupoOpciones*>(w)) {
            if (g->Opcion(0)) g->Opcion(0)->setFocus();
        } else {
            w->setFocus();
        }
    }
}

void FRMImpresoras::Aceptar() {
    // The duplicate check applies only to new codes.
    if (nueva_ && !VerificaCodigo()) return Foco(QStringLiteral("TXTCodigo"));
    const ImpresoraLogica d = Definicion();
    // An empty FaltaDato means nothing is missing; otherwise it names the message and the control
    // to focus.
    const FaltaDato falta = ValidaImpresora(d);
    if (!falta.Vacia()) {
        Sesion().Port().Mensaje(falta.mensaje, Icono::Exclamacion, kTitulo);
        return Foco(falta.control);
    }
    if (!CodigoImpresoraValido(d.codigo)) return Foco(QStringLiteral("TXTCodigo"));
    // Only kind W with form T checks its font sizes against the line pitch. A No for either font
    // cancels the save.
    if (d.clase == u"W" && d.forma == u"T") {
        const struct {
            const QString& fuente;
            const QString& tamanio;
            const char* nombre;
        } letras[] = {{d.fuenteNormal, d.sizeNormal, "normal"},
                      {d.fuenteComprimida, d.sizeComprimida, "comprimida"}};
        for (const auto& l : letras)
            if (ExcedeSaltoRenglon(l.fuente, l.tamanio, d.lineasPulgada) &&
                !Sesion().Port().Pregunta(
                    QStringLiteral("El tamaño (Font Size) para la letra ") + QLatin1String(l.nombre) +
                        QStringLiteral(
                            " excede el salto del renglón.\nSi opta por este valor puede ser que el "
                            "salto de hoja no se realice correctamente.\nDesea seleccionar este "
                            "valor?."),
                    kTitulo, true))
                return;
    }
    // If saving fails, the dialog stays as it is.
    if (!GrabaImpresora(d, CHKHabilitar->isChecked(), Sesion().EmpresaActual, cn_)) return;
    // Once saved, the code counts as existing, so a second Aceptar updates it instead of being
    // refused as a duplicate.
    nueva_ = false;
    CargaGrilla();
    TABImpresoras->setCurrentIndex(0);
}

void FRMImpresoras::Inhabilitar() {
    const int fila = Tabla->currentRow();
    if (fila < 0) return;
    if (!Sesion().Port().AceptarCancelar(
            QStringLiteral(
                "Esta opción deshabilita de esta computadora la\nimpresora lógica seleccionada.\n") +
                QStringLiteral("Si usted continua con este proceso no tendrá habilitada\n") +
                QStringLiteral("esta impresora lógica en el sistema en esta computadora."),
            Icono::Exclamacion, kTitulo))
        return;
    // Removes only this terminal's registry entry; the definition stays in the database.
    BorraImpresoraRegistro(Sesion().EmpresaActual, Tabla->item(fila, 0)->text());
    CargaGrilla();
}

void FRMImpresoras::Eliminar() {
    const int fila = Tabla->currentRow();
    if (fila < 0) return;
    // Only the user SUPER, in any case and with surrounding blanks ignored, may delete.
    if (Sesion().UsuarioActual.trimmed().toUpper() != u"SUPER") {
        Sesion().Port().Mensaje(QStringLiteral("Esta opción solo esta habilitada para el Supervisor."),
                                Icono::Error, kTitulo);
        return;
    }
    const QString descripcion = Tabla->item(fila, 1)->text();
    if (!Sesion().Port().Pregunta(QStringLiteral("Si elimina la impresora ") + descripcion +
                                      QStringLiteral("\nNinguna terminal podra utilizarla.\n\n") +
                                      QStringLiteral("Está seguro que desea eliminar la impresora ?"),
                                  kTitulo, false))
        return;
    // Deletes the definition itself, so no terminal can use it any more.
    BorraImpresora(Tabla->item(fila, 0)->text(), cn_);
    CargaGrilla();
}

void FRMImpresoras::Probar() {
    const QString titulo = QStringLiteral("Prueba Impresora Fiscal");
    Sesion().Port().Mensaje(
        QStringLiteral("Esta opción solo controla la comunicación entre la computadora y la ") +
            QStringLiteral("impresora fiscal, no se imprimira ningún comprobante."),
        Icono::Informacion, titulo);
    // Tests with the brand, model and port on screen, saved or not; the connection is opened and
    // closed with nothing printed.
    if (!fiscal_->Abre(COMMarca->currentText(), COMModelo->currentText(), COMPort->currentText())) {
        Sesion().Port().Mensaje(kSinControladorFiscal, Icono::Error, titulo);
        return;
    }
    fiscal_->Cierra();
    Sesion().Port().Mensaje(QStringLiteral("La prueba ha sido satisfactoria"), Icono::Informacion, titulo);
}

void FRMImpresoras::Logo(bool carga) {
    if (!Sesion().Port().Pregunta(
            QStringLiteral("!!! ATENCION !!!\nEste comando sólo puede ser ejecutado inmediatamente\n") +
                QStringLiteral("después de emitido el comando de cierre de jornada fiscal.\n") +
                QStringLiteral("Desea continuar ?"),
            kTitulo, false))
        return;
    QString archivo;
    // Loading asks for a .cod file; cancelling the file dialog ends with nothing sent.
    if (carga) {
        archivo =
            QFileDialog::getOpenFileName(this, kTitulo, QString(), QStringLiteral("Archivos *.cod (*.cod)"));
        if (archivo.isEmpty()) return;
    }
    // The logo is sent or erased only after the connection opens, and either failure shows the
    // same message.
    if (!fiscal_->Abre(COMMarca->currentText(), COMModelo->currentText(), COMPort->currentText()) ||
        !(carga ? fiscal_->EnviaLogo(archivo) : fiscal_->BorraLogo())) {
        Sesion().Port().Mensaje(kSinControladorFiscal, Icono::Error, kTitulo);
        return;
    }
    fiscal_->Cierra();
}
