/*
 * Closes one track's asset period as one unit of work. When a copy is asked for, BIENES is first
 * copied into a backup table; CreaCopia and LlenaCopia share one column list from ColumnasBienes.
 * Each asset that belongs to the period then gets one UPDATE from SentenciaCierre, and the
 * procedure date is stored as the track's last closing. The copy's table is made outside that unit
 * when the product's DDL commits on its own, and it is dropped again if the closing fails. The
 * free functions check a repeated closing and the copy's name, and list the tables a copy can go
 * to.
 */
#include "assets/CierreAF.h"
#include "assets/CalculoAmortizacion.h"
#include "data/Auditoria.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/ErrorBD.h"
#include "data/Esquema.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>
#include <vector>

namespace {
const QString kTitulo = QString::fromUtf8(kTituloCierreAF);

// Column roots of the shift, in the order they must be assigned: every copy before the reset of
// its source (some products evaluate the assignments left to right on the updated row). A null
// source clears the column.
struct Asignacion {
    const char* destino;
    const char* origen;
    bool soloContable; // foreign-currency columns exist on the book track only
};
// For example, VALORACANEA reads VALORACACEA before VALORACACEA takes VALORACTACT, and VALORACTACT
// is set to 0 only after both copies; any other order would copy already-updated values on those
// products.
constexpr Asignacion kDesplazamiento[] = {
    {"VALORACTANT", "VALORACTACT", false}, {"AMEJANML", "AMORTPERML", false},
    {"AMEJANME", "AMORTPERME", true},      {"AMACANML", "AMORTACUMML", false},
    {"AMACANME", "AMORTACUMME", true},     {"VALORACANEA", "VALORACACEA", false},
    {"VALORACACEA", "VALORACTACT", false}, {"VALORACTACT", nullptr, false},
    {"AMORTPERML", nullptr, false},        {"AMORTPERME", nullptr, true},
    {"AMORTACUMML", nullptr, false},       {"AMORTACUMME", nullptr, true},
    {"UNIDAMORT", nullptr, false},         {"INDICEAJUSTE", nullptr, false},
    {"AJUSTEAMAC", nullptr, false},
};

// Every column root gets the track letter appended, so for "C" the statement starts " UPDATE
// BIENES SET UNIDTRANSCC=…,VALORACTANTC=VALORACTACTC". A null source becomes "=0".
QString SentenciaCierre(const QString& numero, const QString& libro, double transcurridas, Fecha amortizado,
                        bool conAjuste, const ConfiguracionBD& c) {
    QString sql = QStringLiteral(" UPDATE BIENES SET UNIDTRANSC") + libro + u'=' + NumeroSQL(transcurridas);
    for (const Asignacion& a : kDesplazamiento) {
        // On the tax track the foreign-currency entries are left out entirely, not set to 0.
        if (a.soloContable && libro != u"C") continue;
        sql += u',' + QLatin1String(a.destino) + libro + u'=' +
               (a.origen ? QLatin1String(a.origen) + libro : QStringLiteral("0"));
    }
    // FECHAAMORT is always written, even when `amortizado` is the date the asset already had.
    sql += QStringLiteral(",FECHAAMORT") + libro + u'=' + FechaSQL(amortizado, c);
    if (conAjuste) sql += QStringLiteral(",AMORPERSAML") + libro + QStringLiteral("=0");
    return sql + QStringLiteral(" WHERE ") + IgualSQL(QStringLiteral("NUMERO"), numero, c);
}

// The columns the company's BIENES has, with the types of the house schema.
std::vector<ColumnaEsquema> ColumnasBienes(Conexion& cn) {
    // The optional adjustment columns are added only when the live table has them, so the copy's
    // CREATE and its INSERT … SELECT name no column that BIENES lacks.
    std::vector<ColumnaEsquema> columnas = TablaDelEsquema(QStringLiteral("BIENES"))->columnas;
    const QSqlRecord real = cn.Base().record(QStringLiteral("BIENES"));
    for (const ColumnaEsquema& o : ColumnasAjusteBienes())
        if (real.indexOf(o.nombre) >= 0) columnas.push_back(o);
    return columnas;
}

// Types come from the house schema for the connection's engine. The column order matches the name
// list LlenaCopia builds from the same vector.
bool CreaCopia(const QString& nombre, const std::vector<ColumnaEsquema>& columnas, Conexion& cn,
               const Avance& avance) {
    QStringList definiciones;
    for (const ColumnaEsquema& col : columnas)
        definiciones << col.nombre + u' ' + TipoSQL(col, cn.Motor());
    avance.Mensaje(QStringLiteral("Copiando Bienes"));
    return EjecutaSQL(QStringLiteral("CREATE TABLE ") + nombre + QStringLiteral(" (") +
                          definiciones.join(u',') + u')',
                      cn, true, QStringLiteral("Copiando Bienes"));
}

// The same name list is used on both sides of INSERT … SELECT, so every row of BIENES is copied
// column for column.
bool LlenaCopia(const QString& nombre, const std::vector<ColumnaEsquema>& columnas, Conexion& cn) {
    QStringList nombres;
    for (const ColumnaEsquema& col : columnas)
        nombres << col.nombre;
    const QString lista = nombres.join(u',');
    return EjecutaSQL(QStringLiteral("INSERT INTO ") + nombre + QStringLiteral(" (") + lista +
                          QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM BIENES"),
                      cn, true, QStringLiteral("Copiando Bienes"));
}

bool EliminaTabla(const QString& nombre, Conexion& cn, const Avance& avance) {
    const QString titulo = QStringLiteral("Eliminando ") + nombre;
    avance.Mensaje(titulo);
    return EjecutaSQL(QStringLiteral("DROP TABLE ") + nombre, cn, true, titulo);
}

// The three numbers are the track's elapsed units, the units of this period and the useful life,
// in that order.
struct BienACerrar {
    QString numero, descripcion;
    Fecha baja, amortizado;
    double transcurridas, periodo, vida;
};

// Every asset of the register is read into memory, ordered by NUMERO, before any UPDATE runs. The
// list's size is also the total for progress.
std::vector<BienACerrar> BienesDelLibro(const PedidoCierreAF& pedido, Conexion& cn) {
    const QString& l = pedido.libro;
    QString sql = QStringLiteral("SELECT NUMERO,DESCRIPCION,FECHABAJA") + l + QStringLiteral(",FECHAAMORT") +
                  l + QStringLiteral(",UNIDTRANSC") + l + QStringLiteral(",UNIDAMORT") + l +
                  QStringLiteral(",UNIDVIDAUTIL") + l + QStringLiteral(" FROM BIENES ORDER BY NUMERO");
    std::vector<BienACerrar> bienes;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        bienes.push_back({rs.Texto(0).trimmed(), rs.Texto(1).trimmed(), rs.FechaDe(2), rs.FechaDe(3),
                          rs.Numero(QStringLiteral("UNIDTRANSC") + l),
                          rs.Numero(QStringLiteral("UNIDAMORT") + l),
                          rs.Numero(QStringLiteral("UNIDVIDAUTIL") + l)});
    return bienes;
}

// The track's last closing becomes the current procedure date, as the settings row stores it.
bool GrabaUltimoCierre(const QString& libro, Conexion& cn) {
    using P = ParametrosGenerales;
    // Only PeriodoActualAF is read from the stored AF00101 row, not taken from the session. It is
    // copied into the track's closing field, and only that field is written back.
    const RegistroFijo<P>& r = RegistroGeneral("AF00101");
    P p;
    p.PeriodoActualAF = LeeCampoFijo(r, &P::PeriodoActualAF, LeeTabla(QString::fromLatin1(r.clave), cn));
    // Any track other than "C" writes the tax closing.
    const auto cierre = libro == u"C" ? &P::UltimoCierreContable : &P::UltimoCierreImpositivo;
    p.*cierre = p.PeriodoActualAF;
    return GrabaCamposFijos(r, p, {cierre}, cn);
}
} // namespace

