#pragma once
#include "app/ListaEmpresas.h"
#include "data/Avance.h"
#include "data/ConfiguracionBase.h"
#include <QString>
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

// The checks of "&Aceptar" in their order; on success `pedido.directorio` is normalised
// (its letter case is kept: file names are case-sensitive here).
std::optional<RechazoAgregar> ValidaAgregar(PedidoAgregar& pedido, const QString& directorioSistema);
// Registers the company and, for the copying options, copies the source's files and empties
// the tables the option names. A directory prepared for a server company (its Qmt6Base.ini names
// a server product, and none of the source's files is there) keeps its INI: its database is
// filled from the source's, with the tables the option names left empty. Returns the refusal of
// a step that stopped it.
std::optional<RechazoAgregar> AgregaEmpresa(const PedidoAgregar& pedido, const QString& directorioSistema,
                                            const Avance& avance, const PedidoClave& pideClave);

// The tables each option empties in the new company's database.
QStringList TablasABlanquear(OpcionAgregar opcion);
