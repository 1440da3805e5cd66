#pragma once
#include "accounts/ProgramasExternos.h"
#include <QString>
#include <QStringList>
#include <vector>

constexpr int MaximoComplementos = 24;

// The menu from the FUNCION texts of the company's rows, in order: characters 1-30 the
// caption, 31 on the command line, both trimmed; a row missing either is skipped, and rows
// beyond the 24th are ignored.
std::vector<Complemento> ComplementosDeFunciones(const QStringList& funciones);

// What replaces "%A%", "%P%" and "%Q%".
struct ValoresComplemento {
    QString access; // "Access" of "Varios", trimmed
    QString directorioEmpresa;
    QString directorioPrograma;
};

struct ComandoComplemento {
    QString programa;
    QStringList argumentos;
    // The command line after the replacements, each argument quoted where it needs it, so that
    // splitting it again gives the same arguments.
    QString lineaComando;
};

// Splits the command line into arguments first and replaces inside each one, so a directory
// with blanks or shell characters stays one argument. The line is kept as it was when it
// holds nothing to replace.
ComandoComplemento PreparaComplemento(const QString& lineaComando, const ValoresComplemento& valores);

// Runs an item: the replacements stay in its command line for later choices, and the program
// starts detached, without a shell. A program that cannot start gives the "Ejecutar
// Complemento" message. True when it started.
bool EjecutaComplemento(Complemento& complemento);