// "B" plus 12 digits is 13 characters, within the 31 that RevisaNombreCopia allows.
QString NombreCopiaPorDefecto(const QDateTime& ahora) {
    return u'B' + ahora.toString(QStringLiteral("ddMMyyyyHHmm"));
}

QString RevisaCierreRepetido(const ParametrosGenerales& p, const QString& libro) {
    // Equality means the track was already closed up to the current procedure date.
    if (p.PeriodoActualAF != UltimoCierreAF(p, libro)) return {};
    return QStringLiteral("La Fecha de Ultimo Cierre es igual a la Fecha Hasta del Procedimiento de "
                          "Cálculo.\nVerifique que no esté ejecutando el Cierre por 2da vez.");
}

QString RevisaNombreCopia(QString& nombre) {
    // The name is normalised in place, so the caller goes on with the trimmed, upper-case form.
    nombre = nombre.trimmed().toUpper();
    if (nombre.isEmpty())
        return QStringLiteral("Falta ingresar el nombre de la tabla\npara la copia de bienes.");
    if (!nombre.startsWith(u'B') || nombre == u"BIENES")
        return QStringLiteral(
            "El nombre de la tabla para la copia de bienes debe comenzar con B y no debe ser BIENES.");
    // The name reaches CREATE and DROP statements: a plain identifier every product accepts.
    static const QRegularExpression identificador(QStringLiteral("^B[A-Z0-9_]{1,30}$"));
    // The pattern needs at least one character after "B", so "B" on its own is refused here.
    if (!identificador.match(nombre).hasMatch())
        return QStringLiteral("El nombre de la tabla para la copia de bienes solo puede tener letras, "
                              "números y _, hasta 31 caracteres.");
    return {};
}

