/*
 * Reads the accounting data behind the listings from the tables of one side (lado). This covers
 * the chart of accounts, level titles, voucher sets, account groups and per-account sums, plus the
 * movement lines one by one. Filters are built as SQL fragments that each start with " AND ", and
 * Donde joins them into a WHERE clause. CursorRenglones streams lines through a LecturaAnticipada
 * on another thread when cn_.profundidad is zero, or otherwise through a Recordset on this thread.
 * It attaches to each line its entry's text from TextosAsientos. RangoAsientos must come before
 * Abre, and Abre before Eof, Siguiente or Situa.
 */
#include "reports/LecturaMovimientos.h"
#include "accounts/Comprobantes.h"
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include <cmath>
#include <future>

namespace {
// " AND <columna> >= 'desde' AND <columna> <= 'hasta'"; the open ends are left out.
QString CondicionRango(const QString& columna, const QString& desde, const QString& hasta,
                       const ConfiguracionBD& c) {
    QString s;
    if (!desde.trimmed().isEmpty())
        s += QStringLiteral(" AND ") + columna + QStringLiteral(" >= ") + CadenaSQL(desde, c);
    // A hasta of twelve 'z' means no upper end, and a blank desde means no lower end.
    if (hasta != QString(12, u'z'))
        s += QStringLiteral(" AND ") + columna + QStringLiteral(" <= ") + CadenaSQL(hasta, c);
    return s;
}

QString CondicionFechas(const QString& columna, Fecha desde, Fecha hasta, const ConfiguracionBD& c) {
    QString s;
    // Dates of zero or below are open ends.
    if (desde > 0) s += QStringLiteral(" AND ") + columna + QStringLiteral(" >= ") + FechaSQL(desde, c);
    if (hasta > 0) s += QStringLiteral(" AND ") + columna + QStringLiteral(" <= ") + FechaSQL(hasta, c);
    return s;
}

QString CondicionComprobantes(const QString& columna, const QSet<QString>& codigos,
                              const ConfiguracionBD& c) {
    if (codigos.isEmpty()) return {};
    // Sorted so the same set always builds the same SQL text. An empty set adds no condition, so
    // every code passes.
    QStringList lista(codigos.begin(), codigos.end());
    lista.sort();
    for (QString& v : lista)
        v = CadenaSQL(v, c);
    return QStringLiteral(" AND ") + columna + QStringLiteral(" IN (") + lista.join(u',') + u')';
}

// Entries whose number begins with "(" or "{" are not listed.
QString SinAsientosEspeciales(const QString& columna) {
    return QStringLiteral(" AND ") + columna + QStringLiteral(" NOT LIKE '(%' AND ") + columna +
           QStringLiteral(" NOT LIKE '{%'");
}

// The rows are read for their key and record only.
QString SinTexto(const FilaTabla&) {
    return {};
}

// Conditions gathered with a leading " AND " as a WHERE clause.
QString Donde(const QString& condiciones) {
    // mid(4) drops the first " AND" and keeps its space: " AND X >= 1" becomes " WHERE X >= 1".
    return condiciones.isEmpty() ? QString() : QStringLiteral(" WHERE") + condiciones.mid(4);
}

void LeeRenglon(const Recordset& rs, RenglonMovimiento& r) {
    // The columns in the order of the SELECT.
    r.fecha = rs.FechaDe(0);
    r.asiento = rs.Texto(1).trimmed();
    r.cuenta = rs.Texto(2).trimmed();
    r.ccosto = rs.Texto(3).trimmed();
    // Voucher code and number are kept untrimmed.
    r.codigo = rs.Texto(4);
    r.numero = rs.Texto(5);
    r.dh = rs.Texto(6).trimmed();
    r.local = rs.ImporteDe(7);
    r.extranjero = rs.ImporteDe(8);
    r.concepto = rs.Texto(9);
}
} // namespace

