/*
 * Prints the summary listings by voucher code or by account. Within each section, the lines are
 * totalled per key in a bounded vector of FilaResumen rows. When detail is asked for, the lines
 * are first listed under each key with that key's own total. Resumen reads everything through one
 * cursor ordered by section, then key, then date, so sections and key groups arrive together.
 * cierraClave and cierraSeccion print the totals as keys and sections change, and CierraResumen
 * sorts, prints and zeroes the rows.
 */
#include "accounts/ListaTabla.h"
#include "data/Parametros.h"
#include "data/RegistrosCodigos.h"
#include "reports/ListadoSubdiarios.h"
#include <algorithm>

namespace {
// New keys are added only while the vector holds at most this many rows. Row 0 therefore gets the
// amounts of every key beyond the 299th.
constexpr std::size_t kFilasResumen = 299;

// An empty limit becomes all 'z'. Otherwise the trimmed text is padded with 'z' to the length and
// cut if longer, so "AB" with length 4 gives "ABzz".
QString HastaZ(const QString& hasta, int largo) {
    return hasta.trimmed().isEmpty() ? QString(largo, u'z')
                                     : hasta.trimmed().leftJustified(largo, u'z', true);
}

// The rows are read for their key and record only.
QString SinTexto(const FilaTabla&) {
    return {};
}
} // namespace

// Returns the plan's name for the account, or an empty string when the account is not in plan_.
QString ListadoSubdiarios::NombreCuenta(const QString& cuenta) const {
    const CuentaPlan* c = plan_.Busca(cuenta);
    return c ? c->nombre : QString();
}

