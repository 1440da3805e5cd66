/*
 * Edits the users file in memory: the users with their change-history dates in a grid, the
 * selected user's fields in a side panel, and that user's permissions as a checkable tree built
 * from nodos_. copia_ holds the whole file. Comando switches the panel into Nuevo or Cambio
 * through Edita, Aplicar hands the panel to AplicaUsuario to change copia_, and only Aceptar
 * writes copia_ back to ruta_. items_ matches nodos_ index for index, so every tree helper moves
 * between a tree item and its permission node by position. Listar prints while processing events,
 * so reject can interrupt it through interrumpir_.
 */
#include "security/forms/FRMPassword.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include "security/ListadoSeguridad.h"
#include "security/Usuarios.h"
#include "ui/forms/Grilla.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Usuarios");

// A zero date gives an empty cell instead of a converted date.
QString FechaHora(Fecha f) {
    return f == 0 ? QString() : FechaADateTime(f).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The length limit is the digit count of maximo, so 9999 allows 4 characters and 99 allows 2; the
// validator also bounds the value to 0..maximo.
QLineEdit* Numero(QWidget* padre, const QString& nombre, int maximo) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(nombre);
    t->setValidator(new QIntValidator(0, maximo, t));
    t->setMaxLength(QString::number(maximo).size());
    return t;
}

} // namespace

