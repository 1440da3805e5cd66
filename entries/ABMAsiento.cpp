#include "entries/ABMAsiento.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "entries/FamiliaAsiento.h"
#include <QStringList>

namespace {

// Column and value pairs of one statement, in the order they are added.
struct Columnas {
    QStringList nombres;
    QStringList valores;
    void Agrega(const QString& columna, const QString& valor) {
        nombres << columna;
        valores << valor;
    }
    QString Insert(const QString& tabla) const {
        return QStringLiteral(" INSERT INTO ") + tabla + QStringLiteral(" (") + nombres.join(u',') +
               QStringLiteral(") VALUES (") + valores.join(u',') + u')';
    }
    QString Update(const QString& tabla) const {
        QStringList asignaciones;
        for (qsizetype i = 0; i < nombres.size(); ++i)
            asignaciones << nombres[i] + u'=' + valores[i];
        return QStringLiteral(" UPDATE ") + tabla + QStringLiteral(" SET ") + asignaciones.join(u',');
    }
};

class Valores {
public:
    explicit Valores(const ConfiguracionBD& c) : c_(c) {}
    QString Texto(const QString& v, int largo) const { return TextoSQL(v.left(largo), c_); }
    QString Dia(Fecha f) const { return FechaSQL(f, c_); }
    QString Momento(Fecha f) const { return FechaHoraSQL(f, c_); }
    static QString Monto(const Importe& v) { return ImporteSQL(v); }
    static QString Tasa(double v) { return NumeroSQL(v); }

private:
    const ConfiguracionBD& c_;
};

const QString kNulo = QStringLiteral("NULL");

bool EsVelk() {
    return Sesion().Parametros.CodigoVariante.trimmed() == u"VELK";
}

// The columns the line routines write, in the order of the insert.
Columnas ColumnasRenglon(const RegistroAsiento& r, const FamiliaAsiento& f, const ConfiguracionBD& c,
                         bool alta) {
    const Valores v(c);
    Columnas k;
    k.Agrega(QStringLiteral("CUENTA"), v.Texto(r.CUENTA, 12));
    k.Agrega(QStringLiteral("CCOSTO"), v.Texto(r.CCOSTO, 12));
    k.Agrega(QStringLiteral("ANEGOC"), v.Texto(r.ANEGOC, 12));
    k.Agrega(QStringLiteral("CODIGO"), v.Texto(r.CODIGO, 2));
    k.Agrega(QStringLiteral("CASA"), v.Texto(r.CASA, 4));
    k.Agrega(QStringLiteral("NUMERO"), v.Texto(r.NUMERO, 8));
    k.Agrega(QStringLiteral("DH"), v.Texto(r.DH, 1));
    k.Agrega(QStringLiteral("IMPLOCAL"), v.Monto(r.IMPLOCAL));
    k.Agrega(QStringLiteral("IMPEXTR"), v.Monto(r.IMPEXTR));
    k.Agrega(QStringLiteral("IMPSLOCAL"), v.Monto(r.IMPSLOCAL));
    k.Agrega(QStringLiteral("IMPSEXTR"), v.Monto(r.IMPSEXTR));
    k.Agrega(QStringLiteral("COTIZACION"), v.Tasa(r.COTIZACION));
    k.Agrega(QStringLiteral("CONCEPTO"), v.Texto(r.CONCEPTO, 30));
    if (f.libros) {
        k.Agrega(QStringLiteral("LETRA"), v.Texto(r.LETRA, 1));
        k.Agrega(QStringLiteral("IMPORTE"), v.Monto(r.IMPORTE));
        k.Agrega(QStringLiteral("FECHAMOV"), v.Dia(r.FECHAMOV));
        k.Agrega(QStringLiteral("SUBDIARIO"), v.Texto(r.SUBDIARIO, 12));
        // Tax detail belongs to a subledger voucher; without one it is not kept.
        const bool impuestos = !r.SUBDIARIO.trimmed().isEmpty();
        auto monto = [&](const Importe& x) { return impuestos ? v.Monto(x) : kNulo; };
        k.Agrega(QStringLiteral("NETOGRAVADO"), monto(r.NETOGRAVADO));
        k.Agrega(QStringLiteral("NOGRAVADO"), monto(r.NOGRAVADO));
        k.Agrega(QStringLiteral("IMPINTERNO"), monto(r.IMPINTERNO));
        k.Agrega(QStringLiteral("IVA"), monto(r.IVA));
        k.Agrega(QStringLiteral("IVANOINS"), monto(r.IVANOINS));
        k.Agrega(QStringLiteral("PRECIVA"), monto(r.PRECIVA));
        k.Agrega(QStringLiteral("PERCIBTOS"), monto(r.PERCIBTOS));
        k.Agrega(QStringLiteral("RETIVA"), monto(r.RETIVA));
        k.Agrega(QStringLiteral("FECEMISION"), impuestos ? v.Dia(r.FECEMISION) : kNulo);
        k.Agrega(QStringLiteral("TASAIVA"), impuestos ? v.Tasa(r.TASAIVA) : kNulo);
        if (EsVelk())
            for (int i = 0; i < 4; ++i) {
                const QString n = QString::number(i + 1);
                k.Agrega(QStringLiteral("CODIGO") + n, v.Texto(r.CODIGOS[i], 2));
                k.Agrega(QStringLiteral("NUMERO") + n, v.Texto(r.NUMEROS[i], 8));
            }
    }
    k.Agrega(QStringLiteral("FAJUSTE"), v.Dia(r.FAJUSTE));
    if (alta) {
        k.Agrega(QStringLiteral("FECALTA"), v.Momento(r.FECALTA));
        k.Agrega(QStringLiteral("USUARIO"), v.Texto(r.USUARIO, 8));
    }
    k.Agrega(QStringLiteral("FECMODI"), v.Momento(r.FECMODI));
    k.Agrega(QStringLiteral("USRMODI"), v.Texto(r.USRMODI, 8));
    return k;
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
    const Valores v(cn.Config());
    const QString donde = CondicionAsiento(r.FECHA, r.ASIENTO, cn);
    if (op == u"L") {
        LimpiaCabecera(r);
        return true;
    }
    if (op == u"I") {
        Columnas k;
        k.Agrega(QStringLiteral("FECHA"), v.Dia(r.FECHA));
        k.Agrega(QStringLiteral("ASIENTO"), v.Texto(r.ASIENTO.trimmed(), 6));
        k.Agrega(QStringLiteral("CODIGO"), v.Texto(r.CODIGOC, 2));
        k.Agrega(QStringLiteral("CASA"), v.Texto(r.CASAC, 4));
        k.Agrega(QStringLiteral("NUMERO"), v.Texto(r.NUMEROC, 8));
        k.Agrega(QStringLiteral("TEXTO"), v.Texto(r.TEXTO, 50));
        k.Agrega(QStringLiteral("CODTEXT"), v.Texto(r.CODTEXT, 3));
        k.Agrega(QStringLiteral("REVERSION"), v.Texto(r.REVERSION, 1));
        k.Agrega(QStringLiteral("REPETICION"), v.Texto(r.REPETICION, 2));
        k.Agrega(QStringLiteral("ORIGEN"), v.Texto(r.ORIGEN, 2));
        k.Agrega(QStringLiteral("FECHAMOV"), v.Dia(r.FECHAMOVC));
        k.Agrega(QStringLiteral("LETRA"), v.Texto(r.LETRAC, 1));
        k.Agrega(QStringLiteral("CLTEPROV"), v.Texto(r.CLTEPROV, 7));
        k.Agrega(QStringLiteral("FECALTA"), v.Momento(r.FECALTAC));
        k.Agrega(QStringLiteral("USUARIO"), v.Texto(r.USUARIOC, 8));
        k.Agrega(QStringLiteral("FECMODI"), v.Momento(r.FECALTAC));
        k.Agrega(QStringLiteral("USRMODI"), v.Texto(r.USUARIOC, 8));
        k.Agrega(QStringLiteral("FILLER"), kNulo);
        return EjecutaSQL(k.Insert(tabla), cn, true, QStringLiteral("Graba Cabecera Asiento"));
    }
    if (op == u"U") {
        Columnas k;
        k.Agrega(QStringLiteral("CODIGO"), v.Texto(r.CODIGOC, 2));
        k.Agrega(QStringLiteral("CASA"), v.Texto(r.CASAC, 4));
        k.Agrega(QStringLiteral("NUMERO"), v.Texto(r.NUMEROC, 8));
        k.Agrega(QStringLiteral("TEXTO"), v.Texto(r.TEXTO, 50));
        k.Agrega(QStringLiteral("CODTEXT"), v.Texto(r.CODTEXT, 3));
        k.Agrega(QStringLiteral("REVERSION"), v.Texto(r.REVERSION, 1));
        k.Agrega(QStringLiteral("FECMODI"), v.Momento(r.FECMODIC));
        k.Agrega(QStringLiteral("USRMODI"), v.Texto(r.USRMODIC, 8));
        k.Agrega(QStringLiteral("REPETICION"), v.Texto(r.REPETICION, 2));
        return EjecutaSQL(k.Update(tabla) + donde, cn, true, QStringLiteral("Actualiza Cabecera Asiento"));
    }
    if (op == u"R") {
        QString sql = QStringLiteral("SELECT * FROM ") + tabla + donde;
        return AbreRecordset(rs, sql, cn);
    }
    if (op == u"D")
        return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla + donde, cn, true,
                          QStringLiteral("Elimina Cabecera Asiento"));
    return false;
}

