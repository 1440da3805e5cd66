/*
 * Copies a company database table by table. A target on the same database is refused first.
 * Missing tables and columns are then created on both sides, and a target that already holds rows
 * is refused unless replacing. Each schema table is emptied when replacing and refilled from the
 * source, one INSERT per row built from literals of the target's product. Each table runs in its
 * own unit of work, a failure ends the loop at that table, and progress is reported per finished
 * table.
 */
#include "data/CopiaEmpresa.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBase.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"

namespace {
const QString kTitulo = QStringLiteral("Copiar Empresa");

void Rechaza(const QString& texto) {
    Sesion().Port().Mensaje(texto, Icono::Exclamacion, kTitulo);
}

// The target numbers counter rows itself; reading them in the source's order keeps their sequence.
std::vector<ColumnaEsquema> ColumnasCopiadas(const TablaEsquema& t) {
    std::vector<ColumnaEsquema> r;
    for (const ColumnaEsquema& c : t.columnas)
        if (c.tipo != TipoColumna::Contador) r.push_back(c);
    return r;
}

// The first counter column wins; otherwise the primary key columns are joined with commas, e.g.
// key {A, B} gives " ORDER BY A,B". A table with neither gets no ORDER BY.
QString Orden(const TablaEsquema& t) {
    for (const ColumnaEsquema& c : t.columnas)
        if (c.tipo == TipoColumna::Contador) return QStringLiteral(" ORDER BY ") + c.nombre;
    return t.clavePrimaria.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + t.clavePrimaria.join(u',');
}

bool TieneFilas(Conexion& cn, const QString& tabla) {
    Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabla;
    // A failed open counts as having no rows, so that table does not block the copy.
    return AbreRecordset(rs, sql, cn) && rs.Valor(0).toLongLong() > 0;
}

// The value as a literal of the target's product; false (told) when an amount cannot be kept
// exactly there.
bool Literal(const Recordset& rs, int i, const ColumnaEsquema& c, Conexion& destino, QString& literal) {
    const QVariant v = rs.Valor(i);
    const ConfiguracionBD& cfg = destino.Config();
    // NULL is checked before the type, so every column type copies NULL unchanged.
    if (v.isNull()) {
        literal = QStringLiteral("NULL");
        return true;
    }
    switch (c.tipo) {
    case TipoColumna::Importe: {
        const Importe importe = rs.ImporteDe(i);
        // ImportesGrabables reports the problem itself, and returning false abandons the row and,
        // with it, the table's unit of work.
        if (!ImportesGrabables(destino, {importe}, kTitulo)) return false;
        literal = ImporteSQL(importe);
        return true;
    }
    case TipoColumna::Tasa:
        literal = NumeroSQL(v.toDouble());
        return true;
    case TipoColumna::Entero:
    case TipoColumna::Contador:
        literal = NumeroSQL(v.toLongLong());
        return true;
    case TipoColumna::Fecha:
        literal = FechaSQL(rs.FechaDe(i), cfg);
        return true;
    case TipoColumna::FechaHora:
        literal = FechaHoraSQL(rs.FechaDe(i), cfg);
        return true;
    case TipoColumna::Texto:
    case TipoColumna::Memo:
        literal = TextoSQL(v.toString(), cfg);
        return true;
    }
    return false;
}

bool CopiaFilas(Conexion& origen, Conexion& destino, const TablaEsquema& t) {
    const std::vector<ColumnaEsquema> columnas = ColumnasCopiadas(t);
    QStringList nombres;
    for (const ColumnaEsquema& c : columnas)
        nombres << c.nombre;
    const QString lista = nombres.join(QStringLiteral(", "));
    Recordset rs;
    QString sql = QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM ") + t.nombre + Orden(t);
    // Whether the read succeeded is taken from rs.Fallo() once the loop ends.
    AbreRecordset(rs, sql, origen);
    const QString cabeza = QStringLiteral("INSERT INTO ") + t.nombre + QStringLiteral(" (") + lista +
                           QStringLiteral(") VALUES (");
    QStringList valores;
    for (; !rs.Eof(); rs.Siguiente()) {
        valores.clear();
        for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
            QString literal;
            if (!Literal(rs, i, columnas[i], destino, literal)) return false;
            valores << literal;
        }
        // One statement per row, e.g. INSERT INTO T (A, B) VALUES ('x', 3); any failed insert
        // returns false and ends the table's unit of work.
        if (!EjecutaSQL(cabeza + valores.join(QStringLiteral(", ")) + u')', destino, true, kTitulo))
            return false;
    }
    return !rs.Fallo();
}
} // namespace

bool CopiaEmpresa(Conexion& origen, Conexion& destino, const OpcionesCopia& opciones, const Avance& avance) {
    // Replacing the rows of the source's own database would delete what is being copied.
    if (MismaBaseDeDatos(origen.Config(), destino.Config())) {
        Rechaza(QStringLiteral("La base de datos de destino es la misma de la empresa de origen: no se "
                               "copió nada."));
        return false;
    }
    // The source is brought up to date as a company open does, so every table can be read.
    if (!CreaFaltantes(origen) || !CreaFaltantes(destino)) return false;
    const std::vector<TablaEsquema>& tablas = EsquemaEmpresa();
    // Every target table is counted before refusing, so the message names all tables that hold
    // rows and nothing has been written.
    if (!opciones.reemplaza) {
        QStringList conFilas;
        for (const TablaEsquema& t : tablas)
            if (TieneFilas(destino, t.nombre)) conFilas << t.nombre;
        if (!conFilas.isEmpty()) {
            Rechaza(QStringLiteral("La base de datos de destino ya tiene datos en las tablas ") +
                    conFilas.join(QStringLiteral(", ")) + QStringLiteral(": no se copió nada."));
            return false;
        }
    }
    int hechas = 0;
    for (const TablaEsquema& t : tablas) {
        avance.Mensaje(QStringLiteral("Copiando ") + t.nombre);
        // The match is case-insensitive, so "t1" in sinFilas skips table T1. A listed table is
        // still emptied when replacing.
        const bool conFilas = !opciones.sinFilas.contains(t.nombre, Qt::CaseInsensitive);
        const bool ok = UnidadDeTrabajo(
            destino, SinTransaccion::Sigue,
            [&] {
                // The delete statement is the configured SentenciaBorrado followed by the table
                // name.
                if (opciones.reemplaza &&
                    !EjecutaSQL(destino.Config().SentenciaBorrado + u' ' + t.nombre, destino, true, kTitulo))
                    return false;
                return !conFilas || CopiaFilas(origen, destino, t);
            },
            3, kTitulo);
        if (!ok) return false;
        // Progress counts finished tables, e.g. 3 of 40 after the third.
        avance.Progreso(++hechas, static_cast<int>(tablas.size()));
    }
    return true;
}
