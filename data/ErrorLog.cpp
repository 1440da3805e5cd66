/*
 * Appends error entries to the company's log file and offers to mail the report with the log and a
 * password-free copy of the company INI. That copy sits in a temporary directory owned by a
 * function-local static pointer. The pointer is replaced on each report, and
 * DirectorioAdjuntosCorreo exposes its path while it lives. NombrePC and UsuarioRed fill the
 * machine and user fields of each log entry, and both fall back to "Desconocido" when nothing is
 * found.
 */
#include "data/ErrorLog.h"
#include "data/ContextoSesion.h"
#include "data/Correo.h"
#include "data/Fecha.h"
#include "data/Ini.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {
// Numbers are written with a leading blank when not negative and a trailing blank.
QString Numero(const QString& texto) {
    // Examples: "12" becomes " 12 ", "-3" becomes "-3 ", and text that is not an integer, such as
    // "abc", becomes " abc ".
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok) return u' ' + texto.trimmed() + u' ';
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n) + u' ';
}

// The static pointer keeps the directory alive between calls. Resetting it destroys the
// QTemporaryDir, which by default removes the directory together with the copy inside it.
std::unique_ptr<QTemporaryDir>& AdjuntosCorreo() {
    static std::unique_ptr<QTemporaryDir> directorio;
    return directorio;
}

// A copy of the INI without the database password, for the mail; empty when it cannot be made.
QString CopiaIniSinClave(const QString& ini) {
    auto directorio = std::make_unique<QTemporaryDir>(); // created for its owner only
    if (!directorio->isValid()) return {};
    const QString copia = directorio->filePath(QFileInfo(ini).fileName());
    if (!CopiaIniSin(ini, QStringLiteral("PWD"), copia)) return {};
    // The directory moves into the static holder only after the copy succeeded; on failure the
    // local pointer deletes it on return.
    AdjuntosCorreo() = std::move(directorio);
    return copia;
}
} // namespace

void GrabaErrorLog(const QString& archivo, const QString& numero, const QString& descripcion,
                   const QString& titulo, const QString& sql, const QString& origen, const QString& estado,
                   const QString& nativo, int reintentos) {
    QFile f(archivo);
    // If the log cannot be opened, the entry is silently dropped and the caller is not told.
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    const QDateTime ahora = QDateTime::currentDateTime();
    QTextStream o(&f);
    // The session user name is cut to 8 characters in the entry header.
    o << Sesion().Version << ' ' << FechaDiaMesAnio(ahora.date()) << ' '
      << ahora.toString(QStringLiteral("HH:mm:ss")) << " Usuario: " << Sesion().UsuarioActual.left(8)
      << " PC Name: " << NombrePC() << " Usuario de red: " << UsuarioRed() << '\n';
    o << "       Operacion: " << titulo << " Error Nro.:" << Numero(numero) << " Descripcion: " << descripcion
      << '\n';
    o << "       Origen: " << origen << "  Estado de SQL: " << estado << "   Error nativo: " << Numero(nativo)
      << "   Reintentos: " << Numero(QString::number(reintentos)) << '\n';
    if (!sql.isEmpty()) o << "       SQL: " << sql << '\n';
}

void EnviaErrorMail(const QString& titulo, const QString& textoError) {
    ContextoSesion& s = Sesion();
    // Without mail support, the person is only told the path of the log file.
    if (!s.Port().OfreceCorreo()) {
        s.Port().Mensaje(QStringLiteral("El detalle del error quedó en ") + s.ArchivoErrorLog(),
                         Icono::Informacion, titulo);
        return;
    }
    const QString ini = s.DirectorioEmpresa + s.ArchivoBaseIni;
    const QString destino = LeeIni(QStringLiteral("DATABASE"), QStringLiteral("E-MAIL"), ini).trimmed();
    // An E-MAIL value of "NULL" (in any letter case) disables mailing entirely, without any
    // message.
    if (destino.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return;

    Correo c;
    c.asunto = QStringLiteral("Error ") + s.NombrePrograma + u' ' + titulo;
    c.cuerpo = textoError + QStringLiteral("\r\nEmpresa: ") + s.NombreEmpresa +
               QStringLiteral("\r\nSistema: ") + s.TituloSistema + QStringLiteral("\r\nVersion: ") +
               s.Version;
    QString pregunta;
    // The recipient comes from the INI when one is set there. Otherwise it is read from the
    // registry, with a separate support address when the country code is "P".
    if (!destino.isEmpty()) {
        c.destinatarios << destino;
        pregunta = QStringLiteral("Desea enviar el error por mail al asesor técnico?");
    } else if (s.Pais == u"P") {
        c.destinatarios << LeeRegistro(QStringLiteral("Varios"), QStringLiteral("CorreoSoporteParaguay"));
        pregunta =
            QStringLiteral("Desea enviar el error por mail al departamento técnico del distribuidor del "
                           "Paraguay?");
    } else {
        c.destinatarios << LeeRegistro(QStringLiteral("Varios"), QStringLiteral("CorreoSoporte"));
        pregunta = QStringLiteral(
            "Desea enviar el error por mail al departamento técnico de Morvalen & Reri. S.A.?");
    }
    Interaccion& port = s.Port();
    if (!port.Pregunta(pregunta, QStringLiteral("Enviar el error por Mail"), false)) return;
    port.RelojArena(true);
    // Any copy from an earlier report is deleted before a new copy is made.
    AdjuntosCorreo().reset(); // the previous report's copy
    if (QFile::exists(s.ArchivoErrorLog())) c.adjuntos << s.ArchivoErrorLog();
    if (QFile::exists(ini)) {
        const QString copia = CopiaIniSinClave(ini);
        if (!copia.isEmpty()) c.adjuntos << copia;
    }
    QString resultado;
    // A failed send deletes the copy at once. A successful send keeps it, because the mail program
    // may still be reading it.
    if (!EnviaCorreo(c, &resultado)) AdjuntosCorreo().reset();
    port.RelojArena(false);
    // The text from EnviaCorreo is shown whether the send succeeded or failed.
    port.Mensaje(resultado, Icono::Informacion, QStringLiteral("Enviar mail"));
}

QString DirectorioAdjuntosCorreo() {
    return AdjuntosCorreo() ? AdjuntosCorreo()->path() : QString();
}

QString NombrePC() {
    const QString n = QSysInfo::machineHostName();
    return n.isEmpty() ? QStringLiteral("Desconocido") : n;
}

QString UsuarioRed() {
    // The account name from the password database is preferred. The USER environment variable is
    // used only when no name is found there.
    if (const passwd* p = ::getpwuid(::getuid()); p && p->pw_name && *p->pw_name)
        return QString::fromLocal8Bit(p->pw_name);
    const QString u = qEnvironmentVariable("USER");
    return u.isEmpty() ? QStringLiteral("Desconocido") : u;
}
