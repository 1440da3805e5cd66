#pragma once
#include "ui/TablaIdioma.h"
#include "ui/forms/Formulario.h"

class CampoTexto;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;

// "Idioma": the translator's editor of one language's IDIOMA rows. "&Continuar" takes a code of
// exactly two characters and loads its rows; only the text column is edited, each change written
// at once. Headings 1 and 2 order by form and by control; Delete or "Eliminar" of the right
// button removes a row after asking.
class FRMIdioma : public Formulario {
    Q_OBJECT
public:
    explicit FRMIdioma(QWidget* parent = nullptr);

    enum Columna { kCodigo = 0, kFormulario, kObjeto, kIndice, kElemento, kPropiedad, kTexto };

    QLabel* LBLCodigo;
    CampoTexto* TXTCodigo;
    QPushButton* CMDContinuar;
    QTableView* Tabla;
    QPushButton* CMDFinalizar;

    // The row ids in grid order, as the grid shows them.
    std::vector<qint64> Ids() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Continuar();
    void Carga(int fila);
    void Elimina();
    void Finalizar();
    void TextoCambiado(QStandardItem* item);
    Conexion& Cn() const;

    QStandardItemModel* modelo_;
    QString codigo_;
    OrdenIdioma orden_ = OrdenIdioma::Codigo;
    bool cargando_ = false;
};
