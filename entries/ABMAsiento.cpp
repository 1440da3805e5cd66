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
#include <QStringList>

namespace {

// Columns of one statement and their values, in the order they are added; the values are bound.
struct Columnas {
    QStringList nombres;
    ValoresSQL valores;
    ValoresSQL& operator<<(const QString& columna) {
        nombres << columna;
        return valores;
    }
    QString Insert(const QString& tabla) const {
        return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
               QStringLiteral(") VALUES (") + QStringList(nombres.size(), QStringLiteral("?")).join(u',') +
               u')';
    }
    QString Update(const QString& tabla) const {
        return QStringLiteral(" UPDATE ") + tabla + QStringLiteral(" SET ") +
               nombres.join(QStringLiteral("=?,")) + QStringLiteral("=?");
    }
};

bool EsVelk() {
    return Sesion().Parametros.CodigoVariante.trimmed() == u"VELK";
}

// The columns the line routines write, in the order of the insert.
void ColumnasRenglon(Columnas& k, const RegistroAsiento& r, const FamiliaAsiento& f, bool alta) {
    k << QStringLiteral("CUENTA");
    k.valores.Texto(r.CUENTA.left(12));
    k << QStringLiteral("CCOSTO");
    k.valores.Texto(r.CCOSTO.left(12));
    k << QStringLiteral("ANEGOC");
    k.valores.Texto(r.ANEGOC.left(12));
    k << QStringLiteral("CODIGO");
    k.valores.Texto(r.CODIGO.left(2));
    k << QStringLiteral("CASA");
    k.valores.Texto(r.CASA.left(4));
    k << QStringLiteral("NUMERO");
    k.valores.Texto(r.NUMERO.left(8));
    k << QStringLiteral("DH");
    k.valores.Texto(r.DH.left(1));
    k << QStringLiteral("IMPLOCAL");
    k.valores.Monto(r.IMPLOCAL);
    k << QStringLiteral("IMPEXTR");
    k.valores.Monto(r.IMPEXTR);
    k << QStringLiteral("IMPSLOCAL");
    k.valores.Monto(r.IMPSLOCAL);
    k << QStringLiteral("IMPSEXTR");
    k.valores.Monto(r.IMPSEXTR);
    k << QStringLiteral("COTIZACION");
    k.valores.Numero(r.COTIZACION);
    k << QStringLiteral("CONCEPTO");
    k.valores.Texto(r.CONCEPTO.left(30));
    if (f.libros) {
        k << QStringLiteral("LETRA");
        k.valores.Texto(r.LETRA.left(1));
        k << QStringLiteral("IMPORTE");
        k.valores.Monto(r.IMPORTE);
        k << QStringLiteral("FECHAMOV");
        k.valores.Dia(r.FECHAMOV);
        k << QStringLiteral("SUBDIARIO");
        k.valores.Texto(r.SUBDIARIO.left(12));
        // Tax detail belongs to a subledger voucher; without one it is not kept.
        const bool impuestos = !r.SUBDIARIO.trimmed().isEmpty();
        const std::pair<const char*, const Importe*> montos[] = {
            {"NETOGRAVADO", &r.NETOGRAVADO}, {"NOGRAVADO", &r.NOGRAVADO},
            {"IMPINTERNO", &r.IMPINTERNO},   {"IVA", &r.IVA},
            {"IVANOINS", &r.IVANOINS},       {"PRECIVA", &r.PRECIVA},
            {"PERCIBTOS", &r.PERCIBTOS},     {"RETIVA", &r.RETIVA}};
        for (const auto& [columna, monto] : montos) {
            k << QString::fromLatin1(columna);
            impuestos ? k.valores.Monto(*monto) : k.valores.Nulo();
        }
        k << QStringLiteral("FECEMISION");
        impuestos ? k.valores.Dia(r.FECEMISION) : k.valores.Nulo();
        k << QStringLiteral("TASAIVA");
        impuestos ? k.valores.Numero(r.TASAIVA) : k.valores.Nulo();
        if (EsVelk())
            for (int i = 0; i < 4; ++i) {
                const QString n = QString::number(i + 1);
                k << QStringLiteral("CODIGO") + n;
                k.valores.Texto(r.CODIGOS[i].left(2));
                k << QStringLiteral("NUMERO") + n;
                k.valores.Texto(r.NUMEROS[i].left(8));
            }
    }
    k << QStringLiteral("FAJUSTE");
    k.valores.Dia(r.FAJUSTE);
    if (alta) {
        k << QStringLiteral("FECALTA");
        k.valores.Momento(r.FECALTA);
        k << QStringLiteral("USUARIO");
        k.valores.Texto(r.USUARIO.left(8));
    }
    k << QStringLiteral("FECMODI");
    k.valores.Momento(r.FECMODI);
    k << QStringLiteral("USRMODI");
    k.valores.Texto(r.USRMODI.left(8));
}

// The header columns both the insert and the update write.
void ColumnasCabecera(Columnas& k, const RegistroAsiento& r) {
    k << QStringLiteral("CODIGO");
    k.valores.Texto(r.CODIGOC.left(2));
    k << QStringLiteral("CASA");
    k.valores.Texto(r.CASAC.left(4));
    k << QStringLiteral("NUMERO");
    k.valores.Texto(r.NUMEROC.left(8));
    k << QStringLiteral("TEXTO");
    k.valores.Texto(r.TEXTO.left(50));
    k << QStringLiteral("CODTEXT");
    k.valores.Texto(r.CODTEXT.left(3));
    k << QStringLiteral("REVERSION");
    k.valores.Texto(r.REVERSION.left(1));
}

// The key of an entry (and of one line when `rng` is given) as markers and their values.
QString DondeAsiento(ValoresSQL& v, Fecha fecha, const QString& asiento, const QString* rng = nullptr) {
    v.DiaDesde(fecha).Cadena(asiento.trimmed());
    if (!rng) return QStringLiteral(" WHERE FECHA = ? AND ASIENTO = ?");
    v.Cadena(rng->trimmed());
    return QStringLiteral(" WHERE FECHA = ? AND ASIENTO = ? AND RNG = ?");
}

QString Operacion(const QString& operacion) {
    return operacion.trimmed().toUpper();
}

} // namespace

