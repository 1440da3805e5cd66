/*
 * Declares the fixed-position layouts of the template-entry header and line rows under "CG061",
 * and builds and splits their TABLASC keys. Typed codes and line numbers are trimmed and
 * zero-padded so that "CG061" + code(2) + line(3) puts each part at the positions CodigoDeClave
 * and LineaDeClave cut back out.
 */
#include "data/RegistroAsientoTipo.h"

namespace {

constexpr CampoFijo<CabeceraTipo> kCamposCabecera[] = {
    {"Texto", 1, 50, ClaseCampo::Texto, &CabeceraTipo::Texto},
    {"Presupuesto", 52, 1, ClaseCampo::Marca, &CabeceraTipo::Presupuesto},
};

constexpr CampoFijo<RenglonTipo> kCamposRenglon[] = {
    {"Cuenta", 1, 12, ClaseCampo::Texto, &RenglonTipo::Cuenta},
    {"DH", 13, 1, ClaseCampo::Texto, &RenglonTipo::DH},
    {"Porcentaje", 15, 10, ClaseCampo::Texto, &RenglonTipo::Porcentaje},
    {"Confirma", 26, 1, ClaseCampo::Marca, &RenglonTipo::Confirma},
    {"CCosto", 27, 12, ClaseCampo::Texto, &RenglonTipo::CCosto},
    {"CuentaP", 41, 12, ClaseCampo::Texto, &RenglonTipo::CuentaP},
    {"CCostoP", 61, 12, ClaseCampo::Texto, &RenglonTipo::CCostoP},
    {"ANegocio", 76, 12, ClaseCampo::Texto, &RenglonTipo::ANegocio},
    {"ANegocioP", 89, 12, ClaseCampo::Texto, &RenglonTipo::ANegocioP},
};

// Pads but never cuts: "123" as a code stays "123" and moves the line number one place along the
// key.
QString RellenaCeros(const QString& tecleado, int largo) {
    return tecleado.trimmed().rightJustified(largo, u'0');
}

} // namespace

const RegistroFijo<CabeceraTipo> kCabeceraTipo{"CG061", kCamposCabecera};
const RegistroFijo<RenglonTipo> kRenglonTipo{"CG061", kCamposRenglon};

QString CodigoTipo(const QString& tecleado) {
    return RellenaCeros(tecleado, 2);
}

QString LineaTipo(const QString& tecleado) {
    return RellenaCeros(tecleado, 3);
}

QString ClaveTipo(const QString& codigo, const QString& linea) {
    return kPrefijoTipo + CodigoTipo(codigo) + LineaTipo(linea);
}

QString CodigoDeClave(const QString& clave) {
    // Index 5 is the first character after "CG061": "CG06101007" gives "01" here and "007" in
    // LineaDeClave.
    return clave.mid(5, 2);
}

QString LineaDeClave(const QString& clave) {
    return clave.mid(7, 3);
}
