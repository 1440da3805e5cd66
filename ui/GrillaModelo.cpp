/*
 * A table model that shows either a statement's result, read in batches from a Recordset, or an
 * array of texts. Every row read stays in filas_. visibles_ holds, in display order, the indices
 * of the rows that pass the in-memory filter, and campoDeColumna_ maps each displayed column to a
 * field of those rows. Carga and CargaArreglo reset the model, and fetchMore, LeeTodo and
 * AseguraFila append further batches through LeeLote. FijaFiltroMemoria and OrdenaEnMemoria
 * rebuild visibles_ from the rows already read. rs_ is dropped once it reaches its end, so a
 * non-null rs_ means more rows remain.
 */
#include "ui/GrillaModelo.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Recordset.h"
#include "ui/GrillaArreglo.h"
#include <QDateTime>
#include <algorithm>
#include <climits>

namespace {

bool EsNumero(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Double;
}

QDateTime Momento(const QVariant& v) {
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

// NULL first, then numbers, dates and texts each in their own order; texts in binary order.
int ComparaValores(const QVariant& a, const QVariant& b) {
    const bool nulaA = !a.isValid() || a.isNull(), nulaB = !b.isValid() || b.isNull();
    // NULL sorts first: a NULL against a value gives 0 - 1 = -1, and two NULLs are equal.
    if (nulaA || nulaB) return int(nulaB) - int(nulaA);
    if (EsNumero(a) && EsNumero(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const bool fechaA = a.typeId() == QMetaType::QDate || a.typeId() == QMetaType::QDateTime;
    const bool fechaB = b.typeId() == QMetaType::QDate || b.typeId() == QMetaType::QDateTime;
    if (fechaA && fechaB) {
        const QDateTime x = Momento(a), y = Momento(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Any other mix, such as a number against a text, is compared as texts, with case taken into
    // account.
    return a.toString().compare(b.toString());
}

} // namespace

GrillaModelo::GrillaModelo(QObject* parent) : QAbstractTableModel(parent) {}
GrillaModelo::~GrillaModelo() = default;

// Declared columns are used as given, and MapeaColumnas derives columns from the result only when
// none are declared.
void GrillaModelo::DefineColumnas(std::vector<Columna> columnas) {
    beginResetModel();
    declaradas_ = std::move(columnas);
    columnas_ = declaradas_;
    MapeaColumnas();
    AvisaReinicio();
}

void GrillaModelo::FijaAlineacion(int columna, int titulo, int item) {
    if (columna < 0 || columna >= columnCount()) return;
    Columna& c = columnas_[size_t(columna)];
    if (titulo >= 0) c.alineaTitulo = titulo;
    if (item >= 0) c.alineaItem = item;
    Q_EMIT headerDataChanged(Qt::Horizontal, columna, columna);
    // Cells are repainted only when there are rows, since index(0, c) needs a row to exist.
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, columna), index(rowCount() - 1, columna));
}

void GrillaModelo::FijaFormato(int columna, const QString& formato) {
    if (columna < 0 || columna >= columnCount()) return;
    columnas_[size_t(columna)].formato = formato;
    if (rowCount() > 0) Q_EMIT dataChanged(index(0, columna), index(rowCount() - 1, columna));
}

void GrillaModelo::MapeaColumnas() {
    // A column made from a field takes the field's name as both its field and its caption.
    if (declaradas_.empty()) {
        std::vector<Columna> propias;
        if (enlazada_) {
            for (const InfoCampo& c : campos_)
                propias.push_back({c.nombre, c.nombre});
        } else {
            // An array grid gets one default column per entry of arreglo_, with an empty field
            // name.
            propias.resize(arreglo_.size());
        }
        // Columns made from the result keep what was set on them while their fields stay.
        bool iguales = propias.size() == columnas_.size();
        for (size_t i = 0; iguales && i < propias.size(); ++i)
            iguales = propias[i].campo == columnas_[i].campo;
        if (!iguales) columnas_ = propias;
    }
    campoDeColumna_.assign(columnas_.size(), -1);
    for (size_t i = 0; i < columnas_.size(); ++i) {
        if (!enlazada_) {
            if (i < arreglo_.size()) campoDeColumna_[i] = int(i);
            continue;
        }
        for (size_t f = 0; f < campos_.size(); ++f) {
            // Fields are matched ignoring case, against the column's field name trimmed. The first
            // match wins, and a column that matches no field keeps -1, so its cells stay empty.
            if (campos_[f].nombre.compare(columnas_[i].campo.trimmed(), Qt::CaseInsensitive) == 0) {
                campoDeColumna_[i] = int(f);
                break;
            }
        }
    }
}

namespace {
std::unique_ptr<Recordset> AbreLectura(const QString& sentencia, Conexion& cn, ModoSQL modo) {
    auto rs = std::make_unique<Recordset>();
    QString sql = sentencia;
    if (modo == ModoSQL::Consola)
        AbreRecordset(*rs, sql, cn, modo);
    else
        AbreRecordsetSilencioso(*rs, sql, cn);
    return rs;
}
} // namespace

bool GrillaModelo::Carga(const QString& sentencia, Conexion& cn, bool cliente, ModoSQL modo) {
    // The statement is opened before beginResetModel. An open that fails returns false and leaves
    // the model, and its current rows, untouched.
    std::unique_ptr<Recordset> rs = AbreLectura(sentencia, cn, modo);
    if (!rs->Abierto()) return false;
    std::vector<InfoCampo> campos;
    // An empty result has no record to describe its types, so its fields are known by name only.
    if (rs->Eof()) {
        QStringList nombres;
        for (int i = 0; i < rs->CantidadCampos(); ++i)
            nombres << rs->NombreCampo(i);
        campos = CamposSinTipo(nombres);
    } else {
        campos = DescribeCampos(rs->Registro(), cn);
    }
    beginResetModel();
    rs_ = std::move(rs);
    sentencia_ = sentencia;
    conexion_ = &cn;
    modo_ = modo;
    campos_ = std::move(campos);
    arreglo_.clear();
    arregloPendiente_ = false;
    // The filter in filtro_ is kept across loads and applies to the new rows, while the in-memory
    // order is dropped.
    separadores_ = {Sesion().SeparadorDecimal, Sesion().SeparadorMiles};
    enlazada_ = true;
    legible_ = true;
    cliente_ = cliente;
    ordenMemoria_.clear();
    filas_.clear();
    MapeaColumnas();
    // A client-side load reads every row now, and any other load reads a first batch of kLote
    // rows.
    visibles_ = LeeLote(cliente ? INT_MAX : kLote);
    // A batch whose rows all fail the filter adds nothing visible, so batches are read until one
    // row passes or the result ends.
    while (visibles_.empty() && rs_)
        visibles_ = LeeLote(kLote);
    AvisaReinicio();
    return true;
}

void GrillaModelo::CargaArreglo(std::vector<QStringList> arreglo) {
    beginResetModel();
    rs_.reset();
    sentencia_.clear();
    conexion_ = nullptr;
    campos_.clear();
    arreglo_ = std::move(arreglo);
    arregloPendiente_ = true;
    // The array is read again from its start, since ultimaMarca_ is where LeeFilasArreglo resumes.
    ultimaMarca_.clear();
    separadores_ = {Sesion().SeparadorDecimal, Sesion().SeparadorMiles};
    enlazada_ = false;
    legible_ = true;
    cliente_ = false;
    ordenMemoria_.clear();
    filas_.clear();
    MapeaColumnas();
    visibles_ = LeeLote(kLote);
    AvisaReinicio();
}

std::vector<int> GrillaModelo::LeeLote(int maximo) {
    std::vector<int> nuevas;
    if (rs_) {
        const int n = rs_->CantidadCampos();
        // Every record read is kept in filas_, passing or not, so a later change of filter can
        // bring it back without reading again. Only the indices of passing rows are returned.
        for (int leidas = 0; !rs_->Eof() && leidas < maximo; ++leidas) {
            Fila fila(n);
            for (int i = 0; i < n; ++i)
                fila[i] = NormalizaValor(rs_->Valor(i), campos_[size_t(i)]);
            filas_.push_back(std::move(fila));
            if (PasaFiltro(filas_.back())) nuevas.push_back(int(filas_.size()) - 1);
            rs_->Siguiente();
        }
        // Dropping the recordset at its end is what makes canFetchMore false.
        if (rs_->Eof()) rs_.reset();
    } else if (arregloPendiente_) {
        const std::vector<FilaArreglo> leidas = LeeFilasArreglo(arreglo_, ultimaMarca_, false, maximo);
        for (const FilaArreglo& f : leidas) {
            Fila fila;
            for (const QString& v : f.valores)
                fila << QVariant(v);
            filas_.push_back(std::move(fila));
            if (PasaFiltro(filas_.back())) nuevas.push_back(int(filas_.size()) - 1);
        }
        if (!leidas.empty()) ultimaMarca_ = leidas.back().marca;
        // A batch shorter than asked for means the array is exhausted.
        if (int(leidas.size()) < maximo) arregloPendiente_ = false;
    }
    return nuevas;
}

bool GrillaModelo::PasaFiltro(const Fila& fila) const {
    for (const CriterioFiltro& c : filtro_) {
        const int campo = c.columna >= 0 && c.columna < int(campoDeColumna_.size())
                              ? campoDeColumna_[size_t(c.columna)]
                              : -1;
        // A criterion on a column with no field tests an invalid value, which Cumple rejects, so
        // that filter hides every row.
        if (!c.Cumple(campo >= 0 ? fila.value(campo) : QVariant())) return false;
    }
    return true;
}

void GrillaModelo::RecalculaVisibles() {
    visibles_.clear();
    for (int i = 0; i < int(filas_.size()); ++i)
        if (PasaFiltro(filas_[size_t(i)])) visibles_.push_back(i);
    // Only rows already read are filtered and sorted here.
    if (ordenMemoria_.empty()) return;
    std::vector<std::pair<int, bool>> claves;
    for (const auto& [columna, descendente] : ordenMemoria_) {
        const int campo =
            columna >= 0 && columna < int(campoDeColumna_.size()) ? campoDeColumna_[size_t(columna)] : -1;
        // Sort keys on columns with no field are skipped.
        if (campo >= 0) claves.emplace_back(campo, descendente);
    }
    // stable_sort keeps rows that compare equal on every key in the order they were read. A
    // descending key only flips that key's comparison.
    std::stable_sort(visibles_.begin(), visibles_.end(), [&](int a, int b) {
        for (const auto& [campo, descendente] : claves) {
            const int c = ComparaValores(filas_[size_t(a)].value(campo), filas_[size_t(b)].value(campo));
            if (c != 0) return descendente ? c > 0 : c < 0;
        }
        return false;
    });
}

void GrillaModelo::FijaFiltroMemoria(std::vector<CriterioFiltro> criterios) {
    beginResetModel();
    filtro_ = std::move(criterios);
    RecalculaVisibles();
    AvisaReinicio();
}

void GrillaModelo::OrdenaEnMemoria(std::vector<std::pair<int, bool>> claves) {
    // Every row must be read before sorting. LeeTodo announces its own inserted rows, so it runs
    // before the reset begins.
    LeeTodo();
    beginResetModel();
    ordenMemoria_ = std::move(claves);
    RecalculaVisibles();
    AvisaReinicio();
}

const InfoCampo* GrillaModelo::CampoDeColumna(int columna) const {
    if (!enlazada_ || columna < 0 || columna >= int(campoDeColumna_.size())) return nullptr;
    const int f = campoDeColumna_[size_t(columna)];
    return f >= 0 ? &campos_[size_t(f)] : nullptr;
}

int GrillaModelo::ColumnaDeCampo(const QString& campo) const {
    const QString buscado = campo.trimmed().toUpper();
    for (int i = 0; i < columnCount(); ++i) {
        const InfoCampo* info = CampoDeColumna(i);
        // A column matches either by its field name or by its field's Calificado() text, both
        // compared in upper case. The first matching column is returned.
        if (columnas_[size_t(i)].campo.trimmed().toUpper() == buscado ||
            (info && info->Calificado() == buscado))
            return i;
    }
    return -1;
}

QVariant GrillaModelo::Valor(int fila, int columna) const {
    if (columna < 0 || columna >= columnCount()) return {};
    return ValorCampo(fila, campoDeColumna_[size_t(columna)]);
}

QVariant GrillaModelo::ValorCampo(int fila, int campo) const {
    if (fila < 0 || fila >= rowCount() || campo < 0) return {};
    // `fila` is a visible row, translated through visibles_ to the row read.
    return filas_[size_t(visibles_[size_t(fila)])].value(campo);
}

QString GrillaModelo::Texto(int fila, int columna) const {
    if (columna < 0 || columna >= columnCount()) return {};
    return TextoValor(Valor(fila, columna), columnas_[size_t(columna)].formato, separadores_);
}

QString GrillaModelo::TextoDe(const Fila& fila, int columna) const {
    if (columna < 0 || columna >= columnCount()) return {};
    const int campo = campoDeColumna_[size_t(columna)];
    return TextoValor(campo >= 0 ? fila.value(campo) : QVariant(), columnas_[size_t(columna)].formato,
                      separadores_);
}

std::unique_ptr<Recordset> GrillaModelo::LeeDeNuevo() const {
    // Only while rows remain unread. Once everything is read, rs_ is null and callers work from
    // memory in display order.
    if (!rs_ || !conexion_) return nullptr;
    return AbreLectura(sentencia_, *conexion_, modo_);
}

bool GrillaModelo::Recorre(Recordset& rs, const std::function<bool(const Fila&)>& fila) const {
    if (!rs.Abierto()) return false;
    const int n = rs.CantidadCampos();
    // A result whose field count differs from the loaded fields cannot be normalised field by
    // field, so it is refused.
    if (n != int(campos_.size())) return false;
    Fila valores(n);
    for (; !rs.Eof(); rs.Siguiente()) {
        for (int i = 0; i < n; ++i)
            valores[i] = NormalizaValor(rs.Valor(i), campos_[size_t(i)]);
        // A callback that returns false stops the walk, and that counts as success.
        if (PasaFiltro(valores) && !fila(valores)) return true;
    }
    return !rs.Fallo();
}

bool GrillaModelo::RecorreFilas(const std::function<bool(const Fila&)>& fila) {
    // Rows not sorted in memory (that needs them all read): the statement's own order.
    if (std::unique_ptr<Recordset> rs = LeeDeNuevo()) return Recorre(*rs, fila);
    LeeTodo();
    for (int v : visibles_)
        if (!fila(filas_[size_t(v)])) break;
    return true;
}

int GrillaModelo::CantidadFilas() {
    std::unique_ptr<Recordset> rs = LeeDeNuevo();
    if (!rs) {
        LeeTodo();
        return rowCount();
    }
    if (!rs->Abierto()) return -1;
    // With a filter active, the recordset's count would include rejected rows, so passing rows are
    // counted by reading them all.
    if (filtro_.empty()) {
        // A count that failed says 0 of a result that has rows: those are counted one by one.
        const int n = rs->CantidadFilas();
        // For example, a count of 0 on a result that is not at its end falls through to counting
        // the rows one by one.
        if (n > 0 || rs->Eof()) return n;
    }
    int n = 0;
    const bool leidas = Recorre(*rs, [&n](const Fila&) {
        ++n;
        return true;
    });
    return leidas ? n : -1;
}

void GrillaModelo::AseguraFila(int fila) {
    // Fetches until row `fila` exists or nothing is left to read. A view that has not heard of a
    // reset gets nothing from fetchMore, and then the loop ends.
    while (rowCount() <= fila && canFetchMore())
        fetchMore();
}

void GrillaModelo::LeeTodo() {
    if (!canFetchMore()) return;
    // One batch with no limit reads everything left, and only the rows that pass the filter are
    // inserted as visible.
    const std::vector<int> nuevas = LeeLote(INT_MAX);
    if (nuevas.empty()) return;
    beginInsertRows({}, rowCount(), rowCount() + int(nuevas.size()) - 1);
    visibles_.insert(visibles_.end(), nuevas.begin(), nuevas.end());
    endInsertRows();
}

int GrillaModelo::BuscaFila(const CriterioBusqueda& criterio, int desde, bool haciaAtras) {
    if (haciaAtras) {
        // Searching backward needs the last rows too, so everything is read first. `desde` is
        // clamped to the last row.
        LeeTodo();
        for (int f = std::min(desde, rowCount() - 1); f >= 0; --f)
            if (criterio.Cumple(Valor(f, criterio.columna))) return f;
        return -1;
    }
    // Forward searching reads lazily, one row at a time, and a negative `desde` starts at row 0.
    for (int f = std::max(desde, 0);; ++f) {
        AseguraFila(f);
        if (f >= rowCount()) return -1;
        if (criterio.Cumple(Valor(f, criterio.columna))) return f;
    }
}

int GrillaModelo::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(visibles_.size());
}

int GrillaModelo::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columnas_.size());
}

