/*
 * Runs a stored report definition. LeeDefinicion reads its titles and column headings,
 * EvaluadorReporte fills r_ with each row's text, values and percentages, and the result goes to
 * the comma-separated file, to the print engine, or both in that order. Printing splits the
 * columns into passes and lists every row in each pass. pagina_ calls Encabezado at each new page,
 * and Encabezado reads primera_ and ultima_ set by Pasada, so the headings are cut to the pass. A
 * false from any step ends the run.
 */
#include "reports/ListadoReporte.h"
#include "accounts/ListaTabla.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recorte.h"
#include "data/Texto1252.h"
#include "printing/EditaImporte.h"
#include <QFile>

ListadoReporte::ListadoReporte(const OpcionesReporte& opciones, const ParametrosGenerales& parametros,
                               Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t),
      pagina_(motor, t, 6, [this] { Encabezado(); }) {
    // The lambda reads interrumpe only when called, so the callback may be assigned after
    // construction; an unset one never interrupts.
    pagina_.interrumpe = [this] { return interrumpe && interrumpe(); };
}

// Works on the absolute value and puts the sign back in front. For -12.5, a Texto of "12.5000" is
// cut to "12.5" and gives "-12.5"; for 3, "3.0000" loses its zeros and then its point, giving "
// 3".
QString ListadoReporte::NumeroArchivo(const Importe& valor) {
    QString texto = (valor < Importe() ? -valor : valor).Texto(Importe::kDecimales);
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return (valor < Importe() ? QStringLiteral("-") : QStringLiteral(" ")) + texto;
}

Importe ListadoReporte::Valor(int renglon, int columna) const {
    const Importe v = r_.valores[renglon][columna];
    return redondea_ ? RedondeoDecimales(v, 0) : v;
}

QString ListadoReporte::Monto(const Importe& valor) const {
    return EditaImporte(decimales_, valor, 17, 0, false);
}

// Reads the header row (sub-row 0), three title rows (sub-rows 1 to 3) and the column heading rows
// from sub-row 4 on, each holding two columns, a and b. It returns false only when the header row
// is missing.
bool ListadoReporte::LeeDefinicion() {
    const QString encabezado = LeeTabla(ClaveReporte(o_.codigo, SufijoRenglon(0)), cn_);
    if (encabezado.isEmpty()) return false;
    TitulosReporte t[3];
    for (int i = 0; i < 3; ++i)
        t[i] = LeeRegistro(kTitulosReporte, LeeTabla(ClaveReporte(o_.codigo, SufijoRenglon(0, i + 1)), cn_));
    titulos_[0] = t[0].primero;
    titulos_[1] = t[0].segundo;
    titulos_[2] = t[1].primero;
    titulos_[3] = t[1].segundo;
    // Without the description headings no column is defined; otherwise the last heading row that
    // exists gives the count, its second half blank meaning one column.
    const bool conDescripcion = !LeeTabla(ClaveReporte(o_.codigo, SufijoRenglon(0, 3)), cn_).isEmpty();
    std::vector<TitulosColumnas> columnas;
    columnas_ = 0;
    for (int fila = 0; conDescripcion && fila < kColumnasReporte / 2; ++fila) {
        const QString registro = LeeTabla(ClaveReporte(o_.codigo, SufijoRenglon(0, fila + 4)), cn_);
        const TitulosColumnas c = LeeRegistro(kTitulosColumnas, registro);
        // Empty rows are kept too, so that column c always finds its headings at index c / 2.
        // Example: with rows 0 and 1 present and row 1's b half blank, columnas_ = 2 * 1 + 1 = 3.
        columnas.push_back(c);
        if (registro.isEmpty()) continue;
        columnas_ = 2 * fila + ((c.linea1b + c.linea2b).trimmed().isEmpty() ? 1 : 2);
    }
    // The description block is 38 characters (7 blanks, a bar and 30 of heading) and each column
    // adds 18 (" | " and 15). With the closing " |" this matches the data lines: a 40-character
    // row block plus 18 per column (a 17-wide amount and a bar).
    cabecera_[0] = QString(7, u' ') + u'|' + Columna(t[2].primero, 30);
    cabecera_[1] = QString(7, u' ') + u'|' + Columna(t[2].segundo, 30);
    titulosPlanilla_ = {QStringLiteral("RNG."), QStringLiteral("DESCRIPCION")};
    for (int c = 0; c < columnas_; ++c) {
        const TitulosColumnas& fila = columnas[static_cast<std::size_t>(c / 2)];
        const QString& l1 = c % 2 ? fila.linea1b : fila.linea1a;
        const QString& l2 = c % 2 ? fila.linea2b : fila.linea2a;
        cabecera_[0] += QStringLiteral(" | ") + Columna(l1, 15);
        cabecera_[1] += QStringLiteral(" | ") + Columna(l2, 15);
        titulosPlanilla_ << Columna(l1, 15);
    }
    cabecera_[0] += QStringLiteral(" |");
    cabecera_[1] += QStringLiteral(" |");
    return true;
}

