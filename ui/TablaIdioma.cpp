/*
 * Defines the IDIOMA table and moves one language's rows between it, the editor and CSV files.
 * Rows are read with LeeFilasIdioma and edited one at a time by id. They are exported through
 * CabeceraIdioma and CamposFila. They are imported by FilasDeCsv, which checks each record with
 * FilaDeCampos, and then by ImportaFilasIdioma, which matches stored rows on Clave. Every write
 * runs inside UnidadDeTrabajo.
 */
#include "ui/TablaIdioma.h"
#include "data/Conexion.h"
#include "data/Csv.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Esquema.h"
#include "data/Recordset.h"
#include "data/Recorte.h"
#include "data/UnidadDeTrabajo.h"
#include <QHash>

namespace {

// The identity of a row apart from its text and id: what an import matches on.
QString Clave(const QString& formulario, const TextoIdioma& t) {
    // Fields are trimmed and joined by the 0x1f unit separator, so "AB" then "C" and "A" then "BC"
    // give different keys.
    return QStringList{formulario.trimmed(), t.clase.trimmed(),    t.objeto.trimmed(),
                       t.indice.trimmed(),   t.elemento.trimmed(), t.propiedad.trimmed()}
        .join(QChar(0x1f));
}

// The widths the table gives each column of a file's record, in file order (0 = unbounded).
constexpr int kLargos[] = {40, 15, 40, 3, 3, 20, 0};

} // namespace

const TablaEsquema& TablaIdioma() {
    using T = TipoColumna;
    // A function-local static: the schema is built once, on the first call, and shared by every
    // caller.
    static const TablaEsquema tabla{
        QStringLiteral("IDIOMA"),
        {{QStringLiteral("ID"), T::Contador},
         {QStringLiteral("CODIGO"), T::Texto, 2, true},
         {QStringLiteral("FORMULARIO"), T::Texto, 40, true},
         {QStringLiteral("CLASE"), T::Texto, 15},
         {QStringLiteral("OBJETO"), T::Texto, 40},
         {QStringLiteral("INDICE"), T::Texto, 3},
         {QStringLiteral("ELEMENTO"), T::Texto, 3},
         {QStringLiteral("PROPIEDAD"), T::Texto, 20},
         {QStringLiteral("TEXTO"), T::Memo}},
        {},
        {{QStringLiteral("PKIDI"), {QStringLiteral("CODIGO"), QStringLiteral("FORMULARIO")}}}};
    return tabla;
}

QStringList SentenciasTablaIdioma(const QString& motorBase) {
    return SentenciasCreacion(TablaIdioma(), motorBase);
}

bool CreaTablaIdioma(Conexion& cn) {
    bool todas = true;
    for (const QString& s : SentenciasTablaIdioma(cn.Motor()))
        todas = EjecutaSQL(s, cn, true, QStringLiteral("Agregar Campos")) && todas;
    return todas;
}

bool LeeFilasIdioma(const QString& codigo, OrdenIdioma orden, Conexion& cn, std::vector<FilaIdioma>& filas) {
    // Cleared first, so a failed read leaves no rows from an earlier call.
    filas.clear();
    static const char* const kOrdenes[] = {
        " ORDER BY CODIGO, FORMULARIO, OBJETO, INDICE, ELEMENTO, ID",
        " ORDER BY FORMULARIO, CODIGO, OBJETO, INDICE, ELEMENTO, ID",
        " ORDER BY OBJETO, CODIGO, FORMULARIO, INDICE, ELEMENTO, ID",
    };
    QString sql = QStringLiteral("SELECT * FROM IDIOMA WHERE ") +
                  IgualSQL(QStringLiteral("CODIGO"), codigo, cn.Config()) +
                  QLatin1String(kOrdenes[static_cast<int>(orden)]);
    Recordset rs;
    if (!AbreRecordsetSilencioso(rs, sql, cn) && !rs.Abierto()) return false;
    for (; !rs.Eof(); rs.Siguiente())
        filas.push_back({rs.Entero(QStringLiteral("ID")),
                         rs.Texto(QStringLiteral("CODIGO")),
                         rs.Texto(QStringLiteral("FORMULARIO")),
                         {rs.Texto(QStringLiteral("CLASE")), rs.Texto(QStringLiteral("OBJETO")),
                          rs.Texto(QStringLiteral("INDICE")), rs.Texto(QStringLiteral("ELEMENTO")),
                          rs.Texto(QStringLiteral("PROPIEDAD")), rs.Texto(QStringLiteral("TEXTO"))}});
    return true;
}

bool GrabaTextoFila(qint64 id, const QString& texto, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        return EjecutaSQL(QStringLiteral("UPDATE IDIOMA SET TEXTO = ") + TextoSQL(texto, cn.Config()) +
                              QStringLiteral(" WHERE ID = ") + NumeroSQL(id),
                          cn, true, QStringLiteral("Idioma"));
    });
}

bool EliminaFilaIdioma(qint64 id, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The delete keyword comes from the connection's configuration and is followed by " IDIOMA
        // WHERE ID = n".
        return EjecutaSQL(cn.Config().SentenciaBorrado + QStringLiteral(" IDIOMA WHERE ID = ") +
                              NumeroSQL(id),
                          cn, true, QStringLiteral("Eliminando Renglón"));
    });
}

QStringList CabeceraIdioma() {
    return {QStringLiteral("FORMULARIO"), QStringLiteral("CLASE"),    QStringLiteral("OBJETO"),
            QStringLiteral("INDICE"),     QStringLiteral("ELEMENTO"), QStringLiteral("PROPIEDAD"),
            QStringLiteral("TEXTO")};
}

