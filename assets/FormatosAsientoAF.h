#pragma once
#include "data/RegistroFijo.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class Conexion;

// The entry formats of the asset entries (TABLASC AF03) and the account distribution structures
// they may refer to (AF16).

// The eight account fields of a format, in the order of its two rows.
enum class CuentaFormato { VO, VOA, AA, AE, AC, AB, AAI, AAAI };
constexpr int kCuentasFormato = 8;
constexpr int kLargoCuentaFormato = 15;

struct FormatoAsientoAF {
    // As stored: 15 characters each, blank-padded.
    std::array<QString, kCuentasFormato> campos;
    const QString& Campo(CuentaFormato c) const { return campos[static_cast<int>(c)]; }
    // What the entries take of a field: its first 12 characters, trimmed.
    QString Cuenta(CuentaFormato c) const { return Campo(c).left(12).trimmed(); }
};

// One of the two rows: four account fields of 15 characters.
struct FilaFormatoAF {
    QString campo1, campo2, campo3, campo4;
};
inline constexpr QString FilaFormatoAF::*kMiembrosFormatoAF[] = {
    &FilaFormatoAF::campo1, &FilaFormatoAF::campo2, &FilaFormatoAF::campo3, &FilaFormatoAF::campo4};
inline constexpr CampoFijo<FilaFormatoAF> kCamposFormatoAF[] = {
    {"Cuenta 1", 1, kLargoCuentaFormato, ClaseCampo::Texto, kMiembrosFormatoAF[0]},
    {"Cuenta 2", 16, kLargoCuentaFormato, ClaseCampo::Texto, kMiembrosFormatoAF[1]},
    {"Cuenta 3", 31, kLargoCuentaFormato, ClaseCampo::Texto, kMiembrosFormatoAF[2]},
    {"Cuenta 4", 46, kLargoCuentaFormato, ClaseCampo::Texto, kMiembrosFormatoAF[3]},
};
inline constexpr RegistroFijo<FilaFormatoAF> kFilaFormatoAF{"AF031", kCamposFormatoAF};

// "AF031" + code blank-padded to 6 + the row digit, 1 or 2.
QString ClaveFormatoAF(const QString& codigo, int fila);
// None when either row is missing.
std::optional<FormatoAsientoAF> LeeFormatoAF(const QString& codigo, Conexion& cn);
// Both rows, each created blank when missing, with the rest of FUNCION kept; one transaction.
bool GrabaFormatoAF(const QString& codigo, const FormatoAsientoAF& f, Conexion& cn);
bool EliminaFormatoAF(const QString& codigo, Conexion& cn);
// The list of the dialog: code and row digit, a blank and FUNCION without trailing blanks.
QStringList LineasFormatosAF(Conexion& cn);

// A field that refers to a structure: "*" and three digits. Anything else after "*" is not a
// reference (and is never put into a query).
bool EsReferenciaEstructura(const QString& campo);

struct LineaEstructuraAF {
    QString cuenta; // 12
    QString ccosto; // "*": the asset's cost centre
    double porcentaje = 0;
};
// The lines of structure `codigo` (three digits) in line order; empty when it has none.
std::vector<LineaEstructuraAF> LeeEstructuraAF(const QString& codigo, Conexion& cn);
