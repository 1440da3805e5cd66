/*
 * Prints the asset listings (adjustments, annex II, inventory, disposals, by account and indices)
 * through a PaginaListado. PaginaListado calls Encabezado on each new page and takes every line as
 * printed text plus optional spreadsheet cells. Ejecuta checks the options, sets the heading lines
 * and spreadsheet titles for the kind, opens the job, runs Indices or Bienes (and ResumenCuentas
 * for PorCuenta) and closes the job. Bienes walks the asset query with control breaks: Cortes,
 * CierraGrupo and CierraCuenta print group and account headings, and the totals held in the
 * grupo_, cuenta_ and total_ accumulators. TABLASC titles and entry formats are cached in titulos_
 * and formatos_ for the run, and every printing step returns false at the first failed line.
 */
#include "assets/ListadoBienes.h"
#include "accounts/Cotizaciones.h"
#include "assets/FormatosAsientoAF.h"
#include "assets/RegistroBien.h"
#include "assets/TablasAF.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/RegistroFijo.h"
#include "printing/EditaImporte.h"
#include <set>

namespace {
using T = TipoListadoAF;

// The column headings of each kind, as fixed strings.
const QString kColumnasAjustes[] = {
    QStringLiteral("Nro. de Bien   Descripcion del Bien                               T V. Util Transc. "
                   "Un.Per. F.Inc. F.R.T. F.Baja M           Indice"),
    QStringLiteral(
        "                   M    Valor Or./Rev.Tec.    Valor Act.Anterior    Ajuste del Periodo      "
        "Valor Act.Actual       Neto Resultante"),
    QStringLiteral(
        "                     Amort.Acum.Anteriores    Ajuste Amort.Acum.    Amort. del Periodo      "
        "Amort.Acumuladas                      ")};
// Annex II has nine amounts; LineasTotal puts four on the first line and five on the second.
const QString kColumnasAnexo[] = {
    QStringLiteral(
        "Cuenta Principal      Valor al Inicio Ejer.   Aumentos del Ejerc.  Disminuc. del Ejerc.       "
        "Valor al Cierre                      "),
    QStringLiteral(
        "                      Am.Acum.Inicio Ejerc.   Bajas del Ejercicio   Amort.del Ejercicio     "
        "Am.Acum.al Cierre       Neto Resultante")};
// The inventory heading is kept in two parts so that format 3 can put 51 blanks between them for
// the additional description.
const QString kColumnasInventario =
    QStringLiteral("Nro. de Bien   Descripcion del Bien                               ");
const QString kImportesInventario =
    QStringLiteral(" Valor Orig. Ajustado  Amortizac.Acumuladas        Valor Residual");
const QString kColumnasBajas =
    QStringLiteral("Nro. de Bien   Descripcion del Bien                                Valor Orig. Ajustado  "
                   "Amortizac.Acumuladas   Amortiz.del Periodo");
const QString kColumnasIndices = QStringLiteral("     Fecha          Nro. Indice");
const QString kColumnasCuentas = QStringLiteral("Cuenta Contable               Importe");

// Dates of the asset lines: DDMMYY, blanks for none.
QString FechaCorta(Fecha f) {
    // A zero date prints six blanks so the columns after it stay aligned.
    if (f == 0) return QString(6, u' ');
    return FechaADate(f).toString(QStringLiteral("ddMMyy"));
}

QString Unidades(double v) {
    // Values are rounded to whole units and cut to seven characters, so 12345678 prints as
    // "1234567".
    return QString::number(v, 'f', 0).rightJustified(7, u' ', true);
}

// Amounts of the cells go out to each kind's columns: indexes into the nine.
constexpr int kInventario[] = {3, 8, 4};
} // namespace

ListadoBienes::ListadoBienes(const OpcionesListadoAF& opciones, const ParametrosGenerales& parametros,
                             Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t),
      pagina_(motor, t, 6, [this] { Encabezado(); }), orden_(OrdenEfectivo(opciones)),
      nivel_(NivelEfectivo(opciones)) {
    // PaginaListado asks this object's interrumpe, which may be empty; in that case the listing is
    // never interrupted.
    pagina_.interrumpe = [this] { return interrumpe && interrumpe(); };
}

