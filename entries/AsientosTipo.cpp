/*
 * Reads and writes template entries kept as rows of a keyed table, each key being kPrefijoTipo, a
 * template code and a line number, with kLineaCabecera marking the header row. Listings go through
 * Filas, which reads every row under a prefix and keeps only the 10-character keys of the wanted
 * kind. Copying a template, copying an entry's lines and generating lines first gather what they
 * need, then write inside one UnidadDeTrabajo whose lambda returns false at the first failed
 * write. Deletion asks through the session's port before removing by prefix.
 */
#include "entries/AsientosTipo.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "data/ValoresNumericos.h"
#include "entries/Numeracion.h"

namespace {

// Headers show their code, lines code and line number; then the record without its padding.
QString Muestra(const FilaTabla& f, bool cabecera) {
    // Only trailing blanks go; leading blanks stay. The key's text from position 5 gives the code
    // (2 characters) for a header, or the code plus line (5 characters) for a line.
    QString texto = f.funcion;
    while (texto.endsWith(u' '))
        texto.chop(1);
    return f.clave.mid(5, cabecera ? 2 : 5) + u' ' + texto;
}

std::vector<FilaTabla> Filas(const QString& prefijo, bool cabeceras, Conexion& cn) {
    std::vector<FilaTabla> filas = LeeFilasTabla(
        prefijo, [cabeceras](const FilaTabla& f) { return Muestra(f, cabeceras); }, cn);
    std::erase_if(filas, [cabeceras](const FilaTabla& f) {
        // Keys of any other length are dropped, as are rows of the other kind, so a header listing
        // never shows lines and a line listing never shows the header.
        return f.clave.size() != 10 || (LineaDeClave(f.clave) == kLineaCabecera) != cabeceras;
    });
    return filas;
}

} // namespace

double PorcentajeTipo(const RenglonTipo& r) {
    return ValorInvariante(r.Porcentaje);
}

std::vector<FilaTabla> CabecerasTipo(Conexion& cn) {
    return Filas(kPrefijoTipo, true, cn);
}

std::vector<FilaTabla> RenglonesTipo(const QString& codigo, Conexion& cn) {
    // Narrowing the prefix to one code and asking for non-headers leaves that template's lines
    // without its header row.
    return Filas(kPrefijoTipo + CodigoTipo(codigo), false, cn);
}

std::vector<RenglonTipo> LeeRenglonesTipo(const QString& codigo, Conexion& cn) {
    std::vector<RenglonTipo> r;
    for (const FilaTabla& f : RenglonesTipo(codigo, cn))
        r.push_back(LeeRegistro(kRenglonTipo, f.funcion));
    return r;
}

Grabacion GrabaCabeceraTipo(const QString& codigo, const CabeceraTipo& c, const QString& titulo,
                            Conexion& cn) {
    // The key built with kLineaCabecera is the one Filas recognises as a header.
    return GrabaFilaTabla(ClaveTipo(codigo, kLineaCabecera), EscrituraRegistro(kCabeceraTipo, c), titulo, cn);
}

Grabacion GrabaRenglonTipo(const QString& codigo, const QString& linea, const RenglonTipo& r,
                           const QString& titulo, Conexion& cn) {
    return GrabaFilaTabla(ClaveTipo(codigo, linea), EscrituraRegistro(kRenglonTipo, r), titulo, cn);
}

bool EliminaTipo(const QString& codigo, const QString& linea, const QString& titulo, Conexion& cn) {
    // A blank code returns false before the question is asked or anything is removed.
    if (codigo.trimmed().isEmpty()) return false;
    // A blank line widens the prefix to the whole template, header included; otherwise it is the
    // one line's full key.
    const QString prefijo =
        linea.trimmed().isEmpty() ? kPrefijoTipo + CodigoTipo(codigo) : ClaveTipo(codigo, linea);
    if (!Sesion().Port().Pregunta(QStringLiteral("Confirma la eliminación ?"), titulo, false)) return false;
    return GrabaTabla(QStringLiteral("L"), prefijo, {}, cn);
}

bool ExisteTipo(const QString& codigo, Conexion& cn) {
    // Only the count matters, so the display text is empty; any row under the prefix counts,
    // header or line, with no key-length filter.
    return !LeeFilasTabla(
                kPrefijoTipo + CodigoTipo(codigo), [](const FilaTabla&) { return QString(); }, cn)
                .empty();
}

bool TieneRenglones(const QString& codigo, Conexion& cn) {
    return !RenglonesTipo(codigo, cn).empty();
}

