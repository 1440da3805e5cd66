#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Conexion;
struct ConfiguracionBD;

// Form translation: the IDIOMA rows of a language replace a form's texts when it loads, and
// Ctrl+I stores the texts a form shows. Both work over FormularioTraducible, which the forms
// layer implements over real widgets, so the rules run and are tested without a window.

// One row of IDIOMA, without its language and form.
struct TextoIdioma {
    QString clase;    // "CSComboBox", "SSTab" or blank
    QString objeto;   // the control's design name; the caption itself for "MeCaption"
    QString indice;   // "000" for a control of an array, else blank
    QString elemento; // item, tab or column position as "000"; the value of a combo's list row
    QString propiedad;
    QString texto;
    bool operator==(const TextoIdioma&) const = default;
};

// A combo box's list: each item is a value and a shown text joined by the delimiter, the value
// first when the value column is 0.
struct ListaCombo {
    QStringList elementos;
    QString delimitador = QStringLiteral(";");
    int columnaValor = 0;
};
// The value part of a list item, and its shown part.
QString ValorElemento(const QString& elemento, const ListaCombo& lista);
QString TextoElemento(const QString& elemento, const ListaCombo& lista);

// What translation sees of one control; blank texts are not captured.
struct ControlTraducible {
    QString objeto;
    QString indice;
    QString caption;
    QString toolTip;
    QStringList opciones;            // items of an option list
    QStringList pestanias;           // tabs of a tab control
    QStringList columnas;            // column headings of a grid
    std::optional<ListaCombo> lista; // a combo whose list is translated (its tag is set)
};

class FormularioTraducible {
public:
    virtual ~FormularioTraducible() = default;
    virtual QString Titulo() const = 0;
    virtual void FijaTitulo(const QString& titulo) = 0;
    // The controls in the form's control order.
    virtual std::vector<ControlTraducible> Controles() const = 0;
    // One text of control `objeto` (element `indice` of its array): "Caption" and
    // "ToolTipText" with `posicion` -1; an option item, a tab or a column at `posicion`.
    // False when there is no such control or element.
    virtual bool FijaTexto(const QString& objeto, const QString& indice, const QString& propiedad,
                           int posicion, const QString& texto) = 0;
    // The list of a combo, and one item replaced (a combo outside an array keeps its value).
    virtual std::optional<ListaCombo> Lista(const QString& objeto, const QString& indice) const = 0;
    virtual void FijaElementoLista(const QString& objeto, const QString& indice, int posicion,
                                   const QString& elemento) = 0;
};

// The rows a capture stores: the caption row first, then each control's texts in order.
std::vector<TextoIdioma> TextosFormulario(const FormularioTraducible& formulario);
// Applies one row; rows a form cannot take (a control or element it lacks, an unknown property)
// change nothing.
void AplicaTexto(FormularioTraducible& formulario, const TextoIdioma& fila);

// Nothing happens while `idioma` is blank. The rows of `idioma` for the form `nombre` applied in ID
// order; a missing table or a failed read leaves the form's own texts and is only logged.
void TraduceFormulario(FormularioTraducible& formulario, const QString& nombre, const QString& idioma,
                       Conexion& cn);
// Replaces the form's stored texts of `idioma` (all but its caption rows, which accumulate) by the
// ones it shows, in one unit of work: the first failing statement undoes the capture, its error
// shown. False then, or when `idioma` is blank.
bool GrabaTextosFormulario(const FormularioTraducible& formulario, const QString& nombre,
                           const QString& idioma, Conexion& cn);

// The statements of a capture, values through the literal builders.
QString SentenciaBorraTextos(const QString& idioma, const QString& nombre, const ConfiguracionBD& c);
QString SentenciaInsertaTexto(const QString& idioma, const QString& nombre, const TextoIdioma& fila,
                              const ConfiguracionBD& c);
