/*
 * A three-tab SQL console. The first tab runs the editor's text. A query fills the result grid
 * through a LecturaProtegida on the console's own Conexion, while action statements run on the
 * session connection after a warning, and the catalogue is then reloaded. The second tab shows the
 * per-user HistorialSQL, read at construction and written back by Descarga together with the
 * editor text. The third tab lists the catalogue's tables with the columns and indexes of the
 * current table, and its context menus build statements into the editor. Descarga does its work
 * once, from done or from the destructor, whichever comes first.
 */
#include "ui/forms/FRMConsultaSQL.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/ErrorBD.h"
#include "data/Interaccion.h"
#include "ui/ConsultaSQL.h"
#include "ui/TablaIdioma.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
const QString kTitulo = QStringLiteral("Consultas SQL");

// A named label shown in the bold form of its own font.
QLabel* EtiquetaNegrita(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = Nombrado(new QLabel(texto, padre), nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A named grid with one column per title, used for the history and catalogue lists that are loaded
// from string lists.
Grilla* GrillaArreglo(QWidget* padre, const QString& nombre, const QStringList& titulos) {
    auto* g = Nombrado(new Grilla(padre), nombre);
    std::vector<GrillaModelo::Columna> columnas;
    for (const QString& t : titulos)
        columnas.push_back({t});
    g->DefineColumnas(std::move(columnas));
    return g;
}

// Shows the error number and description on two lines, as an error message under the given title.
void MuestraError(const ErrorBD& e, const QString& titulo) {
    Sesion().Port().Mensaje(QStringLiteral("Error Nº: ") + e.numero + QStringLiteral("\r\n") + e.descripcion,
                            Icono::Error, titulo);
}
} // namespace

// The history is keyed by the current user, so each user keeps their own last statements.
FRMConsultaSQL::FRMConsultaSQL(QWidget* parent) : Formulario(parent), historial_(Sesion().UsuarioActual) {
    setObjectName(QStringLiteral("FRMConsultaSQL"));
    setWindowTitle(kTitulo);
    SSTab1 = Nombrado(new QTabWidget(this), QStringLiteral("SSTab1"));

    auto* sentencia = new QWidget(SSTab1);
    TXTSentencia = Nombrado(new QPlainTextEdit(sentencia), QStringLiteral("TXTSentencia"));
    TXTSentencia->setTabChangesFocus(true);
    // The filter is installed on the viewport because mouse events reach the viewport rather than
    // the editor widget; eventFilter turns a double click there into GuardoSQL.
    TXTSentencia->viewport()->installEventFilter(this);
    CMDEjecutar = Boton(sentencia, QStringLiteral("CMDEjecutar"), QStringLiteral("&Ejecutar"));
    CMDGuardar = Boton(sentencia, QStringLiteral("CMDGuardar"), QStringLiteral("&Guardar"));
    Tabla = Nombrado(new Grilla(sentencia), QStringLiteral("Tabla"));
    Tabla->modo = ModoSQL::Consola;
    auto* botones = new QHBoxLayout;
    botones->addWidget(CMDEjecutar);
    botones->addWidget(CMDGuardar);
    botones->addStretch();
    auto* cajaSentencia = new QVBoxLayout(sentencia);
    cajaSentencia->addWidget(TXTSentencia, 1);
    cajaSentencia->addLayout(botones);
    cajaSentencia->addWidget(Tabla, 2);
    SSTab1->addTab(sentencia, QStringLiteral("Sentencia SQL"));

    auto* ultimas = new QWidget(SSTab1);
    UltimasSQL = GrillaArreglo(ultimas, QStringLiteral("UltimasSQL"),
                               {QStringLiteral("Nº"), QStringLiteral("Sentencia SQL")});
    // Lets eventFilter catch the Delete key on the history grid's view.
    UltimasSQL->Vista()->installEventFilter(this);
    auto* cajaUltimas = new QVBoxLayout(ultimas);
    cajaUltimas->addWidget(Nombrado(
        new QLabel(QStringLiteral("Haciendo Doble Click en la fila deseada se podra usar la sentencia."),
                   ultimas),
        QStringLiteral("LBLUltimasSQL")));
    cajaUltimas->addWidget(UltimasSQL);
    SSTab1->addTab(ultimas, QStringLiteral("Ultimas Sentencias SQL"));

    auto* catalogo = new QWidget(SSTab1);
    LBLTablas = EtiquetaNegrita(catalogo, QStringLiteral("LBLTablas"), QStringLiteral("Tablas:"));
    LBLCampos = EtiquetaNegrita(catalogo, QStringLiteral("LBLCampos"), QStringLiteral("Campos:"));
    LBLIndices = EtiquetaNegrita(catalogo, QStringLiteral("LBLIndices"), QStringLiteral("Indices:"));
    TBLTablas = GrillaArreglo(catalogo, QStringLiteral("TBLTablas"), {QStringLiteral("Tablas")});
    TBLCampos = GrillaArreglo(catalogo, QStringLiteral("TBLCampos"),
                              {QStringLiteral("Campo"), QStringLiteral("Tipo"), QStringLiteral("Longitud")});
    TBLIndices =
        GrillaArreglo(catalogo, QStringLiteral("TBLIndices"),
                      {QStringLiteral("Nombre"), QStringLiteral("Campo"), QStringLiteral("Primaria")});
    CMDVersion = Boton(catalogo, QStringLiteral("CMDVersion"), QStringLiteral("Versiones"));
    auto* rejilla = new QGridLayout(catalogo);
    rejilla->addWidget(LBLTablas, 0, 0);
    rejilla->addWidget(LBLCampos, 0, 1);
    rejilla->addWidget(TBLTablas, 1, 0, 3, 1);
    rejilla->addWidget(TBLCampos, 1, 1);
    rejilla->addWidget(LBLIndices, 2, 1);
    rejilla->addWidget(TBLIndices, 3, 1);
    rejilla->addWidget(CMDVersion, 4, 0);
    SSTab1->addTab(catalogo, QStringLiteral("Tablas, Campos e Indices"));

    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    CMDAgregarIdioma =
        Boton(this, QStringLiteral("CMDAgregarIdioma"), QStringLiteral("Agregar Tabla para Idioma"));
    auto* pie = new QHBoxLayout;
    pie->addWidget(CMDAgregarIdioma);
    pie->addStretch();
    pie->addWidget(CMDCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(SSTab1);
    caja->addLayout(pie);
    resize(760, 560);

    connect(CMDEjecutar, &QPushButton::clicked, this, &FRMConsultaSQL::Ejecutar);
    connect(CMDGuardar, &QPushButton::clicked, this, &FRMConsultaSQL::GuardoSQL);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMConsultaSQL::reject);
    connect(CMDAgregarIdioma, &QPushButton::clicked, this, &FRMConsultaSQL::AgregarTablaIdioma);
    connect(CMDVersion, &QPushButton::clicked, this, [] {
        if (Conexion* cn = Sesion().conexion.get())
            Sesion().Port().Mensaje(TextoVersiones(*cn), Icono::Informacion, QStringLiteral("Versiones"));
    });
    // The result grid has no record pop-up: the right button always offers the grid functions.
    connect(Tabla, &Grilla::menuRegistro, this, [this] { Tabla->MenuGrilla(); });
    connect(UltimasSQL, &Grilla::dobleClic, this, [this] { Procesar(u'P'); });
    connect(UltimasSQL, &Grilla::teclaEnter, this, [this] { Procesar(u'P'); });
    // Both menu entries are disabled when there is no current row or the current history slot is
    // blank. The action's data carries the one-letter command that Procesar receives.
    connect(UltimasSQL, &Grilla::menuRegistro, this, [this] {
        const int fila = UltimasSQL->FilaActual();
        const bool hay = fila >= 0 && !historial_.Filas().value(fila).isEmpty();
        QMenu menu(this);
        for (const auto& [caption, comando] : {std::pair{"Ejecutar", "N"}, std::pair{"Eliminar", "E"}}) {
            QAction* a = menu.addAction(QString::fromLatin1(caption));
            a->setData(QString::fromLatin1(comando));
            a->setEnabled(hay);
        }
        if (QAction* elegida = menu.exec(QCursor::pos())) Procesar(elegida->data().toString().at(0));
    });
    // The command letters line up with the captions: in "OC", "O" goes with the first caption and
    // "C" with the second.
    connect(TBLTablas, &Grilla::menuRegistro, this, [this] {
        MenuCatalogo(TBLTablas,
                     {QStringLiteral("Armar SQL para todas las columnas"),
                      QStringLiteral("Armar SQL para contar registros")},
                     QStringLiteral("OC"));
    });
    connect(TBLCampos, &Grilla::menuRegistro, this, [this] {
        MenuCatalogo(TBLCampos,
                     {QStringLiteral("Armar SQL para todas las columnas"),
                      QStringLiteral("Armar SQL para las columnas seleccionadas")},
                     QStringLiteral("OB"));
    });
    // Each change of the current table row reloads both the column grid and the index grid for
    // that table.
    connect(TBLTablas->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        const QString tabla = TablaActual();
        CargoCampos(tabla);
        CargoIndices(tabla);
    });

    // The console's reads go on a connection of its own, so the read-only transaction its result
    // keeps open while the grid reads on touches no other form.
    if (Conexion* principal = Sesion().conexion.get()) {
        // AbreBaseDatos returns nonzero on failure. The connection is then dropped, the result
        // grid is left with a null connection, and Ejecutar finds no conexion_ and runs no query.
        conexion_ = std::make_unique<Conexion>(QStringLiteral("ConsultaSQL"));
        if (AbreBaseDatos(*conexion_, principal->Config(), QStringLiteral("Contabilidad")) != 0)
            conexion_.reset();
        Tabla->conexion = conexion_.get();
    }
    // The history is read before it is shown, and the editor starts with the last statement it
    // holds.
    historial_.Lee();
    MuestraHistorial();
    TXTSentencia->setPlainText(historial_.Ultima());
    CargoTablas();
}

