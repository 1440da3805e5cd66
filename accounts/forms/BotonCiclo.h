#pragma once
#include <QPushButton>
#include <QStringList>

// A one-character field changed by clicking: each click shows the next value of its cycle.
class BotonCiclo : public QPushButton {
    Q_OBJECT
public:
    BotonCiclo(const QString& nombre, QStringList ciclo, QWidget* parent = nullptr);
    QString Valor() const { return text(); }
    void FijaValor(const QString& valor) { setText(valor.trimmed()); }

private:
    QStringList ciclo_;
};
