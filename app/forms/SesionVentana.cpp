#include "app/forms/SesionVentana.h"
#include "app/ArbolMenu.h"
#include "app/forms/AreaPrincipal.h"
#include "app/forms/FRMSeleccionEmpresa.h"
#include "app/forms/MDIMenuPrincipal.h"
#include "data/ContextoSesion.h"
#include "data/forms/FRMBDPassword.h"
#include "security/ArchivoUsuarios.h"
#include "security/Permisos.h"
#include "security/forms/FRMLogin.h"
#include "ui/forms/ColorGuardado.h"
#include "ui/forms/RutinasGenerales.h"
#include <QAction>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The menus HabilitaMenus opens, in its order.
const char* const kMenusDeSesion[] = {
    "Cuentas",     "Asientos",     "Listados", "Cierres", "Ajte. por Inflación",
    "Activo Fijo", "Complementos", "Opciones"};

QPixmap ImagenParaguay() {
    // A 240 by 150 picture made of three 50-pixel horizontal bands and two rings of radius 20 and
    // 8, centred at (120,75).
    QPixmap p(240, 150);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor colores[] = {QColor(0xd5, 0x2b, 0x1e), Qt::white, QColor(0x00, 0x38, 0xa8)};
    for (int i = 0; i < 3; ++i)
        g.fillRect(0, i * 50, 240, 50, colores[i]);
    g.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 3));
    g.setBrush(Qt::NoBrush);
    g.drawEllipse(QPoint(120, 75), 20, 20);
    g.setPen(QPen(QColor(0xf9, 0xa8, 0x25), 2));
    g.drawEllipse(QPoint(120, 75), 8, 8);
    return p;
}
} // namespace

SesionVentana::SesionVentana(MDIMenuPrincipal* ventana) : QObject(ventana), ventana_(ventana) {
    connect(ventana_, &MDIMenuPrincipal::ArchivoElegido, this, &SesionVentana::Archivo);
    connect(ventana_, &MDIMenuPrincipal::Cerrando, this, [] { CierraSesion(); });
    // The filter sits on the viewport, where the background is, so right clicks land on it.
    ventana_->Area()->viewport()->installEventFilter(this);
    // Ctrl+I with no form open stores the main menu's texts.
    ventana_->installEventFilter(this);
    // The users file is read fresh from the current company directory on each call. Any status but
    // Correcto gives an empty list, free records are skipped and names are trimmed.
    ventana_->UsuariosDelArchivo = [] {
        QStringList nombres;
        ArchivoUsuarios a;
        if (LeeArchivoUsuarios(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), a) == EstadoArchivo::Correcto)
            for (const RegistroUsuario& u : a.registros)
                if (!u.Libre()) nombres << u.nombre.trimmed();
        return nombres;
    };
}

void SesionVentana::Archivo(int item) {
    // Only items 1, 6 and 7 are routines, and any other number is ignored.
    switch (item) {
    case 1:
        AbreSesion(*this);
        break;
    case 6:
        CambiaUsuario(*this);
        break;
    case 7:
        CambiaContrasenia(*this);
        break;
    default:
        break;
    }
}

void SesionVentana::EstadoSinEmpresa() {
    ventana_->EstadoSinEmpresa();
    ventana_->MuestraEmpresa({});
    ventana_->MuestraUsuario({});
    // With no company, the panels are cleared and the logo returns.
    ventana_->MuestraLogo(true);
}

void SesionVentana::EligeEmpresa() {
    // Opened with mode 1 as a modal dialog on the stack.
    FRMSeleccionEmpresa f(1, ventana_);
    f.exec();
}

void SesionVentana::MuestraEmpresa() {
    ventana_->MuestraEmpresa(Sesion().EmpresaActual);
}

void SesionVentana::CargaComplementos(const std::vector<Complemento>& items) {
    ventana_->CargaComplementos(items);
}

void SesionVentana::FondoPais(bool paraguay) {
    // The value is stored first because PintaFondo reads the member.
    paraguay_ = paraguay;
    PintaFondo();
}

bool SesionVentana::Login(int accionMenu) {
    return MuestraLogin(accionMenu, ventana_);
}

void SesionVentana::MuestraUsuario() {
    ventana_->MuestraUsuario(Sesion().UsuarioActual);
    ventana_->MuestraLogo(false);
    // The company's translation of the menus, once its settings are loaded.
    if (!Sesion().Parametros.Idioma.trimmed().isEmpty() && Enlaces().traduce) Enlaces().traduce(*ventana_);
}

void SesionVentana::AplicaColor(const QString& color) {
    color_ = color;
    PintaFondo();
}

// A number that is no colour (negative, as the old system colours were) leaves the default.
std::optional<QColor> SesionVentana::ColorUsuarioGuardado() const {
    bool ok = false;
    // For example, "" fails toInt and "-5" is negative, so both give nullopt. "255" is passed to
    // ColorDeNumero.
    const int numero = color_.toInt(&ok);
    if (!ok || numero < 0) return std::nullopt;
    return ColorDeNumero(numero);
}

