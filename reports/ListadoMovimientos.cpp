/*
 * Runs the movement listings over the print engine: journal, ledger, balance sheet and the balance
 * listings. Ejecuta calls Prepara, which fixes currency, decimals, levels, the title and the
 * accounts to list, then opens the job, runs the listing of the kind asked and closes the job.
 * Every row passes through Linea, which hands pagina_ the text together with any cells set just
 * before it; pagina_ calls Encabezado whenever a page begins. Level groups print their heading
 * through LineaGrupoAbre and their totals through LineaGrupoCierra, which reads and resets the
 * per-level sums in acumulado_.
 */
#include "reports/ListadoMovimientos.h"
#include "data/Conexion.h"
#include "printing/EditaImporte.h"

// Adds all five values, A included, which ValoresCuenta leaves at its default.
ListadoMovimientos::Valores& ListadoMovimientos::Valores::operator+=(const Valores& o) {
    P += o.P;
    D += o.D;
    C += o.C;
    B += o.B;
    A += o.A;
    return *this;
}

ListadoMovimientos::ListadoMovimientos(const OpcionesListado& opciones, const ParametrosGenerales& parametros,
                                       Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t), lado_(LadoDeModo(opciones.modo)),
      rango_(opciones), pagina_(motor, t, 6, [this] { Encabezado(); }) {
    // interrumpe is checked for a target before the call, so a listing with no stop handler is
    // never interrupted.
    pagina_.interrumpe = [this] { return interrumpe && interrumpe(); };
}

bool ListadoMovimientos::Ejecuta() {
    // Prepara runs before AbreListado so the title, decimals and page reserve are ready for the
    // first heading.
    Prepara();
    if (!motor_.AbreListado(t_)) return false;
    bool terminado = false;
    switch (o_.tipo) {
    case TipoListado::Diario:
        terminado = Diario();
        break;
    case TipoListado::Mayor:
        terminado = Mayor();
        break;
    case TipoListado::Balance:
        terminado = Balance();
        break;
    case TipoListado::SumasSaldos:
    case TipoListado::Ajuste:
    case TipoListado::Gestion:
        terminado = Saldos();
        break;
    // Reportes has no listing here: terminado stays false and Ejecuta reports the run as not
    // finished.
    case TipoListado::Reportes:
        break;
    }
    // A stop from pagina_ marks the job cancelled before the job is closed.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    motor_.CierraListado(t_);
    return terminado && !pagina_.Interrumpido() && !t_.Cancelado;
}

void ListadoMovimientos::Prepara() {
    // Valuations 4 and 5 of the balance sheet are in the foreign currency.
    // The balance sheet's currency follows its valuation; the adjustment listing is local.
    if (o_.tipo == TipoListado::Balance) o_.extranjera = o_.valuacion == 4 || o_.valuacion == 5;
    if (o_.tipo == TipoListado::Ajuste) o_.extranjera = false;
    // Foreign amounts always use two decimals; local ones use the general parameter.
    decimales_ = o_.extranjera ? 2 : p_.DecimalesImporte;
    const QList<int> largos = LargosNivel(lado_.Estructura(p_));
    // An empty level structure still counts as one level.
    niveles_ = qMax(1, static_cast<int>(largos.size()));
    // Journal and ledger go to level 2 at most, and management is always at level 1. So o_.nivel 5
    // on a ledger gives 2, and 0 gives 1 on any kind.
    const int maximo = o_.tipo == TipoListado::Diario || o_.tipo == TipoListado::Mayor ? 2 : niveles_;
    nivel_ = o_.tipo == TipoListado::Gestion ? 1 : qBound(1, o_.nivel, maximo);
    // Holds one entry more than there are levels, so acumulado_ can be indexed by level number up
    // to niveles_.
    acumulado_.assign(static_cast<std::size_t>(niveles_ + 1), Valores{});
    // A reduced journal keeps 14 lines in reserve at the page foot; every other listing keeps 6.
    pagina_.FijaReserva(o_.tipo == TipoListado::Diario && p_.DiarioReducido == u"S" ? 14 : 6);
    comprobantes_ = LeeSetComprobantes(o_.set, cn_);
    ArmaTitulo();
    if (o_.tipo == TipoListado::Diario) {
        // The journal reads the whole chart, from blanks to z's, and needs no groups or account
        // list.
        plan_.Lee(lado_, QString(12, u' '), QString(12, u'z'), cn_);
        return;
    }
    // The first character of the starting account picks which level titles are read; it is a blank
    // when no start is given.
    const QChar primero = o_.cuentaDesde.isEmpty() ? QChar(u' ') : o_.cuentaDesde[0];
    grupos_ = GruposNivel(largos, nivel_, LeeTitulosNivel(lado_.prefijoTitulos, primero, cn_));
    grupos_.abre = [this](int i, const QString& prefijo, const QString& titulo) {
        return LineaGrupoAbre(i, prefijo, titulo);
    };
    grupos_.cierra = [this](int i, const QString& prefijo, const QString* titulo) {
        return LineaGrupoCierra(i, prefijo, titulo);
    };
    LeeCuentasListadas();
}

