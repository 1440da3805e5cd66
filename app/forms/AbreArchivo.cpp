/*
 * Carries out an Apertura built by AperturaArchivoProducido or AperturaTexto, reading the "Editor"
 * setting of the "Varios" section on each call. When an external editor fails to start, the
 * opening is retried with the way given in siFalla, keeping only the path. The picture window is
 * modal, while the own editor is reused per absolute path.
 */
#include "app/forms/AbreArchivo.h"
#include "app/forms/AreaPrincipal.h"
#include "app/forms/FRMEditorTexto.h"
#include "app/forms/FRMImagen.h"
#include "data/ContextoSesion.h"
#include "data/Registro.h"
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QUrl>

namespace {
QString Editor() {
    return LeeRegistro(QStringLiteral("Varios"), QStringLiteral("Editor"));
}

bool EditorPropio(const QString& ruta, QMdiArea* area) {
    if (!area) return false;
    const QString canonica = QFileInfo(ruta).absoluteFilePath();
    // An editor already showing the same absolute path is brought forward instead of opening a
    // second copy.
    for (QMdiSubWindow* sub : area->subWindowList())
        if (auto* e = qobject_cast<FRMEditorTexto*>(sub->widget()); e && e->Ruta() == canonica) {
            area->setActiveSubWindow(sub);
            return true;
        }
    auto* editor = new FRMEditorTexto(canonica);
    // WA_DeleteOnClose frees the editor widget when its window is closed.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    AgregaVentana(area, editor);
    return true;
}
} // namespace

bool EjecutaApertura(const Apertura& a, QMdiArea* area) {
    switch (a.via) {
    case ViaApertura::Editor:
        if (QProcess::startDetached(a.programa, a.argumentos)) return true;
        {
            Apertura alternativa;
            alternativa.via = a.siFalla;
            alternativa.ruta = a.ruta;
            return EjecutaApertura(alternativa, area);
        }
    case ViaApertura::EditorPropio:
        return EditorPropio(a.ruta, area);
    case ViaApertura::Imagen: {
        FRMImagen ventana(a.ruta, area ? area->window() : QApplication::activeWindow());
        // exec() blocks until the picture window closes, and the result is true whatever the user
        // does in it.
        ventana.exec();
        return true;
    }
    case ViaApertura::Escritorio:
        break;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(a.ruta));
}

bool AbreArchivoProducido(const QString& nombre, QMdiArea* area) {
    return EjecutaApertura(AperturaArchivoProducido(nombre, Sesion().DirectorioEmpresa, Editor()), area);
}

bool AbreTexto(const QString& ruta, QMdiArea* area) {
    return EjecutaApertura(AperturaTexto(ruta, Editor()), area);
}