void SesionVentana::PintaFondo() {
    AreaPrincipal* area = ventana_->Area();
    const std::optional<QColor> color = ColorUsuarioGuardado();
    // With no user colour, the palette's Dark brush is used.
    const QBrush fondo = color ? QBrush(*color) : area->palette().brush(QPalette::Dark);
    if (paraguay_) {
        // The picture stands in the middle of the user's colour.
        QPixmap lienzo(area->viewport()->size().expandedTo(QSize(240, 150)));
        lienzo.fill(fondo.color());
        QPainter g(&lienzo);
        const QPixmap imagen = ImagenParaguay();
        g.drawPixmap((lienzo.width() - imagen.width()) / 2, (lienzo.height() - imagen.height()) / 2, imagen);
        area->setBackground(lienzo);
    } else {
        area->setBackground(fondo);
    }
}

void SesionVentana::HabilitaMenus(const EstadoMenus& e) {
    // 1. Archivo: everything but adding and deleting companies.
    if (QMenu* archivo = ventana_->Menu(QStringLiteral("Archivo")))
        for (QAction* a : archivo->actions()) {
            const int i = a->property("indice").toInt();
            // Items 2 and 3 are denied here. Items 5 to 7 are set again in step 3, so that later
            // call decides them.
            if (!a->isSeparator()) ventana_->Habilita(a, i != 2 && i != 3);
        }
    // 2. The session's menus and all their items, then 4. each item the user's string allows.
    for (const char* nombre : kMenusDeSesion) {
        const QString menu = QString::fromUtf8(nombre);
        ventana_->Habilita(ventana_->TituloMenu(menu), true);
        // The title is first enabled, then narrowed by the permission string when the tree gives
        // it a position.
        if (const auto posicion = PosicionTitulo(menu))
            ventana_->Habilita(ventana_->TituloMenu(menu), PosicionPermitida(e.permisos, *posicion));
        QMenu* m = ventana_->Menu(menu);
        if (!m) continue;
        QStringList captions;
        const QList<QAction*> acciones = m->actions();
        for (QAction* a : acciones)
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        const std::vector<bool> permitidos = ItemsPermitidos(e.permisos, menu, captions);
        for (int i = 0; i < acciones.size(); ++i) {
            // Every action is made visible again, separators included. Separators keep their
            // enabled state.
            acciones[i]->setVisible(true);
            if (!acciones[i]->isSeparator())
                ventana_->Habilita(acciones[i], permitidos[static_cast<std::size_t>(i)]);
        }
    }
    // 3.
    ventana_->Habilita(ventana_->Item(QStringLiteral("Archivo"), 5), e.usuarios);
    ventana_->Habilita(ventana_->Item(QStringLiteral("Archivo"), 6), e.nuevoLogin);
    ventana_->Habilita(ventana_->Item(QStringLiteral("Archivo"), 7), e.cambiarClave);
    // 5. Notas and Mensajes.
    if (QMenu* ayuda = ventana_->Menu(QStringLiteral("Ayuda")))
        for (QAction* a : ayuda->actions())
            if (a->property("destino").toString() == u"FRMNotas") ventana_->Habilita(a, true);
}

// The database-password prompt is the opening callback, with the second field left empty.
OpcionesApertura SesionVentana::Apertura() {
    return {PideClaveBaseDatos, {}};
}

bool SesionVentana::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_I || tecla->modifiers() != Qt::ControlModifier ||
            Sesion().Parametros.Idioma.trimmed().isEmpty() || !Enlaces().grabaTextos)
            return QObject::eventFilter(objeto, evento);
        Enlaces().grabaTextos(*ventana_);
        return true;
    }
    // Only presses on the viewport count, not on the window itself, and only while a user is
    // logged in. The click is consumed.
    if (objeto != ventana_ && evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton &&
        !Sesion().UsuarioActual.trimmed().isEmpty()) {
        EligeColor();
        return true;
    }
    // Only the picture depends on the viewport's size. A plain brush needs no repaint.
    if (evento->type() == QEvent::Resize && paraguay_) PintaFondo();
    return QObject::eventFilter(objeto, evento);
}

void SesionVentana::EligeColor() {
    // The dialog starts from the stored colour, or from the area's current background.
    const QColor inicial = ColorUsuarioGuardado().value_or(ventana_->Area()->background().color());
    const QColor elegido = QColorDialog::getColor(inicial, ventana_, QStringLiteral("Color de Fondo"),
                                                  QColorDialog::DontUseNativeDialog);
    // Cancelling returns an invalid colour and changes nothing.
    if (!elegido.isValid()) return;
    // The number is kept in memory and also written for the user before the repaint.
    color_ = QString::number(NumeroColor(elegido));
    GrabaColorUsuario(color_);
    PintaFondo();
}
