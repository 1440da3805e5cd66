/*
 * Prints the master listings: accounts from the books or the budget, cost centres or business
 * areas, subledgers, and the chart of accounts. Ejecuta builds the query, opens the listing, reads
 * every row with its fields keyed by upper-case name, reads the balances with one grouped query
 * and then hands over to the printer of the listing kind. Each printer sets the column heading
 * text and cells before its first line, which Encabezado, the heading callback given to pagina_,
 * prints on each page. Interruption reaches the pages through pagina_.interrumpe, which asks
 * Detiene.
 */
#include "reports/ListadoMaestros.h"
#include "data/Conexion.h"
#include "data/ConsultaLectura.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "printing/EditaImporte.h"
#include <optional>

namespace {
// Amounts take 21 columns with thousands separators.
QString Monto(int decimales, const Importe& valor) {
    return EditaImporte(decimales, valor, 21, 0, true);
}
} // namespace

ListadoMaestros::ListadoMaestros(const OpcionesMaestro& opciones, const ParametrosGenerales& parametros,
                                 Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t),
      pagina_(motor, t, 6, [this] { Encabezado(); }) {
    pagina_.interrumpe = [this] { return Detiene(); };
}

bool ListadoMaestros::Ejecuta() {
    const SentenciaMaestro s = ArmaSentenciaMaestro(o_, p_, cn_.Config());
    // A statement the options cannot produce is reported and nothing is opened.
    if (!s.rechazo.isEmpty()) {
        Sesion().Port().Mensaje(s.rechazo, Icono::Exclamacion, Titulo());
        return false;
    }
    const bool plan = o_.planCuentas && EsListadoCuentas(o_.tipo);
    // The chart prints in normal type.
    if (plan) {
        // The chart prints in normal type: the normal letter settings are copied over the
        // compressed ones before the listing opens.
        t_.LetraComprimida = t_.LetraNormal;
        t_.SizeComprimida = t_.SizeNormal;
    }
    if (!motor_.AbreListado(t_)) return false;
    // When the rows cannot be read, the run is marked cancelled before it closes, so none of it is
    // kept.
    if (!LeeFilas(s.sql)) {
        // Nothing of this run is kept: the file goes, the preview closes.
        t_.Cancelado = true;
        motor_.CierraListado(t_);
        return false;
    }
    bool terminado = LeeSaldos();
    if (terminado) {
        if (plan)
            terminado = PlanCuentas();
        else if (EsListadoCuentas(o_.tipo))
            terminado = Cuentas();
        else if (o_.tipo == TipoMaestro::Subdiarios)
            terminado = Subdiarios();
        else
            terminado = CCostos();
    }
    // An interruption by the person marks the run as cancelled before the listing closes.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    motor_.CierraListado(t_);
    return terminado && !pagina_.Interrumpido() && !t_.Cancelado;
}

