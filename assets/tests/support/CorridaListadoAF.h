#pragma once
#include "data/Interaccion.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include <QByteArray>
#include <QFile>

class Conexion;
struct ParametrosGenerales;

// Runs an asset listing into `t.Archivo` (any older file there removed first) and returns what it
// kept, empty when nothing was; `terminado` receives whether the run said it finished.
template <class Listado, class Opciones>
QByteArray CorreListadoAF(const Opciones& o, const ParametrosGenerales& p, Conexion& cn, Interaccion& port,
                          TrabajoImpresion& t, bool* terminado = nullptr) {
    QFile::remove(t.Archivo);
    EntornoImpresion e;
    e.port = &port;
    RutinasImpresion motor(e);
    Listado listado(o, p, cn, motor, t);
    const bool fin = listado.Ejecuta();
    if (terminado) *terminado = fin;
    QFile f(t.Archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
