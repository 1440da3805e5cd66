/*
 * Prints the security listing: one page per user with its record, its password flags, the dates of
 * its past passwords and the permission tree nodes it may use. Hoja wraps a PaginaListado, keeps
 * the current user's name for the page heading, and sends each line both as text and as
 * spreadsheet cells. ListadoSeguridad opens the job and runs Usuario for each user until the job
 * ends or the interrupt callback answers true. It then marks an interrupted job as cancelled and
 * closes it.
 */
#include "security/ListadoSeguridad.h"
#include "data/Fecha.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include <QStringList>

namespace {

// A date that is zero or negative prints as a dashed placeholder.
QString Dia(Fecha f) {
    return f > 0 ? FechaDiaMesAnio(f) : QStringLiteral("--/--/----");
}

// Counts ancestors by following padre until it reaches a negative index. An item whose parent is a
// top-level menu, itself with padre -1, gives 1.
int Profundidad(const std::vector<NodoPermiso>& arbol, int nodo) {
    int n = 0;
    for (int p = arbol[size_t(nodo)].padre; p >= 0; p = arbol[size_t(p)].padre)
        ++n;
    return n;
}

class Hoja {
public:
    // pagina_ is declared last, so it is built after motor_, t_ and momento_, which the heading
    // callback reads through this.
    Hoja(RutinasImpresion& motor, TrabajoImpresion& t, const QDateTime& momento)
        : motor_(motor), t_(t), momento_(momento), pagina_(motor, t, 1, [this] { Encabezado(); }) {}