void ListadoMovimientos::LeeCuentasListadas() {
    // A group lists its own accounts, wherever they are in the chart.
    const bool conGrupo = o_.grupo != u"00" && !o_.grupo.trimmed().isEmpty();
    filtro_.desde = conGrupo ? QString(12, u' ') : rango_.desde;
    filtro_.hasta = conGrupo ? QString(12, u'z') : rango_.hasta;
    filtro_.fechaDesde = o_.desde;
    filtro_.fechaHasta = o_.hasta;
    filtro_.comprobantes = comprobantes_;
    // The ledger's lines are read ahead while the chart and the balances are read.
    if (o_.tipo == TipoListado::Mayor) {
        // lineasMayor_ is created only for the ledger, the only listing that reads it.
        lineasMayor_ = std::make_unique<CursorRenglones>(cn_, lado_, filtro_, true);
        lineasMayor_->Abre();
    }
    plan_.Lee(lado_, filtro_.desde, filtro_.hasta, cn_);
    // The ledger adds up each account's period from the lines it prints: a second scan of a
    // million lines would cost more than keeping one account's lines.
    LeeSumasCuentas(lado_, filtro_, cn_, sumas_, o_.tipo != TipoListado::Mayor);
    cuentas_.clear();
    // The currency filter applies only to the ledger and the trial balance. It compares trimmed
    // and upper-cased, so tipoCuenta " e" admits accounts of moneda "E".
    const bool filtraMoneda = (o_.tipo == TipoListado::Mayor || o_.tipo == TipoListado::SumasSaldos) &&
                              !o_.tipoCuenta.trimmed().isEmpty();
    const auto admite = [&](const CuentaPlan& c) {
        return !filtraMoneda || c.moneda == o_.tipoCuenta.trimmed().toUpper();
    };
    if (conGrupo) {
        for (const CuentaGrupo& g : LeeGrupoCuentas(o_.grupo, lado_.libros, cn_)) {
            const CuentaPlan* c = plan_.Busca(g.cuenta);
            // A group account missing from the chart is kept with a null pointer, past the
            // currency filter, so the listing can still name it.
            if (!c || admite(*c)) cuentas_.push_back({c, g.cuenta});
        }
        return;
    }
    // The mask applies to kinds 2 to 5.
    for (const CuentaPlan& c : plan_.Cuentas())
        if (rango_.Admite(c.numero) && admite(c)) cuentas_.push_back({&c, c.numero});
}

void ListadoMovimientos::ArmaTitulo() {
    // With an end date of zero or less, the title uses a fixed far date.
    const QString hasta = FechaTexto(o_.hasta > 0 ? o_.hasta : DateAFecha(QDate(2099, 12, 31)));
    titulo_ = u' ' + NombreListado(o_.tipo, p_.Pais) + u' ';
    if (o_.tipo == TipoListado::Diario && p_.CodigoVariante.trimmed() == u"TORB")
        titulo_ = QStringLiteral(" Subdiario ");
    if (o_.grupo != u"00" && !o_.grupo.trimmed().isEmpty())
        titulo_ += QStringLiteral("Grupo Cuentas ") + o_.grupo + u' ';
    if (o_.tipo == TipoListado::Mayor) titulo_ += QStringLiteral("al ") + hasta;
    if (o_.tipo == TipoListado::Balance) {
        titulo_ += QStringLiteral("al ") + hasta + u' ' + NombreValuacion(o_.valuacion, p_.MonedaExtranjera);
        if (o_.convierte) titulo_ += QStringLiteral(" con Dif.de Cambio");
    }
}

