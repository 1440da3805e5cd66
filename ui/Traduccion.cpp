/*
 * Moves a form's texts between a FormularioTraducible and rows of the IDIOMA table.
 * TextosFormulario turns the title and each control's caption, tooltip, option items, combo list
 * items, tabs and column headings into TextoIdioma rows. AplicaTexto sends one row to the form
 * setter that its property names. TraduceFormulario reads the rows of one language and form in ID
 * order and applies each one. GrabaTextosFormulario deletes the stored rows of the form, except
 * the caption rows, and inserts the captured rows inside one unit of work, with the hourglass
 * shown while it runs.
 */
#include "ui/Traduccion.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/Recorte.h"
#include "data/UnidadDeTrabajo.h"

namespace {

// Property of the form's caption row; that row's objeto holds the caption text itself, which
// AplicaTexto compares with the current title.
const QString kMeCaption = QStringLiteral("MeCaption");

// Zero-padded to three digits: 7 gives "007" and 12 gives "012"; a larger index keeps all its
// digits, so 1234 gives "1234".
QString Posicion(qsizetype i) {
    return QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
}

// The two parts of a list item: before and after the first delimiter.
std::pair<QString, QString> Partes(const QString& elemento, const ListaCombo& lista) {
    // An empty delimiter, or one that is not found, leaves the whole item as the first part. With
    // ";", "A;Alta" splits into "A" and "Alta", and "A;B;C" splits into "A" and "B;C".
    const qsizetype corte = lista.delimitador.isEmpty() ? -1 : elemento.indexOf(lista.delimitador);
    if (corte < 0) return {elemento, QString()};
    return {elemento.left(corte), elemento.mid(corte + lista.delimitador.size())};
}

// Turns the hourglass on when constructed and off when destroyed, so every return path of a
// function that declares one clears it.
class RelojDeArena {
public:
    RelojDeArena() { Sesion().Port().RelojArena(true); }
    ~RelojDeArena() { Sesion().Port().RelojArena(false); }
};

} // namespace

// With columnaValor 0 the value comes first: "A;Alta" gives "A". Any other column value takes the
// part after the delimiter, "Alta".
QString ValorElemento(const QString& elemento, const ListaCombo& lista) {
    const auto [primera, segunda] = Partes(elemento, lista);
    return lista.columnaValor == 0 ? primera : segunda;
}

// Mirrors ValorElemento: with columnaValor 0, "A;Alta" gives "Alta"; otherwise it gives "A".
QString TextoElemento(const QString& elemento, const ListaCombo& lista) {
    const auto [primera, segunda] = Partes(elemento, lista);
    return lista.columnaValor == 0 ? segunda : primera;
}

std::vector<TextoIdioma> TextosFormulario(const FormularioTraducible& formulario) {
    std::vector<TextoIdioma> filas;
    const QString titulo = formulario.Titulo();
    // The caption row stores the title both as its object, which is the key AplicaTexto matches,
    // and as its text.
    filas.push_back({{}, titulo, {}, {}, kMeCaption, RecortaDerecha(titulo)});
    for (const ControlTraducible& c : formulario.Controles()) {
        const QString objeto = c.objeto.trimmed();
        // Every row of this control carries its trimmed design name and its array index.
        auto agrega = [&](const QString& clase, const QString& elemento, const QString& propiedad,
                          const QString& texto) {
            filas.push_back({clase, objeto, c.indice, elemento, propiedad, texto});
        };
        // Captions and tooltips that are only blanks are skipped; option items, tabs and list
        // items are stored even when blank.
        if (!c.caption.trimmed().isEmpty())
            agrega({}, {}, QStringLiteral("Caption"), RecortaDerecha(c.caption));
        if (!c.toolTip.trimmed().isEmpty())
            agrega({}, {}, QStringLiteral("ToolTipText"), RecortaDerecha(c.toolTip));
        for (qsizetype i = 0; i < c.opciones.size(); ++i)
            agrega({}, Posicion(i), QStringLiteral("ItemCaption"), c.opciones[i]);
        if (c.lista)
            for (const QString& e : c.lista->elementos)
                agrega(QStringLiteral("CSComboBox"), ValorElemento(e, *c.lista), QStringLiteral("List"),
                       TextoElemento(e, *c.lista));
        for (qsizetype i = 0; i < c.pestanias.size(); ++i)
            agrega(QStringLiteral("SSTab"), Posicion(i), QStringLiteral("TabCaption"), c.pestanias[i]);
        for (qsizetype i = 0; i < c.columnas.size(); ++i)
            agrega({}, Posicion(i), QStringLiteral("GridCaption"), RecortaDerecha(c.columnas[i]));
    }
    return filas;
}

