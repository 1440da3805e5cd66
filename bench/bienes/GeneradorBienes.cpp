/*
 * Builds the asset-benchmark data: a monthly index table and a seeded asset register written in
 * one unit of work. Seeding QRandomGenerator from `semilla` yields the same assets for the same
 * arguments.
 */
#include "bench/bienes/GeneradorBienes.h"
#include "assets/RegistroBien.h"
#include "data/Conexion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QDate>
#include <QRandomGenerator>

Fecha FechaBench(int a, int m, int d) {
    return DateAFecha(QDate(a, m, d));
}

bool GrabaIndices(Conexion& cn, int anio) {
    // Starts at 100 in January 2000 and is multiplied by 1.01 after each month. Each key is
    // "AF101", the year and the two-digit month, e.g. "AF101200003".
    double indice = 100;
    for (int a = 2000; a <= anio; ++a)
        for (int m = 1; m <= 12; ++m, indice *= 1.01)
            if (!GrabaClave(QStringLiteral("AF101%1%2").arg(a).arg(m, 2, 10, QLatin1Char('0')),
                            QString::number(indice, 'f', 4).rightJustified(20) +
                                QString::number(indice, 'f', 4).rightJustified(20),
                            cn))
                return false;
    return true;
}

bool GeneraBienes(Conexion& cn, int cantidad, int anio, quint32 semilla) {
    QRandomGenerator azar(semilla);
    static const char* metodos[] = {"L", "D", "C", "N"};
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        for (int i = 1; i <= cantidad; ++i) {
            RegistroBien b =
                NuevoRegistroBien(QStringLiteral("I"), QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')) +
                                                           QStringLiteral("00"));
            b.DESCRIPCION = QStringLiteral("Bien %1").arg(i).leftJustified(50);
            // Years run from 2000 to `anio - 1`, which requires `anio > 2000`; days 1 to 28 are
            // valid in every month.
            const Fecha alta =
                FechaBench(2000 + azar.bounded(anio - 2000), 1 + azar.bounded(12), 1 + azar.bounded(28));
            // From 1,000.00 to about 1,000,999.99, in whole hundredths.
            const Importe costo = Importe::DeDiezmilesimos(100 * (100000 + azar.bounded(100000000)));
            const QString metodo = QLatin1String(metodos[azar.bounded(4)]);
            // 12 times 3 to 10, that is 36 to 120.
            const double vida = 12 * (3 + azar.bounded(8));
            b.FECHAINCORPC = b.FECHAINCORPI = alta;
            b.FECHACOMAMC = b.FECHACOMAMI = alta;
            b.COSTOORIGMLC = b.COSTOORIGMLI = costo;
            b.TIPOVIDAUTILC = b.TIPOVIDAUTILI = QStringLiteral("A");
            b.UNIDVIDAUTILC = b.UNIDVIDAUTILI = vida;
            b.METODOAMC = b.METODOAMI = metodo;
            // Each asset gets a fresh recordset.
            Recordset rs;
            if (!ProcesaBien(rs, b, false, cn)) return false;
        }
        return true;
    });
}
