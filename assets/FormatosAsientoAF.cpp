/*
 * Keeps each entry format as two TABLASC rows under ClaveFormatoAF keys, each holding four
 * 15-character account fields, and reads the lines of an account distribution structure from its
 * AF161 rows. Filas is the one query helper: callers hand it a complete CLAVE condition and get
 * CLAVE/FUNCION pairs in key order. GrabaFormatoAF and EliminaFormatoAF run both row writes inside
 * one UnidadDeTrabajo call and stop at the first failing row.
 */
#include "assets/FormatosAsientoAF.h"
#include "assets/EstructurasAF.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QRegularExpression>

namespace {

// CLAVE and FUNCION of the TABLASC rows the condition picks, in key order.
std::vector<std::pair<QString, QString>> Filas(const QString& condicion, Conexion& cn) {
    // The condition is appended right after CLAVE, so it must be a whole comparison, such as the
    // LIKE that PrefijoLikeSQL builds.
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") + condicion +
                  QStringLiteral(" ORDER BY CLAVE");
    Recordset rs;
    std::vector<std::pair<QString, QString>> filas;
    if (!AbreRecordset(rs, sql, cn)) return filas;
    for (; !rs.Eof(); rs.Siguiente())
        filas.emplace_back(rs.Texto(QStringLiteral("CLAVE")), rs.Texto(QStringLiteral("FUNCION")));
    return filas;
}

QString SinBlancosFinales(QString s) {
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

} // namespace

QString ClaveFormatoAF(const QString& codigo, int fila) {
    // The trimmed code is padded or cut to six, so " AB " gives "AF031AB    1" for row 1. Codes
    // longer than six that share their first six characters share keys.
    return QString::fromLatin1(kFilaFormatoAF.clave) + codigo.trimmed().leftJustified(6, u' ', true) +
           QString::number(fila);
}

std::optional<FormatoAsientoAF> LeeFormatoAF(const QString& codigo, Conexion& cn) {
    FormatoAsientoAF f;
    for (int fila = 1; fila <= 2; ++fila) {
        const QString funcion = LeeTabla(ClaveFormatoAF(codigo, fila), cn);
        if (funcion.isEmpty()) return std::nullopt;
        FilaFormatoAF leida;
        LeeRegistroFijo(kFilaFormatoAF, funcion, leida);
        for (int i = 0; i < 4; ++i)
            f.campos[(fila - 1) * 4 + i] = leida.*kMiembrosFormatoAF[i];
    }
    return f;
}

bool GrabaFormatoAF(const QString& codigo, const FormatoAsientoAF& f, Conexion& cn) {
    if (codigo.trimmed().isEmpty()) return false;
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (int fila = 1; fila <= 2; ++fila) {
            const QString clave = ClaveFormatoAF(codigo, fila);
            // The stored FUNCION is the base that EscribeRegistroFijo writes into, so text outside
            // the four spans survives. An empty one means the row is inserted rather than updated.
            QString funcion = LeeTabla(clave, cn);
            const QString operacion = funcion.isEmpty() ? QStringLiteral("I") : QStringLiteral("U");
            FilaFormatoAF nueva;
            for (int i = 0; i < 4; ++i)
                nueva.*kMiembrosFormatoAF[i] = f.campos[(fila - 1) * 4 + i].trimmed();
            CortaTextos(kFilaFormatoAF, nueva);
            // Returning false ends the loop, so row 2 is not written when row 1 fails.
            if (!EscribeRegistroFijo(kFilaFormatoAF, nueva, funcion) ||
                !GrabaTabla(operacion, clave, funcion, cn))
                return false;
        }
        return true;
    });
}

bool EliminaFormatoAF(const QString& codigo, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The && skips row 2's delete when row 1's delete fails.
        return GrabaTabla(QStringLiteral("D"), ClaveFormatoAF(codigo, 1), {}, cn) &&
               GrabaTabla(QStringLiteral("D"), ClaveFormatoAF(codigo, 2), {}, cn);
    });
}

QStringList LineasFormatosAF(Conexion& cn) {
    QStringList lineas;
    for (const auto& [clave, funcion] :
         Filas(PrefijoLikeSQL(QString::fromLatin1(kFilaFormatoAF.clave), cn.Config()), cn))
        lineas << clave.mid(5, 7) + u' ' + SinBlancosFinales(funcion);
    return lineas;
}

bool EsReferenciaEstructura(const QString& campo) {
    static const QRegularExpression re(QStringLiteral("^\\*[0-9]{3}$"));
    // The field is trimmed, so " *001 " is a reference, while "*01" and "*0012" are not.
    return re.match(campo.trimmed()).hasMatch();
}

std::vector<LineaEstructuraAF> LeeEstructuraAF(const QString& codigo, Conexion& cn) {
    std::vector<LineaEstructuraAF> lineas;
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{3}$"));
    // The code is matched untrimmed against exactly three digits before it reaches the query;
    // anything else returns no lines.
    if (!digitos.match(codigo).hasMatch()) return lineas;
    const QString prefijo = PrefijoEstructuraAF(codigo);
    // The prefix picks the header and every line; excluding prefix + "000" leaves only the lines,
    // in line-number order.
    const QString condicion = PrefijoLikeSQL(prefijo, cn.Config()) + QStringLiteral(" AND CLAVE <> ") +
                              CadenaSQL(prefijo + QStringLiteral("000"), cn.Config());
    for (const auto& [clave, f] : Filas(condicion, cn)) {
        RenglonEstructuraAF r;
        LeeRegistroFijo(kRenglonEstructuraAF, f, r);
        lineas.push_back({r.cuenta, r.ccosto, r.porcentaje.toDouble()});
    }
    return lineas;
}