Copia CopiaTipo(const QString& origen, const QString& nuevo, const QString& titulo, Conexion& cn) {
    const QString de = CodigoTipo(origen), a = CodigoTipo(nuevo);
    // A blank target, "00" or the source's own code returns Nada with no message and no write.
    if (nuevo.trimmed().isEmpty() || a == QStringLiteral("00") || a == de) return Copia::Nada;
    if (ExisteTipo(a, cn)) {
        Sesion().Port().Mensaje(QStringLiteral("El Asiento Tipo ") + a + QStringLiteral(" ya existe."),
                                Icono::Exclamacion, titulo);
        return Copia::Existe;
    }
    // Every row of the source is read, header included, before the unit starts.
    const std::vector<FilaTabla> filas = LeeFilasTabla(
        kPrefijoTipo + de, [](const FilaTabla&) { return QString(); }, cn);
    // One transaction: a failure halfway must not leave a template with half its lines.
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const FilaTabla& f : filas)
            if (GrabaFuncion(kPrefijoTipo + a + f.clave.mid(7), f.funcion, cn).isEmpty()) return false;
        return true;
    });
    return ok ? Copia::Hecha : Copia::Fallida;
}

bool CopiaRenglonesDeAsiento(const QString& codigo, bool presupuesto, Fecha fecha, const QString& asiento,
                             Conexion& cn) {
    const ConfiguracionBD& c = cn.Config();
    // RNG is compared as text against '0999', so only line numbers up to 0999 are taken.
    QString sql = QStringLiteral("SELECT * FROM ") +
                  (presupuesto ? QStringLiteral("ASIENTPI") : QStringLiteral("ASIENTOI")) +
                  QStringLiteral(" WHERE FECHA = ") + FechaSQL(fecha, c) + QStringLiteral(" AND ") +
                  IgualSQL(QStringLiteral("ASIENTO"), asiento, c) +
                  QStringLiteral(" AND RNG <= '0999' ORDER BY FECHA, ASIENTO, RNG");
    struct Linea {
        QString clave, funcion;
    };
    std::vector<Linea> lineas;
    Recordset rs;
    if (!AbreRecordset(rs, sql, cn)) return false;
    // All rows are converted before any write, and the recordset is closed before the unit opens.
    for (; !rs.Eof(); rs.Siguiente()) {
        RenglonTipo r;
        r.DH = rs.Texto(QStringLiteral("DH"));
        (presupuesto ? r.CuentaP : r.Cuenta) = rs.Texto(QStringLiteral("CUENTA"));
        (presupuesto ? r.CCostoP : r.CCosto) = rs.Texto(QStringLiteral("CCOSTO"));
        (presupuesto ? r.ANegocioP : r.ANegocio) = rs.Texto(QStringLiteral("ANEGOC"));
        // The template keeps only the start of a longer value, as the entry's own columns do.
        CortaTextos(kRenglonTipo, r);
        QString f(kLargoFuncion, u' ');
        // A record that does not fit the layout returns false before anything has been written.
        if (!EscribeRegistroFijo(kRenglonTipo, r, f)) return false;
        // The line is the last 3 characters of the trimmed RNG: "0012" becomes "012".
        lineas.push_back({ClaveTipo(codigo, rs.Texto(QStringLiteral("RNG")).trimmed().right(3)), f});
    }
    rs.Cierra();
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        for (const Linea& l : lineas)
            if (!GrabaTabla(QStringLiteral("I"), l.clave, l.funcion, cn)) return false;
        return true;
    });
}

QStringList GeneraRenglones(const QString& codigo, const RenglonTipo& base, bool presupuesto,
                            const QString& cuentas, const QString& titulo, Conexion& cn) {
    const std::vector<FilaTabla> existentes = LeeFilasTabla(
        kPrefijoTipo + CodigoTipo(codigo), [](const FilaTabla&) { return QString(); }, cn);
    // Numbering continues from the key of the last row read; an empty template starts from the
    // header's line.
    QString linea = existentes.empty() ? kLineaCabecera : LineaDeClave(existentes.back().clave);
    QStringList escritas;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The list is cleared and the counter reset at each run of the lambda, so lines from an
        // earlier run are never reported.
        escritas.clear();
        QString l = linea;
        // For example, 30 characters give slots at 0, 12 and 24, the last one 6 characters long.
        for (qsizetype i = 0; i < cuentas.size(); i += 12) {
            const QString cuenta = cuentas.mid(i, 12).trimmed();
            if (cuenta.isEmpty()) break;
            RenglonTipo r = base;
            (presupuesto ? r.CuentaP : r.Cuenta) = cuenta;
            // Past "999" the counter would come back to the header's "000".
            if (Sequence(l) == kLineaCabecera) {
                Sesion().Port().Mensaje(QStringLiteral("No quedan números de Renglón libres."),
                                        Icono::Exclamacion, titulo);
                return false;
            }
            // Any result other than Insertada, such as an existing line being updated, fails the
            // whole batch.
            if (GrabaRenglonTipo(codigo, l, r, titulo, cn) != Grabacion::Insertada) return false;
            escritas << l;
        }
        return true;
    });
    // On failure, lines that were written before the failure are still not returned.
    if (!ok) escritas.clear();
    return escritas;
}
