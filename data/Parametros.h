#pragma once
#include "data/ConfiguracionBD.h"
#include <QString>
#include <vector>

class Conexion;

// The parameter table TABLASC: every small table of the system is a group of rows keyed
// table code (4) + row type ("0" header, "1" data) + argument; FUNCION is a record of 100
// characters read by 1-based positions. A table's header row is its code + "000000000",
// with the table's name in 1-20 and the argument length as two digits in 21-22.

constexpr int kLargoFuncion = 100;

// FUNCION padded with blanks to 100 characters, or empty when the key does not exist.
QString LeeTabla(const QString& clave, Conexion& cn);
// There is no second data-access layer here: the same read as LeeTabla.
inline QString LeeTablaDao(const QString& clave, Conexion& cn) {
    return LeeTabla(clave, cn);
}
// FUNCION trimmed, or empty.
QString LeeFuncion(const QString& clave, Conexion& cn);

// The statement of GrabaTabla: "I" insert, "U" update, "D" delete the row, "L" delete every
// row whose key begins with `clave`. For "L" the key's trailing blanks belong to the prefix
// ("CG051" + a user name padded to 8 leaves the locks of longer names alone). Empty for an
// unknown operation.
QString SentenciaTabla(const QString& operacion, const QString& clave, const QString& funcion,
                       const ConfiguracionBD& c);
// Runs that statement in a transaction of its own, or inside the caller's when one is open:
// a failure then makes the caller's commit roll back. True when it was written.
bool GrabaTabla(const QString& operacion, const QString& clave, const QString& funcion, Conexion& cn);
// Updates the row when the key exists, inserts it otherwise.
bool GrabaClave(const QString& clave, const QString& funcion, Conexion& cn);
// As GrabaClave, in the caller's transaction if any; an existing row is left alone when
// `funcion` is blank. Returns the operation chosen, "U" or "I" (empty when it failed).
QString GrabaFuncion(const QString& clave, const QString& funcion, Conexion& cn);

// The layouts' own access to positions (defined with them in data/RegistroFijo.cpp); code reads and
// writes fields through a declared layout instead. Characters desde..desde+largo-1 of a record
// (blanks beyond its end).
QString TomaCampo(const QString& funcion, int desde, int largo);
// Writes `valor` left-aligned, blank-padded or cut to `largo`, at `desde`; the record is first
// padded to 100 characters, and every other position keeps its content.
void PoneCampo(QString& funcion, int desde, int largo, const QString& valor);

// The items CargaCombo shows for the data rows of table "CG" + `tabla` (a two-digit number or
// "RE"): the description is the trimmed first `largoTexto` characters of FUNCION, the code the
// `largoCodigo` characters of the argument (blank-padded). Filters: "REP" rows with "S" at
// FUNCION 25, "REPP" at 26; "SEL" rows without "S" at 21, "SELP" with it, both one row per
// two-character group. For "RE" only the report headers. When there are none the person is
// told which table lacks data.
struct ItemCombo {
    QString codigo;
    QString descripcion;
};
std::vector<ItemCombo> ItemsCombo(const QString& tabla, int largoCodigo, int largoTexto,
                                  const QString& filtro, Conexion& cn);

// The caption without its first "&".
QString QuitaAmpersand(const QString& titulo);
