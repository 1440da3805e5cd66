#pragma once
#include "data/Fecha.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "reports/ReporteEvaluacion.h"
#include <QStringList>
#include <functional>

class Conexion;

// What the run of a report takes from the listing form or the command line.
struct OpcionesReporte {
    QString codigo; // as stored (" 5")
    Fecha desde = 0;
    Fecha hasta = 0;
    bool extranjera = false;
    QChar valoresPorcentajes = u'V'; // `OPTValPor`: "V", "P" or "A"
    QChar imprimeGraba = u'I';       // `OPTImpGra`: "I" print, "G" the file, "A" both
    QString archivo;                 // the file of "G" and "A": QMTREP.TXT in the company's directory
    QString fechaListado;
};

// A report run: evaluated, then printed in passes of 5 columns (10 on pages wider than 80) and/or
// written to the comma-separated file. With "G" the print engine is never opened.
class ListadoReporte {
public:
    ListadoReporte(const OpcionesReporte& opciones, const ParametrosGenerales& parametros, Conexion& cn,
                   RutinasImpresion& motor, TrabajoImpresion& t);
    std::function<bool()> interrumpe;
    std::function<void(int, int)> avance;
    // False when it did not end: missing header ("Reporte Inválido"), interrupted, refused, or an
    // output that could not be written.
    bool Ejecuta();
    QString Titulo() const { return QStringLiteral("Reportes"); }
    // Columns per pass and the width of a pass's lines.
    static int ColumnasPorPasada(int anchoHoja) { return anchoHoja > 80 ? 10 : 5; }
    static int AnchoPasada(int primera, int ultima) { return (ultima - primera) * 18 + 58; }
    // A value as the file writes it: a blank before a non-negative one, "." as decimal point, no
    // trailing zeros, "0" before the point of a value below 1.
    static QString NumeroArchivo(const Importe& valor);

private:
    bool LeeDefinicion();
    bool GrabaArchivo();
    bool Imprime();
    bool Pasada(int primera, int ultima);
    void Encabezado();
    QString Monto(const Importe& valor) const;
    Importe Valor(int renglon, int columna) const;

    OpcionesReporte o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    PaginaListado pagina_;
    ResultadoReporte r_;
    bool redondea_ = false; // "DRAV": whole units
    int decimales_ = 2;
    int columnas_ = 0;
    int anchoHoja_ = 80;
    int primera_ = 1, ultima_ = 0; // the pass being printed
    QString titulos_[4];
    QString cabecera_[2]; // the two heading lines of every column
    QStringList titulosPlanilla_;
};