void PlanCuentas::Lee(const LadoListado& lado, const QString& desde, const QString& hasta, Conexion& cn) {
    // Both containers are rebuilt on each call, so pointers from Busca are only good until the
    // next Lee.
    cuentas_.clear();
    indice_.clear();
    QString sql = QStringLiteral("SELECT NROCUENTA, NOMCUENTA, CODMONEDA, GENCCOSTO, SALAJUSANT, SALAJUSACT, "
                                 "SALEJERANT FROM ") +
                  lado.cuentas +
                  Donde(CondicionRango(QStringLiteral("NROCUENTA"), desde, hasta, cn.Config())) +
                  QStringLiteral(" ORDER BY NROCUENTA");
    Recordset rs;
    // Errors end the program; an empty chart reads as no accounts.
    AbreRecordset(rs, sql, cn);
    for (; !rs.Eof(); rs.Siguiente()) {
        CuentaPlan c{
            rs.Texto(QStringLiteral("NROCUENTA")).trimmed(), rs.Texto(QStringLiteral("NOMCUENTA")),
            rs.Texto(QStringLiteral("CODMONEDA")).trimmed(), rs.Texto(QStringLiteral("GENCCOSTO")).trimmed(),
            rs.ImporteDe(QStringLiteral("SALAJUSANT")),      rs.ImporteDe(QStringLiteral("SALAJUSACT")),
            rs.ImporteDe(QStringLiteral("SALEJERANT"))};
        // indice_ maps the trimmed number to its position; a repeated number points to its last
        // row.
        indice_.insert(c.numero, static_cast<qsizetype>(cuentas_.size()));
        cuentas_.push_back(std::move(c));
    }
}

const CuentaPlan* PlanCuentas::Busca(const QString& numero) const {
    // The argument is trimmed like the stored numbers; an unknown account gives null.
    const auto i = indice_.constFind(numero.trimmed());
    return i == indice_.cend() ? nullptr : &cuentas_[static_cast<std::size_t>(*i)];
}

QHash<QString, QString> LeeTitulosNivel(const QString& prefijoTitulos, QChar primerCaracter, Conexion& cn) {
    QHash<QString, QString> titulos;
    for (const FilaTabla& f : LeeFilasTabla(prefijoTitulos, SinTexto, cn)) {
        // The code after the prefix is padded or cut to 12 characters, the form in which
        // GruposNivel looks titles up.
        const QString codigo = f.clave.mid(prefijoTitulos.size(), 12).leftJustified(12, u' ', true);
        // A blank primerCaracter keeps every code; otherwise codes whose first character sorts
        // below it are skipped.
        if (primerCaracter != u' ' && codigo[0] < primerCaracter) continue;
        titulos.insert(codigo, LeeCampoFijo(kFormatoTitulo, &RegistroTitulo::nombre, f.funcion));
    }
    return titulos;
}

QSet<QString> LeeSetComprobantes(int set, Conexion& cn) {
    QSet<QString> codigos;
    // A set of zero or below gives an empty set, which CondicionComprobantes reads as no filter.
    if (set <= 0) return codigos;
    for (const FilaTabla& f : LeeFilasTabla(QString::fromLatin1(kFormatoComprobante.clave), SinTexto, cn)) {
        const QString sets = LeeCampoFijo(kFormatoComprobante, &RegistroComprobante::sets, f.funcion);
        // set is 1-based into the flags field, so set 3 with flags "NNS" takes the voucher code
        // from key characters 5 and 6.
        if (set <= sets.size() && sets[set - 1] == u'S') codigos.insert(f.clave.mid(5, 2));
    }
    return codigos;
}

std::vector<CuentaGrupo> LeeGrupoCuentas(const QString& grupo, bool libros, Conexion& cn) {
    std::vector<CuentaGrupo> cuentas;
    for (const FilaTabla& f :
         LeeFilasTabla(QString::fromLatin1(kRegistroGrupoCuentas.clave) + grupo, SinTexto, cn)) {
        RegistroGrupoCuentas r;
        LeeRegistroFijo(kRegistroGrupoCuentas, f.funcion, r);
        // Rows whose presupuesto flag equals libros are left out.
        if (r.presupuesto == libros) continue;
        cuentas.push_back({r.cuenta, r.moneda});
    }
    return cuentas;
}

