#include "cli/ComandosCli.h"
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return EjecutaComandoCli(QCoreApplication::arguments().mid(1));
}
