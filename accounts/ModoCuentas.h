#pragma once
#include <QString>

struct ParametrosGenerales;

// What tells the books chart ("CU") from the budget chart ("CP").
struct ModoCuentas {
    QString menu;        // "CU" / "CP"
    QString caption;     // "Cuentas" / "Cuentas de Presupuesto"
    QString tipo;        // entry kind: "AS" / "AP"
    QString tabla;       // CUENTAS / CUENTAP
    QString renglones;   // ASIENTOI / ASIENTPI
    QString layout;      // grid layout
    QString claveTitulo; // level titles: "CG031" / "CG131"
    bool libros = true;
    // Pending entries post to the books accounts once authorised, so they count as use.
    QString pendientes; // ASIENTTI for the books, empty for the budget
    const QString& Estructura(const ParametrosGenerales& p) const;
};

// "CP" is the budget chart; anything else the books.
const ModoCuentas& ModoDeCuentas(const QString& menu);