void AplicaTexto(FormularioTraducible& formulario, const TextoIdioma& fila) {
    const QString objeto = fila.objeto.trimmed();
    const QString indice = fila.indice.trimmed();
    const QString elemento = fila.elemento.trimmed();
    const QString texto = RecortaDerecha(fila.texto);
    const QString& p = fila.propiedad;
    // The caption row applies only to a form whose current title, trimmed, equals the stored
    // caption.
    if (p == kMeCaption) {
        if (formulario.Titulo().trimmed() == objeto) formulario.FijaTitulo(texto);
    } else if (p == u"Caption" || p == u"ToolTipText") {
        formulario.FijaTexto(objeto, indice, p, -1, texto);
    } else if (p == u"ItemCaption" || p == u"TabCaption" || p == u"GridCaption") {
        bool numero = false;
        // "003" gives position 3; an element that is not a number, or is negative, is dropped.
        const int posicion = elemento.toInt(&numero);
        if (numero && posicion >= 0) formulario.FijaTexto(objeto, indice, p, posicion, texto);
    } else if (p == u"List") {
        const std::optional<ListaCombo> lista = formulario.Lista(objeto, indice);
        if (!lista) return;
        // Only the first item whose value matches is replaced. The item is rebuilt in the list's
        // own order, value then text or text then value, so the value part is kept.
        for (qsizetype i = 0; i < lista->elementos.size(); ++i) {
            const QString valor = ValorElemento(lista->elementos[i], *lista);
            if (valor != elemento) continue;
            formulario.FijaElementoLista(objeto, indice, int(i),
                                         lista->columnaValor == 0 ? valor + lista->delimitador + texto
                                                                  : texto + lista->delimitador + valor);
            return;
        }
    }
}

void TraduceFormulario(FormularioTraducible& formulario, const QString& nombre, const QString& idioma,
                       Conexion& cn) {
    const QString codigo = idioma.trimmed();
    // A company that never made the table: nothing to apply, and nothing for the error log.
    if (codigo.isEmpty() || !ExisteTabla(cn, QStringLiteral("IDIOMA"))) return;
    RelojDeArena reloj;
    const ConfiguracionBD& c = cn.Config();
    // ORDER BY ID: when two rows target the same text, the later row applied wins.
    QString sql = QStringLiteral("SELECT * FROM IDIOMA WHERE ") +
                  IgualSQL(QStringLiteral("CODIGO"), codigo, c) + QStringLiteral(" AND ") +
                  IgualSQL(QStringLiteral("FORMULARIO"), nombre.trimmed(), c) +
                  QStringLiteral(" ORDER BY ID");
    Recordset rs;
    // If the read fails, the form keeps its own texts.
    if (!AbreRecordsetSilencioso(rs, sql, cn)) return;
    for (; !rs.Eof(); rs.Siguiente())
        AplicaTexto(formulario,
                    {rs.Texto(QStringLiteral("CLASE")), rs.Texto(QStringLiteral("OBJETO")),
                     rs.Texto(QStringLiteral("INDICE")), rs.Texto(QStringLiteral("ELEMENTO")),
                     rs.Texto(QStringLiteral("PROPIEDAD")).trimmed(), rs.Texto(QStringLiteral("TEXTO"))});
}

QString SentenciaBorraTextos(const QString& idioma, const QString& nombre, const ConfiguracionBD& c) {
    return c.SentenciaBorrado + QStringLiteral(" IDIOMA WHERE CODIGO = ") + TextoSQL(idioma.trimmed(), c) +
           QStringLiteral(" AND FORMULARIO = ") + TextoSQL(nombre.trimmed(), c) +
           QStringLiteral(" AND PROPIEDAD <> 'MeCaption'");
}

QString SentenciaInsertaTexto(const QString& idioma, const QString& nombre, const TextoIdioma& fila,
                              const ConfiguracionBD& c) {
    // When the engine has a sequence expression, the ID comes from it with "IDIOMA_ID" as its
    // argument; otherwise the column list leaves out ID.
    const QString& secuencia = Producto(c.MotorBase).siguienteDeSecuencia;
    QStringList valores;
    // Values are quoted in the same order as the column list that follows.
    for (const QString& v : {idioma.trimmed(), nombre.trimmed(), fila.clase, fila.objeto, fila.indice,
                             fila.elemento, fila.propiedad, fila.texto})
        valores << TextoSQL(v, c);
    return QStringLiteral(" INSERT INTO IDIOMA ") +
           (secuencia.isEmpty() ? QStringLiteral("(") : QStringLiteral("(ID,")) +
           QStringLiteral("CODIGO,FORMULARIO,CLASE,OBJETO,INDICE,ELEMENTO,PROPIEDAD,TEXTO) VALUES (") +
           (secuencia.isEmpty() ? QString() : secuencia.arg(QStringLiteral("IDIOMA_ID")) + u',') +
           valores.join(u',') + u')';
}

bool GrabaTextosFormulario(const FormularioTraducible& formulario, const QString& nombre,
                           const QString& idioma, Conexion& cn) {
    if (idioma.trimmed().isEmpty()) return false;
    RelojDeArena reloj;
    const std::vector<TextoIdioma> filas = TextosFormulario(formulario);
    const ConfiguracionBD& c = cn.Config();
    // Returning false from the body at the first failed statement ends the unit of work with that
    // failure.
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The delete runs first, so recaptured rows replace the earlier ones instead of being
        // added beside them.
        if (!EjecutaSQL(SentenciaBorraTextos(idioma, nombre, c), cn, true,
                        QStringLiteral("Eliminando Idioma")))
            return false;
        for (const TextoIdioma& f : filas)
            if (!EjecutaSQL(SentenciaInsertaTexto(idioma, nombre, f, c), cn, true,
                            QStringLiteral("Graba Idioma")))
                return false;
        return true;
    });
}
