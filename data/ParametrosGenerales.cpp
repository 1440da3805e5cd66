#include "data/ParametrosGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Registro.h"
#include <functional>

namespace {
// The number its leading digits make; 0 when it does not start with a digit.
int ValorEntero(const QString& texto) {
    const QString t = texto.trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t[n].isDigit())
        ++n;
    return t.left(n).toInt();
}

// A number written with "." as decimal point (and "," between thousands), whatever the locale.
double ValorInvariante(const QString& texto) {
    QString t = texto;
    bool ok = false;
    const double v = t.remove(u',').trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

QString Recortado(const QString& f, int desde, int largo) {
    return TomaCampo(f, desde, largo).trimmed();
}
bool Marca(const QString& f, int posicion) {
    return f[posicion - 1] == u'S';
}
int Digito(const QString& f, int desde, int largo = 1) {
    return ValorEntero(TomaCampo(f, desde, largo));
}
Fecha FechaAnioPrimero(const QString& f, int desde) {
    return FechaDeTexto(TomaCampo(f, desde, 8), QStringLiteral("A"));
}
Fecha FechaDiaPrimero(const QString& f, int desde) {
    return FechaDeTexto(TomaCampo(f, desde, 8), QStringLiteral("D"));
}
// The entry windows keep their defaults when the field holds no date.
void FechaConDefecto(Fecha& miembro, const QString& f, int desde) {
    if (const Fecha leida = FechaAnioPrimero(f, desde); leida != 0) miembro = leida;
}

void DerivaDecimales(ParametrosGenerales& p) {
    const int d = p.DecimalesImporte;
    p.FactorDecimales = 1;
    if (d < 5)
        for (int i = 0; i < d; ++i)
            p.FactorDecimales *= 10;
    p.FormatoImporte =
        d < 1 ? QStringLiteral("##########,###") : QStringLiteral("##########,##0.") + QString(d, u'0');
}

void LeeGenerales(ParametrosGenerales& p, const QString& argumento, const QString& f) {
    if (argumento == u"00") {
        p.NombreEmpresa = TomaCampo(f, 1, 40);
        p.CodigoVariante = TomaCampo(f, 61, 4);
        p.Pais = TomaCampo(f, 70, 1);
    } else if (argumento == u"01") {
        p.DecimalesImporte = Digito(f, 16);
        DerivaDecimales(p);
        p.NumeraPorMes = f[28] != u'A';
        p.AjusteInflacion = Digito(f, 31);
        p.PrefijoAsiento = TomaCampo(f, 35, 3);
        p.LongitudCCosto = TomaCampo(f, 39, 1);
        p.GeneraAuditoria = Marca(f, 69);
        p.AuditaDatos = Marca(f, 71);
        p.DepuracionTotal = TomaCampo(f, 73, 1);
        p.DepuracionTotalP = TomaCampo(f, 75, 1);
        p.DiarioReducido = TomaCampo(f, 77, 1);
        p.TasaIva = static_cast<float>(ValorInvariante(TomaCampo(f, 79, 5)));
        p.ControlKVT = TomaCampo(f, 85, 1);
        p.TituloListado = TomaCampo(f, 87, 1);
        p.NoActualizaSaldos = TomaCampo(f, 89, 1);
    } else if (argumento == u"03") {
        p.EstructuraCuentas = TomaCampo(f, 1, 10);
        p.EstructuraCuentasP = TomaCampo(f, 21, 10);
        p.EstructuraCCostos = TomaCampo(f, 41, 10);
        p.EstructuraANegocio = TomaCampo(f, 61, 10);
        p.LongitudANegocio = TomaCampo(f, 62, 1);
    } else if (argumento == u"07") {
        FechaConDefecto(p.IngresoDesde, f, 1);
        FechaConDefecto(p.IngresoHasta, f, 11);
        p.UltimaDepuracion = FechaAnioPrimero(f, 21);
        p.AjusteDesde = FechaAnioPrimero(f, 31);
        p.AjusteHasta = FechaAnioPrimero(f, 41);
        FechaConDefecto(p.IngresoDesdeP, f, 71);
        FechaConDefecto(p.IngresoHastaP, f, 81);
        p.UltimaDepuracionP = FechaAnioPrimero(f, 91);
    } else if (argumento == u"08") {
        p.MonedaLocal = TomaCampo(f, 21, 9);
        p.MonedaExtranjera = TomaCampo(f, 31, 9);
        p.DiferenciaBalanceo = TomaCampo(f, 51, 5);
    } else if (argumento == u"09") {
        p.CtaResultado1 = Recortado(f, 31, 12);
        p.CtaResultado2 = Recortado(f, 51, 12);
        p.CtaResultadoNoAsig = Recortado(f, 71, 12);
        p.CtaResultado1P = Recortado(f, 1, 12);
        p.CtaResultado2P = Recortado(f, 16, 12);
        p.CtaResultadoNoAsigP = Recortado(f, 86, 12);
    } else if (argumento == u"21") {
        p.Direccion = Recortado(f, 1, 35);
        p.Localidad = Recortado(f, 41, 20);
        p.CodigoPostal = Recortado(f, 66, 5);
    } else if (argumento == u"22") {
        p.Provincia = Recortado(f, 1, 30);
        p.Telefonos = Recortado(f, 31, 20);
        p.Cuit = Recortado(f, 51, 15);
    }
}

void LeeActivoFijo(ParametrosGenerales& p, const QString& argumento, const QString& f) {
    if (argumento == u"01") {
        for (int i = 0; i < 3; ++i)
            p.DecimalesIndice[i] = Digito(f, 6 + i);
        p.UnidadesContable = Digito(f, 11, 2);
        p.UnidadesImpositivo = Digito(f, 13, 2);
        p.UltimoTipoCalculo = TomaCampo(f, 21, 1);
        p.CriterioAF = TomaCampo(f, 25, 1);
        p.CentroCostosAF = TomaCampo(f, 29, 1);
        p.CopiasEnCierre = TomaCampo(f, 31, 1);
        p.PeriodoAnteriorAF = FechaDiaPrimero(f, 41);
        p.PeriodoActualAF = FechaDiaPrimero(f, 51);
        p.CtaNoAsigAF = TomaCampo(f, 59, 12);
        p.UltimoCierreContable = FechaDiaPrimero(f, 81);
        p.UltimoCierreImpositivo = FechaDiaPrimero(f, 91);
    } else if (argumento == u"08") {
        p.NoAjustaAmortizados = TomaCampo(f, 16, 1);
        p.AmortizacionConAjuste = TomaCampo(f, 17, 1);
    }
}

// Hands each row of the group to `lee` with its argument (key characters 6-7) and its record.
void LeeGrupo(Conexion& cn, const QString& prefijo,
              const std::function<void(const QString& argumento, const QString& funcion)>& lee) {
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(prefijo, cn.Config()) + QStringLiteral(" ORDER BY CLAVE");
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        lee(rs.Texto(QStringLiteral("CLAVE")).mid(5, 2),
            rs.Texto(QStringLiteral("FUNCION")).leftJustified(kLargoFuncion));
}
} // namespace

