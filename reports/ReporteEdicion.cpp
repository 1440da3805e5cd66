/*
 * Reads and writes a report's stored rows for the editors. The header, titles and column headings
 * map onto fixed suffixes "00000" to "00013" through their layouts. Rows and sequences go through
 * Graba, which reads the stored record and overwrites only the layout's positions. Deletions,
 * copies and generated sequences run inside UnidadDeTrabajo, and their loops stop at the first
 * write that fails. GeneraSecuencias numbers new sequences after UltimaSecuencia.
 */
#include "reports/ReporteEdicion.h"
#include "accounts/ListaTabla.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/UnidadDeTrabajo.h"

namespace {
// Read, modify, write of one row of a report through its layout.
template <class R>
bool Graba(const RegistroFijo<R>& formato, const QString& clave, const R& valores, Conexion& cn) {
    // The stored record, which may be empty for a new row, is the base, so positions outside the
    // layout keep their content. A failed layout write skips the store.
    QString registro = LeeTabla(clave, cn);
    return EscribeRegistroFijo(formato, valores, registro) && GrabaClave(clave, registro, cn);
}

QString TextoRenglon(int renglon) {
    // Only the three row digits: row 7 gives "007", a key prefix that every sequence of that row
    // shares.
    return QStringLiteral("%1").arg(renglon, 3, 10, QChar(u'0'));
}
} // namespace

DefinicionReporte LeeDefinicionReporte(const QString& codigo, Conexion& cn) {
    DefinicionReporte d;
    d.encabezado = LeeRegistro(kEncabezadoReporte, LeeTabla(ClaveReporte(codigo, SufijoRenglon(0)), cn));
    for (int i = 0; i < 3; ++i) {
        const TitulosReporte t =
            LeeRegistro(kTitulosReporte, LeeTabla(ClaveReporte(codigo, SufijoRenglon(0, i + 1)), cn));
        d.titulos[static_cast<std::size_t>(2 * i)] = t.primero.trimmed();
        d.titulos[static_cast<std::size_t>(2 * i + 1)] = t.segundo.trimmed();
    }
    // Ten stored rows, "00004" to "00013", each holding two columns, cover the twenty columns.
    for (int fila = 0; fila < kColumnasReporte / 2; ++fila) {
        const TitulosColumnas c =
            LeeRegistro(kTitulosColumnas, LeeTabla(ClaveReporte(codigo, SufijoRenglon(0, fila + 4)), cn));
        d.columnas[static_cast<std::size_t>(2 * fila)] = {c.linea1a.trimmed(), c.linea2a.trimmed()};
        d.columnas[static_cast<std::size_t>(2 * fila + 1)] = {c.linea1b.trimmed(), c.linea2b.trimmed()};
    }
    return d;
}

bool GrabaDefinicionReporte(const QString& codigo, const DefinicionReporte& d, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        if (!Graba(kEncabezadoReporte, ClaveReporte(codigo, SufijoRenglon(0)), d.encabezado, cn))
            return false;
        for (int i = 0; i < 3; ++i) {
            const TitulosReporte t{d.titulos[static_cast<std::size_t>(2 * i)],
                                   d.titulos[static_cast<std::size_t>(2 * i + 1)]};
            if (!Graba(kTitulosReporte, ClaveReporte(codigo, SufijoRenglon(0, i + 1)), t, cn)) return false;
        }
        for (int fila = 0; fila < kColumnasReporte / 2; ++fila) {
            const auto& a = d.columnas[static_cast<std::size_t>(2 * fila)];
            const auto& b = d.columnas[static_cast<std::size_t>(2 * fila + 1)];
            const TitulosColumnas c{a[0], a[1], b[0], b[1]};
            const QString clave = ClaveReporte(codigo, SufijoRenglon(0, fila + 4));
            // A pair of columns that is entirely blank is deleted instead of written. It is
            // deleted only when a row is stored, so a blank row that never existed costs nothing.
            const bool blanca = (a[0] + a[1] + b[0] + b[1]).trimmed().isEmpty();
            if (blanca) {
                if (!LeeTabla(clave, cn).isEmpty() && !GrabaTabla(QStringLiteral("D"), clave, {}, cn))
                    return false;
            } else if (!Graba(kTitulosColumnas, clave, c, cn)) {
                return false;
            }
        }
        return true;
    });
}

QString ControlaCodigoSecuencia(const QString& codigo) {
    int desde = 0, hasta = 0;
    QString otro;
    int renglon = 0;
    switch (ClaseDeSecuencia(codigo)) {
    case ClaseSecuencia::SumaRenglones:
        // Both kinds of code share the same refusal text.
        return RangoSuma(codigo, desde, hasta) ? QString() : QStringLiteral("Verifique el rango");
    case ClaseSecuencia::OtroReporte:
        return ReferenciaReporte(codigo, otro, renglon) ? QString() : QStringLiteral("Verifique el rango");
    // Plain codes are not checked here.
    case ClaseSecuencia::Codigos:
        break;
    }
    return {};
}

SecuenciaReporte ArmaSecuencia(const QString& codigo, const QString& filtro, bool presupuesto,
                               const QStringList& formulas, const QString& signos) {
    SecuenciaReporte s;
    s.codigo = codigo.trimmed();
    s.presupuesto = presupuesto;
    // For a row sum or a reference, the signs take the formula positions and the second code stays
    // empty.
    if (ClaseDeSecuencia(s.codigo) != ClaseSecuencia::Codigos) {
        s.formulas = signos;
        return s;
    }
    s.filtro = filtro.trimmed();
    for (const QString& f : formulas)
        s.formulas += f.toUpper().leftJustified(5, u' ', true);
    return s;
}

