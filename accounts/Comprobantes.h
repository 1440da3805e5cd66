#pragma once
#include "accounts/ListaTabla.h"
#include "data/RegistrosCodigos.h"
#include <QString>
#include <vector>

class Conexion;
struct ParametrosGenerales;

// Voucher codes ("CG011"), cost-centre and business-area groupings ("CG021", "CG221") and their
// level titles ("CG151", "CG251"): five small tables of TABLASC edited in one form.

enum class TipoCodigo { Comprobante, Agrupamiento, Titulo };

struct TablaCodigos {
    TipoCodigo tipo;
    QString prefijo;
    QString titulo; // the tab's caption
    bool negocio;   // groupings of business areas (their length is LongitudANegocio)
};
// The five tables, in the order of the form's tabs.
const std::vector<TablaCodigos>& TablasCodigos();

// Characters of the code: 2 for vouchers, the first level's length for groupings (12 when the
// setting is blank or 0), 11 for titles.
int LargoCodigo(const TablaCodigos& t, const ParametrosGenerales& p);
// The key: the prefix and the code typed, without blanks at either end.
QString ClaveCodigo(const TablaCodigos& t, const QString& codigo);
// The code a stored key holds.
QString CodigoDeClave(const TablaCodigos& t, const QString& clave);
// The list line: the code blank-padded to its length, a blank, FUNCION right-trimmed.
QString TextoFilaCodigo(const TablaCodigos& t, const FilaTabla& fila, int largoCodigo);

RegistroComprobante LeeRegistroComprobante(const QString& funcion);
// The voucher writer also refuses copies that are not one digit.
EscrituraFila EscrituraComprobante(const RegistroComprobante& r);

// "&Aceptar" and "&Eliminar" of a tab: a blank code does nothing. A grouping is refused, with
// the text naming the setting, while its grouping length is blank or 0. Writing or deleting a
// voucher code drops what LeeComprobante remembers.
Grabacion GrabaCodigo(const TablaCodigos& t, const QString& codigo, const EscrituraFila& escribe,
                      Conexion& cn);
bool EliminaCodigo(const TablaCodigos& t, const QString& codigo, Conexion& cn);

// The voucher code's FUNCION padded to 100, empty when it does not exist; sets Aceptado, and
// when found the session's current voucher data (first 50 characters, class, adjustment
// character, copies). Read once per company session.
QString LeeComprobante(const QString& codigo, Conexion& cn);
// Forgets the voucher codes read so far (after this workstation changed them).
void OlvidaComprobantes();
