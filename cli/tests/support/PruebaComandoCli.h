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
    // The same for another command of the program, on the same company.
    int EjecutaOtro(const QStringList& comando, const QStringList& argumentos) {
        Sesion().conexion.reset();
        Sesion().conexionGrillas.reset();
        QTemporaryFile captura;
        EXPECT_TRUE(captura.open());
        std::fflush(stderr);
        const int copia = dup(2);
        dup2(captura.handle(), 2);
        QString texto;
        QTextStream salida(&texto);
        const int estado = EjecutaComandoCli(
            comando + QStringList{QStringLiteral("--directorio"), empresa->Directorio()} + argumentos,
            salida);
        std::fflush(stderr);
        dup2(copia, 2);
        close(copia);
        captura.seek(0);
        errores = QString::fromUtf8(captura.readAll());
        resultado = texto;
        Sesion().conexion = empresa->NuevaConexion(QStringLiteral("Conexion"));
        return estado;
    }
    QString errores;
    QString resultado; // what the command wrote on stdout

private:
    const QStringList comando_;
    const int ejercicio_;
};
