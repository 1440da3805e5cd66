/*
 * Reads the fixed-asset code tables kept as TABLASC rows and turns them into choice lists and
 * currency records; it also writes currencies back. Currencies use the fixed-position layout
 * kRegistroMonedaAF: LeeMonedaAF and GrabaMonedaAF read or rewrite the stored FUNCION text, and
 * DivisorMonedaAF parses its divisor. A blank divisor counts as 1 and an unreadable one as 0,
 * which callers must refuse before dividing. The date check and the purge question build on these
 * reads and on the session's message port.
 */
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/RegistroFijo.h"
#include "data/RegistrosTabla.h"

std::vector<ItemCombo> CargaComboTablaAF(const QString& tabla, int largoCodigo, int largoTexto,
                                         Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    const QString prefijo = QStringLiteral("AF") + tabla + u'1';
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(prefijo, c) + QStringLiteral(" ORDER BY CLAVE");
    const bool dosNiveles =
        tabla == u"01" || (tabla == u"02" && Sesion().Parametros.CentroCostosAF.trimmed() != u"N");
    std::vector<ItemCombo> items;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        // Padding to 12 keeps mid and clave[11] in range on short keys. The code starts after the
        // five characters "AF", table and "1": with largoCodigo 6, "AF011ABC123" gives "ABC123".
        const QString clave = rs.Texto(QStringLiteral("CLAVE")).leftJustified(12);
        const QString codigo = clave.mid(5).left(largoCodigo);
        // A code whose characters 4 to 6 are blank is a first-level entry and is left out of
        // two-level tables, so "ABC   " is skipped.
        if (dosNiveles && codigo.mid(3, 3).trimmed().isEmpty()) continue;
        if (tabla == u"03") {
            // For AF03 only keys whose twelfth character is '1' count, and no description is
            // carried.
            if (clave[11] != u'1') continue;
            items.push_back({codigo.trimmed(), {}});
            continue;
        }
        items.push_back(
            {codigo.trimmed(), DescripcionTabla(rs.Texto(QStringLiteral("FUNCION")), largoTexto)});
    }
    if (!items.empty()) return items;
    // The table header row is read only to name the option in the message; without it the table
    // code is named instead.
    const QString cabecera = LeeTabla(QStringLiteral("AF") + tabla + QStringLiteral("000000000"), cn);
    const QString texto =
        cabecera.isEmpty()
            ? QStringLiteral("No existen datos para la tabla AF") + tabla
            : QStringLiteral("No existen datos para la opción ") +
                  LeeCampoFijo(kCabeceraTabla, &CabeceraTabla::nombre, cabecera) +
                  QStringLiteral(".\nCargue los datos dentro del menú de Opciones correspondiente.");
    // The person is told, and the empty list still goes back to the caller.
    Sesion().Port().Mensaje(texto, Icono::Error, QStringLiteral("Carga de Combos"));
    return items;
}

std::optional<MonedaAF> LeeMonedaAF(const QString& codigo, Conexion& cn) {
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    const QString f = LeeTabla(QString::fromLatin1(kRegistroMonedaAF.clave) + codigo.trimmed(), cn);
    if (f.isEmpty()) return std::nullopt;
    RegistroMonedaAF r;
    LeeRegistroFijo(kRegistroMonedaAF, f, r);
    // The divisor is parsed again from the raw row, so a blank field becomes 1 here too.
    return MonedaAF{r.nombre.trimmed(), DivisorMonedaAF(f), r.desde, r.hasta};
}

double DivisorMonedaAF(const QString& funcion) {
    const QString texto = LeeCampoFijo(kRegistroMonedaAF, &RegistroMonedaAF::divisor, funcion);
    // Example: blank gives 1, "2.5" gives 2.5, "abc" gives 0.
    if (texto.isEmpty()) return 1;
    bool ok = false;
    const double divisor = texto.toDouble(&ok);
    return ok ? divisor : 0;
}

QString ErrorDivisorMonedaAF(const QString& moneda, const QString& numero) {
    const QString bien =
        numero.trimmed().isEmpty() ? QString() : QStringLiteral(" del bien ") + numero.trimmed();
    return QStringLiteral("La moneda ") + moneda.trimmed() + bien + QStringLiteral(" tiene divisor 0.");
}

bool GrabaMonedaAF(const QString& codigo, const MonedaAF& m, Conexion& cn) {
    const QString clave = QString::fromLatin1(kRegistroMonedaAF.clave) + codigo.trimmed();
    QString f = LeeTabla(clave, cn);
    // The row starts from the stored text, or empty for a new code, and the divisor is stored as
    // text through NumeroSQL. The key is written only when the fields were placed.
    RegistroMonedaAF r{m.nombre, NumeroSQL(m.divisor), m.desde, m.hasta};
    CortaTextos(kRegistroMonedaAF, r);
    return EscribeRegistroFijo(kRegistroMonedaAF, r, f) && GrabaClave(clave, f, cn);
}

bool ControlaFechaIR(Fecha fecha, const QString& moneda, Conexion& cn) {
    if (fecha == 0) return true;
    const std::optional<MonedaAF> m = LeeMonedaAF(moneda, cn);
    if (!m) return true;
    // Both limits are inclusive, and a limit of 0 leaves that side open.
    if (m->desde != 0 && fecha < m->desde) return false;
    return m->hasta == 0 || fecha <= m->hasta;
}

QString LibroPorDefecto(const ParametrosGenerales& p) {
    // Any value other than "I", blank included, starts on the book track "C".
    return p.UltimoTipoCalculo == u"I" ? QStringLiteral("I") : QStringLiteral("C");
}

bool ConfirmaDepuracion(const QString& pregunta, const QString& titulo) {
    const QString texto = pregunta.isEmpty()
                              ? QStringLiteral("Esta seguro que desea depurar, si ejecuta el proceso"
                                               " de depuración no podrá emitir los listados"
                                               " correspondientes ya que la información será"
                                               " eliminada de la base de datos.")
                              : pregunta;
    // The last argument makes No the default answer.
    return Sesion().Port().Pregunta(texto, titulo.isEmpty() ? QStringLiteral("Depuración") : titulo, false);
}
