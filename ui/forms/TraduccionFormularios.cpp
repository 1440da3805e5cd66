#include "ui/forms/TraduccionFormularios.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Splits an array name: "Opcion(3)" gives "Opcion" and "3". A name without a trailing "(digits)"
// does not match and is kept whole.
const QRegularExpression& NombreArreglo() {
    static const QRegularExpression r(QStringLiteral("^(.+)\\((\\d+)\\)$"));
    return r;
}

// A design name: a letter, then letters, digits and "_", with an array index at most.
bool NombreEstable(const QString& nombre) {
    // Names starting with "qt_" pass the pattern, since they begin with a letter, so they are
    // refused separately as Qt's own.
    static const QRegularExpression r(QStringLiteral("^\\p{L}[\\p{L}\\p{N}_]*(\\(\\d+\\))?$"));
    return r.match(nombre).hasMatch() && !nombre.startsWith(QLatin1String("qt_"));
}

// Widgets whose inner parts are Qt's own, or the grid's: the walk does not enter them.
bool Compuesto(const QObject* o) {
    // True stops Recorre from descending, so the inner editor of a spin box or the viewport of a
    // view never reaches the list.
    return qobject_cast<const Grilla*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractItemView*>(o) ||
           qobject_cast<const QTabBar*>(o) || qobject_cast<const QCalendarWidget*>(o) ||
           qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o);
}

// Actions are leaves. A menu's own menuAction is skipped because the QMenu is listed with its
// title, and separators carry no text. A QMdiArea is skipped with all its subwindows. A QMenu is a
// window but still belongs to this form.
void Recorre(QObject* padre, const QWidget& raiz, std::vector<QPointer<QObject>>& objetos) {
    for (QObject* o : padre->children()) {
        // Qt's own parts (a tab control's pages holder) are no controls; what they hold may be.
        const bool propioDeQt = o->objectName().startsWith(QLatin1String("qt_"));
        if (auto* a = qobject_cast<QAction*>(o)) {
            if (propioDeQt) continue;
            auto* menu = qobject_cast<QMenu*>(padre);
            if (a->isSeparator() || (menu && menu->menuAction() == a)) continue;
            objetos.emplace_back(a);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || qobject_cast<QMdiArea*>(w)) continue;
        // Another form or dialog is translated as itself.
        if (w != &raiz && w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
        // A "qt_" widget is left out of the list, but its children are still walked unless it is
        // compound.
        if (!propioDeQt) objetos.emplace_back(w);
        if (!Compuesto(w)) Recorre(w, raiz, objetos);
    }
}

// The design name of an object. A label a form layout made for a field's row has none of its own:
// it goes by its field's, as "LBL" + the field's name, which is as stable as that.
QString NombreDe(const QObject* o) {
    // An explicit object name wins even when it is not stable. Such an object is then reported by
    // SinNombreEstable rather than translated.
    if (!o->objectName().isEmpty()) return o->objectName();
    if (const auto* l = qobject_cast<const QLabel*>(o);
        l && l->buddy() && NombreEstable(l->buddy()->objectName()))
        return QStringLiteral("LBL") + l->buddy()->objectName();
    return {};
}

QAbstractItemView* VistaDe(QObject* o) {
    if (auto* v = qobject_cast<QAbstractItemView*>(o)) return v;
    // A Grilla exposes its inner view through Vista(), so column captions are read and set under
    // the grid's own name.
    if (auto* g = qobject_cast<Grilla*>(o)) return g->Vista();
    return nullptr;
}

// A view inside a Grilla is the grid's: the grid carries the name.
bool VistaDeGrilla(const QObject* o) {
    return qobject_cast<const QAbstractItemView*>(o) && qobject_cast<const Grilla*>(o->parent());
}

QComboBox* ComboConLista(QObject* o) {
    auto* c = qobject_cast<QComboBox*>(o);
    // A Tag that is only spaces counts as unset after the trim.
    return c && !c->property("Tag").toString().trimmed().isEmpty() ? c : nullptr;
}

ControlTraducible Describe(QObject* o) {
    ControlTraducible c;
    c.objeto = NombreDe(o);
    if (const auto m = NombreArreglo().match(c.objeto); m.hasMatch()) {
        c.objeto = m.captured(1);
        // The field width is a minimum: 7 becomes "007", while 1234 stays "1234".
        c.indice = QStringLiteral("%1").arg(m.captured(2).toInt(), 3, 10, QLatin1Char('0'));
    }
    // An action returns here with its caption alone; its tooltip is not described.
    if (auto* a = qobject_cast<QAction*>(o)) {
        c.caption = a->text();
        return c;
    }
    if (auto* l = qobject_cast<QLabel*>(o)) c.caption = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) c.caption = b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) c.caption = g->title();
    if (auto* m = qobject_cast<QMenu*>(o)) c.caption = m->title();
    if (auto* w = qobject_cast<QWidget*>(o)) c.toolTip = w->toolTip();
    if (auto* t = qobject_cast<QTabWidget*>(o))
        for (int i = 0; i < t->count(); ++i)
            c.pestanias << t->tabText(i);
    // The inner view of a Grilla is excluded because the grid itself reports the same columns
    // through VistaDe.
    if (QAbstractItemView* v = VistaDe(o); v && v->model() && !VistaDeGrilla(o))
        for (int i = 0; i < v->model()->columnCount(); ++i)
            c.columnas << v->model()->headerData(i, Qt::Horizontal).toString();
    if (QComboBox* combo = ComboConLista(o)) {
        ListaCombo l;
        for (int i = 0; i < combo->count(); ++i)
            l.elementos << combo->itemData(i).toString() + l.delimitador + combo->itemText(i);
        c.lista = l;
    }
    return c;
}

