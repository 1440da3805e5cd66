/*
 * Reads the rate and index rows of TABLASC, checks typed periods and formats list lines. Lookups
 * build keys from fixed prefixes plus date or period text, and rely on key order matching date
 * order. LeeCotizacion takes the greatest key up to a date, IndicesEntre takes a key range, and
 * LeeIndiceAF falls back from month to quarter to year keys. PeriodoIndice and PeriodoIndiceAF
 * turn the dialog fields into a key period or a refusal text. The key-slicing helpers assume a
 * five-character prefix.
 */
#include "accounts/Cotizaciones.h"
#include "data/CodecNumero.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Importe.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include <QRegularExpression>

namespace {
const QString kErrorAnio = QStringLiteral("Año Erroneo");
const QString kErrorMes = QStringLiteral("Mes Erroneo");

bool SoloDigitos(const QString& t, int maximo) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // Empty text fails before the regex; maximo caps the digit count, so the year "02024" is
    // refused at 4.
    return !t.isEmpty() && t.size() <= maximo && digitos.match(t).hasMatch();
}

PeriodoTecleado Refusa(const QString& texto, bool anio) {
    // The period stays empty so callers can test it; anio tells which field the error belongs to.
    return {{}, texto, anio};
}

double ValorIndice(const QString& funcion, int columna) {
    // A column outside 1..3 and a missing row both give 0, the same as a stored zero.
    if (funcion.isEmpty() || columna < 1 || columna > 3) return 0;
    return LeeRegistro(kFormatoIndice, funcion).Valor(columna);
}
} // namespace

Cotizacion LeeCotizacion(const QString& fecha, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // The latest key up to the date, found in the key's index: one row whatever the history.
    QString sql =
        QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE = (SELECT MAX(CLAVE) FROM TABLASC "
                       "WHERE CLAVE >= ") +
        CadenaSQL(kPrefijoCotizacion, c) + QStringLiteral(" AND CLAVE <= ") +
        CadenaSQL(kPrefijoCotizacion + fecha.trimmed(), c) + u')';
    Recordset rs;
    Cotizacion r;
    if (!AbreRecordset(rs, sql, cn)) return r;
    const RegistroCotizacion t = LeeRegistro(kFormatoCotizacion, rs.Texto(QStringLiteral("FUNCION")));
    r.tasa1 = t.tasa1;
    r.tasa2 = t.tasa2;
    r.encontrada = true;
    r.fecha = FechaDeClave(rs.Texto(QStringLiteral("CLAVE")));
    return r;
}

std::vector<std::pair<QString, RegistroIndice>> IndicesEntre(const QString& desde, const QString& hasta,
                                                             Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE >= ") +
                  CadenaSQL(kPrefijoIndice + desde.trimmed(), c) + QStringLiteral(" AND CLAVE <= ") +
                  CadenaSQL(kPrefijoIndice + hasta.trimmed(), c) + QStringLiteral(" ORDER BY CLAVE");
    std::vector<std::pair<QString, RegistroIndice>> r;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        r.emplace_back(rs.Texto(QStringLiteral("CLAVE")).mid(kPrefijoIndice.size()).trimmed(),
                       LeeRegistro(kFormatoIndice, rs.Texto(QStringLiteral("FUNCION"))));
    return r;
}

double LeeIndice(const QString& periodo, int columna, Conexion& cn) {
    return ValorIndice(LeeTabla(kPrefijoIndice + periodo.trimmed(), cn), columna);
}