bool GrabaRenglon(const QString& codigo, int renglon, const RenglonReporte& r, Conexion& cn) {
    return Graba(kRenglonReporte, ClaveReporte(codigo, SufijoRenglon(renglon)), r, cn);
}

bool GrabaSecuencia(const QString& codigo, int renglon, int secuencia, const SecuenciaReporte& s,
                    Conexion& cn) {
    return Graba(kSecuenciaReporte, ClaveReporte(codigo, SufijoRenglon(renglon, secuencia)), s, cn);
}

bool EliminaRenglon(const QString& codigo, int renglon, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The key stops at the three row digits instead of a full suffix, so operation "L" is
        // given the row together with its sequences. EliminaSecuencia instead passes a full key to
        // "D".
        return GrabaTabla(QStringLiteral("L"), ClaveReporte(codigo, TextoRenglon(renglon)), {}, cn);
    });
}

bool EliminaSecuencia(const QString& codigo, int renglon, int secuencia, Conexion& cn) {
    return GrabaTabla(QStringLiteral("D"), ClaveReporte(codigo, SufijoRenglon(renglon, secuencia)), {}, cn);
}

bool EliminaReporte(const QString& codigo, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue,
                           [&] { return GrabaTabla(QStringLiteral("L"), ClaveReporte(codigo), {}, cn); });
}

std::optional<QString> CopiaReporte(const QString& origen, const QString& destino, Conexion& cn) {
    // The destination exists when any row is stored under its code.
    if (!LeeFilasReporte(destino, cn).empty())
        return QStringLiteral("El Reporte ") + destino.trimmed() + QStringLiteral(" ya existe.");
    // The source rows are read before the unit. Each row is inserted under the same suffix with
    // its content unchanged.
    const std::vector<FilaReporte> filas = LeeFilasReporte(origen, cn);
    const bool hecho = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const FilaReporte& f : filas)
            if (!GrabaTabla(QStringLiteral("I"), ClaveReporte(destino, f.sufijo), f.funcion, cn))
                return false;
        return true;
    });
    // There are three outcomes: the refusal text, an empty string once copied, or no value when a
    // write failed.
    return hecho ? std::optional<QString>(QString()) : std::nullopt;
}

std::optional<QString> CopiaRenglon(const QString& codigo, int desde, int hacia, Conexion& cn) {
    std::vector<FilaReporte> propias;
    bool ocupado = false;
    for (const FilaReporte& f : LeeFilasReporte(codigo, cn)) {
        // One pass both detects a taken target and collects the source row with all its sequences.
        // Copying a row onto itself is therefore refused.
        if (f.renglon == hacia) ocupado = true;
        if (f.renglon == desde) propias.push_back(f);
    }
    // A target outside 1 to 380 gets the same "ya existe" text. A source with nothing stored
    // writes nothing and still succeeds.
    if (ocupado || hacia < 1 || hacia > kRenglonesReporte)
        return QStringLiteral("El Renglón ") + TextoRenglon(hacia) + QStringLiteral(" ya existe.");
    const bool hecho = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const FilaReporte& f : propias)
            if (!GrabaTabla(QStringLiteral("I"), ClaveReporte(codigo, SufijoRenglon(hacia, f.secuencia)),
                            f.funcion, cn))
                return false;
        return true;
    });
    return hecho ? std::optional<QString>(QString()) : std::nullopt;
}

int UltimaSecuencia(const QString& codigo, int renglon, Conexion& cn) {
    int ultima = 0;
    for (const FilaTabla& t : LeeFilasTabla(
             ClaveReporte(codigo, TextoRenglon(renglon)), [](const FilaTabla&) { return QString(); }, cn))
        ultima = qMax(ultima, t.clave.right(2).toInt());
    return ultima;
}

int GeneraSecuencias(const QString& codigo, int renglon, const QStringList& cuentas,
                     const SecuenciaReporte& modelo, Conexion& cn, Interaccion& port) {
    const int primera = UltimaSecuencia(codigo, renglon, cn) + 1;
    // The counter has two digits: past 99 it would wrap onto the row's own record.
    const int cabe = qMax(0, kSecuenciasRenglon - primera + 1);
    const QStringList elegidas = cuentas.mid(0, cabe);
    const bool hecho = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (int i = 0; i < elegidas.size(); ++i) {
            // Each sequence is a copy of the model with only its code replaced by the account.
            SecuenciaReporte s = modelo;
            s.codigo = elegidas[i];
            if (!GrabaSecuencia(codigo, renglon, primera + i, s, cn)) return false;
        }
        return true;
    });
    // A failed write returns 0 without telling the person.
    if (!hecho) return 0;
    // The message gives how many accounts were dropped and the first one dropped.
    if (elegidas.size() < cuentas.size())
        port.Mensaje(QStringLiteral("El Renglón ") + TextoRenglon(renglon) +
                         QStringLiteral(" llegó a la Secuencia 99: no se agregaron ") +
                         QString::number(cuentas.size() - elegidas.size()) +
                         QStringLiteral(" cuentas, desde ") + cuentas[elegidas.size()].trimmed() + u'.',
                     Icono::Exclamacion, QStringLiteral("Genera Cuentas"));
    return static_cast<int>(elegidas.size());
}