// Descarga also runs from done, and its own flag keeps it from repeating here.
FRMConsultaSQL::~FRMConsultaSQL() {
    Descarga();
}

void FRMConsultaSQL::done(int resultado) {
    Descarga();
    Formulario::done(resultado);
}

// The result is closed before the history is written and before the console connection is closed,
// because the open result reads on that connection.
void FRMConsultaSQL::Descarga() {
    if (descargado_) return;
    descargado_ = true;
    CierraResultado();
    historial_.Graba(TXTSentencia->toPlainText());
    if (conexion_) CierraConexion(*conexion_);
}

// Both handled events return true so they go no further: the editor does not also process the
// double click, and the view does not also process the Delete key.
bool FRMConsultaSQL::eventFilter(QObject* objeto, QEvent* evento) {
    if (TXTSentencia && objeto == TXTSentencia->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        GuardoSQL();
        return true;
    }
    if (UltimasSQL && objeto == UltimasSQL->Vista() && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        Procesar(u'E');
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

void FRMConsultaSQL::CierraResultado() {
    // Loading an empty array empties the result grid before the reader is released.
    Tabla->CargaArreglo({});
    lectura_.reset();
}

void FRMConsultaSQL::Ejecutar() {
    Interaccion& port = Sesion().Port();
    const QString texto = TXTSentencia->toPlainText().trimmed();
    // The text is trimmed before it is classified, so leading blank lines do not change its class.
    const ClaseSentencia clase = ClasificaSentencia(texto);
    if (clase == ClaseSentencia::Invalida) {
        port.Mensaje(QStringLiteral("La sentencia de consulta de SQL debe comenzar con SELECT"),
                     Icono::Informacion, kTitulo);
    } else if (clase == ClaseSentencia::Consulta) {
        CierraResultado();
        Tabla->setEnabled(true);
        // When the console connection is missing or ConsultaAdmitida rejects the text, the result
        // grid stays empty and nothing is read.
        const std::optional<QString> consulta =
            conexion_ ? ConsultaAdmitida(texto, conexion_->Motor()) : std::nullopt;
        if (consulta) {
            lectura_ = std::make_unique<LecturaProtegida>(*conexion_, kTitulo);
            if (lectura_->Activa()) {
                // Only the first query part is filled, and the columns are cleared so the grid
                // takes them from the new result. If loading fails, the reader is released at
                // once.
                Tabla->partes = {*consulta, {}, {}, {}};
                Tabla->DefineColumnas({});
                if (!Tabla->CargaGrilla()) CierraResultado();
            } else {
                lectura_.reset();
            }
        }
    } else if (port.Pregunta(AdvertenciaAccion(Sesion().conexion->Motor()), kTitulo, false)) {
        CierraResultado();
        Tabla->setEnabled(false);
        port.RelojArena(true);
        EjecutaAccion(*Sesion().conexion, texto);
        CargoTablas();
        port.RelojArena(false);
    }
    TXTSentencia->setFocus();
}

void FRMConsultaSQL::GuardoSQL() {
    // The history grid is redrawn only when Guarda reports that it stored the text.
    if (historial_.Guarda(TXTSentencia->toPlainText())) MuestraHistorial();
}

void FRMConsultaSQL::MuestraHistorial() {
    // Fills column 1 with the numbers 1 to kFilas and column 2 with the stored statements. The
    // current row is kept, and -1 becomes 0, so after a load with no row the first row is current.
    const int fila = UltimasSQL->FilaActual();
    QStringList numeros;
    for (int i = 1; i <= HistorialSQL::kFilas; ++i)
        numeros << QString::number(i);
    UltimasSQL->CargaArreglo({numeros, historial_.Filas()});
    UltimasSQL->FijaFilaActual(std::max(fila, 0));
}

// QStringList::value gives an empty string for -1 or any row out of range, so a missing row and a
// blank slot both end here. "P" copies the statement to the editor on the first tab; "N" does the
// same and then runs it. "E" asks first, defaulting to no, and removes the row.
void FRMConsultaSQL::Procesar(QChar comando) {
    const int fila = UltimasSQL->FilaActual();
    const QString sentencia = historial_.Filas().value(fila);
    if (sentencia.isEmpty()) return;
    if (comando == u'P' || comando == u'N') {
        TXTSentencia->setPlainText(sentencia);
        SSTab1->setCurrentIndex(0);
        TXTSentencia->setFocus();
        if (comando == u'N') Ejecutar();
        return;
    }
    if (comando == u'E' &&
        Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea eliminar la sentencia"), windowTitle(),
                                 false)) {
        historial_.Elimina(fila);
        MuestraHistorial();
    }
    UltimasSQL->Vista()->setFocus();
}

void FRMConsultaSQL::CargoTablas() {
    tablas_.clear();
    ErrorBD error;
    if (Conexion* cn = Sesion().conexion.get()) {
        // DTPROPERTIES is left out whatever its case or surrounding blanks. tablas_ stays in step
        // with the grid rows, so TablaActual can map a row back to a name.
        for (const QString& t : TablasDelCatalogo(*cn, &error))
            if (t.trimmed().toUpper() != u"DTPROPERTIES") tablas_ << t;
        // An error is shown when either its number or its description is non-empty.
        if (!error.numero.isEmpty() || !error.descripcion.isEmpty())
            MuestraError(error, QStringLiteral("Cargando Tablas"));
    }
    LBLTablas->setText(QString::number(tablas_.size()) + QStringLiteral(" Tablas"));
    TBLTablas->CargaArreglo({tablas_});
    // With no tables there is no row to make current, so the column and index grids are cleared
    // directly.
    if (tablas_.isEmpty()) {
        CargoCampos({});
        CargoIndices({});
    } else {
        TBLTablas->FijaFilaActual(0);
    }
}

void FRMConsultaSQL::CargoCampos(const QString& tabla) {
    std::vector<ColumnaCatalogo> columnas;
    // An empty table name loads nothing, leaving the grid empty under "0 Campos".
    if (!tabla.isEmpty()) ColumnasDelCatalogo(*Sesion().conexion, tabla, columnas);
    QStringList nombres, tipos, longitudes;
    for (const ColumnaCatalogo& c : columnas) {
        nombres << c.nombre;
        tipos << c.tipo;
        longitudes << c.longitud;
    }
    LBLCampos->setText(QString::number(nombres.size()) + QStringLiteral(" Campos"));
    TBLCampos->CargaArreglo({nombres, tipos, longitudes});
}

void FRMConsultaSQL::CargoIndices(const QString& tabla) {
    std::vector<ColumnaIndice> indices;
    if (!tabla.isEmpty()) IndicesDelCatalogo(*Sesion().conexion, tabla, indices);
    QStringList nombres, campos, primarias;
    int cantidad = 0;
    // Rows of one index are taken as consecutive. For rows (PK, a, primary), (PK, b), (IX, c), the
    // name column reads "PK", "", "IX", the primary column reads "Si", "", "No", and the count is
    // 2.
    for (size_t i = 0; i < indices.size(); ++i) {
        // The index's name and kind stand on the row of its first column only.
        const bool primera = i == 0 || indices[i].indice != indices[i - 1].indice;
        cantidad += primera;
        nombres << (primera ? indices[i].indice : QString());
        campos << indices[i].campo;
        primarias << (primera ? (indices[i].primaria ? QStringLiteral("Si") : QStringLiteral("No"))
                              : QString());
    }
    LBLIndices->setText(QString::number(cantidad) + QStringLiteral(" Indices"));
    TBLIndices->CargaArreglo({nombres, campos, primarias});
}

QString FRMConsultaSQL::TablaActual() const {
    // When there is no current row, FilaActual is -1 and value returns an empty name, which
    // MenuCatalogo uses to disable the entries.
    return tablas_.value(TBLTablas->FilaActual());
}

void FRMConsultaSQL::MenuCatalogo(Grilla* grilla, const QStringList& captions, const QString& comandos) {
    const bool hayTabla = !TablaActual().isEmpty();
    QMenu menu(this);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* a = menu.addAction(captions[i]);
        // comandos is read by the caption's position. "B" needs a current row in that grid; every
        // other command needs a current table.
        a->setData(QString(comandos[i]));
        a->setEnabled(comandos[i] == u'B' ? grilla->FilaActual() >= 0 : hayTabla);
    }
    if (QAction* elegida = menu.exec(QCursor::pos())) ArmarSQL(elegida->data().toString().at(0));
}

