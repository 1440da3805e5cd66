#pragma once
#include "data/ParametrosGenerales.h"
#include <QString>
#include <array>

class Conexion;

// The rules of the general data editor, without widgets.

// The country after `pais` in the cycle Argentina (" "), Paraguay ("P"), Perú ("R"), Bolivia
// ("B"), Brasil ("Z"), Argentina.
QString SiguientePais(const QString& pais);

// A code structure as its twelve panels show it: a level ends at each panel that is on.
using PanelesEstructura = std::array<bool, 12>;
// The panels of a stored structure (level count, then one digit per level length).
PanelesEstructura PanelesDeEstructura(const QString& estructura);
// The stored text of the panels: level count and lengths, blank-padded to the 10-character slot.
QString EstructuraDePaneles(const PanelesEstructura& paneles);

enum class ErrorEstructura { Ninguno, Niveles, Digitos };
// Every structure needs 1 to 9 levels of at most 9 positions each, or it does not fit its slot.
ErrorEstructura VerificaEstructura(const PanelesEstructura& paneles);
// The messages and their titles.
QString MensajeEstructura(ErrorEstructura e);
QString TituloEstructura(ErrorEstructura e);

// Writes what the editor owns of CG00100, CG00101, CG00107 (the entry and purge dates, not the
// adjustment period), CG00108, CG00109, CG00121, CG00122 and CG00103 in one unit of work: each
// row read, its positions overwritten, every other position kept; a missing row is inserted.
// False when a value does not fit its field or a write failed (nothing is then kept).
bool GrabaDatosGenerales(const ParametrosGenerales& p, Conexion& cn);
