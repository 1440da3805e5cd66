/*
 * Reads and writes rows of the parameter table TABLASC and builds combo lists from it. LeeTabla
 * and LeeFuncion fetch one row's FUNCION. SentenciaTabla builds the INSERT, UPDATE or DELETE for
 * an operation letter, and GrabaTabla, GrabaClave and GrabaFuncion run it; the last two first
 * check whether the key exists, to choose between update and insert. ItemsCombo scans a table's
 * data rows, filters them by the flags read through kMarcasCombo, and tells the person through the
 * session when nothing is left.
 */
#include "data/Parametros.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/Recorte.h"
#include "data/RegistrosTabla.h"
#include "data/UnidadDeTrabajo.h"
#include <algorithm>

namespace {
const QString kClave = QStringLiteral("CLAVE");
const QString kFuncion = QStringLiteral("FUNCION");

// Keys are stored right-trimmed, so a key that lacks only the trailing blanks of the prefix
// is the prefix itself; a longer one must carry those blanks where the prefix has them.
QString CondicionPrefijo(const QString& prefijo, const ConfiguracionBD& c) {
    // Take the prefix "CG051XY" followed by six blanks. It gives base "CG051XY" and blancos 6. The
    // condition then matches keys starting with the base that either equal it, or whose characters
    // 8 to 13 with "." appended equal six blanks and ".". The "." keeps those blanks from being
    // ignored in the comparison.
    const QString base = RecortaDerecha(prefijo);
    const qsizetype blancos = prefijo.size() - base.size();
    QString r = kClave + PrefijoLikeSQL(base, c);
    if (blancos > 0)
        r += QStringLiteral(" AND (CLAVE=") + CadenaSQL(base, c) + QStringLiteral(" OR MID$(CLAVE,") +
             NumeroSQL(qint64(base.size() + 1)) + u',' + NumeroSQL(qint64(blancos)) + u')' + c.Concatenacion +
             QStringLiteral("'.'=") + CadenaSQL(QString(blancos, u' ') + u'.', c) + u')';
    return r;
}

// Operation letters are accepted in either case and with surrounding blanks.
QString Operacion(const QString& operacion) {
    return operacion.trimmed().toUpper();
}
} // namespace

QString LeeTabla(const QString& clave, Conexion& cn) {
    const QString k = clave.trimmed();
    if (k.isEmpty()) return {};
    QString sql = QStringLiteral("SELECT FUNCION FROM TABLASC WHERE CLAVE = ") + CadenaSQL(k, cn.Config());
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return {};
    // A found row is padded to 100 characters, so it never reads as empty, even when its FUNCION
    // is blank. An unopened recordset gives empty.
    return rs.Texto(kFuncion).leftJustified(kLargoFuncion);
}

QString LeeFuncion(const QString& clave, Conexion& cn) {
    return LeeTabla(clave, cn).trimmed();
}

QString SentenciaTabla(const QString& operacion, const QString& clave, const QString& funcion,
                       const ConfiguracionBD& c) {
    const QString o = Operacion(operacion);
    const QString k = clave.trimmed();
    // A blank key would make "L" empty the whole table.
    if (k.isEmpty()) return {};
    if (o == u"I")
        return QStringLiteral(" INSERT INTO TABLASC (CLAVE,FUNCION) VALUES (") + TextoSQL(k, c) + u',' +
               TextoSQL(funcion, c) + u')';
    if (o == u"U")
        return QStringLiteral(" UPDATE TABLASC SET FUNCION=") + TextoSQL(funcion, c) +
               QStringLiteral(" WHERE CLAVE = ") + CadenaSQL(k, c);
    if (o == u"D") return c.SentenciaBorrado + QStringLiteral(" TABLASC WHERE CLAVE=") + CadenaSQL(k, c);
    if (o == u"L") {
        // Only leading blanks are dropped here, unlike in k, so trailing ones reach
        // CondicionPrefijo as part of the prefix. The loop stops because k is not empty.
        qsizetype inicio = 0;
        while (clave[inicio] == u' ')
            ++inicio;
        return c.SentenciaBorrado + QStringLiteral(" TABLASC WHERE ") +
               CondicionPrefijo(clave.mid(inicio), c);
    }
    // An unknown operation gives an empty statement, which GrabaTabla turns into false.
    return {};
}

bool GrabaTabla(const QString& operacion, const QString& clave, const QString& funcion, Conexion& cn) {
    const QString sql = SentenciaTabla(operacion, clave, funcion, cn.Config());
    if (sql.isEmpty()) return false;
    const QString o = Operacion(operacion);
    const QString titulo = o == u"I"   ? QStringLiteral("Graba Tablas")
                           : o == u"U" ? QStringLiteral("Actualiza Tablas")
                                       : QStringLiteral("Borrar Tablas");
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] { return EjecutaSQL(sql, cn, true, titulo); });
}

