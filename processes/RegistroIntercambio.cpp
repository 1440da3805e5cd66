/*
 * Converts one fixed-width record of the entry interchange file to and from a RegistroAsiento,
 * field by field. Each layout is a table of Campo entries that gives a field's 1-based start,
 * width, kind and the member it fills. LeeCampos and EscribeRegistroIntercambio both walk these
 * tables, so a field moves by editing only its entry. Reading checks the length, control
 * characters and the version character, fills the record from the version's tables, then supplies
 * the values older versions lack. Writing starts from a blank record and places each field,
 * refusing any value wider than its slot.
 */
#include "processes/RegistroIntercambio.h"
#include "data/Fecha.h"
#include "data/Texto1252.h"
#include <QDate>
#include <cmath>
#include <span>
#include <variant>

namespace {

using R = RegistroAsiento;

// Chooses how a field is converted. FechaAMDCorta is six characters YYMMDD and FechaAMD eight
// YYYYMMDD. Monto, Tasa and Porcentaje differ in the decimals read and in the writer used.
enum class Clase { Texto, FechaAMD, FechaAMDCorta, Monto, Tasa, Porcentaje };

struct Campo {
    const char* nombre;
    // Subtract 1 for the QByteArray index: position 3 is b[2].
    int desde; // 1-based
    int largo;
    Clase clase;
    // The member's type picks the conversion inside std::visit. Rate and percentage members share
    // the Fecha alternative with dates, so for them the clase value, not the type, tells a number
    // from a date.
    std::variant<QString R::*, Fecha R::*, Importe R::*> miembro;
    // Only the writer looks at this flag: with libros false the slot stays blank. Reading fills
    // these members with whatever the record holds.
    bool soloLibros = false; // blank on the budget side
};

// Names the last initializer of Campo, so the tables read as a flag rather than a bare true.
constexpr bool kLibros = true;

// Version 6: the one layout written and the one the others are converted to.
const Campo kV6[] = {
    {"FECHA", 3, 8, Clase::FechaAMD, &R::FECHA},
    {"ASIENTO", 11, 6, Clase::Texto, &R::ASIENTO},
    {"RNG", 17, 4, Clase::Texto, &R::RNG},
    {"CUENTA", 21, 12, Clase::Texto, &R::CUENTA},
    {"CCOSTO", 33, 12, Clase::Texto, &R::CCOSTO},
    {"ANEGOC", 45, 12, Clase::Texto, &R::ANEGOC},
    {"SUBDIARIO", 57, 12, Clase::Texto, &R::SUBDIARIO, kLibros},
    {"CODIGO", 69, 2, Clase::Texto, &R::CODIGO},
    {"CASA", 71, 4, Clase::Texto, &R::CASA},
    {"NUMERO", 75, 8, Clase::Texto, &R::NUMERO},
    {"DH", 83, 1, Clase::Texto, &R::DH},
    {"IMPLOCAL", 84, 16, Clase::Monto, &R::IMPLOCAL},
    {"IMPEXTR", 100, 16, Clase::Monto, &R::IMPEXTR},
    {"COTIZACION", 116, 16, Clase::Tasa, &R::COTIZACION},
    {"CONCEPTO", 132, 30, Clase::Texto, &R::CONCEPTO},
    {"LETRA", 162, 1, Clase::Texto, &R::LETRA, kLibros},
    {"FECHAMOV", 163, 8, Clase::FechaAMD, &R::FECHAMOV, kLibros},
    {"IMPORTE", 171, 16, Clase::Monto, &R::IMPORTE, kLibros},
    {"NETOGRAVADO", 187, 16, Clase::Monto, &R::NETOGRAVADO, kLibros},
    {"NOGRAVADO", 203, 16, Clase::Monto, &R::NOGRAVADO, kLibros},
    {"IMPINTERNO", 219, 16, Clase::Monto, &R::IMPINTERNO, kLibros},
    {"IVA", 235, 16, Clase::Monto, &R::IVA, kLibros},
    {"IVANOINS", 251, 16, Clase::Monto, &R::IVANOINS, kLibros},
    {"PRECIVA", 267, 16, Clase::Monto, &R::PRECIVA, kLibros},
    {"PERCIBTOS", 283, 16, Clase::Monto, &R::PERCIBTOS, kLibros},
    {"RETIVA", 299, 16, Clase::Monto, &R::RETIVA, kLibros},
    {"FECEMISION", 315, 8, Clase::FechaAMD, &R::FECEMISION, kLibros},
    {"TASAIVA", 323, 6, Clase::Porcentaje, &R::TASAIVA, kLibros},
    {"FECMODI", 329, 8, Clase::FechaAMD, &R::FECMODI},
    {"USUARIO", 337, 8, Clase::Texto, &R::USUARIO},
    {"FECALTA", 345, 8, Clase::FechaAMD, &R::FECALTA},
    {"USRMODI", 353, 8, Clase::Texto, &R::USRMODI},
    {"FAJUSTE", 361, 8, Clase::FechaAMD, &R::FAJUSTE},
    {"TEXTO", 411, 50, Clase::Texto, &R::TEXTO},
    {"REVERSION", 461, 1, Clase::Texto, &R::REVERSION},
    {"REPETICION", 462, 2, Clase::Texto, &R::REPETICION},
    {"CODTEXT", 464, 3, Clase::Texto, &R::CODTEXT},
    {"CODIGOC", 467, 2, Clase::Texto, &R::CODIGOC},
    {"CASAC", 469, 4, Clase::Texto, &R::CASAC},
    {"NUMEROC", 473, 8, Clase::Texto, &R::NUMEROC},
    {"ORIGEN", 481, 2, Clase::Texto, &R::ORIGEN},
    {"FECHAMOVC", 483, 8, Clase::FechaAMD, &R::FECHAMOVC},
    {"LETRAC", 491, 1, Clase::Texto, &R::LETRAC},
    {"CLTEPROV", 492, 7, Clase::Texto, &R::CLTEPROV},
    {"FECALTAC", 499, 8, Clase::FechaAMD, &R::FECALTAC},
    {"USUARIOC", 507, 8, Clase::Texto, &R::USUARIOC},
    {"FECMODIC", 515, 8, Clase::FechaAMD, &R::FECMODIC},
    {"USRMODIC", 523, 8, Clase::Texto, &R::USRMODIC},
};
// The related vouchers of "VELK" sit in the line FILLER (369-410) from its 11th character.
constexpr int kVelkV6 = 379;
// Format "H" is 440 bytes. Its four 10-byte slots start at 401, so the fourth number ends at 440,
// the record's last byte.
constexpr int kVelkH = 401;

// Version 5; one stamp serves creation and change.
const Campo kV5[] = {
    {"FECHA", 3, 8, Clase::FechaAMD, &R::FECHA},
    {"ASIENTO", 11, 6, Clase::Texto, &R::ASIENTO},
    {"RNG", 17, 4, Clase::Texto, &R::RNG},
    {"CUENTA", 21, 12, Clase::Texto, &R::CUENTA},
    {"CCOSTO", 33, 12, Clase::Texto, &R::CCOSTO},
    {"SUBDIARIO", 45, 12, Clase::Texto, &R::SUBDIARIO, kLibros},
    {"CODIGO", 57, 2, Clase::Texto, &R::CODIGO},
    {"CASA", 59, 4, Clase::Texto, &R::CASA},
    {"NUMERO", 63, 8, Clase::Texto, &R::NUMERO},
    {"DH", 71, 1, Clase::Texto, &R::DH},
    {"IMPLOCAL", 72, 16, Clase::Monto, &R::IMPLOCAL},
    {"IMPEXTR", 88, 16, Clase::Monto, &R::IMPEXTR},
    {"CONCEPTO", 104, 30, Clase::Texto, &R::CONCEPTO},
    {"LETRA", 134, 1, Clase::Texto, &R::LETRA, kLibros},
    {"IMPORTE", 135, 16, Clase::Monto, &R::IMPORTE, kLibros},
    {"NETOGRAVADO", 151, 16, Clase::Monto, &R::NETOGRAVADO, kLibros},
    {"NOGRAVADO", 167, 16, Clase::Monto, &R::NOGRAVADO, kLibros},
    {"IMPINTERNO", 183, 16, Clase::Monto, &R::IMPINTERNO, kLibros},
    {"IVA", 199, 16, Clase::Monto, &R::IVA, kLibros},
    {"IVANOINS", 215, 16, Clase::Monto, &R::IVANOINS, kLibros},
    {"PRECIVA", 231, 16, Clase::Monto, &R::PRECIVA, kLibros},
    {"PERCIBTOS", 247, 16, Clase::Monto, &R::PERCIBTOS, kLibros},
    {"RETIVA", 263, 16, Clase::Monto, &R::RETIVA, kLibros},
    {"FECEMISION", 279, 8, Clase::FechaAMD, &R::FECEMISION, kLibros},
    {"FECALTA", 287, 8, Clase::FechaAMD, &R::FECALTA},
    {"FECMODI", 287, 8, Clase::FechaAMD, &R::FECMODI},
    {"USUARIO", 295, 8, Clase::Texto, &R::USUARIO},
    {"USRMODI", 295, 8, Clase::Texto, &R::USRMODI},
    {"TEXTO", 303, 50, Clase::Texto, &R::TEXTO},
    {"REVERSION", 353, 1, Clase::Texto, &R::REVERSION},
    {"REPETICION", 354, 2, Clase::Texto, &R::REPETICION},
    {"CODTEXT", 356, 3, Clase::Texto, &R::CODTEXT},
    {"CODIGOC", 359, 2, Clase::Texto, &R::CODIGOC},
    {"CASAC", 361, 4, Clase::Texto, &R::CASAC},
    {"NUMEROC", 365, 8, Clase::Texto, &R::NUMEROC},
    {"FECALTAC", 373, 8, Clase::FechaAMD, &R::FECALTAC},
    {"FECMODIC", 373, 8, Clase::FechaAMD, &R::FECMODIC},
    {"USUARIOC", 381, 8, Clase::Texto, &R::USUARIOC},
    {"USRMODIC", 381, 8, Clase::Texto, &R::USRMODIC},
};

// Version 3: the key part, then a line part or (line number "0000") a header part.
const Campo kV3Clave[] = {
    {"FECHA", 1, 6, Clase::FechaAMDCorta, &R::FECHA},
    {"ASIENTO", 7, 6, Clase::Texto, &R::ASIENTO},
    {"RNG", 13, 4, Clase::Texto, &R::RNG},
};
// Read only after kV3Clave, when RNG is not "0000". Its dates are YYMMDD.
const Campo kV3Renglon[] = {
    {"CUENTA", 17, 10, Clase::Texto, &R::CUENTA},
    {"CCOSTO", 27, 6, Clase::Texto, &R::CCOSTO},
    {"SUBDIARIO", 33, 6, Clase::Texto, &R::SUBDIARIO},
    {"CODIGO", 51, 2, Clase::Texto, &R::CODIGO},
    {"CASA", 53, 4, Clase::Texto, &R::CASA},
    {"NUMERO", 57, 8, Clase::Texto, &R::NUMERO},
    {"DH", 65, 1, Clase::Texto, &R::DH},
    {"IMPLOCAL", 66, 16, Clase::Monto, &R::IMPLOCAL},
    {"IMPEXTR", 82, 16, Clase::Monto, &R::IMPEXTR},
    {"CONCEPTO", 98, 30, Clase::Texto, &R::CONCEPTO},
    {"LETRA", 128, 1, Clase::Texto, &R::LETRA},
    {"NETOGRAVADO", 129, 16, Clase::Monto, &R::NETOGRAVADO},
    {"NOGRAVADO", 145, 16, Clase::Monto, &R::NOGRAVADO},
    {"IMPINTERNO", 161, 16, Clase::Monto, &R::IMPINTERNO},
    {"IVA", 177, 16, Clase::Monto, &R::IVA},
    {"IVANOINS", 193, 16, Clase::Monto, &R::IVANOINS},
    {"PRECIVA", 209, 16, Clase::Monto, &R::PRECIVA},
    {"PERCIBTOS", 225, 16, Clase::Monto, &R::PERCIBTOS},
    {"RETIVA", 241, 16, Clase::Monto, &R::RETIVA},
    {"FECEMISION", 257, 6, Clase::FechaAMDCorta, &R::FECEMISION},
};
// Read instead of kV3Renglon when RNG is "0000". It reuses columns from 51 onward, so the same
// bytes are CODIGOC here and CODIGO on a line.
const Campo kV3Cabecera[] = {
    {"CODIGOC", 51, 2, Clase::Texto, &R::CODIGOC},      {"CASAC", 53, 4, Clase::Texto, &R::CASAC},
    {"NUMEROC", 57, 8, Clase::Texto, &R::NUMEROC},      {"TEXTO", 65, 50, Clase::Texto, &R::TEXTO},
    {"REVERSION", 115, 1, Clase::Texto, &R::REVERSION}, {"REPETICION", 116, 1, Clase::Texto, &R::REPETICION},
    {"CODTEXT", 117, 3, Clase::Texto, &R::CODTEXT},
};

// Rates keep 4 decimals and every other number 2, matching TasaFija, ImporteFijo and
// PorcentajeFijo on the writing side.
int Decimales(Clase c) {
    return c == Clase::Tasa ? 4 : 2;
}

// An empty array yields true; LeeFecha handles the all-blank case before calling this. A partly
// blank date such as "2024 1 5" fails here.
bool SoloDigitos(const QByteArray& s) {
    for (const char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Blank: no date. Anything else must be a real date written in full.
std::optional<Fecha> LeeFecha(const QByteArray& s, bool corta) {
    // A blank field is the no-date value 0, not an error. LeeRegistroIntercambio refuses it later
    // only for FECHA.
    if (s.trimmed().isEmpty()) return Fecha(0);
    if (!SoloDigitos(s)) return std::nullopt;
    QDate d;
    // The date is built from its parts and then validated, so "20230229" gives an invalid QDate
    // and is refused rather than rolled into March. The two-digit year of the short form gets its
    // century from AnioCompleto.
    if (corta)
        d = QDate(AnioCompleto(s.left(2).toInt()), s.mid(2, 2).toInt(), s.mid(4, 2).toInt());
    else
        d = QDate(s.left(4).toInt(), s.mid(4, 2).toInt(), s.mid(6, 2).toInt());
    if (!d.isValid() || d.year() < 1) return std::nullopt;
    return DateAFecha(d);
}

// False with the reason when a field cannot be read.
bool LeeCampos(std::span<const Campo> campos, const QByteArray& registro, R& r, QString& motivo) {
    // Lengths are checked before this is called, so every slice lies inside the record.
    for (const Campo& c : campos) {
        const QByteArray s = registro.mid(c.desde - 1, c.largo);
        bool ok = true;
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(r.*m)>;
                // The text is decoded as Windows-1252, and only trailing blanks are removed.
                // Leading blanks of a right-aligned value stay part of it.
                if constexpr (std::is_same_v<T, QString>) {
                    QString t = DeTexto1252(s);
                    while (!t.isEmpty() && t.back() == u' ')
                        t.chop(1);
                    r.*m = t;
                } else if constexpr (std::is_same_v<T, Importe>) {
                    const std::optional<Importe> v = LeeNumeroFijo(s, Decimales(c.clase));
                    ok = v.has_value();
                    if (ok) r.*m = *v;
                } else if (c.clase == Clase::Tasa || c.clase == Clase::Porcentaje) {
                    // This branch is chosen at run time because these members share the date
                    // alternative. The scaled number is stored through ADouble.
                    const std::optional<Importe> v = LeeNumeroFijo(s, Decimales(c.clase));
                    ok = v.has_value();
                    if (ok) r.*m = static_cast<double>(v->ADouble());
                } else {
                    const std::optional<Fecha> f = LeeFecha(s, c.clase == Clase::FechaAMDCorta);
                    ok = f.has_value();
                    if (ok) r.*m = *f;
                }
            },
            c.miembro);
        // Reading stops at the first bad field; the fields before it are already filled in r. The
        // message gives the field, its 1-based start and its raw bytes, e.g. "importe inválido en
        // IMPLOCAL (posición 84: ...)" in a version-6 record.
        if (!ok) {
            const bool numero =
                c.clase == Clase::Monto || c.clase == Clase::Tasa || c.clase == Clase::Porcentaje;
            motivo =
                (numero ? QStringLiteral("importe inválido en ") : QStringLiteral("fecha inválida en ")) +
                QString::fromLatin1(c.nombre) + QStringLiteral(" (posición ") + QString::number(c.desde) +
                QStringLiteral(": \"") + DeTexto1252(s) + QStringLiteral("\")");
            return false;
        }
    }
    return true;
}

// Reads four slots ten bytes apart, each a 2-character code followed by an 8-character number,
// trimmed on both sides. With cuarto false, as in every call here, the fourth number stays empty:
// from 379 its bytes would be 411-418, which version 6 gives to TEXTO.
void LeeVinculados(const QByteArray& registro, int desde, bool cuarto, R& r) {
    for (int i = 0; i < 4; ++i) {
        const int p = desde - 1 + i * 10;
        r.CODIGOS[i] = DeTexto1252(registro.mid(p, 2)).trimmed();
        r.NUMEROS[i] = cuarto || i < 3 ? DeTexto1252(registro.mid(p + 2, 8)).trimmed() : QString();
    }
}

// The rate of a line whose file carries none.
double CotizacionCalculada(const R& r) {
    // IMPLOCAL 1500.00 and IMPEXTR 12.00 give 125.0000. Either amount zero gives 0 instead of
    // dividing by zero, so a version-3 header record, which fills no amounts, gets 0.
    if (r.IMPLOCAL.EsCero() || r.IMPEXTR.EsCero()) return 0;
    return RedondeoDecimales(static_cast<double>(r.IMPLOCAL.ADouble() / r.IMPEXTR.ADouble()), 4);
}

std::optional<QByteArray> TextoFijo(const QString& valor, int largo) {
    // Trailing blanks are dropped before the width check, so a value already padded past the width
    // still fits. The encoded byte count is what is compared with largo.
    QString v = valor;
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    const QByteArray b = ATexto1252(v);
    if (b.size() > largo) return std::nullopt;
    return b.leftJustified(largo, ' ');
}

std::optional<QByteArray> FechaFija(Fecha f) {
    // No date is written as eight blanks, the same text LeeFecha reads back as 0.
    if (f == 0) return QByteArray(8, ' ');
    const QDate d = FechaADate(f);
    // A year outside 1-9999 would not render as eight digits, so the field is refused.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999) return std::nullopt;
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

} // namespace

int LargoRegistro(char formato) {
    switch (formato) {
    case '6':
        return kLargoV6;
    case 'H':
        // Format 'H' is the version-5 layout extended by 40 bytes, which holds the four
        // related-voucher slots at 401-440.
        return 440;
    case '5':
        return 400;
    case '3':
        return 288;
    default:
        return 0;
    }
}

std::optional<QByteArray> NumeroFijo(qint64 escalado, int decimales, int ancho) {
    const bool negativo = escalado < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative qint64 does not
    // overflow.
    const quint64 absoluto = negativo ? 0 - static_cast<quint64>(escalado) : static_cast<quint64>(escalado);
    // Padding to decimales+1 digits keeps at least one integer digit. For example, 5 with 2
    // decimals becomes "005" (0.05), then blanks fill the width on the left.
    QByteArray t = QByteArray::number(absoluto).rightJustified(decimales + 1, '0');
    if (negativo) t.prepend('-');
    // For example, -12345 with 2 decimals is "-12345" (-123.45). A result longer than ancho is
    // refused instead of cut.
    if (t.size() > ancho) return std::nullopt;
    return t.rightJustified(ancho, ' ');
}

std::optional<QByteArray> ImporteFijo(const Importe& valor) {
    const qint64 v = valor.Diezmilesimos();
    // Rounds ten-thousandths to hundredths, halves away from zero. For example, 12345 (1.2345)
    // becomes 123, and -12350 becomes -124.
    const qint64 centesimos = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
    return NumeroFijo(centesimos, 2, 16);
}

namespace {
std::optional<QByteArray> DobleFijo(double valor, int decimales, int ancho) {
    const double escalado = valor * std::pow(10.0, decimales);
    // llround is defined only for results that fit a long long, so non-finite or huge products are
    // refused first. Any value at or above 1e17 would not fit a 16-character field anyway.
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 1e17) return std::nullopt;
    return NumeroFijo(std::llround(escalado), decimales, ancho);
}
} // namespace