bool ListadoMaestros::LeeFilas(const QString& sql) {
    const QString adicional = o_.sqlAdicional.trimmed();
    const auto error = [this] {
        Sesion().Port().Mensaje(QStringLiteral("Error en la sintaxis de SQL Adic."), Icono::Exclamacion,
                                Titulo());
        return false;
    };
    // The person's condition reads inside a read-only transaction, so it can change nothing.
    std::optional<LecturaProtegida> lectura;
    if (!adicional.isEmpty()) {
        lectura.emplace(cn_, Titulo());
        // A database where reading only cannot be enforced refuses the extra condition instead of
        // running it.
        if (lectura->NoAdmitida()) {
            Sesion().Port().Mensaje(
                QStringLiteral("Con la base ") + cn_.Motor() +
                    QStringLiteral(
                        " no puede asegurarse que la condición de SQL Adic. sólo lea: no se ejecuta."),
                Icono::Exclamacion, Titulo());
            return false;
        }
        if (!lectura->Activa()) return false;
    }
    Recordset rs;
    QString texto = sql;
    // Only the query with the extra condition opens silently, so that its failure shows the syntax
    // message.
    if (adicional.isEmpty())
        AbreRecordset(rs, texto, cn_);
    else if (!AbreRecordsetSilencioso(rs, texto, cn_))
        return error();
    const bool cuentas = EsListadoCuentas(o_.tipo);
    // The code field depends on the kind: account number, subledger number or cost centre code.
    const QString campoCodigo = cuentas                              ? QStringLiteral("NROCUENTA")
                                : o_.tipo == TipoMaestro::Subdiarios ? QStringLiteral("NUMERO")
                                                                     : QStringLiteral("CCOSTO");
    const QString campoNombre = cuentas ? QStringLiteral("NOMCUENTA") : QStringLiteral("NOMBRE");
    filas_.clear();
    for (; !rs.Eof(); rs.Siguiente()) {
        Fila f;
        for (int i = 0; i < rs.CantidadCampos(); ++i)
            f.campos.insert(rs.NombreCampo(i).toUpper(), rs.Texto(i).trimmed());
        f.codigo = f.campos.value(campoCodigo);
        f.nombre = f.campos.value(campoNombre);
        filas_.push_back(std::move(f));
    }
    // A failure while reading counts as the person's syntax error only when an extra condition was
    // given.
    if (rs.Fallo()) return adicional.isEmpty() ? false : error();
    return true;
}

bool ListadoMaestros::LeeSaldos() {
    saldos_.clear();
    QString tabla, columna;
    // Account kinds pick the budget lines table through Presupuesto(), cost centres and business
    // areas through o_.presupuesto; subledgers have no balances.
    switch (o_.tipo) {
    case TipoMaestro::Cuentas:
    case TipoMaestro::CuentasPresupuesto:
        tabla = Presupuesto() ? QStringLiteral("ASIENTPI") : QStringLiteral("ASIENTOI");
        columna = QStringLiteral("CUENTA");
        break;
    case TipoMaestro::CCostos:
    case TipoMaestro::ANegocios:
        tabla = o_.presupuesto ? QStringLiteral("ASIENTPI") : QStringLiteral("ASIENTOI");
        columna = o_.tipo == TipoMaestro::CCostos ? QStringLiteral("CCOSTO") : QStringLiteral("ANEGOC");
        break;
    case TipoMaestro::Subdiarios:
    default:
        return true;
    }
    // With no rows, or for the chart, there is nothing to total and no query runs.
    if (filas_.empty() || (o_.planCuentas && EsListadoCuentas(o_.tipo))) return true;
    // One grouped read for every listed code, bounded by the code range.
    const ConfiguracionBD& c = cn_.Config();
    QString sql = QStringLiteral("SELECT ") + columna +
                  QStringLiteral(" AS CODIGO, SUM(IMPSLOCAL) AS SL, SUM(IMPSEXTR) AS SE FROM ") + tabla;
    // The upper bound is padded with 'z' to the code length, so codes that start with the typed
    // bound still fall inside: "4" reads up to "4zzz…".
    sql += RangoWhere(columna, o_.codigoDesde,
                      o_.codigoHasta.trimmed().leftJustified(kLargoCodigoMaestro, u'z', true), {}, c);
    sql += QStringLiteral(" GROUP BY ") + columna;
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    for (; !rs.Eof(); rs.Siguiente())
        saldos_.insert(rs.Texto(0).trimmed(), {rs.ImporteDe(1), rs.ImporteDe(2)});
    return !rs.Fallo();
}

bool ListadoMaestros::Detiene() {
    // The question is asked only when a stop is requested; the person's answer decides, and it
    // defaults to going on.
    if (!interrumpe || !interrumpe()) return false;
    return Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea\ncancelar el listado?"), Titulo(),
                                    false);
}

bool ListadoMaestros::Linea(const QString& texto, const FilaCeldas& celdas) {
    return pagina_.Linea(texto, celdas);
}