bool ListadoBienes::Ejecuta() {
    // A rejected option set is shown, and the job is never opened.
    if (const QString rechazo = ControlaOpcionesListadoAF(o_); !rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, Titulo());
        return false;
    }
    switch (o_.tipo) {
    case T::Ajustes:
        columnas_ = {kColumnasAjustes[0], kColumnasAjustes[1], kColumnasAjustes[2]};
        // Twelve descriptive titles and nine amount titles, matching the 12 cells plus 9 amounts
        // that LineasBien exports.
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"),
                           QStringLiteral("Descripcion"),
                           QStringLiteral("T"),
                           QStringLiteral("V. Util"),
                           QStringLiteral("Transc."),
                           QStringLiteral("Un.Per."),
                           QStringLiteral("F.Inc."),
                           QStringLiteral("F.R.T."),
                           QStringLiteral("F.Baja"),
                           QStringLiteral("Metodo"),
                           QStringLiteral("Indice"),
                           QStringLiteral("M"),
                           QStringLiteral("Valor Or./Rev.Tec."),
                           QStringLiteral("Valor Act.Anterior"),
                           QStringLiteral("Ajuste del Periodo"),
                           QStringLiteral("Valor Act.Actual"),
                           QStringLiteral("Neto Resultante"),
                           QStringLiteral("Amort.Acum.Anteriores"),
                           QStringLiteral("Ajuste Amort.Acum."),
                           QStringLiteral("Amort. del Periodo"),
                           QStringLiteral("Amort.Acumuladas")};
        break;
    case T::AnexoII:
        columnas_ = {kColumnasAnexo[0], kColumnasAnexo[1]};
        celdasColumnas_ = {QStringLiteral("Cuenta Principal"),    QStringLiteral("Valor al Inicio Ejer."),
                           QStringLiteral("Aumentos del Ejerc."), QStringLiteral("Disminuc. del Ejerc."),
                           QStringLiteral("Valor al Cierre"),     QStringLiteral("Am.Acum.Inicio Ejerc."),
                           QStringLiteral("Bajas del Ejercicio"), QStringLiteral("Amort.del Ejercicio"),
                           QStringLiteral("Am.Acum.al Cierre"),   QStringLiteral("Neto Resultante")};
        break;
    case T::Inventario:
        // Format 3 adds 51 blanks for the additional description column: 50 characters plus its
        // separator.
        columnas_ = {kColumnasInventario + (o_.formato == 3 ? QString(51, u' ') : QString()) +
                     kImportesInventario};
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"), QStringLiteral("Descripcion del Bien")};
        if (o_.formato == 3) celdasColumnas_ << QStringLiteral("Descripcion Adicional");
        celdasColumnas_ << QStringLiteral("Valor Orig. Ajustado") << QStringLiteral("Amortizac.Acumuladas")
                        << QStringLiteral("Valor Residual");
        break;
    case T::Indices:
        columnas_ = {kColumnasIndices};
        celdasColumnas_ = {QStringLiteral("Fecha"), QStringLiteral("Nro. Indice")};
        break;
    case T::PorCuenta:
    // The by-account listing shares the disposal columns; its account summary follows the grand
    // total.
    case T::Bajas:
        columnas_ = {kColumnasBajas};
        celdasColumnas_ = {QStringLiteral("Nro. de Bien"), QStringLiteral("Descripcion del Bien"),
                           QStringLiteral("Valor Orig. Ajustado"), QStringLiteral("Amortizac.Acumuladas"),
                           QStringLiteral("Amortiz.del Periodo")};
        break;
    }
    if (!motor_.AbreListado(t_)) return false;
    // Indices lists months rather than assets, so it takes its own path.
    bool terminado = o_.tipo == T::Indices ? Indices() : Bienes();
    if (terminado && o_.tipo == T::PorCuenta) terminado = ResumenCuentas();
    // The interruption is marked on the job before CierraListado runs.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    const bool guardado = motor_.CierraListado(t_);
    // True only when every line printed, the job closed, and nothing was interrupted or cancelled.
    return terminado && guardado && !pagina_.Interrumpido() && !t_.Cancelado;
}

