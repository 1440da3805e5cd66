#include "entries/ABMAsiento.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/SentenciaSQL.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include <QStringList>

namespace {

// Columns of one statement and their values, in the order they are added; the values are bound.
struct Columnas {
    // Each adder appends its value before its name, so the i-th name always matches the i-th bound
    // value and "?" marker.
    QStringList nombres;
    ValoresSQL valores;
    Columnas& Texto(const QString& columna, const QString& v) {
        valores.Texto(v);
        return Nombre(columna);
    }
    Columnas& Monto(const QString& columna, const Importe& v) {
        valores.Monto(v);
        return Nombre(columna);
    }
    Columnas& Numero(const QString& columna, double v) {
        valores.Numero(v);
        return Nombre(columna);
    }
    Columnas& Dia(const QString& columna, Fecha v) {
        valores.Dia(v);
        return Nombre(columna);
    }
    Columnas& Momento(const QString& columna, Fecha v) {
        valores.Momento(v);
        return Nombre(columna);
    }
    Columnas& Nulo(const QString& columna) {
        valores.Nulo();
        return Nombre(columna);
    }
    // Names CUENTA and DH give " INSERT INTO T (CUENTA,DH) VALUES (?,?)", with one marker per
    // name.
    QString Insert(const QString& tabla) const {
        return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
               QStringLiteral(") VALUES (") + QStringList(nombres.size(), QStringLiteral("?")).join(u',') +
               u')';
    }
    // Names A and B give " UPDATE T SET A=?,B=?". The WHERE clause is appended afterwards, and its
    // values are added to the same ValoresSQL after the SET values, so the markers stay in order.
    QString Update(const QString& tabla) const {
        return QStringLiteral(" UPDATE ") + tabla + QStringLiteral(" SET ") +
               nombres.join(QStringLiteral("=?,")) + QStringLiteral("=?");
    }

private:
    Columnas& Nombre(const QString& columna) {
        nombres << columna;
        return *this;
    }
};

bool EsVelk() {
    // The variant code is trimmed but compared case-sensitively.
    return Sesion().Parametros.CodigoVariante.trimmed() == u"VELK";
}

// The columns the line routines write, in the order of the insert.
void ColumnasRenglon(Columnas& k, const RegistroAsiento& r, const FamiliaAsiento& f, bool alta) {
    // Each text is cut to its column width, e.g. 12 characters for CUENTA and 2 for CODIGO, before
    // binding.
    k.Texto(QStringLiteral("CUENTA"), r.CUENTA.left(12));
    k.Texto(QStringLiteral("CCOSTO"), r.CCOSTO.left(12));
    k.Texto(QStringLiteral("ANEGOC"), r.ANEGOC.left(12));
    k.Texto(QStringLiteral("CODIGO"), r.CODIGO.left(2));
    k.Texto(QStringLiteral("CASA"), r.CASA.left(4));
    k.Texto(QStringLiteral("NUMERO"), r.NUMERO.left(8));
    k.Texto(QStringLiteral("DH"), r.DH.left(1));
    k.Monto(QStringLiteral("IMPLOCAL"), r.IMPLOCAL);
    k.Monto(QStringLiteral("IMPEXTR"), r.IMPEXTR);
    k.Monto(QStringLiteral("IMPSLOCAL"), r.IMPSLOCAL);
    k.Monto(QStringLiteral("IMPSEXTR"), r.IMPSEXTR);
    k.Numero(QStringLiteral("COTIZACION"), r.COTIZACION);
    k.Texto(QStringLiteral("CONCEPTO"), r.CONCEPTO.left(30));
    // Only families flagged libros carry the voucher and tax columns; for the others these columns
    // are not named at all.
    if (f.libros) {
        k.Texto(QStringLiteral("LETRA"), r.LETRA.left(1));
        k.Monto(QStringLiteral("IMPORTE"), r.IMPORTE);
        k.Dia(QStringLiteral("FECHAMOV"), r.FECHAMOV);
        k.Texto(QStringLiteral("SUBDIARIO"), r.SUBDIARIO.left(12));
        // Tax detail belongs to a subledger voucher; without one it is not kept.
        const bool impuestos = !r.SUBDIARIO.trimmed().isEmpty();
        const std::pair<const char*, const Importe*> montos[] = {
            {"NETOGRAVADO", &r.NETOGRAVADO}, {"NOGRAVADO", &r.NOGRAVADO},
            {"IMPINTERNO", &r.IMPINTERNO},   {"IVA", &r.IVA},
            {"IVANOINS", &r.IVANOINS},       {"PRECIVA", &r.PRECIVA},
            {"PERCIBTOS", &r.PERCIBTOS},     {"RETIVA", &r.RETIVA}};
        // With no subledger, each of the eight tax amounts is bound as NULL instead of its value,
        // and so are FECEMISION and TASAIVA below.
        for (const auto& [columna, monto] : montos)
            impuestos ? k.Monto(QString::fromLatin1(columna), *monto) : k.Nulo(QString::fromLatin1(columna));
        impuestos ? k.Dia(QStringLiteral("FECEMISION"), r.FECEMISION) : k.Nulo(QStringLiteral("FECEMISION"));
        impuestos ? k.Numero(QStringLiteral("TASAIVA"), r.TASAIVA) : k.Nulo(QStringLiteral("TASAIVA"));
        // The VELK variant adds four extra pairs, CODIGO1/NUMERO1 through CODIGO4/NUMERO4.
        if (EsVelk())
            for (int i = 0; i < 4; ++i) {
                const QString n = QString::number(i + 1);
                k.Texto(QStringLiteral("CODIGO") + n, r.CODIGOS[i].left(2));
                k.Texto(QStringLiteral("NUMERO") + n, r.NUMEROS[i].left(8));
            }
    }
    k.Dia(QStringLiteral("FAJUSTE"), r.FAJUSTE);
    // The creation stamp is written only on insert, so an update keeps the stored FECALTA and
    // USUARIO.
    if (alta) {
        k.Momento(QStringLiteral("FECALTA"), r.FECALTA);
        k.Texto(QStringLiteral("USUARIO"), r.USUARIO.left(8));
    }
    k.Momento(QStringLiteral("FECMODI"), r.FECMODI);
    k.Texto(QStringLiteral("USRMODI"), r.USRMODI.left(8));
}

// The header columns both the insert and the update write.
void ColumnasCabecera(Columnas& k, const RegistroAsiento& r) {
    // The header's own voucher fields (the C-suffixed members) go to the header table's CODIGO,
    // CASA and NUMERO columns.
    k.Texto(QStringLiteral("CODIGO"), r.CODIGOC.left(2));
    k.Texto(QStringLiteral("CASA"), r.CASAC.left(4));
    k.Texto(QStringLiteral("NUMERO"), r.NUMEROC.left(8));
    k.Texto(QStringLiteral("TEXTO"), r.TEXTO.left(50));
    k.Texto(QStringLiteral("CODTEXT"), r.CODTEXT.left(3));
    k.Texto(QStringLiteral("REVERSION"), r.REVERSION.left(1));
}

// The key of an entry (and of one line when `rng` is given) as markers and their values.
QString DondeAsiento(ValoresSQL& v, Fecha fecha, const QString& asiento, const QString* rng = nullptr) {
    // The date goes through DiaDesde, not Dia, and the key is trimmed; values are appended in
    // marker order, after any already held, e.g. the SET values of an update.
    v.DiaDesde(fecha).Cadena(asiento.trimmed());
    if (!rng) return QStringLiteral(" WHERE FECHA = ? AND ASIENTO = ?");
    v.Cadena(rng->trimmed());
    return QStringLiteral(" WHERE FECHA = ? AND ASIENTO = ? AND RNG = ?");
}

QString Operacion(const QString& operacion) {
    // " i " becomes "I", so the operation letter is matched regardless of case and spaces.
    return operacion.trimmed().toUpper();
}

} // namespace

