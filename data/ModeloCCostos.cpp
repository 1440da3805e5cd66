/*
 * Holds the model company's two code sets, cost centres and then business areas, and writes each
 * into the parameter table and its own table inside one unit of work. For each set Graba writes
 * the groupings as fixed records, then the titles as plain text, then one row per code in the
 * set's table, stopping at the first failure.
 */
#include "data/ModeloCCostos.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/RegistrosCodigos.h"
#include "data/UnidadDeTrabajo.h"

const std::vector<CCostosModelo>& CCostosDelModelo() {
    // Both sets share one layout: two-character groupings, four-character titles and
    // seven-character codes, each code beginning with its title, which begins with its grouping.
    static const std::vector<CCostosModelo> m{
        {"CC",
         "CCOSTOS",
         "CG021",
         "CG151",
         {{"01", "ADMINISTRACION"}, {"02", "COMERCIALIZACION"}, {"03", "PRODUCCION"}},
         {{"0101", "DIRECCION Y FINANZAS"},
          {"0102", "SERVICIOS INTERNOS"},
          {"0201", "VENTAS"},
          {"0202", "MARKETING"},
          {"0301", "PLANTA"}},
         {{"0101001", "Gerencia general"},
          {"0101002", "Contaduria y finanzas"},
          {"0102001", "Sistemas"},
          {"0102002", "Recursos humanos"},
          {"0201001", "Ventas mostrador"},
          {"0201002", "Ventas mayoristas"},
          {"0202001", "Publicidad y promocion"},
          {"0301001", "Fabricacion"},
          {"0301002", "Mantenimiento"}}},
        {"AN",
         "CCOSTO2",
         "CG221",
         "CG251",
         {{"01", "MERCADO INTERNO"}, {"02", "EXPORTACION"}},
         {{"0101", "REGION CENTRO"}, {"0102", "REGION NORTE"}, {"0201", "AMERICA"}},
         {{"0101001", "Capital y Gran Buenos Aires"},
          {"0101002", "Cordoba y Santa Fe"},
          {"0102001", "Tucuman y Salta"},
          {"0201001", "Mercosur"},
          {"0201002", "Resto de America"}}},
    };
    return m;
}

namespace {
bool Graba(Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // The same SQL text is used for the creation and modification stamps of every row in both
    // sets.
    const QString ahora = FechaHoraActualSQL(c);
    for (const CCostosModelo& m : CCostosDelModelo()) {
        // Groupings that do not close the year, with no accounts.
        for (const CodigoModelo& g : m.agrupamientos) {
            RegistroAgrupamiento r;
            r.nombre = QString::fromUtf8(g.nombre);
            // The name is cut to the record's field widths before the record is written.
            CortaTextos(kFormatoAgrupamiento, r);
            QString funcion;
            EscribeRegistroFijo(kFormatoAgrupamiento, r, funcion);
            // Key is the set's grouping prefix plus the code: "CG021" + "01" gives "CG02101".
            if (!GrabaTabla(QStringLiteral("I"), QLatin1String(m.claveAgrupamiento) + QLatin1String(g.codigo),
                            funcion, cn))
                return false;
        }
        // Titles are stored as plain text: "CG151" + "0101" gives "CG1510101".
        for (const CodigoModelo& t : m.titulos)
            if (!GrabaTabla(QStringLiteral("I"), QLatin1String(m.claveTitulo) + QLatin1String(t.codigo),
                            QString::fromUtf8(t.nombre), cn))
                return false;
        // Postable, controlling no account, balances zero.
        for (const CodigoModelo& k : m.codigos) {
            // Values follow the column list in order: quoted code and name, the fixed values
            // through CONTCTP, then creation and modification stamps, both with user ADMIN.
            const QString sql =
                QStringLiteral("INSERT INTO ") + QLatin1String(m.tabla) +
                QStringLiteral(
                    " (CCOSTO,NOMBRE,SALDOML,SALDOME,IMPUTABLE,IMPUTABLEO,SALDOMLP,SALDOMEP,CONTCTA,"
                    "CONTCTP,FECALTA,USUARIO,FECMODI,USRMODI) VALUES (") +
                TextoSQL(QLatin1String(k.codigo), c) + u',' + TextoSQL(QString::fromUtf8(k.nombre), c) +
                QStringLiteral(",0,0,'S','S',0,0,'N','N',") + ahora + QStringLiteral(",'ADMIN',") + ahora +
                QStringLiteral(",'ADMIN')");
            // A failed insert returns false at once, so no later code, nor the business areas, is
            // attempted.
            if (!EjecutaSQL(sql, cn, true, QStringLiteral("Graba C.Costo/A.Neg."))) return false;
        }
    }
    return true;
}
} // namespace

bool GrabaCCostosModelo(Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return Graba(cn); });
}
