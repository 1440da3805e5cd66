/*
 * Holds the query every grid benchmark reads and the routine that fills its table. The routine
 * runs its two statements in order, a CREATE TABLE and then an INSERT fed by a recursive counter,
 * and stops at the first one that fails.
 */
#pragma once
// The table the grid benchmarks read: a million repairs by default, made in one statement.
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include <QString>
#include <QStringList>

inline const QString kConsultaReparaciones = QStringLiteral("SELECT * FROM REPARACIONES ORDER BY RENGLON");

inline bool GeneraReparaciones(Conexion& cn, int filas) {
    // For row I = 1234 the INSERT writes RENGLON 1234, BIEN '000234', FECHA 139 days after
    // 2024-01-01 and IMPORTE 12.34. Because RENGLON is unique, the key (BIEN, RENGLON) never
    // repeats.
    const QStringList sentencias{
        QStringLiteral(
            "CREATE TABLE REPARACIONES (BIEN VARCHAR(6) NOT NULL, RENGLON INTEGER NOT NULL, FECHA DATE, "
            "IMPORTE NUMERIC(19,4), DETALLE VARCHAR(30), PRIMARY KEY (BIEN, RENGLON))"),
        QStringLiteral(
            "INSERT INTO REPARACIONES WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
            "WHERE I < %1) SELECT SUBSTR('00000' || (I % 1000), -6), I, DATE('2024-01-01', '+' || (I % "
            "365) || ' days'), (I % 100000) / 100.0, 'Reparación ' || I FROM N")
            .arg(filas)};
    for (const QString& s : sentencias)
        if (!EjecutaSQL(s, cn)) return false;
    return true;
}
