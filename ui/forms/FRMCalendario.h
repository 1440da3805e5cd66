#pragma once
#include "ui/forms/Formulario.h"
#include <QDate>

class QCalendarWidget;
class QPushButton;

// The calendar of the date fields: Enter or a double click accepts the date, Escape leaves it.
class FRMCalendario : public Formulario {
    Q_OBJECT
public:
    explicit FRMCalendario(const QDate& inicio, QWidget* parent = nullptr);
    QDate Fecha() const;

    QCalendarWidget* Calendario;
    QPushButton* CMDAceptar;
    QPushButton* CMDCancelar;

public Q_SLOTS:
    void accept() override;
    void reject() override;
};

// Shows the calendar modally on `inicio` (today when it is not a valid date). Sets Aceptado
// and returns the chosen date, or `inicio` when the calendar was left without accepting.
QDate MuestraCalendario(const QDate& inicio, QWidget* parent = nullptr);