bool ListadoMovimientos::Linea(const QString& texto) {
    // Both the pending cells and the total mark are taken and cleared. Each Celdas call therefore
    // goes with exactly the next line, and a line with none set carries no cells.
    const FilaCeldas celdas = std::exchange(celdas_, {});
    return pagina_.Linea(texto, celdas, std::exchange(celdasTotal_, false));
}

void ListadoMovimientos::CeldasTotal(const FilaCeldas& celdas) {
    // Totals carry cells only when ExportarTotales is 1; otherwise their line prints without
    // cells.
    if (t_.ExportarTotales != 1) return;
    celdas_ = celdas;
    celdasTotal_ = true;
}

void ListadoMovimientos::Encabezado() {
    const bool diario = o_.tipo == TipoListado::Diario;
    // Preprinted paper means the journal, or the ledger in Paraguay, sent to output I. The heading
    // is then only as many blank lines as TituloListado gives, so "3" gives three. A non-number
    // gives 0 and the full heading.
    const bool preimpreso =
        (diario || (o_.tipo == TipoListado::Mayor && p_.Pais == u"P")) && t_.TipoSalida == u"I";
    const int lineasTitulo = p_.TituloListado.trimmed().toInt();
    if (preimpreso && lineasTitulo >= 1) {
        for (int i = 0; i < lineasTitulo; ++i)
            pagina_.Imprime({});
        return;
    }
    const QString raya(AnchoRaya(), u'-');
    // The reduced journal's heading is a single dashed line.
    if (diario && p_.DiarioReducido == u"S") {
        pagina_.Imprime(raya);
        return;
    }
    // The name is cut to leave 16 columns, of which "Pag.N.: " and a six-digit page number such as
    // 000012 fill 14.
    pagina_.Imprime(p_.NombreEmpresa.leftJustified(AnchoRaya() - 16, u' ', true) +
                    QStringLiteral("Pag.N.: ") + QStringLiteral("%1").arg(t_.Hoja, 6, 10, QChar(u'0')));
    pagina_.Imprime(Centrado(QStringLiteral("Periodo: ") + FechaTexto(o_.desde) + QStringLiteral(" - ") +
                             FechaTexto(o_.hasta)));
    if (diario) {
        pagina_.Imprime(p_.Direccion);
        pagina_.Imprime(p_.Localidad + u' ' + p_.Provincia);
    } else {
        pagina_.Imprime(QStringLiteral("Fecha: ") +
                        (o_.fechaListado.isEmpty() ? t_.FechaListado : o_.fechaListado));
    }
    pagina_.Imprime(Centrado(titulo_));
    if (o_.set > 0) pagina_.Imprime(QStringLiteral("Set ") + QString::number(o_.set));
    pagina_.Imprime(raya);
    pagina_.ImprimeColumnas(columnas_, celdasColumnas_);
    if (!columnas2_.isEmpty()) pagina_.Imprime(columnas2_);
    pagina_.Imprime(raya);
}

QString ListadoMovimientos::Centrado(const QString& texto) const {
    // Pads with half the free width, so a width of 132 and a 20-character text give 56 blanks.
    // Text wider than the page gets no padding.
    return QString(qMax(0, (AnchoRaya() - static_cast<int>(texto.size())) / 2), u' ') + texto;
}

