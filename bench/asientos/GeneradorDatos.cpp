/*
 * Builds repeatable benchmark data and writes it to a company. Cuentas and Centros expand fixed
 * level layouts into code trees. Those trees feed both the master-table inserts and the leaf lists
 * in Maestros that PlanAsientos draws its entries from, so the masters must exist before a plan is
 * made. The writing routines and the session helpers share the global Sesion(), which holds the
 * connection, parameters, user and interaction port. PlanAsientos reads the company's numbering
 * parameters from it, so those parameters must be loaded before planning.
 */
#include "bench/asientos/GeneradorDatos.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "data/tests/support/EntornoPrueba.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "entries/UnidadAsiento.h"
#include "entries/Verificacion.h"
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace {

// Zero-pads `n` on the left to `ancho` characters, e.g. Digitos(7, 3) is "007"; a longer number is
// left whole.
QString Digitos(int n, int ancho) {
    return QString::number(n).rightJustified(ancho, u'0');
}

// Every code of a hierarchy whose levels have these widths and counts; leaves last per branch.
void Arbol(const std::vector<std::pair<int, int>>& niveles, size_t nivel, const QString& prefijo,
           std::vector<std::pair<QString, bool>>& codigos) {
    // Recursion stops past the last level. Each code is pushed before its children, so "1" is
    // followed by "11", "1101", "110101" and the leaf "110101001".
    if (nivel == niveles.size()) return;
    for (int i = 1; i <= niveles[nivel].second; ++i) {
        const QString codigo = prefijo + Digitos(i, niveles[nivel].first);
        codigos.push_back({codigo, nivel + 1 == niveles.size()});
        Arbol(niveles, nivel + 1, codigo, codigos);
    }
}

std::vector<std::pair<QString, bool>> Cuentas() {
    std::vector<std::pair<QString, bool>> c;
    // 5 + 20 + 100 + 400 + 1,600 codes, of which the 1,600 nine-digit codes are leaves.
    Arbol({{1, 5}, {1, 4}, {2, 5}, {2, 4}, {3, 4}}, 0, {}, c);
    return c;
}

std::vector<std::pair<QString, bool>> Centros() {
    std::vector<std::pair<QString, bool>> c;
    // 4 + 12 + 60 codes, of which the 60 seven-digit codes are leaves.
    Arbol({{2, 4}, {2, 3}, {3, 5}}, 0, {}, c);
    return c;
}

} // namespace

// Keeps only the leaves, which are the postable codes, in tree order.
Maestros MaestrosGenerados() {
    Maestros m;
    for (const auto& [codigo, hoja] : Cuentas())
        if (hoja) m.cuentas.push_back(codigo);
    for (const auto& [codigo, hoja] : Centros())
        if (hoja) m.centros.push_back(codigo);
    // 300 subledger codes, interleaved as "V00001", "C00001", "V00002"...
    for (int i = 1; i <= 150; ++i) {
        m.subdiarios.push_back(QStringLiteral("V") + Digitos(i, 5));
        m.subdiarios.push_back(QStringLiteral("C") + Digitos(i, 5));
    }
    return m;
}

bool GeneraMaestros(Conexion& cn, Maestros& m) {
    // `m` is filled before anything is written, so it holds the lists even when an insert fails.
    m = MaestrosGenerados();
    const ConfiguracionBD& c = cn.Config();
    // All inserts run inside one unit of work. Any failed statement makes the lambda return false
    // at once.
    return UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // The same full chart, both branch and leaf codes, goes into both account tables;
        // IMPUTABLE is "S" only for leaves.
        for (const char* tabla : {"CUENTAS", "CUENTAP"})
            for (const auto& [codigo, hoja] : Cuentas())
                if (!EjecutaSQL(QStringLiteral("INSERT INTO %1 (NROCUENTA, NOMCUENTA, IMPUTABLE, SALDOLOCAL, "
                                               "SALDOEXTR) VALUES (%2, %3, %4, 0, 0)")
                                    .arg(QString::fromLatin1(tabla), TextoSQL(codigo, c),
                                         TextoSQL(QStringLiteral("CUENTA ") + codigo, c),
                                         TextoSQL(hoja ? QStringLiteral("S") : QStringLiteral("N"), c)),
                                cn))
                    return false;
        // Cost centres take the same S/N rule from the tree.
        for (const auto& [codigo, hoja] : Centros())
            if (!EjecutaSQL(
                    QStringLiteral("INSERT INTO CCOSTOS (CCOSTO, NOMBRE, IMPUTABLE, SALDOML, SALDOME, "
                                   "SALDOMLP, SALDOMEP) VALUES (%1, %2, %3, 0, 0, 0, 0)")
                        .arg(TextoSQL(codigo, c), TextoSQL(QStringLiteral("CENTRO ") + codigo, c),
                             TextoSQL(hoja ? QStringLiteral("S") : QStringLiteral("N"), c)),
                    cn))
                return false;
        // Subledgers come from `m`, so they match what PlanAsientos will draw.
        for (const QString& codigo : m.subdiarios)
            if (!EjecutaSQL(QStringLiteral("INSERT INTO SUBDIARI (NUMERO, NOMBRE) VALUES (%1, %2)")
                                .arg(TextoSQL(codigo, c), TextoSQL(QStringLiteral("SUBDIARIO ") + codigo, c)),
                            cn))
                return false;
        return true;
    });
}

