#pragma once
#include "data/ConfiguracionBD.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <map>
#include <memory>

class QSqlQuery;

// A database connection of the open company together with its product and transaction depth.
class Conexion {
public:
    explicit Conexion(const QString& nombre);
    ~Conexion();
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;

    QSqlDatabase Base() const { return QSqlDatabase::database(nombreQt_, false); }
    const QString& Nombre() const { return nombre_; }
    // Unique per object, so two objects of the same name never close each other's connection.
    const QString& NombreQt() const { return nombreQt_; }
    const ConfiguracionBD& Config() const { return config_; }
    ConfiguracionBD& Config() { return config_; }
    const QString& Motor() const { return config_.MotorBase; }
    bool Abierta() const;
    // Qt driver name for a product ("QSQLITE", "QPSQL", ...); empty when unsupported.
    static QString DriverDe(const QString& motorBase);

    // Transaction state (ManejaTransaccion): only the outermost level reaches the database.
    int profundidad = 0;
    bool anularTransaccion = false; // an inner "R" was seen
    int secuenciaSavepoint = 0;
    // The product rolled the transaction back (conflict): its statements are refused until the
    // outermost "C" or "R", which then reports the outcome.
    bool transaccionPerdida = false;
    bool conflicto = false;         // the last transaction ended in a conflict
    bool enUnidadDeTrabajo = false; // UnidadDeTrabajo repeats and reports conflicts itself
    bool esperaEnUnidad = false;    // the unit's transaction was lost to a lock wait
    bool altaDeMaestro = false;     // a unit is creating a master (AltaDeMaestro)
    int filasAfectadas = -1;        // of the last EjecutaSQL
    qint64 idEnServidor = 0;        // where the product names its connections (consultaIdConexion)
    // Statements prepared once and run again with other values (EjecutaSentencia and the
    // prepared reads), by text; shared with the Recordset that is reading one.
    std::map<QString, std::shared_ptr<QSqlQuery>> sentencias;

private:
    friend int AbreBaseDatos(Conexion&, const ConfiguracionBD&, const QString&);
    QString nombre_;
    QString nombreQt_;
    ConfiguracionBD config_;
};

// The database file of a product kept in a local file (SQLite); empty for the others.
QString ArchivoDeBase(const ConfiguracionBD& cfg);
// Creates the empty database file of a new company; false when it exists or cannot be made.
// Opening never creates one, so a missing file is an error and not a new empty company.
bool CreaArchivoBase(const ConfiguracionBD& cfg);

// Opens `cn` with the configuration's product values. 0 opened, 1 failed, 2 login refused.
int AbreBaseDatos(Conexion& cn, const ConfiguracionBD& cfg, const QString& aplicacion);
void CierraConexion(Conexion& cn);