QStringList TablasCopiaBienes(Conexion& cn, QString& error) {
    ErrorBD e;
    QStringList tablas = TablasDelCatalogo(cn, &e);
    // A message is set only when nothing came back and an error number was reported; an empty
    // catalogue without an error leaves `error` empty.
    error = tablas.isEmpty() && !e.numero.isEmpty()
                ? QStringLiteral("Error Nº: ") + e.numero + QStringLiteral("\r\n") + e.descripcion
                : QString();
    tablas.removeIf([](const QString& t) { return !t.startsWith(u'B', Qt::CaseInsensitive); });
    tablas.sort(Qt::CaseInsensitive);
    return tablas;
}

bool CierraPeriodoAF(const PedidoCierreAF& pedido, Conexion& cn, const Avance& avance,
                     const std::function<bool()>& pideCancelar) {
    const ParametrosGenerales& p = Sesion().Parametros;
    const QString& libro = pedido.libro;
    const bool conCopia = !pedido.copia.isEmpty();
    // This decides whether the copy's DROP and CREATE run before the unit of work or inside it.
    const bool ddlDentro = Producto(cn.Motor()).ddlEnTransaccion;
    const std::vector<ColumnaEsquema> columnas = ColumnasBienes(cn);
    const bool conAjuste = p.AmortizacionConAjuste == u"S";
    // The period closed is the track's own: the procedure dates may have been left by a calculation
    // of the other track, and an asset disposed of before this track's last closing is closed already.
    const Fecha anterior = std::max(p.PeriodoAnteriorAF, UltimoCierreAF(p, libro));

    // Where DDL commits on its own, the copy's table is made first and dropped again when the
    // closing is not kept: a replaced copy cannot come back there.
    bool tablaCreada = false;
    // A drop or create failure here stops the run before any asset is touched.
    if (conCopia && !ddlDentro) {
        if (pedido.reemplazaCopia && !EliminaTabla(pedido.copia, cn, avance)) {
            Sesion().Port().Mensaje(QStringLiteral("Proceso Cancelado"), Icono::Exclamacion, kTitulo);
            return false;
        }
        tablaCreada = CreaCopia(pedido.copia, columnas, cn, avance);
        if (!tablaCreada) {
            Sesion().Port().Mensaje(QStringLiteral("Proceso Cancelado"), Icono::Exclamacion, kTitulo);
            return false;
        }
    }

    // Returning false from the lambda at any step keeps nothing done inside it.
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue,
        [&] {
            if (conCopia) {
                // Where DDL is transactional, the drop and create roll back with the rest.
                if (ddlDentro && pedido.reemplazaCopia && !EliminaTabla(pedido.copia, cn, avance))
                    return false;
                if (ddlDentro && !CreaCopia(pedido.copia, columnas, cn, avance)) return false;
                if (!LlenaCopia(pedido.copia, columnas, cn)) return false;
            }
            const std::vector<BienACerrar> bienes = BienesDelLibro(pedido, cn);
            int hechos = 0;
            for (const BienACerrar& b : bienes) {
                // Cancellation is polled before every asset, including those that will be skipped.
                // It only ends the run when the question is confirmed.
                if (pideCancelar && pideCancelar() &&
                    Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea cancelar el proceso?"),
                                             kTitulo, false))
                    return false;
                avance.Mensaje(b.numero + QStringLiteral(" ") + b.descripcion);
                avance.Progreso(++hechos, static_cast<int>(bienes.size()));
                // An asset closes when it has no disposal date, or is already marked as
                // depreciated, or was disposed of after `anterior` and no later than the current
                // date. An undepreciated asset disposed of in an earlier period is skipped.
                const bool cierra =
                    b.baja == 0 || b.amortizado != 0 || (b.baja > anterior && b.baja <= p.PeriodoActualAF);
                if (!cierra) continue;
                // Elapsed units plus the period's units, kept to whole units, e.g. 35 + 1 = 36.
                const double t = RedondeoDecimales(b.transcurridas + b.periodo, 0);
                // An existing depreciation date is kept. Otherwise, with a life of 60 and t = 60,
                // the asset is stamped with the current procedure date.
                const Fecha amortizado = b.amortizado == 0 && b.vida <= t ? p.PeriodoActualAF : b.amortizado;
                if (!EjecutaSQL(SentenciaCierre(b.numero, libro, t, amortizado, conAjuste, cn.Config()), cn,
                                true, QStringLiteral("Actualiza Bien")))
                    return false;
            }
            // The closing date is written inside the same unit, so assets and date are kept or
            // dropped together.
            return GrabaUltimoCierre(libro, cn);
        },
        3, kTitulo);

    if (ok) {
        GrabaAuditoria(QStringLiteral("CP"), QStringLiteral("C"), QStringLiteral(" -  - ") + libro,
                       QStringLiteral("Cierre del periodo"), QStringLiteral("BIENES"));
        // The session's settings are reloaded so the new last closing is seen, for instance by
        // RevisaCierreRepetido.
        CargaDatosGenerales();
    } else if (tablaCreada) {
        // Only the outside-transaction path sets tablaCreada; the drop undoes the table that
        // nothing else would roll back.
        EliminaTabla(pedido.copia, cn, avance);
    }
    Sesion().Port().Mensaje(ok ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Cancelado"),
                            Icono::Exclamacion, kTitulo);
    return ok;
}
