/*
 * Builds DDL text for the connection's product from the schema description and brings an existing
 * company database up to that schema. CreaFaltantes walks EsquemaEmpresa in creation order. A
 * missing table is created whole with its indexes, while an existing table gets only the columns
 * and indexes it lacks. Finally, the optional BIENES columns are added when parameter AF00108 asks
 * for them. All product-specific words come from Producto(motor).ddl, so the statement builders
 * stay the same for every product.
 */
#include "data/Esquema.h"
#include "data/Catalogo.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include <QSqlDatabase>
#include <QSqlRecord>

namespace {
// A product with no index-lookup template reports every index as present, so no index is ever
// added to its existing tables.
bool ExisteIndice(Conexion& cn, const QString& tabla, const QString& indice) {
    const QString& plantilla = Producto(cn.Motor()).ddl.buscaIndice;
    if (plantilla.isEmpty()) return true;
    QString sql = QString(plantilla)
                      .replace(QStringLiteral("{tabla}"), tabla.toUpper())
                      .replace(QStringLiteral("{indice}"), indice.toUpper());
    Recordset rs;
    // Any returned row means the index exists. A failed query also answers false, so the index is
    // then created.
    return AbreRecordsetSilencioso(rs, sql, cn);
}

// Example: index "ASIENTOC_ASIENTO" on ASIENTOC with column ASIENTO gives "CREATE INDEX
// ASIENTOC_ASIENTO ON ASIENTOC (ASIENTO)".
QString SentenciaIndice(const QString& tabla, const IndiceEsquema& i) {
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(), i.nombre, tabla, i.columnas.join(u','));
}
} // namespace

// The name is compared ignoring case; the function returns nullptr when no table has that name.
const TablaEsquema* TablaDelEsquema(const QString& nombre) {
    for (const TablaEsquema& t : EsquemaEmpresa())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QString TipoSQL(const ColumnaEsquema& c, const QString& motorBase) {
    const TiposDDL& t = Producto(motorBase).ddl;
    switch (c.tipo) {
    case TipoColumna::Texto:
        // Codes compare and sort in binary order on every product.
        return t.texto.arg(c.largo);
    case TipoColumna::Entero:
        return QStringLiteral("INTEGER");
    case TipoColumna::Importe:
        return t.importe;
    case TipoColumna::Tasa:
        return t.tasa;
    case TipoColumna::Fecha:
        return QStringLiteral("DATE");
    case TipoColumna::FechaHora:
        return t.fechaHora;
    case TipoColumna::Memo:
        return t.memo;
    case TipoColumna::Contador:
        return t.contador;
    }
    // A column type not handled by the switch yields an empty type text.
    return {};
}

// The first statement is CREATE TABLE, followed by one statement for each index. The PRIMARY KEY
// clause is left out when the key list is empty (AUDITC), and the product's table suffix goes
// last.
QStringList SentenciasCreacion(const TablaEsquema& t, const QString& motorBase) {
    QStringList columnas;
    for (const ColumnaEsquema& c : t.columnas)
        columnas << c.nombre + u' ' + TipoSQL(c, motorBase) +
                        (c.obligatoria ? QStringLiteral(" NOT NULL") : QString());
    if (!t.clavePrimaria.isEmpty())
        columnas << QStringLiteral("PRIMARY KEY (") + t.clavePrimaria.join(u',') + u')';
    QStringList r{QStringLiteral("CREATE TABLE ") + t.nombre + QStringLiteral(" (") +
                  columnas.join(QStringLiteral(", ")) + u')' + Producto(motorBase).ddl.sufijoTabla};
    for (const IndiceEsquema& i : t.indices)
        r << SentenciaIndice(t.nombre, i);
    return r;
}

QString SentenciaAgregaColumna(const QString& tabla, const ColumnaEsquema& c, const QString& motorBase) {
    // The product's agregaColumna text supplies the words that sit between the table name and the
    // column definition.
    return QStringLiteral("ALTER TABLE ") + tabla + Producto(motorBase).ddl.agregaColumna + c.nombre + u' ' +
           TipoSQL(c, motorBase);
}

namespace {
const QString kTituloEstructura = QStringLiteral("Actualizar Estructura");

// The columns are read using the name the catalog gave (existente), while ALTER TABLE uses the
// schema name. Counter columns are never added to an existing table, and the loop stops at the
// first statement that fails.
bool AgregaColumnas(Conexion& cn, const QString& tabla, const QString& existente,
                    const std::vector<ColumnaEsquema>& columnas) {
    const QSqlRecord existentes = cn.Base().record(existente);
    for (const ColumnaEsquema& c : columnas)
        if (existentes.indexOf(c.nombre) < 0 && c.tipo != TipoColumna::Contador)
            if (!EjecutaSQL(SentenciaAgregaColumna(tabla, c, cn.Motor()), cn, true, kTituloEstructura))
                return false;
    return true;
}
} // namespace

bool CreaColumnasAjusteBienes(Conexion& cn) {
    const QString bienes = QStringLiteral("BIENES");
    return AgregaColumnas(cn, bienes, NombreEnCatalogo(cn, bienes), ColumnasAjusteBienes());
}

bool CreaFaltantes(Conexion& cn) {
    const QString& titulo = kTituloEstructura;
    for (const TablaEsquema& t : EsquemaEmpresa()) {
        // An empty catalog name means the table does not exist yet.
        const QString existente = NombreEnCatalogo(cn, t.nombre);
        if (existente.isEmpty()) {
            for (const QString& s : SentenciasCreacion(t, cn.Motor()))
                if (!EjecutaSQL(s, cn, true, titulo)) return false;
            continue;
        }
        if (!AgregaColumnas(cn, t.nombre, existente, t.columnas)) return false;
        for (const IndiceEsquema& i : t.indices)
            if (!ExisteIndice(cn, t.nombre, i.nombre))
                if (!EjecutaSQL(SentenciaIndice(t.nombre, i), cn, true, titulo)) return false;
    }
    // The optional BIENES columns depend on the AmortizacionConAjuste field of the AF00108
    // parameter row. They are added only when that field reads "S".
    if (LeeCampoFijo(RegistroGeneral("AF00108"), &ParametrosGenerales::AmortizacionConAjuste,
                     LeeTabla(QStringLiteral("AF00108"), cn)) == u"S")
        return CreaColumnasAjusteBienes(cn);
    return true;
}
