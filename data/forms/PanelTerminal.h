#pragma once
#include <QWidget>

class CampoTexto;
class QCheckBox;
class QPushButton;

// This workstation's values (section "Varios" of the settings file).
struct ControlesTerminal {
    CampoTexto* TXTDirectorio = nullptr;
    QPushButton* CMDDirectorio = nullptr;
    CampoTexto* TXTExcel = nullptr;
    CampoTexto* TXTWord = nullptr;
    CampoTexto* TXTTiempo = nullptr;
    CampoTexto* TXTEditor = nullptr;
    QPushButton* CMDEditor = nullptr;
    CampoTexto* TXTAccess = nullptr;
    QPushButton* CMDAccess = nullptr;
    QCheckBox* CHKMultiplesInstancias = nullptr;
    CampoTexto* TXTIdioma = nullptr;
};

// "...." choose the company list's folder (through its file QMT6EMP.DAT), the text editor and the
// Access program: any file, which must be executable for the programs.
class PanelTerminal : public QWidget, public ControlesTerminal {
    Q_OBJECT
public:
    explicit PanelTerminal(QWidget* parent);
    void Muestra();
    // Writes the values; false when "Directorio" does not read back as written.
    bool Graba() const;
};
