/*
 * Is the Qt side of the print engine: it builds the painted printer output, shows the preview,
 * lists the installed printers, and opens the output, printers and save dialogs, all parented to
 * ventana_.
 */
#include "printing/forms/AnfitrionGui.h"
#include "data/ContextoSesion.h"
#include "printing/forms/FRMImpresoras.h"
#include "printing/forms/FRMPantalla.h"
#include "printing/forms/FRMSalida.h"
#include "printing/forms/SalidaImpresora.h"
#include <QFileDialog>
#include <QPrinterInfo>

std::unique_ptr<Salida> AnfitrionGui::CreaSalida(const TrabajoImpresion& t) {
    if (t.TipoSalida == u"I" && t.Clase() == u'W') return std::make_unique<SalidaImpresora>(t);
    return nullptr;
}

bool AnfitrionGui::MuestraPantalla(TrabajoImpresion& t, bool final) {
    // Pages before DesdeHoja are not shown, and the listing goes on.
    if (t.Hoja < t.DesdeHoja) return true;
    FRMPantalla f(t, final, ventana_);
    f.showMaximized();
    f.exec();
    // Returns false, which stops the listing, only when the preview answers FIN.
    return f.Respuesta() != u"FIN";
}

QStringList AnfitrionGui::ImpresorasInstaladas() {
    return QPrinterInfo::availablePrinterNames();
}

bool AnfitrionGui::EligeImpresora(TrabajoImpresion& t) {
    FRMSalida f(t, QStringLiteral("X"), Sesion().ConexionPrincipal(), ImpresorasInstaladas(),
                impresorasHabilitado_, ventana_);
    QObject::connect(&f, &FRMSalida::EditarImpresoras, [this] { EditaImpresoras(); });
    f.exec();
    return f.Aceptado();
}

void AnfitrionGui::EditaImpresoras() {
    FRMImpresoras f(Sesion().ConexionPrincipal(), ImpresorasInstaladas(), ventana_);
    f.exec();
}

QString AnfitrionGui::ArchivoGuardar(const QString& titulo, const QString& filtro,
                                     const QString& directorio) {
    return QFileDialog::getSaveFileName(ventana_, titulo, directorio, filtro);
}
