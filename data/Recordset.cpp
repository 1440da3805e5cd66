/*
 * Reads a forward-only QSqlQuery one row at a time for the algorithms. Lee normally copies each
 * row into valores_. Once LeeEnSitioSiPuede has taken SQLite's statement handle, the driver reads
 * only the first row; later rows are stepped directly by LeeEnSitio, which keeps only the column
 * types, and every accessor then branches on enSitio_ to read cells from the statement. A failed
 * fetch sets fallo_ and goes to alFallar_. Amounts and dates are converted exactly or go to
 * TerminaPorError, never to a silent zero. Cierra resets all state.
 */
#include "data/Recordset.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <cmath>
#include <optional>
#include <sqlite3.h>
#include <string_view>

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// Advances one row. Once tipos_ holds the first row's types, the statement is stepped directly.
// Otherwise the driver's next() moves, and the row is kept either as its SQLite types or as copies
// in valores_.
void Recordset::Lee() {
    if (enSitio_ && !tipos_.empty()) return LeeEnSitio();
    if (consulta_ && consulta_->next()) {
        eof_ = false;
        const int n = campos_.count();
        if (enSitio_) {
            // The driver stepped to the first row itself and stays on it: read in place too.
            tipos_.resize(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i)
                tipos_[static_cast<std::size_t>(i)] = sqlite3_column_type(enSitio_, i);
            return;
        }
        // valores_ is overwritten in place each row, so a scan reuses the same vector.
        valores_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            valores_[static_cast<std::size_t>(i)] = consulta_->value(i);
    } else {
        // A false next() is either the end or a failure, and only lastError tells them apart. eof_
        // is set in both cases so loops stop, and a failure is also reported.
        eof_ = true;
        if (consulta_ && consulta_->lastError().type() != QSqlError::NoError)
            FallaLectura(consulta_->lastError());
    }
}

// In-place mode is reset first, so a scrollable query, or one whose handle is not SQLite's, goes
// back to the driver's reads. Only forward-only queries qualify, because sqlite3_step cannot move
// back or reposition. The handle is taken only when its type name is exactly sqlite3_stmt*; the
// pointer is then copied out of the variant.
void Recordset::LeeEnSitioSiPuede() {
    enSitio_ = nullptr;
    tipos_.clear();
    if (!consulta_ || !consulta_->isForwardOnly()) return;
    // The driver makes doubles of REAL values only under these policies.
    const QSql::NumericalPrecisionPolicy p = consulta_->numericalPrecisionPolicy();
    if (p != QSql::HighPrecision && p != QSql::LowPrecisionDouble) return;
    const QVariant h = consulta_->result()->handle();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
        enSitio_ = *static_cast<sqlite3_stmt* const*>(h.constData());
}

// fallo_ is set whether or not a callback is installed, so Fallo() records the incomplete result
// either way.
void Recordset::FallaLectura(const QSqlError& e) {
    fallo_ = true;
    if (alFallar_) alFallar_(e);
}

// Steps the SQLite statement itself and, on a row, refreshes only tipos_; the accessors fetch
// values from the statement when asked. eof_ starts true so every failing or ending path leaves
// the loop ended.
void Recordset::LeeEnSitio() {
    eof_ = true;
    // The driver lets its statement go when the connection closes: the scan then fails as the
    // driver's own read would, and never steps a freed statement.
    const QVariant h = consulta_ ? consulta_->result()->handle() : QVariant();
    // A missing handle, or one that no longer matches the saved pointer, means the driver's
    // statement is gone or replaced.
    if (!h.isValid() || *static_cast<sqlite3_stmt* const*>(h.constData()) != enSitio_) {
        enSitio_ = nullptr;
        return FallaLectura(QSqlError(QStringLiteral("Unable to fetch row"), QStringLiteral("No query"),
                                      QSqlError::ConnectionError));
    }
    const int paso = sqlite3_step(enSitio_);
    if (paso == SQLITE_ROW) {
        eof_ = false;
        for (std::size_t i = 0; i < tipos_.size(); ++i)
            tipos_[i] = sqlite3_column_type(enSitio_, static_cast<int>(i));
        return;
    }
    // Reset at once, as the driver does, so the read does not hold the file's snapshot.
    if (paso == SQLITE_DONE) {
        sqlite3_reset(enSitio_);
        return;
    }
    // Told as the driver tells it: a generic error's own code comes from the reset.
    const int codigo = paso == SQLITE_ERROR ? sqlite3_reset(enSitio_) : paso;
    const QSqlError e(QStringLiteral("Unable to fetch row"),
                      QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(enSitio_))),
                      QSqlError::ConnectionError, QString::number(codigo));
    // The statement is reset on every non-row outcome, the error path included.
    sqlite3_reset(enSitio_);
    FallaLectura(e);
}

