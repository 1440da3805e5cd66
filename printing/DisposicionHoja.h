#pragma once
#include <QPageLayout>

// How a text listing goes on paper when it is not a printer's: the page turned or upright and
// the largest font size, up to `maximo` points, at which `columnas` characters of a fixed-pitch
// font fit across and `renglones` lines fit down, with margins of 10 mm.
struct DisposicionHoja {
    QPageLayout pagina;
    double puntos = 0;
    // Line pitch in points.
    double paso = 0;
};
// `avanceEm` and `pasoEm` are the font's character advance and line pitch in ems; `tamanio` 0
// is A4, any other value a paper size code.
DisposicionHoja DisponeHoja(int columnas, int renglones, int tamanio, double avanceEm, double pasoEm,
                            double maximo = 10);
