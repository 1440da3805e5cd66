#pragma once
#include "accounts/ListaTabla.h"
#include <QString>
#include <QStringList>

class Conexion;

// Account groups ("CG721" + group (2) + sequence (2)), offered as a selection by the movement
// listings and the budget comparatives, and standard entry texts ("CG731" + code (3)). Both key
// parts are left-aligned and blank-padded; the stored key is right-trimmed.

// A row of an account group: the account, its currency ("L" local, "E" foreign), "S" for a
// budget account; the listings name the group by the first row's 1-15.
struct RegistroGrupoCuentas {
    QString cuenta;
    QString moneda;
    bool presupuesto = false;
    QString nombre;
};
inline constexpr CampoFijo<RegistroGrupoCuentas> kCamposGrupoCuentas[] = {
    {"Cuenta", 1, 12, ClaseCampo::Texto, &RegistroGrupoCuentas::cuenta},
    {"Moneda", 14, 1, ClaseCampo::Texto, &RegistroGrupoCuentas::moneda},
    {"Presupuesto", 21, 1, ClaseCampo::Marca, &RegistroGrupoCuentas::presupuesto},
    {"Nombre", 1, 15, ClaseCampo::Texto, &RegistroGrupoCuentas::nombre, {.soloLectura = true}},
};
inline constexpr RegistroFijo<RegistroGrupoCuentas> kRegistroGrupoCuentas{"CG721", kCamposGrupoCuentas};

struct TextoStandard {
    QString texto;
};
inline constexpr CampoFijo<TextoStandard> kCamposTextoStandard[] = {
    {"Texto", 1, 50, ClaseCampo::Recortado, &TextoStandard::texto},
};
inline constexpr RegistroFijo<TextoStandard> kRegistroTextoStandard{"CG731", kCamposTextoStandard};

// The keys from what was typed; empty when a part is blank (nothing is then written).
QString ClaveGrupoCuentas(const QString& grupo, const QString& secuencia);
QString ClaveTextoStandard(const QString& codigo);
// The group and the sequence a stored key holds, without their padding.
QString GrupoDeClave(const QString& clave);
QString SecuenciaDeClave(const QString& clave);

// The list line of both tables: the key after its five-character prefix, blank-padded to
// `ancho` (right-aligned when `derecha`), a blank, FUNCION right-trimmed.
QString TextoFilaClave(const FilaTabla& fila, int ancho, bool derecha = false);

// "...." of the account groups: the accounts (12 characters each; the first blank one ends the
// list) become the next sequences of `grupo`, after the numeric maximum of its sequences, each
// with `moneda` and the budget flag. All or none are written, in one unit of work; a group that
// would pass sequence 99 is refused with a message and nothing is written. The sequences
// written, or none.
QStringList GeneraGrupoCuentas(const QString& grupo, const QStringList& cuentas, const QString& moneda,
                               bool presupuesto, Conexion& cn);