int ListadoMaestros::AnchoPagina() const {
    // Subledgers and the chart use 79 columns, the others 131; non-account kinds add one more, so
    // cost centres get a 132-column page under a 131-column rule.
    const int ancho = o_.tipo == TipoMaestro::Subdiarios || o_.planCuentas ? 79 : 131;
    return EsListadoCuentas(o_.tipo) ? ancho : ancho + 1;
}

int ListadoMaestros::AnchoRaya() const {
    // The chart narrows the rule only for account kinds.
    return o_.tipo == TipoMaestro::Subdiarios || (o_.planCuentas && EsListadoCuentas(o_.tipo)) ? 79 : 131;
}

QString ListadoMaestros::TituloListado() const {
    if (o_.planCuentas && EsListadoCuentas(o_.tipo)) return QStringLiteral("Listado del Plan de Cuentas");
    QString orden;
    // The order's caption is found by its key, without its ampersand or accents; no match leaves
    // the order empty.
    for (const OrdenMaestro& x : OrdenesMaestro(o_.tipo))
        if (x.clave == o_.orden) orden = SinAcentos(QuitaAmpersand(x.caption));
    return CaptionMaestro(o_.tipo) + QStringLiteral(" ordenado por ") + orden;
}

void ListadoMaestros::Encabezado() {
    const int ancho = AnchoPagina();
    pagina_.Imprime(p_.NombreEmpresa.trimmed());
    pagina_.Imprime(
        (QStringLiteral("Fecha : ") + (o_.fechaListado.isEmpty() ? t_.FechaListado : o_.fechaListado))
            .leftJustified(ancho - 16) +
        QStringLiteral("Hoja Nro:") + QString::number(t_.Hoja).rightJustified(5));
    const QString titulo = TituloListado();
    pagina_.Imprime(QString(qMax(0, (ancho - static_cast<int>(titulo.size())) / 2), u' ') + titulo);
    // The code, name and equivalence ranges print only on the first page.
    if (!rangosImpresos_) {
        rangosImpresos_ = true;
        pagina_.Imprime(QStringLiteral("Desde-Hasta Numero       : ") + o_.codigoDesde +
                        QStringLiteral(" - ") + o_.codigoHasta);
        pagina_.Imprime(QStringLiteral("Desde-Hasta Nombre       : ") + o_.nombreDesde +
                        QStringLiteral(" - ") + o_.nombreHasta);
        if (EsListadoCuentas(o_.tipo))
            pagina_.Imprime(QStringLiteral("Desde-Hasta Equivalencia : ") + o_.equivalenciaDesde +
                            QStringLiteral(" - ") + o_.equivalenciaHasta);
    }
    const QString raya(AnchoRaya(), u'-');
    pagina_.Imprime(raya);
    pagina_.ImprimeColumnas(columnas_, celdasColumnas_);
    pagina_.Imprime(raya);
}

bool ListadoMaestros::LineaTotal(int blancos, const Importe& local, const Importe& extranjero) {
    // With no sheet printed there is no total at all.
    if (!t_.HuboHoja) return true;
    const QString raya(AnchoRaya(), u'-');
    if (!Linea(raya)) return false;
    FilaCeldas celdas;
    if (t_.ExportarTotales == 1) {
        // The exported total uses the account listing's cell layout, with the two balances in
        // cells 9 and 10.
        celdas.resize(11);
        celdas[0] = CeldaTexto(QStringLiteral("TOTAL"));
        celdas[9] = CeldaImporte(local, p_.DecimalesImporte);
        celdas[10] = CeldaImporte(extranjero, 2);
    }
    // The blanks line the amounts up under the balance columns: book accounts print 13 + 5 + 64 =
    // 82 columns before them, the same as their row lines.
    if (!pagina_.Linea(QString(13, u' ') + QStringLiteral("TOTAL") + QString(blancos, u' ') +
                           Monto(p_.DecimalesImporte, local) + u' ' + Monto(2, extranjero),
                       celdas, true))
        return false;
    return Linea(raya);
}

