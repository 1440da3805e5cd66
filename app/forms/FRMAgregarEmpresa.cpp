/*
 * Dialog that adds a company. The user gives a name and a directory, picks a source company whose
 * files are listed beside it, and chooses one of four options. Acepta packs these into a
 * PedidoAgregar and has ValidaAgregar reject bad input along with the field to focus. It then runs
 * AgregaEmpresa with callbacks that update the message label and the progress bar. The company
 * list is read once in the constructor into origenes_, whose indexes match the rows of the source
 * list.
 */
#include "app/forms/FRMAgregarEmpresa.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/forms/FRMBDPassword.h"
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each text's index becomes its button id, which Opcion() casts straight to OpcionAgregar. Id 3,
// "Crear Archivos Vacios", is the one CambiaOpcion acts on.
const char* const kOpciones[] = {"Habilitar Empresa", "Copia exacta", "Copiar Archivos Maestros",
                                 "Crear Archivos Vacios"};
}

FRMAgregarEmpresa::FRMAgregarEmpresa(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMAgregarEmpresa"));
    setWindowTitle(QStringLiteral("Agregar Empresa"));
    nombre_ = new QLineEdit(this);
    nombre_->setObjectName(QStringLiteral("TXTNombre"));
    directorio_ = new QLineEdit(this);
    directorio_->setObjectName(QStringLiteral("TXTDirectorio"));
    auto* elegir = new QPushButton(QStringLiteral("&Examinar..."), this);
    elegir->setObjectName(QStringLiteral("CMDDirectorio"));
    auto* filaDirectorio = new QHBoxLayout;
    filaDirectorio->addWidget(directorio_);
    filaDirectorio->addWidget(elegir);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Nombre de la Empresa"), nombre_);
    campos->addRow(QStringLiteral("&Directorio de la Empresa"), filaDirectorio);

    origen_ = new QListWidget(this);
    origen_->setObjectName(QStringLiteral("LSTOrigen"));
    archivos_ = new QListWidget(this);
    archivos_->setObjectName(QStringLiteral("LSTArchivos"));
    // The file list only shows contents; with no focus, Tab skips it.
    archivos_->setFocusPolicy(Qt::NoFocus);
    auto* copiar = new QGroupBox(QStringLiteral("Copiar archivos desde"), this);
    auto* cajaCopiar = new QHBoxLayout(copiar);
    cajaCopiar->addWidget(origen_);
    cajaCopiar->addWidget(archivos_);

    auto* grupo = new QGroupBox(QStringLiteral("Opciones"), this);
    grupo->setObjectName(QStringLiteral("OPTOpciones"));
    opciones_ = new QButtonGroup(this);
    auto* cajaOpciones = new QVBoxLayout(grupo);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kOpciones[i]), grupo);
        b->setObjectName(QStringLiteral("OPTOpcion%1").arg(i));
        opciones_->addButton(b, i);
        cajaOpciones->addWidget(b);
    }
    // Checking option 0 gives checkedId() a valid id from the start. Clicking can never leave an
    // exclusive group with nothing checked.
    opciones_->button(0)->setChecked(true);

    avance_ = new QProgressBar(this);
    avance_->setObjectName(QStringLiteral("PRBAvance"));
    avance_->setValue(0);
    mensaje_ = new QLabel(this);
    mensaje_->setObjectName(QStringLiteral("LBLMensaje"));
    const FilaBotones fila = FilaAceptarCancelar();
    aceptar_ = fila.aceptar;
    QPushButton* cancelar = fila.cancelar;
    // The progress message stands at the left of the buttons.
    QHBoxLayout* botones = fila.fila;
    botones->insertWidget(0, mensaje_, 1);

    auto* caja = new QVBoxLayout(this);
    caja->addLayout(campos);
    caja->addWidget(copiar);
    caja->addWidget(grupo);
    caja->addWidget(avance_);
    caja->addLayout(botones);

    connect(elegir, &QPushButton::clicked, this, [this] {
        const QString d =
            QFileDialog::getExistingDirectory(this, windowTitle(), Sesion().DirectorioSistema,
                                              QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
        if (!d.isEmpty()) EligeDirectorio(d);
    });
    connect(origen_, &QListWidget::currentRowChanged, this, &FRMAgregarEmpresa::EligeOrigen);
    connect(opciones_, &QButtonGroup::idClicked, this, &FRMAgregarEmpresa::CambiaOpcion);
    connect(aceptar_, &QPushButton::clicked, this, &FRMAgregarEmpresa::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FRMAgregarEmpresa::reject);

    ContextoSesion& s = Sesion();
    const ListaEmpresas l = LeeListaEmpresas(s.DirectorioSistema, {});
    origenes_ = l.filas;
    for (const FilaEmpresa& f : origenes_)
        origen_->addItem(f.nombre);
    // Selecting row 0 emits currentRowChanged, already connected, so the first company's files are
    // listed when the dialog opens.
    if (!origenes_.empty()) origen_->setCurrentRow(0);
}