std::optional<QByteArray> TasaFija(double valor) {
    return DobleFijo(valor, 4, 16);
}

std::optional<QByteArray> PorcentajeFijo(double valor) {
    // For example, 21 becomes 2100 and is written as "  2100". The widest value that fits is
    // 9999.99.
    return DobleFijo(valor, 2, 6);
}

std::optional<Importe> LeeNumeroFijo(const QByteArray& campo, int decimales) {
    // Blanks, an optional sign, digits: the scaled value as written, so "     5" and "005" are
    // the same number. Anything else is a damaged field, never a guess at its leading digits.
    qsizetype i = 0;
    // Only leading blanks are skipped. A trailing blank or a decimal point after the digits fails
    // the digit loop below.
    while (i < campo.size() && campo[i] == ' ')
        ++i;
    const bool signo = i < campo.size() && (campo[i] == '-' || campo[i] == '+');
    const bool negativo = signo && campo[i] == '-';
    if (signo) ++i;
    const qsizetype primero = i;
    qint64 valor = 0;
    for (; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c < '0' || c > '9') return std::nullopt;
        // The 16-digit cap also keeps valor far from qint64 overflow, even after the scaling
        // below.
        if (i - primero >= 16) return std::nullopt; // wider than any field of the file
        valor = valor * 10 + (c - '0');
    }
    // A lone sign is refused. An all-blank field passes with valor 0.
    if (signo && i == primero) return std::nullopt;
    // Scales the digits up to Importe's own decimals. With 2 decimals, "  -12345" reads as
    // -123.45.
    for (int d = decimales; d < Importe::kDecimales; ++d)
        valor *= 10;
    return Importe::DeDiezmilesimos(negativo ? -valor : valor);
}

