#pragma once
#include <QString>

class Conexion;
class RutinasImpresion;
struct AsientoCerradoAF;
struct PedidoAsientoAF;
struct TrabajoImpresion;

// "Listar Asiento": the asset entry of a run on 132 columns, a line per account and cost centre
// with the amounts of both currencies, the totals and the entry's data at the foot.

// The caption of a kind of entry: "Altas", "Bajas", "Ajuste", "Amortización", "Ajuste y Amortización".
QString DescripcionTipoAsientoAF(const QString& tipo);

// Prints through an open job (AbreListado done by the caller, CierraListado too). False when
// the listing was stopped (preview cancelled, output error).
bool ListaAsientoAF(RutinasImpresion& motor, TrabajoImpresion& t, const PedidoAsientoAF& p,
                    const AsientoCerradoAF& a, const QString& fechaListado, Conexion& cn);
