/*
 * Edits the database section of the configuration file of a company chosen on the first tab; the
 * second tab shows that section. Picking a company reads its file into the form through Muestra.
 * Valores reads the form back over the values last shown, so fields that have no control keep what
 * was read. Changing the product applies that product's settings to the current values and shows
 * them again, and cargando_ keeps that redisplay from applying them twice. Habilita sets what is
 * editable from the product, the security box and the current tab.
 */
#include "app/forms/FRMConfigurarBaseIni.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include "ui/forms/Controles.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Every text field of the editor tab is made here, parented to that tab's widget and given its
// object name.
QLineEdit* Campo(QWidget* padre, const QString& nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    return t;
}

} // namespace

FRMConfigurarBaseIni::FRMConfigurarBaseIni(QWidget* parent) : Formulario(parent) {
    const ContextoSesion& s = Sesion();
    setObjectName(QStringLiteral("FRMConfigurarBaseIni"));
    setModal(true);
    setWindowTitle(QStringLiteral("Configurar ") + s.ArchivoBaseIni);

    Pestanias = new QTabWidget(this);
    Pestanias->setObjectName(QStringLiteral("Pestanias"));
    LSTEmpresas = new QTreeWidget(this);
    LSTEmpresas->setObjectName(QStringLiteral("LSTEmpresas"));
    LSTEmpresas->setHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Directorio")});
    LSTEmpresas->setRootIsDecorated(false);
    Pestanias->addTab(LSTEmpresas, QStringLiteral("Empresas"));

    auto* archivo = new QWidget(this);
    CMBBase = new QComboBox(archivo);
    CMBBase->setObjectName(QStringLiteral("CMBBase"));
    // The combo offers the products from ProductosEditor in their order; Muestra adds any stored
    // product that is missing from them.
    for (const ProductoEditor& p : ProductosEditor())
        CMBBase->addItem(p.nombre);
    TXTArchivo = Campo(archivo, QStringLiteral("TXTArchivo"));
    CMDArchivo = Boton(archivo, QStringLiteral("CMDArchivo"), QStringLiteral("...."));
    TXTServidor = Campo(archivo, QStringLiteral("TXTServidor"));
    TXTProveedor = Campo(archivo, QStringLiteral("TXTProveedor"));
    TXTUsuario = Campo(archivo, QStringLiteral("TXTUsuario"));
    TXTConexion = Campo(archivo, QStringLiteral("TXTConexion"));
    CHKCursor = Casilla(archivo, QStringLiteral("CHKCursor"), QStringLiteral("Cursores del servidor"));
    CHKCursorDatos = Casilla(archivo, QStringLiteral("CHKCursorDatos"),
                             QStringLiteral("Cursores del servidor en las grillas"));
    TXTComodin = Campo(archivo, QStringLiteral("TXTComodin"));
    TXTFecha = Campo(archivo, QStringLiteral("TXTFecha"));
    TXTConcatenacion = Campo(archivo, QStringLiteral("TXTConcatenacion"));
    TXTFormatoFecha = Campo(archivo, QStringLiteral("TXTFormatoFecha"));
    TXTBorrado = Campo(archivo, QStringLiteral("TXTBorrado"));
    TXTComodinDatos = Campo(archivo, QStringLiteral("TXTComodinDatos"));
    TXTFechaDatos = Campo(archivo, QStringLiteral("TXTFechaDatos"));
    TXTConcatenacionDatos = Campo(archivo, QStringLiteral("TXTConcatenacionDatos"));
    TXTFormatoFechaDatos = Campo(archivo, QStringLiteral("TXTFormatoFechaDatos"));
    CHKTransacciones = Casilla(archivo, QStringLiteral("CHKTransacciones"), QStringLiteral("Transacciones"));
    CHKSeguridad =
        Casilla(archivo, QStringLiteral("CHKSeguridad"),
                QStringLiteral("Seguridad a nivel de Usuario, solo para Access (Archivo de Seguridad "
                               "System.mdw)"));
    TXTSeguridad = Campo(archivo, QStringLiteral("TXTSeguridad"));
    TXTClaveAdmin = CampoClave(archivo, QStringLiteral("TXTClaveAdmin"));
    CMDProbar = Boton(archivo, QStringLiteral("CMDProbar"), QStringLiteral("Probar conexión"));

    auto* filaArchivo = new QHBoxLayout;
    filaArchivo->addWidget(TXTArchivo);
    filaArchivo->addWidget(CMDArchivo);
    auto* formulario = new QFormLayout(archivo);
    formulario->addRow(QStringLiteral("Base"), CMBBase);
    formulario->addRow(Nombrado(new QLabel(QStringLiteral("Archivo"), archivo), QStringLiteral("LBLArchivo")),
                       filaArchivo);
    formulario->addRow(QStringLiteral("Servidor"), TXTServidor);
    formulario->addRow(QStringLiteral("Proveedor"), TXTProveedor);
    formulario->addRow(QStringLiteral("Usuario"), TXTUsuario);
    formulario->addRow(QStringLiteral("Conexión"), TXTConexion);
    formulario->addRow(CHKCursor);
    // The four convention fields share one row, whose layout the lambda builds in place and
    // returns at once.
    formulario->addRow(
        Nombrado(new QLabel(QStringLiteral("Comodín / Fecha / Concatenación / Formato"), archivo),
                 QStringLiteral("LBLConvenciones")),
        [&] {
            auto* f = new QHBoxLayout;
            for (QLineEdit* t : {TXTComodin, TXTFecha, TXTConcatenacion, TXTFormatoFecha})
                f->addWidget(t);
            return f;
        }());
    formulario->addRow(QStringLiteral("Borrado"), TXTBorrado);
    formulario->addRow(CHKCursorDatos);
    formulario->addRow(
        Nombrado(new QLabel(QStringLiteral("Grillas: Comodín / Fecha / Concatenación / Formato"), archivo),
                 QStringLiteral("LBLConvencionesDatos")),
        [&] {
            auto* f = new QHBoxLayout;
            for (QLineEdit* t : {TXTComodinDatos, TXTFechaDatos, TXTConcatenacionDatos, TXTFormatoFechaDatos})
                f->addWidget(t);
            return f;
        }());
    formulario->addRow(CHKTransacciones);
    formulario->addRow(CHKSeguridad);
    formulario->addRow(QStringLiteral("Archivo de Seguridad"), TXTSeguridad);
    formulario->addRow(QStringLiteral("Contraseña de Admin."), TXTClaveAdmin);
    auto* filaProbar = new QHBoxLayout;
    filaProbar->addWidget(CMDProbar);
    filaProbar->addStretch();
    formulario->addRow(filaProbar);
    // The editor is tab index 1; Habilita, the double-click handler and Aceptar all depend on that
    // index.
    Pestanias->addTab(archivo, s.ArchivoBaseIni);

    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Pestanias, 1);
    principal->addLayout(botones.fila);

    // Companies come from the system directory and the registry value Varios/Empresa. filas_ keeps
    // them in the same order as the tree rows, which Directorio relies on to map a row back to its
    // company.
    const ListaEmpresas lista = LeeListaEmpresas(
        s.DirectorioSistema, LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Empresa")));
    filas_ = lista.filas;
    for (const FilaEmpresa& f : filas_)
        new QTreeWidgetItem(LSTEmpresas, {f.nombre, DirectorioDeFila(f.directorio, s.DirectorioSistema)});
    // Rows read before the error are still listed, and the error is reported as a message.
    if (!lista.error.isEmpty()) Sesion().Port().Mensaje(lista.error, Icono::Error, windowTitle());

    // The connections are made before the first row is selected, so that selection already loads
    // its values.
    connect(LSTEmpresas, &QTreeWidget::currentItemChanged, this, &FRMConfigurarBaseIni::MuestraEmpresa);
    connect(LSTEmpresas, &QTreeWidget::itemDoubleClicked, this, [this] { Pestanias->setCurrentIndex(1); });
    connect(Pestanias, &QTabWidget::currentChanged, this, &FRMConfigurarBaseIni::Habilita);
    connect(CMBBase, &QComboBox::currentTextChanged, this, &FRMConfigurarBaseIni::EligeProducto);
    connect(CHKSeguridad, &QCheckBox::toggled, this, &FRMConfigurarBaseIni::Habilita);
    connect(CMDArchivo, &QPushButton::clicked, this, &FRMConfigurarBaseIni::BuscaArchivo);
    connect(CMDProbar, &QPushButton::clicked, this, &FRMConfigurarBaseIni::Probar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConfigurarBaseIni::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMConfigurarBaseIni::reject);
    // With an empty list no company is selected, Directorio stays empty and the fields stay blank.
    if (LSTEmpresas->topLevelItemCount() > 0) LSTEmpresas->setCurrentItem(LSTEmpresas->topLevelItem(0));
    Habilita();
    resize(760, 560);
}