std::optional<RegistroLeido> LeeRegistroIntercambio(const QByteArray& registro, char formato, bool velk,
                                                    QString* motivo) {
    // When the caller passes no motivo, the reason goes to a local string, so every failure path
    // can assign it.
    QString descarte;
    QString& por = motivo ? *motivo : descarte;
    // The lambda's std::nullopt converts to the function's optional result, so each check can
    // return falla(...) directly.
    const auto falla = [&](const QString& texto) {
        por = texto;
        return std::nullopt;
    };
    const int largo = LargoRegistro(formato);
    if (largo == 0) return falla(QStringLiteral("formato desconocido"));
    if (registro.size() != largo)
        return falla(QStringLiteral("largo %1 en lugar de %2").arg(registro.size()).arg(largo));
    // Only version 6 ends in CR LF. Those two bytes are left out of the control-character scan and
    // checked separately.
    const bool conFin = formato == '6';
    // Any byte below 0x20, such as a tab, is refused with its 1-based position.
    for (qsizetype i = 0; i < largo - (conFin ? 2 : 0); ++i)
        if (static_cast<unsigned char>(registro[i]) < 0x20)
            return falla(QStringLiteral("carácter de control en la posición %1").arg(i + 1));
    if (conFin && !registro.endsWith("\r\n")) return falla(QStringLiteral("falta el fin de línea (CR LF)"));
    RegistroLeido l;
    R& r = l.r;
    const auto otraVersion = [&](const char* esperada) {
        return falla(QStringLiteral("versión \"%1\" en lugar de \"%2\"")
                         .arg(QChar::fromLatin1(registro[0]), QLatin1String(esperada)));
    };
    switch (formato) {
    case '6':
        // The first byte is the version mark; the field tables start at position 3.
        if (registro[0] != '6') return otraVersion("6");
        if (!LeeCampos(kV6, registro, r, por)) return std::nullopt;
        if (velk) LeeVinculados(registro, kVelkV6, false, r);
        break;
    case '5':
    case 'H':
        if (registro[0] != '5') return otraVersion("5");
        if (!LeeCampos(kV5, registro, r, por)) return std::nullopt;
        if (velk && formato == 'H') LeeVinculados(registro, kVelkH, false, r);
        // Version 5 carries no rate, adjustment date, movement dates or origin. The rate is
        // derived from the two amounts, the three dates copy FECHA, and ORIGEN becomes "CC".
        r.COTIZACION = CotizacionCalculada(r);
        r.FAJUSTE = r.FECHAMOV = r.FECHAMOVC = r.FECHA;
        r.ORIGEN = QStringLiteral("CC");
        break;
    case '3':
        // A first character "5" or "6" is the version mark of a newer file.
        if (registro[0] == '5' || registro[0] == '6') return otraVersion("3");
        if (!LeeCampos(kV3Clave, registro, r, por)) return std::nullopt;
        // Reading the key part first gives RNG, which chooses the table for the rest of the
        // record.
        l.soloCabecera = r.RNG == u"0000";
        if (!LeeCampos(l.soloCabecera ? std::span<const Campo>(kV3Cabecera)
                                      : std::span<const Campo>(kV3Renglon),
                       registro, r, por))
            return std::nullopt;
        r.COTIZACION = CotizacionCalculada(r);
        r.ORIGEN = QStringLiteral("CC");
        break;
    default:
        return falla(QStringLiteral("formato desconocido"));
    }
    // LeeFecha lets a blank date through as 0, so a record without an entry date is refused here,
    // after all other fields are read.
    if (r.FECHA == 0) return falla(QStringLiteral("fecha inválida en FECHA (en blanco)"));
    return l;
}

