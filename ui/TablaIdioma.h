#pragma once
#include "ui/Traduccion.h"
#include <QString>
#include <QStringList>
#include <vector>

class Conexion;
struct TablaEsquema;

// The IDIOMA table: its creation on demand, and the rows of one language as the translation
// editor and the command line read and write them.

const TablaEsquema& TablaIdioma();
// The creation statements for the product, the sequence or identity before anything uses it.
QStringList SentenciasTablaIdioma(const QString& motorBase);
// Runs them on `cn`, as typed, each failure shown under "Agregar Campos" and the next statement
// still run. True when every statement succeeded.
bool CreaTablaIdioma(Conexion& cn);

struct FilaIdioma {
    qint64 id = 0;
    QString codigo;
    QString formulario;
    TextoIdioma texto;
};

// The grid orders of the editor: by language, by form, by control.
enum class OrdenIdioma { Codigo, Formulario, Objeto };
// The rows of `codigo`; false when they could not be read (logged, nothing shown).
bool LeeFilasIdioma(const QString& codigo, OrdenIdioma orden, Conexion& cn, std::vector<FilaIdioma>& filas);
// The editor's writes, each in a unit of work; false after the error was shown.
bool GrabaTextoFila(qint64 id, const QString& texto, Conexion& cn);
bool EliminaFilaIdioma(qint64 id, Conexion& cn);

// The rows of a language as a file keeps them: FORMULARIO, CLASE, OBJETO, INDICE, ELEMENTO,
// PROPIEDAD, TEXTO.
QStringList CabeceraIdioma();
QStringList CamposFila(const FilaIdioma& f);
// A file's record as a row of `codigo`; the reason when it cannot be one.
std::optional<FilaIdioma> FilaDeCampos(const QString& codigo, const QStringList& campos, QString& error);
// The CSV text of rows, header first; and the rows of such a text for `codigo`, or nothing with
// `error` naming the first faulty record.
QString CsvIdioma(const std::vector<FilaIdioma>& filas);
std::optional<std::vector<FilaIdioma>> FilasDeCsv(const QString& texto, const QString& codigo,
                                                  QString& error);
// Stores the rows in one unit of work: a row whose form, class, control, index, element and
// property match stored ones gives them its text; any other is added. Nothing is deleted.
// False (nothing kept) after the first failing statement.
bool ImportaFilasIdioma(const std::vector<FilaIdioma>& filas, Conexion& cn);
