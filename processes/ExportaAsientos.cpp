/*
 * Writes the journal lines of one entry family, within a date range and an entry-number range, to
 * a file in one of two formats: interchange records, or the plain-text journal when `formato` is
 * 'L'. The lines are read ordered by date, entry and line, so a change of date or number marks a
 * new entry. Its header is then read once and laid under each of its lines. Output goes through a
 * QSaveFile that replaces the target only after a complete write and flush. Any early return,
 * whether for an interruption, a missing header or a value that does not fit, leaves the previous
 * file untouched. Counts and the interruption flag come back in `resultado`.
 */
#include "processes/ExportaAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/UnidadAsiento.h"
#include "processes/DiarioLedger.h"
#include "processes/RegistroIntercambio.h"
#include <QHash>
#include <QSaveFile>

namespace {
const QString kTitulo = QStringLiteral("Exportación");

bool FallaEscritura(const QString& archivo) {
    Sesion().Port().Mensaje(QStringLiteral("No se pudo escribir el archivo ") + archivo, Icono::Error,
                            kTitulo);
    return false;
}

bool Escribe(QSaveFile& archivo, const QString& texto) {
    const QByteArray bytes = texto.toUtf8();
    // A short write counts as a failure, so a partly written text is never taken as written.
    return archivo.write(bytes) == bytes.size();
}

// The names of the accounts, read once for the journal's postings.
QHash<QString, QString> NombresCuentas(const FamiliaAsiento& f, Conexion& cn) {
    QHash<QString, QString> nombres;
    QString sql = QStringLiteral("SELECT NROCUENTA, NOMCUENTA FROM ") + f.cuentas;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        nombres.insert(rs.Texto(QStringLiteral("NUMERO")).trimmed(),
                       rs.Texto(QStringLiteral("NOMBRE")).trimmed());
    return nombres;
}
} // namespace

bool ExportaAsientos(Conexion& cn, const PedidoExportacion& pedido, ResultadoExportacion& resultado) {
    // The result is reset first so that counts from an earlier call never leak into this one.
    resultado = {};
    const FamiliaAsiento* f = FamiliaDeTipo(pedido.tipo);
    // An unknown type returns false with no message and no file created.
    if (!f) return false;
    Interaccion& port = Sesion().Port();
    // Written beside the target and put in its place only when whole: a stopped or failed export
    // leaves the previous file as it was.
    QSaveFile archivo(pedido.archivo);
    if (!archivo.open(QIODevice::WriteOnly)) {
        port.Mensaje(QStringLiteral("No se pudo crear el archivo ") + pedido.archivo, Icono::Error, kTitulo);
        return false;
    }
    const ConfiguracionBD& c = cn.Config();
    const bool velk = Sesion().Parametros.CodigoVariante.trimmed() == u"VELK";
    // The lower date bound uses FechaSQLDesde and the upper uses FechaSQL. Ordering by FECHA,
    // ASIENTO and RNG keeps each entry's lines together and in order.
    QString sql = QStringLiteral("SELECT * FROM ") + f->renglones + QStringLiteral(" WHERE FECHA >= ") +
                  FechaSQLDesde(pedido.desde, c) + QStringLiteral(" AND FECHA <= ") +
                  FechaSQL(pedido.hasta, c) + QStringLiteral(" AND ASIENTO >= ") +
                  CadenaSQL(pedido.asientoDesde, c) + QStringLiteral(" AND ASIENTO <= ") +
                  CadenaSQL(pedido.asientoHasta, c) + QStringLiteral(" ORDER BY FECHA, ASIENTO, RNG");
    const bool ledger = pedido.formato == 'L';
    // Account names are read only for the journal format, since interchange records do not carry
    // them.
    const QHash<QString, QString> nombres = ledger ? NombresCuentas(*f, cn) : QHash<QString, QString>();
    Recordset rs;
    // A range without lines is no failure: the file is made empty.
    AbreRecordset(rs, sql, cn);
    if (rs.Fallo()) return false;
    RegistroAsiento cabecera;
    bool hayCabecera = false;
    for (; !rs.Eof(); rs.Siguiente()) {
        RegistroAsiento r;
        LeeRenglonAsiento(rs, r);
        const QString clave = FechaClave(r.FECHA) + r.ASIENTO.trimmed();
        // A new entry starts whenever the date or the trimmed number differs from the current
        // header. The first line always starts one.
        if (!hayCabecera || r.FECHA != cabecera.FECHA || r.ASIENTO.trimmed() != cabecera.ASIENTO.trimmed()) {
            Recordset rc;
            cabecera = r;
            if (!ABMCabeceraAsiento(cn, rc, QStringLiteral("R"), cabecera, f->cabecera)) {
                port.Mensaje(clave + u'\n' + QStringLiteral("Asiento sin Cabeza."), Icono::Exclamacion,
                             kTitulo);
                resultado.interrumpido = true;
                // True with `interrumpido` set tells the caller the export stopped without being
                // an error. The uncommitted save file is discarded, so the old file stays.
                return true;
            }
            LeeCabeceraAsiento(rc, cabecera);
            // Entries are apart by a blank line.
            if (ledger && !Escribe(archivo, (hayCabecera ? QStringLiteral("\n") : QString()) +
                                                TransaccionLedger(cabecera)))
                return FallaEscritura(pedido.archivo);
            hayCabecera = true;
            // `movtos` counts entries and `agregados` counts lines.
            ++resultado.movtos;
        }
        RegistroAsiento completo = cabecera;
        // The line's own fields are read over a copy of the header, so header-only fields such as
        // the text stay filled.
        LeeRenglonAsiento(rs, completo);
        QString campo;
        const std::optional<QByteArray> registro =
            ledger ? std::optional<QByteArray>(
                         PostingLedger(completo, nombres.value(completo.CUENTA.trimmed())).toUtf8())
                   : EscribeRegistroIntercambio(completo, f->libros, velk, &campo);
        if (!registro) {
            port.Mensaje(QStringLiteral("Asiento ") + FechaClave(r.FECHA) + u' ' + r.ASIENTO.trimmed() +
                             QStringLiteral(" Renglón ") + r.RNG.trimmed() + QStringLiteral(": ") + campo +
                             QStringLiteral(" no cabe en el archivo de intercambio."),
                         Icono::Exclamacion, kTitulo);
            resultado.interrumpido = true;
            return true;
        }
        if (archivo.write(*registro) != registro->size()) return FallaEscritura(pedido.archivo);
        ++resultado.agregados;
        // Events are let through every 256 lines, which keeps the interface responsive and lets
        // the flag checked just below be set.
        if (resultado.agregados % 256 == 0) port.DejaPasarEventos();
        if (pedido.interrumpir && *pedido.interrumpir) {
            resultado.interrumpido = true;
            return true;
        }
    }
    // This catches a read failure in the middle of the range, which the loop alone would take as
    // the end.
    if (rs.Fallo()) return false;
    // A failed last flush is not seen by the commit: it is checked first, so the target is never
    // replaced by a file that lost its tail.
    if (!archivo.flush() || !archivo.commit()) {
        archivo.cancelWriting();
        return FallaEscritura(pedido.archivo);
    }
    return true;
}