bool ListadoMaestros::Cuentas() {
    const bool libros = !Presupuesto();
    columnas_ =
        libros
            ? QStringLiteral("Num.de Cta   Nombre de la Cuenta            CA Equivaln. M C Ctro.Costo   A I "
                             "O S       Saldo Mon.Local       Saldo Mon.Extr.")
            : QStringLiteral("Num.de Cta   Nombre de la Cuenta               Equivaln. M C Ctro.Costo   A I  "
                             "     Saldo Mon.Local       Saldo Mon.Extr.");
    celdasColumnas_ = {QStringLiteral("Numero"),
                       QStringLiteral("Descripcion de la Cuenta"),
                       QStringLiteral("Cod.Aj."),
                       QStringLiteral("Equivalencia"),
                       QStringLiteral("Moneda"),
                       QStringLiteral("Gen.CC"),
                       QStringLiteral("C.Costo"),
                       QStringLiteral("Imput."),
                       libros ? QStringLiteral("Imput.OS") : QString(),
                       QStringLiteral("Saldo Moneda Local"),
                       QStringLiteral("Saldo Moneda Extr."),
                       libros ? QStringLiteral("Cta.Presup.") : QString(),
                       QStringLiteral("Cta.Tras."),
                       QStringLiteral("Cot.Tras."),
                       libros ? QStringLiteral("Subd.") : QString()};
    Importe totalLocal, totalExtranjero;
    for (const Fila& f : filas_) {
        // A code with no lines gets a default Saldo.
        const Saldo s = saldos_.value(f.codigo);
        // The local total adds each balance rounded with the decimal factor, and the foreign total
        // adds it rounded to 2 decimals.
        totalLocal = totalLocal + RedondeoImporte(s.first, p_.FactorDecimales);
        totalExtranjero = totalExtranjero + RedondeoDecimales(s.second, 2);
        QString linea = Columna(f.codigo, 12) + u' ' + Columna(f.nombre, 30) + u' ' +
                        Columna(libros ? f.Campo("CODAJUSTE") : QString(), 2) + u' ' +
                        Columna(f.Campo("EQUIVALEN"), 9) + u' ' + Columna(f.Campo("CODMONEDA"), 1) + u' ' +
                        Columna(f.Campo("GENCCOSTO"), 1) + u' ' + Columna(f.Campo("CCOSTO"), 12) + u' ' +
                        Columna(f.Campo("GENANEGOC"), 1) + u' ' + Columna(f.Campo("IMPUTABLE"), 1) + u' ';
        if (libros)
            linea += Columna(f.Campo("IMPUTABLEO"), 1) + u' ' + Columna(f.Campo("SUBDIARIO"), 1) + u' ';
        linea += Monto(p_.DecimalesImporte, s.first) + u' ' + Monto(2, s.second);
        const auto texto = [&](const char* campo) { return CeldaTexto(f.Campo(campo)); };
        // The cells always have fifteen columns; the budget listing leaves the book-only ones
        // empty so the positions stay fixed.
        FilaCeldas celdas{CeldaTexto(f.codigo),
                          CeldaTexto(f.nombre),
                          libros ? texto("CODAJUSTE") : CeldaTexto({}),
                          texto("EQUIVALEN"),
                          texto("CODMONEDA"),
                          texto("GENCCOSTO"),
                          texto("CCOSTO"),
                          texto("IMPUTABLE"),
                          libros ? texto("IMPUTABLEO") : CeldaTexto({}),
                          CeldaImporte(RedondeoDecimales(s.first, p_.DecimalesImporte), p_.DecimalesImporte),
                          CeldaImporte(RedondeoDecimales(s.second, 2), 2),
                          libros ? texto("CTAPRESUP") : CeldaTexto({}),
                          texto("NROCTATRAS"),
                          texto("COTIZTRAS"),
                          libros ? texto("SUBDIARIO") : CeldaTexto({})};
        if (!Linea(linea, celdas)) return false;
    }
    return LineaTotal(libros ? 64 : 60, totalLocal, totalExtranjero);
}

