#include "cli/ComandosCli.h"
#include "cli/ArgumentosCli.h"
#include "cli/ComandoClaveMaestra.h"
#include "cli/ComandoCotizaciones.h"
#include "cli/ComandoParametros.h"
#include "cli/ComandoVerifica.h"
#include "cli/ComandosBase.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include <cstdio>

namespace {
// Every command of the program; each lives in its own file.
const ComandoCli kComandos[] = {
    {"dialecto", ComandoDialectoUso, ComandoDialecto},
    {"sql", ComandoSqlUso, ComandoSql},
    {"empresas", ComandoEmpresasUso, ComandoEmpresas},
    {"clave-maestra", ComandoClaveMaestraUso, ComandoClaveMaestra},
    {"parametros", ComandoParametrosUso, ComandoParametros},
    {"cotizacion", ComandoCotizacionUso, ComandoCotizacion},
    {"indices", ComandoIndicesUso, ComandoIndices},
    {"verifica", ComandoVerificaUso, ComandoVerifica},
};

void Uso() {
    QString t = QStringLiteral("Uso:\n");
    for (const ComandoCli& c : kComandos)
        t += QString::fromUtf8(c.uso);
    ErrorCli(t);
}
} // namespace

ArgumentosCli AnalizaArgumentos(const QStringList& a) {
    ArgumentosCli r;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--repara")) {
            // A switch: it takes no value.
            r.opciones.insert(a[i].mid(2), QStringLiteral("S"));
        } else if (a[i].startsWith(QLatin1String("--"))) {
            if (i + 1 >= a.size()) {
                r.valido = false;
                break;
            }
            r.opciones.insert(a[i].mid(2).toLower(), a[i + 1]);
            ++i;
        } else {
            r.posicionales << a[i];
        }
    }
    return r;
}

void ErrorCli(const QString& texto) {
    std::fprintf(stderr, "%s\n", qPrintable(texto));
}

int EjecutaComandoCli(const QStringList& argumentos) {
    QTextStream salida(stdout);
    return EjecutaComandoCli(argumentos, salida);
}

int EjecutaComandoCli(const QStringList& argumentos, QTextStream& salida) {
    InteraccionGuionada port;
    port.aStderr = true;
    Sesion().interaccion = &port;
    const ArgumentosCli a = AnalizaArgumentos(argumentos.mid(1));
    const QString nombre = argumentos.value(0);
    int estado = 2;
    const ComandoCli* comando = nullptr;
    for (const ComandoCli& c : kComandos)
        if (nombre == QLatin1String(c.nombre)) comando = &c;
    try {
        if (!a.valido || !comando)
            Uso();
        else
            estado = comando->ejecuta(a, salida);
        if (estado == 2 && comando) ErrorCli(QStringLiteral("Uso:\n") + QString::fromUtf8(comando->uso));
        CierraEmpresaCli();
    } catch (const ProgramaTerminado& fin) {
        estado = fin.estado == 0 ? 1 : fin.estado;
    }
    salida.flush();
    Sesion().interaccion = nullptr;
    ReiniciaSesion();
    return estado;
}
