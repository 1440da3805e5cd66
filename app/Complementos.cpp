/*
 * Builds the add-ons menu from the company's rows and runs a chosen item. ComplementosDeFunciones
 * reads each row into a Complemento. PreparaComplemento splits the command line and substitutes
 * the placeholders. EjecutaComplemento collects the values from the settings and the session,
 * starts the program, and writes the rebuilt command line back into the item.
 */
#include "app/Complementos.h"
#include "app/Arranque.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Registro.h"
#include <QProcess>

std::vector<Complemento> ComplementosDeFunciones(const QStringList& funciones) {
    std::vector<Complemento> v;
    for (const QString& funcion : funciones) {
        // Only rows that were kept count toward the limit, so skipped rows do not use up any of
        // the 24 places.
        if (int(v.size()) == MaximoComplementos) break;
        Complemento c;
        LeeRegistroFijo(kRegistroComplemento, funcion, c);
        if (!c.caption.isEmpty() && !c.lineaComando.isEmpty()) v.push_back(c);
    }
    return v;
}

ComandoComplemento PreparaComplemento(const QString& lineaComando, const ValoresComplemento& valores) {
    const std::pair<QString, QString> reemplazos[] = {{QStringLiteral("%A%"), valores.access},
                                                      {QStringLiteral("%P%"), valores.directorioEmpresa},
                                                      {QStringLiteral("%Q%"), valores.directorioPrograma}};
    ComandoComplemento c;
    bool cambio = false;
    QStringList partes;
    // splitCommand honours quoting first. Example: with %P% equal to "/datos/a b/", the argument
    // "%P%inf.exe" becomes "/datos/a b/inf.exe" and stays one argument.
    for (QString argumento : QProcess::splitCommand(lineaComando)) {
        for (const auto& [marca, valor] : reemplazos) {
            if (!argumento.contains(marca)) continue;
            argumento.replace(marca, valor);
            cambio = true;
        }
        // An argument made only of an empty value ("%A%" without Access) is no argument.
        if (argumento.isEmpty()) continue;
        partes << argumento;
    }
    if (!partes.isEmpty()) {
        c.programa = partes.takeFirst();
        c.argumentos = partes;
    }
    // An untouched line is kept verbatim, so its own quoting survives. When every argument came
    // out empty, lineaComando stays empty.
    if (!cambio) {
        c.lineaComando = lineaComando;
    } else if (!c.programa.isEmpty()) {
        QStringList texto{ArgumentoEnLinea(c.programa)};
        for (const QString& a : c.argumentos)
            texto << ArgumentoEnLinea(a);
        c.lineaComando = texto.join(u' ');
    }
    return c;
}

bool EjecutaComplemento(Complemento& complemento) {
    const ValoresComplemento valores{
        LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Access")).trimmed(), Sesion().DirectorioEmpresa,
        DirectorioPrograma()};
    const ComandoComplemento c = PreparaComplemento(complemento.lineaComando, valores);
    complemento.lineaComando = c.lineaComando;
    // The message shows the rebuilt line, so the user sees the substituted paths.
    if (!c.programa.isEmpty() && QProcess::startDetached(c.programa, c.argumentos)) return true;
    Sesion().Port().Mensaje(QStringLiteral("Aplicación ") + c.lineaComando +
                                QStringLiteral(" Inexistente.\nVerifique el Path o el nombre."),
                            Icono::Exclamacion, QStringLiteral("Ejecutar Complemento"));
    return false;
}
