#pragma once
#include <QString>

class Conexion;
struct PedidoAsientoAF;
struct ResultadoAsientoAF;

// The entry run seen from the person: the defaults of the request, and what follows the
// generation (the warnings, the balance check and the import into the books).

// "AT" (pending entries) in the "QUIV" variant, "AS" otherwise.
QString TipoAsientoAF();
// The header table the entries of the run go to.
QString TablaCabeceraAsientoAF();
// DirectorioEmpresa + "TRAVEC.DAT".
QString ArchivoAsientoAFPorDefecto();
// Entry number to 6, voucher code to 2, branch to 4 and voucher number to 8, left-padded with "0".
void CompletaPedidoAsientoAF(PedidoAsientoAF& p);

enum class FinAsientoAF { SinRenglones, NoBalancea, Pendiente, Importado, NoImportado };
// After a finished generation: the warnings in one message; a balanced entry is offered for
// import ("Preparado para Importar en Contabilidad."), an unbalanced one reported ("Asiento NO
// Balancea."); an entry without lines is told and never imported.
FinAsientoAF ConcluyeAsientoAF(Conexion& cn, const PedidoAsientoAF& p, const ResultadoAsientoAF& r,
                               bool renumera);