int ListadoBienes::Ancho() const {
    // Indices use 79 columns, inventory the length of its heading (which grows with format 3), and
    // the rest 131.
    if (o_.tipo == T::Indices) return 79;
    if (o_.tipo == T::Inventario) return static_cast<int>(columnas_.value(0).size());
    return 131;
}

int ListadoBienes::Decimales() const {
    return o_.extranjera ? 2 : p_.DecimalesImporte;
}

QString ListadoBienes::Monto(const Importe& x) const {
    return EditaImporte(Decimales(), x, 21, 0, true);
}

bool ListadoBienes::Linea(const QString& texto, const FilaCeldas& celdas, bool total) {
    return pagina_.Linea(texto, celdas, total);
}

void ListadoBienes::Encabezado() {
    const int ancho = Ancho();
    // The company name is cut or padded to the width less 16, then followed by "Pag.N.: " and the
    // page zero-padded to six, so page 7 shows "Pag.N.: 000007".
    pagina_.Imprime(p_.NombreEmpresa.trimmed().leftJustified(ancho - 16, u' ', true) +
                    QStringLiteral("Pag.N.: ") + QString::number(t_.Hoja).rightJustified(6, u'0'));
    // Annex II prints no period line, and inventory prints no listing date.
    if (o_.tipo != T::AnexoII) {
        QString periodo = QStringLiteral("Periodo: ") + FechaDiaMesAnio(o_.anterior) + QStringLiteral(" - ") +
                          FechaDiaMesAnio(o_.actual);
        if (o_.tipo != T::Inventario)
            periodo = periodo.leftJustified(ancho - 17) + QStringLiteral("Fecha: ") + o_.fechaListado;
        pagina_.Imprime(periodo);
    }
    QString titulo = o_.tipo == T::Inventario ? QStringLiteral(" Inventario General de Bienes de Uso al ") +
                                                    FechaDiaMesAnio(o_.actual) + u' '
                                              : u' ' + SinAcentos(Titulo()) + u' ';
    if (o_.tipo != T::AnexoII)
        titulo += o_.libro == u'I' ? QStringLiteral("Impositivo ") : QStringLiteral("Contable ");
    // The foreign currency's name is added only for the accounting book.
    if (o_.extranjera && o_.libro == u'C')
        titulo += QStringLiteral("En ") + p_.MonedaExtranjera.trimmed() + u' ';
    // qMax keeps the indent at zero when the title is wider than the page.
    pagina_.Imprime(QString(qMax(0, (ancho - static_cast<int>(titulo.size())) / 2), u' ') + titulo);
    const QString raya(ancho, u'-');
    pagina_.Imprime(raya);
    // Only the first heading line carries the spreadsheet titles; the other heading lines are only
    // printed.
    for (int i = 0; i < columnas_.size(); ++i)
        if (i == 0)
            pagina_.ImprimeColumnas(columnas_[i], celdasColumnas_);
        else
            pagina_.Imprime(columnas_[i]);
    pagina_.Imprime(raya);
    pagina_.Imprime(QString());
}

QString ListadoBienes::TituloCodigo(const QString& clave) {
    const auto it = titulos_.constFind(clave);
    // Titles are cached by full key, blank ones included, so each TABLASC row is read at most once
    // per run.
    if (it != titulos_.constEnd()) return *it;
    // A missing row leaves the title blank.
    const QString titulo =
        LeeCampoFijo(kRegistroDescripcionAF, &RegistroDescripcionAF::descripcion, LeeTabla(clave, cn_))
            .trimmed();
    titulos_.insert(clave, titulo);
    return titulo;
}

QString ListadoBienes::GrupoDe(const RegistroBien& b) const {
    // Order N, and any order not listed, groups by the first six characters of the number.
    switch (orden_.unicode()) {
    case u'D':
        return b.DESCRIPCION.trimmed();
    case u'R':
        return b.RESPONSABLE.trimmed();
    case u'C':
        return b.CENTROCOSTOS.trimmed();
    case u'U':
        return b.UBICACION.trimmed();
    default:
        return b.NUMERO.left(6);
    }
}