std::vector<std::pair<QString, QString>> GruposDeCuentas(bool libros, Conexion& cn) {
    std::vector<std::pair<QString, QString>> grupos;
    for (const FilaTabla& f : LeeFilasTabla(QString::fromLatin1(kRegistroGrupoCuentas.clave), SinTexto, cn)) {
        RegistroGrupoCuentas r;
        LeeRegistroFijo(kRegistroGrupoCuentas, f.funcion, r);
        if (r.presupuesto == libros) continue;
        const QString codigo = f.clave.mid(5, 2);
        // A group code is added once per run of equal codes and named by its first row; repeats
        // are merged only when adjacent.
        if (grupos.empty() || grupos.back().first != codigo) grupos.emplace_back(codigo, r.nombre);
    }
    return grupos;
}

void LeeSumasCuentas(const LadoListado& lado, const FiltroRenglones& f, Conexion& cn,
                     QHash<QString, SumasCuenta>& sumas, bool periodo) {
    const ConfiguracionBD& c = cn.Config();
    const QString rango = CondicionRango(QStringLiteral("CUENTA"), f.desde, f.hasta, c);
    Recordset rs;
    // The previous balance is read only when there is a start date, and sums every line dated up
    // to the day before it.
    if (f.fechaDesde > 0) {
        // The previous balance counts every line, whatever its voucher code or entry number.
        QString sql = QStringLiteral("SELECT CUENTA, SUM(IMPSLOCAL) AS SL, SUM(IMPSEXTR) AS SE FROM ") +
                      lado.renglones +
                      Donde(rango + QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(f.fechaDesde - 1, c)) +
                      QStringLiteral(" GROUP BY CUENTA");
        AbreRecordset(rs, sql, cn);
        for (; !rs.Eof(); rs.Siguiente()) {
            SumasCuenta& s = sumas[rs.Texto(QStringLiteral("CUENTA")).trimmed()];
            // Previous balances are assigned, not added, per account.
            s.anteriorLocal = rs.ImporteDe(QStringLiteral("SL"));
            s.anteriorExtr = rs.ImporteDe(QStringLiteral("SE"));
        }
    }
    // With periodo false, only the previous balances are read.
    if (!periodo) return;
    QString sql = QStringLiteral("SELECT CUENTA, DH, SUM(IMPLOCAL) AS SL, SUM(IMPEXTR) AS SE FROM ") +
                  lado.renglones +
                  Donde(rango + CondicionFechas(QStringLiteral("FECHA"), f.fechaDesde, f.fechaHasta, c) +
                        SinAsientosEspeciales(QStringLiteral("ASIENTO")) +
                        CondicionComprobantes(QStringLiteral("CODIGO"), f.comprobantes, c)) +
                  QStringLiteral(" GROUP BY CUENTA, DH");
    AbreRecordset(rs, sql, cn);
    for (; !rs.Eof(); rs.Siguiente()) {
        // Period sums are added to whatever sumas already holds for the account, with one row per
        // account and side.
        sumas[rs.Texto(QStringLiteral("CUENTA")).trimmed()].SumaAlPeriodo(
            rs.Texto(QStringLiteral("DH")).trimmed(), rs.ImporteDe(QStringLiteral("SL")),
            rs.ImporteDe(QStringLiteral("SE")));
    }
}

void SumasCuenta::SumaAlPeriodo(const QString& dh, const Importe& local, const Importe& extranjero) {
    // Only "D" counts as debit; any other side goes to credit.
    const bool debe = dh == u"D";
    (debe ? debeLocal : haberLocal) += local;
    (debe ? debeExtr : haberExtr) += extranjero;
}

std::optional<qint64> TextosAsientos::Clave(Fecha fecha, QStringView asiento) {
    // Keys exist only for whole dates in 0..1e7 and numbers of up to six digits. Anything else
    // returns nullopt and goes to the fallback map.
    if (asiento.size() > 6 || fecha != std::floor(fecha) || fecha < 0 || fecha > 1e7) return std::nullopt;
    qint64 numero = 0;
    for (const QChar c : asiento) {
        if (c < u'0' || c > u'9') return std::nullopt;
        numero = numero * 10 + (c.unicode() - u'0');
    }
    // The length keeps "000123" and "123" apart.
    return (static_cast<qint64>(fecha) * 8 + asiento.size()) * 1000000 + numero;
}