    // A line with its cells (label, value, ...) for the spreadsheet targets, from that column on.
    void Linea(const QString& texto, const QStringList& celdas = {}, int primeraColumna = 1) {
        FilaCeldas fila(primeraColumna - 1);
        for (const QString& c : celdas)
            fila.push_back(CeldaTexto(c));
        pagina_.Linea(texto, fila);
    }
    // Each user begins a page.
    void Usuario(const QString& nombre) {
        // Set before NuevaPagina, so a heading printed for the new page names this user.
        usuario_ = nombre;
        if (!pagina_.NuevaPagina()) return;
        // The text heading says this already; a spreadsheet has no heading.
        if (!motor_.UsaCeldas()) return;
        Linea({}, {QStringLiteral("Fecha de Listado : "), FechaDiaMesAnio(momento_.date())});
        Linea({}, {QStringLiteral("Hora de Listado : "), momento_.toString(QStringLiteral("HH:mm:ss"))});
        Linea({}, {QStringLiteral("Usuario : "), nombre});
    }

private:
    void Encabezado() {
        const QString fecha = QStringLiteral("Fecha : ") + FechaDiaMesAnio(momento_.date());
        const QString hoja = QStringLiteral("Hoja Nro: ") + QString::number(t_.Hoja);
        // Pads the page number on the left so it ends at the last column. With 80 columns and an
        // 18-character date part, the page text is padded to 62 characters.
        pagina_.Imprime(fecha + hoja.rightJustified(t_.Columnas() - int(fecha.size())));
        pagina_.Imprime({});
        pagina_.Imprime(QStringLiteral("Esquema de Seguridad para el Usuario ") + usuario_);
        pagina_.Imprime(QString(t_.Columnas(), u'='));
    }
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    QDateTime momento_;
    QString usuario_;
    PaginaListado pagina_;
};

void Usuario(Hoja& h, const std::vector<NodoPermiso>& arbol, const UsuarioListado& u,
             const std::function<bool()>& interrumpe) {
    const RegistroUsuario& r = u.registro;
    h.Usuario(r.nombre);
    // Level and dates on two lines: the three of them do not fit in 80 columns.
    h.Linea(QStringLiteral("Nivel: ") + r.nivel + QStringLiteral("      Fecha de Alta: ") + Dia(r.fechaAlta),
            {QStringLiteral("Nivel : "), r.nivel, QStringLiteral("Fecha de Alta : "), Dia(r.fechaAlta)});
    h.Linea(QStringLiteral("      Fecha de la contraseña actual: ") + Dia(r.fechaClave),
            {QStringLiteral("Fecha de la contraseña actual : "), Dia(r.fechaClave)});
    h.Linea({});
    const QString debe = QStringLiteral("Debe cambiar la contraseña en el próximo ingreso al sistema");
    const QString inhabilitado = QStringLiteral("USUARIO INHABILITADO");
    // A flag that is off prints as blanks of the same width, keeping the lines in place, and sends
    // no cell.
    for (const QString& marca : {r.debeCambiar ? debe : QString(debe.size(), u' '),
                                 r.noPuedeCambiar ? QStringLiteral("NO puede cambiar la contraseña")
                                                  : QStringLiteral("SI puede cambiar la contraseña"),
                                 r.nuncaExpira ? QStringLiteral("La contraseña nunca caduca")
                                               : QStringLiteral("La contraseña caduca"),
                                 r.inhabilitado ? inhabilitado : QString(inhabilitado.size(), u' ')})
        h.Linea(marca, marca.trimmed().isEmpty() ? QStringList() : QStringList{marca});
    h.Linea({});
    h.Linea(QStringLiteral("Fechas de últimos cambios de contraseñas : "),
            {QStringLiteral("Fechas de Cambio")});
    // Five history dates go on each line, and the last line takes what remains of
    // CantidadHistoria. The first line's cells continue the "Fechas de Cambio" label with "de
    // Contraseñas".
    for (int desde = 0; desde < CantidadHistoria; desde += 5) {
        QStringList dias;
        for (int i = desde; i < desde + 5 && i < CantidadHistoria; ++i)
            dias << Dia(r.fechasHistoria[size_t(i)]);
        h.Linea(QStringLiteral("    ") + dias.join(u' '),
                desde == 0 ? QStringList{QStringLiteral("de Contraseñas")} + dias
                           : QStringList{QString()} + dias);
    }
    h.Linea({});
    h.Linea(QStringLiteral("Opciones Habilitadas"), {QStringLiteral("Opciones Habilitadas")});
    for (size_t i = 0; i < arbol.size(); ++i) {
        // Checked before each node, so a long tree can be stopped in the middle of a user.
        if (interrumpe && interrumpe()) return;
        const NodoPermiso& n = arbol[i];
        if (n.tipo == NodoPermiso::Tipo::Menu) {
            // A menu is shown only when one of its items is allowed.
            bool alguno = false;
            // Only direct children (padre equal to this menu's index) found after it count. A menu
            // whose allowed items all sit under a submenu is not printed.
            for (size_t j = i + 1; j < arbol.size() && !alguno; ++j)
                alguno = arbol[j].padre == int(i) && u.estado[j];
            if (alguno) h.Linea(n.caption, {n.caption});
            continue;
        }
        if (!u.estado[i]) continue;
        const int nivel = Profundidad(arbol, int(i));
        // An item directly under a top-level menu has depth 1, so it gets no indent before "+---"
        // and its cell goes to column 2. Each deeper level adds four spaces and one column.
        h.Linea(QString((nivel - 1) * 4, u' ') + QStringLiteral("+---") + n.caption, {n.caption}, nivel + 1);
    }
}

} // namespace

bool ListadoSeguridad(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<NodoPermiso>& arbol,
                      const std::vector<UsuarioListado>& usuarios, const QDateTime& momento,
                      const std::function<bool()>& interrumpe) {
    if (!motor.AbreListado(t)) return false;
    Hoja h(motor, t, momento);
    bool interrumpido = false;
    int listados = 0;
    for (const UsuarioListado& u : usuarios) {
        // The assignment inside the condition records whether the break came from the callback
        // rather than from the job's end.
        if (t.Fin() || (interrumpido = interrumpe && interrumpe())) break;
        Usuario(h, arbol, u, interrumpe);
        ++listados;
    }
    // Asked once more because Usuario returns quietly when it is interrupted partway through a
    // user.
    interrumpido = interrumpido || (interrumpe && interrumpe());
    if (interrumpido) t.Cancelado = true;
    // Read before CierraListado, so the count message follows the engine's mode as it was during
    // the listing.
    const bool exporta = motor.UsaCeldas();
    const bool guardado = motor.CierraListado(t);
    if (exporta && guardado)
        motor.Informa(QString::number(listados) + QStringLiteral(" Registros Exportados."),
                      QStringLiteral("Usuarios"));
    return !interrumpido && !t.Cancelado;
}