FRMPassword::FRMPassword(const MenusVivos& menus, QWidget* parent)
    : Formulario(parent), nodos_(ConstruyeArbolPermisos(menus)) {
    setObjectName(QStringLiteral("FRMPassword"));
    setModal(true);
    setWindowTitle(QStringLiteral("Definición de Usuarios y Contraseñas"));
    ruta_ = RutaArchivoUsuarios(Sesion().DirectorioEmpresa);

    TXTMinimo = Numero(this, QStringLiteral("TXTMinimo"), 99);
    TXTExpiracion = Numero(this, QStringLiteral("TXTExpiracion"), 9999);
    TXTRepetibles = Numero(this, QStringLiteral("TXTRepetibles"), CantidadHistoria);
    TXTIntentos = Numero(this, QStringLiteral("TXTIntentos"), 99);
    TXTClaveAdmin = CampoClaveNumerica(this, QStringLiteral("TXTClaveAdmin"));
    TXTConfAdmin = CampoClaveNumerica(this, QStringLiteral("TXTConfAdmin"));
    LBLFechaAdmin = new QLabel(this);
    LBLFechaAdmin->setObjectName(QStringLiteral("LBLFechaAdmin"));
    CHKInhabilitar =
        Casilla(this, QStringLiteral("CHKInhabilitar"),
                QStringLiteral("Inhabilitar momentaneamente el ingreso al sistema para todos los usuarios"));
    LBLUsuarios = new QLabel(this);
    LBLUsuarios->setObjectName(QStringLiteral("LBLUsuarios"));
    Tabla = new Grilla(this);
    Tabla->setObjectName(QStringLiteral("Tabla"));
    // The grid gets 2 + CantidadHistoria columns, the same count as the arrays LlenaGrilla fills.
    std::vector<GrillaModelo::Columna> columnas{{QStringLiteral("Usuario")}, {QStringLiteral("Fecha Alta")}};
    for (int i = 1; i <= CantidadHistoria; ++i)
        columnas.emplace_back(QStringLiteral("Cambio %1").arg(i));
    Tabla->DefineColumnas(std::move(columnas));
    Tabla->layout = QStringLiteral("Usuarios");
    // The filter on the grid's view feeds the key shortcuts in eventFilter.
    Tabla->Vista()->installEventFilter(this);

    TXTNombre = new QLineEdit(this);
    TXTNombre->setObjectName(QStringLiteral("TXTNombre"));
    TXTNombre->setMaxLength(8);
    TXTNivel = Numero(this, QStringLiteral("TXTNivel"), 9);
    TXTClave = CampoClaveNumerica(this, QStringLiteral("TXTClave"));
    TXTConfirmacion = CampoClaveNumerica(this, QStringLiteral("TXTConfirmacion"));
    // The placeholder shows that an empty password field means the password is left as it is.
    for (QLineEdit* t : {TXTClaveAdmin, TXTConfAdmin, TXTClave, TXTConfirmacion})
        t->setPlaceholderText(QStringLiteral("(sin cambios)"));
    LBLFechaClave = new QLabel(this);
    LBLFechaClave->setObjectName(QStringLiteral("LBLFechaClave"));
    CHKDebeCambiar =
        Casilla(this, QStringLiteral("CHKDebeCambiar"),
                QStringLiteral("El usuario debe cambiar la contraseña en el siguiente ingreso al sistema"));
    CHKNoPuedeCambiar = Casilla(this, QStringLiteral("CHKNoPuedeCambiar"),
                                QStringLiteral("El usuario no puede cambiar la contraseña"));
    CHKNuncaExpira =
        Casilla(this, QStringLiteral("CHKNuncaExpira"), QStringLiteral("La contraseña nunca expira"));
    CHKInhabilitado =
        Casilla(this, QStringLiteral("CHKInhabilitado"), QStringLiteral("Usuario inhabilitado"));
    Arbol = new QTreeWidget(this);
    Arbol->setObjectName(QStringLiteral("Arbol"));
    Arbol->setHeaderHidden(true);
    Arbol->setContextMenuPolicy(Qt::CustomContextMenu);
    Arbol->installEventFilter(this);
    CMDAplicar = Boton(this, QStringLiteral("CMDAplicar"), QStringLiteral("A&plicar"));
    CMDCancelarUsuario = Boton(this, QStringLiteral("CMDCancelarUsuario"), QStringLiteral("Ca&ncelar"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    LBLListado = new QLabel(QStringLiteral("Listando... (Cancelar lo interrumpe)"), this);
    LBLListado->setObjectName(QStringLiteral("LBLListado"));
    LBLListado->hide();

    auto* politicas = new QGridLayout;
    const std::pair<const char*, QWidget*> filas[] = {
        {"Nº mínimo de dígitos en contraseñas", TXTMinimo},
        {"Nº Días de expiración (0 no expiran)", TXTExpiracion},
        {"Nº de contraseñas no repetibles", TXTRepetibles},
        {"Nº de intentos de ingreso permitidos", TXTIntentos},
        {"Contraseña de Admin.", TXTClaveAdmin},
        {"Conf.", TXTConfAdmin},
    };
    int f = 0;
    for (const auto& [texto, campo] : filas) {
        // Label names come from field names, so "TXTMinimo".mid(3) gives "LBLMinimo".
        politicas->addWidget(Etiqueta(this, QStringLiteral("LBL") + campo->objectName().mid(3),
                                      QString::fromUtf8(texto), campo),
                             f, 0);
        politicas->addWidget(campo, f++, 1);
    }
    politicas->addWidget(
        Nombrado(new QLabel(QStringLiteral("Fecha"), this), QStringLiteral("LBLTitFechaAdmin")), f, 0);
    politicas->addWidget(LBLFechaAdmin, f++, 1);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(LBLUsuarios);
    izquierda->addWidget(Tabla, 1);
    izquierda->addLayout(politicas);
    izquierda->addWidget(CHKInhabilitar);

    auto* usuario = new QGridLayout;
    const std::pair<const char*, QWidget*> campos[] = {{"Nombre", TXTNombre},
                                                       {"Nivel", TXTNivel},
                                                       {"Contraseña", TXTClave},
                                                       {"Confirmación", TXTConfirmacion}};
    f = 0;
    for (const auto& [texto, campo] : campos) {
        usuario->addWidget(Etiqueta(this, QStringLiteral("LBL") + campo->objectName().mid(3),
                                    QString::fromUtf8(texto), campo),
                           f, 0);
        usuario->addWidget(campo, f++, 1);
    }
    usuario->addWidget(Nombrado(new QLabel(QStringLiteral("Fecha de la contraseña"), this),
                                QStringLiteral("LBLTitFechaClave")),
                       f, 0);
    usuario->addWidget(LBLFechaClave, f++, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(usuario);
    for (QCheckBox* c : {CHKDebeCambiar, CHKNoPuedeCambiar, CHKNuncaExpira, CHKInhabilitado})
        derecha->addWidget(c);
    derecha->addWidget(Arbol, 1);
    auto* aplicar = new QHBoxLayout;
    aplicar->addStretch();
    aplicar->addWidget(CMDAplicar);
    aplicar->addWidget(CMDCancelarUsuario);
    derecha->addLayout(aplicar);
    auto* paneles = new QHBoxLayout;
    paneles->addLayout(izquierda, 3);
    paneles->addLayout(derecha, 2);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(paneles, 1);
    principal->addWidget(LBLListado);
    principal->addLayout(botones.fila);

    // textEdited fires only on user edits, so the setText here does not re-enter this lambda. The
    // cursor is restored because setText moves it to the end.
    connect(TXTNombre, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = TXTNombre->cursorPosition();
        TXTNombre->setText(t.toUpper());
        TXTNombre->setCursorPosition(cursor);
    });
    // Row changes refresh the panel only while navigating, so an edit in progress is not
    // overwritten.
    connect(Tabla->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (modo_ == ModoPanel::Navegando) MuestraUsuario();
    });
    connect(Tabla, &Grilla::dobleClic, this, [this] { Comando(QStringLiteral("M")); });
    connect(Tabla, &Grilla::menuRegistro, this, &FRMPassword::MenuGrilla);
    connect(Arbol, &QWidget::customContextMenuRequested, this, &FRMPassword::MenuArbol);
    connect(CMDAplicar, &QPushButton::clicked, this, &FRMPassword::Aplicar);
    // Canceling a user edit returns to navigation and reloads the selected user's stored values
    // over the panel.
    connect(CMDCancelarUsuario, &QPushButton::clicked, this, [this] {
        Edita(ModoPanel::Navegando);
        MuestraUsuario();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMPassword::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMPassword::reject);

    ConstruyeArbol();
    // Without a connection nothing is read and no message appears. On a failed read the message is
    // shown and the form still opens with whatever copia_ holds.
    if (Sesion().conexion && CargaCopiaUsuarios(ruta_, *Sesion().conexion, copia_) != EstadoArchivo::Correcto)
        Sesion().Port().Mensaje(QStringLiteral("Error al leer el archivo de usuarios"), Icono::Error,
                                windowTitle());
    const CabeceraUsuarios& c = copia_.cabecera;
    TXTMinimo->setText(QString::number(c.minimoDigitos));
    TXTExpiracion->setText(QString::number(c.diasExpiracion));
    TXTRepetibles->setText(QString::number(c.historia));
    TXTIntentos->setText(QString::number(c.intentos));
    LBLFechaAdmin->setText(FechaDiaMesAnio(c.fechaClaveAdmin));
    CHKInhabilitar->setChecked(c.ingresoInhabilitado);
    // The saved grid configuration is read before the first fill.
    Tabla->LeeConfiguracionGrilla();
    LlenaGrilla();
    Edita(ModoPanel::Navegando);
    MuestraUsuario();
    resize(1000, 640);
}

// A child's parent must appear earlier in nodos_, since items_[n.padre] must already exist. Menu
// nodes get no checkbox.
void FRMPassword::ConstruyeArbol() {
    for (size_t i = 0; i < nodos_.size(); ++i) {
        const NodoPermiso& n = nodos_[i];
        auto* item = n.padre < 0 ? new QTreeWidgetItem(Arbol) : new QTreeWidgetItem(items_[size_t(n.padre)]);
        item->setText(0, n.caption);
        item->setData(0, Qt::UserRole, n.clave);
        if (n.tipo != NodoPermiso::Tipo::Menu) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
        items_.push_back(item);
    }
}

// Linear search that returns the item of the first node with that key, or nullptr.
QTreeWidgetItem* FRMPassword::Nodo(const QString& clave) const {
    for (size_t i = 0; i < nodos_.size(); ++i)
        if (nodos_[i].clave == clave) return items_[i];
    return nullptr;
}

// Menu nodes are always reported false, whatever their display state.
std::vector<bool> FRMPassword::Estado() const {
    std::vector<bool> e(nodos_.size(), false);
    for (size_t i = 0; i < nodos_.size(); ++i)
        e[i] = nodos_[i].tipo != NodoPermiso::Tipo::Menu && items_[i]->checkState(0) == Qt::Checked;
    return e;
}

// estado must hold one entry per node; entries for Menu nodes are ignored.
void FRMPassword::FijaEstado(const std::vector<bool>& estado) {
    for (size_t i = 0; i < nodos_.size(); ++i)
        if (nodos_[i].tipo != NodoPermiso::Tipo::Menu)
            items_[i]->setCheckState(0, estado[i] ? Qt::Checked : Qt::Unchecked);
}

void FRMPassword::LlenaGrilla() {
    // The selection is kept by name, not by row, because reloading can shift rows; a removed user
    // leaves no match.
    const QString actual = Seleccionado();
    // The array is column-major: index 0 holds names, 1 holds creation dates, and 2 onward hold
    // one history date per column.
    std::vector<QStringList> arreglo(size_t(2 + CantidadHistoria));
    for (const EntradaUsuario& e : copia_.entradas) {
        const RegistroUsuario& r = e.registro;
        arreglo[0] << r.nombre;
        arreglo[1] << FechaHora(r.fechaAlta);
        for (int i = 0; i < CantidadHistoria; ++i)
            arreglo[size_t(2 + i)] << FechaHora(r.fechasHistoria[size_t(i)]);
    }
    Tabla->CargaArreglo(std::move(arreglo));
    ElijeUsuario(actual);
    LBLUsuarios->setText(QStringLiteral("Usuarios: ") + QString::number(copia_.entradas.size()));
}

// Only the first row with that name is selected; with no match the current row is left unchanged.
void FRMPassword::ElijeUsuario(const QString& nombre) {
    const GrillaModelo& m = *Tabla->Modelo();
    for (int fila = 0; fila < m.rowCount(); ++fila)
        if (m.Texto(fila, 0) == nombre) return Tabla->FijaFilaActual(fila);
}

QString FRMPassword::Seleccionado() const {
    const int fila = Tabla->FilaActual();
    return fila < 0 ? QString() : Tabla->Modelo()->Texto(fila, 0);
}

void FRMPassword::MuestraUsuario() {
    // With no selection or an unknown name the panel shows defaults: level 9, must change the
    // password, and no permissions. The level is clamped, so "0" or an empty string (toInt gives
    // 0) shows 1 and "12" shows 9.
    const int i = copia_.Indice(Seleccionado());
    const RegistroUsuario vacio;
    const EntradaUsuario* e = i < 0 ? nullptr : &copia_.entradas[size_t(i)];
    const RegistroUsuario& r = e ? e->registro : vacio;
    TXTNombre->setText(r.nombre);
    TXTNivel->setText(e ? QString::number(std::clamp(r.nivel.toInt(), 1, 9)) : QStringLiteral("9"));
    TXTClave->clear();
    TXTConfirmacion->clear();
    LBLFechaClave->setText(FechaDiaMesAnio(r.fechaClave));
    CHKDebeCambiar->setChecked(e ? r.debeCambiar : true);
    CHKNoPuedeCambiar->setChecked(r.noPuedeCambiar);
    CHKNuncaExpira->setChecked(r.nuncaExpira);
    CHKInhabilitado->setChecked(r.inhabilitado);
    FijaEstado(e ? EstadoNodos(nodos_, r.permisos, e->bloqueos) : std::vector<bool>(nodos_.size(), false));
}

void FRMPassword::Edita(ModoPanel modo) {
    modo_ = modo;
    const bool editando = modo != ModoPanel::Navegando;
    CMDAplicar->setEnabled(editando);
    CMDCancelarUsuario->setEnabled(editando);
    CMDAceptar->setEnabled(!editando);
    CMDCancelar->setEnabled(!editando);
    Tabla->setEnabled(!editando);
    // The super user is detected from the panel's name text, so the panel must already show the
    // user when Cambio is entered. That user's level stays locked.
    const bool super = modo == ModoPanel::Cambio && TXTNombre->text().trimmed() == UsuarioSuper;
    TXTNombre->setEnabled(modo == ModoPanel::Nuevo);
    TXTNivel->setEnabled(editando && !super);
    for (QWidget* w :
         std::initializer_list<QWidget*>{TXTClave, TXTConfirmacion, CHKDebeCambiar, CHKNoPuedeCambiar,
                                         CHKNuncaExpira, CHKInhabilitado, Arbol})
        w->setEnabled(editando);
    // A bold tree marks that its checkboxes are currently editable.
    QFont letra = Arbol->font();
    letra.setBold(editando);
    Arbol->setFont(letra);
}

void FRMPassword::Comando(const QString& letra) {
    // Commands are ignored during an edit. copiaDe_ is reset on each call, so only "C" carries a
    // source user into Aplicar.
    if (modo_ != ModoPanel::Navegando) return;
    const QString nombre = Seleccionado();
    copiaDe_.clear();
    if (letra == u"N") {
        // Clearing the current index makes MuestraUsuario show the new-user defaults.
        Tabla->Vista()->setCurrentIndex({});
        MuestraUsuario();
        Edita(ModoPanel::Nuevo);
        TXTNombre->setFocus();
        return;
    }
    // "6" lists every user and needs no selection; every command below requires one.
    if (letra == u"6") return Listar(true);
    if (nombre.isEmpty()) return;
    if (letra == u"5") return Listar(false);
    if (letra == u"C") {
        // Copy keeps the source user's panel values and permissions but blanks the name, and
        // copiaDe_ tells AplicaUsuario which user the copy comes from.
        Edita(ModoPanel::Nuevo);
        copiaDe_ = nombre;
        TXTNombre->clear();
        LBLFechaClave->clear();
        TXTNombre->setFocus();
    } else if (letra == u"M") {
        Edita(ModoPanel::Cambio);
        (nombre == UsuarioSuper ? TXTClave : TXTNivel)->setFocus();
    } else if (letra == u"E") {
        if (nombre == UsuarioSuper) {
            Sesion().Port().Mensaje(QStringLiteral("No se puede borrar el usuario SUPER"), Icono::Exclamacion,
                                    kTitulo);
            return;
        }
        if (!Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea\r\neliminar al Usuario ") +
                                          nombre + u'?',
                                      kTitulo, false))
            return;
        // The deletion affects only copia_; the file changes only when Aceptar writes it.
        if (EliminaUsuario(copia_, nombre) == Eliminacion::NoExiste)
            Sesion().Port().Mensaje(QStringLiteral("No existe el usuario que desea borrar"),
                                    Icono::Exclamacion, kTitulo);
        LlenaGrilla();
        MuestraUsuario();
    }
}

void FRMPassword::Aplicar() {
    PanelUsuario p;
    p.nombre = TXTNombre->text();
    p.nivel = TXTNivel->text();
    p.clave = TXTClave->text();
    p.confirmacion = TXTConfirmacion->text();
    p.debeCambiar = CHKDebeCambiar->isChecked();
    p.noPuedeCambiar = CHKNoPuedeCambiar->isChecked();
    p.nuncaExpira = CHKNuncaExpira->isChecked();
    p.inhabilitado = CHKInhabilitado->isChecked();
    p.copiaDe = copiaDe_;
    // The minimum-digit rule is taken from the policy field as currently typed, not from the saved
    // header.
    const QString error = AplicaUsuario(copia_, modo_, p, TXTMinimo->text(), nodos_, Estado());
    if (!error.isEmpty()) {
        Sesion().Port().Mensaje(error, Icono::Informacion, windowTitle());
        (p.nombre.trimmed().isEmpty()  ? TXTNombre
         : p.nivel.trimmed().isEmpty() ? TXTNivel
                                       : TXTClave)
            ->setFocus();
        return;
    }
    Edita(ModoPanel::Navegando);
    LlenaGrilla();
    // The new or changed user is reselected by trimmed name, so the panel shows what was just
    // applied.
    ElijeUsuario(p.nombre.trimmed());
    MuestraUsuario();
    Tabla->setFocus();
}

void FRMPassword::Aceptar() {
    // The admin password is checked first; on error nothing in the header is changed. Empty policy
    // fields below become 0 through toInt.
    const QString error = FijaClaveAdmin(copia_, TXTClaveAdmin->text(), TXTConfAdmin->text());
    if (!error.isEmpty()) {
        Sesion().Port().Mensaje(error, Icono::Error, windowTitle());
        TXTClaveAdmin->setFocus();
        return;
    }
    CabeceraUsuarios& c = copia_.cabecera;
    c.minimoDigitos = TXTMinimo->text().toInt();
    c.diasExpiracion = TXTExpiracion->text().toInt();
    c.historia = TXTRepetibles->text().toInt();
    c.intentos = TXTIntentos->text().toInt();
    c.ingresoInhabilitado = CHKInhabilitar->isChecked();
    // Writing is skipped and reported as failed without a connection; the dialog then stays open
    // with copia_ intact.
    if (!Sesion().conexion || !EscribeCopiaUsuarios(ruta_, copia_, *Sesion().conexion)) {
        Sesion().Port().Mensaje(QStringLiteral("No se pudieron grabar los usuarios."), Icono::Error,
                                windowTitle());
        return;
    }
    accept();
}

void FRMPassword::Listar(bool todos) {
    const QString nombre = Seleccionado();
    std::vector<UsuarioListado> usuarios;
    // The users are collected before the output dialog, so the list reflects copia_ including
    // unsaved changes.
    for (const EntradaUsuario& e : copia_.entradas)
        if (todos || e.registro.nombre == nombre)
            usuarios.push_back({e.registro, EstadoNodos(nodos_, e.registro.permisos, e.bloqueos)});
    TrabajoImpresion t;
    FRMSalida salida(t, {}, Sesion().ConexionPrincipal(), QPrinterInfo::availablePrinterNames(), true, this);
    salida.exec();
    if (!salida.Aceptado()) return;
    // These widgets are disabled while printing because the callback processes events and the
    // dialog stays interactive.
    const QList<QWidget*> paneles{Tabla,       Arbol,         TXTMinimo,    TXTExpiracion, TXTRepetibles,
                                  TXTIntentos, TXTClaveAdmin, TXTConfAdmin, CHKInhabilitar};
    for (QWidget* w : paneles)
        w->setEnabled(false);
    CMDAceptar->hide();
    LBLListado->show();
    listando_ = true;
    interrumpir_ = false;
    AnfitrionGui anfitrion(this);
    RutinasImpresion motor(EntornoDeSesion(&anfitrion));
    // Each callback call processes pending events so Cancel can reach reject, then returns
    // interrumpir_ to stop the listing.
    const bool terminado = ListadoSeguridad(motor, t, nodos_, usuarios, QDateTime::currentDateTime(), [this] {
        QCoreApplication::processEvents();
        return interrumpir_;
    });
    // The form is restored whether the listing finished or was stopped.
    listando_ = false;
    LBLListado->hide();
    CMDAceptar->show();
    for (QWidget* w : paneles)
        w->setEnabled(true);
    Edita(ModoPanel::Navegando);
    // The message appears only for a user interruption; an unfinished listing without one stays
    // silent.
    if (!terminado && interrumpir_)
        Sesion().Port().Mensaje(QStringLiteral("Listado interrumpido por el usuario"), Icono::Informacion,
                                kTitulo);
}

void FRMPassword::reject() {
    // During a listing Cancel only asks and raises interrumpir_; the dialog stays open until
    // Listar returns.
    if (listando_) {
        if (Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea cancelar el listado?"), kTitulo,
                                     false))
            interrumpir_ = true;
        return;
    }
    // Cancel is ignored while a user is being edited; CMDCancelar is disabled then, but Escape
    // still reaches this slot.
    if (modo_ != ModoPanel::Navegando) return;
    // Confirmation is asked only when copia_.aplicada is set.
    if (copia_.aplicada &&
        !Sesion().Port().Pregunta(
            QStringLiteral("Si confirma la opción de Cancelar NO SERAN grabadas las ultimas\n"
                           "modificaciónes realizadas.\n\nEstá seguro que desea Cancelar?"),
            windowTitle(), false))
        return;
    Formulario::reject();
}

