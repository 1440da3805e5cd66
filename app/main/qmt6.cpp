#include "data/ContextoSesion.h"
#include "ui/forms/InteraccionGui.h"
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    InteraccionGui port;
    Sesion().interaccion = &port;
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral(" MORVALEN SOFTWARE - ") + Sesion().TituloSistema +
                           QStringLiteral(" Versión ") + Sesion().Version);
    port.FijaVentanaPrincipal(&ventana);
    ventana.show();
    return app.exec();
}
