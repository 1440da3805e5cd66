#pragma once
#include "cli/ComandosCli.h"
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloParametros.h"
#include "data/tests/support/EntornoPrueba.h"
#include "security/Usuarios.h"
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

// One run of the command-line program in this process, as qmt6-cli would make it on its own
// connection: the session's are closed first and, when `empresa` is given, its connection is the
// session's again afterwards. Its stdout goes to `salida` and its stderr to `errores`.
inline int CorreCli(const QStringList& argumentos, QString& salida, QString& errores,
                    const EmpresaPrueba* empresa) {
    Sesion().conexion.reset();
    Sesion().conexionGrillas.reset();
    QTemporaryFile captura;
    EXPECT_TRUE(captura.open());
    std::fflush(stderr);
    const int copia = dup(2);
    dup2(captura.handle(), 2);
    salida.clear();
    QTextStream texto(&salida);
    const int estado = EjecutaComandoCli(argumentos, texto);
    texto.flush();
    std::fflush(stderr);
    dup2(copia, 2);
    close(copia);
    captura.seek(0);
    errores = QString::fromUtf8(captura.readAll());
    if (empresa) Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
    return estado;
}

// The lines of a command's output: CR LF ended, or LF ended where it writes plain text.
inline QStringList LineasCli(const QString& salida) {
    return salida.contains(QStringLiteral("\r\n")) ? salida.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                                                   : salida.split(u'\n', Qt::SkipEmptyParts);
}

// The same run, keeping the lines it wrote on stdout.
inline int CorreCli(const QStringList& argumentos, QStringList& lineas,
                    const EmpresaPrueba* empresa = nullptr) {
    QString salida, errores;
    const int estado = CorreCli(argumentos, salida, errores, empresa);
    lineas = LineasCli(salida);
    return estado;
}

// A company ready for one command of the command-line program: its missing tables, the model
// parameters of `ejercicio`, its .ini and an empty users file.
class PruebaComandoCli : public PruebaConBase {
protected:
    PruebaComandoCli(QStringList comando, int ejercicio)
        : comando_(std::move(comando)), ejercicio_(ejercicio) {}
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), ejercicio_));
        empresa->EscribeIni();
        ASSERT_TRUE(CreaArchivoUsuarios(RutaArchivoUsuarios(empresa->Directorio()), {}));
    }
    // The command's exit status on the company; what it wrote on stderr goes to `errores`.
    int Ejecuta(const QStringList& argumentos) { return EjecutaOtro(comando_, argumentos); }
    // The same, with the lines it wrote on stdout.
    int Ejecuta(const QStringList& argumentos, QStringList& lineas) {
        return EjecutaOtro(comando_, argumentos, lineas);
    }
    // The same for another command of the program, on the same company.
    int EjecutaOtro(const QStringList& comando, const QStringList& argumentos) {
        return CorreCli(comando + QStringList{QStringLiteral("--directorio"), empresa->Directorio()} +
                            argumentos,
                        resultado, errores, empresa.get());
    }
    int EjecutaOtro(const QStringList& comando, const QStringList& argumentos, QStringList& lineas) {
        const int estado = EjecutaOtro(comando, argumentos);
        lineas = LineasCli(resultado);
        return estado;
    }
    QString errores;
    QString resultado; // what the command wrote on stdout

private:
    const QStringList comando_;
    const int ejercicio_;
};