void ListadoBienes::Suma(Valores& acumulado, const Valores& a) const {
    // Each addition is rounded, so a total is a sum of rounded partial sums, the same way at every
    // level.
    for (std::size_t i = 0; i < a.size(); ++i)
        acumulado[i] = RedondeoListadoAF(o_, acumulado[i] + a[i], p_.FactorDecimales);
}

bool ListadoBienes::Bienes() {
    QString sql = SentenciaListadoAF(o_, cn_.Config());
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    // A mask in "desde" is applied here, asset by asset, after the query.
    const bool mascara = EsMascaraBien(o_.desde);
    bool primero = true;
    RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
    for (; ProcesaBien(rs, b, cn_); rs.Siguiente()) {
        if (mascara && !CumpleMascaraBien(o_.desde, b.NUMERO)) continue;
        if (!IncluyeBajaAF(o_, BajaAF(b, o_.libro))) continue;
        const ValoresListadoAF v = ValoresBienListado(o_, b, p_.FactorDecimales);
        // The account key exists only in order N, as the first three characters of the number;
        // other orders pass an empty one.
        if (!Cortes(GrupoDe(b), orden_ == u'N' ? b.NUMERO.left(3) : QString(), primero)) return false;
        primero = false;
        // Level 1 prints each asset. Annex II never does, since it lists only totals.
        if (nivel_ == 1 && o_.tipo != T::AnexoII && !LineasBien(b, v)) return false;
        // Every asset that passed the filters adds into the group, account and grand totals, and
        // for PorCuenta into its accounts as well.
        Suma(grupo_, v.a);
        Suma(cuenta_, v.a);
        Suma(total_, v.a);
        if (o_.tipo == T::PorCuenta) SumaCuentas(b, v.a);
    }
    if (rs.Fallo()) return false;
    // If primero is still true, no asset passed the filters, so there is no group or account to
    // close.
    if (!primero && (!CierraGrupo() || !CierraCuenta())) return false;
    // Annex II's grand total is labelled "Totales", the label LineasTotal recognises as the
    // general one.
    if (o_.tipo == T::AnexoII) return LineasTotal(QStringLiteral("Totales"), total_);
    return Linea(QString()) && LineasTotal(QStringLiteral("TOTAL GENERAL"), total_);
}

bool ListadoBienes::Cortes(const QString& grupo, const QString& cuenta, bool primero) {
    // In order N a group is the first six characters and an account the first three, so an account
    // change is always a group change. After "001001", "001002" opens only a group, while "002001"
    // opens both.
    const bool nuevoGrupo = primero || grupo != grupoActual_;
    const bool nuevaCuenta = orden_ == u'N' && (primero || cuenta != cuentaActual_);
    if (!nuevoGrupo) return true;
    // The group closes before the account, so its total prints above the account's.
    if (!primero && !CierraGrupo()) return false;
    if (nuevaCuenta) {
        if (!primero && !CierraCuenta()) return false;
        cuentaActual_ = cuenta;
        // Kind 2 names the account on its total lines.
        const QString titulo = TituloCodigo(QStringLiteral("AF041") + cuenta);
        if (o_.tipo != T::AnexoII && !Linea(cuenta + u' ' + titulo, {CeldaTexto(cuenta), CeldaTexto(titulo)}))
            return false;
    }
    grupoActual_ = grupo;
    // A new page per group is taken only for adjustments with cambioHoja, and never before the
    // first group.
    if (!primero && o_.cambioHoja && o_.tipo == T::Ajustes && !pagina_.NuevaPagina()) return false;
    // Above level 2, groups get no heading. In order D the group is the description itself, so
    // there is no title to look up.
    if (nivel_ > 2 || orden_ == u'D') return true;
    QString tabla;
    // Titles come from AF011 for order R, AF021 for C, AF051 for U, and AF041 (the account table)
    // for N.
    switch (orden_.unicode()) {
    case u'R':
        tabla = QStringLiteral("AF011");
        break;
    case u'C':
        tabla = QStringLiteral("AF021");
        break;
    case u'U':
        tabla = QStringLiteral("AF051");
        break;
    default:
        tabla = QStringLiteral("AF041");
    }
    const QString titulo = TituloCodigo(tabla + grupo);
    return Linea(QString()) && Linea(grupo + u' ' + titulo, {CeldaTexto(grupo), CeldaTexto(titulo)});
}

