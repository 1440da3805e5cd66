#pragma once
#include "ui/GrillaSentencia.h"
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

class Conexion;

// Reads a number as the person typed it, with the session's separators.
using LectorNumero = double (*)(const QString&);

// How the grid treats a result's field when it filters, searches, aligns and shows it.
enum class TipoCampo { Texto, Numero, Fecha };

struct InfoCampo {
    QString nombre; // as the result names it
    QString tabla;  // base table; empty for computed columns
    TipoCampo tipo = TipoCampo::Texto;
    bool conHora = false; // timestamps
    int largo = 0;        // defined size of a text field, 0 when unknown

    QString Calificado() const { return CampoCalificado(nombre, tabla); }
};

// The fields of a result row. A field whose base table lacks its name (an alias) counts as
// computed. SQLite reports dates as text, so there the declared types of the base tables decide.
std::vector<InfoCampo> DescribeCampos(const QSqlRecord& registro, Conexion& cn);
// Names only, for a result without rows.
std::vector<InfoCampo> CamposSinTipo(const QStringList& nombres);

// The value as the grid keeps it: numbers as double or integer, dates as QDate or QDateTime
// (SQLite's ISO texts read), texts as QString; NULL stays an invalid QVariant.
QVariant NormalizaValor(const QVariant& valor, const InfoCampo& campo);