bool ListadoReporte::Ejecuta() {
    Interaccion& port = Sesion().Port();
    if (!LeeDefinicion()) {
        port.Mensaje(QStringLiteral("Reporte Inválido"), Icono::Exclamacion, Titulo());
        return false;
    }
    // The DRAV variant prints and writes whole units, while the evaluator still works with the
    // currency's decimals, two for foreign currency.
    redondea_ = p_.CodigoVariante.trimmed() == u"DRAV";
    const int decimalesValores = o_.extranjera ? 2 : p_.DecimalesImporte;
    decimales_ = redondea_ ? 0 : decimalesValores;
    EvaluadorReporte evaluador(p_, cn_, port, o_.desde, o_.hasta, decimalesValores);
    evaluador.interrumpe = interrumpe;
    evaluador.avance = avance;
    if (!evaluador.Evalua(o_.codigo, r_)) return false;
    // With "A" the file is written first, and a failure there leaves the print undone.
    if (o_.imprimeGraba != u'I' && !GrabaArchivo()) return false;
    return o_.imprimeGraba == u'G' || Imprime();
}

bool ListadoReporte::GrabaArchivo() {
    // Any previous file is removed first, so a run that stops midway leaves only the rows written
    // so far.
    QFile::remove(o_.archivo);
    QFile f(o_.archivo);
    if (!f.open(QIODevice::WriteOnly)) {
        Sesion().Port().Mensaje(f.errorString() + QStringLiteral(": ") + o_.archivo, Icono::Error, Titulo());
        return false;
    }
    for (int r = 1; r <= r_.ultimo; ++r) {
        if (interrumpe && interrumpe()) return false;
        // Each row has its number and its trimmed text in quotes, then all kColumnasReporte
        // values, not only the defined ones, each followed by ", ". The row ends in CR LF and is
        // converted by ATexto1252 before writing.
        QString linea = QStringLiteral(" %1 ,\"").arg(r) + r_.textos[r].trimmed() + QStringLiteral("\", ");
        for (int c = 0; c < kColumnasReporte; ++c)
            linea += NumeroArchivo(Valor(r, c)) + QStringLiteral(", ");
        linea += QStringLiteral("\r\n");
        if (f.write(ATexto1252(linea)) < 0) {
            Sesion().Port().Mensaje(f.errorString() + QStringLiteral(": ") + o_.archivo, Icono::Error,
                                    Titulo());
            return false;
        }
    }
    if (!f.flush()) {
        Sesion().Port().Mensaje(f.errorString() + QStringLiteral(": ") + o_.archivo, Icono::Error, Titulo());
        return false;
    }
    return true;
}

bool ListadoReporte::Imprime() {
    if (!motor_.AbreListado(t_)) return false;
    // Example: 12 columns on an 80-wide sheet give passes 1-5, 6-10 and 11-12. With no columns the
    // loop still runs once, as a pass from 1 to 0 that lists only numbers and texts.
    anchoHoja_ = t_.TipoSalida == u"P" ? 77 : t_.Columnas();
    const int porPasada = ColumnasPorPasada(anchoHoja_);
    bool terminado = true;
    int primera = 1;
    do {
        const int ultima = qMin(columnas_, primera + porPasada - 1);
        if (!Pasada(primera, ultima)) {
            terminado = false;
            break;
        }
        primera += porPasada;
    } while (primera <= columnas_);
    // An interruption seen by pagina_ marks the job cancelled before it is closed, and the result
    // is then false even if every pass returned true.
    if (pagina_.Interrumpido()) t_.Cancelado = true;
    motor_.CierraListado(t_);
    return terminado && !pagina_.Interrumpido() && !t_.Cancelado;
}