QString FRMConfigurarBaseIni::Directorio() const {
    // The tree's index of the current row doubles as the index into filas_. No current row gives
    // -1 and an empty result.
    const int i = LSTEmpresas->indexOfTopLevelItem(LSTEmpresas->currentItem());
    return i < 0 ? QString() : DirectorioDeFila(filas_[size_t(i)].directorio, Sesion().DirectorioSistema);
}

void FRMConfigurarBaseIni::MuestraEmpresa() {
    // With no company selected, the form is left as it is.
    if (Directorio().isEmpty()) return;
    Muestra(LeeValoresBaseIni(Directorio() + Sesion().ArchivoBaseIni));
    // Muestra does not fill the admin password; clearing it keeps one company's password from
    // being sent with another's.
    TXTClaveAdmin->clear();
}

void FRMConfigurarBaseIni::Muestra(const ValoresBaseIni& v) {
    // Setting the combo text fires currentTextChanged. cargando_ makes EligeProducto ignore that
    // signal, so stored values are not replaced by the product's settings.
    cargando_ = true;
    // The whole set is kept so Valores can start from it and keep every field the form has no
    // control for.
    valores_ = v;
    if (CMBBase->findText(v.base) < 0) CMBBase->addItem(v.base); // a stored product the list does not offer
    // On a non-editable combo, setCurrentText only selects an existing item, which is why a
    // missing product is added first.
    CMBBase->setCurrentText(v.base);
    TXTArchivo->setText(v.archivo);
    TXTServidor->setText(v.servidor);
    TXTProveedor->setText(v.proveedor);
    TXTUsuario->setText(v.usuario);
    TXTConexion->setText(v.conexion);
    CHKCursor->setChecked(v.cursorServidor);
    CHKCursorDatos->setChecked(v.cursorServidorDatos);
    TXTComodin->setText(v.principal.Comodin);
    TXTFecha->setText(v.principal.DelimitadorFecha);
    TXTConcatenacion->setText(v.principal.Concatenacion);
    TXTFormatoFecha->setText(v.principal.FormatoFecha);
    TXTBorrado->setText(v.principal.SentenciaBorrado);
    TXTComodinDatos->setText(v.grilla.Comodin);
    TXTFechaDatos->setText(v.grilla.DelimitadorFecha);
    TXTConcatenacionDatos->setText(v.grilla.Concatenacion);
    TXTFormatoFechaDatos->setText(v.grilla.FormatoFecha);
    CHKTransacciones->setChecked(v.transacciones);
    CHKSeguridad->setChecked(v.seguridad);
    TXTSeguridad->setText(v.archivoSeguridad);
    cargando_ = false;
    // The enabled states follow the product just shown, which may differ from the previous one.
    Habilita();
}

