#include "ui/forms/FRMCalendario.h"
#include "data/ContextoSesion.h"
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

FRMCalendario::FRMCalendario(const QDate& inicio, QWidget* parent)
    : QDialog(parent), Calendario(new QCalendarWidget(this)),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setObjectName(QStringLiteral("FRMCalendario"));
    setModal(true);
    setWindowTitle(QStringLiteral("Calendario"));
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
    Calendario->setFirstDayOfWeek(Qt::Monday);
    Calendario->setGridVisible(true);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendario->setSelectedDate(inicio.isValid() ? inicio : QDate::currentDate());
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));
    CMDAceptar->setDefault(true);

    connect(Calendario, &QCalendarWidget::activated, this, &FRMCalendario::accept);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCalendario::accept);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMCalendario::reject);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(Calendario);
    disposicion->addLayout(botones);
    Calendario->setFocus();
}

QDate FRMCalendario::Fecha() const {
    return Calendario->selectedDate();
}

void FRMCalendario::accept() {
    Sesion().Aceptado = true;
    QDialog::accept();
}

void FRMCalendario::reject() {
    Sesion().Aceptado = false;
    QDialog::reject();
}

QDate MuestraCalendario(const QDate& inicio, QWidget* parent) {
    Sesion().Aceptado = false;
    FRMCalendario calendario(inicio, parent);
    calendario.exec();
    return Sesion().Aceptado ? calendario.Fecha() : inicio;
}