IndiceAF LeeIndiceAF(const QString& periodo, int columna, Conexion& cn, bool conAnio) {
    const QString p = periodo.trimmed();
    const QString anio = p.left(4);
    const int mes = p.mid(4, 2).toInt();
    // Quarter from month: month 5 gives (5-1)/3+1 = 2, so "2024T2"; an unreadable month reads as
    // 0, and (0-1)/3 truncates to 0, giving "T1".
    QStringList claves = {p, anio + u'T' + QString::number((mes - 1) / 3 + 1)};
    if (conAnio) claves << anio + QStringLiteral("00");
    for (const QString& k : claves) {
        const QString f = LeeTabla(kPrefijoIndiceAF + k, cn);
        // The first row found wins, even when the column asked for holds 0.
        if (!f.isEmpty()) return {ValorIndice(f, columna), true};
    }
    return {};
}

PeriodoTecleado PeriodoIndice(const QString& anio, const QString& mes) {
    const QString a = anio.trimmed(), m = mes.trimmed();
    // Either field blank: nothing to write, and nothing to say.
    if (a.isEmpty() || m.isEmpty()) return {};
    // For example, "7" and "3" give "000703"; year 0 and month 13 are refused.
    if (!SoloDigitos(a, 4) || a.toInt() < 1) return Refusa(kErrorAnio, true);
    if (!SoloDigitos(m, 2) || m.toInt() < 1 || m.toInt() > 12) return Refusa(kErrorMes, false);
    return {a.rightJustified(4, u'0') + m.rightJustified(2, u'0'), {}, false};
}

PeriodoTecleado PeriodoIndiceAF(const QString& anio, const QString& mes) {
    const QString a = anio.trimmed(), m = mes.trimmed().toUpper();
    // Unlike PeriodoIndice, a blank year is refused here, and year 0 and month "0" or "00" pass;
    // "2007" and "t2" give "2007T2", since "T2" already fills two characters.
    if (!SoloDigitos(a, 4) || a.toInt() > 2999) return Refusa(kErrorAnio, true);
    static const QRegularExpression trimestre(QStringLiteral("^T[1-4]$"));
    const bool esTrimestre = trimestre.match(m).hasMatch();
    if (!esTrimestre && (!SoloDigitos(m, 2) || m.toInt() > 12)) return Refusa(kErrorMes, false);
    return {a.rightJustified(4, u'0') + m.rightJustified(2, u'0'), {}, false};
}

QString ClaveCotizacion(const QString& prefijo, const QDate& fecha) {
    // An invalid QDate formats as empty, so the key is then the bare prefix.
    return prefijo + fecha.toString(QStringLiteral("yyyyMMdd"));
}

QString ClaveIndice(const QString& prefijo, const QString& periodo) {
    return prefijo + periodo;
}

namespace {
QString SinBlancosFinales(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}
} // namespace

QString TextoFilaCotizacion(const FilaTabla& fila) {
    // Skips the five-character prefix and reorders the date, so "20070315" shows as "15/03/2007".
    const QString k = fila.clave.mid(5);
    return k.mid(6, 2) + u'/' + k.mid(4, 2) + u'/' + k.left(4) + u' ' + SinBlancosFinales(fila.funcion);
}

QString TextoFilaIndice(const FilaTabla& fila) {
    // Characters 9 and 10 are the month or period, so asset key "AF101" plus "2007T2" shows as
    // "T2/2007".
    return MesDeClave(fila.clave) + u'/' + AnioDeClave(fila.clave) + u' ' + SinBlancosFinales(fila.funcion);
}

QDate FechaDeClave(const QString& clave) {
    return QDate::fromString(clave.mid(5, 8), QStringLiteral("yyyyMMdd"));
}

QString AnioDeClave(const QString& clave) {
    return clave.mid(5, 4);
}

QString MesDeClave(const QString& clave) {
    return clave.mid(9, 2);
}

int DecimalesIndiceContable(const QString& pais) {
    return pais.trimmed() == u"R" ? 7 : 4;
}

double IndiceContableAlmacenado(double tecleado, const QString& pais) {
    // Typed with 7 decimals in Peru, yet only 6 are kept: 1.2345678 is stored as 1.234568.
    return pais.trimmed() == u"R" ? RedondeoDecimales(tecleado, 6) : tecleado;
}