bool ListadoBienes::CierraGrupo() {
    // std::exchange resets the accumulator even when nothing prints, so the next group starts from
    // zero.
    const Valores a = std::exchange(grupo_, Valores{});
    if (nivel_ > 2) return true;
    return LineasTotal(QStringLiteral("TOTALES ") + grupoActual_, a) && Linea(QString());
}

bool ListadoBienes::CierraCuenta() {
    const Valores a = std::exchange(cuenta_, Valores{});
    // Only order N has accounts; the accumulator is still reset.
    if (orden_ != u'N') return true;
    if (o_.tipo == T::AnexoII)
        return LineasTotal(cuentaActual_ + u' ' + TituloCodigo(QStringLiteral("AF041") + cuentaActual_), a);
    return LineasTotal(QStringLiteral("TOTALES CUENTA ") + cuentaActual_, a) && Linea(QString());
}

bool ListadoBienes::LineasBien(const RegistroBien& b, const ValoresListadoAF& v) {
    const auto& a = v.a;
    const QString numero = b.NUMERO.trimmed();
    const QString descripcion = b.DESCRIPCION.trimmed();
    // Adjustments take three lines per asset: the data, then amounts 0 to 4, then amounts 5 to 8.
    if (o_.tipo == T::Ajustes) {
        const bool i = o_.libro == u'I';
        const QString tipoVida = (i ? b.TIPOVIDAUTILI : b.TIPOVIDAUTILC).trimmed();
        const double vida = i ? b.UNIDVIDAUTILI : b.UNIDVIDAUTILC;
        const double transc = i ? b.UNIDTRANSCI : b.UNIDTRANSCC;
        const double periodo = i ? b.UNIDAMORTI : b.UNIDAMORTC;
        const QString metodo = (i ? b.METODOAMI : b.METODOAMC).trimmed();
        // The decimals of the index column the track's last calculation used.
        int columna = i ? p_.UltimoIndiceImpositivo : p_.UltimoIndiceContable;
        // A column outside 1 to 3 falls back to 2 for the tax book and 1 otherwise, so an
        // UltimoIndiceContable of 0 uses DecimalesIndice[0].
        if (columna < 1 || columna > 3) columna = i ? 2 : 1;
        const int decimalesIndice = p_.DecimalesIndice[static_cast<std::size_t>(columna - 1)];
        const double indice = i ? b.INDICEAJUSTEI : b.INDICEAJUSTEC;
        const Fecha alta = IncorporacionAF(b, o_.libro), rev = RevaluacionAF(b, o_.libro),
                    baja = BajaAF(b, o_.libro);
        // The index is cut to its first 16 characters when longer, and units to seven, so the line
        // keeps its column positions.
        const QString linea1 = Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ' +
                               Columna(tipoVida, 1) + u' ' + Unidades(vida) + u' ' + Unidades(transc) + u' ' +
                               Unidades(periodo) + u' ' + FechaCorta(alta) + u' ' + FechaCorta(rev) + u' ' +
                               FechaCorta(baja) + u' ' + Columna(metodo, 1) + u' ' +
                               QString::number(indice, 'f', decimalesIndice).rightJustified(16, u' ', true);
        FilaCeldas celdas{CeldaTexto(numero),
                          CeldaTexto(descripcion),
                          CeldaTexto(tipoVida),
                          CeldaNumero(vida, 0),
                          CeldaNumero(transc, 0),
                          CeldaNumero(periodo, 0),
                          CeldaFecha(alta),
                          CeldaFecha(rev),
                          CeldaFecha(baja),
                          CeldaTexto(metodo),
                          CeldaNumero(indice, decimalesIndice),
                          CeldaTexto(v.moneda)};
        // Nine amount cells follow the twelve above, 21 in all, like the titles set in Ejecuta.
        for (const Importe& x : a)
            celdas << CeldaImporte(x, Decimales());
        QString linea2 = QString(19, u' ') + Columna(v.moneda, 1);
        for (int k = 0; k < 5; ++k)
            linea2 += u' ' + Monto(a[k]);
        QString linea3 = QString(20, u' ');
        for (int k = 5; k < 9; ++k)
            linea3 += u' ' + Monto(a[k]);
        return Linea(linea1, celdas) && Linea(linea2) && Linea(linea3);
    }
    QString linea = Columna(numero, 14) + u' ' + Columna(descripcion, 50) + u' ';
    FilaCeldas celdas{CeldaTexto(numero), CeldaTexto(descripcion)};
    if (o_.tipo == T::Inventario && o_.formato == 3) {
        linea += Columna(b.DESCRIPCIONA.trimmed(), 50) + u' ';
        celdas << CeldaTexto(b.DESCRIPCIONA.trimmed());
    }
    // The three amounts at indexes 3, 8 and 4, in that order, with one blank between them and none
    // before the first.
    for (const int k : kInventario) {
        linea +=
            (k == kInventario[0] ? QString() : QStringLiteral(" ")) + Monto(a[static_cast<std::size_t>(k)]);
        celdas << CeldaImporte(a[static_cast<std::size_t>(k)], Decimales());
    }
    return Linea(linea, celdas);
}

