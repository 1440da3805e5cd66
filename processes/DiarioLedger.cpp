/*
 * Converts journal entries to and from a plain-text double-entry journal. TransaccionLedger and
 * PostingLedger write one entry's header line and posting lines. The writer emits names without
 * colons, semicolons, tabs or doubled blanks, so LeeDiarioLedger can split each posting at two
 * blanks and at ";". LeeDiarioLedger reads a whole journal back into entry lines and fills in the
 * one amount an entry may leave out, and it refuses an entry that does not balance.
 * DiarioAIntercambio chains the reader with the interchange writer through a QSaveFile, so the
 * target file only appears when every line fits.
 */
#include "processes/DiarioLedger.h"
#include "processes/RegistroIntercambio.h"
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {
// Exact: every decimal an amount keeps, at least two.
QString Monto(const Importe& valor) {
    // Trailing zeros are cut while more than two decimals remain. For example, "12.3400" becomes
    // "12.340" and then "12.34", where the check stops because only two decimals are left.
    QString t = valor.Texto(Importe::kDecimales);
    while (t.endsWith(u'0') && t.indexOf(u'.') < t.size() - 3)
        t.chop(1);
    return t;
}

// Two blanks end an account name, ":" makes a sub-account and ";" starts a comment there.
QString NombreSeguro(QString texto, QChar punto = u'.') {
    // simplified() then collapses every run of whitespace to a single blank, so no name ever holds
    // the two blanks that end an account.
    texto.replace(u':', punto).replace(u';', u',').replace(u'\t', u' ');
    return texto.simplified();
}

QString Linea(int numero, const QString& motivo) {
    return QStringLiteral("Línea %1: %2").arg(numero).arg(motivo);
}
} // namespace

QString TransaccionLedger(const RegistroAsiento& cabecera) {
    // Here ':' is kept, since the header has no accounts. The ';' becomes ',', so the reader's
    // text capture, which stops at ';', gets the whole text back.
    const QString texto = NombreSeguro(cabecera.TEXTO, u':');
    return FechaADate(cabecera.FECHA).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" (") +
           cabecera.ASIENTO.trimmed() + u')' + (texto.isEmpty() ? QString() : u' ' + texto) + u'\n';
}

QString PostingLedger(const RegistroAsiento& renglon, const QString& nombreCuenta) {
    // The four-blank indent is what makes the reader treat the line as a posting rather than a
    // header.
    QString linea = QStringLiteral("    ") + renglon.CUENTA.trimmed();
    if (const QString nombre = NombreSeguro(nombreCuenta); !nombre.isEmpty()) linea += u' ' + nombre;
    // Two blanks separate the name from the amount. On reading, everything after the account
    // number before that separator is dropped, so only the number comes back.
    linea += QStringLiteral("  ") + Monto(renglon.IMPSLOCAL);
    QStringList comentario;
    // The "cc:" tag goes first because the reader only recognises it at the start of the comment
    // and takes it up to the first comma.
    if (const QString cc = renglon.CCOSTO.trimmed(); !cc.isEmpty()) comentario << QStringLiteral("cc:") + cc;
    if (const QString concepto = NombreSeguro(renglon.CONCEPTO, u':'); !concepto.isEmpty())
        comentario << concepto;
    if (!comentario.isEmpty()) linea += QStringLiteral("  ; ") + comentario.join(QStringLiteral(", "));
    return linea + u'\n';
}

