#include "data/ModeloParametros.h"
#include "data/ModeloReportes.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/RegistrosCodigos.h"
#include "data/RegistrosCotizaciones.h"
#include "data/UnidadDeTrabajo.h"
#include <cmath>

namespace {
struct Tabla {
    const char* codigo;
    const char* nombre; // at most 20 characters
    int largoArgumento;
};

// Argument lengths follow the keys each table's editor builds.
const Tabla kTablas[] = {
    {"CG00", "Datos Generales", 2},
    {"CG01", "Comprobantes", 2},
    {"CG02", "Centros de Costo", 2}, // `LongitudCCosto` of the model
    {"CG03", "Títulos de Cuentas", 12},
    {"CG04", "Textos de Balance", 12},
    {"CG05", "Bloqueos de Usuarios", 10}, // user name (8) + group (2)
    {"CG06", "Asientos Tipo", 5},         // template (2) + line (3)
    {"CG10", "Índices de Ajuste", 6},     // YYYYMM
    {"CG13", "Títulos Presupuesto", 12},
    {"CG14", "Textos Presupuesto", 12},
    {"CG15", "Títulos C.Costo", 11},
    {"CG22", "Areas de Negocio", 2}, // `LongitudANegocio` of the model
    {"CG25", "Títulos A.Negocio", 11},
    {"CG46", "Complementos", 2},
    {"CG72", "Selección Cuentas", 4}, // group (2) + sequence (2)
    {"CG73", "Textos Standard", 3},
    {"CGRE", "Reportes", 7},     // report (2) + row and sequence (5)
    {"CGUS", "Cotizaciones", 8}, // YYYYMMDD
    {"AF00", "Datos Generales A.F.", 2},
    {"AF01", "Responsables", 6},
    {"AF02", "Centros de Costos", 6},
    {"AF03", "Formatos Asientos", 7}, // format (6) + row (1)
    {"AF04", "Cuentas-SubCuentas", 6},
    {"AF05", "Ubicaciones", 6},
    {"AF06", "Monedas", 1},
    {"AF07", "Proveedores", 7},
    {"AF08", "Compañias", 3},
    {"AF10", "Índices A.F.", 6},      // YYYY + month, quarter or "00"
    {"AF16", "Estructuras Ctas.", 6}, // structure (3) + line (3)
    {"AFUS", "Cotizaciones A.F.", 8},
    {"LPTS", "Impresoras", 2}, // printer (1) + record (1)
};

// The general data of the model company; what is not set here stays blank.
ParametrosGenerales DatosModelo(int anio) {
    ParametrosGenerales p;
    p.NombreEmpresa = QStringLiteral("Empresa Modelo");
    p.DecimalesImporte = 2;
    p.NumeraPorMes = true;
    p.AjusteInflacion = 0;
    // Accounts "1.1.01.01.001"; cost centres and business areas "01.01.001".
    p.EstructuraCuentas = p.EstructuraCuentasP = QStringLiteral("511223");
    p.EstructuraCCostos = p.EstructuraANegocio = QStringLiteral("3223");
    p.LongitudCCosto = p.EstructuraCCostos.mid(1, 1);
    p.GeneraAuditoria = p.AuditaDatos = true;
    p.DepuracionTotal = p.DepuracionTotalP = p.DiarioReducido = QStringLiteral("N");
    p.TasaIva = 21;
    p.ControlKVT = p.NoActualizaSaldos = QStringLiteral("N");
    p.TituloListado = QStringLiteral("0");
    p.IngresoDesde = p.IngresoDesdeP = DateAFecha(QDate(anio, 1, 1));
    p.IngresoHasta = p.IngresoHastaP = DateAFecha(QDate(anio, 12, 31));
    p.MonedaLocal = QStringLiteral("PESOS");
    p.MonedaExtranjera = QStringLiteral("DOLARES");
    p.DiferenciaBalanceo = QStringLiteral("0.01");
    // Results are the accounts of chapters 4 and 5; unassigned results go to equity.
    p.CtaResultado1 = p.CtaResultado1P = QStringLiteral("400000000");
    p.CtaResultado2 = p.CtaResultado2P = QStringLiteral("599999999");
    p.CtaResultadoNoAsig = p.CtaResultadoNoAsigP = QStringLiteral("320101001");
    // Address and tax data are the company's own: their rows exist, blank, for the editor.
    return p;
}
} // namespace

std::vector<FilaParametro> ParametrosModelo(int anio) {
    std::vector<FilaParametro> filas;
    for (const Tabla& t : kTablas)
        filas.push_back({QLatin1String(t.codigo) + QStringLiteral("000000000"),
                         QString::fromUtf8(t.nombre).leftJustified(20, u' ', true) +
                             QStringLiteral("%1").arg(t.largoArgumento, 2, 10, QChar(u'0'))});

    const ParametrosGenerales modelo = DatosModelo(anio);
    for (const RegistroFijo<ParametrosGenerales>& r : RegistrosGenerales()) {
        QString funcion;
        // The model's values all fit their fields.
        EscribeRegistroFijo(r, modelo, funcion);
        filas.push_back({QString::fromLatin1(r.clave), funcion});
    }
    return filas;
}