bool ListadoBienes::LineasTotal(const QString& rotulo, const Valores& a) {
    const bool exporta = t_.ExportarTotales == 1;
    // The label and saltos - 1 blank cells line the amounts up under their spreadsheet titles:
    // Ajustes passes 12, so its nine amounts follow twelve leading cells. Nothing is exported
    // unless ExportarTotales is 1.
    const auto celdasDe = [&](int saltos, std::initializer_list<int> indices) {
        FilaCeldas celdas;
        if (!exporta) return celdas;
        celdas << CeldaTexto(rotulo);
        for (int s = 1; s < saltos; ++s)
            celdas << CeldaTexto({});
        for (const int k : indices)
            celdas << CeldaImporte(a[static_cast<std::size_t>(k)], Decimales());
        return celdas;
    };
    switch (o_.tipo) {
    case T::Ajustes: {
        QString linea2 = Columna(rotulo, 20), linea3 = QString(20, u' ');
        for (int k = 0; k < 5; ++k)
            linea2 += u' ' + Monto(a[k]);
        for (int k = 5; k < 9; ++k)
            linea3 += u' ' + Monto(a[k]);
        return Linea(linea2, celdasDe(12, {0, 1, 2, 3, 4, 5, 6, 7, 8}), true) && Linea(linea3, {}, true);
    }
    case T::AnexoII: {
        // Only the grand total, labelled "Totales", is marked as a total line and gets "Total" on
        // its second line.
        const bool general = rotulo == u"Totales";
        QString linea1 = Columna(rotulo, 21),
                linea2 = Columna(general ? QStringLiteral("Total") : QString(), 21);
        for (int k = 0; k < 4; ++k)
            linea1 += u' ' + Monto(a[k]);
        for (int k = 4; k < 9; ++k)
            linea2 += u' ' + Monto(a[k]);
        // The spreadsheet gets every account whatever "Exportar Totales" says: they are the listing.
        FilaCeldas celdas{CeldaTexto(rotulo)};
        for (const Importe& x : a)
            celdas << CeldaImporte(x, Decimales());
        return Linea(linea1, celdas, general) && Linea(linea2, {}, general);
    }
    default: {
        // The label takes 66 columns, the 14 + 1 + 50 + 1 that come before a detail line's
        // amounts, or 117 with format 3's extra 51.
        QString linea = Columna(rotulo, o_.tipo == T::Inventario && o_.formato == 3 ? 117 : 66);
        for (const int k : kInventario)
            linea += (k == kInventario[0] ? QString() : QStringLiteral(" ")) +
                     Monto(a[static_cast<std::size_t>(k)]);
        // Two leading cells (label and description), or three with the additional description, to
        // match the titles.
        const int saltos = o_.tipo == T::Inventario && o_.formato == 3 ? 3 : 2;
        return Linea(linea, celdasDe(saltos, {3, 8, 4}), true);
    }
    }
}

