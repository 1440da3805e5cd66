/*
 * Drives the depreciation run over a range of assets. CalculaBienes first lets RevisaCalculo check
 * the options and find the current month's closing index, then loads the TABLASC rows, builds the
 * ReglasCalculo from the options and the session settings, and writes an audit entry. CalculaRango
 * then runs inside one unit of work, calculating each asset with CalculaBien and updating its row.
 * Only after that commits are the run's choices saved to AF00101 and the general data reloaded.
 * The default helpers build the form's starting options from the same settings.
 */
#include "assets/CalculoAmortizacion.h"
#include "assets/CalculoBien.h"
#include "assets/RegistroBien.h"
#include "data/Auditoria.h"
#include "data/Avance.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/RangoImporte.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include <vector>

namespace {

// Fields of AF00101 the run leaves behind for the next one and for the closing.
bool GrabaUltimoCalculo(const OpcionesCalculo& o, Conexion& cn) {
    using P = ParametrosGenerales;
    const bool contable = o.libro != u"I";
    // Pointers to members pick the tax or the book fields, so one write serves both tracks; any
    // libro other than "I" counts as book. Only the five fields named in the list below are
    // written.
    const auto indice = contable ? &P::UltimoIndiceContable : &P::UltimoIndiceImpositivo;
    const auto unidades = contable ? &P::UnidadesContable : &P::UnidadesImpositivo;
    P p;
    p.*indice = o.columna;
    p.UltimoTipoCalculo = o.libro;
    p.PeriodoAnteriorAF = o.anterior;
    p.PeriodoActualAF = o.actual;
    p.*unidades = o.unidades;
    return GrabaCamposFijos(
        RegistroGeneral("AF00101"), p,
        {indice, &P::UltimoTipoCalculo, &P::PeriodoAnteriorAF, &P::PeriodoActualAF, unidades}, cn);
}

ReglasCalculo Reglas(const OpcionesCalculo& o, const ParametrosGenerales& p, double indiceCierre) {
    ReglasCalculo r;
    r.libro = o.libro;
    r.anterior = o.anterior;
    r.actual = o.actual;
    r.unidades = o.unidades;
    r.columna = o.columna;
    // Columns run from 1 and the array from 0, so column 2 reads DecimalesIndice[1].
    r.decimalesIndice = p.DecimalesIndice[o.columna - 1];
    r.indiceCierre = indiceCierre;
    r.pais = p.Pais;
    r.criterio = p.CriterioAF;
    r.noAjustaAmortizados = p.NoAjustaAmortizados == u"S";
    r.variante = p.CodigoVariante.trimmed() == u"NOLF";
    r.factorDecimales = p.FactorDecimales;
    r.decimalesImporte = p.DecimalesImporte;
    return r;
}

bool CalculaRango(const OpcionesCalculo& o, const ReglasCalculo& reglas, const TablasCalculo& tablas,
                  Conexion& cn, const Avance& avance, const std::function<bool()>& cancela) {
    const bool conAjuste = Sesion().Parametros.AmortizacionConAjuste == u"S";
    QString sql = QStringLiteral("SELECT * FROM BIENES") +
                  RangoWhere(QStringLiteral("NUMERO"), o.desde, o.hasta, {}, cn.Config()) +
                  QStringLiteral(" ORDER BY NUMERO");
    // Read whole before writing: some products do not keep a cursor open across updates of its table.
    std::vector<RegistroBien> bienes;
    Recordset rs;
    AbreRecordset(rs, sql, cn);
    // ProcesaBien fills b from the current row and ends the loop when it answers false; push_back
    // stores a copy, so b can be refilled. rs.Fallo() then tells a read failure apart from the end
    // of the rows.
    for (RegistroBien b = NuevoRegistroBien(QStringLiteral("N")); ProcesaBien(rs, b, conAjuste, cn);
         rs.Siguiente())
        bienes.push_back(b);
    if (rs.Fallo()) return false;
    const int total = static_cast<int>(bienes.size());
    for (int i = 0; i < total; ++i) {
        const RegistroBien& b = bienes[i];
        // Returning false rolls back every asset already updated in this run.
        if (cancela && cancela()) return false;
        avance.Mensaje(b.NUMERO.trimmed() + u' ' + b.DESCRIPCION.trimmed());
        // Progress is reported before each asset, 0 to total - 1; the call after the loop marks
        // completion.
        avance.Progreso(i, total);
        const ResultadoBien r = CalculaBien(b, reglas, tablas);
        if (!r.calculo) {
            Sesion().Port().Mensaje(r.error, Icono::Error, kTituloCalculo);
            return false;
        }
        // Omitted assets get no UPDATE, so their stored values stay as they were.
        if (r.calculo->estado == EstadoBien::Omitido) continue;
        const CalculoBien& c = *r.calculo;
        if (!ImportesGrabables(
                cn,
                {c.VAct, c.PerML, c.PerME, c.AcML, c.AcME, c.Aj, c.NetML, c.NetME, c.VCie, c.ACie, c.PerSA},
                QStringLiteral("Actualiza Bien")) ||
            !EjecutaSQL(SentenciaCalculo(b.NUMERO, c, o.libro, conAjuste, cn), cn, true,
                        QStringLiteral("Actualiza Bien")))
            return false;
    }
    avance.Progreso(total, total);
    return true;
}
} // namespace