std::optional<QByteArray> EscribeRegistroIntercambio(const RegistroAsiento& r, bool libros, bool velk,
                                                     QString* campo, char formato) {
    // Any format other than '5' is written as version 6.
    const bool v5 = formato == '5';
    // The record starts all blank. A skipped books-only field, or a value shorter than its slot,
    // therefore leaves blanks.
    QByteArray b(LargoRegistro(v5 ? '5' : '6'), ' ');
    b[0] = v5 ? '5' : '6';
    // Positions 1-2 hold the version character and "0"; no table field covers them.
    b[1] = '0';
    if (!v5) {
        b[kLargoV6 - 2] = '\r';
        b[kLargoV6 - 1] = '\n';
    }
    // In version 5, FECALTA/FECMODI and USUARIO/USRMODI share a slot. The later table entry
    // overwrites the earlier, so the record keeps the change stamp.
    for (const Campo& c : v5 ? std::span<const Campo>(kV5) : std::span<const Campo>(kV6)) {
        if (c.soloLibros && !libros) continue;
        const std::optional<QByteArray> texto = std::visit(
            [&](auto m) -> std::optional<QByteArray> {
                using T = std::remove_cvref_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<T, QString>)
                    return TextoFijo(r.*m, c.largo);
                else if constexpr (std::is_same_v<T, Importe>)
                    return ImporteFijo(r.*m);
                else if (c.clase == Clase::Tasa)
                    return TasaFija(r.*m);
                else if (c.clase == Clase::Porcentaje)
                    return PorcentajeFijo(r.*m);
                else
                    return FechaFija(r.*m);
            },
            c.miembro);
        // The first field that does not fit stops the write, and its table name goes to campo.
        if (!texto) {
            if (campo) *campo = QString::fromLatin1(c.nombre);
            return std::nullopt;
        }
        b.replace(c.desde - 1, c.largo, *texto);
    }
    // Version 5 has no room for the related vouchers, so velk is ignored there. Each slot is a
    // 2-character code at 379+10i, followed for the first three by an 8-character number. The
    // fourth number is never written because its bytes would fall on TEXTO at 411.
    if (velk && !v5) {
        for (int i = 0; i < 4; ++i) {
            const std::optional<QByteArray> codigo = TextoFijo(r.CODIGOS[i], 2);
            const std::optional<QByteArray> numero = TextoFijo(i < 3 ? r.NUMEROS[i] : QString(), 8);
            if (!codigo || !numero) {
                if (campo) *campo = QStringLiteral("CODIGO%1").arg(i + 1);
                return std::nullopt;
            }
            b.replace(kVelkV6 - 1 + i * 10, 2, *codigo);
            if (i < 3) b.replace(kVelkV6 + 1 + i * 10, 8, *numero);
        }
    }
    return b;
}
