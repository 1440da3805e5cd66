#pragma once
#include "data/Ejecucion.h"
#include "ui/GrillaBusqueda.h"
#include "ui/GrillaCampo.h"
#include "ui/GrillaFiltro.h"
#include "ui/GrillaFormato.h"
#include <QAbstractTableModel>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class Conexion;
class Recordset;

// The rows of a grid. Bound to a statement it reads its result lazily, a batch at a time as
// the view scrolls (server side: sorting and filtering re-query), or whole at load (client
// side: sorting, filtering and searching happen here). Unbound grids are fed from an array.
class GrillaModelo : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Columna {
        Columna(QString t = {}, QString c = {}) : titulo(std::move(t)), campo(std::move(c)) {}
        QString titulo;
        QString campo; // the result's field; empty for none
        QString formato;
        int alineaTitulo = AlineaGeneral;
        int alineaItem = AlineaGeneral;
    };
    // A row's values, by the result's fields.
    using Fila = QVector<QVariant>;
    static constexpr int kLote = 256;

    explicit GrillaModelo(QObject* parent = nullptr);
    ~GrillaModelo() override;

    // The grid's columns; without any, the result's fields are the columns.
    void DefineColumnas(std::vector<Columna> columnas);
    const Columna& ColumnaN(int i) const { return columnas_[size_t(i)]; }
    void FijaAlineacion(int columna, int titulo, int item);
    void FijaFormato(int columna, const QString& formato);

    // Replaces the rows with the result of `sentencia` on `cn`. When the statement fails the
    // rows stay as they were and the answer is false: quietly, or in the console's mode shown.
    // `cliente` reads every row now.
    bool Carga(const QString& sentencia, Conexion& cn, bool cliente, ModoSQL modo = ModoSQL::Programa);
    void CargaArreglo(std::vector<QStringList> arreglo);

    bool Enlazada() const { return enlazada_; }
    bool Legible() const { return legible_; }
    bool Cliente() const { return cliente_; }
    // nullptr when the column's field is not one of the result's.
    const InfoCampo* CampoDeColumna(int columna) const;
    int ColumnaDeCampo(const QString& campo) const;
    QVariant Valor(int fila, int columna) const;
    // The result's fields, in its own order, and a row's value of one of them.
    const std::vector<InfoCampo>& Campos() const { return campos_; }
    QVariant ValorCampo(int fila, int campo) const;
    QString Texto(int fila, int columna) const;
    // The values of a row shown, and the text a column shows for a row's values.
    const Fila& ValoresFila(int fila) const { return filas_[size_t(visibles_[size_t(fila)])]; }
    QString TextoDe(const Fila& fila, int columna) const;
    // Hands every row the grid shows, in its order, to `fila` until it answers false. When the grid
    // has not read its whole result, the statement is read again, forward only, and its rows go
    // one at a time and are kept nowhere: a long result never fills memory. False when that read
    // failed (told as the grid's own reads are).
    bool RecorreFilas(const std::function<bool(const Fila&)>& fila);
    // How many rows RecorreFilas hands over: without a filter the product counts them (the
    // driver's size, or a COUNT of the statement); -1 when the result could not be read.
    int CantidadFilas();
    bool HayFilas() const { return rowCount() > 0 || canFetchMore(); }

    // Rows that fail a criterion are not shown; client side this takes effect now, server side
    // on the next load.
    void FijaFiltroMemoria(std::vector<CriterioFiltro> criterios);
    const std::vector<CriterioFiltro>& FiltroMemoria() const { return filtro_; }
    // Client side: sorts the rows held by (column, descending) keys.
    void OrdenaEnMemoria(std::vector<std::pair<int, bool>> claves);
    // Reads on until row `fila` exists or the result ends.
    void AseguraFila(int fila);
    void LeeTodo();
    // The first row from `desde` (included) in the direction that meets the criterion; -1 none.
    int BuscaFila(const CriterioBusqueda& criterio, int desde, bool haciaAtras);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    // Reads up to `maximo` rows of the source; returns the indices of those that pass the filter.
    std::vector<int> LeeLote(int maximo);
    bool PasaFiltro(const Fila& fila) const;
    // The statement read again; nullptr when the grid holds every row (or none was ever read).
    std::unique_ptr<Recordset> LeeDeNuevo() const;
    // The rows of `rs` that pass the filter, to `fila` until it answers false.
    bool Recorre(Recordset& rs, const std::function<bool(const Fila&)>& fila) const;
    void RecalculaVisibles();
    void MapeaColumnas();
    void AvisaReinicio();
    Qt::Alignment Alineacion(int digito, int columna) const;

    std::vector<Columna> declaradas_;
    std::vector<Columna> columnas_;
    std::vector<InfoCampo> campos_;
    std::vector<int> campoDeColumna_;
    std::vector<Fila> filas_;
    std::vector<int> visibles_;
    std::vector<CriterioFiltro> filtro_;
    std::vector<std::pair<int, bool>> ordenMemoria_;
    std::unique_ptr<Recordset> rs_;
    // What the bound rows were read from, to read them again.
    QString sentencia_;
    Conexion* conexion_ = nullptr;
    ModoSQL modo_ = ModoSQL::Programa;
    std::vector<QStringList> arreglo_;
    QString ultimaMarca_;
    bool arregloPendiente_ = false;
    Separadores separadores_;
    bool enlazada_ = true;
    bool legible_ = false;
    bool cliente_ = false;
    bool avisandoReinicio_ = false;
};
