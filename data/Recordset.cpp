#include "data/Recordset.h"
#include "data/Conexion.h"
#include <QSqlDatabase>
#include <QSqlDriver>

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

void Recordset::Lee() {
    if (consulta_ && consulta_->next()) {
        fila_ = consulta_->record();
        eof_ = false;
    } else {
        eof_ = true;
    }
}

void Recordset::Siguiente() {
    if (abierto_ && !eof_) Lee();
}

bool Recordset::Cierra() {
    const bool estaba = abierto_;
    if (consulta_) consulta_->finish();
    consulta_.reset();
    fila_ = QSqlRecord();
    campos_ = QSqlRecord();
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
QVariant Recordset::Valor(int i) const {
    return eof_ ? QVariant() : fila_.value(i);
}
QVariant Recordset::Valor(const QString& campo) const {
    return eof_ ? QVariant() : fila_.value(campo);
}
bool Recordset::EsNulo(const QString& campo) const {
    return Valor(campo).isNull();
}

QString Recordset::Texto(const QString& campo) const {
    const QVariant v = Valor(campo);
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

Importe Recordset::ImporteDe(const QString& campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return Importe::DeTexto(v.toString()).value_or(Importe());
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
        return Importe::DeEntero(v.toLongLong());
    return Importe::DeDouble(v.toDouble());
}

Fecha Recordset::FechaDe(const QString& campo) const {
    const QVariant v = Valor(campo);
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::QDate) return DateAFecha(v.toDate());
    if (v.typeId() == QMetaType::QDateTime) return DateTimeAFecha(v.toDateTime());
    // SQLite keeps dates as ISO text.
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
