/*
 * Builds and runs the SQL for chart-of-accounts records and the lookups built on it.
 * SentenciaCuenta turns a RegistroCuenta into one statement chosen by the operation letter; tipo
 * picks the table and whether the books-only columns are included, and Columnas supplies the
 * column list. ABMCuenta checks the adjustment amounts with ImportesGrabables before any write and
 * then executes, or opens a read with a bound value for "R". CondicionCuentas and LeeCuentas read
 * ranges of accounts. ExisteCuenta, NombreCuenta and ResuelveCuenta answer single-account
 * questions, and the last two also report through the session's Aceptado flag.
 */
#include "accounts/RutinasCuentas.h"
#include "accounts/SellosMaestro.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include <utility>
#include <vector>

namespace {
constexpr int kLargoCuenta = 12;

QString Tabla(const QString& tipo) {
    // Only "AS" selects CUENTAS; any other text, the empty one included, selects CUENTAP, and
    // LeeCuentas relies on this by passing an empty string.
    return tipo == u"AS" ? QStringLiteral("CUENTAS") : QStringLiteral("CUENTAP");
}

QString DondeCuenta(const QString& numero, const ConfiguracionBD& c) {
    return QStringLiteral(" WHERE NROCUENTA = ") + CadenaSQL(numero.trimmed(), c);
}

// The columns "I" and "U" share, with their values, in the order of the insert.
ColumnasMaestro Columnas(const RegistroCuenta& r, bool libros, bool alta, const ConfiguracionBD& c) {
    auto t = [&](const QString& v) { return TextoSQL(v, c); };
    ColumnasMaestro v;
    auto pon = [&](const char* columna, const QString& valor) {
        v.emplace_back(QLatin1String(columna), valor);
    };
    // The number is written only on insert; an update finds its row by the number in the WHERE
    // instead.
    if (alta) pon("NROCUENTA", t(r.NROCUENTA.trimmed()));
    pon("NOMCUENTA", t(r.NOMCUENTA));
    pon("CODAJUSTE", t(r.CODAJUSTE));
    pon("EQUIVALEN", t(r.EQUIVALEN));
    // A new account never starts with a balance: only posting changes it.
    if (alta) {
        pon("SALDOLOCAL", ImporteSQL({}));
        pon("SALDOEXTR", ImporteSQL({}));
    }
    pon("IMPUTABLE", t(r.IMPUTABLE));
    // An insert writes all three adjustment balances; an update writes only those listed in
    // AjustesAGrabar, so an update with an empty list names none of them.
    for (const QString& ajuste : kColumnasAjuste)
        if (alta || r.AjustesAGrabar.contains(ajuste))
            v.emplace_back(ajuste, ImporteSQL(AjusteDe(r, ajuste)));
    pon("NROCTAREI", t(r.NROCTAREI));
    pon("GENCCOSTO", t(r.GENCCOSTO));
    pon("CODMONEDA", t(r.CODMONEDA));
    pon("CCOSTO", t(r.CCOSTO));
    pon("GENANEGOC", t(r.GENANEGOC));
    pon("ANEGOC", t(r.ANEGOC));
    pon("NROCTATRAS", t(r.NROCTATRAS));
    pon("COTIZTRAS", t(r.COTIZTRAS));
    // The four books-only columns appear only when libros is set, so statements for CUENTAP never
    // name them.
    if (libros) {
        pon("CTAPRESUP", t(r.CTAPRESUP));
        pon("SUBDIARIO", t(r.SUBDIARIO));
        pon("IMPUTABLEO", t(r.IMPUTABLEO));
        pon("CTAAJUSTE", t(r.CTAAJUSTE));
    }
    AgregaSellos(v, alta, r.FECALTA, r.USUARIO, r.FECMODI, r.USRMODI, r.FILLER, c);
    return v;
}

// The read of one account ("R"), with a marker for its number.
QString LecturaCuenta(const RegistroCuenta& r, const QString& tipo, ValoresSQL& v) {
    // The number goes into `v` as the value for the single ? marker rather than into the statement
    // text.
    v.Cadena(r.NROCUENTA.trimmed());
    return QStringLiteral("SELECT * FROM ") + Tabla(tipo) + QStringLiteral(" WHERE NROCUENTA = ?");
}

QString Captura(const QString& operacion) {
    if (operacion == u"I") return QStringLiteral("Graba Cuenta");
    if (operacion == u"U") return QStringLiteral("Actualiza Cuenta");
    if (operacion == u"C") return QStringLiteral("Actualiza Saldo Ajustado");
    if (operacion == u"A") return QStringLiteral("Actualiza Saldo Ajustado Ant.");
    return QStringLiteral("Eliminar Cuenta");
}
} // namespace

QString SentenciaCuenta(const RegistroCuenta& r, const QString& tipo, const ConfiguracionBD& c) {
    const QString tabla = Tabla(tipo);
    const QString op = r.Operacion.trimmed();
    if (op == u"I") {
        QStringList nombres, valores;
        // libros is true only for "AS", so the insert names exactly the columns of the table that
        // Tabla chose.
        for (const auto& [n, v] : Columnas(r, tipo == u"AS", true, c)) {
            nombres << n;
            valores << v;
        }
        return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
               QStringLiteral(") VALUES (") + valores.join(u',') + u')';
    }
    if (op == u"U") {
        QStringList pares;
        for (const auto& [n, v] : Columnas(r, tipo == u"AS", false, c))
            pares << n + u'=' + v;
        return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + pares.join(u',') +
               DondeCuenta(r.NROCUENTA, c);
    }
    // "C" and "A" each write a single balance, the current adjusted or the prior adjusted one, and
    // leave every other column as stored.
    if (op == u"C" || op == u"A") {
        const bool actual = op == u"C";
        return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") +
               (actual ? QStringLiteral("SALAJUSACT=") : QStringLiteral("SALAJUSANT=")) +
               ImporteSQL(actual ? r.SALAJUSACT : r.SALAJUSANT) + DondeCuenta(r.NROCUENTA, c);
    }
    if (op == u"D") return c.SentenciaBorrado + u' ' + tabla + DondeCuenta(r.NROCUENTA, c);
    if (op == u"R") {
        ValoresSQL v;
        // SentenciaCuenta returns text only, so the collected value is handed to
        // SentenciaConLiterales together with the query; ABMCuenta instead passes `v` to
        // AbreRecordset.
        return SentenciaConLiterales(LecturaCuenta(r, tipo, v), v, c);
    }
    return {};
}

