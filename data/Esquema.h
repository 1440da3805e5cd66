#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class Conexion;

// One definition of the company database; DDL for each product comes from it.
enum class TipoColumna {
    Texto, // VARCHAR(largo), binary order
    Entero,
    Importe, // exact money, NUMERIC(19,4)
    Tasa,    // rates and indices, NUMERIC with eight decimals
    Fecha,
    FechaHora,
    Memo,     // unbounded text
    Contador, // the row number the database fills itself (primary key)
};

struct ColumnaEsquema {
    QString nombre;
    TipoColumna tipo;
    int largo = 0;
    bool obligatoria = false;
};

struct IndiceEsquema {
    QString nombre;
    QStringList columnas;
    bool unico = false;
};

struct TablaEsquema {
    QString nombre;
    std::vector<ColumnaEsquema> columnas;
    QStringList clavePrimaria;
    std::vector<IndiceEsquema> indices;
};

// Every table of a company database, in creation order.
const std::vector<TablaEsquema>& EsquemaEmpresa();
const TablaEsquema* TablaDelEsquema(const QString& nombre);
// BIENES columns of the depreciation without inflation adjustment: present only when the company's
// setting "Asientos de Amortizacion discriminando Ajuste por Inflación" (AF00108 position 17) is "S".
const std::vector<ColumnaEsquema>& ColumnasAjusteBienes();

QString TipoSQL(const ColumnaEsquema& c, const QString& motorBase);
QStringList SentenciasCreacion(const TablaEsquema& t, const QString& motorBase);
QString SentenciaAgregaColumna(const QString& tabla, const ColumnaEsquema& c, const QString& motorBase);

// Creates the tables, columns and indexes the database lacks, so a company made by an
// older version keeps working. False when a statement failed (already logged and shown).
// The optional BIENES columns are added when the company asks for them.
bool CreaFaltantes(Conexion& cn);
// Adds the optional BIENES columns that are missing (after the setting was turned on).
bool CreaColumnasAjusteBienes(Conexion& cn);