Fecha UltimoCierreAF(const ParametrosGenerales& p, const QString& libro) {
    return libro == u"I" ? p.UltimoCierreImpositivo : p.UltimoCierreContable;
}

Fecha PeriodoAnteriorPorDefecto(const ParametrosGenerales& p, const QString& libro) {
    // The closing does not move the procedure dates: after it, the period starts at the closing.
    const Fecha cierre = UltimoCierreAF(p, libro);
    // 0 marks a track never closed; then the previous procedure date is used.
    return cierre != 0 ? cierre : p.PeriodoAnteriorAF;
}

OpcionesCalculo OpcionesPorDefecto(const ParametrosGenerales& p, const QString& libro) {
    OpcionesCalculo o;
    o.libro = libro;
    o.anterior = PeriodoAnteriorPorDefecto(p, libro);
    o.actual = p.PeriodoActualAF;
    o.unidades = libro == u"I" ? p.UnidadesImpositivo : p.UnidadesContable;
    const int ultima = libro == u"I" ? p.UltimoIndiceImpositivo : p.UltimoIndiceContable;
    // A stored column outside 1 to 3, for example 0 or 4, falls back to 1.
    o.columna = ultima >= 1 && ultima <= 3 ? ultima : 1;
    return o;
}

QString RevisaCalculo(const OpcionesCalculo& o, Conexion& cn, double& indiceCierre) {
    // Equal dates are rejected too: the period must not be empty.
    if (o.actual <= o.anterior) return QStringLiteral("La Fecha Hasta no puede ser menor que la Desde.");
    // Before the last closing the consumed life already holds those months: they would count twice.
    if (o.anterior < UltimoCierreAF(Sesion().Parametros, o.libro))
        return o.libro == u"I" ? QStringLiteral("La Fecha Anterior no puede ser menor que Cierre Impositivo.")
                               : QStringLiteral("La Fecha Anterior no puede ser menor que Cierre Contable.");
    if (o.unidades < 0 || o.unidades > 99)
        return QStringLiteral("Las Unidades de Amortización deben estar entre 0 y 99.");
    TablasCalculo t;
    // Only the two rows the check needs are read: the month's and its quarter's, where month 5
    // gives quarter (5 - 1) / 3 + 1 = 2.
    for (const QString& k :
         {QStringLiteral("AF101") + FechaADate(o.actual).toString(QStringLiteral("yyyyMM")),
          QStringLiteral("AF101") + FechaADate(o.actual).toString(QStringLiteral("yyyy")) + u'T' +
              QString::number((FechaADate(o.actual).month() - 1) / 3 + 1)}) {
        const QString f = LeeTabla(k, cn);
        if (!f.isEmpty()) t.Agrega(k, f);
    }
    // A row that holds only other columns is as good as no row: every value would come out 0.
    const std::optional<double> i =
        t.Indice(FechaADate(o.actual).toString(QStringLiteral("yyyyMM")), o.columna, false);
    // The year row is not tried here, so the current month needs its own or its quarter's row; a
    // missing row and a 0 both stop the run.
    if (!i || *i == 0) return QStringLiteral("Indice correspondiente\na la fecha actual Inexistente.");
    indiceCierre = *i;
    return {};
}

bool CalculaBienes(const OpcionesCalculo& o, Conexion& cn, const Avance& avance,
                   const std::function<bool()>& cancela) {
    double indiceCierre = 0;
    // On a failed check the error is shown and nothing is written, not even the audit entry.
    if (const QString error = RevisaCalculo(o, cn, indiceCierre); !error.isEmpty()) {
        Sesion().Port().Mensaje(error, Icono::Error, kTituloCalculo);
        return false;
    }
    TablasCalculo tablas;
    tablas.Carga(cn);
    const ReglasCalculo reglas = Reglas(o, Sesion().Parametros, indiceCierre);
    // The audit entry is written before the run, so a cancelled or failed run is still recorded.
    GrabaAuditoria(QStringLiteral("BI"), QStringLiteral("C"),
                   o.desde.trimmed() + QStringLiteral(" - ") + o.hasta.trimmed() + QStringLiteral(" - ") +
                       o.libro,
                   QStringLiteral("Calculo"), QStringLiteral("BIENES"));
    const bool ok = UnidadDeTrabajo(
        cn, SinTransaccion::Sigue, [&] { return CalculaRango(o, reglas, tablas, cn, avance, cancela); }, 3,
        kTituloCalculo);
    if (!ok) {
        Sesion().Port().Mensaje(QStringLiteral("Proceso Interrumpido o Cancelado."), Icono::Exclamacion,
                                kTituloCalculo);
        return false;
    }
    // The run's choices are saved only after the commit; the general data is reloaded afterwards.
    GrabaUltimoCalculo(o, cn);
    CargaDatosGenerales();
    Sesion().Port().Mensaje(QStringLiteral("Proceso Terminado."), Icono::Exclamacion, kTituloCalculo);
    return true;
}