void FRMAgregarEmpresa::EligeDirectorio(const QString& directorio) {
    QString d = QDir::fromNativeSeparators(directorio.trimmed());
    if (!d.endsWith(u'/')) d += u'/';
    directorio_->setText(d);
    // The name is the last folder: "C:/Datos/Nueva/" splits into "C:", "Datos", "Nueva", "", and
    // section -2 gives "Nueva".
    nombre_->setText(d.section(u'/', -2, -2));
}

void FRMAgregarEmpresa::EligeOrigen(int fila) {
    archivos_->clear();
    // Clearing first means an out-of-range row or a missing directory leaves the file list empty.
    if (fila < 0 || fila >= static_cast<int>(origenes_.size())) return;
    const QString d =
        DirectorioDeFila(origenes_[static_cast<std::size_t>(fila)].directorio, Sesion().DirectorioSistema);
    if (!QFileInfo(d).isDir()) {
        Sesion().Port().Mensaje(QStringLiteral("La ruta de acceso ") + d + QStringLiteral("\nno es válida"),
                                Icono::Exclamacion, windowTitle());
        return;
    }
    // Hidden files are included and sorted by name; subdirectories are not listed.
    for (const QFileInfo& f : QDir(d).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        archivos_->addItem(f.fileName());
}

void FRMAgregarEmpresa::CambiaOpcion(int opcion) {
    // Only option 3 moves the selection. When several rows are model directories, the last of them
    // stays selected.
    if (opcion != 3) return;
    // Empty files always come from the model company.
    for (std::size_t i = 0; i < origenes_.size(); ++i)
        if (EsDirectorioModelo(origenes_[i].directorio, Sesion().DirectorioSistema))
            origen_->setCurrentRow(static_cast<int>(i));
}

OpcionAgregar FRMAgregarEmpresa::Opcion() const {
    return static_cast<OpcionAgregar>(opciones_->checkedId());
}

void FRMAgregarEmpresa::Acepta() {
    ContextoSesion& s = Sesion();
    PedidoAgregar p;
    p.nombre = nombre_->text();
    p.directorio = directorio_->text();
    p.opcion = Opcion();
    const int fila = origen_->currentRow();
    if (fila >= 0 && fila < static_cast<int>(origenes_.size()))
        p.origen = origenes_[static_cast<std::size_t>(fila)];
    // rechaza shows the message and focuses the name field when the rejection names TXTNombre, and
    // the directory field otherwise.
    auto rechaza = [&](const RechazoAgregar& r) {
        s.Port().Mensaje(r.texto, Icono::Exclamacion, windowTitle());
        (r.control == u"TXTNombre" ? nombre_ : directorio_)->setFocus();
    };
    if (const auto r = ValidaAgregar(p, s.DirectorioSistema)) return rechaza(*r);
    directorio_->setText(p.directorio);
    // Aceptar stays disabled while AgregaEmpresa runs, because processEvents in the progress
    // callback would otherwise let a second click start another run.
    aceptar_->setEnabled(false);
    Avance avance{[this](const QString& m) {
                      mensaje_->setText(m);
                      // processEvents repaints the message and the bar during the copy, which runs
                      // on this thread.
                      QApplication::processEvents();
                  },
                  [this](int valor, int maximo) {
                      avance_->setMaximum(maximo);
                      avance_->setValue(valor);
                  }};
    const auto r = AgregaEmpresa(p, s.DirectorioSistema, avance, PideClaveBaseDatos);
    aceptar_->setEnabled(true);
    // A failure shows its message and keeps the dialog open. Success sets the session's Aceptado
    // flag and accepts the dialog.
    if (r) return rechaza(*r);
    s.Aceptado = true;
    accept();
}