ValoresBaseIni FRMConfigurarBaseIni::Valores() const {
    // Starting from valores_ keeps the fields that have no control; every field that has a control
    // is overwritten from the form.
    ValoresBaseIni v = valores_;
    v.base = CMBBase->currentText();
    v.archivo = TXTArchivo->text();
    v.servidor = TXTServidor->text();
    v.proveedor = TXTProveedor->text();
    v.usuario = TXTUsuario->text();
    v.conexion = TXTConexion->text();
    v.cursorServidor = CHKCursor->isChecked();
    v.cursorServidorDatos = CHKCursorDatos->isChecked();
    v.principal = {TXTComodin->text(), TXTFecha->text(), TXTConcatenacion->text(), TXTFormatoFecha->text(),
                   TXTBorrado->text()};
    // The grid section takes its deletion sentence from the same TXTBorrado field as the principal
    // section. Muestra fills that field only from the principal section.
    v.grilla = {TXTComodinDatos->text(), TXTFechaDatos->text(), TXTConcatenacionDatos->text(),
                TXTFormatoFechaDatos->text(), TXTBorrado->text()};
    v.transacciones = CHKTransacciones->isChecked();
    v.seguridad = CHKSeguridad->isChecked();
    v.archivoSeguridad = TXTSeguridad->text();
    return v;
}

