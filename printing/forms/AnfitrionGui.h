#pragma once
#include "printing/RutinasImpresion.h"

class QWidget;

// The engine's window-toolkit side: printers and PDF drawn with Qt, .odt documents, the preview,
// the output dialog for printers only, the printers' editor and the save dialog.
class AnfitrionGui : public AnfitrionImpresion {
public:
    explicit AnfitrionGui(QWidget* ventana = nullptr, bool impresorasHabilitado = true)
        : ventana_(ventana), impresorasHabilitado_(impresorasHabilitado) {}
    std::unique_ptr<Salida> CreaSalida(const TrabajoImpresion& t) override;
    bool MuestraPantalla(TrabajoImpresion& t, bool final) override;
    QStringList ImpresorasInstaladas() override;
    bool EligeImpresora(TrabajoImpresion& t) override;
    void EditaImpresoras() override;
    QString ArchivoGuardar(const QString& titulo, const QString& filtro, const QString& directorio) override;

private:
    QWidget* ventana_;
    bool impresorasHabilitado_;
};
