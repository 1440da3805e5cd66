#pragma once
#include "ui/TeclasComunes.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class CampoFecha;
class QKeyEvent;
class QWidget;

// The routines every form shares: load-time preparation, Enter as next field, the common
// keys and the calendar of date fields. Forms based on Formulario get them wired; any other
// form may call them.

// The code queries behind the look-ups of ui/forms/ElegirCodigos.h.
enum class ConsultaCodigos { Cuentas, CuentasPresupuesto, CCostos, Subdiarios };

// What the form layer needs from above it, installed by the program at start: the password
// dialog lives with the users' forms, translation with its own module and the code queries with
// the entries' forms (InstalaConsultasCodigos, entries/forms/ConsultasCodigos.h).
struct EnlacesFormulario {
    // FRMContrasenia for a user; true once the password was accepted.
    std::function<bool(const QString& usuario)> pideContrasenia;
    // At load, when a translation language is set: applies its texts to the form.
    std::function<void(QWidget& formulario)> traduce;
    // Ctrl+I, when a translation language is set: stores the form's current texts.
    std::function<void(QWidget& formulario)> grabaTextos;
    // The modal query of that kind over `padre`: the codes chosen, in the order they were chosen.
    std::function<QStringList(ConsultaCodigos consulta, QWidget* padre)> consultaCodigos;
};
EnlacesFormulario& Enlaces();

// Sets the focus on a control that is visible, enabled and a tab stop.
bool PonerFoco(QWidget* control);
// Enter: the next control in the form's tab order that takes the focus, back to the first
// after the last.
void PasaSiguienteControl(QWidget& formulario);
// Load: the administrator lock, the form centred in the main window's area (an MDI child) or
// on the screen, then PreparaControles.
enum class Inhabilitacion { Controla, Omite };
void CentrarFormulario(QWidget& formulario, Inhabilitacion inhabilitacion = Inhabilitacion::Controla);
void PreparaControles(QWidget& formulario);
// The calendar for a date field: a chosen date lands in the field and Enter's walk goes on.
void ElegirFecha(QWidget& formulario, CampoFecha& campo);
// The right button on a date field opens its calendar.
void ConectaCalendario(QWidget& formulario, CampoFecha& campo);
// Before a process runs: the first enabled date field left half typed is told as "Fecha
// Inválida" under `titulo` and gets the focus. False when there is one.
bool FechasCompletas(std::initializer_list<CampoFecha*> campos, const QString& titulo);
// The workstation's calculator (setting "Varios" / "Calculadora"), on the background; none named
// or failing to start is no error.
void AbreCalculadora();
// The common keys, for the control that has the focus; true when the key was used up.
bool TeclasComunes(QWidget* foco, QKeyEvent* evento);

// The control a focused widget belongs to: the spin field, combo box, grid or option group
// around it, else itself.
QWidget* ControlDe(QWidget* foco);
TipoControl TipoDe(const QWidget* control);
// The form of a control: the nearest Formulario or window of the main window's area around it,
// else its window.
QWidget* FormularioDe(QWidget* control);
