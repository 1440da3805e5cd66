/*
 * Checks stored account and cost-centre balances against their entry lines plus purged amounts,
 * and reports entries that do not balance. Balance differences go to the output as CSV and
 * unbalanced entries through ErrorCli. With --repara, the balances are recomputed and then checked
 * a second time. The exit status is 0 only when no difference remains and no entry is unbalanced;
 * stray positionals give 2.
 */
#include "cli/ComandoVerifica.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "entries/Verificacion.h"
#include <QDate>

const char ComandoVerificaUso[] =
    "  qmt6-cli verifica (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO] [--repara]\n"
    "      Compara los saldos guardados de cuentas y centros de costo con la suma de los renglones más\n"
    "      lo depurado (contabilidad y presupuesto) y lista cada diferencia en formato CSV; los asientos\n"
    "      que no balancean se informan en la salida de errores. Con --repara recalcula los saldos en\n"
    "      una transacción. Sale con 1 si quedan diferencias sin reparar o asientos desbalanceados.\n";

int ComandoVerifica(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return 2;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    Conexion& cn = Sesion().ConexionPrincipal();
    bool ok = false;
    const std::vector<DiferenciaSaldo> diferencias = VerificaSaldos(cn, ok);
    // A failed query stops at once with status 1, before any CSV is written.
    if (!ok) return 1;
    const std::vector<AsientoDesbalanceado> desbalanceados = AsientosDesbalanceados(cn, ok);
    if (!ok) return 1;
    salida << LineaCsv({QStringLiteral("TABLA"), QStringLiteral("LIBRO"), QStringLiteral("CODIGO"),
                        QStringLiteral("SALDO_LOCAL"), QStringLiteral("SALDO_EXTR"),
                        QStringLiteral("RENGLONES_LOCAL"), QStringLiteral("RENGLONES_EXTR"),
                        QStringLiteral("DEPURADO_LOCAL"), QStringLiteral("DEPURADO_EXTR"),
                        QStringLiteral("EXISTE")});
    for (const DiferenciaSaldo& d : diferencias)
        salida << LineaCsv({d.tabla, d.libro, d.codigo, d.guardadoLocal.Texto(), d.guardadoExtranjero.Texto(),
                            d.lineasLocal.Texto(), d.lineasExtranjero.Texto(), d.depuradoLocal.Texto(),
                            d.depuradoExtranjero.Texto(),
                            d.existe ? QStringLiteral("S") : QStringLiteral("N")});
    // Repairing balances cannot mend an entry: they stay reported, and the check fails while they exist.
    for (const AsientoDesbalanceado& a : desbalanceados)
        ErrorCli(QStringLiteral("Asiento desbalanceado (%1): %2 %3, diferencia %4")
                     .arg(a.libro == u"AS" ? QStringLiteral("contabilidad") : QStringLiteral("presupuesto"),
                          FechaDiaMesAnio(a.fecha), a.asiento, a.diferencia.Texto(2)));
    // With no balance differences, only the unbalanced entries decide the status, and --repara has
    // nothing to do.
    if (diferencias.empty()) return desbalanceados.empty() ? 0 : 1;
    // Without --repara the differences are only counted in the error message, and the stored
    // balances are left alone.
    if (!a.opciones.contains(QStringLiteral("repara"))) {
        ErrorCli(QStringLiteral("Diferencias entre saldos y renglones: ") +
                 QString::number(diferencias.size()));
        return 1;
    }
    // A failed repair returns 1 without a second check.
    if (!ReparaSaldos(cn)) return 1;
    // A code without its master row cannot hold a balance: repairing leaves it reported.
    const std::vector<DiferenciaSaldo> quedan = VerificaSaldos(cn, ok);
    // The second pass reuses ok, so a failing query is treated the same as remaining differences.
    if (!ok || !quedan.empty()) {
        ErrorCli(QStringLiteral("Quedan diferencias sin reparar: ") + QString::number(quedan.size()));
        return 1;
    }
    // The count reported is the one from the first pass; unbalanced entries still make the exit
    // status 1.
    ErrorCli(QStringLiteral("Saldos reparados: ") + QString::number(diferencias.size()));
    return desbalanceados.empty() ? 0 : 1;
}
