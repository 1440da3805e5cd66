#pragma once
#include "ui/HistorialSQL.h"
#include "ui/forms/Formulario.h"
#include <QStringList>
#include <memory>

class Conexion;
class Grilla;
class LecturaProtegida;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Consultas SQL": a SELECT typed in the editor runs, alone and read-only, into the result
// grid, read lazily on a connection of the console's own; an "@@" text runs its action
// statements on Conexion as one unit of work after the warning. It keeps the user's last 20
// statements and lists the tables, columns and indexes of the company's database.
class FRMConsultaSQL : public Formulario {
    Q_OBJECT
public:
    explicit FRMConsultaSQL(QWidget* parent = nullptr);
    ~FRMConsultaSQL() override;

    QTabWidget* SSTab1 = nullptr;
    QPlainTextEdit* TXTSentencia = nullptr;
    QPushButton* CMDEjecutar = nullptr;
    QPushButton* CMDGuardar = nullptr;
    Grilla* Tabla = nullptr;
    Grilla* UltimasSQL = nullptr;
    QLabel* LBLTablas = nullptr;
    QLabel* LBLCampos = nullptr;
    QLabel* LBLIndices = nullptr;
    Grilla* TBLTablas = nullptr;
    Grilla* TBLCampos = nullptr;
    Grilla* TBLIndices = nullptr;
    QPushButton* CMDVersion = nullptr;
    QPushButton* CMDCancelar = nullptr;
    QPushButton* CMDAgregarIdioma = nullptr;

    // "&Ejecutar".
    void Ejecutar();
    // "&Guardar", or a double click in the editor.
    void GuardoSQL();
    // On the current history row: "P" to the editor, "N" to the editor and run, "E" blank it.
    void Procesar(QChar comando);
    void CargoTablas();
    void CargoCampos(const QString& tabla);
    void CargoIndices(const QString& tabla);
    // The statement ArmarSQL builds for the current table replaces the editor's text.
    void ArmarSQL(QChar tipo);
    // "Agregar Tabla para Idioma": the IDIOMA table of form translation, after asking.
    void AgregarTablaIdioma();
    const HistorialSQL& Historial() const { return historial_; }

protected:
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MuestraHistorial();
    // The result grid lets its rows go and the read-only transaction ends.
    void CierraResultado();
    void MenuCatalogo(Grilla* grilla, const QStringList& captions, const QString& comandos);
    QString TablaActual() const;
    void Descarga();

    std::unique_ptr<Conexion> conexion_;
    std::unique_ptr<LecturaProtegida> lectura_;
    HistorialSQL historial_;
    QStringList tablas_;
    bool descargado_ = false;
};
