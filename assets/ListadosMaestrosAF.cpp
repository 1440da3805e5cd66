/*
 * Builds the asset module's master listings (repairs, insurance policies and the asset register
 * with its inventory and label forms) as text lines and parallel export cells for the print
 * engine. The free functions compose each listing's SQL from the user's ranges and chosen order.
 * ListadoMaestroAF owns the shared flow: Ejecuta opens the job, runs the subclass's Cuerpo and
 * closes the job, while the page object calls Encabezado at each new sheet and asks before every
 * line whether to stop. Each Cuerpo walks one recordset and sends lines through Linea. Group
 * breaks and policy de-duplication work only because the SQL's ORDER BY sorts rows by the same key
 * the loop compares.
 */
#include "assets/ListadosMaestrosAF.h"
#include "assets/NumeroBien.h"
#include "assets/RegistroBien.h"
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/RegistroFijo.h"
#include "printing/EditaImporte.h"

namespace {
// A bound "Hasta" of a code reaches every code that starts with it.
QString HastaCompleto(const QString& hasta, int largo) {
    // A blank bound yields an empty string; otherwise the trimmed bound is padded with 'z' to
    // `largo`, or cut to it if longer. With "AB" and a length of 5 this gives "ABzzz", so codes
    // such as "AB123" stay below the bound in any collation where 'z' sorts after the code's other
    // characters.
    return hasta.trimmed().isEmpty() ? QString() : hasta.trimmed().leftJustified(largo, u'z', true);
}

// Only the upper bound is widened. The lower bound goes to RangoWhere exactly as typed.
QString Rango(const QString& columna, const QString& desde, const QString& hasta, int largo,
              const QString& sql, const ConfiguracionBD& c) {
    return RangoWhere(columna, desde, HastaCompleto(hasta, largo), sql, c);
}

// A zero date means that side is open. Each bound adds its own " AND" clause, so the query must
// already contain a WHERE.
QString RangoFechas(const QString& columna, Fecha desde, Fecha hasta, const ConfiguracionBD& c) {
    QString r;
    if (desde != 0) r += QStringLiteral(" AND ") + columna + QStringLiteral(">=") + FechaSQL(desde, c);
    if (hasta != 0) r += QStringLiteral(" AND ") + columna + QStringLiteral("<=") + FechaSQL(hasta, c);
    return r;
}

// A zero date prints as eight blanks, the width of "dd/MM/yy", so later columns stay aligned.
QString FechaCorta(Fecha f) {
    return f == 0 ? QString(8, u' ') : FechaADate(f).toString(QStringLiteral("dd/MM/yy"));
}
} // namespace

// Any order other than 'F' or 'P' counts as the by-asset order. This matches the fallback branches
// of the SQL and of the listing body.
QString CaptionOrdenReparaciones(QChar orden) {
    if (orden == u'F') return QStringLiteral("Fecha");
    if (orden == u'P') return QStringLiteral("Proveedor");
    return QStringLiteral("Bien");
}

// Each ORDER BY starts with the same key that ListadoReparaciones::Cuerpo compares for its
// subtotal breaks (date, supplier or asset). Changing one without the other splits groups.
QString SentenciaListadoReparaciones(const OpcionesListadoReparaciones& o, const ConfiguracionBD& c) {
    QString sql =
        QStringLiteral("SELECT REPARACIONES.*,BIENES.DESCRIPCION FROM REPARACIONES,BIENES WHERE NUMERO=BIEN");
    sql += Rango(QStringLiteral("BIEN"), o.bienDesde, o.bienHasta, kLargoNumeroBien, sql, c);
    sql += Rango(QStringLiteral("PROVEEDOR"), o.proveedorDesde, o.proveedorHasta, 7, sql, c);
    sql += RangoFechas(QStringLiteral("FECHA"), o.fechaDesde, o.fechaHasta, c);
    if (o.orden == u'F') return sql + QStringLiteral(" ORDER BY FECHA,BIEN");
    if (o.orden == u'P') return sql + QStringLiteral(" ORDER BY PROVEEDOR,FECHA,BIEN");
    return sql + QStringLiteral(" ORDER BY BIEN,FECHA");
}

// Maestro and any value outside the enum both reach the final default title.
QString TituloListadoSeguros(TipoListadoSeguros tipo) {
    switch (tipo) {
    case TipoListadoSeguros::Poliza:
        return QStringLiteral("Listado Maestro por Poliza");
    case TipoListadoSeguros::Bienes:
        return QStringLiteral("Listado de Bienes ");
    case TipoListadoSeguros::AVencer:
        return QStringLiteral("Listado de Seguros a Vencer");
    case TipoListadoSeguros::Maestro:
        break;
    }
    return QStringLiteral("Listado Maestro de Seguros");
}