void FRMPassword::Rama(bool permitido) {
    QTreeWidgetItem* actual = Arbol->currentItem();
    if (!actual) return;
    std::vector<bool> e = Estado();
    // The current item's position in items_ gives its node index, from which the free function
    // ::Rama returns the indices to set.
    const auto it = std::find(items_.begin(), items_.end(), actual);
    for (int i : ::Rama(nodos_, int(it - items_.begin())))
        e[size_t(i)] = permitido;
    FijaEstado(e);
}

void FRMPassword::Todo(bool permitido) {
    FijaEstado(std::vector<bool>(nodos_.size(), permitido));
}

void FRMPassword::ValoresAnteriores() {
    const int i = copia_.Indice(Seleccionado());
    // The saved file is reread into a separate copy, and only the selected user's permissions are
    // put back into the tree. copia_ and the other panel fields stay as they are, and any failure
    // leaves the tree unchanged.
    if (i < 0 || !Sesion().conexion) return;
    CopiaUsuarios leida;
    if (CargaCopiaUsuarios(ruta_, *Sesion().conexion, leida) != EstadoArchivo::Correcto) return;
    const int j = leida.Indice(Seleccionado());
    if (j < 0) return;
    const EntradaUsuario& e = leida.entradas[size_t(j)];
    FijaEstado(EstadoNodos(nodos_, e.registro.permisos, e.bloqueos));
}