bool ListadoMaestros::CCostos() {
    columnas_ = QStringLiteral("Numero       Nombre                         I O C Nro.Cuenta         Saldo "
                               "Mon.Local       Saldo Mon.Extr.");
    celdasColumnas_ = {QStringLiteral("Numero"),
                       QStringLiteral("Nombre"),
                       QStringLiteral("Imput."),
                       QStringLiteral("Imput.OS"),
                       QStringLiteral("Cont."),
                       QStringLiteral("Cuenta"),
                       QStringLiteral("Saldo Moneda Local"),
                       QStringLiteral("Saldo Moneda Extranjera")};
    Importe totalLocal, totalExtranjero;
    for (const Fila& f : filas_) {
        const Saldo s = saldos_.value(f.codigo);
        totalLocal = totalLocal + RedondeoImporte(s.first, p_.FactorDecimales);
        totalExtranjero = totalExtranjero + RedondeoDecimales(s.second, 2);
        // The control flag and the linked account are read from the budget fields or the book
        // fields, as the options ask; the flag keeps one character.
        const QString control = f.Campo(o_.presupuesto ? "CONTCTP" : "CONTCTA").left(1);
        const QString cuenta = f.Campo(o_.presupuesto ? "CTAPRES" : "CTACONT");
        const QString linea = Columna(f.codigo, 12) + u' ' + Columna(f.nombre, 30) + u' ' +
                              Columna(f.Campo("IMPUTABLE"), 1) + u' ' + Columna(f.Campo("IMPUTABLEO"), 1) +
                              u' ' + Columna(control, 1) + u' ' + Columna(cuenta, 12) + u' ' +
                              Monto(p_.DecimalesImporte, s.first) + u' ' + Monto(2, s.second);
        const FilaCeldas celdas{
            CeldaTexto(f.codigo),
            CeldaTexto(f.nombre),
            CeldaTexto(f.Campo("IMPUTABLE").left(1)),
            CeldaTexto(f.Campo("IMPUTABLEO").left(1)),
            CeldaTexto(control),
            CeldaTexto(cuenta),
            CeldaImporte(RedondeoDecimales(s.first, p_.DecimalesImporte), p_.DecimalesImporte),
            CeldaImporte(RedondeoDecimales(s.second, 2), 2)};
        if (!Linea(linea, celdas)) return false;
    }
    // Cost centre rows print 63 columns before their balances, matching 13 + 5 + 45 in the total
    // line.
    return LineaTotal(45, totalLocal, totalExtranjero);
}

bool ListadoMaestros::Subdiarios() {
    // Countries "P", "R" and "B" label the tax number as R.U.C.; the others as C.U.I.T.
    const bool ruc = p_.Pais == u"P" || p_.Pais == u"R" || p_.Pais == u"B";
    const QString etiqueta = ruc ? QStringLiteral("Nro.de R.U.C.  ") : QStringLiteral("Nro.de C.U.I.T.");
    columnas_ = QStringLiteral("Numero       Nombre                         CI ") + etiqueta;
    celdasColumnas_ = {QStringLiteral("Numero"), QStringLiteral("Nombre"), QStringLiteral("Cod.Imp."),
                       etiqueta};
    for (const Fila& f : filas_) {
        const QString linea = Columna(f.codigo, 12) + u' ' + Columna(f.nombre, 30) + u' ' +
                              Columna(f.Campo("CODIMP"), 2) + u' ' + Columna(f.Campo("CUIT"), 15);
        if (!Linea(linea, {CeldaTexto(f.codigo), CeldaTexto(f.nombre), CeldaTexto(f.Campo("CODIMP")),
                           CeldaTexto(f.Campo("CUIT"))}))
            return false;
    }
    // Subledgers carry no balances, so no total line is printed.
    return true;
}