void FRMConsultaSQL::ArmarSQL(QChar tipo) {
    QStringList campos;
    if (tipo == u'B') {
        // Uses the selected column rows, or only the current row when nothing is selected. The
        // field names come from column 0, trimmed.
        std::vector<int> filas = TBLCampos->FilasSeleccionadas();
        if (filas.empty() && TBLCampos->FilaActual() >= 0) filas.push_back(TBLCampos->FilaActual());
        for (int f : filas)
            campos << TBLCampos->Modelo()->Texto(f, 0).trimmed();
    }
    const QString sql = ::ArmarSQL(tipo, TablaActual(), campos, *Sesion().conexion);
    // An empty result leaves the editor as it was. Otherwise the statement goes to the first tab
    // and the focus moves to Ejecutar, ready to run it.
    if (sql.isEmpty()) return;
    TXTSentencia->setPlainText(sql);
    SSTab1->setCurrentIndex(0);
    CMDEjecutar->setFocus();
}

void FRMConsultaSQL::AgregarTablaIdioma() {
    const QString titulo = QStringLiteral("Agregar Campos");
    Interaccion& port = Sesion().Port();
    // The button stays disabled until the question and the work are over, so a second click cannot
    // start the job again.
    CMDAgregarIdioma->setEnabled(false);
    if (port.Pregunta(QStringLiteral("                 !!! IMPORTANTE !!!\n\n"
                                     "Esta seguro que desea agregar los campos a la base de datos.\n\n"),
                      titulo, false)) {
        port.RelojArena(true);
        const bool creada = CreaTablaIdioma(Sesion().ConexionPrincipal());
        port.RelojArena(false);
        // A statement that failed was shown with its error: the process did not end well.
        if (creada) port.Mensaje(QStringLiteral("Proceso Terminado."), Icono::Informacion, titulo);
        // The table list is reloaded after any confirmed run, successful or not, because some
        // statements may have run.
        CargoTablas();
    }
    CMDAgregarIdioma->setEnabled(true);
}