std::optional<std::vector<RegistroAsiento>> LeeDiarioLedger(const QString& texto, QString* motivo) {
    static const QRegularExpression cabecera(
        QStringLiteral(R"(^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})(?:\s+[*!])?(?:\s+\(([^)]*)\))?\s*([^;]*))"));
    static const QRegularExpression separador(QStringLiteral("  |\t"));
    // Plain numbers only: a commodity, a thousands separator or a fifth decimal is not guessed at.
    static const QRegularExpression numero(QStringLiteral(R"(^-?\d{1,15}(\.\d{1,4})?$)"));
    std::vector<RegistroAsiento> leidos;
    RegistroAsiento cab;
    std::vector<RegistroAsiento> actual;
    // This is the index within `actual` of the posting without an amount, or -1 when there is
    // none.
    int sinMonto = -1;
    // The value 0 means no header has been read yet, so a posting before the first header is
    // refused. The value is also the line reported when an entry does not balance.
    int lineaCabecera = 0;
    // This counts the headers read and numbers the entries that have no code. For example, the
    // third entry without parentheses gets "000003".
    int asientos = 0;
    const auto falla = [&](int n, const QString& m) {
        if (motivo) *motivo = Linea(n, m);
        return std::nullopt;
    };
    // An entry ends where the next begins or the file ends: the amount left out is the one that
    // balances it; a journal that does not balance is refused, never mended.
    const auto cierra = [&]() -> bool {
        // A header with no postings adds nothing and is not an error.
        if (actual.empty()) return true;
        Importe suma;
        for (const RegistroAsiento& r : actual)
            suma += r.IMPSLOCAL;
        // The amountless posting takes minus the sum of the others. For example, 100 and -30 sum
        // to 70, so the blank posting gets -70, with IMPLOCAL 70 and side "H".
        if (sinMonto >= 0) {
            RegistroAsiento& r = actual[size_t(sinMonto)];
            r.IMPSLOCAL = -suma;
            r.IMPLOCAL = suma < Importe() ? -suma : suma;
            r.DH = r.IMPSLOCAL < Importe() ? QStringLiteral("H") : QStringLiteral("D");
        } else if (!suma.EsCero()) {
            return false;
        }
        leidos.insert(leidos.end(), actual.begin(), actual.end());
        actual.clear();
        sinMonto = -1;
        return true;
    };
    const QStringList lineas = texto.split(u'\n');
    for (int i = 0; i < lineas.size(); ++i) {
        QString l = lineas[i];
        // Dropping a trailing carriage return lets journals saved with CRLF endings parse the same
        // way.
        if (l.endsWith(u'\r')) l.chop(1);
        const int nroLinea = i + 1;
        // Blank lines, and lines starting with ';', '#' or '*' in the first column, are skipped
        // without ending the current entry.
        if (l.trimmed().isEmpty() || l.startsWith(u';') || l.startsWith(u'#') || l.startsWith(u'*')) continue;
        if (!l.front().isSpace()) {
            // A new header closes the previous entry first. Its failure is reported at that
            // entry's own header line.
            if (!cierra()) return falla(lineaCabecera, QStringLiteral("el asiento no balancea"));
            const QRegularExpressionMatch m = cabecera.match(l);
            const QDate fecha =
                m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                             : QDate();
            if (!fecha.isValid()) return falla(nroLinea, QStringLiteral("no es la fecha de un asiento"));
            ++asientos;
            const QString codigo = m.captured(4).trimmed();
            if (codigo.size() > 6)
                return falla(nroLinea, QStringLiteral("el número de asiento tiene más de 6 caracteres"));
            cab = RegistroAsiento();
            cab.FECHA = DateAFecha(fecha);
            cab.ASIENTO = codigo.isEmpty() ? QString::number(asientos).rightJustified(6, u'0') : codigo;
            cab.TEXTO = m.captured(5).trimmed();
            lineaCabecera = nroLinea;
            continue;
        }
        if (lineaCabecera == 0) return falla(nroLinea, QStringLiteral("un renglón fuera de un asiento"));
        const QString posting = l.trimmed();
        if (posting.startsWith(u';')) continue;
        const qsizetype corte = posting.indexOf(separador);
        // Without a two-blank or tab separator the whole posting is the account, cut at any ';',
        // and it has no amount.
        const QString cuenta = (corte < 0 ? posting.section(u';', 0, 0) : posting.left(corte)).trimmed();
        const QString resto = corte < 0 ? QString() : posting.mid(corte);
        const QString monto = resto.section(u';', 0, 0).trimmed();
        const QString comentario = resto.section(u';', 1).trimmed();
        RegistroAsiento r = cab;
        // Only the first word is kept, which drops the account name the writer adds after the
        // number.
        r.CUENTA = cuenta.section(u' ', 0, 0);
        if (r.CUENTA.isEmpty()) return falla(nroLinea, QStringLiteral("falta la cuenta"));
        if (monto.isEmpty()) {
            if (sinMonto >= 0) return falla(nroLinea, QStringLiteral("dos renglones sin importe"));
            sinMonto = static_cast<int>(actual.size());
        } else {
            const std::optional<Importe> valor =
                numero.match(monto).hasMatch() ? Importe::DeTexto(monto) : std::nullopt;
            if (!valor)
                return falla(nroLinea, QStringLiteral("\"") + monto + QStringLiteral("\" no es un importe"));
            r.IMPSLOCAL = *valor;
            r.IMPLOCAL = *valor < Importe() ? -*valor : *valor;
            r.DH = *valor < Importe() ? QStringLiteral("H") : QStringLiteral("D");
        }
        QString concepto = comentario;
        if (concepto.startsWith(QStringLiteral("cc:"))) {
            // The text after "cc:" up to the first comma is the cost centre, and the rest of the
            // comment is the concept.
            r.CCOSTO = concepto.section(u',', 0, 0).mid(3).trimmed();
            concepto = concepto.section(u',', 1).trimmed();
        }
        r.CONCEPTO = concepto;
        // Postings are numbered from "0001" within each entry, in file order.
        r.RNG = QString::number(actual.size() + 1).rightJustified(4, u'0');
        actual.push_back(r);
    }
    // The file's end closes the last entry, just as a new header would.
    if (!cierra()) return falla(lineaCabecera, QStringLiteral("el asiento no balancea"));
    return leidos;
}

bool DiarioAIntercambio(const QString& diario, const QString& intercambio, QString* motivo) {
    QFile entrada(diario);
    if (!entrada.open(QIODevice::ReadOnly)) {
        *motivo = QStringLiteral("No se pudo leer el archivo ") + diario;
        return false;
    }
    const std::optional<std::vector<RegistroAsiento>> renglones =
        LeeDiarioLedger(QString::fromUtf8(entrada.readAll()), motivo);
    if (!renglones) return false;
    QSaveFile salida(intercambio);
    if (!salida.open(QIODevice::WriteOnly)) {
        *motivo = QStringLiteral("No se pudo crear el archivo ") + intercambio;
        return false;
    }
    for (const RegistroAsiento& r : *renglones) {
        QString campo;
        const std::optional<QByteArray> registro = EscribeRegistroIntercambio(r, true, false, &campo);
        if (!registro) {
            *motivo = QStringLiteral("Asiento ") + r.ASIENTO + QStringLiteral(": ") + campo +
                      QStringLiteral(" no cabe en el archivo de intercambio.");
            // Cancelling the save file leaves nothing at `intercambio`, nor any change to a file
            // already there.
            salida.cancelWriting();
            return false;
        }
        salida.write(*registro);
    }
    if (!salida.commit()) {
        *motivo = QStringLiteral("No se pudo escribir el archivo ") + intercambio;
        return false;
    }
    return true;
}
