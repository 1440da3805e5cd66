/*
 * Lists the sales or the purchase VAT book from subsidiary lines whose code starts with "V" or
 * "C", ordered by issue date and voucher. Each admitted line gives a Fila of total and tax
 * columns, signed and checked against its tax sum, printed on one or two lines and added to the
 * date, book and tax-category rows of acumulado. Date totals print when the issue date changes and
 * at the end, followed by the book total and one total for each category that has a non-zero
 * amount. Each total row is cleared as it prints.
 */
#include "printing/EditaImporte.h"
#include "reports/ListadoSubdiarios.h"
#include <array>

namespace {
// The accumulator columns: the total, then the tax columns.
using Fila = std::array<Importe, 1 + kColumnasIva>;

// These are the labels of the category totals, in the order Categoria returns; index k goes with
// accumulator row 3 + k.
const char* const kCategorias[] = {"RI  RESPONSABLE INSCRIPTO", "RN  RESPONSABLE NO INSCRIPTO",
                                   "EX  RESPONSABLE EXENTO",    "CF  CONSUMIDOR FINAL",
                                   "NR  NO RESPONSABLE",        "RM  MONOTRIBUTISTA",
                                   "NC  NO CATEGORIZADO",       "    OTROS"};

// 0 to 6 by the position of CODIMP + "/" in the list; 7 ("OTROS") for any other value.
int Categoria(const QString& codimp) {
    static const QString lista = QStringLiteral("RI/RN/EX/CF/NR/RM/NC/");
    // The code is cut or padded to two characters, and only a match at a multiple of 3 counts.
    // Example: "CF" finds "CF/" at 9 and gives 3; "C" becomes "C /", which is not found, and gives
    // 7.
    const qsizetype p = lista.indexOf(codimp.leftJustified(2, u' ', true) + u'/');
    return p >= 0 && p % 3 == 0 ? static_cast<int>(p / 3) : 7;
}
} // namespace