void FRMConfigurarBaseIni::EligeProducto() {
    // This returns early while Muestra is loading values, including during the Muestra call this
    // method makes itself.
    if (cargando_) return;
    // The product's settings are applied to the form's current values, not to the stored ones. The
    // result is then shown and becomes valores_.
    ValoresBaseIni v = Valores();
    AplicaProducto(ProductoEditorDe(CMBBase->currentText()), v);
    Muestra(v);
}

void FRMConfigurarBaseIni::Habilita() {
    const ProductoEditor p = ProductoEditorDe(CMBBase->currentText());
    for (QWidget* w : std::initializer_list<QWidget*>{TXTArchivo, TXTServidor, TXTProveedor, TXTUsuario,
                                                      TXTConexion, CHKCursor, CHKCursorDatos, CMDProbar})
        w->setEnabled(!p.sinConexion);
    CMDArchivo->setEnabled(p.buscaArchivo);
    CHKSeguridad->setEnabled(p.seguridad);
    // The security file can be edited only when the product supports security and the box is
    // checked; toggling the box calls this method again.
    TXTSeguridad->setEnabled(p.seguridad && CHKSeguridad->isChecked());
    // Saving works only from the editor tab, so the list tab never saves a company whose values it
    // has not shown.
    CMDAceptar->setEnabled(Pestanias->currentIndex() == 1);
}

void FRMConfigurarBaseIni::BuscaArchivo() {
    const ProductoEditor p = ProductoEditorDe(CMBBase->currentText());
    const QString elegido =
        QFileDialog::getOpenFileName(this, QStringLiteral("Archivo"), Directorio(), p.filtroArchivo);
    // A cancelled dialog returns an empty name and leaves the field unchanged. A chosen file is
    // stored through ArchivoRelativo, against the company directory.
    if (!elegido.isEmpty()) TXTArchivo->setText(ArchivoRelativo(elegido, Directorio()));
}

void FRMConfigurarBaseIni::Aceptar() {
    // GrabaValoresBaseIni receives the typed admin password along with the form's values and
    // reports one of three outcomes.
    switch (GrabaValoresBaseIni(Directorio(), Sesion().ArchivoBaseIni, Valores(), TXTClaveAdmin->text())) {
    case GrabacionBaseIni::ClaveIncorrecta:
        Sesion().Port().Mensaje(QStringLiteral("Contraseña incorrecta"), Icono::Exclamacion, windowTitle());
        // After a wrong password the form stays as it is, and the focus goes back to the password
        // field.
        TXTClaveAdmin->setFocus();
        return;
    case GrabacionBaseIni::NoGrabada:
        Sesion().Port().Mensaje(QStringLiteral("No se pudo grabar ") + Directorio() + Sesion().ArchivoBaseIni,
                                Icono::Error, windowTitle());
        return;
    case GrabacionBaseIni::Grabada:
        break;
    }
    // After a save, the password is cleared and the list tab is shown again, which also disables
    // Aceptar through Habilita.
    TXTClaveAdmin->clear();
    Pestanias->setCurrentIndex(0);
}

void FRMConfigurarBaseIni::Probar() {
    Interaccion& port = Sesion().Port();
    // The test uses the values on the form, saved or not, for the selected company.
    switch (PruebaConexionBaseIni(Directorio(), Sesion().ArchivoBaseIni, Valores())) {
    case PruebaConexion::Correcta:
        port.Mensaje(QStringLiteral("La conexión con la base de datos se estableció correctamente."),
                     Icono::Informacion, windowTitle());
        break;
    case PruebaConexion::LoginRechazado:
        port.Mensaje(QStringLiteral("La base de datos rechazó el usuario o la contraseña guardada."),
                     Icono::Exclamacion, windowTitle());
        break;
    case PruebaConexion::Fallida:
        port.Mensaje(QStringLiteral("No se pudo establecer la conexión con la base de datos."), Icono::Error,
                     windowTitle());
        break;
    }
}