ParametrosGenerales CargaDatosGenerales(Conexion& cn) {
    ParametrosGenerales p;
    p.IngresoDesde = p.IngresoDesdeP = DateAFecha(QDate(1990, 1, 1));
    p.IngresoHasta = p.IngresoHastaP = DateAFecha(QDate(1999, 12, 31));
    LeeGrupo(cn, QStringLiteral("CG001"),
             [&](const QString& argumento, const QString& f) { LeeGenerales(p, argumento, f); });
    LeeGrupo(cn, QStringLiteral("AF001"),
             [&](const QString& argumento, const QString& f) { LeeActivoFijo(p, argumento, f); });

    const QString varios = QStringLiteral("Varios");
    p.Tiempo = LeeRegistro(varios, QStringLiteral("Tiempo")) == u"1";
    p.VersionExcel = ValorEntero(LeeRegistro(varios, QStringLiteral("ExcelVersion")));
    p.VersionWord = ValorEntero(LeeRegistro(varios, QStringLiteral("WordVersion")));
    p.Idioma = LeeRegistro(varios, QStringLiteral("Idioma"));
    return p;
}

void CargaDatosGenerales() {
    ContextoSesion& s = Sesion();
    s.Parametros = CargaDatosGenerales(s.ConexionPrincipal());
    s.NombreEmpresa = s.Parametros.NombreEmpresa.trimmed();
    s.Pais = s.Parametros.Pais;
}

Fecha FechaDeTexto(const QString& texto, const QString& formato) {
    QString t = texto;
    t = t.remove(u'/').trimmed();
    if (t.isEmpty() || t.count(u'_') == t.size()) return 0;
    int anio, mes, dia;
    if (formato.trimmed().toUpper() == u"D") {
        dia = ValorEntero(t.left(2));
        mes = ValorEntero(t.mid(2, 2));
        anio = ValorEntero(t.right(4));
    } else {
        anio = ValorEntero(t.left(4));
        mes = ValorEntero(t.mid(4, 2));
        dia = ValorEntero(t.right(2));
    }
    // There is no year 0: a text of zeros holds no date.
    if (anio == 0) return 0;
    return DateAFecha(QDate(anio, 1, 1).addMonths(mes - 1).addDays(dia - 1));
}