std::vector<FilaParametro> AjusteModelo(int anio) {
    std::vector<FilaParametro> filas;
    // The inflation adjustment of the year can run: its R.E.I. account and a monthly index (column 1)
    // from the previous December, rising 2% a month.
    filas.push_back({QStringLiteral("CG00110"), QStringLiteral("410201002")});
    double indice = 100;
    for (QDate mes(anio - 1, 12, 1); mes.year() <= anio; mes = mes.addMonths(1)) {
        filas.push_back({QStringLiteral("CG101") + mes.toString(QStringLiteral("yyyyMM")),
                         QString::number(indice, 'f', 4).rightJustified(20)});
        indice = std::round(indice * 1.02 * 10000) / 10000;
    }
    return filas;
}

std::vector<FilaParametro> TablasModelo(int anio) {
    std::vector<FilaParametro> filas;
    // Class "F" (invoice, debit and credit note) and "P" (receipt, payment) open the subledger
    // panel of a line; sets 1 (billing) and 2 (treasury) group them for the listings.
    const struct {
        const char *codigo, *nombre, *clase, *sets;
    } comprobantes[] = {
        {"AS", "ASIENTO", "N", "NNNNNNNNN"},
        {"FC", "FACTURA", "F", "SNNNNNNNN"},
        {"ND", "NOTA DE DEBITO", "F", "SNNNNNNNN"},
        {"NC", "NOTA DE CREDITO", "F", "SNNNNNNNN"},
        {"RE", "RECIBO", "P", "NSNNNNNNN"},
        {"OP", "ORDEN DE PAGO", "P", "NSNNNNNNN"},
        {"CH", "CHEQUE", "N", "NSNNNNNNN"},
        {"DE", "DEPOSITO BANCARIO", "N", "NSNNNNNNN"},
        {"AP", "ASIENTO DE APERTURA", "N", "NNNNNNNNN"},
        {"CI", "ASIENTO DE CIERRE", "N", "NNNNNNNNN"},
    };
    for (const auto& c : comprobantes) {
        RegistroComprobante r;
        r.nombre = QString::fromLatin1(c.nombre);
        r.clase = QString::fromLatin1(c.clase);
        r.sets = QString::fromLatin1(c.sets);
        QString funcion(kLargoFuncion, u' ');
        EscribeRegistroFijo(kFormatoComprobante, r, funcion);
        filas.push_back(
            {QString::fromLatin1(kFormatoComprobante.clave) + QLatin1String(c.codigo), funcion.trimmed()});
    }
    const char* textos[][2] = {
        {"001", "VENTAS DEL DIA"},     {"002", "COMPRAS DEL DIA"},   {"003", "COBRANZA A CLIENTES"},
        {"004", "PAGO A PROVEEDORES"}, {"005", "DEPOSITO EN BANCO"}, {"006", "LIQUIDACION DE SUELDOS"},
        {"007", "PAGO DE IMPUESTOS"},  {"008", "GASTOS BANCARIOS"},
    };
    for (const auto& t : textos)
        filas.push_back({QStringLiteral("CG731") + QLatin1String(t[0]), QString::fromLatin1(t[1])});
    // Pesos per dollar: buying and selling, rising 2% a month.
    double tasa = 850;
    for (QDate mes(anio - 1, 12, 1); mes.year() <= anio; mes = mes.addMonths(1)) {
        const RegistroCotizacion r{tasa, std::round(tasa * 1.05 * 100) / 100};
        QString funcion;
        EscribeRegistroFijo(kFormatoCotizacion, r, funcion);
        filas.push_back(
            {QString::fromLatin1(kFormatoCotizacion.clave) + mes.toString(QStringLiteral("yyyyMMdd")),
             funcion});
        tasa = std::round(tasa * 1.02 * 100) / 100;
    }
    for (FilaParametro& r : ReportesModelo())
        filas.push_back(std::move(r));
    return filas;
}

namespace {
// Inserts the rows in one transaction: all or none.
bool GrabaFilas(Conexion& cn, const std::vector<FilaParametro>& filas) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const FilaParametro& fila : filas)
            if (!GrabaTabla(QStringLiteral("I"), fila.clave, fila.funcion, cn)) return false;
        return true;
    });
}
} // namespace

bool GrabaAjusteModelo(Conexion& cn, int anio) {
    return GrabaFilas(cn, AjusteModelo(anio));
}

bool GrabaParametrosModelo(Conexion& cn, int anio) {
    return GrabaFilas(cn, ParametrosModelo(anio));
}

bool GrabaTablasModelo(Conexion& cn, int anio) {
    return GrabaFilas(cn, TablasModelo(anio));
}
