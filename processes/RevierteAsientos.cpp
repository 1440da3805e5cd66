/*
 * Builds, for options 5 and 6, a new entry from each marked source entry, all inside one unit of
 * work. RevierteAsientos first reads every marked header through LeeMarcados. It then calls Genera
 * for each one with a running number that Sequence advances; Genera clears the source's mark,
 * inserts the copied header and lines, and adds their postings to one shared Contabilizacion. That
 * Contabilizacion is applied once at the end. Any false return ends the unit with false and shows
 * the cancellation message.
 */
#include "processes/RevierteAsientos.h"
#include "data/Auditoria.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/Numeracion.h"
#include "entries/Saldos.h"
#include "entries/UnidadAsiento.h"
#include <QSqlRecord>
#include <optional>
#include <vector>

namespace {

// None when the headers could not be read whole.
std::optional<std::vector<RegistroAsiento>> LeeMarcados(Conexion& cn, const FamiliaAsiento& f,
                                                        const GeneracionAsientos& g) {
    const ConfiguracionBD& c = cn.Config();
    // The SQL compares raw column text and the loop below checks again on trimmed values and on
    // REPETICION as a number. So a row with REVERSION "R" and REPETICION "00" passes the SQL ('00'
    // > '0' as text) but is dropped by the loop.
    QString sql =
        QStringLiteral("SELECT * FROM ") + f.cabecera + QStringLiteral(" WHERE FECHA >= ") +
        FechaSQLDesde(g.desde, c) + QStringLiteral(" AND FECHA <= ") + FechaSQLDesde(g.hasta, c) +
        RangoWhere(QStringLiteral("ASIENTO"), g.asientoDesde, g.asientoHasta, QStringLiteral("WHERE"), c) +
        (g.repeticion ? QStringLiteral(" AND REVERSION = 'R' AND REPETICION > '0'")
                      : QStringLiteral(" AND REVERSION = 'S'")) +
        QStringLiteral(" ORDER BY FECHA, ASIENTO");
    std::vector<RegistroAsiento> cabeceras;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        RegistroAsiento r;
        LeeCabeceraAsiento(rs, r);
        const bool marcado = g.repeticion
                                 ? r.REVERSION.trimmed() == u"R" && r.REPETICION.trimmed().toInt() >= 1
                                 : r.REVERSION.trimmed() == u"S";
        if (marcado) cabeceras.push_back(r);
    }
    // A partial read gives none, so no entry is generated from an incomplete list.
    if (!LecturaCompleta(rs)) return std::nullopt;
    return cabeceras;
}

QString ClaveCabecera(Fecha fecha, const QString& asiento) {
    // The date key is followed by the trimmed number; this is the audit key of headers, and of
    // lines with RNG added.
    return FechaClave(fecha) + asiento.trimmed();
}

