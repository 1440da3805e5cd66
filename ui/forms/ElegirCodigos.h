#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;

// The look-ups of the code fields. Each disables `control` while its query is open, then enables
// it and gives it the focus back. The codes chosen come back in the order they were chosen (one
// unless the caller asked for multiple selection), empty when nothing was chosen; ModoFormulario
// holds them too, each in a 12-character slot, for the callers that read it. The queries are the
// program's (Enlaces().consultaCodigos); without them nothing is chosen.

// The books accounts query, or the budget one. Multiple selection: ModoFormulario "SV" beforehand.
QStringList ElegirCuenta(QWidget* control, bool libros);
// Cost centres ("CC") or business areas ("AN"). Multiple selection: ModoConsulta "SV" beforehand.
QStringList ElegirCCosto(QWidget* control, const QString& tipo);
// Subledger accounts whose number begins with `prefijo` (all of them when it is blank).
QStringList ElegirSubdiario(QWidget* control, const QString& prefijo);

// Runs `abre` (a modal form over the window it is given) with `control` disabled meanwhile.
void AbreSobre(QWidget* control, const std::function<void(QWidget* ventana)>& abre);

// The right mouse button on `campo` runs `elegir`; the first code chosen replaces the field's text
// when the field can be edited. Nothing chosen leaves the field as it was.
void ConectaPicker(QLineEdit* campo, std::function<QStringList(QWidget*)> elegir);