void FRMPassword::MenuGrilla() {
    if (modo_ != ModoPanel::Navegando) return;
    const QString nombre = Seleccionado();
    QMenu m(this);
    m.addAction(QStringLiteral("Nuevo"), this, [this] { Comando(QStringLiteral("N")); });
    m.addAction(QStringLiteral("Eliminar"), this, [this] {
         Comando(QStringLiteral("E"));
     })->setEnabled(!nombre.isEmpty() && nombre != UsuarioSuper);
    m.addAction(QStringLiteral("Modificar"), this, [this] {
         Comando(QStringLiteral("M"));
     })->setEnabled(!nombre.isEmpty());
    m.addAction(QStringLiteral("Copiar"), this, [this] {
         Comando(QStringLiteral("C"));
     })->setEnabled(!nombre.isEmpty());
    m.addAction(QStringLiteral("Listar"), this, [this] {
         Comando(QStringLiteral("5"));
     })->setEnabled(!nombre.isEmpty());
    m.addAction(QStringLiteral("Listar Todos"), this, [this] { Comando(QStringLiteral("6")); });
    m.exec(QCursor::pos());
}

void FRMPassword::MenuArbol(const QPoint& punto) {
    // The tree menu opens only while a user is being edited.
    if (modo_ == ModoPanel::Navegando) return;
    const bool nodo = Arbol->currentItem() != nullptr;
    QMenu m(this);
    m.addAction(QStringLiteral("&Habilitar Rama"), this, [this] { Rama(true); })->setEnabled(nodo);
    m.addAction(QStringLiteral("&Deshabilitar Rama"), this, [this] { Rama(false); })->setEnabled(nodo);
    m.addAction(QStringLiteral("Valores &Anteriores"), this, &FRMPassword::ValoresAnteriores);
    m.addAction(QStringLiteral("Habilitar &Todo"), this, [this] { Todo(true); });
    m.addAction(QStringLiteral("De&shabilitar Todo"), this, [this] { Todo(false); });
    m.exec(Arbol->viewport()->mapToGlobal(punto));
}

bool FRMPassword::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return Formulario::eventFilter(objeto, evento);
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (objeto == Tabla->Vista()) {
        // Enter opens the selected user for editing, or starts a new user when nothing is
        // selected. Minus, period and the copy shortcut map to the N, E and C commands below.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Comando(Seleccionado().isEmpty() ? QStringLiteral("N") : QStringLiteral("M"));
            return true;
        }
        if (k->key() == Qt::Key_Minus) return Comando(QStringLiteral("N")), true;
        if (k->key() == Qt::Key_Period) return Comando(QStringLiteral("E")), true;
        if (k->matches(QKeySequence::Copy)) return Comando(QStringLiteral("C")), true;
    }
    // On the tree, minus and period enable or disable the current branch, but only while editing.
    if (objeto == Arbol && modo_ != ModoPanel::Navegando) {
        if (k->key() == Qt::Key_Minus) return Rama(true), true;
        if (k->key() == Qt::Key_Period) return Rama(false), true;
    }
    return Formulario::eventFilter(objeto, evento);
}
