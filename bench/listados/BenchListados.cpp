// A 100,000-line listing written to the plain text, CSV and spreadsheet targets through the
// print engine, beside a bare baseline that writes the same text with no engine. Each target
// runs in a process of its own so that its peak memory is its own. Prints figures; never fails
// on time.
#include "bench/support/MedidaBench.h"
#include "data/Importe.h"
#include "data/Interaccion.h"
#include "printing/EditaImporte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Every case writes this many lines, and main divides it by the child's seconds to get the rate.
constexpr int kLineas = 100000;

QString Texto(int i) {
    // i % 2000, padded to six digits, repeats 2,000 account texts. For example, i = 2345 gives
    // "Cuenta 000345".
    return QStringLiteral("Cuenta %1 Depreciación acumulada").arg(i % 2000, 6, 10, QChar(u'0'));
}

void Motor(const QString& tipo, const QString& archivo) {
    InteraccionGuionada port;
    EntornoImpresion e;
    e.port = &port;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    t.TipoSalida = tipo;
    t.Archivo = archivo;
    motor.AbreListado(t);
    PaginaListado pagina(motor, t, 6, {});
    const QDate inicio(2026, 1, 1);
    for (int i = 0; i < kLineas; ++i) {
        // The amount is in ten-thousandths: it starts at -400,000.0000 and crosses zero near i =
        // 40,500, so both signs get written. The int64 cast keeps i * 98765 (up to about 9.9e9)
        // from overflowing int.
        const Importe importe = Importe::DeDiezmilesimos(static_cast<std::int64_t>(i) * 98765 - 4000000000LL);
        // The dates cycle through 365 days from the start of 2026.
        const QDate dia = inicio.addDays(i % 365);
        // Each line passes both the fixed-width text and the typed cells, so one loop serves every
        // target named in TipoSalida.
        pagina.Linea(dia.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + Texto(i) +
                         EditaImporte(2, importe, 16, 0, true),
                     {CeldaFecha(dia), CeldaTexto(Texto(i)), CeldaImporte(importe, 2)});
    }
    motor.CierraListado(t);
}

void Base(const QString& archivo) {
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly)) return;
    const QDate inicio(2026, 1, 1);
    for (int i = 0; i < kLineas; ++i) {
        const Importe importe = Importe::DeDiezmilesimos(static_cast<std::int64_t>(i) * 98765 - 4000000000LL);
        // These are the same values as Motor, joined with ';' and ending in CRLF, with no engine
        // in between.
        f.write((inicio.addDays(i % 365).toString(QStringLiteral("dd/MM/yyyy")) + u';' + Texto(i) + u';' +
                 importe.Texto(2) + QStringLiteral("\r\n"))
                    .toUtf8());
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // In child mode the arguments are "--uno", the case and its file, and the timer spans only the
    // writing.
    if (args.size() == 4 && args[1] == u"--uno") {
        const Cronometro cronometro;
        if (args[2] == u"base")
            Base(args[3]);
        else
            Motor(args[2], args[3]);
        cronometro.Informa(args[3]);
        return 0;
    }
    QTemporaryDir dir;
    std::printf("%-22s %12s %9s %12s %12s\n", "salida", "lineas/s", "segundos", "pico KB", "bytes");
    const struct {
        const char *nombre, *tipo, *archivo;
    } casos[] = {{"base (QFile, sin motor)", "base", "base.csv"},
                 {"txt (A)", "A", "listado.txt"},
                 {"csv (C)", "C", "listado.csv"},
                 {"xlsx (E)", "E", "listado.xlsx"}};
    for (const auto& c : casos) {
        // Each case runs in a child process of its own, writing its file into the temporary
        // directory.
        const Figura f =
            MideEnProceso({QString::fromLatin1(c.tipo), dir.filePath(QString::fromLatin1(c.archivo))});
        // A time that is not positive marks a child that failed.
        if (f.segundos <= 0)
            std::printf("%-22s falló\n", c.nombre);
        else
            std::printf("%-22s %12.0f %9.3f %12ld %12lld\n", c.nombre, kLineas / f.segundos, f.segundos,
                        f.picoKb, f.bytes);
    }
    return 0;
}
