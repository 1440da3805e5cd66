/*
 * Modal calendar for the date fields that reports its outcome through the session's Aceptado flag:
 * accept and reject set the flag before closing, and MuestraCalendario clears it, runs the dialog
 * and returns either the selected date or the starting date.
 */
#include "ui/forms/FRMCalendario.h"
#include "data/ContextoSesion.h"
#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

FRMCalendario::FRMCalendario(const QDate& inicio, QWidget* parent)
    : Formulario(parent), Calendario(new QCalendarWidget(this)) {
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    setObjectName(QStringLiteral("FRMCalendario"));
    setModal(true);
    setWindowTitle(QStringLiteral("Calendario"));
    Calendario->setObjectName(QStringLiteral("Calendario"));
    // Day and month names follow the Spanish (Argentina) locale.
    Calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    Calendario->setFirstDayOfWeek(Qt::Monday);
    Calendario->setGridVisible(true);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // An invalid starting date opens on today.
    Calendario->setSelectedDate(inicio.isValid() ? inicio : QDate::currentDate());

    // activated fires on Enter or a double click on a day.
    connect(Calendario, &QCalendarWidget::activated, this, &FRMCalendario::accept);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCalendario::accept);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMCalendario::reject);

    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(Calendario);
    disposicion->addLayout(botones.fila);
    Calendario->setFocus();
}

QDate FRMCalendario::Fecha() const {
    return Calendario->selectedDate();
}

void FRMCalendario::accept() {
    Sesion().Aceptado = true;
    Formulario::accept();
}

void FRMCalendario::reject() {
    Sesion().Aceptado = false;
    Formulario::reject();
}

QDate MuestraCalendario(const QDate& inicio, QWidget* parent) {
    // Cleared first so a true left by an earlier dialog cannot carry over.
    Sesion().Aceptado = false;
    FRMCalendario calendario(inicio, parent);
    calendario.exec();
    // On cancel the caller gets back `inicio` unchanged, even when it is invalid.
    return Sesion().Aceptado ? calendario.Fecha() : inicio;
}