std::vector<AsientoGenerado> PlanAsientos(const Maestros& m, const OpcionesGenerador& o) {
    // A fixed seed gives the same plan for the same masters and session parameters. Each `entre`
    // call draws from the inclusive range [a, b].
    std::mt19937 azar(o.semilla);
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    const QDate inicio(o.anio, 1, 1);
    // 365 or 366, so `entre(0, dias - 1)` keeps every date inside `o.anio`.
    const int dias = inicio.daysInYear();
    // A few accounts (cash, sales, VAT...) take a quarter of the lines, as in real books.
    const size_t calientes = std::min<size_t>(10, m.cuentas.size());
    std::vector<AsientoGenerado> plan(static_cast<size_t>(o.asientos));
    for (AsientoGenerado& a : plan) {
        a.fecha = DateAFecha(inicio.addDays(entre(0, dias - 1)));
        // Every entry has 2 to 12 lines.
        const int lineas = entre(2, 12);
        // Running signed balance of the entry: debits add, credits subtract.
        Importe saldo;
        for (int k = 1; k <= lineas; ++k) {
            RegistroAsiento r;
            r.FECHA = a.fecha;
            r.RNG = Digitos(k, 4);
            // One draw in four picks among the hot accounts; otherwise any leaf is picked, which
            // can also be a hot one.
            r.CUENTA = entre(0, 3) == 0 ? m.cuentas[static_cast<size_t>(entre(0, int(calientes) - 1))]
                                        : m.cuentas[static_cast<size_t>(entre(0, int(m.cuentas.size()) - 1))];
            // About 3 lines in 10 get a cost centre, and separately about 1 in 10 get a subledger.
            if (entre(0, 9) < 3)
                r.CCOSTO = m.centros[static_cast<size_t>(entre(0, int(m.centros.size()) - 1))];
            if (entre(0, 9) == 0)
                r.SUBDIARIO = m.subdiarios[static_cast<size_t>(entre(0, int(m.subdiarios.size()) - 1))];
            const bool ultima = k == lineas;
            // In the company's decimals, so that posting rounds nothing away and entries balance.
            Importe monto = RedondeoImporte(
                Importe::DeDiezmilesimos(static_cast<std::int64_t>(entre(100, 10000000)) * 100));
            r.DH = entre(0, 1) ? QStringLiteral("D") : QStringLiteral("H");
            // The last line ignores its drawn side and amount and closes the balance instead.
            if (ultima) {
                // A balance of exactly zero would leave a zero last line. Example: D 50 and H 50
                // give 0, so the first line becomes 51 on its side and the last line is H 1.
                if (saldo.EsCero()) {
                    // Never a zero line: the first line takes one unit more.
                    RegistroAsiento& primera = a.renglones.front();
                    primera.IMPLOCAL += Importe::DeEntero(1);
                    saldo += primera.DH == u"D" ? Importe::DeEntero(1) : -Importe::DeEntero(1);
                }
                // A positive balance means debits exceed credits, so the closing line is a credit.
                // Example: D 100 and H 30 give 70, so the last line is H 70.
                r.DH = saldo > Importe() ? QStringLiteral("H") : QStringLiteral("D");
                monto = saldo > Importe() ? saldo : -saldo;
            }
            r.IMPLOCAL = monto;
            // A fixed rate of 950. Integer division truncates first, then the result is rounded to
            // two decimals: 950.00 local gives 9,500,000 / 950 = 10,000, that is 1.00 foreign.
            r.COTIZACION = 950;
            r.IMPEXTR = RedondeoDecimales(Importe::DeDiezmilesimos(monto.Diezmilesimos() / 950), 2);
            r.CONCEPTO = QStringLiteral("MOVIMIENTO ") + r.RNG;
            r.FAJUSTE = a.fecha;
            r.FECHAMOV = a.fecha;
            // Updated after the last line too, which leaves the balance at zero.
            saldo += r.DH == u"D" ? monto : -monto;
            a.renglones.push_back(r);
        }
    }
    // Stable, so entries on the same date keep their generation order and numbering is repeatable.
    std::stable_sort(plan.begin(), plan.end(),
                     [](const AsientoGenerado& x, const AsientoGenerado& y) { return x.fecha < y.fecha; });
    // Numbered as the company numbers: per month or straight through, after its prefix.
    const ParametrosGenerales& p = Sesion().Parametros;
    // Trimmed, so a prefix of blanks numbers with no prefix at all.
    const QString prefijo = p.PrefijoAsiento.trimmed();
    // One counter per month (keys 1 to 12), or the single key 0 when numbering runs straight
    // through the year.
    std::map<int, int> contadores;
    for (AsientoGenerado& a : plan) {
        const QDate d = FechaADate(a.fecha);
        const int periodo = p.NumeraPorMes ? d.month() : 0;
        // The prefix plus the counter padded to six characters in all: prefix "A" and counter 1
        // give "A00001"; an empty prefix gives "000001".
        a.asiento = prefijo + Digitos(++contadores[periodo], 6 - int(prefijo.size()));
        for (RegistroAsiento& r : a.renglones)
            r.ASIENTO = a.asiento;
    }
    return plan;
}

