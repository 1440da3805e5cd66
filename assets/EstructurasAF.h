#pragma once
#include "accounts/ListaTabla.h"
#include "data/RegistroFijo.h"
#include <QString>

class Conexion;

// The rules of the account distribution structures dialog (TABLASC AF16), without widgets: a
// header row "AF161" + code + "000" with the name at 1-30, and line rows "AF161" + code + line
// with the account at 1-12, the cost centre (or "*") at 20-31 and the percentage at 40-45.
// Codes and line numbers are one to three digits, kept left-padded with "0": the entries find
// a structure by "*" and three digits, so any other code could never be used.

// The header's FUNCION.
struct CabeceraEstructuraAF {
    QString nombre;
};
// A line's FUNCION; the percentage is plain decimal text, right-aligned.
struct RenglonEstructuraAF {
    QString cuenta;
    QString ccosto;
    QString porcentaje;
};
inline constexpr CampoFijo<CabeceraEstructuraAF> kCamposCabeceraEstructuraAF[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &CabeceraEstructuraAF::nombre},
};
inline constexpr CampoFijo<RenglonEstructuraAF> kCamposRenglonEstructuraAF[] = {
    {"Cuenta", 1, 12, ClaseCampo::Recortado, &RenglonEstructuraAF::cuenta},
    {"Centro de Costo", 20, 12, ClaseCampo::Recortado, &RenglonEstructuraAF::ccosto},
    {"Porcentaje", 40, 6, ClaseCampo::Recortado, &RenglonEstructuraAF::porcentaje},
};
inline constexpr RegistroFijo<CabeceraEstructuraAF> kCabeceraEstructuraAF{"AF161",
                                                                          kCamposCabeceraEstructuraAF};
inline constexpr RegistroFijo<RenglonEstructuraAF> kRenglonEstructuraAF{"AF161", kCamposRenglonEstructuraAF};

QString TituloEstructurasAF();

// A code or line number as typed, left-padded with "0" to 3; empty when it is not one to three
// digits.
QString NumeroEstructuraAF(const QString& tecleado);
QString ClaveEstructuraAF(const QString& codigo, const QString& renglon = QStringLiteral("000"));
// "AF161" + code: the prefix of a structure's header and lines.
QString PrefijoEstructuraAF(const QString& codigo);
bool EsCabeceraEstructuraAF(const QString& clave);

// The lines of the two lists: code, or line number, a blank and FUNCION without trailing blanks.
QString TextoFilaEstructuraAF(const FilaTabla& fila);

// "&Aceptar" on "&Estructuras": the name into the header row, the rest of the row kept. A
// refusal is shown under `titulo`.
Grabacion GrabaEstructuraAF(const QString& codigo, const QString& texto, const QString& titulo, Conexion& cn);

struct RenglonEstructuraTecleado {
    QString renglon;
    QString cuenta;
    QString ccosto; // "*": the cost centre of the asset
    QString porcentaje;
};
// "&Aceptar" on "&Renglones": the line row of structure `codigo`. The line number must not be
// "000" (the header's) and the percentage must be a plain number of at most 6 characters.
Grabacion GrabaRenglonEstructuraAF(const QString& codigo, const RenglonEstructuraTecleado& r,
                                   const QString& titulo, Conexion& cn);

enum class CopiaEstructura { Hecha, Existe, Rechazada, Fallida };
// "C&opiar": a new structure `destino` named `texto` with every line of `origen`; refused with
// "Ya existe la estructura" when any row of `destino` exists. One transaction.
CopiaEstructura CopiaEstructuraAF(const QString& origen, const QString& destino, const QString& texto,
                                  Conexion& cn);

// "&Eliminar" after "Confirma la eliminación ?": the whole structure (header and lines), or one
// line. True when deleted.
bool EliminaEstructuraAF(const QString& codigo, const QString& titulo, Conexion& cn);
bool EliminaRenglonEstructuraAF(const QString& codigo, const QString& renglon, const QString& titulo,
                                Conexion& cn);
