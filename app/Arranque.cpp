/*
 * Start-up helpers that need no window: the caption text built from the session, the name shared
 * by running copies, directory normalisation, and the creation of the system and model
 * directories. Every directory passes through NormalizaDirectorio so that later code can append a
 * file name straight to it. PreparaDirectorioSistema fills DirectorioSistema and DirectorioModelo
 * in the session. PreparaEmpresaModelo then builds the model company in a directory it is given,
 * using the session's ArchivoBaseIni name.
 */
#include "app/Arranque.h"
#include "app/ListaEmpresas.h"
#include "data/ContextoSesion.h"
#include "data/EmpresaModelo.h"
#include "data/Registro.h"
#include "security/Usuarios.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString CaptionSistema() {
    return QStringLiteral(" MORVALEN SOFTWARE - ") + Sesion().TituloSistema;
}

QString CaptionConVersion() {
    return CaptionSistema() + QStringLiteral(" Versión ") + Sesion().Version;
}

bool PermiteMultiplesInstancias() {
    return LeeRegistro(QStringLiteral("Varios"), QStringLiteral("MultiplesInstancias")).trimmed() == u"S";
}

QString NombreInstancia() {
    // The absolute path is hashed, so copies that reach the same settings file through differently
    // written paths still meet under one name. The result is "qmt6-" plus the first 16 hex digits,
    // that is the first 8 bytes of the SHA-256 digest.
    const QByteArray ruta = QFileInfo(ArchivoRegistro()).absoluteFilePath().toUtf8();
    return QStringLiteral("qmt6-") +
           QString::fromLatin1(QCryptographicHash::hash(ruta, QCryptographicHash::Sha256).toHex().left(16));
}

QString DirectorioPrograma() {
    return NormalizaDirectorio(QCoreApplication::applicationDirPath());
}

QString NormalizaDirectorio(const QString& directorio) {
    QString d = directorio.trimmed();
    // Empty stays empty so that callers can test for "not set", as PreparaDirectorioSistema does
    // twice.
    if (d.isEmpty()) return d;
    d.replace(u'\\', u'/');
    if (!d.endsWith(u'/')) d += u'/';
    return d;
}

bool PreparaDirectorioSistema() {
    QString directorio = NormalizaDirectorio(qEnvironmentVariable("QMT6_SISTEMA"));
    if (directorio.isEmpty()) {
        const QString seccion = QStringLiteral("Varios"), valor = QStringLiteral("Directorio");
        directorio = NormalizaDirectorio(LeeRegistro(seccion, valor));
        if (directorio.isEmpty()) {
            directorio =
                NormalizaDirectorio(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                    QStringLiteral("/qmt6"));
            // The default is written back, so later starts read the same directory from the
            // settings.
            GrabaRegistro(seccion, valor, directorio);
        }
    }
    ContextoSesion& s = Sesion();
    s.DirectorioSistema = directorio;
    s.DirectorioModelo = DirectorioModeloDe(directorio);
    // mkpath creates every missing level and also returns true when the directory already exists.
    return QDir().mkpath(s.DirectorioModelo);
}

bool PreparaEmpresaModelo(const QString& directorioModelo) {
    const ContextoSesion& s = Sesion();
    // The model directory already ends in "/", so the file name is appended directly. Only a model
    // without its ini gets a users file, so an existing model that lacks one is not given one.
    if (!QFileInfo::exists(directorioModelo + s.ArchivoBaseIni)) {
        if (!QDir().mkpath(directorioModelo)) return false;
        const QString usuarios = RutaArchivoUsuarios(directorioModelo);
        if (!QFileInfo::exists(usuarios) && !CreaArchivoUsuarios(usuarios, CabeceraUsuarios{})) return false;
    }
    // Runs for new and existing models alike.
    return CreaEmpresaModelo(directorioModelo);
}