// The Bienes kind lists only assets whose POLIZA is null and ignores the policy, company and date
// ranges. The other kinds read policies with a non-null POLIZA, filtered by policy, company and
// end date.
QString SentenciaListadoSeguros(const OpcionesListadoSeguros& o, const ConfiguracionBD& c) {
    using T = TipoListadoSeguros;
    if (o.tipo == T::Bienes) {
        QString sql = QStringLiteral("SELECT * FROM BIENES WHERE POLIZA IS NULL");
        sql += Rango(QStringLiteral("NUMERO"), o.bienDesde, o.bienHasta, kLargoNumeroBien, sql, c);
        sql += Rango(QStringLiteral("RESPONSABLE"), o.responsableDesde, o.responsableHasta, 6, sql, c);
        return sql + QStringLiteral(" ORDER BY NUMERO");
    }
    QString sql;
    // The asset ranges go into the ON clause, not the WHERE. A policy with no matching assets
    // therefore still appears once, with null asset columns, which Cuerpo skips.
    if (o.tipo == T::Poliza) {
        // The assets' ranges choose the assets shown under each policy, never the policies.
        QString enlace =
            QStringLiteral(" ON BIENES.POLIZA=SEGUROS.POLIZA AND BIENES.COMPANIA=SEGUROS.COMPANIA");
        enlace +=
            Rango(QStringLiteral("BIENES.NUMERO"), o.bienDesde, o.bienHasta, kLargoNumeroBien, enlace, c);
        enlace +=
            Rango(QStringLiteral("BIENES.RESPONSABLE"), o.responsableDesde, o.responsableHasta, 6, enlace, c);
        sql = QStringLiteral(
                  "SELECT SEGUROS.*,BIENES.NUMERO,BIENES.DESCRIPCION,BIENES.RESPONSABLE FROM SEGUROS "
                  "LEFT JOIN BIENES") +
              enlace + QStringLiteral(" WHERE SEGUROS.POLIZA IS NOT NULL");
    } else {
        sql = QStringLiteral("SELECT * FROM SEGUROS WHERE POLIZA IS NOT NULL");
    }
    sql += Rango(QStringLiteral("SEGUROS.POLIZA"), o.polizaDesde, o.polizaHasta, 8, sql, c);
    sql += Rango(QStringLiteral("SEGUROS.COMPANIA"), o.companiaDesde, o.companiaHasta, 3, sql, c);
    sql += RangoFechas(QStringLiteral("SEGUROS.FECHAFINAL"), o.fechaDesde, o.fechaHasta, c);
    // The to-expire listing always sorts by end date, whatever order was chosen.
    const QChar orden = o.tipo == T::AVencer ? QChar(u'F') : o.orden;
    QString clave = orden == u'C' ? QStringLiteral(" ORDER BY SEGUROS.COMPANIA,SEGUROS.POLIZA")
                    : orden == u'F'
                        ? QStringLiteral(" ORDER BY SEGUROS.FECHAFINAL,SEGUROS.POLIZA,SEGUROS.COMPANIA")
                        : QStringLiteral(" ORDER BY SEGUROS.POLIZA,SEGUROS.COMPANIA");
    // With this extra key, a policy's joined asset rows stay contiguous under its header and come
    // out in asset number order.
    if (o.tipo == T::Poliza) clave += QStringLiteral(",BIENES.NUMERO");
    return sql + clave;
}

ListadoMaestroAF::ListadoMaestroAF(const ParametrosGenerales& parametros, Conexion& cn,
                                   RutinasImpresion& motor, TrabajoImpresion& t, QString fechaListado)
    : p_(parametros), cn_(cn), t_(t), motor_(motor), pagina_(motor, t, 6, [this] { Encabezado(); }),
      fechaListado_(std::move(fechaListado)) {
    // Stopping needs two things: the caller's `interrumpe` must report a request, and the person
    // must confirm. The question defaults to false, so a missing or declined answer lets printing
    // continue.
    pagina_.interrumpe = [this] {
        if (!interrumpe || !interrumpe()) return false;
        return Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea\ncancelar el proceso?"),
                                        Titulo(), false);
    };
}

// If the job cannot be opened, nothing is printed or closed and the result is false.
bool ListadoMaestroAF::Ejecuta() {
    if (!motor_.AbreListado(t_)) return false;
    const bool terminado = Cuerpo();
    // The interruption is copied into the job before CierraListado, so the flag is already set
    // when the job is closed.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    const bool guardado = motor_.CierraListado(t_);
    // Success needs the body to finish, the close to report the output kept, and no interruption
    // or cancellation.
    return terminado && guardado && !pagina_.Interrumpido() && !t_.Cancelado;
}

bool ListadoMaestroAF::Linea(const QString& texto, const FilaCeldas& celdas, bool total) {
    return pagina_.Linea(texto, celdas, total);
}

// Every amount takes a fixed 15-character field, and only the decimals vary.
QString ListadoMaestroAF::Monto(const Importe& x, int decimales) const {
    return EditaImporte(decimales, x, 15, 0, true);
}

// Caches by key, so each code table entry is read at most once per listing. An empty description
// is cached too, and later lookups of that key skip the database.
QString ListadoMaestroAF::NombreCodigo(const QString& clave) {
    const auto it = nombres_.constFind(clave);
    if (it != nombres_.constEnd()) return *it;
    const QString nombre =
        LeeCampoFijo(kRegistroDescripcionAF, &RegistroDescripcionAF::descripcion, LeeTabla(clave, cn_))
            .trimmed();
    nombres_.insert(clave, nombre);
    return nombre;
}