// Kinds 4 (by voucher code) and 5 (by account): per section, the movements grouped by key when
// asked for, then the summary of the keys.
bool ListadoSubdiarios::Resumen() {
    const bool porCodigo = o_.tipo == TipoSubdiario::Comprobantes;
    // For this variant, outside subdiarios, the detail line's first column shows the key and the
    // entry number.
    const bool plov = !d_.Subdiarios() && p_.CodigoVariante.trimmed() == u"PLOV";
    const QString detalle =
        QStringLiteral("CUENTA--TC   SUC. N.COMPR.  FECHA ") + d_.encabezadoCodigo +
        QStringLiteral(" NOMBRE                           DEBITOS       CREDITOS CONCEPTO");
    const QString resumen = (porCodigo ? QStringLiteral("T.COMP.      ") : QStringLiteral("CUENTA       ")) +
                            QStringLiteral("         DEBITOS        CREDITOS   IMPORTE TOTAL");
    if (o_.detalle)
        celdasColumnas_ = {
            QStringLiteral("CUENTA--TC"), QStringLiteral("SUC."),        QStringLiteral("N.COMPR."),
            QStringLiteral("FECHA"),      d_.encabezadoCodigo.trimmed(), QStringLiteral("NOMBRE"),
            QStringLiteral("DEBITOS"),    QStringLiteral("CREDITOS"),    QStringLiteral("CONCEPTO")};
    else
        celdasColumnas_ = {porCodigo ? QStringLiteral("T.COMP.") : QStringLiteral("CUENTA"),
                           QStringLiteral("DEBITOS"), QStringLiteral("CREDITOS"),
                           QStringLiteral("IMPORTE TOTAL")};

    // Kind 4 starts with every voucher code of the list, kept in place for the whole run.
    QHash<QString, QString> descripciones;
    // Row 0 is the overflow row. Its key is empty for kind 4 and "OTRAS" for kind 5.
    std::vector<FilaResumen> filas{{porCodigo ? QString() : QStringLiteral("OTRAS"), {}, {}, {}}};
    if (porCodigo)
        for (const FilaTabla& f :
             LeeFilasTabla(QString::fromLatin1(kFormatoComprobante.clave), SinTexto, cn_)) {
            // The voucher code is the two characters from position 5 of the row's key. Its name is
            // kept for the detail heading.
            const QString codigo = f.clave.mid(5, 2);
            descripciones.insert(codigo,
                                 LeeCampoFijo(kVistaComprobante, &VistaComprobante::nombre, f.funcion));
            if (filas.size() <= kFilasResumen) filas.push_back({codigo, {}, {}, {}});
        }

    const QString c = d_.columna;
    const QString n = QString::number(largoSeccion_);
    QString condiciones = CondicionFechasSubd(o_.desde, o_.hasta, cn_) +
                          CondicionRangoSubd(c, codigos_.desde, codigos_.hasta, cn_) +
                          QStringLiteral(" AND ") + c + QStringLiteral(" > '!' AND ") + c +
                          QStringLiteral(" IS NOT NULL");
    // The upper limit of the voucher or account range is padded with 'z', so a short limit takes
    // in every key that begins with it.
    condiciones += porCodigo ? CondicionRangoSubd(QStringLiteral("CODIGO"), o_.comprobanteDesde,
                                                  HastaZ(o_.comprobanteHasta, 2), cn_)
                             : CondicionRangoSubd(QStringLiteral("CUENTA"), o_.cuentaDesde,
                                                  HastaZ(o_.cuentaHasta, 12), cn_);
    CursorSubdiarios cursor(cn_, d_);
    // Sections come first, by the first largoSeccion_ characters of the code. For kind 4, lines
    // without a voucher code come first within each section.
    cursor.Abre(condiciones,
                QStringLiteral(" ORDER BY LEFT$(") + c + QStringLiteral(" , ") + n + QStringLiteral(") , ") +
                    (porCodigo ? OrdenNulosPrimero({QStringLiteral("CODIGO")}) : QStringLiteral("CUENTA")) +
                    QStringLiteral(", FECHA, ") + c + QStringLiteral(", ASIENTO, RNG"));

    QString seccion, clave;
    bool enSeccion = false, conClave = false;
    Importe debeClave, haberClave;
    // Prints the key's total under the debit and credit columns, then resets both sums. It returns
    // true when no key is open.
    const auto cierraClave = [&] {
        if (!conClave) return true;
        conClave = false;
        CeldasTotal({CeldaTexto(QStringLiteral("TOTAL")),
                     {},
                     {},
                     {},
                     {},
                     {},
                     CeldaMonto(debeClave),
                     CeldaMonto(haberClave)});
        const bool ok =
            Linea(Columna(QStringLiteral("TOTAL"), 73) + Monto(RedondeoDecimales(debeClave, decimales_)) +
                  u' ' + Monto(RedondeoDecimales(haberClave, decimales_))) &&
            Linea({});
        debeClave = haberClave = Importe();
        return ok;
    };
    // With detail, it closes the last key, switches the heading to the summary, and breaks the
    // page before the summary rows.
    const auto cierraSeccion = [&] {
        if (!enSeccion) return true;
        if (o_.detalle) {
            if (!cierraClave()) return false;
            // The summary begins on a page of its own.
            columnas_ = resumen;
            if (!pagina_.NuevaPagina()) return false;
        }
        return CierraResumen(filas);
    };
    // Maps each key to its row, leaving out row 0. It must be rebuilt whenever the rows are
    // resized or reordered.
    QHash<QString, std::size_t> indice;
    const auto indexa = [&] {
        indice.clear();
        for (std::size_t i = 1; i < filas.size(); ++i)
            indice.insert(filas[i].clave, i);
    };
    indexa();
    for (; !cursor.Eof(); cursor.Siguiente()) {
        const RenglonSubdiario& r = cursor.Actual();
        if (!Admite(r)) continue;
        const QString s = Seccion(r.clave);
        if (!enSeccion || s != seccion) {
            if (!cierraSeccion()) return false;
            seccion = s;
            enSeccion = true;
            // Kind 5's keys are the section's own; kind 4's were sorted by the summary.
            if (!porCodigo) filas.resize(1);
            // The rows were sorted by the previous section's CierraResumen, so the old indexes no
            // longer match.
            indexa();
            columnas_ = o_.detalle ? detalle : resumen;
            if (!EmpiezaSeccion(s)) return false;
        }
        const QString k = porCodigo ? r.codigo.trimmed() : r.cuenta.trimmed();
        auto i = indice.constFind(k);
        // A key that is not in the table while the table is full falls to row 0.
        std::size_t fila = 0;
        if (i != indice.cend()) {
            fila = *i;
        } else if (filas.size() <= kFilasResumen) {
            fila = filas.size();
            filas.push_back({k, {}, {}, {}});
            indice.insert(k, fila);
        }
        const Importe a = ImporteRenglon(r);
        const bool debe = r.dh == u"D";
        (debe ? filas[fila].D : filas[fila].C) += a;
        // N is the signed net: a debit of 100 and a credit of 30 give 70.
        filas[fila].N += debe ? a : -a;
        if (!o_.detalle) continue;
        if (!conClave || k != clave) {
            if (!cierraClave()) return false;
            clave = k;
            conClave = true;
            // Kind 4 takes the name read from the voucher table, empty if the code was not there.
            // Kind 5 takes the plan's name, or a fixed text when the account is missing.
            const QString descripcion =
                porCodigo ? descripciones.value(k)
                          : (plan_.Busca(k) ? NombreCuenta(k) : QStringLiteral("CUENTA INEXISTENTE"));
            Celdas({CeldaTexto(QStringLiteral("CODIGO:")), CeldaTexto(k), CeldaTexto(descripcion.trimmed())});
            if (!Linea(QStringLiteral("CODIGO: ") + k + u' ' + descripcion.trimmed())) return false;
        }
        (debe ? debeClave : haberClave) += a;
        // Outside that variant, the first column shows the other key: the account for kind 4, the
        // voucher code for kind 5.
        const QString primera = plov ? Columna(k, 5) + u' ' + r.asiento : (porCodigo ? r.cuenta : r.codigo);
        const FilaMaestro& m = maestro_.Busca(r.clave);
        const QString nombre = m.existe ? m.nombre : QStringLiteral("CUENTA INEXISTENTE");
        Celdas({CeldaTexto(primera.trimmed()), CeldaTexto(r.casa.trimmed()), CeldaTexto(r.numero.trimmed()),
                CeldaDia(r.fecha), CeldaTexto(r.clave), CeldaTexto(nombre.trimmed()),
                debe ? CeldaMonto(a) : CeldaTipada{}, debe ? CeldaTipada{} : CeldaMonto(a),
                CeldaTexto(r.concepto.trimmed())});
        if (!Linea(Columna(primera, 13) + Columna(r.casa, 4) + u' ' + Columna(r.numero, 8) + u' ' +
                   Dia(r.fecha) + u' ' + Columna(r.clave, 12) + u' ' + Columna(nombre, 25) + u' ' +
                   (debe ? Monto(a) : QString(14, u' ')) + u' ' + (debe ? QString(14, u' ') : Monto(a)) +
                   u' ' + Columna(r.concepto, 28)))
            return false;
    }
    return cierraSeccion();
}