// Calls on a closed or ended result read nothing.
void Recordset::Siguiente() {
    if (abierto_ && !eof_) Lee();
}

// enSitio_ and tipos_ are cleared before the query is finished and let go, so no accessor reads a
// statement the driver is releasing. alFallar_ is dropped with it. filas_ returns to -1 so a later
// count is taken again. Returns the previous open state, so a second call gives false.
bool Recordset::Cierra() {
    const bool estaba = abierto_;
    enSitio_ = nullptr;
    tipos_.clear();
    if (consulta_) consulta_->finish();
    consulta_.reset();
    alFallar_ = nullptr;
    fallo_ = false;
    valores_.clear();
    campos_ = QSqlRecord();
    indice_.clear();
    abierto_ = false;
    eof_ = true;
    filas_ = -1;
    return estaba;
}

int Recordset::CantidadCampos() const {
    return campos_.count();
}
QString Recordset::NombreCampo(int i) const {
    return campos_.fieldName(i);
}

namespace {
// The current row's value in place: a copy per field read costs on long scans.
const QVariant& En(bool eof, const std::vector<QVariant>& valores, int i) {
    static const QVariant nulo;
    return eof || i < 0 || i >= static_cast<int>(valores.size()) ? nulo
                                                                 : valores[static_cast<std::size_t>(i)];
}
} // namespace

// -1 means there is no cell: negative or past-the-end position, or no current row. Callers treat
// it as NULL.
int Recordset::TipoEnSitio(int i) const {
    return eof_ || i < 0 || i >= static_cast<int>(tipos_.size()) ? -1 : tipos_[static_cast<std::size_t>(i)];
}

// The value the driver would have made of the field.
QVariant Recordset::ValorEnSitio(int i) const {
    switch (TipoEnSitio(i)) {
    case -1:
        return {};
    // A NULL cell gives a null variant whose type is QString, not an invalid one: isNull() is true
    // and the type is still text.
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(enSitio_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(enSitio_, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(enSitio_, i)),
                          sqlite3_column_bytes(enSitio_, i));
    // SQLITE_TEXT goes through Texto, which decodes SQLite's UTF-8 directly.
    default:
        return Texto(i);
    }
}

// In place, a new variant is built from the statement on each call; otherwise the stored one is
// returned as a copy.
QVariant Recordset::Valor(int i) const {
    if (enSitio_) return ValorEnSitio(i);
    return En(eof_, valores_, i);
}

int Recordset::Indice(const QString& campo) const {
    // The map is filled from the last field to the first, so an earlier field with the same
    // upper-case name overwrites a later one. The name is tried as given, then upper-cased; only
    // then the record's own indexOf. When nothing matches, the result is -1, which the accessors
    // read as NULL.
    if (indice_.isEmpty())
        for (int i = campos_.count() - 1; i >= 0; --i)
            indice_.insert(campos_.fieldName(i).toUpper(), i); // the first of equal names counts
    if (const auto i = indice_.constFind(campo); i != indice_.cend()) return *i;
    if (const auto i = indice_.constFind(campo.toUpper()); i != indice_.cend()) return *i;
    return campos_.indexOf(campo); // "TABLA.CAMPO" and the like
}

QVariant Recordset::Valor(const QString& campo) const {
    return Valor(Indice(campo));
}
// Empty when no row has been read. Otherwise it is a copy of the field list with the current
// values set, taken from the statement in place or from valores_.
QSqlRecord Recordset::Registro() const {
    if (enSitio_ ? tipos_.empty() : valores_.empty()) return {};
    QSqlRecord r = campos_;
    for (int i = 0; i < r.count(); ++i)
        if (enSitio_)
            r.setValue(i, ValorEnSitio(i));
        else if (i < static_cast<int>(valores_.size()))
            r.setValue(i, valores_[static_cast<std::size_t>(i)]);
    return r;
}
bool Recordset::EsNulo(const QString& campo) const {
    return EsNulo(Indice(campo));
}
// A missing cell (-1) counts as NULL as well.
bool Recordset::EsNulo(int i) const {
    if (enSitio_) {
        const int tipo = TipoEnSitio(i);
        return tipo == -1 || tipo == SQLITE_NULL;
    }
    return En(eof_, valores_, i).isNull();
}

QString Recordset::Texto(const QString& campo) const {
    return Texto(Indice(campo));
}