void ListadoBienes::SumaCuentas(const RegistroBien& b, const Valores& a) {
    const QString formato = b.FORMATOASTO.trimmed();
    // Assets without an entry format stay out of the account summary.
    if (formato.isEmpty()) return;
    auto it = formatos_.constFind(formato);
    // Each format's row 1 is read once and kept in formatos_ for the rest of the run.
    if (it == formatos_.constEnd()) {
        FilaFormatoAF fila;
        LeeRegistroFijo(kFilaFormatoAF, LeeTabla(ClaveFormatoAF(formato, 1), cn_), fila);
        it = formatos_.insert(formato, fila);
    }
    // Row 1: the second field takes the adjusted value, the third the accumulated depreciation,
    // the fourth the period's.
    const std::pair<const QString*, int> destinos[] = {{&it->campo2, 3}, {&it->campo3, 8}, {&it->campo4, 4}};
    // With a[3] at 1000, a[8] at 400 and a[4] at 100, campo2's account gets 1000, campo3's gets
    // 400 and campo4's gets 100. Two fields naming the same account add up under it.
    for (const auto& [campo, k] : destinos) {
        // A structure reference ("*001") is summed under the reference itself: its spread over
        // accounts is the entries' business, and the listing stays exact.
        const QString cuenta = campo->left(12).trimmed();
        if (cuenta.isEmpty()) continue;
        // operator[] starts a new account from a default Importe.
        Importe& s = cuentas_[cuenta];
        s = RedondeoListadoAF(o_, s + a[static_cast<std::size_t>(k)], p_.FactorDecimales);
    }
}

bool ListadoBienes::ResumenCuentas() {
    // The summary follows the grand total, under its own two-column heading.
    if (!Linea(QString()) || !Linea(kColumnasCuentas, {CeldaTexto(QStringLiteral("Cuenta Contable")),
                                                       CeldaTexto(QStringLiteral("Importe"))}))
        return false;
    // Each account is padded to 17 columns before its amount.
    for (const auto& [cuenta, importe] : cuentas_)
        if (!Linea(Columna(cuenta, 17) + Monto(importe),
                   {CeldaTexto(cuenta), CeldaImporte(importe, Decimales())}))
            return false;
    return true;
}

bool ListadoBienes::Indices() {
    QString sql = SentenciaListadoAF(o_, cn_.Config());
    Recordset rs;
    AbreRecordset(rs, sql, cn_);
    const bool mascara = EsMascaraBien(o_.desde);
    // A std::set keeps each month once, and yyyyMM strings sort in date order.
    std::set<QString> meses;
    RegistroBien b = NuevoRegistroBien(QStringLiteral("N"));
    for (; ProcesaBien(rs, b, cn_); rs.Siguiente()) {
        if (mascara && !CumpleMascaraBien(o_.desde, b.NUMERO)) continue;
        const Fecha rev = RevaluacionAF(b, o_.libro);
        // The revaluation date wins over incorporation; assets with neither add no month.
        const Fecha f = rev != 0 ? rev : IncorporacionAF(b, o_.libro);
        if (f != 0) meses.insert(FechaADate(f).toString(QStringLiteral("yyyyMM")));
    }
    if (rs.Fallo()) return false;
    // The decimals are those of the chosen index column, with o_.indice counted from 1.
    const int decimales = p_.DecimalesIndice[static_cast<std::size_t>(o_.indice - 1)];
    for (const QString& mes : meses) {
        const IndiceAF indice = LeeIndiceAF(mes, o_.indice, cn_);
        // A zero index value is taken as not loaded.
        const bool falta = indice.valor == 0;
        // Cleared "Todos" lists only the months still without an index: the ones to load.
        if (!o_.todos && !falta) continue;
        // "199912" prints as "12/1999".
        const QString fecha = mes.mid(4, 2) + u'/' + mes.left(4);
        // A missing index prints as 20 dots and exports a blank cell.
        const QString valor =
            falta ? QString(20, u'.') : QString::number(indice.valor, 'f', decimales).rightJustified(20);
        if (!Linea(QString(5, u' ') + fecha + QString(4, u' ') + valor,
                   {CeldaTexto(fecha), falta ? CeldaTexto({}) : CeldaNumero(indice.valor, decimales)}))
            return false;
    }
    // An empty listing still shows its heading.
    return t_.HuboHoja || Linea(QString());
}
