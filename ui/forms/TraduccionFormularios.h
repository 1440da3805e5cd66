#pragma once
#include "ui/Traduccion.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

// Translation over a real form (or the main window): its controls walked in creation order,
// each found by its design name. Control arrays are named "NAME(i)": OBJETO NAME, INDICE "00i".
// A label a form layout made for a field's row goes by "LBL" + the field's name.
// Combo boxes take part when their dynamic property "Tag" is set; each item is its value
// (item data) and its text joined by ";". Menus and their items count as captioned controls.
class FormularioQt : public FormularioTraducible {
public:
    explicit FormularioQt(QWidget& formulario);

    QString Titulo() const override;
    void FijaTitulo(const QString& titulo) override;
    std::vector<ControlTraducible> Controles() const override;
    bool FijaTexto(const QString& objeto, const QString& indice, const QString& propiedad, int posicion,
                   const QString& texto) override;
    std::optional<ListaCombo> Lista(const QString& objeto, const QString& indice) const override;
    void FijaElementoLista(const QString& objeto, const QString& indice, int posicion,
                           const QString& elemento) override;

    // The objects the walk sees that show a text but carry no stable design name: "Class 'text'".
    QStringList SinNombreEstable() const;

private:
    QObject* Busca(const QString& objeto, const QString& indice) const;

    QWidget& formulario_;
    std::vector<QPointer<QObject>> objetos_;
    QHash<QString, QObject*> porNombre_;
};

// The form's name in IDIOMA: its object name (the class name forms are given).
QString NombreFormulario(const QWidget& formulario);
// Installs the load hook and Ctrl+I of the form base over the session's language and connection.
void InstalaTraduccion();