namespace {
// Builds the header record for an entry, stamped with the current time, the stamping user and
// origin "GE".
RegistroAsiento Cabecera(const AsientoGenerado& a) {
    RegistroAsiento c;
    c.FECHA = a.fecha;
    c.ASIENTO = a.asiento;
    c.TEXTO = QStringLiteral("ASIENTO GENERADO ") + a.asiento;
    c.ORIGEN = QStringLiteral("GE");
    c.FECHAMOVC = a.fecha;
    c.FECALTAC = Ahora();
    c.USUARIOC = UsuarioSello();
    return c;
}

// Many entries per transaction into the header and line tables named.
bool GrabaEnBloque(Conexion& cn, const std::vector<AsientoGenerado>& plan, const QString& cabeceras,
                   const QString& renglones) {
    // One recordset is reused for every header and line written.
    Recordset rs;
    constexpr size_t kPorTransaccion = 500;
    // Each batch of 500 entries is its own unit of work. A failing batch stops the run; the
    // batches before it have already gone through their own units.
    for (size_t desde = 0; desde < plan.size(); desde += kPorTransaccion) {
        const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
            for (size_t i = desde; i < std::min(plan.size(), desde + kPorTransaccion); ++i) {
                RegistroAsiento c = Cabecera(plan[i]);
                if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), c, cabeceras)) return false;
                // Taken by value, so PreparaImportes and the stamps change a copy and never the
                // plan.
                for (RegistroAsiento r : plan[i].renglones) {
                    PreparaImportes(r);
                    // Every line carries its header's creation time and user.
                    r.FECALTA = r.FECMODI = c.FECALTAC;
                    r.USUARIO = r.USRMODI = c.USUARIOC;
                    if (!ABMRenglonAsiento(cn, rs, QStringLiteral("I"), r, renglones)) return false;
                }
            }
            return true;
        });
        if (!ok) return false;
    }
    return true;
}
} // namespace

bool GrabaAsientos(Conexion& cn, const std::vector<AsientoGenerado>& plan, bool masivo) {
    // The per-line path writes the headers directly and each line through GrabaRenglonAsiento with
    // "AS", with no batching here.
    if (!masivo) {
        Recordset rs;
        for (const AsientoGenerado& a : plan) {
            RegistroAsiento c = Cabecera(a);
            if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), c, QStringLiteral("ASIENTOC"))) return false;
            for (RegistroAsiento r : a.renglones)
                if (!GrabaRenglonAsiento(cn, r, QStringLiteral("AS"), false)) return false;
        }
        return true;
    }
    // Balances are rebuilt only after every bulk batch succeeds.
    return GrabaEnBloque(cn, plan, QStringLiteral("ASIENTOC"), QStringLiteral("ASIENTOI")) &&
           ReparaSaldos(cn);
}