void TextosAsientos::Agrega(Fecha fecha, const QString& asiento, const QString& texto) {
    if (const std::optional<qint64> clave = Clave(fecha, asiento))
        porClave_.insert(*clave, texto);
    else
        otros_.insert({fecha, asiento}, texto);
}

QString TextosAsientos::Texto(Fecha fecha, const QString& asiento) const {
    // An entry with no text gives an empty string.
    if (const std::optional<qint64> clave = Clave(fecha, asiento)) return porClave_.value(*clave);
    return otros_.value({fecha, asiento});
}

void CursorRenglones::RangoAsientos(const QString& desde, const QString& hasta) {
    const auto numero = [](const QString& v) {
        // Blank bounds mean no bound. Others are right-justified with zeros to six characters, so
        // "45" becomes "000045" and string order matches numeric order for up to six digits.
        return v.trimmed().isEmpty() ? QString() : v.trimmed().rightJustified(6, u'0');
    };
    asientoDesde_ = numero(desde);
    asientoHasta_ = numero(hasta);
}

void CursorRenglones::Abre() {
    // The texts are shared by the converter, which may run on the reading thread, and by this
    // method, which fills them.
    const auto textos = std::make_shared<TextosAsientos>();
    std::promise<void> leidos;
    convierte_ = [textos, listos = leidos.get_future().share()](const Recordset& rs, RenglonMovimiento& r) {
        LeeRenglon(rs, r);
        listos.wait();
        r.texto = textos->Texto(r.fecha, r.asiento);
    };
    // Lines read ahead are on their way while the texts are read, and take them once all are
    // there (also when reading them failed); lines read here wait for them.
    const bool adelantada = cn_.profundidad == 0;
    {
        const struct Avisa {
            std::promise<void>& p;
            // The promise is set when this block is left, also when LeeTextos throws, so a line
            // waiting in convierte_ never waits forever.
            ~Avisa() { p.set_value(); }
        } avisa{leidos};
        if (adelantada) AbreDesde(filtro_.desde);
        LeeTextos(*textos);
    }
    // Here the recordset is opened only after the texts are read, so lines read on this thread
    // find them complete.
    if (!adelantada) AbreDesde(filtro_.desde);
}

QString CursorRenglones::CondicionAsientos(const QString& campo) const {
    const ConfiguracionBD& c = cn_.Config();
    QString condicion;
    if (!asientoDesde_.isEmpty())
        condicion += QStringLiteral(" AND ") + campo + QStringLiteral(" >= ") + CadenaSQL(asientoDesde_, c);
    if (!asientoHasta_.isEmpty())
        condicion += QStringLiteral(" AND ") + campo + QStringLiteral(" <= ") + CadenaSQL(asientoHasta_, c);
    return condicion;
}

void CursorRenglones::LeeTextos(TextosAsientos& textos) {
    QString sql =
        QStringLiteral("SELECT FECHA, ASIENTO, TEXTO FROM ") + lado_.cabeceras +
        Donde(CondicionFechas(QStringLiteral("FECHA"), filtro_.fechaDesde, filtro_.fechaHasta, cn_.Config()) +
              CondicionAsientos(QStringLiteral("ASIENTO")));
    Recordset rs;
    // Texts are limited by the same date and entry-number ranges as the lines.
    for (AbreRecordset(rs, sql, cn_); !rs.Eof(); rs.Siguiente())
        textos.Agrega(rs.FechaDe(0), rs.Texto(1).trimmed(), rs.Texto(2));
}

