/*
 * Maps a BIENES row onto a RegistroBien through one table of columns, kColumnas, so that reading,
 * blanking, insert and update all walk the same list and stay in step. Each entry pairs a column
 * name with a member pointer held in a variant, and std::visit picks the handling per type: padded
 * text, Importe, or a double that is either a number or a day number. ProcesaBien dispatches on
 * the record's operation letter. It reads through CopiaFila, clears through NuevoRegistroBien, and
 * writes through SentenciaBien after every amount passes ImportesGrabables. The session setting
 * AmortizacionConAjuste decides whether the optional columns take part.
 */
#include "assets/RegistroBien.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include <QStringList>

namespace {
using B = RegistroBien;
// The position of each entry fixes the column order of the INSERT and the order in which Importes
// checks amounts. Entries flagged calculada (the adjustment index, amortized units, NETORESUL*,
// VALORCIERRE*, AMACCIERRE* and AMORPERSAML*) are the ones ConCalculadas carries over from the
// stored row.
const ColumnaBien kColumnas[] = {
    {"NUMERO", &B::NUMERO, false, 14},
    {"DESCRIPCION", &B::DESCRIPCION, false, 50},
    {"DESCRIPCIONA", &B::DESCRIPCIONA, false, 50},
    {"RESPONSABLE", &B::RESPONSABLE, false, 6},
    {"CENTROCOSTOS", &B::CENTROCOSTOS, false, 6},
    {"UBICACION", &B::UBICACION, false, 6},
    {"CODIGOBARRAS", &B::CODIGOBARRAS, false, 13},
    {"FECHAINCORPC", &B::FECHAINCORPC, true},
    {"MONEDAC", &B::MONEDAC, false, 1},
    {"COSTOORIGMLC", &B::COSTOORIGMLC},
    {"COSTOORIGMEC", &B::COSTOORIGMEC},
    {"FECHAREVTECC", &B::FECHAREVTECC, true},
    {"MONEDAREVTECC", &B::MONEDAREVTECC, false, 1},
    {"COSTOREVTECMLC", &B::COSTOREVTECMLC},
    {"COSTOREVTECMEC", &B::COSTOREVTECMEC},
    {"TIPOVIDAUTILC", &B::TIPOVIDAUTILC, false, 1},
    {"UNIDVIDAUTILC", &B::UNIDVIDAUTILC},
    {"UNIDTRANSCC", &B::UNIDTRANSCC},
    {"METODOAMC", &B::METODOAMC, false, 1},
    {"VALORACTANTC", &B::VALORACTANTC},
    {"VALORACTACTC", &B::VALORACTACTC},
    {"AMORTPERMLC", &B::AMORTPERMLC},
    {"AMORTPERMEC", &B::AMORTPERMEC},
    {"AMORTACUMMLC", &B::AMORTACUMMLC},
    {"AMORTACUMMEC", &B::AMORTACUMMEC},
    {"FECHABAJAC", &B::FECHABAJAC, true},
    {"INDICEAJUSTEC", &B::INDICEAJUSTEC, false, 0, false, true},
    {"UNIDAMORTC", &B::UNIDAMORTC, false, 0, false, true},
    {"FECHAAMORTC", &B::FECHAAMORTC, true},
    {"FECHAINCORPI", &B::FECHAINCORPI, true},
    {"MONEDAI", &B::MONEDAI, false, 1},
    {"COSTOORIGMLI", &B::COSTOORIGMLI},
    {"FECHAREVTECI", &B::FECHAREVTECI, true},
    {"MONEDAREVTECI", &B::MONEDAREVTECI, false, 1},
    {"COSTOREVTECI", &B::COSTOREVTECI},
    {"TIPOVIDAUTILI", &B::TIPOVIDAUTILI, false, 1},
    {"UNIDVIDAUTILI", &B::UNIDVIDAUTILI},
    {"UNIDTRANSCI", &B::UNIDTRANSCI},
    {"METODOAMI", &B::METODOAMI, false, 1},
    {"VALORACTANTI", &B::VALORACTANTI},
    {"VALORACTACTI", &B::VALORACTACTI},
    {"AMORTPERMLI", &B::AMORTPERMLI},
    {"AMORTACUMMLI", &B::AMORTACUMMLI},
    {"FECHABAJAI", &B::FECHABAJAI, true},
    {"INDICEAJUSTEI", &B::INDICEAJUSTEI, false, 0, false, true},
    {"UNIDAMORTI", &B::UNIDAMORTI, false, 0, false, true},
    {"FECHAAMORTI", &B::FECHAAMORTI, true},
    {"VALORACANEAC", &B::VALORACANEAC},
    {"VALORACACEAC", &B::VALORACACEAC},
    {"AMEJANMLC", &B::AMEJANMLC},
    {"AMACANMLC", &B::AMACANMLC},
    {"AMEJANMEC", &B::AMEJANMEC},
    {"AMACANMEC", &B::AMACANMEC},
    {"VALORACANEAI", &B::VALORACANEAI},
    {"VALORACACEAI", &B::VALORACACEAI},
    {"AMEJANMLI", &B::AMEJANMLI},
    {"AMACANMLI", &B::AMACANMLI},
    {"POLIZA", &B::POLIZA, false, 8},
    {"AJUSTEAMACC", &B::AJUSTEAMACC},
    {"AJUSTEAMACI", &B::AJUSTEAMACI},
    {"NETORESULMLC", &B::NETORESULMLC, false, 0, false, true},
    {"NETORESULMEC", &B::NETORESULMEC, false, 0, false, true},
    {"NETORESULMLI", &B::NETORESULMLI, false, 0, false, true},
    {"VALORCIERREC", &B::VALORCIERREC, false, 0, false, true},
    {"VALORCIERREI", &B::VALORCIERREI, false, 0, false, true},
    {"AMACCIERREC", &B::AMACCIERREC, false, 0, false, true},
    {"AMACCIERREI", &B::AMACCIERREI, false, 0, false, true},
    {"FECHACOMAMC", &B::FECHACOMAMC, true},
    {"FECHACOMAMI", &B::FECHACOMAMI, true},
    {"COMPANIA", &B::COMPANIA, false, 3},
    {"COSTOS", &B::COSTOS, false, 12},
    {"FORMATOASTO", &B::FORMATOASTO, false, 6},
    {"AMORPERSAMLC", &B::AMORPERSAMLC, false, 0, true, true},
    {"AMORPERSAMLI", &B::AMORPERSAMLI, false, 0, true, true},
};

// Merges several lambdas into one overload set so that a single std::visit call can choose the
// branch by the member pointer's type.
template <class... F> struct Visitas : F... { using F::operator()...; };

// Optional columns are skipped when the company lacks them, so their members keep whatever the
// record already held. Texts are padded with spaces to their width, so "ABC" in a width-6 column
// becomes "ABC   ".
void CopiaFila(const Recordset& rs, RegistroBien& r, bool conAjuste) {
    for (const ColumnaBien& c : kColumnas) {
        if (c.opcional && !conAjuste) continue;
        const QString n = QLatin1String(c.nombre);
        std::visit(Visitas{[&](QString B::*m) { r.*m = rs.Texto(n).leftJustified(c.largo); },
                           [&](Importe B::*m) { r.*m = rs.ImporteDe(n); },
                           [&](double B::*m) { r.*m = c.fecha ? rs.FechaDe(n) : rs.Numero(n); }},
                   c.miembro);
    }
}

// Turns one member into an SQL literal. A date of 0 becomes NULL; for example, an asset with no
// FECHABAJAC writes FECHABAJAC=NULL rather than a date.
QString Literal(const ColumnaBien& c, const RegistroBien& r, const ConfiguracionBD& cfg) {
    return std::visit(Visitas{[&](QString B::*m) { return TextoSQL(r.*m, cfg); },
                              [&](Importe B::*m) { return ImporteSQL(r.*m); },
                              [&](double B::*m) {
                                  if (!c.fecha) return NumeroSQL(r.*m);
                                  return r.*m == 0 ? QStringLiteral("NULL") : FechaSQL(r.*m, cfg);
                              }},
                      c.miembro);
}

// Collects every amount in table order, the optional ones included, whatever conAjuste is.
std::vector<Importe> Importes(const RegistroBien& r) {
    std::vector<Importe> v;
    for (const ColumnaBien& c : kColumnas)
        if (auto m = std::get_if<Importe B::*>(&c.miembro)) v.push_back(r.**m);
    return v;
}
} // namespace

