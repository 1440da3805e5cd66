#pragma once
#include "accounts/ListaTabla.h"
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

// FUNCION of a voucher code: 1-25 name, 30 adjustment character, 31 class ("N", "F", "P"),
// 33 print copies (one digit, blank none), 35-43 "S"/"N" for the voucher sets 1 to 9.
struct RegistroComprobante {
    QString nombre;
    QString ajuste;
    QString clase = QStringLiteral("N");
    QString copias;
    QString sets = QString(9, u'N');
};
// Of a grouping: 1-30 name, 31 "S"/"N" closes the year, 33-44 account, 53-64 budget account.
struct RegistroAgrupamiento {
    QString nombre;
    bool cierraEjercicio = false;
    QString cuenta;
    QString cuentaPresupuesto;
};
// Of a level title: 1-30.
struct RegistroTitulo {
    QString nombre;
};

inline constexpr CampoFijo<RegistroComprobante> kCamposComprobante[] = {
    {"Nombre", 1, 25, ClaseCampo::Recortado, &RegistroComprobante::nombre},
    {"Código Ajuste", 30, 1, ClaseCampo::Recortado, &RegistroComprobante::ajuste},
    {"Clase", 31, 1, ClaseCampo::Recortado, &RegistroComprobante::clase},
    {"Copias Impresión", 33, 1, ClaseCampo::Recortado, &RegistroComprobante::copias},
    {"Sets", 35, 9, ClaseCampo::Texto, &RegistroComprobante::sets},
};
inline constexpr CampoFijo<RegistroAgrupamiento> kCamposAgrupamiento[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroAgrupamiento::nombre},
    {"Cierra Ejercicio", 31, 1, ClaseCampo::Marca, &RegistroAgrupamiento::cierraEjercicio},
    {"Cuenta", 33, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuenta},
    {"Cuenta Presupuesto", 53, 12, ClaseCampo::Recortado, &RegistroAgrupamiento::cuentaPresupuesto},
};
inline constexpr CampoFijo<RegistroTitulo> kCamposTitulo[] = {
    {"Nombre", 1, 30, ClaseCampo::Recortado, &RegistroTitulo::nombre},
};
// The key names the table; the rows add their code to it.
inline constexpr RegistroFijo<RegistroComprobante> kFormatoComprobante{"CG011", kCamposComprobante};
inline constexpr RegistroFijo<RegistroAgrupamiento> kFormatoAgrupamiento{"CG021", kCamposAgrupamiento};
inline constexpr RegistroFijo<RegistroTitulo> kFormatoTitulo{"CG151", kCamposTitulo};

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