bool ListadoReporte::Pasada(int primera, int ultima) {
    primera_ = primera;
    ultima_ = ultima;
    const int ancho = AnchoPasada(primera, ultima);
    // Each pass begins on a page of its own, numbered from 1 again.
    if (primera > 1) {
        t_.Hoja = 0;
        if (!pagina_.NuevaPagina()) return false;
    }
    const bool valores = o_.valoresPorcentajes != u'P';
    const bool porcentajes = o_.valoresPorcentajes != u'V';
    // For each column of the pass this gives the evaluator's percentage, then this row's share of
    // the last row in that column. Example: 250 over a last-row value of 1000 gives 25.00; a zero
    // last-row value gives 0.
    const auto columnasPorcentaje = [&](int r) {
        QString texto;
        for (int c = primera - 1; c < ultima; ++c) {
            const Importe base = Valor(r_.ultimo, c);
            const Importe parte = base.EsCero()
                                      ? Importe()
                                      : Importe::DeDouble(Valor(r, c).ADouble() / base.ADouble() * 100, 2);
            texto += EditaImporte(2, r_.porcentajes[r][c], 8, 0, false) +
                     EditaImporte(2, parte, 9, 0, false) + u'|';
        }
        return texto;
    };
    for (int r = 1; r <= r_.ultimo; ++r) {
        QString linea = QStringLiteral("| %1 | ").arg(r, 3, 10, QChar(u'0')) + Columna(r_.textos[r], 30) +
                        QStringLiteral(" |");
        FilaCeldas celdas;
        // Cells go only with the first pass and carry every column, so the exported sheet gets
        // each row once whatever the number of passes.
        if (primera == 1) {
            celdas << CeldaNumero(r, 0) << CeldaTexto(r_.textos[r].left(30));
            for (int c = 0; c < columnas_; ++c)
                celdas << CeldaImporte(Valor(r, c), decimales_);
        }
        if (valores) {
            for (int c = primera - 1; c < ultima; ++c)
                linea += Monto(Valor(r, c)) + u'|';
            if (!pagina_.Linea(linea, celdas)) return false;
            // "A" prints values and percentages on two lines; the percentage line carries no
            // cells.
            if (porcentajes && !pagina_.Linea(QStringLiteral("|     | ") + QString(30, u' ') +
                                              QStringLiteral(" |") + columnasPorcentaje(r)))
                return false;
        } else if (!pagina_.Linea(linea + columnasPorcentaje(r), celdas)) {
            return false;
        }
        // Rows are separated by dashes; the last row, which is the base of the percentages, is
        // followed by a double rule.
        if (!pagina_.Linea(QString(ancho, r < r_.ultimo ? u'-' : u'='))) return false;
    }
    return true;
}

void ListadoReporte::Encabezado() {
    const int ancho = AnchoPasada(primera_, ultima_);
    pagina_.Imprime(Columna(p_.NombreEmpresa, qMax(0, ancho - 16)) + QStringLiteral("Pag.N.: ") +
                    QStringLiteral("%1").arg(t_.Hoja, 6));
    const QString fecha =
        QStringLiteral("Fecha : ") + (o_.fechaListado.isEmpty() ? t_.FechaListado : o_.fechaListado);
    const QString periodo =
        QStringLiteral("Periodo: ") + FechaTexto(o_.desde) + QStringLiteral(" - ") + FechaTexto(o_.hasta);
    // The period is centred on the sheet width, with always at least one blank after the date.
    pagina_.Imprime(Columna(fecha, qMax(static_cast<int>(fecha.size()) + 1,
                                        (anchoHoja_ - static_cast<int>(periodo.size())) / 2)) +
                    periodo);
    pagina_.Imprime({});
    const QString segundo = titulos_[1].trimmed();
    // The second title is centred but never starts before column 32; the first title is padded up
    // to it.
    const int c = qMax(32, (anchoHoja_ - static_cast<int>(segundo.size())) / 2);
    pagina_.Imprime(RecortaDerecha(Columna(titulos_[0].trimmed(), c) + segundo));
    pagina_.Imprime(RecortaDerecha(Columna(titulos_[2].trimmed(), c) + titulos_[3].trimmed()));
    pagina_.Imprime(QString(ancho, u'='));
    QStringList titulos = titulosPlanilla_;
    for (const QString& linea : cabecera_) {
        // Keeps the 39 characters of the row-number and description block and cuts out the columns
        // of the pass. Example: for primera_ 1 the cut starts at 18 * 1 + 21 = 39, the bar of
        // column 1, and its length ancho - 39 reaches the bar that closes column ultima_. The
        // spreadsheet titles go only with the first heading line.
        pagina_.ImprimeColumnas(linea.left(39) + linea.mid(18 * primera_ + 21, ancho - 39), titulos);
        titulos.clear();
    }
    pagina_.Imprime(QString(ancho, u'='));
}
