#pragma once
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A group of option buttons, one chosen at a time. The buttons are named after the group with
// their index ("OPTTipo(0)", "OPTTipo(1)", ...); the focus goes to the chosen one.
class GrupoOpciones : public QGroupBox {
    Q_OBJECT
public:
    GrupoOpciones(const QString& nombre, const QStringList& opciones, QWidget* parent = nullptr);

    // -1 while none is chosen.
    int Valor() const;
    void FijaValor(int indice);
    QRadioButton* Opcion(int indice) const;
    int Cantidad() const;

Q_SIGNALS:
    void Cambio(int indice);

private:
    void Enfoca();
    QButtonGroup* grupo_;
};