// Kinds 6 and 7: the sales or the purchase VAT book, by issue date, with the date, book and tax
// category totals.
bool ListadoSubdiarios::Iva() {
    const bool ventas = o_.tipo == TipoSubdiario::IvaVentas;
    const bool paraguay = p_.Pais == u"P";
    // The tax-id heading reads R.U.C. when Pais is "P", "R" or "B", and C.U.I.T. otherwise; with
    // "P" the perception, internal tax and withholding headings and cells are left out.
    const bool ruc = paraguay || p_.Pais == u"R" || p_.Pais == u"B";
    const bool agro = p_.CodigoVariante.trimmed() == u"AGRO";
    columnas_ =
        QStringLiteral("FECHA  RAZON SOCIAL            NRO. ") +
        (ruc ? QStringLiteral("R.U.C.  ") : QStringLiteral("C.U.I.T.")) +
        QStringLiteral(
            "   CI TC L CASA NRO.COMP IMPORTE TOTAL  NETO GRAVADO EXENTO/N.GRAV     I.V.A. IVA N/INS");
    celdasColumnas_ = {QStringLiteral("FECHA"),
                       QStringLiteral("RAZON SOCIAL"),
                       ruc ? QStringLiteral("R.U.C.") : QStringLiteral("C.U.I.T."),
                       QStringLiteral("CI"),
                       QStringLiteral("TC"),
                       QStringLiteral("LETRA"),
                       QStringLiteral("CASA"),
                       QStringLiteral("NRO.COMP."),
                       QStringLiteral("IMPORTE TOTAL"),
                       QStringLiteral("NETO GRAVADO"),
                       QStringLiteral("EXENTO/NO GRAV."),
                       QStringLiteral("I.V.A."),
                       QStringLiteral("I.V.A. NO INS.")};
    if (!paraguay) {
        columnas2_ =
            QString(71, u' ') + (ventas ? QStringLiteral("PERCEP.I.B.    PERCEP.IVA  IMP.INTERNOS RET.I.V.A.")
                                        : QStringLiteral("PERCEP.I.B.    PERCEPCION  IMP.INTERNOS"));
        celdasColumnas_ << QStringLiteral("PERCEP.I.B.")
                        << (ventas ? QStringLiteral("PERCEP.I.V.A.") : QStringLiteral("PERCEPCION"))
                        << QStringLiteral("IMP.INTERNOS");
        if (ventas) celdasColumnas_ << QStringLiteral("RET.I.V.A.");
    }
    // Tax amounts: at most one separator, zero blank.
    const auto impuesto = [&](const Importe& v, int ancho) {
        return EditaImporte(decimales_, v, ancho, 1, false);
    };
    // The second line: perceptions, internal taxes and withholding.
    const auto segunda = [&](const Fila& f) {
        return QString(69, u' ') + impuesto(f[1 + kPercIB], 13) + u' ' + impuesto(f[1 + kPercIva], 13) +
               u' ' + impuesto(f[1 + kInternos], 13) + u' ' + impuesto(f[1 + kRetencion], 10);
    };
    // The amount cells are the total (blank when conTotal is false), the four main tax columns
    // and, unless paraguay, the four others.
    const auto celdasMontos = [&](FilaCeldas& celdas, const Fila& f, bool conTotal) {
        celdas << (conTotal ? CeldaMonto(f[0]) : CeldaTipada{});
        for (int i : {kNeto, kExento, kIva, kIvaNoIns})
            celdas << CeldaMonto(f[static_cast<std::size_t>(1 + i)]);
        if (!paraguay)
            for (int i : {kPercIB, kPercIva, kInternos, kRetencion})
                celdas << CeldaMonto(f[static_cast<std::size_t>(1 + i)]);
    };
    // Rows 1 the issue date, 2 the book, 3 to 10 the tax categories.
    std::array<Fila, 11> acumulado{};
    const QString raya(131, u'-');
    // Prints a total row with the label padded to 69, so the amounts fall under those of the
    // voucher lines. The second line prints only when it has some amount, and then the row is
    // cleared for the next group.
    const auto total = [&](std::size_t fila, const QString& rotulo, const QString& celda) {
        Fila& f = acumulado[fila];
        FilaCeldas celdas{CeldaTexto(celda), {}, {}, {}, {}, {}, {}, {}};
        celdasMontos(celdas, f, true);
        CeldasTotal(celdas);
        const QString segundaLinea = segunda(f);
        bool ok = Linea(Columna(rotulo, 69) + impuesto(f[0], 13) + u' ' + impuesto(f[1 + kNeto], 13) + u' ' +
                        impuesto(f[1 + kExento], 13) + u' ' + impuesto(f[1 + kIva], 10) + u' ' +
                        impuesto(f[1 + kIvaNoIns], 9));
        if (ok && !segundaLinea.trimmed().isEmpty()) ok = Linea(segundaLinea);
        f = Fila{};
        return ok;
    };
    const auto totalFecha = [&](Fecha f) {
        // A zero issue date prints as blanks in the date total.
        const QString dia = f > 0 ? FechaADate(f).toString(QStringLiteral("dd/MM/yy")) : QString(8, u' ');
        return Linea(raya) &&
               total(1, QStringLiteral("TOTAL FECHA : ") + dia, QStringLiteral("TOTAL FECHA:")) &&
               Linea(raya);
    };

    const QString c = d_.columna;
    CursorSubdiarios cursor(cn_, d_);
    // The book is chosen by the code's first letter. The rows then follow FECEMISION, LETRA, CASA
    // and NUMERO as OrdenNulosPrimero orders them, then entry and line.
    cursor.Abre(CondicionFechasSubd(o_.desde, o_.hasta, cn_) +
                    CondicionRangoSubd(c, codigos_.desde, codigos_.hasta, cn_) + QStringLiteral(" AND ") + c +
                    QStringLiteral(" > '!' AND ") + c + QStringLiteral(" IS NOT NULL AND LEFT$(") + c +
                    QStringLiteral(",1) = ") + (ventas ? QStringLiteral("'V'") : QStringLiteral("'C'")),
                QStringLiteral(" ORDER BY LEFT$(") + c + QStringLiteral(" , 1) , ") +
                    OrdenNulosPrimero({QStringLiteral("FECEMISION"), QStringLiteral("LETRA"),
                                       QStringLiteral("CASA"), QStringLiteral("NUMERO")}) +
                    QStringLiteral(", ASIENTO, RNG"));
    bool empezado = false;
    Fecha emision = 0;
    for (; !cursor.Eof(); cursor.Siguiente()) {
        const RenglonSubdiario& r = cursor.Actual();
        if (!Admite(r)) continue;
        Importe monto = ImporteRenglon(r);
        bool sinImpuestos = true;
        for (const Importe& x : r.impuestos)
            sinImpuestos = sinImpuestos && x.EsCero();
        // The voucher's counterpart lines carry an amount but no tax detail.
        if (!monto.EsCero() && sinImpuestos) continue;
        // The first admitted line opens the listing's only section; after that, each change of
        // issue date prints the total of the previous date.
        if (!empezado) {
            empezado = true;
            emision = r.emision;
            if (!EmpiezaSeccion({})) return false;
        } else if (r.emision != emision) {
            if (!totalFecha(emision)) return false;
            emision = r.emision;
        }
        // Invoices list positive and credit notes negative in both books.
        int signo = r.clave.startsWith(u'C') ? -1 : 1;
        // Example: a "C" code with dh "H" gets -1, then 1; a "V" code with "H" gets -1.
        if (r.dh == u"H") signo = -signo;
        Fila f{};
        Importe calculado;
        for (int i = 0; i < kColumnasIva; ++i) {
            const Importe x = signo < 0 ? -r.impuestos[static_cast<std::size_t>(i)]
                                        : r.impuestos[static_cast<std::size_t>(i)];
            f[static_cast<std::size_t>(1 + i)] = x;
            if (i != kRetencion) calculado += x;
        }
        if (signo < 0) monto = -monto;
        calculado = RedondeoImporte(calculado, p_.FactorDecimales);
        const bool retencion = !f[1 + kRetencion].EsCero();
        // The tax sum, rounded with FactorDecimales, replaces the line amount when there is no
        // withholding and the sum is non-zero and different. Example: an amount of 121.01 with net
        // 100 and VAT 21 lists 121.
        if (!retencion && !calculado.EsCero() && calculado != monto) monto = calculado;
        // A withholding leaves the total out, except for the variant that lists it.
        const bool conTotal = !retencion || agro;
        // When the total is left out it is zero in f, so it adds nothing to the accumulated totals
        // either.
        f[0] = conTotal ? monto : Importe();
        const FilaMaestro& m = maestro_.Busca(r.clave);
        const QString nombre = m.existe ? m.nombre : QStringLiteral("CUENTA INEXISTENTE");
        FilaCeldas celdas{CeldaDia(r.emision),
                          CeldaTexto(nombre.trimmed()),
                          CeldaTexto(m.cuit.trimmed()),
                          CeldaTexto(m.codimp.trimmed()),
                          CeldaTexto(r.codigo.trimmed()),
                          CeldaTexto(r.letra.trimmed()),
                          CeldaTexto(r.casa.trimmed()),
                          CeldaTexto(r.numero.trimmed())};
        celdasMontos(celdas, f, conTotal);
        Celdas(celdas);
        const QString textoTotal =
            conTotal ? EditaImporte(decimales_, monto, 13, 0, true) : QString(13, u' ');
        if (!Linea(Dia(r.emision) + u' ' + Columna(nombre, 23) + u' ' + Columna(m.cuit, 15) + u' ' +
                   Columna(m.codimp, 2) + u' ' + Columna(r.codigo, 2) + u' ' + Columna(r.letra, 1) + u' ' +
                   Columna(r.casa, 4) + u'-' + Columna(r.numero, 8) + u' ' + textoTotal + u' ' +
                   impuesto(f[1 + kNeto], 13) + u' ' + impuesto(f[1 + kExento], 13) + u' ' +
                   impuesto(f[1 + kIva], 10) + u' ' + impuesto(f[1 + kIvaNoIns], 9)))
            return false;
        const QString segundaLinea = segunda(f);
        if (!segundaLinea.trimmed().isEmpty() && !Linea(segundaLinea)) return false;
        // Each line adds to the date row 1, the book row 2 and its category's row, 3 to 10.
        for (std::size_t fila :
             {std::size_t{1}, std::size_t{2}, static_cast<std::size_t>(3 + Categoria(m.codimp))})
            for (std::size_t i = 0; i < f.size(); ++i)
                acumulado[fila][i] += f[i];
    }
    // With no admitted line nothing is printed and EmpiezaSeccion is never called.
    if (!empezado) return true;
    if (!totalFecha(emision) ||
        !total(2, QStringLiteral("TOTAL GENERAL :"), QStringLiteral("TOTAL GENERAL:")) || !Linea(raya))
        return false;
    // Only categories with some non-zero amount get a total, and their label serves as both text
    // and cell.
    for (std::size_t k = 0; k < 8; ++k) {
        const Fila& f = acumulado[3 + k];
        bool vacia = true;
        for (const Importe& x : f)
            vacia = vacia && x.EsCero();
        if (vacia) continue;
        const QString rotulo = QString::fromLatin1(kCategorias[k]) + QStringLiteral("  ");
        if (!total(3 + k, rotulo, rotulo)) return false;
    }
    return Linea(raya);
}
