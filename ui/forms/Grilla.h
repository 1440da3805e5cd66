#pragma once
#include "data/Ejecucion.h"
#include "ui/GrillaMenu.h"
#include "ui/GrillaModelo.h"
#include "ui/GrillaSentencia.h"
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QTableView>
#include <QWidget>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class AreaGrupos;
class Conexion;
class EncabezadoGrilla;
class Grilla;
class QProxyStyle;
struct GrillaExportada;

// The table of a grid: the control the common keys see. F3 searches (Buscar), a pop-up
// request with Shift (right button, F4) opens the grid functions, without Shift the form's
// record pop-up; Enter is the form's; Ctrl marks the next group sort descending.
class VistaGrilla : public QTableView {
    Q_OBJECT
public:
    explicit VistaGrilla(Grilla& grilla);
    Q_INVOKABLE void Buscar();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    Grilla& grilla_;
};

// The grid of every list: a table over GrillaModelo with the grouping area above its headings
// and the filter bar below them. It owns its context (statement parts, layout name, connection)
// and offers the grid routines to the forms, which declare the columns and the SQL:
//   on load LeeConfiguracionGrilla() then CargaGrilla(); after saving a record RefrescaGrilla().
// The right button alone, F6 and F7-F12 ask the form for its record pop-up (menuRegistro), a
// double click or F5 for the current record (dobleClic), Enter gives teclaEnter.
class Grilla : public QWidget {
    Q_OBJECT
public:
    using Orden = std::vector<std::pair<int, bool>>; // (column, descending)

    explicit Grilla(QWidget* parent = nullptr);
    ~Grilla() override;

    // The grid context.
    PartesSentencia partes;
    QString layout;
    // Where the grid reads: the session's ConexionGrillas unless a connection is given. The SQL
    // console's grid reads its own, runs its text as typed and shows its errors (ModoSQL::Consola).
    Conexion* conexion = nullptr;
    ModoSQL modo = ModoSQL::Programa;
    Conexion* ConexionActual() const;

    void DefineColumnas(std::vector<GrillaModelo::Columna> columnas);
    GrillaModelo* Modelo() const { return modelo_; }
    VistaGrilla* Vista() const { return vista_; }
    EncabezadoGrilla* Encabezado() const { return encabezado_; }
    AreaGrupos* AreaDeGrupos() const { return area_; }

    // The statement of the four parts, read with the grid connection's cursor location;
    // the load time goes to the caption. A statement that fails leaves the grid as it was.
    bool CargaGrilla();
    // Reloads keeping the current row and the rows in view; failures are ignored.
    void RefrescaGrilla();
    // An unbound grid fed from arreglo[column][row].
    void CargaArreglo(std::vector<QStringList> arreglo);
    // The saved layout of `layout` for the session user, and the number formats by caption.
    void LeeConfiguracionGrilla();
    void GuardaConfiguracionGrilla();

    // The grid functions ("PopUpGrilla") and the commands behind them.
    // At `donde` (global), by default where the mouse is.
    void MenuGrilla(const QPoint& donde = QCursor::pos());
    void EjecutaComando(const QString& comando);
    EstadoGrilla Estado() const;
    void Ordenar();
    // Sorts by the group columns; true when there were no rows.
    bool OrdenaPorGrupos();
    void AgregaGrupo(int columna);
    void FiltroColumna(int columna);
    // "F" applies the column filters, "L" (eliminar) removes them.
    void AplicaFiltros(bool eliminar);
    // The search dialog, preset on `columna` (the current column when -1); F3, and F7-F12 for
    // the ledger queries.
    void Buscar(int columna = -1);
    void OcultaColumnas();
    void RestableceColumnas();
    void Configurar();
    void CopiaAlClipboard();
    void Imprime();
    // "Exportar a Excel" (needs a current row) and "Exportar a Archivo" (needs rows).
    void ExportaExcel();
    void ExportaArchivo();
    // What the exports see: the visible columns, the selected rows, the current row.
    GrillaExportada Exportada() const;

    QString FiltroTexto(int columna) const;
    void FijaFiltroTexto(int columna, const QString& texto);
    const Orden& Grupos() const { return grupos_; }
    void FijaGrupos(Orden grupos);

    int FilaActual() const;
    void FijaFilaActual(int fila);
    int ColumnaActual() const;
    // Whole rows selected, in selection order.
    std::vector<int> FilasSeleccionadas() const;
    // First and last display position of the selected columns.
    std::optional<std::pair<int, int>> RangoColumnas() const;
    // The columns shown, in display order.
    std::vector<int> ColumnasVisibles() const;
    // The data fields of its columns joined by ",": what a query form selects to fill it.
    QString CamposDeColumnas() const;
    QString TituloColumna(int columna) const;

    // The look, as the configuration dialog and the saved layout set it.
    QFont LetraEncabezado() const;
    void FijaLetraEncabezado(const QFont& f);
    QFont LetraFilas() const;
    void FijaLetraFilas(const QFont& f);
    QColor ColorFondo() const;
    void FijaColorFondo(const QColor& c);
    QColor ColorSeleccion() const;
    void FijaColorSeleccion(const QColor& c);
    bool AlternaEstilos() const;
    void FijaAlternaEstilos(bool alterna);
    int LineasEncabezado() const { return lineasEncabezado_; }
    void FijaLineasEncabezado(int lineas);
    int EstiloDivisor() const { return estiloDivisor_; }
    void FijaEstiloDivisor(int estilo);
    bool BarraFiltro() const;
    void FijaBarraFiltro(bool visible);
    bool VistaGrupos() const;
    void FijaVistaGrupos(bool visible);

Q_SIGNALS:
    void dobleClic();
    void teclaEnter();
    void menuRegistro();

private:
    void MuestraGrupos();
    void OrdenaConParte(const QString& orden);
    bool HayFilasO(const QString& mensaje, const QString& titulo) const;
    void OcultaColumna(int columna);
    QString Usuario() const;

    GrillaModelo* modelo_;
    VistaGrilla* vista_;
    EncabezadoGrilla* encabezado_;
    AreaGrupos* area_;
    QProxyStyle* estilo_;
    std::map<int, int> anchoOculto_; // widths of the hidden columns
    Orden grupos_;
    int lineasEncabezado_ = 1;
    int estiloDivisor_ = 2;
};