// Used only to decide which nameless objects are worth reporting. An object with no caption,
// tooltip, tabs, columns or list is left out.
bool TieneTexto(const ControlTraducible& c) {
    return !c.caption.trimmed().isEmpty() || !c.toolTip.trimmed().isEmpty() || !c.pestanias.isEmpty() ||
           !c.columnas.isEmpty() || c.lista;
}

} // namespace

FormularioQt::FormularioQt(QWidget& formulario) : formulario_(formulario) {
    Recorre(&formulario_, formulario_, objetos_);
    // When two objects share a name, the first in walk order is the one Busca finds.
    for (const QPointer<QObject>& o : objetos_)
        if (const QString nombre = NombreDe(o); !nombre.isEmpty() && !porNombre_.contains(nombre))
            porNombre_.insert(nombre, o);
}

QString FormularioQt::Titulo() const {
    return formulario_.windowTitle();
}

void FormularioQt::FijaTitulo(const QString& titulo) {
    formulario_.setWindowTitle(titulo);
}

std::vector<ControlTraducible> FormularioQt::Controles() const {
    std::vector<ControlTraducible> controles;
    for (const QPointer<QObject>& o : objetos_)
        if (o && NombreEstable(NombreDe(o)) && !VistaDeGrilla(o)) controles.push_back(Describe(o));
    return controles;
}

QStringList FormularioQt::SinNombreEstable() const {
    QStringList sin;
    for (const QPointer<QObject>& o : objetos_) {
        if (!o || NombreEstable(NombreDe(o)) || VistaDeGrilla(o)) continue;
        const ControlTraducible c = Describe(o);
        if (TieneTexto(c))
            sin << QString::fromLatin1(o->metaObject()->className()) + QStringLiteral(" '") +
                       (c.caption.isEmpty() ? c.toolTip : c.caption) + u'\'';
    }
    return sin;
}

QObject* FormularioQt::Busca(const QString& objeto, const QString& indice) const {
    const QString nombre =
        indice.isEmpty() ? objeto : QStringLiteral("%1(%2)").arg(objeto).arg(indice.toInt());
    return porNombre_.value(nombre, nullptr);
}

bool FormularioQt::FijaTexto(const QString& objeto, const QString& indice, const QString& propiedad,
                             int posicion, const QString& texto) {
    QObject* o = Busca(objeto, indice);
    if (!o) return false;
    // Returns false for a found object that has no caption property among these types.
    if (propiedad == u"Caption") {
        if (auto* a = qobject_cast<QAction*>(o))
            a->setText(texto);
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(texto);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(texto);
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            g->setTitle(texto);
        else if (auto* m = qobject_cast<QMenu*>(o))
            m->setTitle(texto);
        else
            return false;
        return true;
    }
    if (propiedad == u"ToolTipText") {
        if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(texto);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setToolTip(texto);
        // True whenever the object was found, since the walk only collects actions and widgets.
        return true;
    }
    if (propiedad == u"ItemCaption") {
        auto* g = qobject_cast<GrupoOpciones*>(o);
        // Positions at or beyond the option count are refused.
        if (!g || posicion >= g->Cantidad()) return false;
        g->Opcion(posicion)->setText(texto);
        return true;
    }
    if (propiedad == u"TabCaption") {
        auto* t = qobject_cast<QTabWidget*>(o);
        if (!t || posicion >= t->count()) return false;
        t->setTabText(posicion, texto);
        return true;
    }
    if (propiedad == u"GridCaption") {
        QAbstractItemView* v = VistaDe(o);
        if (!v || !v->model() || posicion >= v->model()->columnCount()) return false;
        // The result is the model's own, so a model that does not store header data reports false.
        return v->model()->setHeaderData(posicion, Qt::Horizontal, texto);
    }
    return false;
}

std::optional<ListaCombo> FormularioQt::Lista(const QString& objeto, const QString& indice) const {
    QObject* o = Busca(objeto, indice);
    if (!o || !ComboConLista(o)) return std::nullopt;
    return Describe(o).lista;
}

void FormularioQt::FijaElementoLista(const QString& objeto, const QString& indice, int posicion,
                                     const QString& elemento) {
    QComboBox* combo = ComboConLista(Busca(objeto, indice));
    if (!combo || posicion >= combo->count()) return;
    // The value stays as item data; the current item, and so the value, stays chosen.
    combo->setItemText(posicion, TextoElemento(elemento, ListaCombo{}));
}

QString NombreFormulario(const QWidget& formulario) {
    return formulario.objectName();
}

void InstalaTraduccion() {
    // The connection is checked on each call, not at install, so hooks installed before the
    // session connects start working once it does.
    auto conectada = [] { return Sesion().conexion && Sesion().conexion->Abierta(); };
    Enlaces().traduce = [conectada](QWidget& w) {
        if (!conectada()) return;
        FormularioQt f(w);
        TraduceFormulario(f, NombreFormulario(w), Sesion().Parametros.Idioma, Sesion().ConexionPrincipal());
    };
    Enlaces().grabaTextos = [conectada](QWidget& w) {
        if (!conectada()) return;
        const FormularioQt f(w);
        GrabaTextosFormulario(f, NombreFormulario(w), Sesion().Parametros.Idioma,
                              Sesion().ConexionPrincipal());
    };
}
