#pragma once
#include "app/ListaEmpresas.h"
#include "data/ConfiguracionBase.h"
#include <QString>
#include <functional>
#include <optional>

// Adding a company by copying another one ("Agregar Empresa"), without windows.
enum class OpcionAgregar { Habilitar, CopiaExacta, CopiarMaestros, CrearVacios };

struct PedidoAgregar {
    QString nombre;
    QString directorio;
    FilaEmpresa origen;
    OpcionAgregar opcion = OpcionAgregar::Habilitar;
};

// A refused request: the warning and the field the focus goes back to.
struct RechazoAgregar {
    QString texto;
    QString control; // "TXTNombre" or "TXTDirectorio"
};

// What the dialog shows while it works.
struct AvanceAgregar {
    std::function<void(const QString&)> mensaje;
    std::function<void(int, int)> progreso;
};

// The checks of "&Aceptar" in their order; on success `pedido.directorio` is normalised
// (its letter case is kept: file names are case-sensitive here).
std::optional<RechazoAgregar> ValidaAgregar(PedidoAgregar& pedido, const QString& directorioSistema);
// Registers the company and, for the copying options, copies the source's files and empties
// the tables the option names. Returns the refusal of a step that stopped it.
std::optional<RechazoAgregar> AgregaEmpresa(const PedidoAgregar& pedido, const QString& directorioSistema,
                                            const AvanceAgregar& avance, const PedidoClave& pideClave);

// The tables each option empties in the new company's database.
QStringList TablasABlanquear(OpcionAgregar opcion);