Qt::Alignment GrillaModelo::Alineacion(int digito, int columna) const {
    // Digit 3, or an unset negative digit, takes the alignment from the field's type. An array
    // grid has no field information, so it aligns left.
    if (digito == AlineaGeneral || digito < 0) digito = AlineacionPorTipo(CampoDeColumna(columna));
    switch (digito) {
    case AlineaDerecha:
        return Qt::AlignRight | Qt::AlignVCenter;
    case AlineaCentro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QVariant GrillaModelo::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
    case Qt::DisplayRole:
        // The display shows the formatted text, and editing works on the raw value.
        return Texto(index.row(), index.column());
    case Qt::EditRole:
        return Valor(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alineacion(columnas_[size_t(index.column())].alineaItem, index.column()));
    default:
        return {};
    }
}

QVariant GrillaModelo::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return columnas_[size_t(section)].titulo;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Alineacion(columnas_[size_t(section)].alineaTitulo, section));
    return {};
}

bool GrillaModelo::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && (rs_ != nullptr || arregloPendiente_);
}

void GrillaModelo::AvisaReinicio() {
    // Lets fetchMore know that a reset is still being announced while endResetModel runs.
    avisandoReinicio_ = true;
    endResetModel();
    avisandoReinicio_ = false;
}

void GrillaModelo::fetchMore(const QModelIndex& parent) {
    // Rows added while the reset is still being announced would reach listeners that have not
    // yet heard of it; they ask again once they have.
    if (parent.isValid() || avisandoReinicio_) return;
    std::vector<int> nuevas;
    // Skips batches whose rows all fail the filter, so that one call adds rows or leaves nothing
    // to read.
    while (nuevas.empty() && canFetchMore())
        nuevas = LeeLote(kLote);
    if (nuevas.empty()) return;
    beginInsertRows({}, rowCount(), rowCount() + int(nuevas.size()) - 1);
    visibles_.insert(visibles_.end(), nuevas.begin(), nuevas.end());
    endInsertRows();
}
