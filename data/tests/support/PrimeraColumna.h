#pragma once
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include <QStringList>

// The first column of every row of `sql`, trimmed: what a test compares after the code wrote.
inline QStringList PrimeraColumna(const QString& sql, Conexion& cn) {
    QStringList r;
    Recordset rs;
    QString s = sql;
    for (AbreRecordset(rs, s, cn); !rs.Eof(); rs.Siguiente())
        r << rs.Texto(rs.NombreCampo(0)).trimmed();
    return r;
}