// Builds literal text from the connection's configuration instead of markers, for EjecutaSQL,
// which takes no bound values.
QString CondicionAsiento(Fecha fecha, const QString& asiento, const Conexion& cn) {
    return QStringLiteral(" WHERE FECHA = ") + FechaSQLDesde(fecha, cn.Config()) +
           QStringLiteral(" AND ASIENTO = ") + CadenaSQL(asiento.trimmed(), cn.Config());
}

QString CondicionRenglon(Fecha fecha, const QString& asiento, const QString& rng, const Conexion& cn) {
    return CondicionAsiento(fecha, asiento, cn) + QStringLiteral(" AND RNG = ") +
           CadenaSQL(rng.trimmed(), cn.Config());
}

void LimpiaCabecera(RegistroAsiento& r) {
    // Only header fields are cleared; the key (FECHA, ASIENTO) and line fields stay.
    r.CODIGOC = r.CASAC = r.NUMEROC = r.TEXTO = r.CODTEXT = r.REVERSION = r.REPETICION = r.ORIGEN = r.LETRAC =
        r.CLTEPROV = r.USUARIOC = r.USRMODIC = QString();
    r.FECHAMOVC = r.FECALTAC = r.FECMODIC = 0;
}

void LimpiaRenglon(RegistroAsiento& r) {
    // The record is rebuilt from a default one, so RNG and every line field return to their
    // default values while the key and header fields are copied back.
    RegistroAsiento limpio;
    // The header part and the key survive.
    limpio.Operacion = r.Operacion;
    limpio.FECHA = r.FECHA;
    limpio.ASIENTO = r.ASIENTO;
    limpio.CODIGOC = r.CODIGOC;
    limpio.CASAC = r.CASAC;
    limpio.NUMEROC = r.NUMEROC;
    limpio.TEXTO = r.TEXTO;
    limpio.CODTEXT = r.CODTEXT;
    limpio.REVERSION = r.REVERSION;
    limpio.REPETICION = r.REPETICION;
    limpio.ORIGEN = r.ORIGEN;
    limpio.FECHAMOVC = r.FECHAMOVC;
    limpio.LETRAC = r.LETRAC;
    limpio.CLTEPROV = r.CLTEPROV;
    limpio.FECALTAC = r.FECALTAC;
    limpio.USUARIOC = r.USUARIOC;
    limpio.FECMODIC = r.FECMODIC;
    limpio.USRMODIC = r.USRMODIC;
    r = limpio;
}

