/*
 * Prints the master list of general tables through the print engine. It opens the listing and, for
 * each table, writes a blank line, a header line with the table's data and the column heading. It
 * then writes one line per argument row read from the connection and closes the listing. A local
 * page class supplies the page header whenever the page object asks for one. Every line goes out
 * both as text and as cells. The first line the page refuses ends the whole loop, and an
 * interruption marks the job cancelled before the listing is closed.
 */
#include "reports/ListadoTablas.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recorte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include <algorithm>

namespace {
// The argument's column width, which keeps rows aligned with the heading: "Argumento" is 9
// characters plus 9 blanks, which makes 18.
constexpr int kAnchoArgumento = 18;
const QString kTitulo = QStringLiteral("Listado Maestro de Tablas");

class HojaTablas {
public:
    HojaTablas(RutinasImpresion& motor, TrabajoImpresion& t)
        : t_(t), pagina_(motor, t, 4, [this] { Encabezado(); }) {}
    PaginaListado& Pagina() { return pagina_; }

private:
    void Encabezado() {
        const QString empresa = Sesion().Parametros.NombreEmpresa.trimmed();
        const QString hoja = QStringLiteral("Hoja Nro: ") + QString::number(t_.Hoja);
        // The company name fills the columns left beside the sheet number, and never fewer than 1.
        // For example, 80 columns and "Hoja Nro: 3" (11 characters) leave 69.
        pagina_.Imprime(Columna(empresa, std::max(t_.Columnas() - int(hoja.size()), 1)) + hoja);
        pagina_.Imprime(QStringLiteral("Fecha : ") + t_.FechaListado);
        // Centres the title: with 80 columns, (80 - 25) / 2 gives 27 leading blanks.
        pagina_.Imprime(QString((t_.Columnas() - int(kTitulo.size())) / 2, u' ') + kTitulo);
        pagina_.Imprime(QString(t_.Columnas(), u'='));
    }
    TrabajoImpresion& t_;
    PaginaListado pagina_;
};
} // namespace

bool ListadoTablas(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<TablaGeneral>& tablas,
                   Conexion& cn, const std::function<bool()>& interrumpe) {
    // When the listing cannot open, nothing is printed and CierraListado is not called.
    if (!motor.AbreListado(t)) return false;
    bool sigue = true;
    {
        HojaTablas hoja(motor, t);
        PaginaListado& p = hoja.Pagina();
        p.interrumpe = interrumpe;
        for (const TablaGeneral& tabla : tablas) {
            const QString largo = QString::number(tabla.largoArgumento);
            // The three header lines are chained with &&, so a refused line skips the ones after
            // it and also every row of the table.
            sigue = p.Linea({}) &&
                    p.Linea(QStringLiteral("Tabla: ") + tabla.codigo + QStringLiteral("   Descripcion: ") +
                                Columna(tabla.nombre, 20) + QStringLiteral("   Long.Argumento: ") + largo,
                            {CeldaTexto(QStringLiteral("Tabla: ")), CeldaTexto(tabla.codigo),
                             CeldaTexto(QStringLiteral("Descripcion: ")), CeldaTexto(tabla.nombre),
                             CeldaTexto(QStringLiteral("Long.Argumento: ")), CeldaTexto(largo)}) &&
                    p.Linea(QStringLiteral("Argumento         Funcion"),
                            {CeldaTexto(QStringLiteral("Argumento")), CeldaTexto(QStringLiteral("Funcion"))});
            for (const ArgumentoTabla& r : LeeArgumentosTabla(tabla.codigo, cn)) {
                if (!sigue) break;
                const QString texto = RecortaDerecha(r.funcion);
                sigue = p.Linea(Columna(r.argumento, kAnchoArgumento) + texto,
                                {CeldaTexto(r.argumento), CeldaTexto(texto)});
            }
            // Leaves the table loop as soon as a line was refused.
            if (!sigue) break;
        }
        // A page that reports itself stopped also makes the result false, even when every line was
        // accepted.
        sigue = sigue && !p.Detenido();
        // An interrupted listing leaves no output behind.
        if (p.Interrumpido()) t.Cancelado = true;
    }
    // The listing is closed on every path after a successful open, and a failed close also makes
    // the result false.
    const bool guardado = motor.CierraListado(t);
    return sigue && guardado && !t.Cancelado;
}
