#include "cli/ComandosCli.h"
#include <QGuiApplication>

int main(int argc, char** argv) {
    // Documents (.odt, .pdf) lay out text with fonts, which need a graphical application; a
    // command line has no screen unless the caller names one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return EjecutaComandoCli(QCoreApplication::arguments().mid(1));
}
