#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class Conexion;
struct sqlite3_stmt;

// A forward-only result read in the style of the algorithms: Eof(), Siguiente(), fields by
// name; NULL reads as blank text or zero.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool Abierto() const { return abierto_; }
    bool Eof() const { return eof_; }
    // The product failed to deliver a row: what was read is not the whole result.
    bool Fallo() const { return fallo_; }
    void Siguiente();
    // Returns whether it was open, then closes it.
    bool Cierra();

    int CantidadCampos() const;
    QString NombreCampo(int i) const;
    QVariant Valor(int i) const;
    QVariant Valor(const QString& campo) const;
    bool EsNulo(const QString& campo) const;
    bool EsNulo(int i) const;
    QString Texto(const QString& campo) const;
    double Numero(const QString& campo) const;
    qint64 Entero(const QString& campo) const;
    Importe ImporteDe(const QString& campo) const;
    Fecha FechaDe(const QString& campo) const;
    // By position (from 0), for loops over many rows: no look-up of the name.
    QString Texto(int i) const;
    Importe ImporteDe(int i) const;
    Fecha FechaDe(int i) const;
    QSqlRecord Registro() const;
    // Row count of the whole result; counted with a COUNT(*) when the driver cannot tell.
    int CantidadFilas();
    const QString& Sql() const { return sql_; }

private:
    friend class EjecutorRecordset;
    void Lee();
    // Reads the open statement in place from now on, when the driver's handle allows it.
    void LeeEnSitioSiPuede();
    void LeeEnSitio();
    void FallaLectura(const QSqlError& e);
    int Indice(const QString& campo) const;
    int TipoEnSitio(int i) const;
    QVariant ValorEnSitio(int i) const;
    Importe ImporteDeValor(const QVariant& v, const QString& campo) const;
    // Its own query, or a handle on a statement prepared on the connection that finishes the
    // statement's result when it is let go.
    std::shared_ptr<QSqlQuery> consulta_;
    // Reports a failed fetch the way the open reported its errors.
    std::function<void(const QSqlError&)> alFallar_;
    // The current row's values in the order of the fields: a record per row costs more than the
    // reading itself on long scans.
    std::vector<QVariant> valores_;
    // SQLite: the driver's own statement, read in place from the second row on. The driver's
    // values cost a QVariant and a UTF-16 copy of every field, more than the scan itself; the
    // open and the first row stay the driver's, so errors and retries are told as always.
    sqlite3_stmt* enSitio_ = nullptr;
    // The current row's SQLite types, taken before any read converts a value.
    std::vector<int> tipos_;
    QSqlRecord campos_; // names and types, known even when there are no rows
    // Upper-case names to positions, built at the first read by name: the record's own look-up
    // copies every field it passes and lowers both names, and a routine reads forty fields by
    // name per row.
    mutable QHash<QString, int> indice_;
    QString sql_;
    QString nombreConexion_;
    bool abierto_ = false;
    bool eof_ = true;
    bool fallo_ = false;
    int filas_ = -1;
};

bool CierraRecordset(Recordset& rs);

// A date as the drivers deliver it (QDate, QDateTime, or SQLite's ISO text); 0 for NULL.
Fecha FechaDeValor(const QVariant& v);
