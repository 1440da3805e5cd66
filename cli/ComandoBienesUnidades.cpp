/*
 * Lists or records the units of production of assets that are depreciated by units. The assets in
 * range with pending life are loaded first. Without --archivo they are written to the output as
 * CSV. With --archivo, every file row is checked against those assets, and all of them are
 * recorded in one unit of work, or none are.
 */
#include "cli/ComandoBienesUnidades.h"
#include "assets/NumeroBien.h"
#include "assets/UnidadesAF.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/UnidadDeTrabajo.h"
#include <QFile>
#include <QHash>
#include <QSet>
#include <cmath>

namespace {
// These are the columns of the listing, in the same order as the fields written for each asset
// below.
const QStringList kColumnas = {QStringLiteral("NUMERO"), QStringLiteral("DESCRIPCION"),
                               QStringLiteral("VIDA"), QStringLiteral("TRANSCURRIDAS"),
                               QStringLiteral("PERIODO")};

// The rows of the file, each checked as the grid checks an edit, against the assets the grid would
// show. Empty and `error` set at the first fault.
std::vector<FilaUnidades> LeeArchivo(const QString& ruta, const std::vector<FilaUnidades>& bienes,
                                     QString& error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error = ruta + QStringLiteral(": ") + f.errorString();
        return {};
    }
    // The whole file is read as UTF-8 before parsing.
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1); // the mark some spreadsheets put first
    const std::optional<std::vector<QStringList>> csv = LeeCsv(texto);
    if (!csv || csv->empty()) {
        error = ruta + QStringLiteral(": no es un CSV con encabezado.");
        return {};
    }
    QStringList encabezado;
    // Header names are trimmed and upper-cased, so " numero" also matches. Columns other than
    // NUMERO and PERIODO are ignored.
    for (const QString& columna : csv->front())
        encabezado << columna.trimmed().toUpper();
    const int numero = encabezado.indexOf(QStringLiteral("NUMERO"));
    const int periodo = encabezado.indexOf(QStringLiteral("PERIODO"));
    if (numero < 0 || periodo < 0) {
        error = ruta + QStringLiteral(": faltan las columnas NUMERO y PERIODO.");
        return {};
    }
    // The map holds pointers into bienes, which the caller keeps alive while the rows are read.
    QHash<QString, const FilaUnidades*> porNumero;
    for (const FilaUnidades& b : bienes)
        porNumero.insert(b.numero, &b);
    std::vector<FilaUnidades> filas;
    QSet<QString> vistos;
    for (size_t i = 1; i < csv->size(); ++i) {
        const QStringList& r = (*csv)[i];
        // Record 0 is the header, so the first data record is reported as Renglón 2.
        const QString renglon = QStringLiteral("Renglón ") + QString::number(i + 1) + QStringLiteral(": ");
        // The number is formatted the way the assets store theirs, so the lookup matches.
        const QString n = FormateaNumeroBien(r.value(numero)).trimmed();
        // bienes holds only assets in range that are depreciated by units and have pending life,
        // so one missing lookup covers all three cases.
        const FilaUnidades* b = porNumero.value(n);
        if (!b) {
            error = renglon + QStringLiteral("el bien ") + n +
                    QStringLiteral(
                        " no se amortiza por unidades, no tiene vida pendiente o no está en el rango.");
            return {};
        }
        if (vistos.contains(n)) {
            error = renglon + QStringLiteral("el bien ") + n + QStringLiteral(" está repetido.");
            return {};
        }
        vistos.insert(n);
        bool ok = false;
        double unidades = r.value(periodo).trimmed().toDouble(&ok);
        if (!ok) unidades = std::nan(""); // refused as out of range
        if (const QString m = RevisaUnidades(*b, unidades); !m.isEmpty()) {
            error = renglon + m;
            return {};
        }
        // Each recorded row is the stored asset with only its period units replaced.
        FilaUnidades fila = *b;
        fila.periodo = unidades;
        filas.push_back(fila);
    }
    return filas;
}
} // namespace

int ComandoBienesUnidades(const ArgumentosCli& a, QTextStream& salida) {
    const QString libro = a.Opcion("libro").trimmed().toUpper();
    if (a.posicionales.size() != 1 || (libro != u"C" && libro != u"I")) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const QString titulo = QString::fromUtf8(kTituloUnidades);
    Conexion& cn = Sesion().ConexionPrincipal();
    const std::vector<FilaUnidades> bienes = BienesPorUnidades(
        FormateaNumeroBien(a.Opcion("desde-bien")), FormateaNumeroBien(a.Opcion("hasta-bien")), libro, cn);
    // Without --archivo nothing is written to the database.
    if (!a.opciones.contains(QStringLiteral("archivo"))) {
        salida << LineaCsv(kColumnas);
        for (const FilaUnidades& b : bienes)
            salida << LineaCsv({b.numero, b.descripcion, NumeroSQL(b.vida), NumeroSQL(b.transcurridas),
                                NumeroSQL(b.periodo)});
        return SalidaCorrecta;
    }
    QString error;
    const std::vector<FilaUnidades> filas = LeeArchivo(a.Opcion("archivo"), bienes, error);
    if (!error.isEmpty()) {
        ErrorCli(titulo + QStringLiteral(": ") + error);
        return SalidaRechazo;
    }
    // All the file or nothing: a batch that stops halfway cannot be told from one never run.
    if (!UnidadDeTrabajo(
            cn, SinTransaccion::Sigue, [&] { return GrabaUnidades(filas, libro, cn); }, 3, titulo)) {
        ErrorCli(titulo + QStringLiteral(": Proceso Cancelado"));
        return SalidaRechazo;
    }
    // The count goes through ErrorCli, not to salida.
    ErrorCli(titulo + QStringLiteral(": ") + QString::number(filas.size()) +
             QStringLiteral(" bienes grabados. Proceso terminado"));
    return SalidaCorrecta;
}
