#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Exit status of qmt6-cli.
inline constexpr int SalidaCorrecta = 0;
inline constexpr int SalidaRechazo = 1; // refused or failed; the message is on stderr
inline constexpr int SalidaUso = 2;     // unknown option, missing or malformed argument

// "--opcion valor" pairs and the remaining positional arguments of one command.
struct ArgumentosCli {
    QHash<QString, QString> opciones;
    QStringList posicionales;
    // Empty when the arguments are well formed; otherwise what is wrong with them.
    QString error;
    bool Valido() const { return error.isEmpty(); }
    QString Opcion(const char* nombre) const { return opciones.value(QLatin1String(nombre)); }
};

// `admitidas` names the options the command takes. Anything else that looks like an option
// ("-p", "--clave 1234", "--usuario=ANA") is an error, so that a password typed as an option
// never passes silently.
// `marcas` names the options that take no value (they read as "S" when given).
ArgumentosCli AnalizaArgumentos(const QStringList& argumentos, const QStringList& admitidas,
                                const QStringList& marcas = {});
// Message for the person at the terminal (stderr).
void ErrorCli(const QString& texto);

// A command of qmt6-cli: returns the exit status, writes its result to `salida`.
struct ComandoCli {
    const char* nombre;
    const char* uso;
    // Blank-separated names of the options it takes, without "--".
    const char* opciones;
    int (*ejecuta)(const ArgumentosCli&, QTextStream& salida);
    // Blank-separated names of the options it takes without a value ("--si").
    const char* marcas = "";
};
