#pragma once
#include <QString>

struct ParametrosGenerales;

// What tells cost centres ("CC") from business areas ("AN"): one form and one set of routines
// serve both.
struct ModoCCostos {
    QString menu;              // "CC" / "AN"
    QString tabla;             // CCOSTOS / CCOSTO2
    QString caption;           // "Centros de Costo" / "Areas de Negocio"
    QString layout;            // grid layout: "CCostos" / "ANegoc"
    QString columnaRenglon;    // the entry lines' column: CCOSTO / ANEGOC
    QString claveAgrupamiento; // "CG021" / "CG221"
    QString claveTitulo;       // "CG151" / "CG251"
    QString sustantivo;        // "Centro de Costo" / "Area de Negocio", in the messages
    QString nombreLongitud;    // the general setting of the grouping length
    const QString& Estructura(const ParametrosGenerales& p) const;
    const QString& Longitud(const ParametrosGenerales& p) const;
};

// "CC" is the cost centres; anything else the business areas.
const ModoCCostos& ModoDeCCostos(const QString& menu);

// The characters of a code that name its grouping; 0 when the setting is blank or "0".
int LargoAgrupamiento(const ModoCCostos& modo, const ParametrosGenerales& p);
// With no grouping length no grouping can ever be found: the text that says which setting is
// missing, or empty when it is set.
QString FaltaLongitudAgrupamiento(const ModoCCostos& modo, const ParametrosGenerales& p);