QString Recordset::Texto(int i) const {
    if (enSitio_) {
        switch (TipoEnSitio(i)) {
        case -1:
        case SQLITE_NULL:
            return {};
        case SQLITE_TEXT: {
            // In place from SQLite's own UTF-8; an empty text is empty, not NULL, as the driver reads it.
            const int bytes = sqlite3_column_bytes(enSitio_, i);
            if (bytes == 0) return QStringLiteral("");
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(enSitio_, i)), bytes);
        }
        default:
            return ValorEnSitio(i).toString();
        }
    }
    const QVariant& v = En(eof_, valores_, i);
    // A null value gives a null QString, distinct from the empty one of an empty text.
    return v.isNull() ? QString() : v.toString();
}

// NULL and unknown names read as 0. Other values use QVariant's conversion, which also yields 0
// for text that is not a number.
double Recordset::Numero(const QString& campo) const {
    const QVariant v = Valor(campo);
    return v.isNull() ? 0.0 : v.toDouble();
}

qint64 Recordset::Entero(const QString& campo) const {
    const QVariant v = Valor(campo);
    return v.isNull() ? 0 : v.toLongLong();
}

namespace {
// Exactly, or nothing: beyond the 64-bit range of ten-thousandths a value has no exact amount.
constexpr qint64 kMaximoUnidades = INT64_MAX / Importe::kEscala;

// Whole units are multiplied by Importe::kEscala. Beyond kMaximoUnidades that product would pass
// INT64_MAX, so such values give nothing and the caller reports them.
std::optional<Importe> ImporteDeEntero(qint64 i) {
    if (i > kMaximoUnidades || i < -kMaximoUnidades) return std::nullopt;
    return Importe::DeEntero(i);
}

// NaN, infinities and magnitudes reaching kMaximoUnidades are rejected. The >= keeps the bound
// itself out, where the integer check admits it.
std::optional<Importe> ImporteDeDoble(double d) {
    if (!std::isfinite(d) || std::fabs(d) >= static_cast<double>(kMaximoUnidades)) return std::nullopt;
    return Importe::DeDouble(d);
}

std::optional<Importe> ImporteExacto(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return Importe::DeTexto(v.toString());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return ImporteDeEntero(v.toLongLong());
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok) return std::nullopt;
        return ImporteDeDoble(d);
    }
    }
}

// Lets DiaIso compare QStringView and std::string_view characters alike as UTF-16 units. A char is
// widened as unsigned, so bytes above 127 never become negative and match nothing in the checks.
char16_t Unidad(QChar c) {
    return c.unicode();
}
char16_t Unidad(char c) {
    return static_cast<unsigned char>(c);
}

// SQLite keeps dates as ISO text; a plain day, with or without a midnight time, is read digit by
// digit: a scan reads one per line. Nothing when the text is of another form.
template <class Vista> std::optional<Fecha> DiaIso(Vista iso) {
    const auto n = static_cast<qsizetype>(iso.size());
    // Only the shapes YYYY-MM-DD (10) and YYYY-MM-DD HH:MM:SS (19) pass. The time part must match
    // kMedianoche character by character from position 10.
    if (n != 10 && n != 19) return std::nullopt;
    constexpr char16_t kMedianoche[] = u" 00:00:00";
    for (qsizetype k = 10; k < n; ++k)
        if (Unidad(iso[k]) != kMedianoche[k - 10]) return std::nullopt;
    if (Unidad(iso[4]) != u'-' || Unidad(iso[7]) != u'-') return std::nullopt;
    // Any non-digit makes the part -1, which the check below turns into nothing.
    const auto digitos = [&](qsizetype desde, qsizetype cuantos) {
        int valor = 0;
        for (qsizetype k = desde; k < desde + cuantos; ++k) {
            const char16_t c = Unidad(iso[k]);
            if (c < u'0' || c > u'9') return -1;
            valor = valor * 10 + (c - u'0');
        }
        return valor;
    };
    const int anio = digitos(0, 4), mes = digitos(5, 2), dia = digitos(8, 2);
    if (anio < 0 || mes < 0 || dia < 0) return std::nullopt;
    // Month and day ranges are not checked here; an impossible day reaches DateAFecha as an
    // invalid QDate.
    return DateAFecha(QDate(anio, mes, dia));
}
} // namespace

// By name the value always goes through a QVariant, unlike the positional overload.
Importe Recordset::ImporteDe(const QString& campo) const {
    return ImporteDeValor(Valor(campo), campo);
}