bool ABMCuenta(Recordset& rs, RegistroCuenta& r, const QString& tipo, Conexion& cn) {
    const QString op = r.Operacion.trimmed();
    if (op == u"L") {
        r = OperacionCuenta(QStringLiteral("L"));
        return true;
    }
    // Every write that can carry adjustment amounts passes them through ImportesGrabables first,
    // and a refusal returns false before any SQL runs; "D" and "R" skip this check.
    if ((op == u"I" || op == u"U" || op == u"C" || op == u"A") &&
        !ImportesGrabables(cn, {r.SALAJUSANT, r.SALAJUSACT, r.SALEJERANT}, Captura(op)))
        return false;
    if (op == u"R") {
        ValoresSQL v;
        return AbreRecordset(rs, LecturaCuenta(r, tipo, v), v, cn);
    }
    QString sql = SentenciaCuenta(r, tipo, cn.Config());
    if (sql.isEmpty()) return false;
    return EjecutaSQL(sql, cn, true, Captura(op));
}

QString CondicionCuentas(const QString& numeroORango, const ConfiguracionBD& c) {
    if (numeroORango.trimmed().isEmpty()) return {};
    // Example: "1100" padded to 12 characters and followed by "1199" yields the bounds 1100 and
    // 1199; if the first 12 characters are blank, only the upper bound is kept.
    if (numeroORango.size() <= kLargoCuenta) return DondeCuenta(numeroORango, c) + u' ';
    // Trailing blanks count on some products and would leave the bound account out.
    const QString desde = numeroORango.left(kLargoCuenta).trimmed();
    const QString hasta = numeroORango.mid(kLargoCuenta).trimmed();
    QStringList partes;
    if (!desde.isEmpty()) partes << QStringLiteral("NROCUENTA >= ") + CadenaSQL(desde, c);
    partes << QStringLiteral("NROCUENTA <= ") + CadenaSQL(hasta, c);
    return QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND ")) + u' ';
}

int LeeCuentas(Recordset& rs, const QString& numeroORango, const QString& sufijo, bool reales, Conexion& cn) {
    // `reales` maps to "AS" for CUENTAS and to an empty tipo for CUENTAP.
    QString sql = QStringLiteral("SELECT * FROM ") + Tabla(reales ? QStringLiteral("AS") : QString()) +
                  CondicionCuentas(numeroORango, cn.Config()) + sufijo;
    if (!AbreRecordset(rs, sql, cn)) return 0;
    return rs.CantidadFilas();
}

int ExisteCuenta(const QString& numero, const QString& tipo, Conexion& cn) {
    RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), numero);
    // "CI" is turned into "AS" here, the tipo that ABMCuenta expects for CUENTAS.
    const QString t = tipo == u"CI" ? QStringLiteral("AS") : QStringLiteral("AP");
    for (;;) {
        Recordset rs;
        // The account exists when the read returns true; in that case Aceptado is left as it was.
        if (ABMCuenta(rs, r, t, cn)) return 0;
        // Retry (OK) looks again; Cancel gives up.
        if (!Sesion().Port().AceptarCancelar(QStringLiteral("La Cuenta ") + numero +
                                                 QStringLiteral(" No Existe"),
                                             Icono::Pregunta, QStringLiteral("Cuentas"))) {
            Sesion().Aceptado = false;
            return 2;
        }
    }
}

QString NombreCuenta(const QString& numero, Conexion& cn) {
    Recordset rs;
    RegistroCuenta r = OperacionCuenta(QStringLiteral("R"), numero);
    Sesion().Aceptado = ABMCuenta(rs, r, QStringLiteral("AS"), cn);
    if (!Sesion().Aceptado) return {};
    return rs.Texto(QStringLiteral("NOMCUENTA")).leftJustified(30, u' ', true);
}

QString ResuelveCuenta(Recordset& rs, const QString& texto, const QString& tabla, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    QString sql;
    // Only a leading "=" marks an equivalence; anything else is taken as a number and trimmed by
    // DondeCuenta.
    const bool equivalencia = texto.startsWith(u'=');
    if (equivalencia) {
        const QString codigo = texto.mid(1).trimmed();
        // A bare "=" leaves sql empty, so the read below fails without opening anything but still
        // shows the equivalence message.
        if (!codigo.isEmpty())
            sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE EQUIVALEN = ") +
                  CadenaSQL(codigo, c);
    } else {
        sql = QStringLiteral("SELECT * FROM ") + tabla + DondeCuenta(texto, c);
    }
    Sesion().Aceptado = !sql.isEmpty() && AbreRecordset(rs, sql, cn);
    if (!Sesion().Aceptado) {
        if (equivalencia)
            Sesion().Port().Mensaje(QStringLiteral("La equivalencia no existe"), Icono::Informacion,
                                    QStringLiteral("Cuentas"));
        return {};
    }
    // The number is taken from the row, so an equivalence returns the trimmed number of the
    // account it points to.
    return rs.Texto(QStringLiteral("NROCUENTA")).trimmed();
}
