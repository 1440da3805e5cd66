/*
 * Seeds the subsidiary ledger table SUBDIARI of a new company with six fixed customer and supplier
 * entries. SubdiariosModelo holds the list, and GrabaSubdiariosModelo turns each entry into an
 * INSERT built with the connection's SQL dialect and runs them all inside UnidadDeTrabajo.
 */
#include "data/ModeloSubdiarios.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/UnidadDeTrabajo.h"
#include <QStringList>

const std::vector<SubdiarioModelo>& SubdiariosModelo() {
    // Built once on the first call and returned by reference. Names are read as UTF-8 and the
    // other fields as Latin-1.
    static const std::vector<SubdiarioModelo> s{
        {"C0001", "Papelera Central S.A.", "RI", "30-71234567-1"},
        {"C0002", "Transportes Rivera S.R.L.", "RI", "33-69874521-0"},
        {"C0003", "Ruiz, Carolina", "RM", "27-28456789-2"},
        {"V0001", "Distribuidora del Sur S.A.", "RI", "30-70811234-4"},
        {"V0002", "Comercial Andina S.R.L.", "RI", "30-50012345-8"},
        {"V0003", "Gomez, Martin", "RM", "20-33445566-2"},
    };
    return s;
}

namespace {
bool Graba(Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // One timestamp serves every row, so the creation and modification times match across the
    // whole batch.
    const QString ahora = FechaHoraActualSQL(c);
    for (const SubdiarioModelo& s : SubdiariosModelo()) {
        const QString sql =
            QStringLiteral("INSERT INTO SUBDIARI (NUMERO,NOMBRE,CODIMP,CUIT,FECALTA,USUARIO,FECMODI,USRMODI) "
                           "VALUES (") +
            QStringList{TextoSQL(QLatin1String(s.numero), c),
                        TextoSQL(QString::fromUtf8(s.nombre), c),
                        TextoSQL(QLatin1String(s.categoria), c),
                        TextoSQL(QLatin1String(s.cuit), c),
                        ahora,
                        QStringLiteral("'ADMIN'"),
                        ahora,
                        QStringLiteral("'ADMIN'")}
                .join(u',') +
            u')';
        // The first failing INSERT returns false at once and leaves the later entries unwritten.
        if (!EjecutaSQL(sql, cn, true, QStringLiteral("Graba Subdiarios"))) return false;
    }
    return true;
}
} // namespace

bool GrabaSubdiariosModelo(Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return Graba(cn); });
}