// One source entry: its mark taken off, its copy written and posted.
bool Genera(Conexion& cn, const LadoCierres& lado, const GeneracionAsientos& g, RegistroAsiento fuente,
            const QString& asiento, Contabilizacion& contabilizacion) {
    const FamiliaAsiento& f = *lado.familia;
    Recordset rs;
    // Every generated number is checked, not only the first: a later one may be taken.
    if (ExisteAsiento(cn, g.fecha, asiento, f.cabecera, rs)) {
        Sesion().Port().Mensaje(QStringLiteral("Asiento ") + FechaClave(g.fecha) + u' ' + asiento +
                                    QStringLiteral(" Ya Existe."),
                                Icono::Exclamacion, TituloOpcion(g.repeticion ? 6 : 5));
        // False here stops the whole run, not just this entry.
        return false;
    }
    const Fecha ahora = Ahora();
    // The copy is taken before the source is changed, so `nueva` keeps the source's fields until
    // they are overwritten below.
    RegistroAsiento nueva = fuente;
    fuente.REVERSION = QStringLiteral("N");
    fuente.FECMODIC = ahora;
    fuente.USRMODIC = UsuarioSello();
    // Read, update, read again: the first read positions the row and keeps the before image, and
    // the second gives the after image for DetalleCambios. A source row that no longer exists
    // (Eof) fails the generation.
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), fuente, f.cabecera) || rs.Eof()) return false;
    const QSqlRecord antes = rs.Registro();
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("U"), fuente, f.cabecera) ||
        !ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), fuente, f.cabecera))
        return false;
    Audita(cn, lado.menu, QStringLiteral("M"), ClaveCabecera(fuente.FECHA, fuente.ASIENTO),
           DetalleCambios(antes, rs.Registro()), f.cabecera);

    nueva.FECHA = g.fecha;
    nueva.ASIENTO = asiento;
    nueva.REVERSION = g.repeticion ? QStringLiteral("R") : QStringLiteral("N");
    // A repetition with REPETICION "3" writes a copy with "2", still marked "R", so a later option
    // 6 run picks it up again until it reaches "0". A reversal leaves REPETICION blank.
    nueva.REPETICION = g.repeticion ? QString::number(fuente.REPETICION.trimmed().toInt() - 1) : QString();
    nueva.FECALTAC = ahora;
    nueva.USUARIOC = UsuarioSello();
    if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("I"), nueva, f.cabecera)) return false;
    Audita(cn, lado.menuAltas, QStringLiteral("N"), ClaveCabecera(nueva.FECHA, nueva.ASIENTO), {},
           f.cabecera);

    // The lines are read with the source's own date and number, which the update above left
    // unchanged.
    for (RegistroAsiento r :
         LeeRenglones(cn, f.renglones, fuente.FECHA, fuente.ASIENTO, QStringLiteral("FECHA, ASIENTO, RNG"))) {
        r.FECHA = nueva.FECHA;
        r.ASIENTO = nueva.ASIENTO;
        r.CUENTA = r.CUENTA.trimmed();
        if (g.repeticion) {
            r.FAJUSTE = nueva.FECHA;
        } else {
            // D becomes H and H becomes D; any other side value is kept.
            r.DH = r.DH == u"D" ? QStringLiteral("H") : r.DH == u"H" ? QStringLiteral("D") : r.DH;
            r.FAJUSTE = fuente.FECHA;
        }
        r.FECALTA = r.FECMODI = ahora;
        r.USUARIO = r.USRMODI = UsuarioSello();
        PreparaImportes(r);
        if (!ABMRenglonAsiento(cn, rs, QStringLiteral("I"), r, f.renglones)) return false;
        // The postings are only gathered here. They reach the balances when Aplica runs after
        // every entry is written.
        contabilizacion.Agrega(QStringLiteral("A"), r.DH, r.IMPLOCAL, r.IMPEXTR, r.CUENTA, r.CCOSTO.trimmed(),
                               f.tipo);
        Audita(cn, lado.menuAltas, QStringLiteral("N"), ClaveCabecera(r.FECHA, r.ASIENTO) + r.RNG.trimmed(),
               {}, f.renglones);
    }
    return true;
}

} // namespace

FinProceso RevierteAsientos(Conexion& cn, const LadoCierres& lado, const GeneracionAsientos& g,
                            ControlProceso& control) {
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Rechaza, [&] {
        // Read first: the updates below take the marks off the rows being selected.
        const std::optional<std::vector<RegistroAsiento>> marcados = LeeMarcados(cn, *lado.familia, g);
        if (!marcados) return false;
        const std::vector<RegistroAsiento>& cabeceras = *marcados;
        // This is a local copy, advanced by Sequence only after an entry succeeds.
        QString asiento = g.asiento;
        Contabilizacion contabilizacion;
        for (size_t i = 0; i < cabeceras.size(); ++i) {
            control.Avance(cabeceras[i].FECHA, cabeceras[i].ASIENTO, static_cast<int>(i) + 1,
                           static_cast<int>(cabeceras.size()));
            // The check runs after progress is reported and before each header. An interruption
            // ends the unit exactly like a failure.
            if (control.Interrumpido()) return false;
            if (!Genera(cn, lado, g, cabeceras[i], asiento, contabilizacion)) return false;
            Sequence(asiento);
        }
        // A failure while posting also makes the whole unit false.
        return contabilizacion.Aplica(cn);
    });
    if (ok) return FinProceso::Terminado;
    // The same message covers interruption, failure and an existing number. The title follows the
    // option (6 for repetition, 5 for reversal).
    Sesion().Port().Mensaje(QStringLiteral("La Generación ha sido Cancelada"), Icono::Informacion,
                            TituloOpcion(g.repeticion ? 6 : 5));
    return FinProceso::Interrumpido;
}
