#pragma once
#include <QString>
#include <QStringList>

// The rules every master-data form (accounts, cost centres, subledgers) shares, without the
// widgets: which command a key gives, which lock position guards it, and what is enabled.

// Commands: "N" new, "M" modify, "E" delete, "5" renumber.
inline const QString kNuevo = QStringLiteral("N");
inline const QString kModifica = QStringLiteral("M");
inline const QString kElimina = QStringLiteral("E");
inline const QString kRenumera = QStringLiteral("5");

// Lock positions: 1 new, 2 delete, 3 modify, 4 renumber; 0 for anything else.
int PosicionBloqueo(const QString& comando);
// New, modify and renumber are refused silently when locked (delete shows the lock message
// itself, through VerificaBloqueo).
bool RechazoSilencioso(const QString& comando, const QString& bloqueos);
// Enter on the grid: modify the current row, or add when the grid is empty.
QString ComandoEnter(bool hayFilas);

enum class CampoMaestro { Codigo, Nombre, Otro };
// New enables every field, modify all but the code, renumber only the code; the focus goes
// to the code for new and renumber, to the name for modify.
bool CampoHabilitado(const QString& comando, CampoMaestro campo);
CampoMaestro CampoConFoco(const QString& comando);

// Click-to-cycle single-character fields: the next value of `ciclo` after `actual`, the
// first one again after the last (an unknown value starts the cycle).
QString CiclaValor(const QString& actual, const QStringList& ciclo);