bool ABMRenglonAsiento(Conexion& cn, Recordset& rs, const QString& operacion, RegistroAsiento& r,
                       const QString& tablaRenglones) {
    const FamiliaAsiento* f = FamiliaDeTabla(tablaRenglones);
    if (!f || f->renglones.compare(tablaRenglones.trimmed(), Qt::CaseInsensitive) != 0) return false;
    const QString tabla = f->renglones;
    const QString op = Operacion(operacion);
    const Valores v(cn.Config());
    const QString donde = CondicionRenglon(r.FECHA, r.ASIENTO, r.RNG, cn);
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
        k.Agrega(QStringLiteral("FECHA"), v.Dia(r.FECHA));
        k.Agrega(QStringLiteral("ASIENTO"), v.Texto(r.ASIENTO.trimmed(), 6));
        k.Agrega(QStringLiteral("RNG"), v.Texto(rng, 4));
        const Columnas resto = ColumnasRenglon(r, *f, cn.Config(), true);
        k.nombres += resto.nombres;
        k.valores += resto.valores;
        return EjecutaSQL(k.Insert(tabla), cn, true, QStringLiteral("Graba Renglón ") + rng);
    }
    if (op == u"U")
        return EjecutaSQL(ColumnasRenglon(r, *f, cn.Config(), false).Update(tabla) + donde, cn, true,
                          QStringLiteral("Actualiza Renglón Asiento ") + rng);
    if (op == u"R") {
        QString sql = QStringLiteral("SELECT * FROM ") + tabla + donde;
        return AbreRecordset(rs, sql, cn);
    }
    if (op == u"D")
        return EjecutaSQL(cn.Config().SentenciaBorrado + u' ' + tabla + donde, cn, true,
                          QStringLiteral("Elimina Renglón ") + rng);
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
