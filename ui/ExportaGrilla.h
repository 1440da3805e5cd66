#pragma once
#include "data/Avance.h"
#include "printing/RutinasImpresion.h"
#include "ui/GrillaModelo.h"
#include <QString>
#include <functional>
#include <vector>

class Conexion;
class Interaccion;

// The exports of a grid's rows: "Exportar a Excel" (chosen fields to a spreadsheet or a csv, prn
// or txt file, through the print engine's writers) and "Exportar a Archivo" (the columns as
// shown, to a delimited or an HTML file).

// "Registros": which rows an export takes.
enum class FilasExportadas { Todas = 0, Seleccionadas = 1, Activa = 2 };

// What an export sees of a grid.
struct GrillaExportada {
    GrillaModelo* modelo = nullptr;
    std::vector<int> columnas;      // the visible columns, in display order
    std::vector<int> seleccionadas; // the selected rows, in selection order
    int actual = -1;                // the current row; -1 when none
};

// How many rows an export of `filas` writes: "Todos" counts the grid's whole result
// (GrillaModelo::CantidadFilas); -1 when that read failed.
int CantidadAExportar(const GrillaExportada& g, FilasExportadas filas);

// Hands the rows of `filas` to `fila` one at a time, until it answers false: "Todos" streamed
// from the grid's statement (GrillaModelo::RecorreFilas), the selected rows in selection order,
// or the current row. False when the grid's result could not be read to its end.
bool RecorreExportadas(const GrillaExportada& g, FilasExportadas filas,
                       const std::function<bool(const GrillaModelo::Fila&)>& fila);

// What the person is told when the rows stopped coming before the end.
QString TextoLecturaIncompleta();

// The caption of the first visible column bound to `campo` (compared in upper case), or the field
// name itself.
QString BuscoNombre(const GrillaExportada& g, const QString& campo);

// A result field a spreadsheet export writes, under its heading.
struct CampoExportado {
    int campo; // index among the result's fields
    QString titulo;
};
// The result's fields in the result's own order whose name is the field of a marked column: a
// field two columns show is written once.
std::vector<CampoExportado> CamposExcel(const GrillaExportada& g, const std::vector<int>& marcadas);

// The file an export writes: the name typed with `extension` in place of the extension of its
// last component. Empty (the form goes back to the field) when the name is blank, when it names a
// directory ("No se ha ingresado el nombre del archivo" under `titulo`), or when the file exists
// and the person keeps it. The name without extension is remembered under `clave` (the export
// runs even when that fails, and a name longer than the key holds is not remembered).
QString ArchivoExportacion(const QString& escrito, const QString& extension, const QString& titulo,
                           const QString& clave, Conexion& cn, Interaccion& port);

// "Existe(n) n registro(s). Desea continuar?" under `titulo`; true for Yes.
bool ConfirmaExportacion(int n, const QString& titulo, Interaccion& port);

// What the person asked while an export runs.
enum class Interrupcion {
    Ninguna,
    Parcial, // "&Grabación Parcial": end now, keeping what was written
    Cancelar // "&Cancelar Grabación": a spreadsheet is dropped, a file keeps what was written
};

struct PedidoExcel {
    QChar salida = u'C'; // "E" a spreadsheet saved where the person says, "C" csv, "R" prn, "T" txt
    QString archivo;     // the file of "C", "R" and "T"
    FilasExportadas filas = FilasExportadas::Todas;
    std::vector<int> marcadas; // the grid's columns to export
    int cantidad = -1;         // the rows, as counted for the question; counted again when -1
};

enum class FinExportacion { Terminada, Cancelada, Fallida };

// "ProcesoExcel": the headings, then one row per record; text fields as text cells (a value that
// looks like a formula stays a text), numbers and dates as such. `interrupcion` is asked before
// each record; `avance` hears the steps and the records written. The rows are read as they are
// written, never all held. Ends with "Proceso Terminado" or "Proceso Cancelado" (title "Pasaje a
// Excel"); the engine reports its own failures, and rows that stop coming before the end fail the
// export (a spreadsheet is dropped, a file keeps what was written).
FinExportacion ProcesoExcel(const GrillaExportada& g, const PedidoExcel& p, const EntornoImpresion& entorno,
                            const Avance& avance, const std::function<Interrupcion()>& interrupcion);

struct PedidoArchivo {
    QChar tipo = u'D'; // "D" delimited, "H" HTML
    QString archivo;
    FilasExportadas filas = FilasExportadas::Todas;
    QString separador = QStringLiteral(";");
    // Around every field when given; blank quotes with '"' only the fields that need it.
    QString comilla;
    bool encabezado = true; // a first line of captions ("D"; an HTML table always has one)
    QString etiqueta;       // the HTML table's name
};

// "Proceso" of "Exportar a Archivo": the visible columns as the grid shows them. Tells the person
// how many records were written, or the error, under `titulo`; the count, or -1 after an error.
int ProcesoArchivo(const GrillaExportada& g, const PedidoArchivo& p, Interaccion& port, const QString& titulo,
                   const Avance& avance);
