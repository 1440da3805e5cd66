/*
 * Holds the three template entries of a new company and stores them in the parameter table inside
 * one unit of work. For each template Graba writes a header record under line kLineaCabecera, then
 * one record per line, and stops at the first failed write.
 */
#include "data/ModeloAsientosTipo.h"
#include "data/Parametros.h"
#include "data/RegistroAsientoTipo.h"
#include "data/UnidadDeTrabajo.h"

const std::vector<AsientoTipoModelo>& AsientosTipoModelo() {
    // 100/121 and 21/121 to the ten characters the percentage keeps; they add up to 100.
    static const std::vector<AsientoTipoModelo> a{
        {"01",
         "VENTA CONTADO",
         {{"110101001", 'D', ""}, {"410101001", 'H', "82.6446281"}, {"210201001", 'H', "17.3553719"}}},
        {"02",
         "COMPRA CONTADO",
         {{"510101001", 'D', "82.6446281"}, {"110202001", 'D', "17.3553719"}, {"110101001", 'H', ""}}},
        {"03", "PAGO DE SUELDOS", {{"210202001", 'D', ""}, {"110102001", 'H', ""}}},
    };
    return a;
}

namespace {
bool Graba(Conexion& cn) {
    for (const AsientoTipoModelo& a : AsientosTipoModelo()) {
        const QString codigo = QLatin1String(a.codigo);
        // Each record starts as kLargoFuncion blanks so fields the writer does not fill stay
        // blank; it is reset to blanks before every line for the same reason.
        QString funcion(kLargoFuncion, u' ');
        if (!EscribeRegistroFijo(kCabeceraTipo, CabeceraTipo{QString::fromUtf8(a.texto), false}, funcion) ||
            !GrabaTabla(QStringLiteral("I"), ClaveTipo(codigo, kLineaCabecera), funcion, cn))
            return false;
        // Lines are numbered 1, 2, 3 in model order, so the sale's 410101001 line is keyed
        // ClaveTipo("01", "2").
        int linea = 0;
        for (const RenglonModelo& m : a.renglones) {
            RenglonTipo r;
            r.Cuenta = QLatin1String(m.cuenta);
            r.DH = QChar::fromLatin1(m.dh);
            r.Porcentaje = QLatin1String(m.porcentaje);
            funcion = QString(kLargoFuncion, u' ');
            if (!EscribeRegistroFijo(kRenglonTipo, r, funcion) ||
                !GrabaTabla(QStringLiteral("I"), ClaveTipo(codigo, QString::number(++linea)), funcion, cn))
                return false;
        }
    }
    return true;
}
} // namespace

bool GrabaAsientosTipoModelo(Conexion& cn) {
    // Graba returns false at the first failed header or line; that result is the unit of work's
    // result.
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return Graba(cn); });
}
