#include "data/Recordset.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <cmath>
#include <optional>

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::Lee() {
    if (consulta_ && consulta_->next()) {
        const int n = campos_.count();
        valores_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            valores_[static_cast<std::size_t>(i)] = consulta_->value(i);
        eof_ = false;
    } else {
        eof_ = true;
        if (consulta_ && consulta_->lastError().type() != QSqlError::NoError) {
            fallo_ = true;
            if (alFallar_) alFallar_(consulta_->lastError());
        }
    }
}

void Recordset::Siguiente() {
    if (abierto_ && !eof_) Lee();
}

bool Recordset::Cierra() {
    const bool estaba = abierto_;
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

QVariant Recordset::Valor(int i) const {
    return En(eof_, valores_, i);
}

int Recordset::Indice(const QString& campo) const {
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
QSqlRecord Recordset::Registro() const {
    if (valores_.empty()) return {};
    QSqlRecord r = campos_;
    for (int i = 0; i < r.count() && i < static_cast<int>(valores_.size()); ++i)
        r.setValue(i, valores_[static_cast<std::size_t>(i)]);
    return r;
}
bool Recordset::EsNulo(const QString& campo) const {
    return Valor(campo).isNull();
}

QString Recordset::Texto(const QString& campo) const {
    const QVariant v = Valor(campo);
    return v.isNull() ? QString() : v.toString();
}

QString Recordset::Texto(int i) const {
    const QVariant& v = En(eof_, valores_, i);
    return v.isNull() ? QString() : v.toString();
}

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
std::optional<Importe> ImporteExacto(const QVariant& v) {
    constexpr qint64 kMaximo = INT64_MAX / Importe::kEscala;
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return Importe::DeTexto(v.toString());
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 i = v.toLongLong();
        if (i > kMaximo || i < -kMaximo) return std::nullopt;
        return Importe::DeEntero(i);
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) >= static_cast<double>(kMaximo)) return std::nullopt;
        return Importe::DeDouble(d);
    }
    }
}
} // namespace

Importe Recordset::ImporteDe(const QString& campo) const {
    return ImporteDeValor(Valor(campo), campo);
}

Importe Recordset::ImporteDe(int i) const {
    const QVariant& v = En(eof_, valores_, i);
    // The name only for the message of a value that cannot be read.
    if (v.isNull()) return {};
    if (const std::optional<Importe> importe = ImporteExacto(v)) return *importe;
    return ImporteDeValor(v, NombreCampo(i));
}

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
    return FechaDeValor(Valor(campo));
}

Fecha Recordset::FechaDe(int i) const {
    return FechaDeValor(En(eof_, valores_, i));
}

Fecha FechaDeValor(const QVariant& v) {
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QDate) return DateAFecha(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return DateTimeAFecha(v.toDateTime());
    // SQLite keeps dates as ISO text; a plain day, with or without a midnight time, is read
    // digit by digit: a scan reads one per line.
    if (v.typeId() == QMetaType::QString) {
        const QString& iso = *static_cast<const QString*>(v.constData());
        const auto digitos = [&](qsizetype desde, qsizetype n) {
            int valor = 0;
            for (qsizetype k = desde; k < desde + n; ++k) {
                const char16_t c = iso[k].unicode();
                if (c < u'0' || c > u'9') return -1;
                valor = valor * 10 + (c - u'0');
            }
            return valor;
        };
        if ((iso.size() == 10 || (iso.size() == 19 && QStringView(iso).sliced(10) == u" 00:00:00")) &&
            iso[4] == u'-' && iso[7] == u'-') {
            const int anio = digitos(0, 4), mes = digitos(5, 2), dia = digitos(8, 2);
            if (anio >= 0 && mes >= 0 && dia >= 0) return DateAFecha(QDate(anio, mes, dia));
        }
    }
    const QString t = v.toString().trimmed();
    if (t.size() <= 10) return DateAFecha(QDate::fromString(t, Qt::ISODate));
    return DateTimeAFecha(QDateTime::fromString(t.left(19).replace(u' ', u'T'), Qt::ISODate));
}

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

bool CierraRecordset(Recordset& rs) {
    return rs.Cierra();
}
