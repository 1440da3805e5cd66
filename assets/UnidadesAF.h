#pragma once
#include <QString>
#include <vector>

class Conexion;

// The units of production consumed in the period ("Ingreso de Unidades"), entered by pages.

inline constexpr char kTituloUnidades[] = "Ingreso de Unidades";
inline constexpr int kFilasPorPaginaUnidades = 11;
// UNIDAMORT? keeps four decimals in 19 digits: whole units up to this value.
inline constexpr double kMaximoUnidades = 999999999999999.0;

struct FilaUnidades {
    QString numero, descripcion;
    double vida = 0, transcurridas = 0, periodo = 0;
};

// Assets of the range and track ("C"/"I") depreciated by units of production, with life left and
// not yet depreciated, in number order.
std::vector<FilaUnidades> BienesPorUnidades(const QString& desde, const QString& hasta, const QString& libro,
                                            Conexion& cn);
// Why `unidades` cannot be the period's units of the row, or empty.
QString RevisaUnidades(const FilaUnidades& fila, double unidades);
// Writes the period's units of every row with a number, each statement on its own: rows written
// before a failure stay. False when one failed.
bool GrabaUnidades(const std::vector<FilaUnidades>& filas, const QString& libro, Conexion& cn);
