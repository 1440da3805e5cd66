#pragma once
#include "printing/CeldasListado.h"
#include "printing/Salida.h"
#include "printing/TrabajoImpresion.h"
#include <QStringList>
#include <memory>

class Conexion;
class Interaccion;

// What the window toolkit adds to the engine: the targets drawn with it (system printers, PDF,
// word processor), the preview, the printers installed, and the dialogs. Without it (command
// line, tests) those targets are refused and the dialogs answer "cancel".
class AnfitrionImpresion {
public:
    virtual ~AnfitrionImpresion() = default;
    // A target for "I" with a system printer (kind W); null when there is none.
    virtual std::unique_ptr<Salida> CreaSalida(const TrabajoImpresion& t) { return nullptr; }
    // The preview of the pages written so far; false when the person cancelled the listing.
    virtual bool MuestraPantalla(TrabajoImpresion& t, bool final) { return true; }
    virtual QStringList ImpresorasInstaladas() { return {}; }
    // The output dialog offering printers only; false when it was cancelled.
    virtual bool EligeImpresora(TrabajoImpresion& t) { return false; }
    // The printers' editor.
    virtual void EditaImpresoras() {}
    // Where to save a document; empty when the person declined.
    virtual QString ArchivoGuardar(const QString& titulo, const QString& filtro, const QString& directorio) {
        return {};
    }
};

struct EntornoImpresion {
    Interaccion* port = nullptr;
    AnfitrionImpresion* anfitrion = nullptr;
    Conexion* cn = nullptr;
    QString usuario;
    QString empresa;
    QString directorioEmpresa;
    FormatoRegional formato;
};
// From the session: its port, connection, user, company and separators.
EntornoImpresion EntornoDeSesion(AnfitrionImpresion* anfitrion);

// The print engine of one listing. A listing copies the output template into its job and
// calls, in order: AbreListado; per page NuevaHoja (or SaltaHoja), its lines through
// ImprimeLinea, FinHoja; and CierraListado at the end.
class RutinasImpresion {
public:
    explicit RutinasImpresion(EntornoImpresion entorno);
    ~RutinasImpresion();

    // Prepares the target; false (ErrorSalida -1) when it cannot be used. `Hoja` is kept:
    // "Hoja Inicial" numbers the first page.
    bool AbreListado(TrabajoImpresion& t);
    void NuevaHoja(TrabajoImpresion& t);
    // `Linea` (or the cells) to the target. A cancelled output error stops the listing.
    void ImprimeLinea(TrabajoImpresion& t);
    void FinHoja(TrabajoImpresion& t);
    // True when the output was kept where the person wanted it: not cancelled, closed without
    // error and, for a document saved at the end, saved. Output that was due and not kept
    // marks the job cancelled.
    bool CierraListado(TrabajoImpresion& t);
    // "N" normal, "C" compressed, "B" bold on, "U" bold off; system printers only.
    void CambiaLetra(TrabajoImpresion& t, const QString& modos);

    // The page break of every listing: FinHoja, then stop when cancelled or "Hasta Hoja" was
    // printed (the output is kept), else NuevaHoja. False when the listing must stop.
    bool SaltaHoja(TrabajoImpresion& t);
    // A new page is due: none open yet, or fewer than `reserva` lines left.
    static bool HojaLlena(const TrabajoImpresion& t, int reserva);
    // Text for a line and the cells, then ImprimeLinea.
    void Imprime(TrabajoImpresion& t, const QString& linea);
    // The open target takes cells (spreadsheets, delimited files) rather than text lines.
    bool UsaCeldas() const { return salida_ && salida_->UsaCeldas(); }
    // A word to the person at the end of a listing (information icon).
    void Informa(const QString& texto, const QString& titulo);

private:
    bool CargaImpresora(TrabajoImpresion& t);
    bool Reintenta(TrabajoImpresion& t, const QString& titulo, bool conImpresora);
    bool EnRango(const TrabajoImpresion& t) const { return t.Hoja >= t.DesdeHoja; }
    EntornoImpresion e_;
    std::unique_ptr<Salida> salida_;
};
