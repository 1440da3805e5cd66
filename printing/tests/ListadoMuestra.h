/*
 * Writes a fixed sample listing through the printing engine, so each output type can be compared
 * with a kept file. A PaginaListado with a reserve of 6 prints the title and column headings on
 * each page, and each body line goes with its date, text and amount cells. The listing is closed
 * after the loop even when a line was refused, but nothing is closed when opening fails.
 */
#pragma once
#include "data/Importe.h"
#include "data/tests/support/Dorado.h"
#include "printing/EditaImporte.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

// A listing of a few pages with what breaks outputs: amounts, dates, accents, an apostrophe, a
// semicolon, a quote. Deterministic, so its files can be kept and compared.
inline void ListadoMuestra(RutinasImpresion& motor, TrabajoImpresion& t, int filas = 120) {
    static const char* const textos[] = {"Depreciación acumulada", "D'Alessandro e hijos", "Insumos; varios",
                                         "Tubo 3\" galvanizado", "Señal de reserva"};
    if (!motor.AbreListado(t)) return;
    PaginaListado pagina(motor, t, 6, [&] {
        pagina.Imprime(QStringLiteral("LISTADO DE PRUEBA") + QString(50, u' ') + QStringLiteral("Hoja: ") +
                       QString::number(t.Hoja));
        pagina.Imprime(QStringLiteral("Fecha      Concepto                               Importe"),
                       {CeldaTexto(QStringLiteral("Fecha")), CeldaTexto(QStringLiteral("Concepto")),
                        CeldaTexto(QStringLiteral("Importe"))});
    });
    for (int i = 1; i <= filas; ++i) {
        const QDate fecha = QDate(2026, 1, 1).addDays(i * 3);
        // The sign alternates by row: row 1 gives +123456789 ten-thousandths and row 2 gives
        // -246913578.
        const Importe importe =
            Importe::DeDiezmilesimos((i % 2 ? 1 : -1) * static_cast<std::int64_t>(i) * 123456789);
        // i % 5 cycles the texts, so row 1 carries the apostrophe and row 5 the accented first
        // one.
        const QString texto = QString::fromUtf8(textos[i % 5]);
        if (!pagina.Linea(fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + texto.leftJustified(30) +
                              EditaImporte(2, importe, 16, 0, true),
                          {CeldaFecha(fecha), CeldaTexto(texto), CeldaImporte(importe, 2)}))
            break;
    }
    motor.CierraListado(t);
}
