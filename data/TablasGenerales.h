#pragma once
#include "data/RegistroFijo.h"
#include <QString>
#include <vector>

class Conexion;

// The generic editor of the parameter table: every table's header row (code + "000000000": name
// 1-20, argument length 21-22) and its data rows (code + "1" + argument).

struct TablaGeneral {
    QString codigo; // four characters
    QString nombre;
    int largoArgumento = 0;
};
// The generic editor types a row's text in two halves of 50 characters; it owns all 100.
struct MitadesFuncion {
    QString primera;
    QString segunda;
};
inline constexpr CampoFijo<MitadesFuncion> kCamposMitades[] = {
    {"Posiciones 1 a 50", 1, 50, ClaseCampo::Texto, &MitadesFuncion::primera},
    {"Posiciones 51 a 100", 51, 50, ClaseCampo::Texto, &MitadesFuncion::segunda},
};
inline constexpr RegistroFijo<MitadesFuncion> kMitadesFuncion{"", kCamposMitades};
// The row's text from its two halves, each blank-padded or cut to 50.
QString FuncionDeMitades(const QString& primera, const QString& segunda);

struct ArgumentoTabla {
    QString argumento; // the key after code + "1", right-trimmed
    QString funcion;   // padded to 100
};

// The headers in key order: the rows whose key has "0" at character 5.
std::vector<TablaGeneral> LeeTablasGenerales(Conexion& cn);
// The data rows of the table `codigo`, in key order.
std::vector<ArgumentoTabla> LeeArgumentosTabla(const QString& codigo, Conexion& cn);

enum class CampoCabecera { Ninguno, Codigo, Largo, Nombre };
struct ErrorCabecera {
    CampoCabecera campo = CampoCabecera::Ninguno;
    QString mensaje;
};
// The header's checks in the order the editor makes them: a code of 4 characters ("Tabla
// erronea"), a length of 1 to 18 ("Longitud de Argumento erroneo"), a name ("Descripcion erronea").
ErrorCabecera VerificaCabeceraTabla(const QString& codigo, int largo, const QString& nombre);
// Inserts or updates the header after those checks (a failed check is shown and nothing written);
// every position past 22 keeps what it held.
bool GrabaCabeceraTabla(const QString& codigo, const QString& nombre, int largo, Conexion& cn);
// Asks "Está Seguro que desea eliminar" / "TODA la Tabla de <name>" (No preselected) and deletes the
// header and every row of the table. Only a code of four characters names a table; the general
// data's table (it holds the audit options) only SUPER may delete.
bool EliminaTablaGeneral(const QString& codigo, const QString& nombre, bool esSuper, Conexion& cn);

// The positions of CG00101 that switch the audit trail on; only SUPER may change them.
bool CambiaOpcionesAuditoria(const QString& clave, const QString& antes, const QString& despues);
// Inserts or updates code + "1" + argument with `texto` (cut to 100). A user who is
// not SUPER is refused a change of the audit options. Saving a row of "CG00" reloads the open
// company's general settings. A blank argument writes nothing.
bool GrabaArgumentoTabla(const QString& codigo, const QString& argumento, const QString& texto, bool esSuper,
                         Conexion& cn);
// Asks "Está Seguro que desea eliminar" / "el ARGUMENTO <argument>" (No preselected) and deletes the
// row; the row of the audit options only SUPER may delete.
bool EliminaArgumentoTabla(const QString& codigo, const QString& argumento, bool esSuper, Conexion& cn);
