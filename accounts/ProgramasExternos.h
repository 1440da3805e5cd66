#pragma once
#include "accounts/ListaTabla.h"
#include <QString>
#include <optional>

// The outside programs of the Complementos menu: rows "CG461" + sequence (2, right-aligned,
// blank-padded on the left). Whoever may open Opciones > Varios decides what every user's
// Complementos menu runs.

struct Complemento {
    QString caption;
    QString lineaComando;
};
inline constexpr CampoFijo<Complemento> kCamposComplemento[] = {
    {"Caption", 1, 30, ClaseCampo::Recortado, &Complemento::caption},
    {"Línea de Comando", 31, 70, ClaseCampo::Recortado, &Complemento::lineaComando},
};
inline constexpr RegistroFijo<Complemento> kRegistroComplemento{"CG461", kCamposComplemento};

// The key from the sequence typed; empty when it is blank.
QString ClaveComplemento(const QString& secuencia);

// One argument as QProcess::splitCommand reads it back: quoted when it holds a blank or a quote,
// with each quote tripled.
QString ArgumentoEnLinea(const QString& argumento);

// "E&xaminar...": the command line that runs the chosen file, or the refusal's text when the file
// is no program this user may run or its line would not fit the record.
struct ProgramaElegido {
    QString lineaComando;
    QString rechazo;
};
ProgramaElegido LineaDeProgramaElegido(const QString& archivo);