bool ABMCabeceraAsiento(Conexion& cn, Recordset& rs, const QString& operacion, RegistroAsiento& r,
                        const QString& tablaCabecera) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaCabecera);
    // The name must match the family's header table, ignoring case and surrounding spaces; passing
    // the same family's line table returns false.
    if (!f || f->cabecera.compare(tablaCabecera.trimmed(), Qt::CaseInsensitive) != 0) return false;
    const QString tabla = f->cabecera;
    const QString op = Operacion(operacion);
    if (op == u"L") {
        LimpiaCabecera(r);
        return true;
    }
    if (op == u"I") {
        // If NumeroLibre rejects the number, nothing is written and the call returns false.
        if (!NumeroLibre(cn, r.FECHA, r.ASIENTO, tabla)) return false;
        Columnas k;
        k.Dia(QStringLiteral("FECHA"), r.FECHA);
        k.Texto(QStringLiteral("ASIENTO"), r.ASIENTO.trimmed().left(6));
        ColumnasCabecera(k, r);
        k.Texto(QStringLiteral("REPETICION"), r.REPETICION.left(2));
        k.Texto(QStringLiteral("ORIGEN"), r.ORIGEN.left(2));
        k.Dia(QStringLiteral("FECHAMOV"), r.FECHAMOVC);
        k.Texto(QStringLiteral("LETRA"), r.LETRAC.left(1));
        k.Texto(QStringLiteral("CLTEPROV"), r.CLTEPROV.left(7));
        k.Momento(QStringLiteral("FECALTA"), r.FECALTAC);
        k.Texto(QStringLiteral("USUARIO"), r.USUARIOC.left(8));
        // A new header gets its creation time and user as its last modification too.
        k.Momento(QStringLiteral("FECMODI"), r.FECALTAC);
        k.Texto(QStringLiteral("USRMODI"), r.USUARIOC.left(8));
        k.Nulo(QStringLiteral("FILLER"));
        return EjecutaSentencia(k.Insert(tabla), k.valores, cn, true,
                                QStringLiteral("Graba Cabecera Asiento"));
    }
    if (op == u"U") {
        Columnas k;
        ColumnasCabecera(k, r);
        k.Momento(QStringLiteral("FECMODI"), r.FECMODIC);
        k.Texto(QStringLiteral("USRMODI"), r.USRMODIC.left(8));
        k.Texto(QStringLiteral("REPETICION"), r.REPETICION.left(2));
        // The key columns are not rewritten; they only select the row. REPETICION is the one
        // header field beyond ColumnasCabecera that an update changes.
        const QString sql = k.Update(tabla) + DondeAsiento(k.valores, r.FECHA, r.ASIENTO);
        return EjecutaSentencia(sql, k.valores, cn, true, QStringLiteral("Actualiza Cabecera Asiento"));
    }
    if (op == u"R") {
        ValoresSQL v;
        return AbreRecordset(
            rs, QStringLiteral("SELECT * FROM ") + tabla + DondeAsiento(v, r.FECHA, r.ASIENTO), v, cn);
    }
    // The delete prefix comes from the product's configuration, followed by the table and the
    // literal key condition.
    if (op == u"D")
        return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla +
                              CondicionAsiento(r.FECHA, r.ASIENTO, cn),
                          cn, true, QStringLiteral("Elimina Cabecera Asiento"));
    return false;
}