std::span<const ColumnaBien> ColumnasBien() {
    return kColumnas;
}

RegistroBien NuevoRegistroBien(const QString& operacion, const QString& numero) {
    RegistroBien r;
    for (const ColumnaBien& c : kColumnas)
        if (auto m = std::get_if<QString B::*>(&c.miembro)) r.** m = QString(c.largo, u' ');
    r.NUMERO = numero.leftJustified(14);
    r.Operacion = operacion;
    return r;
}

// The generic lambda handles all three member types. Any column marked calculada takes the stored
// value, so a save from the form cannot overwrite what the calculation wrote.
RegistroBien ConCalculadas(RegistroBien formulario, const RegistroBien& guardado) {
    for (const ColumnaBien& c : kColumnas)
        if (c.calculada) std::visit([&](auto m) { formulario.*m = guardado.*m; }, c.miembro);
    return formulario;
}

QString SentenciaBien(const RegistroBien& r, bool conAjuste, Conexion& cn) {
    const ConfiguracionBD& cfg = cn.Config();
    QStringList nombres, valores, asignaciones;
    for (const ColumnaBien& c : kColumnas) {
        const QString n = QLatin1String(c.nombre);
        // The literal is built for every column, even one that ends up in neither list.
        const QString v = Literal(c, r, cfg);
        if (!c.opcional || conAjuste) {
            nombres << n;
            valores << v;
        }
        // The calculation alone writes the optional columns.
        if (!c.opcional) asignaciones << n + u'=' + v;
    }
    // Only "I" gives an INSERT; any other letter gives the UPDATE. In the UPDATE the calculated
    // columns are still assigned, which is why GrabaBien-style callers pass the record through
    // ConCalculadas first.
    if (r.Operacion.trimmed() == u"I")
        return QStringLiteral(" INSERT INTO BIENES (") + nombres.join(u',') + QStringLiteral(") VALUES (") +
               valores.join(u',') + u')';
    return QStringLiteral(" UPDATE BIENES SET ") + asignaciones.join(u',') + QStringLiteral(" WHERE ") +
           IgualSQL(QStringLiteral("NUMERO"), r.NUMERO, cfg);
}