bool GrabaPresupuesto(Conexion& cn, const std::vector<AsientoGenerado>& plan) {
    // The same bulk writer into the budget tables, with no balance rebuild.
    return GrabaEnBloque(cn, plan, QStringLiteral("ASIENTPC"), QStringLiteral("ASIENTPI"));
}

bool GeneraAnioBench(EmpresaPrueba& empresa, const OpcionesGenerador& o, Maestros& m) {
    // Order matters: the ini file, the user, the company and the model parameters for the year,
    // then CargaDatosGenerales. That loads the session parameters PlanAsientos numbers by.
    empresa.EscribeIni();
    ContextoSesion& s = Sesion();
    s.UsuarioActual = QStringLiteral("BENCH");
    if (!AbreEmpresaBench(empresa) || !GrabaParametrosModelo(*s.conexion, o.anio)) return false;
    CargaDatosGenerales();
    QElapsedTimer reloj;
    // The time covers the masters, the plan and the bulk write.
    reloj.start();
    if (!GeneraMaestros(*s.conexion, m)) return false;
    const auto plan = PlanAsientos(m, o);
    size_t lineas = 0;
    for (const AsientoGenerado& x : plan)
        lineas += x.renglones.size();
    if (!GrabaAsientos(*s.conexion, plan, true)) return false;
    std::printf("%s: %zu cuentas imputables, %zu renglones, generados en %.1f s\n",
                qPrintable(empresa.Config().MotorBase), m.cuentas.size(), lineas, reloj.elapsed() / 1000.0);
    return true;
}

bool AbreEmpresaGenerada(const QString& directorio, const QString& programa) {
    ContextoSesion& s = Sesion();
    s.DirectorioEmpresa = directorio;
    s.UsuarioActual = QStringLiteral("BENCH");
    // Opens an already generated company from its configuration file, replacing the session's
    // connection.
    s.BD = LeeArchivoConfiguracion(directorio, s.ArchivoBaseIni);
    s.conexion = std::make_unique<Conexion>(QStringLiteral("Conexion"));
    // A nonzero result from AbreBaseDatos counts as failure.
    if (AbreBaseDatos(*s.conexion, s.BD, programa) != 0) return false;
    CargaDatosGenerales();
    return true;
}

void PreparaSesionBench(InteraccionGuionada& port) {
    port.aStderr = true;
    ContextoSesion& s = Sesion();
    s.interaccion = &port;
    // Two decimals and a factor of 100 are set together.
    s.Parametros.DecimalesImporte = 2;
    s.Parametros.FactorDecimales = 100;
    s.Parametros.GeneraAuditoria = true;
    s.ContraseniasActivas = true;
    s.UsuarioActual = QStringLiteral("BENCH");
}

std::vector<QString> MotoresBench() {
    // SQLite always runs first.
    std::vector<QString> motores{QStringLiteral("SQLITE")};
    if (!qEnvironmentVariableIsEmpty("QMT6_TEST_PG")) motores.push_back(QStringLiteral("POSTGRESQL"));
    return motores;
}

int MideEnMotores(const std::function<bool(const QString& motor)>& mide) {
    InteraccionGuionada port;
    PreparaSesionBench(port);
    int estado = 0;
    try {
        for (const QString& motor : MotoresBench())
            if (!mide(motor)) {
                std::fprintf(stderr, "La medición en %s no terminó.\n", qPrintable(motor));
                estado = 1;
                break;
            }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        estado = 1;
    }
    // `port` is local, so the session must not keep pointing at it once this returns.
    Sesion().interaccion = nullptr;
    return estado;
}

Conexion* AbreEmpresaBench(EmpresaPrueba& empresa) {
    ContextoSesion& s = Sesion();
    s.BD = empresa.Config();
    s.DirectorioEmpresa = empresa.Directorio();
    s.conexion = empresa.NuevaConexion(QStringLiteral("Conexion"));
    // The returned pointer is owned by the session's connection, which replaces any previous one.
    return CreaFaltantes(*s.conexion) ? s.conexion.get() : nullptr;
}