void CursorRenglones::AbreDesde(const QString& cuenta) {
    const ConfiguracionBD& c = cn_.Config();
    QString condicion =
        CondicionRango(QStringLiteral("L.CUENTA"), cuenta, filtro_.hasta, c) +
        CondicionFechas(QStringLiteral("L.FECHA"), filtro_.fechaDesde, filtro_.fechaHasta, c) +
        SinAsientosEspeciales(QStringLiteral("L.ASIENTO")) +
        CondicionComprobantes(QStringLiteral("L.CODIGO"), filtro_.comprobantes, c) +
        CondicionAsientos(QStringLiteral("L.ASIENTO"));
    QString sql = QStringLiteral("SELECT L.FECHA, L.ASIENTO, L.CUENTA, L.CCOSTO, L.CODIGO, L.NUMERO, L.DH, "
                                 "L.IMPLOCAL, L.IMPEXTR, L.CONCEPTO FROM ") +
                  lado_.renglones + QStringLiteral(" L") + Donde(condicion) +
                  (porCuenta_ ? QStringLiteral(" ORDER BY L.CUENTA, L.FECHA, L.ASIENTO, L.RNG")
                              : QStringLiteral(" ORDER BY L.FECHA, L.ASIENTO, L.RNG"));
    // sql_ and leidos_ let Avanza reopen the same query and skip the lines already delivered.
    sql_ = sql;
    leidos_ = 0;
    // Any previous reader and recordset are dropped before the new query starts.
    lectura_.reset();
    rs_.Cierra();
    if (cn_.profundidad == 0)
        lectura_ = std::make_unique<LecturaAnticipada<RenglonMovimiento>>(cn_.Config(), sql, convierte_);
    else
        AbreRecordset(rs_, sql, cn_);
    // The first line is fetched lazily, by the first Eof.
    primera_ = true;
}

void CursorRenglones::Llega() {
    if (!primera_) return;
    primera_ = false;
    Avanza();
}

bool CursorRenglones::Eof() {
    Llega();
    return eof_;
}

void CursorRenglones::Avanza() {
    if (lectura_) {
        if (RenglonMovimiento* r = lectura_->Siguiente()) {
            // Texts made on the reading thread and let go here would make both threads queue
            // for its memory: this thread keeps copies of its own, and keeps the last line's
            // where they are equal (the account, the voucher code, the side, mostly).
            for (auto [de, a] : {std::pair{&r->asiento, &actual_.asiento},
                                 {&r->cuenta, &actual_.cuenta},
                                 {&r->ccosto, &actual_.ccosto},
                                 {&r->codigo, &actual_.codigo},
                                 {&r->numero, &actual_.numero},
                                 {&r->dh, &actual_.dh},
                                 {&r->concepto, &actual_.concepto}})
                if (*a != *de) *a = QString(de->constData(), de->size());
            actual_.fecha = r->fecha;
            actual_.local = r->local;
            actual_.extranjero = r->extranjero;
            actual_.texto = r->texto; // the one the texts keep
            ++leidos_;
            eof_ = false;
            return;
        }
        // An ended read that did not fail is the true end.
        const bool fallo = lectura_->Fallo();
        lectura_.reset();
        if (!fallo) {
            eof_ = true;
            return;
        }
        // Read again here, where a failure is told, from the line after the last one delivered.
        QString sql = sql_;
        AbreRecordset(rs_, sql, cn_);
        // Skips the leidos_ lines already delivered; the code below then converts the next one.
        for (qint64 i = 0; i < leidos_ && !rs_.Eof(); ++i)
            rs_.Siguiente();
    } else if (leidos_ > 0) {
        rs_.Siguiente();
    }
    eof_ = rs_.Eof();
    if (eof_) return;
    convierte_(rs_, actual_);
    ++leidos_;
}

void CursorRenglones::Siguiente() {
    // At the end nothing moves.
    if (!Eof()) Avanza();
}

void CursorRenglones::Situa(const QString& cuenta) {
    const QString c = cuenta.trimmed();
    // The cursor only moves forward. Asking for an account not beyond the previous request reopens
    // the query from it, padded to 12: after Situa("2"), Situa("1") reopens from "1", while
    // Situa("3") just reads on.
    if (!pedida_.isEmpty() && c <= pedida_) AbreDesde(c.leftJustified(12));
    pedida_ = c;
    // Stops on the first line whose account is not below c in string order, or at the end.
    while (!Eof() && actual_.cuenta < c)
        Siguiente();
}
