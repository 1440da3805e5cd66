/*
 * Sends a text listing raw to a text printer. A path is opened at once as a file; any other port
 * is a queue name, and everything is collected in memory and piped at close to lp for that queue.
 * Envia is the single sink: it writes and flushes to the open file, or appends to pendiente_ when
 * none is open. Control codes taken from the job's fields go out at the start, before each page
 * and at the end.
 */
#include "printing/SalidaPuerto.h"
#include "printing/CodigosControl.h"
#include <QProcess>

QString SalidaPuerto::Destino(const QString& puerto) {
    const QString p = puerto.trimmed();
    // "LPT1:" and "lpt1:" keep their first four characters, so the colon is dropped.
    if (p.startsWith(QStringLiteral("LPT"), Qt::CaseInsensitive)) return p.left(4);
    return p;
}

bool SalidaPuerto::Abre(TrabajoImpresion& t) {
    const QString destino = Destino(t.Puerto);
    if (destino.isEmpty()) return Falla(1, QStringLiteral("Puerto sin definir"));
    // A leading slash marks a device or file path; anything else is a queue.
    if (destino.startsWith(u'/')) {
        dispositivo_ = std::make_unique<QFile>(destino);
        if (!dispositivo_->open(QIODevice::WriteOnly)) {
            const int numero = dispositivo_->error();
            const QString error = dispositivo_->errorString();
            dispositivo_.reset();
            return Falla(numero, error);
        }
    } else {
        cola_ = destino;
    }
    return Envia(CodigosControl(t.LetraNormal) + CodigosControl(t.Salto6));
}

bool SalidaPuerto::Envia(const QByteArray& bytes) {
    if (!dispositivo_) {
        pendiente_ += bytes;
        return true;
    }
    // Each send is flushed, so a short write or a flush failure is reported on the call that
    // caused it.
    if (dispositivo_->write(bytes) != bytes.size() || !dispositivo_->flush())
        return Falla(dispositivo_->error(), dispositivo_->errorString());
    return true;
}

bool SalidaPuerto::EmpiezaHoja(TrabajoImpresion& t) {
    return Envia(CodigosControl(t.LetraComprimida) + CodigosControl(t.Salto6));
}

bool SalidaPuerto::EscribeLinea(TrabajoImpresion& t, const QString& linea) {
    QString l = linea;
    // Trailing blanks are never sent.
    while (!l.isEmpty() && l.back() == u' ')
        l.chop(1);
    return Envia(LineaTexto(l));
}

bool SalidaPuerto::Cierra(TrabajoImpresion& t, bool conserva) {
    bool ok = true;
    // The closing codes and the feed to the end of the page go out only when the output is kept
    // and no output error was recorded.
    if (conserva && t.ErrorSalida == 0) {
        ok = Envia(CodigosControl(t.LetraNormal) + CodigosControl(t.Salto6));
        if (t.AlimentacionAutomatica())
            for (int r = t.Renglon; ok && r <= t.LineasHoja; ++r)
                ok = Envia(QByteArrayLiteral("\r\n"));
    }
    dispositivo_.reset();
    // The queue receives data only when the output is kept and something was collected.
    if (!cola_.isEmpty() && conserva && !pendiente_.isEmpty()) {
        QProcess lp;
        lp.start(QStringLiteral("lp"),
                 {QStringLiteral("-d"), cola_, QStringLiteral("-o"), QStringLiteral("raw")});
        if (!lp.waitForStarted()) return Falla(lp.error(), lp.errorString());
        lp.write(pendiente_);
        lp.closeWriteChannel();
        if (!lp.waitForFinished(-1) || lp.exitCode() != 0)
            return Falla(lp.exitCode(), QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
    }
    pendiente_.clear();
    t.Margen = 0;
    t.FechaHoraUsuario = 0;
    return ok;
}
