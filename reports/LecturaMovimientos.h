#pragma once
#include "accounts/SeleccionCuentas.h"
#include "data/Fecha.h"
#include "data/Importe.h"
#include "data/LecturaAnticipada.h"
#include "data/Recordset.h"
#include "data/RegistroFijo.h"
#include "reports/OpcionesListado.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

class Conexion;

// The listings read set-wise: the chart once, the sums of every account in two grouped
// queries, the lines in one ordered scan with their entry's text joined. Every value reaches
// SQL through the literal builders.

struct CuentaPlan {
    QString numero; // right-trimmed
    QString nombre;
    QString moneda;    // CODMONEDA
    QString genccosto; // GENCCOSTO
    Importe salAjusAnt, salAjusAct, salEjerAnt;
};

// The chart of the side, in number order, with a look-up by number.
class PlanCuentas {
public:
    // Accounts between `desde` and `hasta` (padded bounds as RangoCuentas keeps them).
    void Lee(const LadoListado& lado, const QString& desde, const QString& hasta, Conexion& cn);
    const std::vector<CuentaPlan>& Cuentas() const { return cuentas_; }
    const CuentaPlan* Busca(const QString& numero) const;

private:
    std::vector<CuentaPlan> cuentas_;
    QHash<QString, qsizetype> indice_;
};

// Level titles: code padded to 12 -> title. Only codes whose first character is not below
// `primerCaracter` (blank admits all).
QHash<QString, QString> LeeTitulosNivel(const QString& prefijoTitulos, QChar primerCaracter, Conexion& cn);
// The two-character voucher codes of set `set` (1 or more).
QSet<QString> LeeSetComprobantes(int set, Conexion& cn);

struct CuentaGrupo {
    QString cuenta; // as stored in FUNCION, 12 characters
    QString moneda; // "L" local, anything else foreign
};
std::vector<CuentaGrupo> LeeGrupoCuentas(const QString& grupo, bool libros, Conexion& cn);
// The groups of the side for the form's choice: code (CLAVE 6-7) and the first row's FUNCION 1-15.
std::vector<std::pair<QString, QString>> GruposDeCuentas(bool libros, Conexion& cn);

// An account's previous balance (all lines up to the day before the period) and its period
// debits and credits (lines within the period and the voucher set, entries not beginning with
// "(" or "{"), in both currencies.
struct SumasCuenta {
    Importe anteriorLocal, anteriorExtr;
    Importe debeLocal, haberLocal, debeExtr, haberExtr;
    // Adds amounts of the period to the debits or the credits: one rule for a grouped row and
    // for a line.
    void SumaAlPeriodo(const QString& dh, const Importe& local, const Importe& extranjero);
};

struct FiltroRenglones {
    QString desde, hasta;       // account bounds, padded
    Fecha fechaDesde = 0;       // 0: no lower bound
    Fecha fechaHasta = 0;       // 0: no upper bound
    QSet<QString> comprobantes; // empty: every voucher code
};

// One grouped query for the previous balances and, with `periodo`, one for the period: accounts
// without lines are absent. A statement that fails ends the program, as every read of the books
// does.
void LeeSumasCuentas(const LadoListado& lado, const FiltroRenglones& f, Conexion& cn,
                     QHash<QString, SumasCuenta>& sumas, bool periodo = true);

struct RenglonMovimiento {
    Fecha fecha = 0;
    QString asiento, cuenta, ccosto, codigo, numero, dh, concepto;
    QString texto; // the entry's header text
    Importe local, extranjero;
};

// The entries' texts by date and entry number, for the lines of a scan. A whole day with a
// number of up to six digits (every entry in practice) is looked up by one integer; any other
// by its text.
class TextosAsientos {
public:
    void Agrega(Fecha fecha, const QString& asiento, const QString& texto);
    QString Texto(Fecha fecha, const QString& asiento) const;

private:
    static std::optional<qint64> Clave(Fecha fecha, QStringView asiento);
    QHash<qint64, QString> porClave_;
    QHash<std::pair<Fecha, QString>, QString> otros_;
};

// An ordered scan of entry lines with their entry's text. Kinds 2 to 6 order by account,
// date, entry and line; the journal by date, entry and line. The texts of the period's entries
// are read once: joined to every line they cost more than the rest of the line. Outside a transaction the
// lines are read ahead on a connection of their own (a transaction's own changes are seen only on its
// connection).
class CursorRenglones {
public:
    CursorRenglones(Conexion& cn, const LadoListado& lado, FiltroRenglones filtro, bool porCuenta)
        : cn_(cn), lado_(lado), filtro_(std::move(filtro)), porCuenta_(porCuenta) {}
    // The journal's entry-number range ("Hasta" blank: no upper bound).
    void RangoAsientos(const QString& desde, const QString& hasta);
    // Starts the scan; its first line is waited for only when asked.
    void Abre();
    bool Eof();
    const RenglonMovimiento& Actual() {
        Llega();
        return actual_;
    }
    void Siguiente();
    // By account: leaves the scan at the first line of `cuenta` (or past it). Accounts asked
    // in number order read the scan once; an account asked again, or below the scan's position,
    // opens it again from there.
    void Situa(const QString& cuenta);

private:
    void AbreDesde(const QString& cuenta);
    QString CondicionAsientos(const QString& campo) const;
    void LeeTextos(TextosAsientos& textos);
    void Llega();
    void Avanza();
    Conexion& cn_;
    const LadoListado& lado_;
    FiltroRenglones filtro_;
    bool porCuenta_;
    QString asientoDesde_, asientoHasta_;
    QString sql_;
    std::unique_ptr<LecturaAnticipada<RenglonMovimiento>> lectura_;
    Recordset rs_; // the scan read here, when not ahead
    qint64 leidos_ = 0;
    bool primera_ = false; // opened, its first line not yet taken
    bool eof_ = true;
    RenglonMovimiento actual_;
    QString pedida_;
    // The conversion of a row, which takes its text from the period's entry texts.
    LecturaAnticipada<RenglonMovimiento>::Convierte convierte_;
};