bool ProcesaBien(Recordset& rs, RegistroBien& r, bool conAjuste, Conexion& cn) {
    const QString op = r.Operacion.trimmed();
    // "R" only opens the recordset and then shares the copy step with "N" and "T". A failed query
    // stops here with false.
    if (op == u"R") {
        QString sql = QStringLiteral("SELECT * FROM BIENES WHERE ") +
                      IgualSQL(QStringLiteral("NUMERO"), r.NUMERO, cn.Config());
        if (!AbreRecordset(rs, sql, cn)) return false;
    }
    if (op == u"R" || op == u"N" || op == u"T") {
        // A closed recordset or one at its end yields false and leaves the record untouched.
        if (!rs.Abierto() || rs.Eof()) return false;
        CopiaFila(rs, r, conAjuste);
        return true;
    }
    if (op == u"L") {
        const QString operacion = r.Operacion;
        // Starts from a fresh record with the same operation, then copies back every text member,
        // NUMERO included. Only amounts, numbers and dates end up at their defaults.
        RegistroBien limpio = NuevoRegistroBien(operacion);
        for (const ColumnaBien& c : kColumnas)
            if (auto m = std::get_if<QString B::*>(&c.miembro)) limpio.** m = r.**m;
        r = limpio;
        return true;
    }
    // Letters other than the six known ones, after trimming, return false without touching the
    // database.
    if (op != u"I" && op != u"U") return false;
    const QString titulo = op == u"I" ? QStringLiteral("Graba Bien") : QStringLiteral("Actualiza Bien");
    // Each amount is checked on its own under the form title. The first rejected amount stops the
    // write before any SQL runs.
    for (const Importe& i : Importes(r))
        if (!ImportesGrabables(cn, {i}, titulo)) return false;
    return EjecutaSQL(SentenciaBien(r, conAjuste, cn), cn, true, titulo);
}

bool ProcesaBien(Recordset& rs, RegistroBien& r, Conexion& cn) {
    // Only the exact value "S" turns the optional columns on; anything else, empty included,
    // leaves them out.
    return ProcesaBien(rs, r, Sesion().Parametros.AmortizacionConAjuste == u"S", cn);
}