QString ListadoMovimientos::Monto(const Importe& valor, int ancho, bool muestraCero) const {
    // In a presentation-format balance sheet, negative amounts print as their absolute value in
    // parentheses, right-aligned and cut to ancho.
    if (o_.formatoPresentacion && o_.tipo == TipoListado::Balance && valor < Importe()) {
        const QString s = EditaImporte(decimales_, -valor, ancho, 0, true).trimmed();
        return (u'(' + s + u')').rightJustified(ancho, u' ', true);
    }
    return EditaImporte(decimales_, valor, ancho, 0, muestraCero);
}

CeldaTipada ListadoMovimientos::CeldaMonto(const Importe& valor) const {
    return CeldaImporte(RedondeoDecimales(valor, decimales_), decimales_);
}

bool ListadoMovimientos::Extranjera(const CuentaPlan* c) const {
    // Besides a foreign listing, a balance sheet with conversion under valuation 1 or 3 shows
    // accounts of moneda E in the foreign currency.
    const bool conversion =
        o_.tipo == TipoListado::Balance && o_.convierte && (o_.valuacion == 1 || o_.valuacion == 3);
    return o_.extranjera || (conversion && c && c->moneda == u"E");
}

Importe ListadoMovimientos::ImporteRenglon(const RenglonMovimiento& r, bool extranjera) const {
    // Foreign amounts round to two decimals and local ones by FactorDecimales. A credit (H) line
    // comes back negated.
    const Importe v =
        extranjera ? RedondeoDecimales(r.extranjero, 2) : RedondeoImporte(r.local, p_.FactorDecimales);
    return r.dh == u"H" ? -v : v;
}

bool ListadoMovimientos::UsaRenglon(const RenglonMovimiento& r, bool extranjera) const {
    // Kinds 2 to 6 keep every line of a foreign-currency listing; the journal only those with an amount.
    if (extranjera) return o_.tipo != TipoListado::Diario || !ImporteRenglon(r, true).EsCero();
    if (!ImporteRenglon(r, false).EsCero()) return true;
    // Paraguay keeps the lines of a local listing whose two amounts are zero.
    return p_.Pais == u"P" && r.extranjero.EsCero();
}

ListadoMovimientos::Valores ListadoMovimientos::ValoresCuenta(const CuentaPlan& c) const {
    return ValoresCuenta(c, sumas_.value(c.numero));
}

ListadoMovimientos::Valores ListadoMovimientos::ValoresCuenta(const CuentaPlan& c,
                                                              const SumasCuenta& s) const {
    const bool e = Extranjera(&c);
    // Foreign accounts round to two decimals whatever decimales_ holds.
    const int d = e ? 2 : decimales_;
    Valores v;
    v.P = RedondeoDecimales(e ? s.anteriorExtr : s.anteriorLocal, d);
    v.D = RedondeoDecimales(e ? s.debeExtr : s.debeLocal, d);
    v.C = RedondeoDecimales(e ? s.haberExtr : s.haberLocal, d);
    // Closing balance is previous plus debits minus credits, so 100 + 50 - 30 gives 120. A is left
    // unset.
    v.B = v.P + v.D - v.C;
    return v;
}

bool ListadoMovimientos::LineaGrupoAbre(int i, const QString& prefijo, const QString& titulo) {
    Celdas({CeldaTexto(prefijo), CeldaTexto(titulo)});
    if (o_.formatoPresentacion && o_.tipo == TipoListado::Balance)
        return Linea(QString(qMin(2 * (i - 1), 4), u' ') + titulo);
    // The prefix is padded to 3i+10 columns, so 16 at level 2, and the title is cut to 30.
    return Linea(prefijo.leftJustified(3 * i + 10) + titulo.left(30));
}

