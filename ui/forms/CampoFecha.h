#pragma once
#include "data/Fecha.h"
#include "ui/forms/CampoLinea.h"
#include <QDate>

// A date field: day, month and year in eight digit positions shown as "dd/mm/yyyy"; empty it
// holds eight "_". It does not select its text when it takes the focus. Numpad - and + move the
// date within the minimum and maximum (null: no limit).
class CampoFecha : public CampoLinea {
    Q_OBJECT
public:
    explicit CampoFecha(QWidget* parent = nullptr);

    // The eight positions, "_" where nothing was typed.
    QString Contenido() const;
    void FijaContenido(const QString& contenido);
    // Invalid while the field is incomplete or holds no date.
    QDate ValorFecha() const;
    // Something typed that is not a date; an empty field is no date, which is allowed.
    bool Incompleta() const { return Contenido() != QString(8, u'_') && !ValorFecha().isValid(); }
    // An invalid date empties the field.
    void FijaFecha(const QDate& fecha);
    // The date as stored, 0 while the field holds no date; 0 empties the field.
    ::Fecha Fecha() const;
    void FijaFecha(::Fecha fecha);

    QDate Minimo() const { return minimo_; }
    QDate Maximo() const { return maximo_; }
    void FijaRango(const QDate& minimo, const QDate& maximo);
    // Numpad - and +.
    void Mueve(int dias);

    TipoControl Tipo() const override { return TipoControl::Fecha; }
    void Limpia() override;

protected:
    void focusInEvent(QFocusEvent* evento) override;

private:
    QDate minimo_;
    QDate maximo_;
};
