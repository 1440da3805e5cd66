#pragma once
#include <QStringList>
#include <QToolButton>

// A one-character field that cycles through its values: a click or Space shows the next one,
// the Up and Right arrows the next, Down and Left the previous. It takes the focus like any
// field, and Enter walks past it (it is no push button).
class BotonCiclo : public QToolButton {
    Q_OBJECT
public:
    BotonCiclo(const QString& nombre, QStringList ciclo, QWidget* parent = nullptr);
    QString Valor() const { return text(); }
    void FijaValor(const QString& valor) { setText(valor.trimmed()); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QStringList ciclo_;
};
