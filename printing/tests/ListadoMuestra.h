#pragma once
#include "data/Importe.h"
#include "data/tests/support/Dorado.h"
#include "printing/EditaImporte.h"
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
    const int reserva = 6;
    for (int i = 1; i <= filas && !t.Fin(); ++i) {
        if (RutinasImpresion::HojaLlena(t, reserva)) {
            if (!motor.SaltaHoja(t)) break;
            motor.Imprime(t, QStringLiteral("LISTADO DE PRUEBA") + QString(50, u' ') +
                                 QStringLiteral("Hoja: ") + QString::number(t.Hoja));
            t.Celda(1, QStringLiteral("$Fecha"));
            t.Celda(2, QStringLiteral("$Concepto"));
            t.Celda(3, QStringLiteral("$Importe"));
            motor.Imprime(t, QStringLiteral("Fecha      Concepto                               Importe"));
        }
        const QDate fecha = QDate(2026, 1, 1).addDays(i * 3);
        const Importe importe =
            Importe::DeDiezmilesimos((i % 2 ? 1 : -1) * static_cast<std::int64_t>(i) * 123456789);
        const QString texto = QString::fromUtf8(textos[i % 5]);
        t.Celda(1, u'|' + fecha.toString(QStringLiteral("dd/MM/yyyy")));
        t.Celda(2, u'$' + texto);
        t.Celda(3, u'#' + importe.Texto(2));
        motor.Imprime(t, fecha.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + texto.leftJustified(30) +
                             EditaImporte(2, importe, 16, 0, true));
    }
    motor.CierraListado(t);
}