bool ListadoMovimientos::LineaGrupoCierra(int i, const QString& prefijo, const QString* titulo) {
    // The level's sums are taken and reset before the titulo check, so they restart even when no
    // line prints.
    const Valores v = acumulado_[static_cast<std::size_t>(i)];
    acumulado_[static_cast<std::size_t>(i)] = Valores{};
    if (!titulo) return true;
    // Listed by a level above the accounts, that level's groups are the listing's rows; the
    // groups above them are subtotals.
    const bool subtotal = nivel_ == 1 || i < niveles_ - nivel_ + 1;
    if (o_.tipo == TipoListado::Balance) {
        const FilaCeldas celdas{CeldaTexto(prefijo), CeldaTexto(*titulo), CeldaMonto(v.A), CeldaMonto(v.B)};
        if (subtotal)
            CeldasTotal(celdas);
        else
            Celdas(celdas);
        if (o_.formatoPresentacion)
            return Linea((QString(qMin(2 * (i - 1), 4), u' ') + QStringLiteral("TOTAL ") + *titulo)
                             .leftJustified(36, u' ', true) +
                         Monto(v.A, 20) + u' ' + Monto(v.B, 21));
        return Linea((prefijo.leftJustified(13, u' ', true) + titulo->leftJustified(28, u' ', true) + u' ' +
                      Monto(v.A, 21))
                         .leftJustified(i == 1 ? 110 : 100) +
                     Monto(v.B, 21));
    }
    // The other kinds reuse the account line, with the prefix cut to 12.
    return LineaCuenta(prefijo.leftJustified(13, u' ', true).left(12), *titulo, v, subtotal);
}

bool ListadoMovimientos::LineaCuenta(const QString& numero, const QString& nombre, const Valores& v,
                                     bool total) {
    const QString rotulo = numero.leftJustified(12, u' ', true) + u' ' + nombre.leftJustified(30, u' ', true);
    // Management shows debits, credits and their difference. The other kinds show previous
    // balance, debits, credits and closing.
    const FilaCeldas celdas = o_.tipo == TipoListado::Gestion
                                  ? FilaCeldas{CeldaTexto(numero.trimmed()), CeldaTexto(nombre.trimmed()),
                                               CeldaMonto(v.D), CeldaMonto(v.C), CeldaMonto(v.D - v.C)}
                                  : FilaCeldas{CeldaTexto(numero.trimmed()),
                                               CeldaTexto(nombre.trimmed()),
                                               CeldaMonto(v.P),
                                               CeldaMonto(v.D),
                                               CeldaMonto(v.C),
                                               CeldaMonto(v.B)};
    if (total)
        CeldasTotal(celdas);
    else
        Celdas(celdas);
    if (o_.tipo == TipoListado::Gestion)
        return Linea(rotulo + QStringLiteral("  ") + Monto(v.D, 21) + u' ' + Monto(v.C, 21) + u' ' +
                     Monto(v.D - v.C, 21));
    // Debit balances end three columns before credit balances.
    const int anchoSaldo = o_.tipo == TipoListado::SumasSaldos && v.B >= Importe() ? 18 : 21;
    return Linea(rotulo + u' ' + Monto(v.P, 21) + u' ' + Monto(v.D, 21) + u' ' + Monto(v.C, 21) + u' ' +
                 Monto(v.B, anchoSaldo));
}

bool ListadoMovimientos::LineaTotales(const Valores& v) {
    if (o_.tipo == TipoListado::Gestion) {
        // Management totals leave out the previous balance and show debits minus credits.
        const QString total = QStringLiteral("TOTALES").leftJustified(45) + Monto(v.D, 21) + u' ' +
                              Monto(v.C, 21) + u' ' + Monto(v.D - v.C, 21);
        CeldasTotal({CeldaTexto(QStringLiteral("TOTALES")),
                     {},
                     CeldaMonto(v.D),
                     CeldaMonto(v.C),
                     CeldaMonto(v.D - v.C)});
        return Linea(total);
    }
    CeldasTotal({CeldaTexto(QStringLiteral("TOTALES")),
                 {},
                 CeldaMonto(v.P),
                 CeldaMonto(v.D),
                 CeldaMonto(v.C),
                 CeldaMonto(v.B)});
    // Same rule as in LineaCuenta: a non-negative trial-balance total ends three columns early, at
    // width 18.
    const int anchoSaldo = o_.tipo == TipoListado::SumasSaldos && v.B >= Importe() ? 18 : 21;
    return Linea(QStringLiteral("TOTALES").leftJustified(43) + u' ' + Monto(v.P, 21) + u' ' + Monto(v.D, 21) +
                 u' ' + Monto(v.C, 21) + u' ' + Monto(v.B, anchoSaldo));
}
