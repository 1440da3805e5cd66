/*
 * Builds the model company's fixed-asset data and writes it in one unit of work. Graba stores the
 * code tables in the parameter table, then the asset settings as fixed records, then one BIENES
 * row per asset, a repair for the vehicle and the vehicle's insurance policy, in that order,
 * stopping at the first failure. Every date is derived from `anio`, so the same model fits any
 * current year.
 */
#include "data/ModeloBienes.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/UnidadDeTrabajo.h"
#include <QDate>
#include <QStringList>

namespace {
// A parameter-table key and the text stored under it, both written unchanged.
struct Codigo {
    const char* clave;
    const char* descripcion;
};
// Codes of the asset tables ("AF" + table + "1" + code); the responsibles and cost centres are
// two-level codes, as the asset form offers only those.
const Codigo kCodigos[] = {
    {"AF011001001", "Gerencia General"},
    {"AF011002001", "Jefatura de Sistemas"},
    {"AF021001001", "Administración"},
    {"AF021002001", "Comercialización"},
    {"AF021003001", "Producción"},
    // The accounts (first level) title the account totals of the asset listings.
    {"AF041001", "Inmuebles"},
    {"AF041002", "Rodados"},
    {"AF041003", "Equipos de Computación"},
    {"AF041001001", "Inmuebles - Edificios"},
    {"AF041002001", "Rodados - Automotores"},
    {"AF041003001", "Equipos de Computación"},
    {"AF051000001", "Casa Central"},
    {"AF051000002", "Depósito"},
    {"AF061P", "Pesos     1"},
    {"AF071P000001", "Constructora Norte S.A."},
    {"AF071P000002", "Automotores del Centro S.A."},
    {"AF071P000003", "Informática Global S.R.L."},
    {"AF081001", "La Previsora Seguros"},
    {"AF081002", "Aseguradora Federal"},
    // Entry format "GRAL": origin value, accumulated depreciation and the year's depreciation.
    {"AF031GRAL  1", "120101001                     120101002      510201004"},
    {"AF031GRAL  2", ""},
    // Distribution structure 001, for formats that spread depreciation over cost centres.
    {"AF161001000", "Amortizaciones por sector"},
    {"AF161001001", "510201004          0101001                 60"},
    {"AF161001002", "510201004          0301001                 40"},
};

// Policy number shared by the vehicle's BIENES row and its SEGUROS row, which links the two.
const char kPoliza[] = "00001234";
} // namespace

const std::vector<BienModelo>& BienesModelo() {
    static const std::vector<BienModelo> b{
        {"00100100000100", "Edificio Casa Central", 5, "1500000", 600},
        {"00200100000100", "Camioneta Toyota Hilux", 2, "45000", 60},
        {"00300100000100", "Notebook de Gerencia", 1, "1200", 36},
        {"00300100000200", "Servidor de Archivos", 1, "3800", 36},
    };
    return b;
}

