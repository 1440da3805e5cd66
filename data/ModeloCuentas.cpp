/*
 * Holds the model chart of accounts, its level titles and its postable accounts, and writes both
 * inside one unit of work. Graba first stores every title in the parameter table under "CG031"
 * plus its prefix, then inserts each account into CUENTAS, stopping at the first failure.
 */
#include "data/ModeloCuentas.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/UnidadDeTrabajo.h"

const std::vector<CuentaModelo>& TitulosModelo() {
    // Titles cover prefixes of one, two, four and six digits; each account below has its first six
    // digits among them, e.g. 110101001 under 110101.
    static const std::vector<CuentaModelo> t{
        {"1", "ACTIVO", ""},
        {"11", "ACTIVO CORRIENTE", ""},
        {"1101", "CAJA Y BANCOS", ""},
        {"110101", "CAJA", ""},
        {"110102", "BANCOS", ""},
        {"1102", "CREDITOS", ""},
        {"110201", "CREDITOS POR VENTAS", ""},
        {"110202", "OTROS CREDITOS", ""},
        {"12", "ACTIVO NO CORRIENTE", ""},
        {"1201", "BIENES DE USO", ""},
        {"120101", "MUEBLES Y UTILES", ""},
        {"2", "PASIVO", ""},
        {"21", "PASIVO CORRIENTE", ""},
        {"2101", "DEUDAS COMERCIALES", ""},
        {"210101", "PROVEEDORES", ""},
        {"2102", "DEUDAS FISCALES Y SOCIALES", ""},
        {"210201", "DEUDAS FISCALES", ""},
        {"210202", "DEUDAS SOCIALES", ""},
        {"3", "PATRIMONIO NETO", ""},
        {"31", "CAPITAL", ""},
        {"3101", "APORTES DE LOS PROPIETARIOS", ""},
        {"310101", "CAPITAL SOCIAL", ""},
        {"32", "RESULTADOS ACUMULADOS", ""},
        {"3201", "RESULTADOS NO ASIGNADOS", ""},
        {"320101", "RESULTADOS DE EJERCICIOS", ""},
        {"4", "INGRESOS", ""},
        {"41", "INGRESOS OPERATIVOS", ""},
        {"4101", "VENTAS", ""},
        {"410101", "VENTAS DE BIENES Y SERVICIOS", ""},
        {"4102", "OTROS INGRESOS", ""},
        {"410201", "RESULTADOS FINANCIEROS", ""},
        {"5", "EGRESOS", ""},
        {"51", "COSTOS Y GASTOS", ""},
        {"5101", "COSTO DE VENTAS", ""},
        {"510101", "COSTO DE MERCADERIAS", ""},
        {"5102", "GASTOS DE ADMINISTRACION", ""},
        {"510201", "GASTOS GENERALES", ""},
        {"5103", "GASTOS DE COMERCIALIZACION", ""},
        {"510301", "GASTOS DE VENTA", ""},
    };
    return t;
}

const std::vector<CuentaModelo>& CuentasModelo() {
    // Entries with three values take the default ajuste "NO"; the three marked "AI" set their own.
    // Only 110201001 (customers) and 210101001 (suppliers) carry a subledger.
    static const std::vector<CuentaModelo> c{
        {"110101001", "Caja", ""},
        {"110101002", "Fondo fijo", ""},
        {"110102001", "Banco cuenta corriente", ""},
        {"110201001", "Deudores por ventas", "V"},
        {"110201002", "Documentos a cobrar", ""},
        {"110202001", "IVA Credito fiscal", ""},
        {"110202002", "Anticipos de impuestos", ""},
        {"120101001", "Muebles y utiles", "", "AI"},
        {"120101002", "Amort. acum. muebles y utiles", "", "AI"},
        {"210101001", "Proveedores", "C"},
        {"210201001", "IVA Debito fiscal", ""},
        {"210201002", "Impuestos a pagar", ""},
        {"210202001", "Sueldos a pagar", ""},
        {"210202002", "Cargas sociales a pagar", ""},
        {"310101001", "Capital suscripto", "", "AI"},
        {"320101001", "Resultados no asignados", ""},
        {"410101001", "Ventas", ""},
        {"410201001", "Intereses ganados", ""},
        {"410201002", "Resultado exposicion inflacion", ""},
        {"510101001", "Costo de mercaderias vendidas", ""},
        {"510201001", "Sueldos y jornales", ""},
        {"510201002", "Cargas sociales", ""},
        {"510201003", "Alquileres", ""},
        {"510201004", "Amortizaciones", ""},
        {"510301001", "Publicidad", ""},
        {"510301002", "Fletes", ""},
    };
    return c;
}

namespace {
bool Graba(Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // Title 1101 is stored under key "CG0311101" with its name as the value.
    for (const CuentaModelo& t : TitulosModelo())
        if (!GrabaTabla(QStringLiteral("I"), QStringLiteral("CG031") + QLatin1String(t.numero),
                        QString::fromUtf8(t.nombre), cn))
            return false;
    // The same SQL text serves as creation and modification stamp for every account.
    const QString ahora = FechaHoraActualSQL(c);
    // Per account the values follow the column list: quoted number, name and adjustment code,
    // fixed values for SALDOLOCAL through COTIZTRAS, the quoted subledger code, 'S', and both
    // stamps with user ADMIN.
    for (const CuentaModelo& k : CuentasModelo()) {
        // Postable accounts in local currency, translation group 1.
        const QString sql =
            QStringLiteral(
                "INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,CODAJUSTE,SALDOLOCAL,SALDOEXTR,IMPUTABLE,"
                "SALAJUSANT,SALAJUSACT,SALEJERANT,GENCCOSTO,CODMONEDA,GENANEGOC,NROCTATRAS,COTIZTRAS,"
                "SUBDIARIO,IMPUTABLEO,FECALTA,USUARIO,FECMODI,USRMODI) VALUES (") +
            TextoSQL(QLatin1String(k.numero), c) + u',' + TextoSQL(QString::fromUtf8(k.nombre), c) + u',' +
            TextoSQL(QLatin1String(k.ajuste), c) + QStringLiteral(",0,0,'S',0,0,0,'N','L','N','1','1',") +
            TextoSQL(QLatin1String(k.subdiario), c) + QStringLiteral(",'S',") + ahora +
            QStringLiteral(",'ADMIN',") + ahora + QStringLiteral(",'ADMIN')");
        // The first failed insert ends Graba with false; the accounts after it are not attempted.
        if (!EjecutaSQL(sql, cn, true, QStringLiteral("Graba Cuenta"))) return false;
    }
    return true;
}
} // namespace

// Graba's false at a failed title or account is the unit of work's result.
bool GrabaCuentasModelo(Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return Graba(cn); });
}
