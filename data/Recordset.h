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
    int Indice(const QString& campo) const;
    Importe ImporteDeValor(const QVariant& v, const QString& campo) const;
    // Its own query, or a handle on a statement prepared on the connection that finishes the
    // statement's result when it is let go.
    std::shared_ptr<QSqlQuery> consulta_;
    // Reports a failed fetch the way the open reported its errors.
    std::function<void(const QSqlError&)> alFallar_;
    // The current row's values in the order of the fields: a record per row costs more than the
    // reading itself on long scans.
    std::vector<QVariant> valores_;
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