bool ABMRenglonAsiento(Conexion& cn, Recordset& rs, const QString& operacion, RegistroAsiento& r,
                       const QString& tablaRenglones) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f || f->renglones.compare(tablaRenglones.trimmed(), Qt::CaseInsensitive) != 0) return false;
    const QString tabla = f->renglones;
    const QString op = Operacion(operacion);
    // The trimmed number is used in messages and the insert; the update and read pass r.RNG, which
    // DondeAsiento trims itself.
    const QString rng = r.RNG.trimmed();
    if (op == u"L") {
        LimpiaRenglon(r);
        return true;
    }
    // DH must be exactly "D" or "H", with no trimming or case folding; otherwise an error message
    // is shown and nothing reaches the database.
    if ((op == u"I" || op == u"U") && r.DH != u"D" && r.DH != u"H") {
        Sesion().Port().Mensaje(
            QStringLiteral("Debe/Haber inválido: ") + r.DH, Icono::Error,
            (op == u"I" ? QStringLiteral("Graba Renglón ") : QStringLiteral("Actualiza Renglón Asiento ")) +
                rng);
        return false;
    }
    // All 13 amounts are checked on both insert and update, including the tax amounts a family
    // without libros does not write.
    if ((op == u"I" || op == u"U") &&
        !ImportesGrabables(cn,
                           {r.IMPLOCAL, r.IMPEXTR, r.IMPSLOCAL, r.IMPSEXTR, r.IMPORTE, r.NETOGRAVADO,
                            r.NOGRAVADO, r.IMPINTERNO, r.IVA, r.IVANOINS, r.PRECIVA, r.PERCIBTOS, r.RETIVA},
                           QStringLiteral("Graba Renglón ") + rng))
        return false;
    if (op == u"I") {
        Columnas k;
        k.Dia(QStringLiteral("FECHA"), r.FECHA);
        k.Texto(QStringLiteral("ASIENTO"), r.ASIENTO.trimmed().left(6));
        // The line number is cut to 4 characters.
        k.Texto(QStringLiteral("RNG"), rng.left(4));
        ColumnasRenglon(k, r, *f, true);
        return EjecutaSentencia(k.Insert(tabla), k.valores, cn, true, QStringLiteral("Graba Renglón ") + rng);
    }
    if (op == u"U") {
        Columnas k;
        // alta false leaves out FECALTA and USUARIO, so the stored creation stamp survives.
        ColumnasRenglon(k, r, *f, false);
        const QString sql = k.Update(tabla) + DondeAsiento(k.valores, r.FECHA, r.ASIENTO, &r.RNG);
        return EjecutaSentencia(sql, k.valores, cn, true, QStringLiteral("Actualiza Renglón Asiento ") + rng);
    }
    if (op == u"R") {
        ValoresSQL v;
        return AbreRecordset(
            rs, QStringLiteral("SELECT * FROM ") + tabla + DondeAsiento(v, r.FECHA, r.ASIENTO, &r.RNG), v,
            cn);
    }
    if (op == u"D")
        return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla +
                              CondicionRenglon(r.FECHA, r.ASIENTO, r.RNG, cn),
                          cn, true, QStringLiteral("Elimina Renglón ") + rng);
    return false;
}

void LeeCabeceraAsiento(const Recordset& rs, RegistroAsiento& r) {
    // Fills the key and the C-suffixed header fields from the header table's columns; line fields
    // are left as they were.
    r.FECHA = rs.FechaDe(QStringLiteral("FECHA"));
    r.ASIENTO = rs.Texto(QStringLiteral("ASIENTO"));
    r.CODIGOC = rs.Texto(QStringLiteral("CODIGO"));
    r.CASAC = rs.Texto(QStringLiteral("CASA"));
    r.NUMEROC = rs.Texto(QStringLiteral("NUMERO"));
    r.TEXTO = rs.Texto(QStringLiteral("TEXTO"));
    r.CODTEXT = rs.Texto(QStringLiteral("CODTEXT"));
    r.REVERSION = rs.Texto(QStringLiteral("REVERSION"));
    r.REPETICION = rs.Texto(QStringLiteral("REPETICION"));
    r.ORIGEN = rs.Texto(QStringLiteral("ORIGEN"));
    r.FECHAMOVC = rs.FechaDe(QStringLiteral("FECHAMOV"));
    r.LETRAC = rs.Texto(QStringLiteral("LETRA"));
    r.CLTEPROV = rs.Texto(QStringLiteral("CLTEPROV"));
    r.FECALTAC = rs.FechaDe(QStringLiteral("FECALTA"));
    r.USUARIOC = rs.Texto(QStringLiteral("USUARIO"));
    r.FECMODIC = rs.FechaDe(QStringLiteral("FECMODI"));
    r.USRMODIC = rs.Texto(QStringLiteral("USRMODI"));
}