// The header is the company name, then the date line with the sheet number, then the centred page
// title. For a 42-character title such as "Listado de Reparaciones ordenado por Fecha", the indent
// is (131-42)/2 = 44 spaces. qMax keeps the indent at zero for titles wider than the page.
void ListadoMaestroAF::Encabezado() {
    const int ancho = 131;
    pagina_.Imprime(p_.NombreEmpresa.trimmed());
    pagina_.Imprime((QStringLiteral("Fecha : ") + fechaListado_).leftJustified(ancho - 16) +
                    QStringLiteral("Hoja Nro:") + QString::number(t_.Hoja).rightJustified(5));
    const QString titulo = TituloPagina();
    pagina_.Imprime(QString(qMax(0, (ancho - static_cast<int>(titulo.size())) / 2), u' ') + titulo);
    // With no column titles, as in the label form, the header stops after the title, without rules
    // or column names.
    if (columnas_.isEmpty()) return; // labels
    const QString raya(ancho, u'-');
    pagina_.Imprime(raya);
    pagina_.ImprimeColumnas(columnas_, celdasColumnas_);
    pagina_.Imprime(raya);
}

ListadoReparaciones::ListadoReparaciones(const OpcionesListadoReparaciones& o, const ParametrosGenerales& p,
                                         Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : ListadoMaestroAF(p, cn, motor, t, o.fechaListado), o_(o) {}

QString ListadoReparaciones::TituloPagina() const {
    return QStringLiteral("Listado de Reparaciones ordenado por ") + CaptionOrdenReparaciones(o_.orden);
}

// Export cells are filled only when ExportarTotales is 1. Then the label goes in cell 0 and the
// amounts in cells 5 and 6, under the two amount columns of the seven column titles. Otherwise the
// total line carries no cells. The label is padded to 101 characters so the amounts line up with
// the detail lines.
bool ListadoReparaciones::Subtotal(const QString& rotulo, const Importe& ml, const Importe& me) {
    FilaCeldas celdas;
    if (t_.ExportarTotales == 1) {
        celdas.resize(7);
        celdas[0] = CeldaTexto(rotulo.trimmed());
        celdas[5] = CeldaImporte(ml, p_.DecimalesImporte);
        celdas[6] = CeldaImporte(me, 2);
    }
    // The foreign-currency amount always uses 2 decimals; the local one uses the configured
    // DecimalesImporte.
    return Linea(Columna(rotulo, 101) + Monto(ml, p_.DecimalesImporte) + Monto(me, 2), celdas, true);
}

bool ListadoReparaciones::Cuerpo() {
    const QChar orden = o_.orden;
    if (orden == u'F')
        columnas_ = QStringLiteral(
            "  Fecha    Bien           Descripcion                         Observaciones        "
            "           Proveedor Importe M.L.   Importe M.E.");
    else if (orden == u'P')
        columnas_ = QStringLiteral("Provdor   Fecha    Bien           Descripcion                         "
                                   "Observaciones                     Importe M.L.   Importe M.E.");
    else
        columnas_ =
            QStringLiteral("Bien           Descripcion                           Fecha    Observaciones      "
                           "             Proveedor Importe M.L.   Importe M.E.");
    // The export column order is the same for all three orders, even though the printed columns
    // move. Each detail row's cells follow this fixed order.
    celdasColumnas_ = {QStringLiteral("Bien"),        QStringLiteral("Descripcion"),
                       QStringLiteral("Fecha"),       QStringLiteral("Observaciones"),
                       QStringLiteral("Proveedor"),   QStringLiteral("Importe M.L."),
                       QStringLiteral("Importe M.E.")};
    // The rotulo is prefixed to the group key when a subtotal is printed, for example " TOTAL
    // PROVEEDOR " followed by the supplier code.
    const QString rotulo = orden == u'F'   ? QStringLiteral(" TOTAL FECHA ")
                           : orden == u'P' ? QStringLiteral(" TOTAL PROVEEDOR ")
                                           : QStringLiteral(" TOTAL BIEN ");
    QString sql = SentenciaListadoReparaciones(o_, cn_.Config());
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    const int d = p_.DecimalesImporte;
    Importe grupoML, grupoME, totalML, totalME;
    QString grupo;
    bool primero = true;
    // The loop keeps running subtotals for the current group and a grand total. A change of key
    // closes the previous group before the new row prints, which is correct only because the query
    // sorts by that key.
    for (; !rs.Eof(); rs.Siguiente()) {
        const QString bien = rs.Texto(QStringLiteral("BIEN")).trimmed();
        const QString descripcion = rs.Texto(QStringLiteral("DESCRIPCION")).trimmed();
        const Fecha fecha = rs.FechaDe(QStringLiteral("FECHA"));
        const QString observaciones = rs.Texto(QStringLiteral("OBSERVACIONES")).trimmed();
        const QString proveedor = rs.Texto(QStringLiteral("PROVEEDOR")).trimmed();
        const Importe ml = rs.ImporteDe(QStringLiteral("IMPORTEML")),
                      me = rs.ImporteDe(QStringLiteral("IMPORTEME"));
        // In date order the key is the formatted day, so all repairs on one day form one group
        // regardless of asset.
        const QString clave = orden == u'F' ? FechaDiaMesAnio(fecha) : orden == u'P' ? proveedor : bien;
        // The first row never closes a group, since there is none yet. Each break prints the
        // subtotal of the previous key and a blank line, then resets only the group sums.
        if (!primero && clave != grupo) {
            if (!Subtotal(rotulo + grupo, grupoML, grupoME) || !Linea(QString())) return false;
            grupoML = grupoME = Importe();
        }
        primero = false;
        grupo = clave;
        QString linea;
        // Every layout adds up to 101 characters before the amounts; the date order, for example,
        // gives 2+8+1+14+1+35+1+31+1+7 = 101. This is the same width that Subtotal pads its label
        // to.
        if (orden == u'F')
            linea = QStringLiteral("  ") + FechaCorta(fecha) + u' ' + Columna(bien, 14) + u' ' +
                    Columna(descripcion, 35) + u' ' + Columna(observaciones, 31) + u' ' +
                    Columna(proveedor, 7);
        else if (orden == u'P')
            linea = Columna(proveedor, 7) + QStringLiteral("   ") + FechaCorta(fecha) + u' ' +
                    Columna(bien, 14) + u' ' + Columna(descripcion, 35) + u' ' + Columna(observaciones, 31);
        else
            linea = Columna(bien, 14) + u' ' + Columna(descripcion, 37) + u' ' + FechaCorta(fecha) + u' ' +
                    Columna(observaciones, 31) + u' ' + Columna(proveedor, 7);
        const FilaCeldas celdas{CeldaTexto(bien),          CeldaTexto(descripcion), CeldaFecha(fecha),
                                CeldaTexto(observaciones), CeldaTexto(proveedor),   CeldaImporte(ml, d),
                                CeldaImporte(me, 2)};
        if (!Linea(linea + Monto(ml, d) + Monto(me, 2), celdas)) return false;
        grupoML += ml;
        grupoME += me;
        totalML += ml;
        totalME += me;
    }
    // A read error after the loop fails the listing, even though lines have already been printed.
    if (rs.Fallo()) return false;
    // With no rows, no group subtotal is printed, but TOTAL GENERAL still prints with zero
    // amounts.
    if (!primero && (!Subtotal(rotulo + grupo, grupoML, grupoME) || !Linea(QString()))) return false;
    return Subtotal(QStringLiteral(" TOTAL GENERAL"), totalML, totalME);
}

ListadoSeguros::ListadoSeguros(const OpcionesListadoSeguros& o, const ParametrosGenerales& p, Conexion& cn,
                               RutinasImpresion& motor, TrabajoImpresion& t)
    : ListadoMaestroAF(p, cn, motor, t, o.fechaListado), o_(o) {}

// Prints one policy line and adds its four amounts into `totales`, in the order insured ML,
// insured ME, premium ML, premium ME. The company name comes from the cached code lookup, with the
// company code as part of the key.
bool ListadoSeguros::Poliza(const Recordset& rs, Importe totales[4]) {
    const QString poliza = rs.Texto(QStringLiteral("POLIZA")).trimmed();
    const QString compania = rs.Texto(QStringLiteral("COMPANIA")).trimmed();
    const QString nombre = NombreCodigo(QStringLiteral("AF081") + compania);
    const Fecha fechas[] = {rs.FechaDe(QStringLiteral("FECHACONTRATACION")),
                            rs.FechaDe(QStringLiteral("FECHAINICIO")),
                            rs.FechaDe(QStringLiteral("FECHAFINAL"))};
    const Importe montos[] = {
        rs.ImporteDe(QStringLiteral("MONTOASEGML")), rs.ImporteDe(QStringLiteral("MONTOASEGME")),
        rs.ImporteDe(QStringLiteral("PRIMAML")), rs.ImporteDe(QStringLiteral("PRIMAME"))};
    const QString riesgo = rs.Texto(QStringLiteral("RIESGO")).trimmed();
    QString linea = Columna(poliza, 8) + u' ' + Columna(compania, 3) + u' ' + Columna(nombre, 16);
    FilaCeldas celdas{CeldaTexto(poliza), CeldaTexto(compania), CeldaTexto(nombre)};
    for (const Fecha f : fechas) {
        // A zero date prints as ten blanks so the amount columns stay aligned.
        linea += u' ' + (f == 0 ? QString(10, u' ') : FechaDiaMesAnio(f));
        celdas << CeldaFecha(f);
    }
    for (int i = 0; i < 4; ++i) {
        // Even indexes are local-currency amounts, which use DecimalesImporte. Odd indexes are
        // foreign-currency amounts, which always use 2 decimals.
        const int decimales = i % 2 == 0 ? p_.DecimalesImporte : 2;
        linea += EditaImporte(decimales, montos[i], 14, 0, true);
        celdas << CeldaImporte(montos[i], decimales);
        totales[i] += montos[i];
    }
    celdas << CeldaTexto(riesgo);
    return Linea(linea + u' ' + Columna(riesgo, 12), celdas);
}

bool ListadoSeguros::Cuerpo() {
    using T = TipoListadoSeguros;
    if (o_.tipo == T::Bienes) {
        columnas_ =
            QStringLiteral("Nro. de Bien   Descripcion del Bien                               Respon. "
                           "C.Costos Ubicac. F.Incorp.");
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"), QStringLiteral("Descripcion del Bien"),
                           QStringLiteral("Responsable"),  QStringLiteral("Centro de Costos"),
                           QStringLiteral("Ubicacion"),    QStringLiteral("F.Incorp.")};
    } else {
        columnas_ =
            QStringLiteral("Poliza   Cia Compania         Contratac.     Inicio      Final Monto Aseg.M.L."
                           " Monto Aseg.M.E.    Prima M.L.    Prima M.E. Riesgo");
        celdasColumnas_ = {QStringLiteral("Poliza"),          QStringLiteral("Cia"),
                           QStringLiteral("Compania"),        QStringLiteral("Contratacion"),
                           QStringLiteral("Inicio"),          QStringLiteral("Final"),
                           QStringLiteral("Monto Aseg.M.L."), QStringLiteral("Monto Aseg.M.E."),
                           QStringLiteral("Prima M.L."),      QStringLiteral("Prima M.E."),
                           QStringLiteral("Riesgo")};
    }
    QString sql = SentenciaListadoSeguros(o_, cn_.Config());
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    Importe totales[4];
    QString polizaActual;
    bool primero = true;
    // In the Bienes kind, each row is one asset printed on its own line, with no grouping or
    // totals.
    for (; !rs.Eof(); rs.Siguiente()) {
        if (o_.tipo == T::Bienes) {
            const QString numero = rs.Texto(QStringLiteral("NUMERO")).trimmed();
            const QString descripcion = rs.Texto(QStringLiteral("DESCRIPCION")).trimmed();
            const QString responsable = rs.Texto(QStringLiteral("RESPONSABLE")).trimmed();
            const QString ccosto = rs.Texto(QStringLiteral("CENTROCOSTOS")).trimmed();
            const QString ubicacion = rs.Texto(QStringLiteral("UBICACION")).trimmed();
            const Fecha alta = rs.FechaDe(QStringLiteral("FECHAINCORPC"));
            if (!Linea(Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ' +
                           Columna(responsable, 7) + u' ' + Columna(ccosto, 8) + u' ' +
                           Columna(ubicacion, 7) + u' ' + FechaCorta(alta),
                       {CeldaTexto(numero), CeldaTexto(descripcion), CeldaTexto(responsable),
                        CeldaTexto(ccosto), CeldaTexto(ubicacion), CeldaFecha(alta)}))
                return false;
            continue;
        }
        // The untrimmed policy and company values are joined into one key. The join repeats a
        // policy once per asset, so only the first row of each key prints the policy line and adds
        // to the totals. This way a policy with three assets is counted once.
        const QString poliza =
            rs.Texto(QStringLiteral("POLIZA")) + u'|' + rs.Texto(QStringLiteral("COMPANIA"));
        if (primero || poliza != polizaActual) {
            // Only the per-policy kind separates policies with a blank line, because their asset
            // lines follow underneath.
            if (!primero && o_.tipo == T::Poliza && !Linea(QString())) return false;
            if (!Poliza(rs, totales)) return false;
            polizaActual = poliza;
            primero = false;
        }
        // The Maestro and to-expire kinds print only the policy line for each key.
        if (o_.tipo != T::Poliza) continue;
        const QString numero = rs.Texto(QStringLiteral("NUMERO")).trimmed();
        // An empty asset number marks a policy that has no matching assets in the LEFT JOIN, so no
        // asset line is printed.
        if (numero.isEmpty()) continue;
        const QString descripcion = rs.Texto(QStringLiteral("DESCRIPCION")).trimmed();
        const QString responsable = rs.Texto(QStringLiteral("RESPONSABLE")).trimmed();
        // Asset lines are indented 9 spaces and their first two export cells are empty.
        if (!Linea(QString(9, u' ') + Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ' +
                       Columna(responsable, 7),
                   {CeldaTexto({}), CeldaTexto({}), CeldaTexto(numero), CeldaTexto(descripcion),
                    CeldaTexto(responsable)}))
            return false;
    }
    if (rs.Fallo()) return false;
    // The asset-without-policy listing ends without any totals.
    if (o_.tipo == T::Bienes) return true;
    FilaCeldas celdas;
    QString linea = Columna(QStringLiteral(" TOTAL GENERAL"), 64);
    // With ExportarTotales at 1, six cells are reserved and the four amounts are then appended.
    // The label sits in cell 0 and the amounts land in cells 6 to 9, under the insured and premium
    // column titles.
    if (t_.ExportarTotales == 1) {
        celdas.resize(6);
        celdas[0] = CeldaTexto(QStringLiteral("TOTAL GENERAL"));
    }
    for (int i = 0; i < 4; ++i) {
        const int decimales = i % 2 == 0 ? p_.DecimalesImporte : 2;
        linea += EditaImporte(decimales, totales[i], 14, 0, true);
        if (t_.ExportarTotales == 1) celdas << CeldaImporte(totales[i], decimales);
    }
    return Linea(QString()) && Linea(linea, celdas, true);
}

