#pragma once
#include <QString>
#include <vector>

// The statement of a grid is made of four parts that sorting and filtering change one by one.
struct PartesSentencia {
    QString base;      // "SELECT * FROM REPARACIONES "
    QString condicion; // the form's own WHERE part, possibly empty
    QString filtro;    // built from the column filters, empty when none
    QString orden;     // "ORDER BY FECHA"
};

// base + " " + condition + " " + filter + " " + order; when both the condition and the filter
// hold "WHERE ", the first one of the filter becomes "AND   ".
QString ComponeSentencia(const PartesSentencia& p);

// A field as it goes into an ORDER BY or a condition: upper case, and TABLE.FIELD when it has
// no "." of its own and the result names its base table.
QString CampoCalificado(const QString& campo, const QString& tablaBase);

// The field list after the "ORDER BY" keyword, trimmed; empty when there is no keyword.
QString CamposDeOrden(const QString& orden);
// What an order part holds before its "ORDER BY", kept in front of a new order; the whole
// part when it has no keyword.
QString PrefijoDeOrden(const QString& orden);

struct ColumnaOrden {
    QString campo;
    bool descendente = false;
};
// prefix + " ORDER BY A ASC, B DESC"; the prefix alone when there are no columns.
QString ArmaOrden(const std::vector<ColumnaOrden>& columnas, const QString& prefijo = {});
// The columns of an order part's field list; commas inside parentheses belong to their call.
std::vector<ColumnaOrden> LeeOrden(const QString& orden);