// The rows keep their keys, but their amounts are zeroed after printing. That lets kind 4 reuse
// the same list in the next section.
bool ListadoSubdiarios::CierraResumen(std::vector<FilaResumen>& filas) {
    // Row 0, the overflow, first; the others by key.
    std::sort(filas.begin() + 1, filas.end(),
              [](const FilaResumen& a, const FilaResumen& b) { return a.clave < b.clave; });
    const bool porCuenta = o_.tipo == TipoSubdiario::Cuentas;
    Importe debe, haber, neto;
    for (FilaResumen& f : filas) {
        // Rows with no debits and no credits are not printed, even when N is nonzero, and they add
        // nothing to the totals.
        if (f.D.EsCero() && f.C.EsCero()) continue;
        const Importe d = RedondeoDecimales(f.D, decimales_);
        const Importe h = RedondeoDecimales(f.C, decimales_);
        const Importe n = RedondeoDecimales(f.N, decimales_);
        FilaCeldas celdas{CeldaTexto(f.clave), CeldaMonto(d), CeldaMonto(h), CeldaMonto(n)};
        QString texto = Columna(f.clave, 13) + Monto(d, 16) + Monto(h, 16) + Monto(n, 16);
        if (porCuenta) {
            const QString nombre = NombreCuenta(f.clave).trimmed();
            celdas << CeldaTexto(nombre);
            texto += u' ' + nombre;
        }
        Celdas(celdas);
        if (!Linea(texto)) return false;
        // The totals add the rounded values, so they match the sum of the printed lines.
        debe += d;
        haber += h;
        neto += n;
        f.D = f.C = f.N = Importe();
    }
    // Prints nothing when the section had no amounts.
    if (debe.EsCero() && haber.EsCero()) return true;
    CeldasTotal(
        {CeldaTexto(QStringLiteral("TOTALES")), CeldaMonto(debe), CeldaMonto(haber), CeldaMonto(neto)});
    return Linea({}) &&
           Linea(QStringLiteral("TOTALES      ") + Monto(debe, 16) + Monto(haber, 16) + Monto(neto, 16));
}