// A `libro` of 'I' selects FECHAINCORPI for filtering and sorting; any other value selects
// FECHAINCORPC. Each text range is widened with 'z' to its field length by Rango.
QString SentenciaMaestroBienes(const OpcionesMaestroBienes& o, const ConfiguracionBD& c) {
    const bool i = o.libro == u'I';
    const QString alta = i ? QStringLiteral("FECHAINCORPI") : QStringLiteral("FECHAINCORPC");
    QString sql = QStringLiteral("SELECT * FROM BIENES WHERE NUMERO IS NOT NULL");
    sql += Rango(QStringLiteral("NUMERO"), o.bienDesde, o.bienHasta, kLargoNumeroBien, sql, c);
    sql += Rango(QStringLiteral("DESCRIPCION"), o.descripcionDesde, o.descripcionHasta, 50, sql, c);
    sql += Rango(QStringLiteral("RESPONSABLE"), o.responsableDesde, o.responsableHasta, 6, sql, c);
    sql += Rango(QStringLiteral("CENTROCOSTOS"), o.ccostoDesde, o.ccostoHasta, 6, sql, c);
    sql += Rango(QStringLiteral("UBICACION"), o.ubicacionDesde, o.ubicacionHasta, 6, sql, c);
    // An asset without an incorporation date is listed whatever the dates say.
    const Fecha desde = o.altaDesde != 0 ? o.altaDesde : DateAFecha(QDate(1900, 1, 1));
    // Open date bounds become 1900-01-01 and 2050-01-01, the same defaults that Limites prints.
    const Fecha hasta = o.altaHasta != 0 ? o.altaHasta : DateAFecha(QDate(2050, 1, 1));
    sql += QStringLiteral(" AND (") + alta + QStringLiteral(" IS NULL OR (") + alta + QStringLiteral(">=") +
           FechaSQL(desde, c) + QStringLiteral(" AND ") + alta + QStringLiteral("<=") + FechaSQL(hasta, c) +
           QStringLiteral("))");
    // Every order ends with NUMERO, so assets with equal sort values come out in number order. An
    // unknown order letter sorts by number alone.
    switch (o.orden.unicode()) {
    case u'D':
        return sql + QStringLiteral(" ORDER BY DESCRIPCION,NUMERO");
    case u'R':
        return sql + QStringLiteral(" ORDER BY RESPONSABLE,NUMERO");
    case u'C':
        return sql + QStringLiteral(" ORDER BY CENTROCOSTOS,NUMERO");
    case u'F':
        return sql + QStringLiteral(" ORDER BY ") + alta + QStringLiteral(",NUMERO");
    case u'U':
        return sql + QStringLiteral(" ORDER BY UBICACION,NUMERO");
    default:
        return sql + QStringLiteral(" ORDER BY NUMERO");
    }
}