QString CondicionAsiento(Fecha fecha, const QString& asiento, const Conexion& cn) {
    return QStringLiteral(" WHERE FECHA = ") + FechaSQLDesde(fecha, cn.Config()) +
           QStringLiteral(" AND ASIENTO = ") + CadenaSQL(asiento.trimmed(), cn.Config());
}

QString CondicionRenglon(Fecha fecha, const QString& asiento, const QString& rng, const Conexion& cn) {
    return CondicionAsiento(fecha, asiento, cn) + QStringLiteral(" AND RNG = ") +
           CadenaSQL(rng.trimmed(), cn.Config());
}

void LimpiaCabecera(RegistroAsiento& r) {
    r.CODIGOC = r.CASAC = r.NUMEROC = r.TEXTO = r.CODTEXT = r.REVERSION = r.REPETICION = r.ORIGEN = r.LETRAC =
        r.CLTEPROV = r.USUARIOC = r.USRMODIC = QString();
    r.FECHAMOVC = r.FECALTAC = r.FECMODIC = 0;
}

void LimpiaRenglon(RegistroAsiento& r) {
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
    if (!f || f->cabecera.compare(tablaCabecera.trimmed(), Qt::CaseInsensitive) != 0) return false;
    const QString tabla = f->cabecera;
    const QString op = Operacion(operacion);
    if (op == u"L") {
        LimpiaCabecera(r);
        return true;
    }
    if (op == u"I") {
        Columnas k;
        k << QStringLiteral("FECHA");
        k.valores.Dia(r.FECHA);
        k << QStringLiteral("ASIENTO");
        k.valores.Texto(r.ASIENTO.trimmed().left(6));
        ColumnasCabecera(k, r);
        k << QStringLiteral("REPETICION");
        k.valores.Texto(r.REPETICION.left(2));
        k << QStringLiteral("ORIGEN");
        k.valores.Texto(r.ORIGEN.left(2));
        k << QStringLiteral("FECHAMOV");
        k.valores.Dia(r.FECHAMOVC);
        k << QStringLiteral("LETRA");
        k.valores.Texto(r.LETRAC.left(1));
        k << QStringLiteral("CLTEPROV");
        k.valores.Texto(r.CLTEPROV.left(7));
        k << QStringLiteral("FECALTA");
        k.valores.Momento(r.FECALTAC);
        k << QStringLiteral("USUARIO");
        k.valores.Texto(r.USUARIOC.left(8));
        k << QStringLiteral("FECMODI");
        k.valores.Momento(r.FECALTAC);
        k << QStringLiteral("USRMODI");
        k.valores.Texto(r.USUARIOC.left(8));
        k << QStringLiteral("FILLER");
        k.valores.Nulo();
        return EjecutaSentencia(k.Insert(tabla), k.valores, cn, true,
                                QStringLiteral("Graba Cabecera Asiento"));
    }
    if (op == u"U") {
        Columnas k;
        ColumnasCabecera(k, r);
        k << QStringLiteral("FECMODI");
        k.valores.Momento(r.FECMODIC);
        k << QStringLiteral("USRMODI");
        k.valores.Texto(r.USRMODIC.left(8));
        k << QStringLiteral("REPETICION");
        k.valores.Texto(r.REPETICION.left(2));
        const QString sql = k.Update(tabla) + DondeAsiento(k.valores, r.FECHA, r.ASIENTO);
        return EjecutaSentencia(sql, k.valores, cn, true, QStringLiteral("Actualiza Cabecera Asiento"));
    }
    if (op == u"R") {
        QString sql = QStringLiteral("SELECT * FROM ") + tabla + CondicionAsiento(r.FECHA, r.ASIENTO, cn);
        return AbreRecordset(rs, sql, cn);
    }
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
    const QString rng = r.RNG.trimmed();
    if (op == u"L") {
        LimpiaRenglon(r);
        return true;
    }
    if ((op == u"I" || op == u"U") && r.DH != u"D" && r.DH != u"H") {
        Sesion().Port().Mensaje(
            QStringLiteral("Debe/Haber inválido: ") + r.DH, Icono::Error,
            (op == u"I" ? QStringLiteral("Graba Renglón ") : QStringLiteral("Actualiza Renglón Asiento ")) +
                rng);
        return false;
    }
    if ((op == u"I" || op == u"U") &&
        !ImportesGrabables(cn,
                           {r.IMPLOCAL, r.IMPEXTR, r.IMPSLOCAL, r.IMPSEXTR, r.IMPORTE, r.NETOGRAVADO,
                            r.NOGRAVADO, r.IMPINTERNO, r.IVA, r.IVANOINS, r.PRECIVA, r.PERCIBTOS, r.RETIVA},
                           QStringLiteral("Graba Renglón ") + rng))
        return false;
    if (op == u"I") {
        Columnas k;
        k << QStringLiteral("FECHA");
        k.valores.Dia(r.FECHA);
        k << QStringLiteral("ASIENTO");
        k.valores.Texto(r.ASIENTO.trimmed().left(6));
        k << QStringLiteral("RNG");
        k.valores.Texto(rng.left(4));
        ColumnasRenglon(k, r, *f, true);
        return EjecutaSentencia(k.Insert(tabla), k.valores, cn, true, QStringLiteral("Graba Renglón ") + rng);
    }
    if (op == u"U") {
        Columnas k;
        ColumnasRenglon(k, r, *f, false);
        const QString sql = k.Update(tabla) + DondeAsiento(k.valores, r.FECHA, r.ASIENTO, &r.RNG);
        return EjecutaSentencia(sql, k.valores, cn, true, QStringLiteral("Actualiza Renglón Asiento ") + rng);
    }
    if (op == u"R") {
        QString sql =
            QStringLiteral("SELECT * FROM ") + tabla + CondicionRenglon(r.FECHA, r.ASIENTO, r.RNG, cn);
        return AbreRecordset(rs, sql, cn);
    }
    if (op == u"D")
        return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla +
                              CondicionRenglon(r.FECHA, r.ASIENTO, r.RNG, cn),
                          cn, true, QStringLiteral("Elimina Renglón ") + rng);
    return false;
}

void LeeCabeceraAsiento(const Recordset& rs, RegistroAsiento& r) {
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
    for (int i = 0; i < 4; ++i) {
        r.CODIGOS[i] = rs.Texto(QStringLiteral("CODIGO") + QString::number(i + 1));
        r.NUMEROS[i] = rs.Texto(QStringLiteral("NUMERO") + QString::number(i + 1));
    }
}
