#pragma once
#include "printing/TrabajoImpresion.h"
#include "ui/forms/Formulario.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Listado por pantalla": the pages of a screen listing. While the listing runs it stands on the
// last page with "C&ontinuar"; the final view shows every page from the first.
class FRMPantalla : public Formulario {
    Q_OBJECT
public:
    FRMPantalla(const TrabajoImpresion& trabajo, bool final, QWidget* parent = nullptr);

    QPlainTextEdit* TXTPantalla;
    QSpinBox* CSPHojas;
    QLabel* LBLHojas;
    QPushButton* CMDContinuar;
    QPushButton* CMDCancelar;

    void MuestraHoja(int n);
    // "C" continue, "FIN" stop the listing.
    const QString& Respuesta() const { return respuesta_; }
    // The right-button menu's actions.
    void CambiaLetra();
    void CambiaColor(bool fondo);
    void ImprimePagina();

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // Closing saves the appearance for the next preview.
    void done(int resultado) override;
    // The stored appearance goes on after the common load preparation, which clears bold fonts.
    void showEvent(QShowEvent* evento) override;

private:
    QString Seccion() const;
    void LeeApariencia();
    void GrabaApariencia();
    TrabajoImpresion trabajo_;
    QString respuesta_;
    bool apariencia_ = false;
};
