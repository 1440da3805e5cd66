#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <sys/resource.h>

// One measurement of a benchmark runs in a process of its own (this same program, called with
// "--uno" first), so that its peak memory is its own; the parent reads back one line of figures.

// This process's own peak (VmHWM): ru_maxrss would carry the parent's peak across the exec.
inline long PicoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// CPU seconds of this process so far, every thread, user and system.
inline double SegundosCpu() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Started where the measured work begins, after the set-up that is not measured.
class Cronometro {
public:
    Cronometro() : cpu_(SegundosCpu()) { reloj_.start(); }
    // The line the parent reads: wall and CPU seconds, peak KB, size of `archivo`.
    void Informa(const QString& archivo) const {
        std::printf("%.3f %.3f %ld %lld\n", reloj_.nsecsElapsed() / 1e9, SegundosCpu() - cpu_, PicoKb(),
                    static_cast<long long>(QFile(archivo).size()));
    }

private:
    QElapsedTimer reloj_;
    double cpu_;
};

struct Figura {
    double segundos = -1;
    double cpu = -1;
    long picoKb = 0;
    long long bytes = 0;
};

// Runs this program again with "--uno" and `argumentos`; a figure with negative seconds when the
// measurement failed (its error output is passed on).
inline Figura MideEnProceso(const QStringList& argumentos) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--uno")} + argumentos);
    p.waitForFinished(-1);
    Figura f;
    const QStringList v = QString::fromLatin1(p.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    if (p.exitCode() != 0 || v.size() != 4) {
        std::fprintf(stderr, "%s", p.readAllStandardError().constData());
        return f;
    }
    f.segundos = v[0].toDouble();
    f.cpu = v[1].toDouble();
    f.picoKb = v[2].toLong();
    f.bytes = v[3].toLongLong();
    return f;
}

// A row of the report; beside `referencia` (the bare read the measured work rests on) it also
// gives the ratio of CPU seconds and the file's size.
inline void InformaFigura(const char* rotulo, const Figura& f, const Figura* referencia) {
    if (f.segundos < 0) {
        std::printf("%-32s falló\n", rotulo);
        return;
    }
    std::printf("%-32s %8.3f s  %8.3f s CPU  %8ld KB pico", rotulo, f.segundos, f.cpu, f.picoKb);
    if (referencia && referencia->cpu > 0)
        std::printf("  %5.1f x CPU de la lectura  %10lld bytes", f.cpu / referencia->cpu, f.bytes);
    std::printf("\n");
    std::fflush(stdout);
}
