#pragma once
#include "printing/CeldasListado.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class RutinasImpresion;
struct TrabajoImpresion;

// The cells of one line, from column 1; blank (default) cells leave their column alone.
using FilaCeldas = QList<CeldaTipada>;

// The page loop of every listing. A line of the body goes on the current page, or first on a new
// one with its heading when fewer than `reserva` lines are left; a full page gets its foot, when
// the listing has one, before it ends. The heading and the foot write their lines with Imprime.
// Each line carries its own cells (columns from 1), so a heading never takes a body line's cells.
// The listing stops, and Linea says false, when the person cancelled (preview, output error), a
// page break failed, "Hasta Hoja" was printed, or `interrumpe` answered true.
class PaginaListado {
public:
    PaginaListado(RutinasImpresion& motor, TrabajoImpresion& t, int reserva,
                  std::function<void()> encabezado);
    // The callbacks usually hold their listing: it stays where it was built.
    PaginaListado(const PaginaListado&) = delete;
    PaginaListado& operator=(const PaginaListado&) = delete;

    // Asked before every line of the body; true stops the listing.
    std::function<bool()> interrumpe;
    // The foot of a page that is full, before the next page begins.
    std::function<void()> pie;
    void FijaReserva(int reserva) { reserva_ = reserva; }

    // A line of the body; a total's cells go in bold to the cell targets. False when the listing
    // stops.
    bool Linea(const QString& texto, const FilaCeldas& celdas = {}, bool total = false);
    // A line on the current page as it is: the heading's, the foot's, a closing total's.
    void Imprime(const QString& texto, const FilaCeldas& celdas = {}, bool total = false);
    // The heading line of the columns. Their titles go to the cell targets once, on the first page
    // written ("Desde Hoja"): repeated per page they would fall among the data.
    void ImprimeColumnas(const QString& texto, const QStringList& titulos);
    // Ends the page and begins another with its heading (a section that starts on a page of its
    // own). False when the listing stops.
    bool NuevaPagina();

    bool Interrumpido() const { return interrumpido_; }
    // The listing stopped, for whatever reason.
    bool Detenido() const;

private:
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    int reserva_;
    std::function<void()> encabezado_;
    bool interrumpido_ = false;
    bool titulosPuestos_ = false;
};