QStringList CamposFila(const FilaIdioma& f) {
    const TextoIdioma& t = f.texto;
    // Every field except TEXTO is trimmed; TEXTO goes through RecortaDerecha instead.
    return {f.formulario.trimmed(), t.clase.trimmed(),     t.objeto.trimmed(),     t.indice.trimmed(),
            t.elemento.trimmed(),   t.propiedad.trimmed(), RecortaDerecha(t.texto)};
}

std::optional<FilaIdioma> FilaDeCampos(const QString& codigo, const QStringList& campos, QString& error) {
    const QStringList columnas = CabeceraIdioma();
    if (campos.size() != columnas.size()) {
        error = QStringLiteral("Se esperaban %1 campos y hay %2.").arg(columnas.size()).arg(campos.size());
        return std::nullopt;
    }
    // kLargos follows the order of CabeceraIdioma and the widths of TablaIdioma's columns. TEXTO
    // has 0 and is not checked. Lengths are measured after trimming, so padding never fails a
    // record. Example: a 41-character FORMULARIO fails with a message naming FORMULARIO and 40.
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (kLargos[i] > 0 && campos[i].trimmed().size() > kLargos[i]) {
            error = QStringLiteral("%1 tiene más de %2 caracteres.").arg(columnas[i]).arg(kLargos[i]);
            return std::nullopt;
        }
    // Index 0 is FORMULARIO and index 5 is PROPIEDAD; these two must be present, and the others
    // may be blank.
    if (campos[0].trimmed().isEmpty() || campos[5].trimmed().isEmpty()) {
        error = QStringLiteral("Falta FORMULARIO o PROPIEDAD.");
        return std::nullopt;
    }
    // Id 0 because the row is not stored yet; the code comes from the caller, not from the file.
    return FilaIdioma{0,
                      codigo.trimmed(),
                      campos[0].trimmed(),
                      {campos[1].trimmed(), campos[2].trimmed(), campos[3].trimmed(), campos[4].trimmed(),
                       campos[5].trimmed(), RecortaDerecha(campos[6])}};
}

QString CsvIdioma(const std::vector<FilaIdioma>& filas) {
    // The header line goes first, so FilasDeCsv can check it.
    QString texto = LineaCsv(CabeceraIdioma());
    for (const FilaIdioma& f : filas)
        texto += LineaCsv(CamposFila(f));
    return texto;
}

std::optional<std::vector<FilaIdioma>> FilasDeCsv(const QString& texto, const QString& codigo,
                                                  QString& error) {
    // The mark some spreadsheets put first is no part of the header.
    const std::optional<std::vector<QStringList>> csv =
        LeeCsv(texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto);
    // The header must match CabeceraIdioma exactly, letter case and order included. An empty text,
    // or one LeeCsv rejects, fails the same way.
    if (!csv || csv->empty() || csv->front() != CabeceraIdioma()) {
        error = QStringLiteral("no es un CSV con el encabezado ") + CabeceraIdioma().join(u',');
        return std::nullopt;
    }
    std::vector<FilaIdioma> filas;
    for (size_t i = 1; i < csv->size(); ++i) {
        QString motivo;
        const std::optional<FilaIdioma> fila = FilaDeCampos(codigo, (*csv)[i], motivo);
        if (!fila) {
            // i counts the header as record 0, so the first data record is reported as Renglón 2,
            // its place when the header counts as 1.
            error = QStringLiteral("Renglón %1: ").arg(i + 1) + motivo;
            return std::nullopt;
        }
        filas.push_back(*fila);
    }
    return filas;
}

bool ImportaFilasIdioma(const std::vector<FilaIdioma>& filas, Conexion& cn) {
    // Each distinct code is read once, however many rows carry it.
    QStringList codigos;
    for (const FilaIdioma& f : filas)
        if (!codigos.contains(f.codigo)) codigos << f.codigo;
    const ConfiguracionBD& c = cn.Config();
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // Read inside the unit: a repeated unit sees what another workstation stored meanwhile.
        QHash<QString, QList<qint64>> guardadas;
        // The key is the trimmed code, the separator, then Clave. One key holds several ids when
        // stored rows repeat an identity.
        for (const QString& codigo : codigos) {
            std::vector<FilaIdioma> existentes;
            if (!LeeFilasIdioma(codigo, OrdenIdioma::Codigo, cn, existentes)) return false;
            for (const FilaIdioma& e : existentes)
                guardadas[e.codigo.trimmed() + QChar(0x1f) + Clave(e.formulario, e.texto)] << e.id;
        }
        for (const FilaIdioma& f : filas) {
            // f.codigo is not trimmed here; rows from FilaDeCampos already carry a trimmed code.
            const auto ids = guardadas.value(f.codigo + QChar(0x1f) + Clave(f.formulario, f.texto));
            if (ids.isEmpty()) {
                // A row with no stored match is inserted. The first failing statement returns
                // false and ends the unit.
                if (!EjecutaSQL(SentenciaInsertaTexto(f.codigo, f.formulario, f.texto, c), cn, true,
                                QStringLiteral("Graba Idioma")))
                    return false;
                continue;
            }
            // Every stored row with the same identity gets the new text.
            for (qint64 id : ids)
                if (!EjecutaSQL(QStringLiteral("UPDATE IDIOMA SET TEXTO = ") + TextoSQL(f.texto.texto, c) +
                                    QStringLiteral(" WHERE ID = ") + NumeroSQL(id),
                                cn, true, QStringLiteral("Graba Idioma")))
                    return false;
        }
        return true;
    });
}
