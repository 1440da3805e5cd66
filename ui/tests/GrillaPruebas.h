#pragma once
// A small repairs table for the grid tests, made through the schema's DDL so that it has the
// real column types on every product.
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Fecha.h"
#include <QDate>
#include <gtest/gtest.h>

struct ReparacionPrueba {
    const char* bien;
    int dia; // of January 2024
    const char* importe;
    const char* detalle;
};

inline const TablaEsquema& TablaReparaciones() {
    using T = TipoColumna;
    static const TablaEsquema t{QStringLiteral("REPARACIONES"),
                                {{QStringLiteral("BIEN"), T::Texto, 6, true},
                                 {QStringLiteral("RENGLON"), T::Entero, 0, true},
                                 {QStringLiteral("FECHA"), T::Fecha},
                                 {QStringLiteral("IMPORTE"), T::Importe},
                                 {QStringLiteral("DETALLE"), T::Texto, 30}},
                                {QStringLiteral("BIEN"), QStringLiteral("RENGLON")},
                                {}};
    return t;
}

// Rows numbered from 1 in the order given.
inline void CreaReparaciones(Conexion& cn, const std::vector<ReparacionPrueba>& filas) {
    for (const QString& s : SentenciasCreacion(TablaReparaciones(), cn.Motor()))
        ASSERT_TRUE(EjecutaSQL(s, cn)) << s.toStdString();
    int renglon = 0;
    for (const ReparacionPrueba& f : filas) {
        const QString sql =
            QStringLiteral("INSERT INTO REPARACIONES (BIEN, RENGLON, FECHA, IMPORTE, DETALLE) VALUES (%1, "
                           "%2, %3, %4, %5)")
                .arg(TextoSQL(QString::fromUtf8(f.bien), cn.Config()), NumeroSQL(++renglon),
                     FechaSQL(DateAFecha(QDate(2024, 1, f.dia)), cn.Config()), QString::fromLatin1(f.importe),
                     TextoSQL(QString::fromUtf8(f.detalle), cn.Config()));
        ASSERT_TRUE(EjecutaSQL(sql, cn)) << sql.toStdString();
    }
}

// The usual fixture: three repairs of asset 1 and one of asset 2.
inline std::vector<ReparacionPrueba> ReparacionesDePrueba() {
    return {{"1", 5, "150.25", "Cambio de aceite"},
            {"1", 12, "99.99", "O'Higgins taller"},
            {"1", 20, "200", "Frenos 100%"},
            {"2", 8, "120", "Pintura"}};
}