void LeeRenglonAsiento(const Recordset& rs, RegistroAsiento& r) {
    // Reads every line column, including the tax and VELK columns, whatever the family or variant.
    r.FECHA = rs.FechaDe(QStringLiteral("FECHA"));
    r.ASIENTO = rs.Texto(QStringLiteral("ASIENTO"));
    r.RNG = rs.Texto(QStringLiteral("RNG"));
    r.CUENTA = rs.Texto(QStringLiteral("CUENTA"));
    r.CCOSTO = rs.Texto(QStringLiteral("CCOSTO"));
    r.ANEGOC = rs.Texto(QStringLiteral("ANEGOC"));
    r.SUBDIARIO = rs.Texto(QStringLiteral("SUBDIARIO"));
    r.CODIGO = rs.Texto(QStringLiteral("CODIGO"));
    r.CASA = rs.Texto(QStringLiteral("CASA"));
    r.NUMERO = rs.Texto(QStringLiteral("NUMERO"));
    r.DH = rs.Texto(QStringLiteral("DH"));
    r.IMPLOCAL = rs.ImporteDe(QStringLiteral("IMPLOCAL"));
    r.IMPEXTR = rs.ImporteDe(QStringLiteral("IMPEXTR"));
    r.IMPSLOCAL = rs.ImporteDe(QStringLiteral("IMPSLOCAL"));
    r.IMPSEXTR = rs.ImporteDe(QStringLiteral("IMPSEXTR"));
    r.COTIZACION = rs.Numero(QStringLiteral("COTIZACION"));
    r.CONCEPTO = rs.Texto(QStringLiteral("CONCEPTO"));
    r.LETRA = rs.Texto(QStringLiteral("LETRA"));
    r.FECHAMOV = rs.FechaDe(QStringLiteral("FECHAMOV"));
    r.IMPORTE = rs.ImporteDe(QStringLiteral("IMPORTE"));
    r.NETOGRAVADO = rs.ImporteDe(QStringLiteral("NETOGRAVADO"));
    r.NOGRAVADO = rs.ImporteDe(QStringLiteral("NOGRAVADO"));
    r.IMPINTERNO = rs.ImporteDe(QStringLiteral("IMPINTERNO"));
    r.IVA = rs.ImporteDe(QStringLiteral("IVA"));
    r.IVANOINS = rs.ImporteDe(QStringLiteral("IVANOINS"));
    r.PRECIVA = rs.ImporteDe(QStringLiteral("PRECIVA"));
    r.PERCIBTOS = rs.ImporteDe(QStringLiteral("PERCIBTOS"));
    r.RETIVA = rs.ImporteDe(QStringLiteral("RETIVA"));
    r.TASAIVA = rs.Numero(QStringLiteral("TASAIVA"));
    r.FECEMISION = rs.FechaDe(QStringLiteral("FECEMISION"));
    r.FAJUSTE = rs.FechaDe(QStringLiteral("FAJUSTE"));
    r.FECALTA = rs.FechaDe(QStringLiteral("FECALTA"));
    r.USUARIO = rs.Texto(QStringLiteral("USUARIO"));
    r.FECMODI = rs.FechaDe(QStringLiteral("FECMODI"));
    r.USRMODI = rs.Texto(QStringLiteral("USRMODI"));
    // CODIGO1..CODIGO4 and NUMERO1..NUMERO4 fill slots 0 to 3.
    for (int i = 0; i < 4; ++i) {
        r.CODIGOS[i] = rs.Texto(QStringLiteral("CODIGO") + QString::number(i + 1));
        r.NUMEROS[i] = rs.Texto(QStringLiteral("NUMERO") + QString::number(i + 1));
    }
}