// The book letter chooses between the ...I and ...C fields. 'A' keeps active assets with a
// positive life that is used up. 'C' keeps all active assets. 'D' keeps retired ones. Any other
// letter keeps everything.
bool CumpleCondicionBien(QChar condicion, QChar libro, const RegistroBien& b, int unidadesAnio) {
    const bool i = libro == u'I';
    const bool baja = (i ? b.FECHABAJAI : b.FECHABAJAC) != 0;
    const double vida = i ? b.UNIDVIDAUTILI : b.UNIDVIDAUTILC;
    const double transcurridas = i ? b.UNIDTRANSCI : b.UNIDTRANSCC;
    const double restante = vida - transcurridas;
    switch (condicion.unicode()) {
    case u'A':
        return !baja && vida > 0 && restante <= 0;
    case u'C':
        return !baja;
    case u'V':
        // This branch keeps active assets with 1 to N units of life left, where N is unidadesAnio,
        // or 12 when that is not positive. For example, a life of 60 with 50 units elapsed leaves
        // 10, which is within 12, so the asset is kept. With 60 elapsed, 0 is left: 'V' rejects
        // the asset and 'A' accepts it. A life of 0 is excluded from both.
        return !baja && vida > 0 && restante > 0 && restante <= (unidadesAnio > 0 ? unidadesAnio : 12);
    case u'D':
        return baja;
    default:
        return true;
    }
}

