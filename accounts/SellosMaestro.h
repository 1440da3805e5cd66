#pragma once
#include "data/Fecha.h"
#include <QString>
#include <utility>
#include <vector>

struct ConfiguracionBD;

// Column and literal pairs of a master row's insert or update, in statement order.
using ColumnasMaestro = std::vector<std::pair<QString, QString>>;

// The stamps and FILLER that close a master row's columns. A new row's creation is also its last
// change; an update only moves the change stamp.
void AgregaSellos(ColumnasMaestro& v, bool alta, Fecha fecAlta, const QString& usuario, Fecha fecModi,
                  const QString& usrModi, const QString& filler, const ConfiguracionBD& c);