namespace {
bool Graba(Conexion& cn, int anio) {
    const ConfiguracionBD& c = cn.Config();
    // Codes go first, in array order, each as one insert into the parameter table.
    for (const Codigo& k : kCodigos)
        if (!GrabaTabla(QStringLiteral("I"), QString::fromUtf8(k.clave), QString::fromUtf8(k.descripcion),
                        cn))
            return false;
    ParametrosGenerales p;
    // Fields not assigned here keep whatever a default-built ParametrosGenerales holds.
    p.DecimalesIndice = {4, 4, 4};
    p.UnidadesContable = p.UnidadesImpositivo = 12;
    p.CriterioAF = QStringLiteral("M");
    p.CentroCostosAF = QStringLiteral("S");
    p.CopiasEnCierre = QStringLiteral("N");
    // The previous and current asset periods end on 31 December of anio - 1 and of anio.
    p.PeriodoAnteriorAF = DateAFecha(QDate(anio - 1, 12, 31));
    p.PeriodoActualAF = DateAFecha(QDate(anio, 12, 31));
    p.NoAjustaAmortizados = p.AmortizacionConAjuste = QStringLiteral("N");
    // Every asset settings record is written from the same `p`, each under its own key.
    for (const RegistroFijo<ParametrosGenerales>& r : RegistrosActivoFijo()) {
        QString funcion;
        if (!EscribeRegistroFijo(r, p, funcion) ||
            !GrabaTabla(QStringLiteral("I"), QLatin1String(r.clave), funcion, cn))
            return false;
    }
    const QString columnas = QStringLiteral(
        "NUMERO,DESCRIPCION,RESPONSABLE,CENTROCOSTOS,UBICACION,FECHAINCORPC,MONEDAC,COSTOORIGMLC,"
        "TIPOVIDAUTILC,UNIDVIDAUTILC,METODOAMC,VALORACTANTC,FECHACOMAMC,FECHAINCORPI,MONEDAI,COSTOORIGMLI,"
        "TIPOVIDAUTILI,UNIDVIDAUTILI,METODOAMI,VALORACTANTI,FECHACOMAMI,POLIZA,COMPANIA,FORMATOASTO");
    for (const BienModelo& b : BienesModelo()) {
        const QString numero = QLatin1String(b.numero);
        // Incorporation is 1 January of anio minus aniosAtras: the building, with 5, enters five
        // years before the model year.
        const QString alta = FechaSQL(DateAFecha(QDate(anio - b.aniosAtras, 1, 1)), c);
        const QString costo = QLatin1String(b.costo), vida = QString::number(b.vidaMeses);
        // The number prefix selects the variants: 002 is the vehicle, the only one insured; 003,
        // the computers, get responsible 002001 and the rest 001001.
        const bool rodado = numero.startsWith(u"002");
        const QString responsable =
            TextoSQL(numero.startsWith(u"003") ? QStringLiteral("002001") : QStringLiteral("001001"), c);
        // One eight-value block fills both column groups; the cost sits in the third and seventh
        // positions and the incorporation date in the first and last.
        const QStringList pista{alta, QStringLiteral("'P'"), costo, QStringLiteral("'A'"),
                                vida, QStringLiteral("'L'"), costo, alta};
        // Five identity values, the block twice, then policy kPoliza with company '001' for the
        // vehicle or NULL for both otherwise, and entry format GRAL, which the codes above define.
        const QString sql = QStringLiteral("INSERT INTO BIENES (") + columnas + QStringLiteral(") VALUES (") +
                            QStringList{TextoSQL(numero, c), TextoSQL(QString::fromUtf8(b.descripcion), c),
                                        responsable, QStringLiteral("'001001'"), QStringLiteral("'000001'")}
                                .join(u',') +
                            u',' + pista.join(u',') + u',' + pista.join(u',') + u',' +
                            (rodado ? TextoSQL(QLatin1String(kPoliza), c) + QStringLiteral(",'001'")
                                    : QStringLiteral("NULL,NULL")) +
                            QStringLiteral(",'GRAL'") + u')';
        // The first failed insert ends Graba with false, so the later assets, the repair and the
        // policy are not attempted.
        if (!EjecutaSQL(sql, cn, true, QStringLiteral("Graba Bien"))) return false;
    }
    // One repair on the vehicle, dated 15 March of the model year, for supplier P000002.
    if (!EjecutaSQL(QStringLiteral("INSERT INTO REPARACIONES (BIEN,FECHA,PROVEEDOR,OBSERVACIONES,IMPORTEML,"
                                   "IMPORTEME) VALUES ('00200100000100',") +
                        FechaSQL(DateAFecha(QDate(anio, 3, 15)), c) +
                        QStringLiteral(",'P000002','Service de 40.000 km',850.5,0)"),
                    cn, true, QStringLiteral("Grabando Reparaciones")))
        return false;
    // The policy runs from 1 January to 31 December of the model year under company '001',
    // matching the vehicle's row; this last insert's result is Graba's result.
    return EjecutaSQL(
        QStringLiteral("INSERT INTO SEGUROS (POLIZA,COMPANIA,FECHACONTRATACION,FECHAINICIO,FECHAFINAL,"
                       "MONTOASEGML,MONTOASEGME,PRIMAML,PRIMAME,RIESGO) VALUES (") +
            TextoSQL(QLatin1String(kPoliza), c) + QStringLiteral(",'001',") +
            FechaSQL(DateAFecha(QDate(anio, 1, 1)), c) + u',' + FechaSQL(DateAFecha(QDate(anio, 1, 1)), c) +
            u',' + FechaSQL(DateAFecha(QDate(anio, 12, 31)), c) +
            QStringLiteral(",40000,0,1800,0,'Todo riesgo')"),
        cn, true, QStringLiteral("Grabando Seguro"));
}
} // namespace

bool GrabaBienesModelo(Conexion& cn, int anio) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return Graba(cn, anio); });
}