ListadoMaestroBienes::ListadoMaestroBienes(const OpcionesMaestroBienes& o, const ParametrosGenerales& p,
                                           Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : ListadoMaestroAF(p, cn, motor, t, o.fechaListado), o_(o) {}

QString ListadoMaestroBienes::TituloPagina() const {
    switch (o_.tipo) {
    case TipoMaestroBienes::Inventario:
        return QStringLiteral("Inventario de Bienes");
    case TipoMaestroBienes::Etiquetas:
        return QStringLiteral("Etiquetas de Bienes");
    case TipoMaestroBienes::Maestro:
        break;
    }
    return QStringLiteral("Listado Maestro de Bienes");
}

// Prints the six filter ranges as typed, without the 'z' widening, followed by a blank line. Open
// date bounds show the default dates that SentenciaMaestroBienes applies.
bool ListadoMaestroBienes::Limites() {
    const auto rango = [](const QString& d, const QString& h) {
        return d.trimmed() + QStringLiteral(" - ") + h.trimmed();
    };
    const QString fechas = FechaDiaMesAnio(o_.altaDesde != 0 ? o_.altaDesde : DateAFecha(QDate(1900, 1, 1))) +
                           QStringLiteral(" - ") +
                           FechaDiaMesAnio(o_.altaHasta != 0 ? o_.altaHasta : DateAFecha(QDate(2050, 1, 1)));
    const std::pair<const char*, QString> limites[] = {
        {"Desde-Hasta Bien         : ", rango(o_.bienDesde, o_.bienHasta)},
        {"Desde-Hasta Descripcion  : ", rango(o_.descripcionDesde, o_.descripcionHasta)},
        {"Desde-Hasta Responsable  : ", rango(o_.responsableDesde, o_.responsableHasta)},
        {"Desde-Hasta Centro Costos: ", rango(o_.ccostoDesde, o_.ccostoHasta)},
        {"Desde-Hasta Fecha Incorp.: ", fechas},
        {"Desde-Hasta Ubicacion    : ", rango(o_.ubicacionDesde, o_.ubicacionHasta)}};
    // Stops at the first line the page refuses, so an interruption ends the listing here.
    for (const auto& [rotulo, valor] : limites)
        if (!Linea(QLatin1String(rotulo) + valor)) return false;
    return Linea(QString());
}

// Prints one asset in the chosen form and book. Labels and inventory lines return early; only the
// Maestro form reaches the cost and the optional extra lines.
bool ListadoMaestroBienes::Bien(const RegistroBien& b) {
    const bool i = o_.libro == u'I';
    const QString numero = b.NUMERO.trimmed(), descripcion = b.DESCRIPCION.trimmed();
    const QString responsable = b.RESPONSABLE.trimmed(), ccosto = b.CENTROCOSTOS.trimmed();
    const QString ubicacion = b.UBICACION.trimmed(), barras = b.CODIGOBARRAS.trimmed();
    const Fecha alta = i ? b.FECHAINCORPI : b.FECHAINCORPC;
    const Fecha baja = i ? b.FECHABAJAI : b.FECHABAJAC;
    switch (o_.tipo) {
    case TipoMaestroBienes::Etiquetas: {
        QStringList lineas{p_.NombreEmpresa.trimmed(), numero, descripcion};
        // Label form 2 adds the second description and the bar code to the company, number and
        // description lines. Each label ends with a blank line.
        if (o_.etiqueta == 2) lineas << b.DESCRIPCIONA.trimmed() << barras;
        for (const QString& l : lineas)
            if (!Linea(Columna(l, 50), {CeldaTexto(l)})) return false;
        return Linea(QString());
    }
    case TipoMaestroBienes::Inventario:
        // The trailing underscores leave a blank field under the "Verificado" title, to be filled
        // in by hand.
        return Linea(Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ' + Columna(ubicacion, 6) +
                         u' ' + Columna(responsable, 6) + u' ' + Columna(barras, 20) +
                         QStringLiteral(" ____________________"),
                     {CeldaTexto(numero), CeldaTexto(descripcion), CeldaTexto(ubicacion),
                      CeldaTexto(responsable), CeldaTexto(barras)});
    case TipoMaestroBienes::Maestro:
        break;
    }
    const Importe costo = i ? b.COSTOORIGMLI : b.COSTOORIGMLC;
    const int d = p_.DecimalesImporte;
    // An asset that has not been retired shows ten blanks in the retirement date column.
    const QString fechaBaja = baja == 0 ? QString(10, u' ') : FechaDiaMesAnio(baja);
    if (!Linea(Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ' + Columna(responsable, 6) + u' ' +
                   Columna(ccosto, 6) + u' ' + Columna(ubicacion, 6) + u' ' + FechaDiaMesAnio(alta) + u' ' +
                   fechaBaja + EditaImporte(d, costo, 17, 0, true),
               {CeldaTexto(numero), CeldaTexto(descripcion), CeldaTexto(responsable), CeldaTexto(ccosto),
                CeldaTexto(ubicacion), CeldaFecha(alta), CeldaFecha(baja), CeldaImporte(costo, d)}))
        return false;
    // `lineas` of 2 or more adds a second line indented 15 characters, which is the number's width
    // plus one, so it starts under the description.
    if (o_.lineas >= 2 &&
        !Linea(QString(15, u' ') + Columna(b.DESCRIPCIONA.trimmed(), 50) + u' ' + Columna(barras, 20)))
        return false;
    // `lineas` of 3 or more adds a third line with the life type, total and elapsed units, method,
    // policy and company. The unit counts are printed with no decimals.
    if (o_.lineas >= 3) {
        const QString tipoVida = (i ? b.TIPOVIDAUTILI : b.TIPOVIDAUTILC).trimmed();
        const double vida = i ? b.UNIDVIDAUTILI : b.UNIDVIDAUTILC;
        const double transcurridas = i ? b.UNIDTRANSCI : b.UNIDTRANSCC;
        const QString metodo = (i ? b.METODOAMI : b.METODOAMC).trimmed();
        if (!Linea(QString(15, u' ') + QStringLiteral("Vida: ") + tipoVida + u' ' +
                   QString::number(vida, 'f', 0) + QStringLiteral(" Transcurrida: ") +
                   QString::number(transcurridas, 'f', 0) + QStringLiteral(" Metodo: ") + metodo +
                   QStringLiteral(" Poliza: ") + b.POLIZA.trimmed() + u' ' + b.COMPANIA.trimmed()))
            return false;
    }
    return true;
}

// Sets the column titles for the chosen form, prints the filter summary and then the filtered
// assets. It closes with a count line and, for the Maestro form, the cost total.
bool ListadoMaestroBienes::Cuerpo() {
    switch (o_.tipo) {
    case TipoMaestroBienes::Etiquetas:
        // With no column titles, Encabezado leaves out the rules and column row on label pages.
        columnas_.clear();
        celdasColumnas_.clear();
        break;
    case TipoMaestroBienes::Inventario:
        columnas_ =
            QStringLiteral("Nro. de Bien   Descripcion del Bien                               Ubicac. "
                           "Respon. Codigo de Barras     Verificado");
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"), QStringLiteral("Descripcion del Bien"),
                           QStringLiteral("Ubicacion"), QStringLiteral("Responsable"),
                           QStringLiteral("Codigo de Barras")};
        break;
    case TipoMaestroBienes::Maestro:
        columnas_ =
            QStringLiteral("Nro. de Bien   Descripcion del Bien                               Respon. "
                           "C.Cost Ubicac F.Incorp.  F.Baja       Costo de Origen");
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"), QStringLiteral("Descripcion del Bien"),
                           QStringLiteral("Responsable"),  QStringLiteral("Centro de Costos"),
                           QStringLiteral("Ubicacion"),    QStringLiteral("F.Incorp."),
                           QStringLiteral("F.Baja"),       QStringLiteral("Costo de Origen")};
        break;
    }
    if (o_.tipo != TipoMaestroBienes::Etiquetas && !Limites()) return false;
    QString sql = SentenciaMaestroBienes(o_, cn_.Config());
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    // The unit threshold for the 'V' condition comes from the parameter for the selected book.
    const int unidades = o_.libro == u'I' ? p_.UnidadesImpositivo : p_.UnidadesContable;
    Importe total;
    int cantidad = 0;
    RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
    // The loop runs as long as ProcesaBien can load the next recordset row into `b`. That one
    // record is reused for every asset.
    for (; ProcesaBien(rs, b, cn_); rs.Siguiente()) {
        // When `mejoras` is off, only numbers whose two characters from index 12 are "00" are
        // kept.
        if (!o_.mejoras && b.NUMERO.mid(12, 2) != u"00") continue;
        if (!CumpleCondicionBien(o_.condicion, o_.libro, b, unidades)) continue;
        if (!Bien(b)) return false;
        // The count and the cost total include only assets that passed both filters and printed
        // successfully.
        total += o_.libro == u'I' ? b.COSTOORIGMLI : b.COSTOORIGMLC;
        ++cantidad;
    }
    if (rs.Fallo()) return false;
    // Labels get no totals. When no sheet was started, a blank line is still sent to the page.
    if (o_.tipo == TipoMaestroBienes::Etiquetas) return t_.HuboHoja || Linea(QString());
    FilaCeldas celdas;
    // Export cells for the total are filled only in the Maestro form with ExportarTotales at 1.
    // Seven cells are reserved and the cost is appended as cell 7, under "Costo de Origen".
    if (t_.ExportarTotales == 1 && o_.tipo == TipoMaestroBienes::Maestro) {
        celdas.resize(7);
        celdas[0] = CeldaTexto(QStringLiteral("TOTAL GENERAL"));
        celdas << CeldaImporte(total, p_.DecimalesImporte);
    }
    // The label carries the count, as in " TOTAL GENERAL 42 Bienes". It is padded to 114
    // characters before the cost in the Maestro form, and to 60 in the inventory form, which has
    // no amount.
    QString linea =
        Columna(QStringLiteral(" TOTAL GENERAL ") + QString::number(cantidad) + QStringLiteral(" Bienes"),
                o_.tipo == TipoMaestroBienes::Maestro ? 114 : 60);
    if (o_.tipo == TipoMaestroBienes::Maestro) linea += EditaImporte(p_.DecimalesImporte, total, 17, 0, true);
    return Linea(QString()) && Linea(linea, celdas, true);
}