// In place, INTEGER and FLOAT cells are converted straight from the statement. TEXT or BLOB cells,
// or numbers out of range, fall back to the variant path, which parses text and ends in
// TerminaPorError when nothing exact comes out.
Importe Recordset::ImporteDe(int i) const {
    if (enSitio_) {
        std::optional<Importe> importe;
        switch (TipoEnSitio(i)) {
        case -1:
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            importe = ImporteDeEntero(sqlite3_column_int64(enSitio_, i));
            break;
        case SQLITE_FLOAT:
            importe = ImporteDeDoble(sqlite3_column_double(enSitio_, i));
            break;
        default:
            break;
        }
        if (importe) return *importe;
        return ImporteDeValor(ValorEnSitio(i), NombreCampo(i));
    }
    const QVariant& v = En(eof_, valores_, i);
    // The name only for the message of a value that cannot be read.
    if (v.isNull()) return {};
    if (const std::optional<Importe> importe = ImporteExacto(v)) return *importe;
    return ImporteDeValor(v, NombreCampo(i));
}

// NULL reads as a zero amount. sql_ goes with the error so the message can show the statement that
// produced the value.
Importe Recordset::ImporteDeValor(const QVariant& v, const QString& campo) const {
    if (v.isNull()) return {};
    if (const std::optional<Importe> i = ImporteExacto(v)) return *i;
    // Going on with zero would post or show a wrong amount.
    TerminaPorError(QStringLiteral("El valor \"%1\" de la columna %2 no es un importe que pueda leerse "
                                   "exactamente.")
                        .arg(v.toString(), campo),
                    QStringLiteral("Leer Importe"), sql_);
    return {}; // not reached
}

Fecha Recordset::FechaDe(const QString& campo) const {
    return FechaDe(Indice(campo));
}

// In place, a TEXT cell in plain day form is parsed straight from its UTF-8 bytes. Any other cell,
// or text of another form, takes the general FechaDeValor path.
Fecha Recordset::FechaDe(int i) const {
    if (enSitio_) {
        if (TipoEnSitio(i) == SQLITE_TEXT) {
            const std::string_view iso(reinterpret_cast<const char*>(sqlite3_column_text(enSitio_, i)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(enSitio_, i)));
            if (const std::optional<Fecha> f = DiaIso(iso)) return *f;
        }
        return FechaDeValor(ValorEnSitio(i));
    }
    return FechaDeValor(En(eof_, valores_, i));
}

// Typed dates come first, then plain ISO day text without a copy. Other text is trimmed: up to 10
// characters is read as an ISO date, and longer text as date and time. For the longer form,
// "YYYY-MM-DD HH:MM:SS.fff" is cut to 19 characters and its blank replaced by the ISO "T".
Fecha FechaDeValor(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QDate) return DateAFecha(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return DateTimeAFecha(v.toDateTime());
    if (v.typeId() == QMetaType::QString)
        if (const std::optional<Fecha> f = DiaIso(QStringView(*static_cast<const QString*>(v.constData()))))
            return *f;
    const QString t = v.toString().trimmed();
    if (t.size() <= 10) return DateAFecha(QDate::fromString(t, Qt::ISODate));
    return DateTimeAFecha(QDateTime::fromString(t.left(19).replace(u' ', u'T'), Qt::ISODate));
}

// The count is kept in filas_ once known, and a closed result gives 0. The driver's own size is
// used when it supports and reports one; the connection is looked up by name without being opened.
// Otherwise the statement is wrapped in a second query on the same connection. For example,
// "SELECT A FROM T" becomes "SELECT COUNT(*) FROM (SELECT A FROM T) QMT6_CUENTA". A failed count
// is stored as 0 and not retried.
int Recordset::CantidadFilas() {
    if (filas_ >= 0 || !abierto_) return std::max(filas_, 0);
    QSqlDatabase db = QSqlDatabase::database(nombreConexion_, false);
    if (db.driver() && db.driver()->hasFeature(QSqlDriver::QuerySize) && consulta_->size() >= 0) {
        filas_ = consulta_->size();
        return filas_;
    }
    QSqlQuery cuenta(db);
    cuenta.setForwardOnly(true);
    if (cuenta.exec(QStringLiteral("SELECT COUNT(*) FROM (") + sql_ + QStringLiteral(") QMT6_CUENTA")) &&
        cuenta.next())
        filas_ = cuenta.value(0).toInt();
    else
        filas_ = 0;
    return filas_;
}

// Returns whether rs was open before closing it.
bool CierraRecordset(Recordset& rs) {
    return rs.Cierra();
}