bool GrabaClave(const QString& clave, const QString& funcion, Conexion& cn) {
    const QString k = clave.trimmed();
    QString sql = QStringLiteral("SELECT CLAVE FROM TABLASC WHERE CLAVE=") + CadenaSQL(k, cn.Config());
    Recordset rs;
    // An empty key skips the lookup and takes the insert path, where SentenciaTabla returns
    // nothing and GrabaTabla returns false.
    const bool existe = !k.isEmpty() && AbreRecordset(rs, sql, cn);
    rs.Cierra();
    // Only the end of the text is trimmed: a leading blank is a position of the record.
    return GrabaTabla(existe ? QStringLiteral("U") : QStringLiteral("I"), k, funcion, cn);
}

QString GrabaFuncion(const QString& clave, const QString& funcion, Conexion& cn) {
    const QString k = clave.trimmed();
    if (k.isEmpty()) return {};
    // A row found by LeeTabla is never empty, so a row with a blank FUNCION still counts as
    // existing.
    const bool existe = !LeeTabla(k, cn).isEmpty();
    const QString operacion = existe ? QStringLiteral("U") : QStringLiteral("I");
    if (existe && funcion.trimmed().isEmpty()) return operacion;
    // Unlike GrabaTabla, this runs EjecutaSQL without a UnidadDeTrabajo of its own.
    const bool ok = EjecutaSQL(SentenciaTabla(operacion, k, funcion, cn.Config()), cn, true,
                               QStringLiteral("Actualiza Tablas"));
    return ok ? operacion : QString();
}

std::vector<ItemCombo> ItemsCombo(const QString& tabla, int largoCodigo, int largoTexto,
                                  const QString& filtro, Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    const QString t = tabla.trimmed().toUpper();
    const QString f = filtro.trimmed().toUpper();
    const bool porGrupo = f == u"SEL" || f == u"SELP";
    // The range from "CG"+t+"1" to "CG"+t+"2" keeps the data rows, whose type character is "1",
    // and leaves out the header row, whose type is "0".
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE>=") +
                  CadenaSQL(QStringLiteral("CG") + t + u'1', c) + QStringLiteral(" AND CLAVE<=") +
                  CadenaSQL(QStringLiteral("CG") + t + u'2', c) + QStringLiteral(" ORDER BY CLAVE");
    std::vector<ItemCombo> items;
    QString grupoAnterior;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        // The padding makes mid(5, largoCodigo) always return that many characters, even for a
        // short argument. A negative length counts as zero.
        const QString clave = rs.Texto(kClave) + QString(std::max(largoCodigo, 0), u' ');
        const QString funcion = rs.Texto(kFuncion);
        MarcasCombo marcas;
        LeeRegistroFijo(kMarcasCombo, funcion, marcas);
        // Of the report rows only the headers (row "00000") are offered.
        if (t == u"RE" && clave.mid(7, 5).trimmed() != u"00000") continue;
        if (f == u"REP" && !marcas.reporte) continue;
        if (f == u"REPP" && !marcas.reportePresupuesto) continue;
        // Rows arrive ordered by key, so the kept row is the first of each run of equal
        // two-character groups. The empty check lets the very first row through.
        if (porGrupo) {
            if (marcas.seleccion != (f == u"SELP")) continue;
            const QString grupo = clave.mid(5, 2);
            if (!items.empty() && grupo == grupoAnterior) continue;
            grupoAnterior = grupo;
        }
        items.push_back({clave.mid(5, largoCodigo), DescripcionTabla(funcion, largoTexto)});
    }
    rs.Cierra();
    if (items.empty()) {
        // With nothing to offer, the header row supplies the table's name for the message. Without
        // a header, only the table code is shown.
        const QString cabecera = LeeTabla(QStringLiteral("CG") + t + QStringLiteral("000000000"), cn);
        const QString texto =
            cabecera.isEmpty()
                ? QStringLiteral("No existen datos para la tabla CG") + t
                : QStringLiteral("No existen datos para la opción ") +
                      LeeCampoFijo(kCabeceraTabla, &CabeceraTabla::nombre, cabecera) +
                      QStringLiteral(".\nCargue los datos dentro del menú de Opciones correspondiente.");
        Sesion().Port().Mensaje(texto, Icono::Error, QStringLiteral("Carga de Combos"));
    }
    return items;
}

QString QuitaAmpersand(const QString& titulo) {
    QString r = titulo;
    // Only the first ampersand is removed: "&&Ok" becomes "&Ok".
    const qsizetype i = r.indexOf(u'&');
    if (i >= 0) r.remove(i, 1);
    return r;
}
